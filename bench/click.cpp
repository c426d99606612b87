// Measures, in the real windows on the xcb platform, how long a click on
// "&Измерить" takes to show its results: the program is started as usual and
// its start button pressed, five frequencies are entered through the
// frequency dialog, and then, for each run, a cable is chosen and "&Измерить"
// is clicked through the X server's XTEST extension, as a mouse would.
//
// Each run prints one line:
//   click_ms    from sending the button release to the X server to the end of
//               the next paint of the grid's viewport after the cells changed
//   release_ms  from the release reaching the button to that same end
//   handler_ms  from the release reaching the button to the end of the
//               button's click handlers, the measurement itself
//
// Usage: lab14_bench_click [RUNS]; DISPLAY names the X server.

#include "platform/application.h"
#include "platform/resultsgrid.h"
#include "platform/termination.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit5.h"
#include "windows/program.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

QElapsedTimer clock;

double nowMs()
{
    return clock.nsecsElapsed() / 1e6;
}

// Watches the button for the release and the grid's viewport for the end of
// its first paint once the handler has run.
class Probe : public QObject {
public:
    QEventLoop *loop = nullptr;
    bool armed = false;
    bool painting = false;
    double releasedAt = 0;
    double handledAt = 0;
    double paintedAt = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && watched == Form1->bb2) {
            releasedAt = nowMs();
        } else if (event->type() == QEvent::Paint && armed && !painting) {
            // Paint now, inside this delivery, to see when painting ends.
            painting = true;
            QCoreApplication::sendEvent(watched, event);
            painting = false;
            paintedAt = nowMs();
            armed = false;
            if (loop)
                loop->quit();
            return true;
        }
        return false;
    }
};

int fail(const char *message)
{
    std::fprintf(stderr, "lab14_bench_click: %s\n", message);
    return 1;
}

int bench(int runs)
{
    if (!QTest::qWaitForWindowExposed(Form1))
        return fail("the Part I window did not show");

    Form1->BitBtn3->click();
    for (const char *frequency : {"50", "120", "300", "650", "1000"}) {
        Form2->Edit1->setText(QString::fromLatin1(frequency));
        Form2->BitBtn1->click();
    }
    Form1->cb1->setCurrentIndex(0);
    QTest::qWait(100);
    if (Form1->lb1.Count() != 5 || !Form1->bb2->isEnabled())
        return fail("could not enter the frequencies and a cable");

    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return fail("not on the xcb platform");
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QPoint at = Form1->bb2->mapToGlobal(Form1->bb2->rect().center());
    const auto x = static_cast<int16_t>(at.x());
    const auto y = static_cast<int16_t>(at.y());
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, x, y, 0);
    xcb_flush(connection);
    QTest::qWait(200);

    Probe probe;
    Form1->bb2->installEventFilter(&probe);
    Form1->sg1->viewport()->installEventFilter(&probe);
    // Connected after the window's own handler, so it runs after it.
    QObject::connect(Form1->bb2, &QPushButton::clicked, &probe, [&probe] {
        probe.handledAt = nowMs();
        probe.armed = true;
    });

    const int warmUp = 2;
    clock.start();
    for (int run = 0; run < warmUp + runs; ++run) {
        // A different cable each time, so the click changes the cells.
        Form1->cb1->setCurrentIndex(run % Form1->cb1->count());
        QTest::qWait(100);
        const QStringList before = {Form1->sg1->Cell(1, 1), Form1->sg1->Cell(3, 1), Form1->sg1->Cell(5, 1)};

        QEventLoop loop;
        probe.loop = &loop;
        probe.releasedAt = probe.handledAt = probe.paintedAt = 0;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        const double clickedAt = nowMs();
        xcb_test_fake_input(connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, x, y, 0);
        xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, x, y, 0);
        xcb_flush(connection);
        loop.exec();
        probe.loop = nullptr;
        probe.armed = false;

        const QStringList after = {Form1->sg1->Cell(1, 1), Form1->sg1->Cell(3, 1), Form1->sg1->Cell(5, 1)};
        if (probe.paintedAt == 0 || probe.releasedAt == 0)
            return fail("the click did not reach the button, or the grid did not paint, within 3 s");
        if (after == before || after.contains(QString()))
            return fail("the click did not change the results");
        if (run >= warmUp)
            std::printf("click_ms=%.3f release_ms=%.3f handler_ms=%.3f\n", probe.paintedAt - clickedAt,
                        probe.paintedAt - probe.releasedAt, probe.handledAt - probe.releasedAt);
    }
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int, char **argv)
{
    const int runs = argv[1] ? std::atoi(argv[1]) : 21;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    int argc = 1;
    Application application(argc, argv);
    SetUpApplication();
    CreateForms();
    Form5->show();

    int status = 1;
    QTimer::singleShot(0, Form5, [&status, runs] {
        // Runs inside the Part I window's modal run, once the start button
        // has opened it.
        QTimer::singleShot(0, Form1, [&status, runs] {
            status = bench(runs < 1 ? 1 : runs);
            Terminate();
        });
        Form5->BitBtn1->click();
    });
    RunEventLoop();
    DestroyForms();
    return status;
}
