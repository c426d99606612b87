// «Студент и вариант» driven by keys from both exercise windows: its fields
// and their order, Enter and Escape, a variant refused with nothing lost,
// what a variant asks for in the dialog and in the help, and the student
// and the variant in the protocol and its file name.

#include "uitest.h"

#include "help/helpwindow.h"
#include "model/variants.h"
#include "platform/savedialog.h"
#include "report/chartwindow.h"
#include "report/protocol.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/labsession.h"
#include "windows/resultsmenu.h"
#include "windows/studentdialog.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractTextDocumentLayout>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QWindow>

Q_DECLARE_METATYPE(report::Student)

namespace {

ExerciseForm *Part(int part)
{
    return part == 1 ? static_cast<ExerciseForm *>(Form1) : static_cast<ExerciseForm *>(Form3);
}

// A key as the student presses it: to the window that has the keyboard.
void Press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, QString(), modifiers);
}

StudentDialog *Dialog()
{
    return Session->StudentWindow();
}

// A key where the dialog has its focus.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Dialog()->focusWidget(), key, modifiers);
}

QString Assignment(int number)
{
    return QStringLiteral("Вариант %1. ").arg(number)
           + report::AssignmentLines(*FindVariant(number)).join(QLatin1Char('\n'));
}

} // namespace

class TestStudent : public UiTest {
    Q_OBJECT

    // Opens the dialog with Ctrl+I in the part's window and runs the steps
    // in it; returns when the dialog has closed.
    void inDialog(int part, const std::function<void()> &steps)
    {
        ExerciseForm *form = Part(part);
        form->show();
        runModal([form] { Press(form, Qt::Key_I, Qt::ControlModifier); },
                 [steps] {
                     whenShown(Dialog, [steps] {
                         QTRY_VERIFY(Dialog()->isActiveWindow());
                         steps();
                     });
                 });
        QVERIFY(!Dialog()->isVisible());
    }

    // Opens the dialog in the part's window, by Ctrl+I or from the results
    // menu opened with the Menu key.
    static void open(ExerciseForm *form, bool fromMenu)
    {
        if (!fromMenu) {
            Press(form, Qt::Key_I, Qt::ControlModifier);
            return;
        }
        Press(form, Qt::Key_Menu);
        QMenu *menu = ResultsMenu::Of(form)->Menu();
        QTRY_VERIFY(menu && menu->activeAction());
        while (menu->activeAction()->text() != QStringLiteral("Студент и вариант…"))
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }

    // Types into the field that has the focus, then Tab.
    static void fill(const QString &text)
    {
        auto *edit = qobject_cast<QLineEdit *>(Dialog()->focusWidget());
        QVERIFY(edit);
        type(edit, text);
        Key(Qt::Key_Tab);
    }

private slots:
    void opens_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("fromMenu");
        for (int part : {1, 2})
            for (bool fromMenu : {false, true})
                QTest::addRow("Part %s, %s", part == 1 ? "I" : "II", fromMenu ? "from the menu" : "Ctrl+I")
                    << part << fromMenu;
    }

    // Made on first use, from the menu or by Ctrl+I; a dialog over the
    // window, which is inert meanwhile; the focus in «Ф.И.О.», then Tab
    // through «Группа», «Вариант», «Принять», «Отмена».
    void opens()
    {
        QFETCH(int, part);
        QFETCH(bool, fromMenu);
        ExerciseForm *form = Part(part);
        form->show();
        QVERIFY(!Dialog());
        QStringList order;
        runModal([form, fromMenu] { open(form, fromMenu); },
                 [&order, form] {
                     whenShown(Dialog, [&order, form] {
                         QTRY_VERIFY(Dialog()->isActiveWindow());
                         QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Студент и вариант"));
                         QVERIFY(!form->isEnabled());
                         QCOMPARE(Dialog()->windowHandle()->transientParent(), form->windowHandle());
                         for (int i = 0; i < 6; ++i) {
                             QAccessibleInterface *focused =
                                 QAccessible::queryAccessibleInterface(Dialog()->focusWidget());
                             order << focused->text(QAccessible::Name);
                             Key(Qt::Key_Tab);
                         }
                         Key(Qt::Key_Escape);
                     });
                 });
        QCOMPARE(order, (QStringList{"Ф.И.О.", "Группа", "Вариант", "Принять", "Отмена", "Ф.И.О."}));
        QVERIFY(form->isEnabled());
        QTRY_VERIFY(form->isActiveWindow());
    }

    void focusBack_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("focused");
        // As the window opens, the focus is on its entry button; whatever
        // the way in and out, it is there again, not on the grid.
        for (int part : {1, 2})
            for (bool fromMenu : {false, true})
                for (const char *close : {"Enter", "Escape", "close request"})
                    QTest::addRow("Part %s, %s, %s", part == 1 ? "I" : "II", fromMenu ? "from the menu" : "Ctrl+I",
                                  close)
                        << part << fromMenu << QString::fromUtf8(close) << "entry button";
        QTest::newRow("Part I, «Сброс»") << 1 << false << "Escape"
                                         << "Сброс";
        QTest::newRow("Part II, «влияющий»") << 2 << true << "Enter"
                                             << "влияющий";
    }

    // The dialog gives the focus back to the control that had it.
    void focusBack()
    {
        QFETCH(int, part);
        QFETCH(bool, fromMenu);
        QFETCH(QString, close);
        QFETCH(QString, focused);
        ExerciseForm *form = Part(part);
        form->show();
        QWidget *control = part == 1 ? static_cast<QWidget *>(Form1->BitBtn3) : Form3->BitBtn1;
        if (focused == QStringLiteral("Сброс"))
            control = Form1->BitBtn1;
        else if (focused == QStringLiteral("влияющий"))
            control = Form3->cb2;
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);

        runModal([form, fromMenu] { open(form, fromMenu); },
                 [close] {
                     whenShown(Dialog, [close] {
                         QTRY_VERIFY(Dialog()->isActiveWindow());
                         if (close == QLatin1String("Enter"))
                             Key(Qt::Key_Return);
                         else if (close == QLatin1String("Escape"))
                             Key(Qt::Key_Escape);
                         else
                             requestClose(Dialog());
                     });
                 });
        QVERIFY(!Dialog()->isVisible());
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form->focusWidget(), control);
        QCOMPARE(QApplication::focusWidget(), control);
    }

    void accepted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<report::Student>("student");

        QTest::newRow("all three") << "Иванова Мария Петровна"
                                   << "ИКТ-21"
                                   << "7" << report::Student{"Иванова Мария Петровна", "ИКТ-21", 7};
        QTest::newRow("no variant") << "Петров П. П."
                                    << "ИКТ-22"
                                    << "" << report::Student{"Петров П. П.", "ИКТ-22", 0};
        QTest::newRow("blanks around, a leading zero") << "  Сидоров   Иван "
                                                       << " МТС-1 "
                                                       << " 07 " << report::Student{"Сидоров Иван", "МТС-1", 7};
        QTest::newRow("the first and the last variant") << ""
                                                        << ""
                                                        << "1" << report::Student{"", "", 1};
        QTest::newRow("the last variant") << "Ли"
                                          << ""
                                          << "30" << report::Student{"Ли", "", 30};
    }

    // Typed field by field with Tab and accepted with Enter: kept for the
    // run, and shown again when the dialog opens once more.
    void accepted()
    {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(QString, variant);
        QFETCH(report::Student, student);

        inDialog(1, [&] {
            fill(name);
            fill(group);
            fill(variant);
            QCOMPARE(Dialog()->focusWidget(), Dialog()->AcceptButton);
            Key(Qt::Key_Tab, Qt::ShiftModifier);
            Key(Qt::Key_Return);
        });
        QCOMPARE(Session->Student().name, student.name);
        QCOMPARE(Session->Student().group, student.group);
        QCOMPARE(Session->Student().variant, student.variant);

        inDialog(2, [&] {
            QCOMPARE(Dialog()->NameEdit->text(), student.name);
            QCOMPARE(Dialog()->GroupEdit->text(), student.group);
            QCOMPARE(Dialog()->VariantEdit->text(), student.variant ? QString::number(student.variant) : QString());
            QCOMPARE(Dialog()->focusWidget(), Dialog()->NameEdit);
            Key(Qt::Key_Escape);
        });
    }

    void cleaned_data()
    {
        QTest::addColumn<bool>("name"); // else the group
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor"); // where the text goes in
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("typed"); // else pasted
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("cursorAfter");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("fileName"); // the one the save dialog offers; empty: not asked

        const QString a100(100, u'а'), z30(30, u'z');
        QTest::newRow("NUL, SOH and ESC left out")
            << true << "" << 0 << QStringLiteral("Иванов") + QChar(0) + QStringLiteral("Иван\x01\x1b[31m") << false
            << "ИвановИван[31m" << 14 << false << "Протокол ЛР14 ИвановИван[31m.pdf";
        QTest::newRow("right-to-left override left out")
            << true << "" << 0 << QStringLiteral("Иванов\u202Efdp.exe") << false << "Ивановfdp.exe" << 13 << false
            << "Протокол ЛР14 Ивановfdp.exe.pdf";
        QTest::newRow("every embedding, override and isolate left out")
            << true << "Ли" << 1 << QStringLiteral("\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069") << false
            << "Ли" << 1 << false << "";
        QTest::newRow("DEL and C1 controls left out, NEL a blank")
            << true << "" << 0 << QStringLiteral("Ли\x7f\u009b\u0085Цзе") << false << "Ли Цзе" << 6 << false
            << "Протокол ЛР14 Ли Цзе.pdf";
        QTest::newRow("tabs and line breaks as blanks") << true << "" << 0 << QStringLiteral("Иванов\tИван\r\nПетрович")
                                                        << false << "Иванов Иван  Петрович" << 21 << false << "";
        QTest::newRow("every other character as typed")
            << true << "" << 0 << QStringLiteral("O'Brien-Łukasz 李 😀 <>:\"/\\|?* \u200E\u200F\u200D") << false
            << QStringLiteral("O'Brien-Łukasz 李 😀 <>:\"/\\|?* \u200E\u200F\u200D") << 33 << false << "";
        QTest::newRow("a group's ESC left out")
            << false << "" << 0 << QStringLiteral("ИКТ\x1b-21") << false << "ИКТ-21" << 6 << false << "";
        QTest::newRow("100 characters pasted, all in")
            << true << "" << 0 << a100 << false << a100 << 100 << false << "";
        QTest::newRow("controls do not count")
            << true << "" << 0 << QStringLiteral("\x1b") + a100 + QStringLiteral("\x1b") << false << a100 << 100
            << false << "";
        QTest::newRow("130 characters pasted, 100 in, said so")
            << true << "" << 0 << QString(130, u'б') << false << QString(100, u'б') << 100 << true << "";
        QTest::newRow("pasted into the middle: what fits, the end kept")
            << true << "Иванова Мария" << 8 << QString(95, u'ж') << false
            << QStringLiteral("Иванова ") + QString(87, u'ж') + QStringLiteral("Мария") << 95 << true << "";
        QTest::newRow("a letter typed into a full field, said so")
            << true << a100 << 100 << "я" << true << a100 << 100 << true << "";
        QTest::newRow("a character of two halves not halved")
            << true << QString(99, u'а') << 99 << "😀" << false << QString(99, u'а') << 99 << true << "";
        QTest::newRow("a group past 30, said so")
            << false << "" << 0 << QString(40, u'z') << false << z30 << 30 << true << "";
    }

    // The name and the group take what is typed or pasted, without control
    // characters and directional formatting; a text cut to what fits is
    // said so below the fields. Accepted, the name reaches the file name
    // the save dialog offers as it stands in the field.
    void cleaned()
    {
        QFETCH(bool, name);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, entered);
        QFETCH(bool, typed);
        QFETCH(QString, field);
        QFETCH(int, cursorAfter);
        QFETCH(bool, cut);
        QFETCH(QString, fileName);

        inDialog(1, [&] {
            QLineEdit *edit = name ? Dialog()->NameEdit : Dialog()->GroupEdit;
            edit->setFocus();
            edit->setText(before);
            edit->setCursorPosition(cursor);
            if (typed) {
                type(edit, entered);
            } else {
                QGuiApplication::clipboard()->setText(entered);
                QCOMPARE(QGuiApplication::clipboard()->text(), entered);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            }
            QCOMPARE(edit->text(), field);
            QCOMPARE(edit->cursorPosition(), cursorAfter);
            const QString note = QStringLiteral("Вставлено не всё: в поле «%1» не больше %2 знаков.")
                                     .arg(name ? QStringLiteral("Ф.И.О.") : QStringLiteral("Группа"))
                                     .arg(name ? 100 : 30);
            if (cut) {
                QTRY_COMPARE(Dialog()->CutNote->text(), note);
                const QLabel *label = Dialog()->CutNote;
                QVERIFY(label->isVisible());
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(note));
            } else {
                QCoreApplication::sendPostedEvents();
                QCOMPARE(Dialog()->CutNote->text(), QString());
            }
            Key(Qt::Key_Return);
        });
        QCOMPARE(name ? Session->Student().name : Session->Student().group, field.simplified());

        if (!fileName.isEmpty()) {
            QString offered;
            SetSavePathQuestion([&offered](QWidget *, const QString &suggested) {
                offered = suggested;
                return QString();
            });
            const auto restore = qScopeGuard([] { SetSavePathQuestion({}); });
            Press(Form1, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(QFileInfo(offered).fileName(), fileName);
        }
        // Opened again, the dialog shows no note of the last time.
        inDialog(2, [] {
            QCOMPARE(Dialog()->CutNote->text(), QString());
            Key(Qt::Key_Escape);
        });
    }

    void cancelled_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("«Отмена»") << "button";
        QTest::newRow("a close request") << "close";
    }

    // What was typed and not accepted changes nothing.
    void cancelled()
    {
        QFETCH(QString, how);
        Session->SetStudent({"Иванова", "ИКТ-21", 3});
        inDialog(1, [&] {
            QTest::keyClick(Dialog()->NameEdit, Qt::Key_A, Qt::ControlModifier);
            fill(QStringLiteral("Другой"));
            fill(QStringLiteral("Другая"));
            fill(QStringLiteral("12"));
            if (how == QLatin1String("Escape"))
                Key(Qt::Key_Escape);
            else if (how == QLatin1String("button"))
                click(Dialog()->CancelButton);
            else
                requestClose(Dialog());
        });
        QCOMPARE(Session->Student().name, QStringLiteral("Иванова"));
        QCOMPARE(Session->Student().group, QStringLiteral("ИКТ-21"));
        QCOMPARE(Session->Student().variant, 3);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("variant");
        for (const char *text : {"31", "0", "00", "-1", "+7", "7.5", "семь", "$7", "7 7", "100"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    // A variant that is no number from 1 to 30: the message, the dialog
    // stays with every field as typed, the variant selected to be typed
    // again; corrected, it is accepted.
    void refused()
    {
        QFETCH(QString, variant);
        inDialog(2, [&] {
            fill(QStringLiteral("Иванова"));
            fill(QStringLiteral("ИКТ-21"));
            type(Dialog()->VariantEdit, variant);
            Key(Qt::Key_Return);
            QCOMPARE(takeBoxes(), QList<ShownBox>{errorBox(StudentDialog::VariantMessage)});
            QVERIFY(Dialog()->isVisible());
            QCOMPARE(Dialog()->NameEdit->text(), QStringLiteral("Иванова"));
            QCOMPARE(Dialog()->GroupEdit->text(), QStringLiteral("ИКТ-21"));
            QCOMPARE(Dialog()->VariantEdit->text(), variant);
            QCOMPARE(Dialog()->focusWidget(), Dialog()->VariantEdit);
            QCOMPARE(Dialog()->VariantEdit->selectedText(), variant);
            type(Dialog()->VariantEdit, QStringLiteral("12"));
            Key(Qt::Key_Return);
        });
        QCOMPARE(Session->Student().variant, 12);
        QCOMPARE(Session->Student().name, QStringLiteral("Иванова"));
    }

    void assignment_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << ""
                              << "Вариант не указан: измеряйте то, что задаст преподаватель.";
        QTest::newRow("7") << "7" << Assignment(7);
        QTest::newRow("30") << "30" << Assignment(30);
        QTest::newRow("31") << "31"
                            << "Варианта «31» нет: номер варианта — от 1 до 30.";
    }

    // What the variant typed asks for, as it is typed, on screen and as the
    // variant field's description, which a screen reader reads with it.
    void assignment()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        inDialog(1, [&] {
            type(Dialog()->VariantEdit, typed);
            QCOMPARE(Dialog()->Assignment->text(), shown);
            // Shown whole, wrapped within its place below the fields.
            const QLabel *label = Dialog()->Assignment;
            QCOMPARE(label->width(), 442);
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(shown));
            QCOMPARE(QAccessible::queryAccessibleInterface(Dialog()->VariantEdit)->text(QAccessible::Description),
                     QStringLiteral("от 1 до 30 или пусто. ") + shown);
            Key(Qt::Key_Escape);
        });
    }

    // With a variant, the help begins with what it asks for, in the open
    // help at once; without one, it does not. It lists every variant.
    void help()
    {
        ShowHelp();
        const auto helpText = [] { return ExistingHelpWindow()->Text->toPlainText(); };
        QVERIFY(!helpText().contains(QStringLiteral("Ваш вариант")));
        for (const Variant &variant : Variants)
            QVERIFY(helpText().contains(QStringLiteral("Вариант %1. ").arg(variant.number)
                                        + report::AssignmentLines(variant).join(QLatin1Char('\n'))));

        inDialog(1, [] {
            type(Dialog()->VariantEdit, QStringLiteral("7"));
            Key(Qt::Key_Return);
        });
        QVERIFY(helpText().contains(QStringLiteral("Ваш вариант: 7")));
        for (const QString &line : report::AssignmentLines(Variants[6]))
            QVERIFY2(helpText().contains(QStringLiteral("• ") + line), qPrintable(line));
        // H from the top goes to it first.
        HelpWindow *help = ExistingHelpWindow();
        help->Text->moveCursor(QTextCursor::Start);
        QVERIFY(help->MoveToHeading(true));
        QCOMPARE(help->Text->textCursor().block().text(), QStringLiteral("Ваш вариант: 7"));

        inDialog(1, [] {
            QTest::keyClick(Dialog()->VariantEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Dialog()->VariantEdit, Qt::Key_Delete);
            Key(Qt::Key_Return);
        });
        QVERIFY(!helpText().contains(QStringLiteral("Ваш вариант")));
    }

    // Opened over Part I with its chart and the help on screen: every one
    // of them inert until the dialog closes; F1 in the dialog brings the
    // help back usable.
    void modalRun()
    {
        Form1->show();
        ResultsMenu::Of(Form1)->OpenChart();
        report::ChartWindow *chart = ResultsMenu::Of(Form1)->ChartWindow();
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        inDialog(1, [chart, help] {
            QVERIFY(!Form1->isEnabled());
            QVERIFY(!chart->isEnabled());
            QVERIFY(!help->isEnabled());
            Key(Qt::Key_F1);
            QVERIFY(help->isEnabled());
            Dialog()->activateWindow();
            QTRY_VERIFY(Dialog()->isActiveWindow());
            Key(Qt::Key_Escape);
        });
        QVERIFY(Form1->isEnabled());
        QVERIFY(chart->isEnabled());
        QVERIFY(help->isEnabled());
    }

    // A variant accepted, changed or taken away while the help is open puts
    // its section in, near the top, or takes it out: the reader stays where
    // they were reading, the caret in the same paragraph at the same place
    // and the view showing the same lines, or, in the variant's own section
    // when that changes, in the new variant's section.
    void helpKeepsItsPlace_data()
    {
        QTest::addColumn<int>("variantBefore");
        QTest::addColumn<int>("variantAfter");
        QTest::addColumn<QString>("paragraph"); // where the reader is: the paragraph beginning so
        QTest::addColumn<int>("intoParagraph"); // the caret's place in it
        QTest::addColumn<int>("viewAbove");     // the view's top this far above the paragraph
        QTest::addColumn<QString>("after");     // the paragraph of the caret afterwards, if another
        QTest::newRow("in the theory, a variant given") << 0 << 7 << "Схемы измерения" << 0 << 0 << QString();
        QTest::newRow("in a paragraph, the view scrolled by hand")
            << 0 << 7 << "Марка кабеля читается слева направо" << 25 << 37 << QString();
        QTest::newRow("another variant") << 7 << 8 << "Рисунок 2." << 12 << 100 << QString();
        QTest::newRow("the variant taken away") << 7 << 0 << "• Сталь" << 3 << 5 << QString();
        QTest::newRow("at the top") << 0 << 7 << "Лабораторная работа №14" << 5 << 0 << QString();
        QTest::newRow("in the variant's own section")
            << 7 << 8 << "• Часть II: напряжения 9, 13" << 10 << 20 << "• Часть II: напряжения 8, 12";
    }

    void helpKeepsItsPlace()
    {
        QFETCH(int, variantBefore);
        QFETCH(int, variantAfter);
        QFETCH(QString, paragraph);
        QFETCH(int, intoParagraph);
        QFETCH(int, viewAbove);
        QFETCH(QString, after);
        const auto giveVariant = [this](int variant) {
            inDialog(1, [variant] {
                QTest::keyClick(Dialog()->VariantEdit, Qt::Key_A, Qt::ControlModifier);
                if (variant)
                    type(Dialog()->VariantEdit, QString::number(variant));
                else
                    QTest::keyClick(Dialog()->VariantEdit, Qt::Key_Delete);
                Key(Qt::Key_Return);
            });
        };
        if (variantBefore)
            giveVariant(variantBefore);
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTextEdit *text = help->Text;
        const auto blockBeginning = [text](const QString &words) {
            for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
                if (block.text().startsWith(words))
                    return block;
            return QTextBlock();
        };
        const QTextBlock reading = blockBeginning(paragraph);
        QVERIFY2(reading.isValid(), qPrintable(paragraph));
        QTextCursor caret(reading);
        caret.setPosition(reading.position() + intoParagraph);
        text->setTextCursor(caret);
        const auto topOf = [text](const QTextBlock &block) {
            return text->document()->documentLayout()->blockBoundingRect(block).top();
        };
        text->verticalScrollBar()->setValue(qRound(topOf(reading)) - viewAbove);
        const auto inView = [text, &topOf](const QTextBlock &block) {
            return qRound(topOf(block)) - text->verticalScrollBar()->value();
        };
        const QString readingText = reading.text();
        const int shownAt = inView(reading);
        const QTextBlock atTop = text->cursorForPosition(QPoint(0, 0)).block();
        const QString topText = atTop.text();
        const int topAt = inView(atTop);

        giveVariant(variantAfter);
        QCOMPARE(text->toPlainText().contains(QStringLiteral("Ваш вариант: %1").arg(variantAfter)), variantAfter != 0);
        const QTextCursor now = text->textCursor();
        if (after.isEmpty()) {
            QCOMPARE(now.block().text(), readingText);
            QCOMPARE(now.positionInBlock(), intoParagraph);
            QCOMPARE(inView(now.block()), shownAt);
            const QTextBlock topNow = text->cursorForPosition(QPoint(0, 0)).block();
            QCOMPARE(topNow.text(), topText);
            QCOMPARE(inView(topNow), topAt);
        } else {
            QVERIFY2(now.block().text().startsWith(after), qPrintable(now.block().text()));
            QVERIFY(text->viewport()->rect().contains(text->cursorRect()));
        }
    }

    // The session's protocol: the student, the variant's verdict, and the
    // times of the first and the last measurement since the last reset; the
    // save dialog offers the student's name, cleaned.
    void protocol()
    {
        QString offered;
        SetSavePathQuestion([&offered](QWidget *, const QString &suggested) {
            offered = suggested;
            return QString();
        });
        const auto restore = qScopeGuard([] { SetSavePathQuestion({}); });
        Session->SetStudent({"Петров П./ИКТ: 2?", "ИКТ-21", 7});

        report::ProtocolContent content = Session->Protocol();
        QCOMPARE(content.head.student.name, QStringLiteral("Петров П./ИКТ: 2?"));
        QVERIFY(!content.head.firstMeasured.isValid());
        QCOMPARE(content.variantLines.value(0), QStringLiteral("Вариант 7: не соответствует варианту 7."));

        Form1->show();
        click(Form1->BitBtn3);
        enterAll(Form2, {"50", "150", "285", "405", "850"});
        for (const char *cable : {"МКСБ-4Х4", "МКССтШп-7Х4"}) {
            choose(Form1->cb1, QString::fromUtf8(cable));
            QTRY_VERIFY(Form1->bb2->isEnabled());
            click(Form1->bb2);
        }
        content = Session->Protocol();
        QVERIFY(content.head.firstMeasured.isValid());
        QVERIFY(content.head.firstMeasured <= content.head.lastMeasured);
        QVERIFY(content.variantLines.value(1).contains(QStringLiteral("кабель МКТАБ-4: не измерен")));
        QVERIFY(!content.variantLines.value(1).contains(QStringLiteral("частота")));

        Press(Form1, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("Протокол ЛР14 Петров П._ИКТ_ 2_.pdf"));

        click(Form1->BitBtn1);
        QVERIFY(!Session->Protocol().head.firstMeasured.isValid());
    }
};

LAB14_UI_TEST_MAIN(TestStudent)

#include "tst_student.moc"
