// The help window: F1 from every window, its contents, and the modal-run rule.

#include "uitest.h"

#include "report/chartwindow.h"
#include "report/helpwindow.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QAccessible>
#include <QPushButton>
#include <QTextBrowser>

using namespace report;

namespace {

QWidget *WindowNamed(const QString &name)
{
    if (name == "Part I chart") {
        Form1->show();
        Form1->OpenChart();
        return Form1->ChartWindow();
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

} // namespace

class TestHelp : public UiTest {
    Q_OBJECT

private slots:
    // Nothing of the help exists until it is asked for.
    void createdOnFirstUse()
    {
        QVERIFY(!ExistingHelpWindow());
        Form5->show();
        tick();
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
        tick();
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
        Form1->OpenChart();
        for (QWidget *window : {static_cast<QWidget *>(Form5), static_cast<QWidget *>(Form1),
                                static_cast<QWidget *>(Form2), static_cast<QWidget *>(Form3),
                                static_cast<QWidget *>(Form4), static_cast<QWidget *>(Form1->ChartWindow())})
            for (const QPushButton *button : window->findChildren<QPushButton *>())
                expected << button->text().remove(QLatin1Char('&'));
        for (const QString &words : expected)
            QVERIFY2(text.contains(words), qPrintable(words));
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
