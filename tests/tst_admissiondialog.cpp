// «Допуск к работе» driven by keys from an exercise window: a wrong choice,
// a text that is no number told and not counted, right and wrong numbers,
// each verdict with the right answer, F1 opening the help at the question's
// section, the result with the questions missed, a new attempt at once and
// Escape leaving it unrecorded; the attempt in the session and the protocol.

#include "admissionfixture.h"
#include "uitest.h"

#include "admission/attempt.h"
#include "help/helpwindow.h"
#include "platform/translations.h"
#include "windows/Unit1.h"
#include "windows/admissiondialog.h"
#include "windows/labsession.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTextBlock>

using admission::Test::Fixture;

namespace {

AdmissionDialog *Dialog()
{
    return Session->AdmissionWindow();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Dialog()->focusWidget(), key, modifiers);
}

const admission::DrawnQuestion &Asked()
{
    return Dialog()->CurrentAttempt()->At(Dialog()->Shown());
}

QStringList Ids(const std::vector<admission::DrawnQuestion> &drawn)
{
    QStringList ids;
    for (const admission::DrawnQuestion &question : drawn)
        ids << QString::fromUtf8(question.question->id.data(), qsizetype(question.question->id.size()));
    return ids;
}

} // namespace

class TestAdmissionDialog : public UiTest {
    Q_OBJECT

    // Ctrl+D in Part I, and the steps inside the dialog's modal run once it
    // is on screen.
    void openByKeys(const std::function<void()> &steps)
    {
        runModal(
            [] {
                Form1->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(Form1));
                QTest::keyClick(Form1, Qt::Key_D, Qt::ControlModifier);
            },
            [&] { whenShown(Dialog, steps); });
    }

    // Answers the question on screen by keys, rightly or not: the arrows to
    // a choice, or a number typed with a comma.
    void answer(bool right)
    {
        const admission::DrawnQuestion &asked = Asked();
        if (asked.question->Numeric()) {
            QCOMPARE(Dialog()->focusWidget(), Dialog()->AnswerEdit);
            const double value =
                right ? asked.question->value : asked.question->value + 10 * asked.question->tolerance + 1;
            type(Dialog()->AnswerEdit, QString::number(value).replace(QLatin1Char('.'), QLatin1Char(',')));
        } else {
            const int place = right ? asked.RightPlace() : (asked.RightPlace() + 1) % int(asked.order.size());
            QCOMPARE(Dialog()->focusWidget(), Dialog()->Choices[0]);
            Key(Qt::Key_Down); // chooses the first
            for (int i = 0; i < place; ++i)
                Key(Qt::Key_Down);
            QVERIFY(Dialog()->Choices[std::size_t(place)]->isChecked());
        }
        Key(Qt::Key_Return);
        // In the interface's language: the Russian texts themselves, or their translations.
        QCOMPARE(Dialog()->VerdictLabel->text(), AdmissionDialog::tr(right ? "Верно." : "Неверно."));
        QVERIFY(Dialog()->Explanation->text().startsWith(
            AdmissionDialog::tr("Правильный ответ: %1.")
                .arg(admission::RightAnswer(*asked.question, InterfaceLocale()))));
        QCOMPARE(Dialog()->focusWidget(), Dialog()->NextButton);
    }

private slots:
    // An attempt for variant 7 by keys only, then a new one left by Escape.
    void attemptByKeys()
    {
        Session->SetAdmissionBank(Fixture);
        Session->SetStudent({QStringLiteral("Иванова"), QStringLiteral("ИКТ-21"), 7});
        Form1->show();
        const QStringList drawn = Ids(admission::DrawForVariant(Fixture, 7, 1));
        QStringList wrong;
        openByKeys([&] {
            QTRY_VERIFY(Dialog()->isActiveWindow());
            QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Допуск к работе"));
            QCOMPARE(Dialog()->PassLabel->text(), QStringLiteral("Проходной балл — 6 из 8"));
            QStringList asked;
            for (int i = 0; i < Dialog()->CurrentAttempt()->Count(); ++i)
                asked << Ids({Dialog()->CurrentAttempt()->At(i)});
            QCOMPARE(asked, drawn);
            bool numberMisread = false;
            for (int i = 0; i < admission::DrawnCount; ++i) {
                QCOMPARE(Dialog()->ProgressLabel->text(), QStringLiteral("Вопрос %1 из 8").arg(i + 1));
                QCOMPARE(Dialog()->QuestionText->text(), QString::fromUtf8(Asked().question->text));
                // Enter with nothing chosen or typed, or a text that
                // is no number: told, not counted.
                if (!numberMisread && Asked().question->Numeric()) {
                    numberMisread = true;
                    type(Dialog()->AnswerEdit, QStringLiteral("два"));
                    Key(Qt::Key_Return);
                    QCOMPARE(takeBoxes(), QList<ShownBox>{errorBox(admission::NotANumberMessage("два"))});
                    QCOMPARE(Dialog()->AnswerEdit->text(), QStringLiteral("два"));
                    QCOMPARE(Dialog()->Shown(), i);
                    Dialog()->AnswerEdit->clear();
                }
                if (i == 0 && !Asked().question->Numeric()) {
                    Key(Qt::Key_Return);
                    QCOMPARE(takeBoxes().size(), 1);
                    QCOMPARE(Dialog()->focusWidget(), Dialog()->Choices[0]);
                }
                const bool right = i != 1 && i != 4;
                if (!right)
                    wrong << QString::fromUtf8(Asked().question->text);
                answer(right);
                if (i == 0) {
                    // F1: the help at the question's section, its heading at the caret.
                    const QString section = QString::fromUtf8(Asked().question->section.data(),
                                                              qsizetype(Asked().question->section.size()));
                    Key(Qt::Key_F1);
                    QTRY_VERIFY(ExistingHelpWindow() && ExistingHelpWindow()->isVisible());
                    QCOMPARE(ExistingHelpWindow()->Text->textCursor().block().text(), HelpHeading(section));
                    QVERIFY(!HelpHeading(section).isEmpty());
                    ExistingHelpWindow()->Close();
                    Dialog()->activateWindow();
                    QTRY_VERIFY(Dialog()->isActiveWindow());
                    QCOMPARE(Dialog()->focusWidget(), Dialog()->NextButton);
                }
                Key(Qt::Key_Return);
            }
            QCOMPARE(Dialog()->QuestionText->text(), QStringLiteral("6 из 8: допуск пройден."));
            for (const QString &text : wrong)
                QVERIFY(Dialog()->ResultText->text().contains(text));
            QCOMPARE(Session->AdmissionAttempts().size(), 1);
            QCOMPARE(Dialog()->focusWidget(), Dialog()->AgainButton);
            // A new attempt at once, drawn anew.
            Key(Qt::Key_Return);
            QCOMPARE(Dialog()->CurrentAttempt()->Number(), 2);
            QCOMPARE(Dialog()->ProgressLabel->text(), QStringLiteral("Вопрос 1 из 8"));
            QCOMPARE(Dialog()->CurrentAttempt()->At(0).question, admission::DrawForVariant(Fixture, 7, 2)[0].question);
            Key(Qt::Key_Escape);
        });
        QVERIFY(!Dialog()->isVisible());
        QCOMPARE(Session->AdmissionAttempts().size(), 1);
        const admission::AttemptRecord &record = Session->AdmissionAttempts()[0];
        QCOMPARE(record.number, 1);
        QCOMPARE(record.variant, 7);
        QCOMPARE(record.right, 6);
        QCOMPARE(record.missed.size(), 2);
        QVERIFY(Session->Protocol().admissionLine.startsWith(QStringLiteral("Допуск: 6 из 8 (попытка 1, ")));
    }

    // Every question of the program's bank, in either language, shows whole:
    // its text, each choice wrapped onto the lines it needs, and after the
    // answer the verdict and why, all above the hint of the help's section;
    // a number in the right answer as the language writes it.
    void everyQuestionShowsWhole_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("english");
        const std::span<const admission::Question> bank = admission::QuestionBank();
        for (int i = 0; i < int(bank.size()); ++i)
            for (const bool english : {false, true})
                QTest::addRow("%s %s", bank[std::size_t(i)].id.data(), english ? "en" : "ru") << i << english;
    }
    void everyQuestionShowsWhole()
    {
        QFETCH(int, index);
        QFETCH(bool, english);
        QVERIFY(SetLanguage(english ? Language::English : Language::Russian));
        const auto restore = qScopeGuard([] { SetLanguage(Language::Russian); });
        const admission::Question &question = admission::QuestionBank()[std::size_t(index)];
        Session->SetAdmissionBank(std::span(&question, 1));
        Form1->show();
        const auto whole = [](const QLabel *label) {
            const QRect needed =
                label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 0xFFFF), Qt::TextWordWrap, label->text());
            return label->height() >= needed.height();
        };
        openByKeys([&] {
            QTRY_VERIFY(Dialog()->isActiveWindow());
            QVERIFY(whole(Dialog()->QuestionText));
            const int hint = Dialog()->HelpHint->y();
            if (question.Numeric()) {
                QVERIFY(Dialog()->QuestionText->geometry().bottom() < Dialog()->AnswerEdit->y());
            } else {
                QVERIFY(Dialog()->QuestionText->geometry().bottom() < Dialog()->ChoiceGroup->y());
                QVERIFY(Dialog()->ChoiceGroup->geometry().bottom() < hint);
                for (int i = 0; i < question.ChoiceCount(); ++i) {
                    const QRadioButton *choice = Dialog()->Choices[std::size_t(i)];
                    // The text beside the indicator, as the style spaces them.
                    const int indicator =
                        choice->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, choice)
                        + choice->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, choice);
                    const int lines = choice->fontMetrics()
                                          .boundingRect(QRect(0, 0, choice->width() - indicator, 0xFFFF),
                                                        Qt::TextWordWrap, choice->text())
                                          .height();
                    QVERIFY2(choice->height() >= lines, qPrintable(choice->text()));
                    QVERIFY(choice->geometry().bottom() <= Dialog()->ChoiceGroup->height());
                }
            }
            answer(true);
            QVERIFY(Dialog()->VerdictLabel->y() > Dialog()->QuestionText->geometry().bottom());
            QVERIFY(whole(Dialog()->Explanation));
            QVERIFY2(Dialog()->Explanation->geometry().bottom() < hint, qPrintable(Dialog()->Explanation->text()));
            if (question.Numeric())
                QVERIFY(Dialog()->Explanation->text().contains(InterfaceLocale().toString(question.value)));
            Key(Qt::Key_Escape);
        });
    }
};

LAB14_UI_TEST_MAIN(TestAdmissionDialog)
#include "tst_admissiondialog.moc"
