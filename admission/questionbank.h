#pragma once

#include <QtGlobal>

#include <array>
#include <span>
#include <string_view>

// The questions a student answers before the bench, written once as data in
// questionbank.cpp. Their texts are the Russian source texts, each marked
// with QT_TRANSLATE_NOOP("Admission", …) so that lupdate takes it into the
// translations and QCoreApplication::translate("Admission", text) gives it in
// the interface's language.

namespace admission {

// What a question is about; a draw takes questions from every topic.
enum class Topic {
    Aim,       // the aim of the work
    Factor,    // the screening factor and its decibels
    Cables,    // the sheath materials and the markings of the nine cables
    Schemes,   // the two measurement schemes
    Procedure, // what the program asks for, in which order, what «Сброс» does
    Reading,   // reading a result
};

inline constexpr int TopicCount = 6;

// The most choices a question offers.
inline constexpr int MostChoices = 5;

struct Question {
    // Stable for as long as the question means the same, recorded with the
    // attempts that asked it: "factor-db".
    std::string_view id;
    Topic topic;
    const char *text;
    // A single-choice question: its choices, the right one first (the
    // dialog shuffles them), nullptr after the last. A numeric question has
    // none.
    std::array<const char *, MostChoices> choices;
    // A numeric question: the right value, how far from it an answer may be
    // and still be right, and the unit the answer is in ("" for none).
    double value;
    double tolerance;
    const char *unit;
    // Why the right answer is right, shown after the student answers.
    const char *why;
    // The id of the help's section that explains it (an id of a heading of
    // help/help.html and help/help_en.html): "screening-factor".
    std::string_view section;

    bool Numeric() const { return choices[0] == nullptr; }
    int ChoiceCount() const
    {
        int count = 0;
        while (count < MostChoices && choices[count])
            ++count;
        return count;
    }
};

// Every question, in the order written.
std::span<const Question> QuestionBank();

} // namespace admission
