#pragma once

#include "draw.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One attempt at the admission: its questions asked one after another, each
// answer checked at once, and what the attempt comes to. Qt Core only: the
// dialog that asks the questions and the protocol that records the attempts
// both use it.

namespace admission {

// The words of the admission, in the interface's language (the context of
// the bank's texts as well).
class AdmissionTexts {
    Q_DECLARE_TR_FUNCTIONS(Admission)
};

// How many answers of DrawnCount admit a student to the bench.
inline constexpr int PassMark = 6;

// A finished attempt, as the session keeps it and the protocol records it.
struct AttemptRecord {
    int number = 0;  // the attempt's number in the run, from 1
    int variant = 0; // the variant it was drawn for, 0 for none
    QDateTime finished;
    int right = 0; // right answers
    int of = 0;    // questions asked
    int passMark = PassMark;
    QStringList missed; // the ids of the questions answered wrongly, in the order asked

    bool Passed() const { return right >= passMark; }
    bool operator==(const AttemptRecord &other) const = default;
};

// A number typed as an answer: digits with a comma or a point before the
// fraction, a sign before them, blanks around, the question's unit after
// them allowed; nothing for any other text.
std::optional<double> ReadNumber(const QString &text, const QString &unit = QString());

// Whether value is the question's right value, within its tolerance.
bool WithinTolerance(const Question &question, double value);

// The question's right answer in the interface's language: the right choice,
// or the value with its unit, written as locale writes numbers ("2,5",
// "8,69 дБ"; in English "2.5").
QString RightAnswer(const Question &question, QLocale locale);

// What the student is told for a text that is no number.
QString NotANumberMessage(const QString &text);

class Attempt {
public:
    enum class Outcome {
        Right,
        Wrong,
        NotAnswered, // a text that is no number, or no choice: not counted
    };

    Attempt(int number, int variant, std::vector<DrawnQuestion> questions);

    int Number() const { return m_number; }
    int Variant() const { return m_variant; }
    int Count() const { return int(m_questions.size()); }
    const DrawnQuestion &At(int i) const { return m_questions.at(std::size_t(i)); }
    // The first question not yet answered; Count() when all are.
    int Current() const;
    bool Finished() const { return Current() == Count(); }

    // Answers the current question: with the choice shown at place (0 for
    // the first shown; -1 for none chosen), or with the text typed.
    Outcome AnswerChoice(int place);
    Outcome AnswerNumber(const QString &text);
    // Whether the answer to question i was right; nothing before it is given.
    std::optional<bool> Answer(int i) const { return m_answers.at(std::size_t(i)); }
    int RightCount() const;

    // The finished attempt, at the time given.
    AttemptRecord Record(const QDateTime &finished) const;

private:
    Outcome answer(bool right);

    int m_number;
    int m_variant;
    std::vector<DrawnQuestion> m_questions;
    std::vector<std::optional<bool>> m_answers;
};

} // namespace admission
