#pragma once

// Shared fixture of the window tests: a fresh set of the five windows for
// every test, message boxes answered and recorded instead of left waiting,
// and small helpers to drive the windows as a student would.

#include "boxanswerer.h"

#include "platform/application.h"
#include "platform/termination.h"
#include "windows/program.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>

class QComboBox;
class EntryDialog;
class ResultsGrid;

class UiTest : public QObject {
    Q_OBJECT

protected:
    // The boxes shown since the last call, and an answer queued for the next
    // question (see BoxAnswerer).
    QList<ShownBox> takeBoxes() { return m_boxes.take(); }
    void answerNext(QMessageBox::StandardButton answer) { m_boxes.answerNext(answer); }

    // Waits until the 10 ms timer of each exercise window has ticked once
    // more, so that a check after it sees what the timer keeps, not only
    // what a handler has just set.
    static void waitForTicks();
    // Runs f from the event loop that is running shortly, such as a modal run.
    static void later(std::function<void()> f, int ms = 0);
    // Runs the steps once window() is on screen, as the steps of a modal
    // run (runModal), which may come before that run has begun. window() is
    // looked for again every 10 ms: a poll, which runModal's fail-safe ends,
    // not a pause.
    static void whenShown(const std::function<QWidget *()> &window, const std::function<void()> &steps);
    // Runs f, which starts a modal run, with the steps queued to run inside
    // it. Should the run still be going after a few seconds, the test fails
    // and the program is terminated, so that the run ends instead of hanging.
    // A modal dialog (a real save dialog) may open meanwhile, for the steps to
    // drive; elsewhere one fails the test (BoxAnswerer).
    void runModal(const std::function<void()> &start, const std::function<void()> &inside);

    static ShownBox errorBox(const QString &text);      // caption "Ошибка", no icon
    static ShownBox standardError(const QString &text); // application title, error icon

    // Types a text into a dialog's edit box and presses Enter.
    static void enter(EntryDialog *dialog, const QString &text);
    static void enterAll(EntryDialog *dialog, const QStringList &texts);
    // Types a text key by key, Cyrillic letters included.
    static void type(QWidget *widget, const QString &text);
    // Chooses a cable from a box's list, as a click in the drop-down does.
    static void choose(QComboBox *box, const QString &cable);
    // A close request from outside, as the window manager's (title-bar close, Alt+F4).
    static void requestClose(QWidget *window);
    static void click(QWidget *button);
    // Waits for the button to be enabled, as a student waits to press it,
    // then clicks it.
    static void clickEnabled(QWidget *button);

    // Cells (1, r) to (5, r) of a results grid.
    static QStringList row(ResultsGrid *grid, int r);

private slots:
    void init();
    void cleanup();

private:
    BoxAnswerer m_boxes;
    QTimer m_failSafe;
};

// main() of a window test: offscreen unless told otherwise, the program's
// own QApplication (with its last-resort error box) and its look, and "."
// as the decimal separator whatever the machine's locale. Not QTEST_MAIN,
// which can only make a plain QApplication.
#define LAB14_UI_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        Application app(argc, argv);                                                                                   \
        SetUpApplication();                                                                                            \
        QLocale::setDefault(QLocale::c());                                                                             \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
