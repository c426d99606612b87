// Start-up, the start screen, modal runs, termination and the standard error box.

#include "uitest.h"

#include "help/helpwindow.h"
#include "model/screening.h"
#include "platform/form.h"
#include "platform/picturebutton.h"
#include "platform/resultsgrid.h"
#include "report/chartwindow.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/resultsmenu.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// The files of Qt's image-format plugins mapped into this process, where the
// system tells (Linux); nullopt elsewhere.
std::optional<QStringList> imagePluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString file = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains("/imageformats/") && !plugins.contains(file))
            plugins << file;
    }
    return plugins;
}

// Counts the times a window is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget *window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        return false;
    }
};

// An object whose event handler fails, with nothing of ours around it.
class FailingObject : public QObject {
protected:
    bool event(QEvent *) override { throw std::runtime_error("Unexpected failure"); }
};

} // namespace

class TestFlow : public UiTest {
    Q_OBJECT

private slots:
    // The start: the five windows made and the start screen drawn with the
    // window icon, and not one of Qt's image-format plugins (nor the SVG, GIF
    // or JPEG code behind them) loaded. The program reads its pictures in
    // their own formats, those of the buttons when they are first drawn.
    // (Qt's own style loads the plugins later, drawing its first group box.)
    // The first test of this file: no other has drawn a window yet.
    void startWithoutImagePlugins()
    {
        if (!imagePluginsLoaded())
            QSKIP("no list of the files mapped into the process here");
        Form5->show();
        QVERIFY(!Form5->grab().isNull());
        QVERIFY(!Form5->windowIcon().pixmap(QSize(32, 32)).isNull());
        QCOMPARE(*imagePluginsLoaded(), QStringList());
    }

    void creation()
    {
        DestroyForms();
        for (auto &row : ScreeningTable)
            for (double &value : row)
                value = 0;
        CreateForms();

        QCOMPARE(ScreeningTable[0][0], 0.76);
        QCOMPARE(ScreeningTable[8][7], 0.7);
        QCOMPARE(Form1->sg1->Cell(0, 0), QStringLiteral("Параметр"));
        QCOMPARE(Form1->sg1->Cell(0, 1), QStringLiteral("     КЗД"));
        QCOMPARE(Form3->sg1->Cell(0, 0), QStringLiteral("U вых, В"));
        QCOMPARE(Form3->sg1->Cell(0, 1), QStringLiteral("U об, В"));
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Введите 1-ое значение"));
        QCOMPARE(EntryCounter, 0);
        QCOMPARE(Form5->windowTitle(), QStringLiteral(" "));
        QCOMPARE(Form5->size(), QSize(545, 232));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Лабораторная работа №14 (Часть I)"));
        QCOMPARE(Form1->size(), QSize(654, 202));
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Часть II"));
        QCOMPARE(Form3->size(), QSize(685, 208));
        QCOMPARE(Form2->size(), QSize(216, 80));
        QCOMPARE(Form4->size(), QSize(215, 72));
        for (QWidget *window :
             {static_cast<QWidget *>(Form5), static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2),
              static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4)})
            QVERIFY(!window->isVisible());

        // Every control as the state asks, before any event is handled: the
        // timers have not ticked yet.
        const struct {
            QWidget *control;
            bool enabled;
        } enabling[] = {
            {Form5->BitBtn1, true}, {Form1->cb1, false},    {Form1->BitBtn3, true}, {Form1->BitBtn1, true},
            {Form1->bb2, false},    {Form1->BitBtn2, true}, {Form1->BitBtn4, true}, {Form2->Edit1, true},
            {Form2->BitBtn1, true}, {Form2->BitBtn2, true}, {Form3->cb2, true},     {Form3->cb1, true},
            {Form3->BitBtn1, true}, {Form3->Bb1, false},    {Form3->BitBtn2, true}, {Form3->BitBtn4, true},
            {Form4->e1, true},      {Form4->BitBtn1, true}, {Form4->BitBtn2, true},
        };
        for (const auto &expected : enabling)
            QVERIFY2(expected.control->isEnabled() == expected.enabled,
                     qPrintable(expected.control->accessibleName() + QLatin1Char(' ')
                                + expected.control->property("text").toString()));
    }

    // The 10 ms timer re-derives the enabling from the window's state by
    // itself: here the value list is filled where no handler sees it.
    void timerKeepsEnablingInStep_data()
    {
        QTest::addColumn<bool>("partI");
        QTest::newRow("Part I: the cable box") << true;
        QTest::newRow("Part II: «Измерить»") << false;
    }

    void timerKeepsEnablingInStep()
    {
        QFETCH(bool, partI);
        if (!partI) {
            choose(Form3->cb1, "МКТАБ-4");
            choose(Form3->cb2, "МКСБ-4Х4");
        }
        ValueList &values = partI ? Form1->lb1 : Form3->ListBox1;
        QWidget *control = partI ? static_cast<QWidget *>(Form1->cb1) : Form3->Bb1;
        QVERIFY(!control->isEnabled());
        for (int i = 0; i < 5; ++i)
            values.Add(QStringLiteral("100"));
        QCOMPARE((partI ? Form1->Timer1 : Form3->Timer1)->interval(), 10);
        QTRY_VERIFY(control->isEnabled());
    }

    // The windows that live as long as the program are hidden when closed,
    // and keep their native window: Qt destroys that of a closed window and,
    // when it had the keyboard, leaves a connection behind each time.
    void closedWindowsKeepTheirNativeWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        QTest::newRow("chart, Escape") << "chart"
                                       << "Escape";
        QTest::newRow("chart, close request") << "chart"
                                              << "request";
        QTest::newRow("help, Escape") << "help"
                                      << "Escape";
        QTest::newRow("Part II, «Возврат к 1 части»") << "Part II"
                                                      << "return";
    }

    void closedWindowsKeepTheirNativeWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, how);
        Form1->show();
        QWidget *closed = Form3;
        if (window == QLatin1String("chart")) {
            ResultsMenu::Of(Form1)->OpenChart();
            closed = ResultsMenu::Of(Form1)->ChartWindow();
        } else if (window == QLatin1String("help")) {
            ShowHelp();
            closed = ExistingHelpWindow();
        }
        if (how == QLatin1String("return")) {
            runModal([] { click(Form1->BitBtn2); },
                     [] {
                         QVERIFY(QTest::qWaitForWindowActive(Form3));
                         click(Form3->BitBtn2);
                     });
        } else {
            QVERIFY(QTest::qWaitForWindowActive(closed));
            if (how == QLatin1String("Escape"))
                QTest::keyClick(closed, Qt::Key_Escape);
            else
                requestClose(closed);
        }
        QVERIFY(!closed->isVisible());
        QVERIFY(closed->windowHandle());
        QVERIFY(closed->windowHandle()->handle());
    }

    void startButtonRunsPartIModally()
    {
        Form5->show();
        ShowCounter startScreenShown(Form5);
        bool checkedInside = false;
        runModal([] { click(Form5->BitBtn1); },
                 [&] {
                     QVERIFY(Form1->isVisible());
                     QVERIFY(Form1->InModalRun());
                     QVERIFY(!Form5->isVisible());
                     QVERIFY(Form1->isEnabled());
                     checkedInside = true;
                     click(Form1->BitBtn4);
                 });
        QVERIFY(checkedInside);
        QVERIFY(IsTerminated());
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form5->isVisible());
        QCOMPARE(startScreenShown.count, 0);
    }

    // A window visible when the run starts is inert until it ends; one shown
    // during the run stays usable.
    void modalRunDisablesOnlyWindowsVisibleAtItsStart()
    {
        Form4->show();
        runModal([] { Form1->ShowModal(); },
                 [] {
                     QVERIFY(!Form4->isEnabled());
                     requestClose(Form4);
                     QVERIFY(Form4->isVisible());
                     QVERIFY(!Form4->isEnabled());

                     click(Form1->BitBtn3);
                     QVERIFY(Form2->isVisible());
                     QVERIFY(Form2->isEnabled());
                     enter(Form2, "100");
                     QCOMPARE(Form1->lb1.Count(), 1);
                     Form1->SetModalResult(mrOk);
                 });
        QVERIFY(!Form1->isVisible());
        QVERIFY(Form4->isEnabled());
        QVERIFY(Form4->isVisible());
        QVERIFY(Form2->isVisible());
        QVERIFY(!IsTerminated());
    }

    void exitFromPartIIEndsEveryRun()
    {
        ShowCounter partIShown(Form1);
        runModal([] { click(Form5->BitBtn1); },
                 [&] {
                     QCOMPARE(partIShown.count, 1);
                     later([] {
                         QVERIFY(Form3->InModalRun());
                         QVERIFY(!Form1->isVisible());
                         click(Form3->BitBtn4);
                     });
                     click(Form1->BitBtn2);
                 });
        QVERIFY(IsTerminated());
        QCOMPARE(partIShown.count, 1);
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form3->isVisible());
    }

    // The program's own event loop, as main() runs it.
    void eventLoopEnds_data()
    {
        QTest::addColumn<bool>("startFirst");
        QTest::newRow("Выход in Part I") << true;
        QTest::newRow("start screen closed") << false;
    }

    void eventLoopEnds()
    {
        QFETCH(bool, startFirst);
        Form5->show();
        if (startFirst) {
            later([] {
                later([] {
                    QVERIFY(Form1->InModalRun());
                    click(Form1->BitBtn4);
                });
                click(Form5->BitBtn1);
            });
        } else {
            later([] { requestClose(Form5); });
        }
        QTimer failSafe;
        failSafe.callOnTimeout([] { QCoreApplication::exit(1); });
        failSafe.start(10000);
        QCOMPARE(RunEventLoop(), 0);
        QVERIFY(IsTerminated());
    }

    void standardErrorText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in a letter") << "'abc' is not a valid integer value"
                                          << "'abc' is not a valid integer value.";
        QTest::newRow("ends in a Cyrillic letter") << "Ошибка"
                                                   << "Ошибка.";
        QTest::newRow("ends in a digit") << "value 5"
                                         << "value 5.";
        QTest::newRow("ends in a parenthesis") << "List index out of bounds (2)"
                                               << "List index out of bounds (2)";
        QTest::newRow("ends in a full stop") << "Done."
                                             << "Done.";
        QTest::newRow("ends in '!'") << "Stop!"
                                     << "Stop!";
        QTest::newRow("empty") << ""
                               << "";
    }

    void standardErrorText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(StandardErrorText(message), shown);
    }

    // An error in a handler shows the box, and the modal run goes on.
    void errorInHandlerDuringModalRun()
    {
        runModal([] { Form1->ShowModal(); },
                 [this] {
                     click(Form1->BitBtn3);
                     enter(Form2, "abc");
                     QCOMPARE(takeBoxes(), QList<ShownBox>{standardError("'abc' is not a valid integer value.")});
                     QVERIFY(Form1->InModalRun());
                     enter(Form2, "200");
                     QCOMPARE(Form1->lb1.Count(), 1);
                     click(Form1->BitBtn4);
                 });
        QVERIFY(IsTerminated());
    }

    void errorOutsideAnyHandlerIsShownToo()
    {
        FailingObject object;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&object, &event);
        QCOMPARE(takeBoxes(), QList<ShownBox>{standardError("Unexpected failure.")});
    }
};

LAB14_UI_TEST_MAIN(TestFlow)
#include "tst_flow.moc"
