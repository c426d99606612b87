// The help window: F1 from every window, its contents, and the modal-run rule.

#include "uitest.h"

#include "help/helpwindow.h"
#include "platform/resultsgrid.h"
#include "platform/termination.h"
#include "report/chartwindow.h"
#include "report/protocoloutput.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/exerciseform.h"
#include "windows/labsession.h"
#include "windows/resultsmenu.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <algorithm>

using namespace report;

namespace {

QWidget *WindowNamed(const QString &name)
{
    if (name == "Part I chart") {
        Form1->show();
        ResultsMenu::Of(Form1)->OpenChart();
        return ResultsMenu::Of(Form1)->ChartWindow();
    }
    if (name == "start screen")
        return Form5;
    if (name == "Part I")
        return Form1;
    if (name == "Part II")
        return Form3;
    if (name == "frequency dialog")
        return Form2;
    return Form4;
}

// F1 as the student presses it: to the widget with the keyboard focus.
void PressF1(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus && focus->isEnabled() ? focus : window, Qt::Key_F1);
}

// The help's text as a screen reader gets it: its text interface, not the
// widget's own idea of its text.
QString AccessibleHelpText()
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(ExistingHelpWindow()->Text);
    QAccessibleTextInterface *text = accessible ? accessible->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

// The help as one line of words, however its source breaks them.
QString HelpWords()
{
    ShowHelp();
    return AccessibleHelpText().simplified();
}

// The line of the help's text that holds the caret.
QString LineAtCaret()
{
    QAccessibleTextInterface *text =
        QAccessible::queryAccessibleInterface(ExistingHelpWindow()->Text)->textInterface();
    int start = 0;
    int end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
}

} // namespace

class TestHelp : public UiTest {
    Q_OBJECT

private slots:
    // Nothing of the help exists until it is asked for.
    void createdOnFirstUse()
    {
        QVERIFY(!ExistingHelpWindow());
        Form5->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
        QVERIFY(!ExistingHelpWindow());
    }

    void f1OpensHelp_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"start screen", "Part I", "Part II", "frequency dialog", "voltage dialog", "Part I chart"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void f1OpensHelp()
    {
        QFETCH(QString, window);
        QWidget *form = WindowNamed(window);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        PressF1(form);

        HelpWindow *help = ExistingHelpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->isEnabled());
        QCOMPARE(help->windowTitle(), QStringLiteral("Справка"));
        QVERIFY(form->isVisible());

        // Once more, from the help itself and from the window: still one help window.
        PressF1(help);
        PressF1(form);
        QCOMPARE(ExistingHelpWindow(), help);
        QVERIFY(help->isVisible());
    }

    // Read-only, named for a screen reader, closed by Escape.
    void helpWindow()
    {
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        QVERIFY(help->Text->isReadOnly());
        for (QObject *object : {static_cast<QObject *>(help), static_cast<QObject *>(help->Text)}) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Справка"));
        }
        QTest::keyClick(help->Text, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    // The help names every button of the program by its caption (the chart
    // window's too), the menu's items, the ranges and the keys.
    void contents()
    {
        ShowHelp();
        const QString text = ExistingHelpWindow()->Text->toPlainText();
        QStringList expected{"от 50 до 1000 Гц", "от 5 до 25 В", "Tab", "Alt", "Enter", "Escape", "Ctrl+C",
                             "Ctrl+G",           "Ctrl+P",       "Ctrl+S", "F1", "Menu", "Shift+F10",
                             "Копировать таблицу", "График…", "Печать протокола…", "Сохранить протокол в PDF…"};
        ResultsMenu::Of(Form1)->OpenChart();
        for (QWidget *window : {static_cast<QWidget *>(Form5), static_cast<QWidget *>(Form1),
                                static_cast<QWidget *>(Form2), static_cast<QWidget *>(Form3),
                                static_cast<QWidget *>(Form4), static_cast<QWidget *>(ResultsMenu::Of(Form1)->ChartWindow())})
            for (const QPushButton *button : window->findChildren<QPushButton *>())
                expected << button->text().remove(QLatin1Char('&'));
        for (const QString &words : expected)
            QVERIFY2(text.contains(words), qPrintable(words));
    }

    // A read-only text with a caret, not a static label that a screen reader
    // reads by its name only: it has the keyboard when the help opens, its
    // caret is at the top, and every caret move is told.
    void readByCaret()
    {
        Form5->show();
        Form5->activateWindow();
        PressF1(Form5);
        HelpWindow *help = ExistingHelpWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), help->Text);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(help->Text);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().readOnly && accessible->state().focusable && accessible->state().focused);
        QVERIFY(!accessible->state().editable);
        QVERIFY(accessible->textInterface());
        QCOMPARE(accessible->textInterface()->cursorPosition(), 0);
        QVERIFY(help->Text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }

    // Keys as a student reads with them, from the top: the line the caret
    // lands on, and a caret move for each key.
    void caretKeys_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("line");  // what the line at the caret begins with or, last, ends with
        QTest::newRow("Down") << QList<QKeyCombination>{Qt::Key_Down}
                              << "Исследование экранирующих характеристик оболочек и экранов кабелей связи.";
        QTest::newRow("Down, Down") << QList<QKeyCombination>{Qt::Key_Down, Qt::Key_Down} << "О чём работа";
        QTest::newRow("a bulleted item")
            << QList<QKeyCombination>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
            << "• Часть I — коэффициент защитного действия";
        QTest::newRow("Ctrl+End") << QList<QKeyCombination>{Qt::CTRL | Qt::Key_End} << "девяти марок.";
        QTest::newRow("Ctrl+End, Ctrl+Home")
            << QList<QKeyCombination>{Qt::CTRL | Qt::Key_End, Qt::CTRL | Qt::Key_Home} << "Лабораторная работа №14";
        QTest::newRow("Page Down, Page Up")
            << QList<QKeyCombination>{Qt::Key_PageDown, Qt::Key_PageUp} << "Лабораторная работа №14";
    }

    void caretKeys()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, line);
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        // Each move of the cursor is what a text edit tells a screen reader
        // as a caret move (the AT-SPI test hears them on the bus).
        QSignalSpy caretMoves(help->Text, &QTextEdit::cursorPositionChanged);
        for (const QKeyCombination key : keys)
            QTest::keyClick(help->Text, key.key(), key.keyboardModifiers());
        const QString atCaret = LineAtCaret();
        QVERIFY2(atCaret.startsWith(line) || atCaret.endsWith(line), qPrintable(atCaret));
        QCOMPARE(caretMoves.size(), keys.size());
        QVERIFY(!help->Text->textCursor().hasSelection());
    }

    // H and Shift+H go from heading to heading, as in a page read with a
    // screen reader; Р is the same key in the Russian layout. Past the last
    // heading or before the first, the caret stays.
    void headingKeys_data()
    {
        constexpr auto H = QKeyCombination(Qt::Key_H);
        constexpr auto ShiftH = QKeyCombination(Qt::SHIFT | Qt::Key_H);
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("heading");
        QTest::newRow("H") << QList<QKeyCombination>{H} << "О чём работа";
        QTest::newRow("H, H") << QList<QKeyCombination>{H, H} << "Порядок выполнения";
        QTest::newRow("a third level") << QList<QKeyCombination>{H, H, H} << "Часть I";
        QTest::newRow("H, H, Shift+H") << QList<QKeyCombination>{H, H, ShiftH} << "О чём работа";
        QTest::newRow("Russian Р") << QList<QKeyCombination>{QKeyCombination(Qt::Key(0x0420))} << "О чём работа";
        QTest::newRow("Shift+H at the top") << QList<QKeyCombination>{ShiftH} << "Лабораторная работа №14";
        QTest::newRow("the last heading") << QList<QKeyCombination>(8, H) << "Сообщения программы";
        QTest::newRow("past the last heading") << QList<QKeyCombination>(9, H) << "Сообщения программы";
        QTest::newRow("from the end back") << QList<QKeyCombination>{QKeyCombination(Qt::CTRL | Qt::Key_End), ShiftH}
                                           << "Сообщения программы";
    }

    void headingKeys()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, heading);
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        for (const QKeyCombination key : keys) {
            // The key the Russian layout puts where H is, with its letter.
            const QString text = key.key() == 0x0420 ? QStringLiteral("р") : QString();
            QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
            QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), text);
            QApplication::sendEvent(help->Text, &press);
            QApplication::sendEvent(help->Text, &release);
        }
        const QTextCursor cursor = help->Text->textCursor();
        QCOMPARE(cursor.block().text(), heading);
        QCOMPARE(cursor.positionInBlock(), 0);
        QVERIFY(cursor.block().blockFormat().headingLevel() > 0);
        QVERIFY(help->Text->viewport()->rect().contains(help->Text->cursorRect()));
    }

    // Shift with the arrows selects, Ctrl+C copies the selection.
    void copySelection()
    {
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(help->Text, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(help->Text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Лабораторная"));
    }

    // A list's numbers and bullets are drawn in the margin, outside the text;
    // the help writes them into the text, so that a screen reader reads them,
    // numbered from 1 in each list.
    void listMarkersRead_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("first bullet") << "• Часть I — коэффициент защитного действия";
        QTest::newRow("second bullet") << "• Часть II — взаимное влияние";
        QTest::newRow("Part I, step 1") << "1. Нажмите «Ввести частоты».";
        QTest::newRow("Part I, step 8") << "8. Нажмите «2 часть»";
        QTest::newRow("Part II, step 1") << "1. Нажмите «Ввести напряжения»";
        QTest::newRow("Part II, step 5") << "5. «Возврат к 1 части» возвращает в первую часть.";
        QTest::newRow("a button") << "• Сброс — очищает таблицы";
        QTest::newRow("a key") << "• F1 — эта справка";
    }

    void listMarkersRead()
    {
        QFETCH(QString, item);
        ShowHelp();
        const QStringList lines = AccessibleHelpText().split(QLatin1Char('\n'));
        const bool found = std::any_of(lines.begin(), lines.end(), [&item](const QString &line) {
            return line.simplified().startsWith(item);
        });
        QVERIFY2(found, qPrintable(item));
        // No list is left to draw a second marker.
        for (QTextBlock block = ExistingHelpWindow()->Text->document()->begin(); block.isValid(); block = block.next())
            QVERIFY2(!block.textList(), qPrintable(block.text()));
    }

    // "Ввести частоты" is unavailable from its press on; "Отмена" makes it
    // available again, and once five frequencies are in, only "Сброс" does.
    void frequencyButtonAsTold()
    {
        QVERIFY(HelpWords().contains(QStringLiteral(
            "С нажатия кнопка недоступна. Снова доступной её делает «Отмена» в окошке ввода, а после пятой частоты — "
            "только «Сброс».")));
        Form1->show();
        click(Form1->BitBtn3);
        QVERIFY(!Form1->BitBtn3->isEnabled());
        enterAll(Form2, {"50", "80"});
        click(Form2->BitBtn2);
        QVERIFY(Form1->BitBtn3->isEnabled());
        click(Form1->BitBtn3);
        enterAll(Form2, {"50", "80", "100", "200", "300"});
        QVERIFY(!Form2->isVisible());
        waitForTicks();
        QVERIFY(!Form1->BitBtn3->isEnabled());
        choose(Form1->cb1, "МКСБ-4Х4");
        clickEnabled(Form1->bb2);
        waitForTicks();
        QVERIFY(!Form1->BitBtn3->isEnabled());
        click(Form1->BitBtn1);
        QVERIFY(Form1->BitBtn3->isEnabled());
    }

    // "Сброс" empties the "U вых, В" row but keeps the voltages: Part II
    // measures with them once both cables are chosen again.
    void resetKeepsVoltagesAsTold()
    {
        QVERIFY(HelpWords().contains(QStringLiteral(
            "Напряжения второй части остаются: строка «U вых, В» становится пустой, но «Измерить» во второй части, "
            "когда снова выбраны оба кабеля, измеряет с теми же напряжениями.")));
        click(Form3->BitBtn1);
        enterAll(Form4, {"5", "7", "12", "13", "25"});
        click(Form1->BitBtn1);
        waitForTicks();
        QCOMPARE(row(Form3->sg1, 0), QStringList(5, QString()));
        QVERIFY(!Form3->BitBtn1->isEnabled());
        choose(Form3->cb1, "МКСАБп-1Х4");
        choose(Form3->cb2, "МКСБ-4Х4");
        clickEnabled(Form3->Bb1);
        const QLocale locale;
        QCOMPARE(row(Form3->sg1, 1), (QStringList{"0.06", "0.084", "0.144", "0.156", "0.3"}).replaceInStrings(
                                         QStringLiteral("."), locale.decimalPoint()));
        QCOMPARE(row(Form3->sg1, 0), QStringList(5, QString()));
    }

    // Closing a part's window, as the window manager asks (Alt+F4), ends the
    // program as "Выход" does; so does closing the start screen.
    void closingEndsAsTold_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Part I") << "Part I";
        QTest::newRow("Part II") << "Part II";
        QTest::newRow("start screen") << "start screen";
    }

    void closingEndsAsTold()
    {
        QFETCH(QString, window);
        QVERIFY(HelpWords().contains(QStringLiteral(
            "Закрыть окно первой или второй части (например, Alt+F4) — то же, что «Выход». Закрыть заставку — тоже "
            "завершить программу.")));
        QWidget *form = WindowNamed(window);
        form->show();
        requestClose(form);
        QVERIFY(IsTerminated());
    }

    // The entry dialogs' conversion error, in the words the help quotes.
    void conversionMessagesAsTold_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters for a frequency") << "frequency" << "abc" << "'abc' is not a valid integer value.";
        QTest::newRow("a fraction for a voltage") << "voltage" << "12,5" << "'12,5' is not a valid integer value.";
        QTest::newRow("a blank after the number") << "frequency" << "100 " << "'100 ' is not a valid integer value.";
    }

    void conversionMessagesAsTold()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QVERIFY(HelpWords().contains(QStringLiteral("«'…' is not a valid integer value.»")));
        QVERIFY(HelpWords().contains(QStringLiteral("Это собственный текст платформы программы, он оставлен как есть")));
        if (dialog == QLatin1String("frequency")) {
            click(Form1->BitBtn3);
            enter(Form2, text);
        } else {
            click(Form3->BitBtn1);
            enter(Form4, text);
        }
        QCOMPARE(takeBoxes(), QList<ShownBox>{standardError(message)});
    }

    // Nine cables measured in each part take more than one A4 page.
    void protocolPagesAsTold()
    {
        QVERIFY(HelpWords().contains(QStringLiteral("Протокол — одна или несколько страниц A4")));
        click(Form1->BitBtn3);
        enterAll(Form2, {"50", "80", "100", "200", "300"});
        click(Form3->BitBtn1);
        enterAll(Form4, {"5", "7", "12", "13", "25"});
        for (int i = 0; i < Form1->cb1->count(); ++i) {
            choose(Form1->cb1, Form1->cb1->itemText(i));
            choose(Form3->cb1, Form1->cb1->itemText(i));
            choose(Form3->cb2, Form1->cb1->itemText(0));
            clickEnabled(Form1->bb2);
            clickEnabled(Form3->Bb1);
        }
        const QByteArray pdf = report::ProtocolPdf(Session->Protocol());
        const qsizetype pages = QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    }

    // The save dialogs start in the documents folder, or, without one, in
    // the home folder.
    void suggestedFolderAsTold_data()
    {
        QTest::addColumn<bool>("documents");
        QTest::newRow("a documents folder") << true;
        // Windows' Documents is a known folder of every user's, found through
        // the shell, not through HOME; it can be moved but not be missing.
#ifndef Q_OS_WIN
        QTest::newRow("no documents folder") << false;
#endif
    }

    void suggestedFolderAsTold()
    {
        QFETCH(bool, documents);
        QVERIFY(HelpWords().contains(QStringLiteral(
            "Предлагается «Протокол ЛР14.pdf» в папке документов, а если такой папки нет — в домашней папке")));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents)
            QVERIFY(QDir().mkpath(folder));
        const QString suggested = report::SuggestedProtocolPath();
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(suggested, QDir(documents ? folder : home.path()).filePath(QStringLiteral("Протокол ЛР14.pdf")));
    }

    // Open when a modal run starts, the help is inert during it, as every
    // window is; F1 in the run's window shows it again, usable.
    void modalRun()
    {
        Form5->show();
        Form5->activateWindow();
        PressF1(Form5);
        HelpWindow *help = ExistingHelpWindow();
        QVERIFY(help->isEnabled());
        runModal([] { click(Form5->BitBtn1); },
                 [help] {
                     QVERIFY(help->isVisible());
                     QVERIFY(!help->isEnabled());
                     requestClose(help);
                     QVERIFY(help->isVisible());

                     PressF1(Form1);
                     QVERIFY(help->isEnabled());
                     // Into Part II: the help, open at its start, is inert
                     // there, and usable again back in Part I.
                     later([help] {
                         QVERIFY(Form3->InModalRun());
                         QVERIFY(!help->isEnabled());
                         click(Form3->BitBtn2);
                     });
                     click(Form1->BitBtn2);
                     QVERIFY(help->isEnabled());
                     requestClose(help);
                     QVERIFY(!help->isVisible());
                     click(Form1->BitBtn4);
                 });
        QVERIFY(IsTerminated());
    }
};

LAB14_UI_TEST_MAIN(TestHelp)

#include "tst_help.moc"
