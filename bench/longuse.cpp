// Long use of the real windows: the program is started as usual and its start
// button pressed, then, CYCLES times, a student's round of Part I is played
// with keys and clicks: "&Ввести частоты", five frequencies typed into the
// frequency dialog, each with Enter, a cable chosen with the Down key in the
// cable box, "&Измерить", Ctrl+G for the chart, Escape to close it, "&Сброс".
// The first round and every WHOLE-th go on through the rest of the program
// before "&Сброс": the protocol saved as PDF through the save dialog (Ctrl+S,
// the file's path put in, Enter; the file checked and removed), the help
// opened with F1 and closed with Escape, the interface switched to English
// and back by the results menu's language item, and a round of Part II
// ("&2 часть", five voltages the first time, as the program takes them once
// a run, the influencing and the affected cable chosen with the Down key,
// "&Измерить", Ctrl+G, Escape, "&Возврат к 1 части").
//
// The keys and clicks are Qt Test's, sent to the widgets; the windows are
// real ones on the X server, which, having no window manager, is not asked to
// give the keyboard back to a window when the one above it closes: the
// helper asks for it, as a window manager would.
//
// After cycle 1 and every EVERY cycles it prints one line:
//   cycle=N rss_kb=… heap_kb=… threads=… fds=…
// the resident size, the bytes in use on the heap (its main arena), the
// threads and the open descriptors of the process, from /proc/self and
// mallinfo2(). It ends with a line leaked_widgets=… naming how many
// widgets exist beyond those after the first cycle.
//
// Usage: lab14_bench_longuse [CYCLES [EVERY [WHOLE]]] (WHOLE 0: Part I only);
// DISPLAY names the X server. bench/longuse.py runs it under its own Xvfb,
// with and without an accessibility bus, and judges the figures.

#include "help/helpwindow.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/resultsgrid.h"
#include "platform/termination.h"
#include "report/chartwindow.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/program.h"
#include "windows/resultsmenu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace {

long statusField(const QByteArray &status, const QByteArray &name)
{
    const qsizetype at = status.indexOf("\n" + name + ":");
    return at < 0 ? -1 : std::strtol(status.constData() + at + name.size() + 2, nullptr, 10);
}

void printCycle(int cycle)
{
    QFile file(QStringLiteral("/proc/self/status"));
    file.open(QIODevice::ReadOnly);
    const QByteArray status = "\n" + file.readAll();
    const qsizetype fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size();
    std::printf("cycle=%d rss_kb=%ld heap_kb=%zu threads=%ld fds=%lld\n", cycle, statusField(status, "VmRSS"),
                mallinfo2().uordblks / 1024, statusField(status, "Threads"), static_cast<long long>(fds));
    std::fflush(stdout);
}

int fail(int cycle, const char *message)
{
    std::fprintf(stderr, "lab14_bench_longuse: cycle %d: %s\n", cycle, message);
    return 1;
}

// Waits until the window has the keyboard, as its shortcuts need.
bool hasKeyboard(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// A step that did not come about within 5 s names itself in failed.
bool cameAbout(const char *&failed, bool done, const char *what)
{
    if (!done)
        failed = what;
    return done;
}

// Five values typed into an entry dialog opened by its button, each with
// Enter, then a cable chosen in each box with the Down key, and "&Измерить".
// Part II takes its voltages once a run: with its entry button disabled, the
// voltages entered before are measured again.
bool enterAndMeasure(const char *&failed, QWidget *entryButton, QWidget *dialog, QLineEdit *edit,
                     std::initializer_list<const char *> values, std::initializer_list<QComboBox *> boxes,
                     QWidget *measure, ResultsGrid *grid)
{
    if (entryButton->isEnabled()) {
        QTest::mouseClick(entryButton, Qt::LeftButton);
        if (!cameAbout(failed, QTest::qWaitFor([dialog, edit] { return dialog->isVisible() && edit->hasFocus(); }),
                       "the entry dialog did not take the keyboard"))
            return false;
        for (const char *value : values) {
            QTest::keyClicks(edit, QString::fromLatin1(value));
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }
    QComboBox *first = *boxes.begin();
    if (!cameAbout(failed, QTest::qWaitFor([dialog, first] { return !dialog->isVisible() && first->isEnabled(); }),
                   "the values were not taken"))
        return false;
    for (QComboBox *box : boxes) {
        if (!cameAbout(failed, QTest::qWaitFor([box] { return box->isEnabled(); }), "a cable box stayed disabled"))
            return false;
        QTest::keyClick(box, Qt::Key_Down);
    }
    if (!cameAbout(failed, QTest::qWaitFor([measure] { return measure->isEnabled(); }), "no cable was chosen"))
        return false;
    QTest::mouseClick(measure, Qt::LeftButton);
    return cameAbout(failed, !grid->Cell(5, 1).isEmpty(), "nothing was measured");
}

// Ctrl+G opens the window's chart, Escape closes it, and the window gets the
// keyboard back.
bool lookAtChart(const char *&failed, QWidget *window)
{
    if (!cameAbout(failed, hasKeyboard(window), "the exercise window did not get the keyboard"))
        return false;
    QTest::keyClick(window->focusWidget(), Qt::Key_G, Qt::ControlModifier);
    report::ChartWindow *chart = ResultsMenu::Of(window)->ChartWindow();
    if (!cameAbout(failed, chart && hasKeyboard(chart), "Ctrl+G opened no chart"))
        return false;
    QTest::keyClick(chart->focusWidget() ? chart->focusWidget() : chart, Qt::Key_Escape);
    if (!cameAbout(failed, QTest::qWaitFor([chart] { return !chart->isVisible(); }), "Escape left the chart open"))
        return false;
    // As a window manager gives it back; the benchmark's X server has none.
    window->activateWindow();
    return cameAbout(failed, hasKeyboard(window), "the exercise window did not get the keyboard back");
}

// Ctrl+S, the file's path put into the save dialog and Enter; the PDF is
// there, and is removed again.
bool saveProtocol(const char *&failed, const QString &path)
{
    bool named = false;
    QTimer::singleShot(0, Form1, [&named, path] {
        QFileDialog *dialog = nullptr;
        QLineEdit *name = nullptr;
        if (!QTest::qWaitFor([&dialog, &name] {
                dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
                return name && name->hasFocus();
            })) {
            if (dialog)
                dialog->reject();
            return;
        }
        // Set whole, as a paste would: typed, the path's completion would
        // pop up over the dialog.
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        named = true;
    });
    QTest::keyClick(Form1->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    if (!cameAbout(failed, named, "the save dialog did not take the file's name"))
        return false;
    if (!cameAbout(failed, QFile::exists(path), "no protocol was saved"))
        return false;
    QFile::remove(path);
    Form1->activateWindow();
    return cameAbout(failed, hasKeyboard(Form1), "the Part I window did not get the keyboard back");
}

// F1 opens the help, Escape closes it.
bool readHelp(const char *&failed)
{
    QTest::keyClick(Form1->focusWidget(), Qt::Key_F1);
    HelpWindow *help = ExistingHelpWindow();
    if (!cameAbout(failed, help && QTest::qWaitFor([help] { return help->isVisible() && help->Text->hasFocus(); }),
                   "F1 opened no help"))
        return false;
    QTest::keyClick(help->Text, Qt::Key_Escape);
    if (!cameAbout(failed, QTest::qWaitFor([help] { return !help->isVisible(); }), "Escape left the help open"))
        return false;
    Form1->activateWindow();
    return cameAbout(failed, hasKeyboard(Form1), "the Part I window did not get the keyboard back");
}

// The results menu's language item, to English and back.
bool switchLanguage(const char *&failed)
{
    // The windows take the new language as the event loop goes on.
    const QString russian = QStringLiteral("&Ввести частоты");
    QAction *language = ResultsMenu::Of(Form1)->LanguageAction();
    language->trigger();
    if (!cameAbout(failed, QTest::qWaitFor([&russian] { return Form1->BitBtn3->text() != russian; }),
                   "the interface stayed Russian"))
        return false;
    language->trigger();
    return cameAbout(failed, QTest::qWaitFor([&russian] { return Form1->BitBtn3->text() == russian; }),
                     "the interface did not come back to Russian");
}

// A round of Part II, inside its modal run: "&2 часть" returns once
// "&Возврат к 1 части" has ended it.
bool partTwo(const char *&failed)
{
    bool done = false;
    QTimer::singleShot(0, Form3, [&failed, &done] {
        done = hasKeyboard(Form3)
               && enterAndMeasure(failed, Form3->BitBtn1, Form4, Form4->e1, {"5", "9", "14", "20", "25"},
                                  {Form3->cb2, Form3->cb1}, Form3->Bb1, Form3->sg1)
               && lookAtChart(failed, Form3);
        if (!done && !failed)
            failed = "the Part II window did not get the keyboard";
        QTest::mouseClick(Form3->BitBtn2, Qt::LeftButton);
    });
    QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
    if (!done)
        return false;
    Form1->activateWindow();
    return cameAbout(failed, hasKeyboard(Form1), "the Part I window did not get the keyboard back");
}

// One round of Part I, and with whole the rest of the program; false when
// a step did not come about within 5 s.
bool cycle(const char *&failed, bool whole, const QString &protocol)
{
    if (!enterAndMeasure(failed, Form1->BitBtn3, Form2, Form2->Edit1, {"50", "120", "300", "650", "1000"}, {Form1->cb1},
                         Form1->bb2, Form1->sg1)
        || !lookAtChart(failed, Form1))
        return false;
    if (whole && !(saveProtocol(failed, protocol) && readHelp(failed) && switchLanguage(failed) && partTwo(failed)))
        return false;
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    return cameAbout(failed, Form1->sg1->Cell(5, 1).isEmpty() && Form1->BitBtn3->isEnabled(),
                     "«Сброс» cleared nothing");
}

int runCycles(int cycles, int every, int whole)
{
    if (!hasKeyboard(Form1))
        return fail(0, "the Part I window did not show");
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(0, "no folder for the protocol");
    const QString protocol = folder.filePath(QStringLiteral("protocol.pdf"));
    qsizetype widgets = 0;
    for (int n = 1; n <= cycles; ++n) {
        const char *failed = nullptr;
        if (!cycle(failed, whole > 0 && (n == 1 || n % whole == 0), protocol))
            return fail(n, failed);
        if (n == 1)
            widgets = QApplication::allWidgets().size();
        if (n == 1 || n % every == 0)
            printCycle(n);
    }
    std::printf("leaked_widgets=%lld\n", static_cast<long long>(QApplication::allWidgets().size() - widgets));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int, char **argv)
{
    const int cycles = argv[1] ? std::atoi(argv[1]) : 2000;
    const int every = argv[1] && argv[2] ? std::atoi(argv[2]) : 100;
    const int whole = argv[1] && argv[2] && argv[3] ? std::atoi(argv[3]) : 10;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    int argc = 1;
    // As the program starts.
    StartNoSessionBus();
    Application application(argc, argv);
    SetUpApplication();
    CreateForms();
    Form5->show();

    int status = 1;
    QTimer::singleShot(0, Form5, [&status, cycles, every, whole] {
        // Runs inside the Part I window's modal run, once the start button
        // has opened it.
        QTimer::singleShot(0, Form1, [&status, cycles, every, whole] {
            status = runCycles(cycles < 1 ? 1 : cycles, every < 1 ? 1 : every, whole);
            Terminate();
        });
        Form5->BitBtn1->click();
    });
    RunEventLoop();
    DestroyForms();
    return status;
}
