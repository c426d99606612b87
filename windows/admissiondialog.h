#pragma once

#include "admission/attempt.h"
#include "platform/form.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class PictureButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// «Допуск к работе»: the student's self-check before the bench, offered
// from the results menu and never required. One question at a time, «Вопрос
// 3 из 8» above it and the pass mark beside that: a single-choice question's
// choices as radio buttons in a group named by the question, a numeric
// one's line for the answer with its unit; «Ответить» (Enter) checks the
// answer, and the dialog says at once «Верно» or «Неверно», the right answer
// and why, and which section of the help explains it, which F1 opens;
// «Далее» (Enter) goes on. After the last question: the result («7 из 8»),
// passed or not against the pass mark, the questions answered wrongly, and
// «Пройти ещё раз» for a new attempt at once. A screen reader hears each
// question with its number as it comes, then each choice as the arrows
// reach it, the verdict with its explanation, and the result. «Закрыть» or
// Escape closes it at any time; an attempt left unfinished is not recorded.
// A choice not made, or a text that is no number, is told and not counted,
// and what was typed stays.
class AdmissionDialog : public BaseForm {
    Q_DECLARE_TR_FUNCTIONS(AdmissionDialog)

public:
    AdmissionDialog();

    QLabel *ProgressLabel; // «Вопрос 3 из 8», then «Итог»
    QLabel *PassLabel;     // «Проходной балл — 6 из 8»
    QLabel *QuestionText;
    QGroupBox *ChoiceGroup; // the choices, named by the question
    std::array<QRadioButton *, admission::MostChoices> Choices;
    QLabel *AnswerLabel; // "&Ваш ответ:"
    QLineEdit *AnswerEdit;
    QLabel *UnitLabel;
    QLabel *VerdictLabel;        // «Верно.» / «Неверно.»
    QLabel *Explanation;         // the right answer and why
    QLabel *HelpHint;            // the help's section, opened by F1
    QLabel *ResultText;          // after the last question: the questions missed
    PictureButton *AnswerButton; // "&Ответить"
    PictureButton *NextButton;   // "&Далее"
    PictureButton *AgainButton;  // "&Пройти ещё раз"
    PictureButton *CloseButton;  // "&Закрыть"

    // Runs the dialog modally over parent, as «Студент и вариант» runs.
    // Each attempt, the first and every new one, comes from newAttempt;
    // each finished attempt goes to finished at once.
    void Run(QWidget *parent, std::function<admission::Attempt()> newAttempt,
             std::function<void(const admission::AttemptRecord &)> finished);

    // The attempt being made, or after its result the one just finished;
    // nothing before the first.
    const admission::Attempt *CurrentAttempt() const { return m_attempt ? &*m_attempt : nullptr; }
    // The question on screen, from 0; the attempt's Count() on its result.
    int Shown() const { return m_shown; }

protected:
    void CloseRequested() override;
    // The arrows among the choices choose as they go, the first choice too.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Retranslate() override;

private:
    enum class Stage { Asking, Answered, Result };

    void AnswerButtonClick();
    void NextButtonClick();
    void AgainButtonClick();
    void startAttempt();
    // The question m_shown with nothing chosen or typed, the focus on it.
    void showQuestion();
    // Every text as the stage has it, in the interface's language.
    void word();
    // The question's parts one under the other, each as high as its text.
    void layOut();
    QString verdictText() const;
    QString resultText() const;

    std::function<admission::Attempt()> m_newAttempt;
    std::function<void(const admission::AttemptRecord &)> m_finished;
    std::optional<admission::Attempt> m_attempt;
    int m_shown = 0;
    Stage m_stage = Stage::Asking;
};
