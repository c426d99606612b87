// Long use of the real windows: the program is started as usual and its start
// button pressed, then, CYCLES times, a student's round of Part I is played
// with keys and clicks: "&Ввести частоты", five frequencies typed into the
// frequency dialog, each with Enter, a cable chosen with the Down key in the
// cable box, "&Измерить", Ctrl+G for the chart, Escape to close it, "&Сброс".
//
// The keys and clicks are Qt Test's, sent to the widgets; the windows are
// real ones on the X server, which, having no window manager, is not asked to
// give the keyboard back to Part I when the chart closes: the helper asks for
// it, as a window manager would.
//
// After cycle 1 and every EVERY cycles it prints one line:
//   cycle=N rss_kb=… heap_kb=… threads=… fds=…
// the resident size, the bytes in use on the heap (its main arena), the
// threads and the open descriptors of the process, from /proc/self and
// mallinfo2(). It ends with a line leaked_widgets=… naming how many
// widgets exist beyond those after the first cycle.
//
// Usage: lab14_bench_longuse [CYCLES [EVERY]]; DISPLAY names the X server.
// bench/longuse.py runs it under its own Xvfb, with and without an
// accessibility bus, and judges the figures.

#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/resultsgrid.h"
#include "platform/termination.h"
#include "report/chartwindow.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit5.h"
#include "windows/program.h"
#include "windows/resultsmenu.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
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

void report(int cycle)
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

// One round of Part I; false when a step did not come about within 5 s.
bool cycle(const char *&failed)
{
    auto step = [&failed](bool done, const char *what) {
        if (!done)
            failed = what;
        return done;
    };
    QTest::mouseClick(Form1->BitBtn3, Qt::LeftButton);
    if (!step(QTest::qWaitFor([] { return Form2->isVisible() && Form2->Edit1->hasFocus(); }),
              "the frequency dialog did not take the keyboard"))
        return false;
    for (const char *frequency : {"50", "120", "300", "650", "1000"}) {
        QTest::keyClicks(Form2->Edit1, QString::fromLatin1(frequency));
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);
    }
    if (!step(QTest::qWaitFor([] { return !Form2->isVisible() && Form1->cb1->isEnabled(); }),
              "the frequencies were not taken"))
        return false;
    QTest::keyClick(Form1->cb1, Qt::Key_Down);
    if (!step(QTest::qWaitFor([] { return Form1->bb2->isEnabled(); }), "no cable was chosen"))
        return false;
    QTest::mouseClick(Form1->bb2, Qt::LeftButton);
    if (!step(!Form1->sg1->Cell(5, 1).isEmpty(), "nothing was measured"))
        return false;
    if (!step(hasKeyboard(Form1), "the Part I window did not get the keyboard"))
        return false;
    QTest::keyClick(Form1->focusWidget(), Qt::Key_G, Qt::ControlModifier);
    report::ChartWindow *chart = ResultsMenu::Of(Form1)->ChartWindow();
    if (!step(chart && hasKeyboard(chart), "Ctrl+G opened no chart"))
        return false;
    QTest::keyClick(chart->focusWidget() ? chart->focusWidget() : chart, Qt::Key_Escape);
    if (!step(QTest::qWaitFor([chart] { return !chart->isVisible(); }), "Escape left the chart open"))
        return false;
    // As a window manager gives it back; the benchmark's X server has none.
    Form1->activateWindow();
    if (!step(hasKeyboard(Form1), "the Part I window did not get the keyboard back"))
        return false;
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    return step(Form1->sg1->Cell(5, 1).isEmpty() && Form1->BitBtn3->isEnabled(), "«Сброс» cleared nothing");
}

int run(int cycles, int every)
{
    if (!hasKeyboard(Form1))
        return fail(0, "the Part I window did not show");
    qsizetype widgets = 0;
    for (int n = 1; n <= cycles; ++n) {
        const char *failed = nullptr;
        if (!cycle(failed))
            return fail(n, failed);
        if (n == 1)
            widgets = QApplication::allWidgets().size();
        if (n == 1 || n % every == 0)
            report(n);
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
    QTimer::singleShot(0, Form5, [&status, cycles, every] {
        // Runs inside the Part I window's modal run, once the start button
        // has opened it.
        QTimer::singleShot(0, Form1, [&status, cycles, every] {
            status = run(cycles < 1 ? 1 : cycles, every < 1 ? 1 : every);
            Terminate();
        });
        Form5->BitBtn1->click();
    });
    RunEventLoop();
    DestroyForms();
    return status;
}
