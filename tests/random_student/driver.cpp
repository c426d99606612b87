// The random student's driver: the seed and the settings, the run's event
// loop, one event per turn, the sessions and the names in its reports.

#include "randomstudent.h"

#include "platform/form.h"
#include "platform/picturebutton.h"
#include "platform/qtprivate.h"
#include "platform/resultsgrid.h"
#include "platform/savedialog.h"
#include "report/chartwindow.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/labsession.h"
#include "windows/studentdialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QEventLoop>
#include <QLineEdit>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace student;

namespace {

constexpr int HistoryLength = 30;
// After most events the windows' timer handlers are called at once, as their
// next tick would; after every tenth the check waits for the real ticks.
constexpr int RealTickEvery = 10;

// The offscreen platform warns about every raise() and keyboard grab; over
// thousands of events that would bury the report.
QtMessageHandler previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

} // namespace

QString student::Describe(const ShownBox &box)
{
    return QStringLiteral("box [%1] «%2»%3")
        .arg(box.caption, box.text,
             box.icon == QMessageBox::Critical ? QStringLiteral(" with the error icon") : QString());
}

QString student::Shorten(const QString &text)
{
    if (text.size() <= 40)
        return QStringLiteral("«") + text + QStringLiteral("»");
    return QStringLiteral("«%1…» (%2 characters)").arg(text.left(30)).arg(text.size());
}

TestRandomStudent::TestRandomStudent()
{
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return;
    bool ok = false;
    const qint64 events = qEnvironmentVariableIntValue("LAB14_RANDOM_EVENTS", &ok);
    const qint64 limit = std::clamp((ok && events > 0 ? events : DefaultEvents) * MillisecondsPerEvent, LeastTimeLimit,
                                    qint64(std::numeric_limits<int>::max()));
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
}

void TestRandomStudent::randomStudent()
{
    readSettings();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_protocolFolder.isValid());
    // A chart window saves its image, an exercise window the protocol.
    SetSavePathQuestion([this](QWidget *parent, const QString &) {
        return qobject_cast<report::ChartWindow *>(parent) ? m_savePath : m_protocolPath;
    });
    auto restoreQuestion = qScopeGuard([] { SetSavePathQuestion({}); });
    m_dice = Dice(m_seed);
    // Window activation and focus changes take effect at once, not at some
    // later turn of the event loop, so the same seed replays the same run.
    SetSynchronousWindowSystemEvents(true);
    auto asynchronous = qScopeGuard([] { SetSynchronousWindowSystemEvents(false); });
    previousHandler = qInstallMessageHandler(QuietHandler);
    auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    qInfo().noquote() << QStringLiteral("random student: seed %1, %2 events (replay with LAB14_RANDOM_SEED=%1), "
                                        "time limit %3 s")
                             .arg(m_seed)
                             .arg(m_target)
                             .arg(qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") / 1000);

    QVERIFY(m_scratch.isValid());

    watchSession();
    Form5->show();
    m_session = 1;
    runEvents();
    reportRun();
}

// The seed, the number of events and the trace, from the environment.
void TestRandomStudent::readSettings()
{
    const QByteArray seedText = qgetenv("LAB14_RANDOM_SEED");
    if (seedText == "time") {
        m_seed = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    } else if (!seedText.isEmpty()) {
        bool ok = false;
        m_seed = seedText.toULongLong(&ok, 0);
        QVERIFY2(ok, "LAB14_RANDOM_SEED must be a whole number or \"time\"");
    }
    if (const QByteArray events = qgetenv("LAB14_RANDOM_EVENTS"); !events.isEmpty()) {
        bool ok = false;
        m_target = events.toInt(&ok);
        QVERIFY2(ok && m_target > 0, "LAB14_RANDOM_EVENTS must be a positive whole number");
    }
    m_trace = !qEnvironmentVariableIsEmpty("LAB14_RANDOM_TRACE");
}

// The whole run, in an event loop of its own that a watchdog ends should
// the program get stuck.
void TestRandomStudent::runEvents()
{
    QEventLoop loop;
    m_loop = &loop;
    m_watchdog.setInterval(1000);
    m_watchdog.callOnTimeout(this, [this] {
        if (!m_done && m_sinceAction.elapsed() > 15000)
            fail(QStringLiteral("nothing happened for 15 s: the program is stuck"));
        if (m_done) {
            // Whatever holds the program, let go of it.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            Terminate();
            m_loop->quit();
        }
    });
    m_watchdog.start();
    m_sinceAction.start();
    schedule(0);
    loop.exec();
    m_watchdog.stop();
    m_loop = nullptr;
}

// What the student did, and, after a failure, the events that led to it.
void TestRandomStudent::reportRun()
{
    QStringList stats;
    for (auto it = m_stats.cbegin(); it != m_stats.cend(); ++it)
        stats << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    qInfo().noquote() << QStringLiteral("random student: %1 events in %2 sessions; %3")
                             .arg(m_events)
                             .arg(m_session)
                             .arg(stats.join(QStringLiteral(", ")));

    if (!m_failure.isEmpty()) {
        qWarning().noquote() << QStringLiteral("random student failed with seed %1 at %2").arg(m_seed).arg(m_failure);
        qWarning().noquote() << "last events:";
        for (const QString &event : m_history)
            qWarning().noquote() << "  " << event;
        for (const ShownBox &box : takeBoxes())
            qWarning().noquote() << "then" << Describe(box);
        QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(m_seed).arg(m_failure)));
    }
    // A run this long that never measured would have tested little.
    if (m_target >= 2000) {
        QVERIFY2(m_stats.value("measured in Part I") > 0, "the student never measured in Part I");
        QVERIFY2(m_stats.value("measured in Part II") > 0, "the student never measured in Part II");
    }
}

// One event per turn of whatever event loop runs innermost: a modal run
// started by an event goes on with the student's next events inside it.
void TestRandomStudent::schedule(int ms)
{
    QTimer::singleShot(ms, this, &TestRandomStudent::turn);
}

int TestRandomStudent::modalRuns() const
{
    const StudentDialog *student = Session ? Session->StudentWindow() : nullptr;
    return (Form1 && Form1->InModalRun() ? 1 : 0) + (Form3 && Form3->InModalRun() ? 1 : 0)
           + (student && student->InModalRun() ? 1 : 0);
}

bool TestRandomStudent::messageBoxOpen()
{
    if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](QWidget *w) { return qobject_cast<QMessageBox *>(w) && w->isVisible(); });
}

bool TestRandomStudent::ticked() const
{
    return (!Form1->isVisible() || m_ticks[0] > m_ticksAtAction[0])
           && (!Form3->isVisible() || m_ticks[1] > m_ticksAtAction[1]);
}

void TestRandomStudent::turn()
{
    if (m_done || waiting())
        return;
    try {
        if (m_phase == Phase::Check) {
            if (!checkAfterEvent())
                return;
            m_phase = Phase::Act;
        }
        act();
    } catch (const std::exception &error) {
        fail(QStringLiteral("exception in the test: ") + QString::fromUtf8(error.what()));
    }
}

// Whether the turn must come back later, as it has been asked to.
bool TestRandomStudent::waiting()
{
    // A box is being answered, or a handler is still at work: come back.
    if (messageBoxOpen()) {
        schedule(1);
        return true;
    }
    if (m_acting) {
        if (modalRuns() <= m_runsAtAction) {
            schedule(1);
            return true;
        }
        // The event started a modal run; the student goes on inside it.
        m_acting = false;
        m_ticksAtAction[0] = m_ticks[0];
        m_ticksAtAction[1] = m_ticks[1];
    }
    // A run that has ended (its window hidden with its result) but whose
    // loop has not yet returned: its caller goes on at the next turn.
    for (BaseForm *form : {static_cast<BaseForm *>(Form1), static_cast<BaseForm *>(Form3),
                           static_cast<BaseForm *>(Session->StudentWindow())}) {
        if (form && form->InModalRun() && form->ModalResult() != mrNone) {
            schedule(1);
            return true;
        }
    }
    return false;
}

// The checks after the windows' next tick; false when the tick is still to
// come or the run has ended.
bool TestRandomStudent::checkAfterEvent()
{
    if (m_events % RealTickEvery == 0) {
        if (m_expected.stage != Stage::Terminated && !ticked()) {
            if (m_sinceAction.elapsed() > 3000)
                fail(QStringLiteral("the windows' timers stopped ticking"));
            else
                schedule(1);
            return false;
        }
    } else {
        // The next tick, without waiting the 10 ms for it.
        Form1->Timer1Timer();
        Form3->Timer1Timer();
    }
    check();
    return !m_done;
}

void TestRandomStudent::act()
{
    if (m_events >= m_target) {
        finish();
        return;
    }
    if (m_expected.stage == Stage::Terminated) {
        startOver();
        return;
    }

    const QList<Candidate> list = candidates();
    const Candidate &chosen = pick(list);
    // A student types into the window in front: a click on it brings it there.
    if (chosen.window && QApplication::activeWindow() != chosen.window) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(chosen.window);
        QT_WARNING_POP
    }
    const Step step = chosen.prepare();
    record(step, list);

    m_phase = Phase::Check;
    m_acting = true;
    m_runsAtAction = modalRuns();
    const int serial = ++m_actionSerial;
    m_sinceAction.restart();
    schedule(0);

    ++m_performDepth;
    step.perform();
    --m_performDepth;

    // Unless the event ran a modal run in which the student went on.
    if (serial == m_actionSerial && m_acting) {
        m_acting = false;
        m_ticksAtAction[0] = m_ticks[0];
        m_ticksAtAction[1] = m_ticks[1];
    }
}

// The program has ended: once every run is over, a new one starts.
void TestRandomStudent::startOver()
{
    if (modalRuns() > 0 || m_performDepth > 0) {
        if (m_sinceAction.elapsed() > 3000)
            fail(QStringLiteral("a modal run did not end after termination"));
        else
            schedule(1);
        return;
    }
    newSession();
    m_phase = Phase::Check;
    schedule(0);
}

static double TotalWeight(const QList<Candidate> &list)
{
    double total = 0;
    for (const Candidate &candidate : list)
        total += candidate.weight;
    return total;
}

// A fine-grained pick from the weights, reproducible from the seed.
const student::Candidate &TestRandomStudent::pick(const QList<Candidate> &list)
{
    double point = TotalWeight(list) * m_dice.below(1 << 20) / double(1 << 20);
    for (const Candidate &candidate : list) {
        if (point < candidate.weight)
            return candidate;
        point -= candidate.weight;
    }
    return list.back();
}

// The event in the history, and in the trace or the progress lines.
void TestRandomStudent::record(const Step &step, const QList<Candidate> &list)
{
    ++m_events;
    const QString line = QStringLiteral("event %1 (session %2): %3").arg(m_events).arg(m_session).arg(step.what);
    m_history.push_back(line);
    if (m_history.size() > HistoryLength)
        m_history.pop_front();
    if (m_trace) // past Qt Test's limit on messages
        std::fprintf(stderr, "%s [of %d, %g]\n", qPrintable(line), int(list.size()), TotalWeight(list));
    else if (m_events % 1000 == 0)
        qInfo().noquote() << QStringLiteral("random student: %1 events, session %2").arg(m_events).arg(m_session);
}

void TestRandomStudent::finish()
{
    if (m_done)
        return;
    m_done = true;
    Terminate();
    if (m_loop)
        m_loop->quit();
}

void TestRandomStudent::fail(const QString &what)
{
    if (m_failure.isEmpty())
        m_failure = QStringLiteral("event %1 (session %2): %3").arg(m_events).arg(m_session).arg(what);
    finish();
}

void TestRandomStudent::newSession()
{
    if (const QList<ShownBox> boxes = takeBoxes(); !boxes.isEmpty())
        fail(QStringLiteral("after termination: ") + Describe(boxes.first()));
    DestroyForms();
    CreateForms();
    m_expected = Expected();
    m_pressedText.clear();
    watchSession();
    Form5->show();
    ++m_session;
    ++m_stats["sessions ended"];
}

void TestRandomStudent::watchSession()
{
    m_ticks[0] = m_ticks[1] = 0;
    connect(Form1->Timer1, &QTimer::timeout, this, [this] { ++m_ticks[0]; });
    connect(Form3->Timer1, &QTimer::timeout, this, [this] { ++m_ticks[1]; });
    nameWidgets();
    watchTexts();
    watchFlow();
}

// The names of the windows and controls in the reports.
void TestRandomStudent::nameWidgets()
{
    m_names.clear();
    auto name = [this](const QObject *object, const char *text) { m_names.insert(object, QString::fromUtf8(text)); };
    name(Form5, "Form5");
    name(Form5->BitBtn1, "Form5.BitBtn1 (start)");
    name(Form1, "Form1");
    name(Form1->cb1, "Form1.cb1");
    name(Form1->sg1, "Form1.sg1");
    name(Form1->BitBtn3, "Form1.BitBtn3 «Ввести частоты»");
    name(Form1->BitBtn1, "Form1.BitBtn1 «Сброс»");
    name(Form1->bb2, "Form1.bb2 «Измерить»");
    name(Form1->BitBtn2, "Form1.BitBtn2 «2 часть»");
    name(Form1->BitBtn4, "Form1.BitBtn4 «Выход»");
    name(Form2, "Form2");
    name(Form2->Edit1, "Form2.Edit1");
    name(Form2->BitBtn1, "Form2.BitBtn1 «Ввести»");
    name(Form2->BitBtn2, "Form2.BitBtn2 «Отмена»");
    name(Form3, "Form3");
    name(Form3->cb1, "Form3.cb1 (affected)");
    name(Form3->cb2, "Form3.cb2 (influencing)");
    name(Form3->sg1, "Form3.sg1");
    name(Form3->BitBtn1, "Form3.BitBtn1 «Ввести напряжения»");
    name(Form3->Bb1, "Form3.Bb1 «Измерить»");
    name(Form3->BitBtn2, "Form3.BitBtn2 «Возврат к 1 части»");
    name(Form3->BitBtn4, "Form3.BitBtn4 «Выход»");
    name(Form4, "Form4");
    name(Form4->e1, "Form4.e1");
    name(Form4->BitBtn1, "Form4.BitBtn1 «Ввести»");
    name(Form4->BitBtn2, "Form4.BitBtn2 «Отмена»");
}

// A text as it is when a button goes down, before its handler runs.
void TestRandomStudent::watchTexts()
{
    auto remember = [this](QAbstractButton *button, std::function<QString()> text) {
        connect(button, &QAbstractButton::pressed, this, [this, button, text] { m_pressedText[button] = text(); });
    };
    remember(Form1->bb2, [] { return Form1->cb1->currentText(); });
    // Part II: the affected and the influencing cable, one per line.
    remember(Form3->Bb1, [] { return Form3->cb1->currentText() + QLatin1Char('\n') + Form3->cb2->currentText(); });
    remember(Form2->BitBtn1, [] { return Form2->Edit1->text(); });
    remember(Form4->BitBtn1, [] { return Form4->e1->text(); });
}

// What the buttons mean for the expected state.
void TestRandomStudent::watchFlow()
{
    // The two buttons whose handlers run a modal run return only when it
    // ends, so their meaning is taken when they go down.
    connect(Form5->BitBtn1, &QAbstractButton::pressed, this, [this] {
        m_expected.stage = Stage::PartI;
        ++m_stats["started"];
    });
    connect(Form1->BitBtn2, &QAbstractButton::pressed, this, [this] {
        m_expected.stage = Stage::PartII;
        m_expected.frequencyDialogInert = m_expected.frequencyDialogOpen;
        m_expected.voltageDialogInert = m_expected.voltageDialogOpen;
        ++m_stats["went to Part II"];
    });
    connect(Form3->BitBtn2, &QAbstractButton::clicked, this, [this] {
        m_expected.stage = Stage::PartI;
        m_expected.frequencyDialogInert = m_expected.voltageDialogInert = false;
        expectBoxes({}, QStringLiteral("«Возврат к 1 части»"));
    });
    for (QAbstractButton *exit : {Form1->BitBtn4, Form3->BitBtn4}) {
        connect(exit, &QAbstractButton::clicked, this, [this] {
            m_expected.stage = Stage::Terminated;
            expectBoxes({}, QStringLiteral("«Выход»"));
        });
    }
    connect(Form1->BitBtn3, &QAbstractButton::clicked, this, [this] { entryOpened(true); });
    connect(Form3->BitBtn1, &QAbstractButton::clicked, this, [this] { entryOpened(false); });
    connect(Form2->BitBtn1, &QAbstractButton::clicked, this, [this] { valueEntered(true); });
    connect(Form4->BitBtn1, &QAbstractButton::clicked, this, [this] { valueEntered(false); });
    connect(Form2->BitBtn2, &QAbstractButton::clicked, this, [this] { entryCancelled(true); });
    connect(Form4->BitBtn2, &QAbstractButton::clicked, this, [this] { entryCancelled(false); });
    connect(Form1->bb2, &QAbstractButton::clicked, this, &TestRandomStudent::measuredPartI);
    connect(Form3->Bb1, &QAbstractButton::clicked, this, &TestRandomStudent::measuredPartII);
    connect(Form1->BitBtn1, &QAbstractButton::clicked, this, &TestRandomStudent::resetPressed);
    watchHelp();
}

void TestRandomStudent::watchHelp()
{
    // The help, open when a modal run begins, is inert in that run.
    connect(Form5->BitBtn1, &QAbstractButton::pressed, this, [this] { m_expected.helpInertI = m_expected.helpOpen; });
    connect(Form1->BitBtn2, &QAbstractButton::pressed, this,
            [this] { m_expected.helpInertII = m_expected.helpOpen && !m_expected.helpInertI; });
    connect(Form3->BitBtn2, &QAbstractButton::clicked, this, [this] { m_expected.helpInertII = false; });
}

// «Студент и вариант», made on its first opening: its names in the reports,
// and what its buttons mean.
void TestRandomStudent::watchStudent(StudentDialog *dialog)
{
    m_studentDialog = dialog;
    auto name = [this](const QObject *object, const char *text) { m_names.insert(object, QString::fromUtf8(text)); };
    name(dialog, "StudentDialog");
    name(dialog->NameEdit, "StudentDialog.NameEdit «Ф.И.О.»");
    name(dialog->GroupEdit, "StudentDialog.GroupEdit «Группа»");
    name(dialog->VariantEdit, "StudentDialog.VariantEdit «Вариант»");
    name(dialog->AcceptButton, "StudentDialog.AcceptButton «Принять»");
    name(dialog->CancelButton, "StudentDialog.CancelButton «Отмена»");
    connect(dialog->AcceptButton, &QAbstractButton::clicked, this, [this] { studentAnswered(true); });
    connect(dialog->CancelButton, &QAbstractButton::clicked, this, [this] { studentAnswered(false); });
}

QString TestRandomStudent::nameOf(const QObject *object) const
{
    return m_names.value(object, QString::fromLatin1(object->metaObject()->className()));
}

LAB14_UI_TEST_MAIN(TestRandomStudent)
