// A random student: a long, seeded run of clicks, typed texts and keys over
// the real windows, with every message box answered. After every event and
// the windows' next timer tick, the enabling rules must hold, only the
// expected windows may be on screen, and every grid cell must hold exactly
// what the student's actions and the models say it should.
//
// LAB14_RANDOM_SEED   seed of the run (a number, or "time"); fixed by default
// LAB14_RANDOM_EVENTS number of events (default 10000)
// LAB14_RANDOM_TRACE  when set, every event is printed as it is performed
//
// The student also copies the results tables (Ctrl+C, the results menu by
// the right button, the Menu key or Shift+F10), opens the charts (Ctrl+G or
// the menu), copies them, saves them into a scratch folder or where that
// cannot succeed, and closes them.
//
// The seed is printed at the start; a failure prints the seed, the event
// number and the last events, and the same seed replays the same run.

#include "uitest.h"

#include "model/cables.h"
#include "model/convert.h"
#include "model/screening.h"
#include "model/sheath.h"
#include "platform/form.h"
#include "platform/picturebutton.h"
#include "platform/resultsgrid.h"
#include "platform/savefile.h"
#include "report/chartwindow.h"
#include "report/helpwindow.h"
#include "report/protocoloutput.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/controls.h"
#include "windows/resultsmenu.h"

#include <QAbstractItemView>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <deque>
#include <random>

namespace {

// Used when LAB14_RANDOM_SEED is unset or empty, so a plain test run repeats the same choices from
// one run to the next.
constexpr quint64 DefaultSeed = 14;
constexpr int DefaultEvents = 10000;
constexpr int HistoryLength = 30;
// After most events the windows' timer handlers are called at once, as their
// next tick would; after every tenth the check waits for the real ticks.
constexpr int RealTickEvery = 10;

// The offscreen platform warns about every raise() and keyboard grab; over
// thousands of events that would bury the report.
QtMessageHandler previousHandler = nullptr;

// Drops only warnings that start with this one prefix and hands the rest to the handler that was
// installed before. previousHandler is called without a null check, so it has to come from
// qInstallMessageHandler, as randomStudent() does.
void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

// Where the student is in the program's flow.
enum class Stage { StartScreen, PartI, PartII, Terminated };

// The three range and choice messages are compared character by character with the boxes the
// program shows, so a change of wording in the program has to be repeated here.
const QString FrequencyRange = QStringLiteral("Частота должна быть не меньше 50 Гц и не больше 1000 Гц");
const QString VoltageRange = QStringLiteral("Напряжение должно быть не меньше 5 В и не больше 25 В");
const QString ChooseCable = QStringLiteral("Выберите марку кабеля из списка");
const QString PartITitle = QStringLiteral("Результаты измерения КЗД");
const QString PartIITitle = QStringLiteral("Результаты измерения взаимного влияния между цепями");

// The caption counts from one while the argument counts the values already accepted: 0 entered
// gives "Введите 1-ое значение", 2 entered gives "Введите 3-ое значение".
QString Prompt(int valuesEntered)
{
    return QStringLiteral("Введите ") + QString::number(valuesEntered + 1) + QStringLiteral("-ое значение");
}

// The index is not checked, so callers must stay within 0 to CableCount - 1, as
// Dice::below(CableCount) does. The length is passed along because a string_view need not end in a
// null character.
QString Cable(int index)
{
    const std::string_view name = CableList[static_cast<std::size_t>(index)];
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A model result as the grids show it.
QString Formatted(double value)
{
    // The decimal sign comes from the default QLocale at the time of the call, so the expected
    // text follows the locale the test runs in.
    return QString::fromStdString(FormatValue(value, QLocale().decimalPoint().toStdString()));
}

// What the program should show, derived from what the student did.
struct Expected {
    Stage stage = Stage::StartScreen;
    // The accepted texts exactly as typed, not the numbers they stand for: "$64" stays "$64" here,
    // in the program's list and in the grid's header. They are converted again when a measurement
    // is worked out.
    QStringList frequencies, voltages;
    bool frequencyDialogOpen = false, voltageDialogOpen = false;
    // Open when a Part II run began, so inert until it ends.
    bool frequencyDialogInert = false, voltageDialogInert = false;
    // Opening an entry dialog turns its button off, and completing the five values does not turn
    // it on again. Cancelling the entry does so for both; a reset does so for the frequencies
    // only, because the voltages outlive a reset.
    bool enterFrequenciesEnabled = true, enterVoltagesEnabled = true;
    // The help window: on screen, and made inert by the Part I or the Part
    // II run that began while it was open.
    bool helpOpen = false, helpInertI = false, helpInertII = false;
    // Columns 1 to 5 of rows 0 and 1 of the two grids.
    QStringList partI[2]{QStringList(5, QString()), QStringList(5, QString())};
    // Index 0 is the header row with the entered values and their unit, index 1 the results.
    // Element i belongs to grid column i + 1, since column 0 holds the row's label.
    QStringList partII[2]{QStringList(5, QString()), QStringList(5, QString())};
    // Since the last reset: the cables measured last (Part II: influencing
    // and affected), and each part's series, named after its cable, in the
    // order of their first measurement.
    QString lastPartI;
    // Either empty, meaning nothing measured since the reset, or exactly two names with the
    // influencing cable first. expectedTable() tells the two states apart by isEmpty().
    QStringList lastPartII;
    // Part II's last measurement as the copied table has it: the voltages
    // measured, with their unit, which the grid may no longer show after a
    // reset, and the results.
    QStringList measuredII[2];
    // Each cable appears once: measuring it again keeps its first position, which is also the
    // order expected in the measurement log and in the chart.
    QStringList seriesI, seriesII;
    // Part II: the influencing cable of each affected cable's series, as
    // measured last; its chart names both.
    QHash<QString, QString> influencingII;
    // A chart window opened and not closed since; it shows with its part.
    bool chartIOpen = false, chartIIOpen = false;
};

// A reproducible source of choices: the same seed gives the same run on any
// machine (mt19937_64's sequence is fixed by the standard).
class Dice {
public:
    // The engine is used directly with a remainder instead of a standard distribution, because the
    // standard fixes the engine's numbers but leaves the distributions' algorithm to each library.
    // Every extra or dropped call shifts all later choices of a seed.
    explicit Dice(quint64 seed) : m_engine(seed) {}
    // Gives 0 to n - 1, so n has to be positive; below(5) yields 0 to 4.
    int below(int n) { return static_cast<int>(m_engine() % static_cast<quint64>(n)); }
    // chance(60) is true for the 60 values 0 to 59 out of 100; 0 is never true and 100 always is.
    bool chance(int percent) { return below(100) < percent; }
    // The list must not be empty. The result refers into the list, so when a temporary list is
    // passed the element has to be copied within the same expression, as the callers here do.
    template <class T>
    const T &pick(const QList<T> &items) { return items[below(static_cast<int>(items.size()))]; }

private:
    std::mt19937_64 m_engine;
};

// One thing the student does, described before it is done: doing it may
// start a modal run that only ends many events later. Keys go where the
// student has put the focus, as by a click into the box first; a key sent
// past the focus would meet the window's own handling of Enter and Escape,
// which looks at the focused button.
struct Step {
    // Built complete before it runs: the dice are rolled while the step is prepared and perform
    // works with the captured results. The description can thus name the exact text, key or item
    // before anything happens.
    QString what;
    std::function<void()> perform;
};

// A weight counts only in relation to the sum of the list it stands in. prepare is called for the
// one candidate that was chosen, so the others use up no random numbers. A null window leaves the
// active window as it is, which the close requests from outside rely on.
struct Candidate {
    double weight;
    std::function<Step()> prepare;
    QWidget *window = nullptr;  // the window the student turns to first, if any
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

// Picked by position, so adding, removing or moving an entry changes what an existing seed
// replays.
const QList<Key> EditKeys = {
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},     {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"}, {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},          {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},            {Qt::Key_Down, Qt::NoModifier, "Down"},
};

// Only the critical icon is spelled out. Two boxes that differ in another icon are still unequal
// to expectBoxes(), yet they read the same in its message.
QString Describe(const ShownBox &box)
{
    return QStringLiteral("box [%1] «%2»%3")
        .arg(box.caption, box.text, box.icon == QMessageBox::Critical ? QStringLiteral(" with the error icon") : QString());
}

// Texts of up to 40 characters are shown whole; a longer one is cut to its first 30 with the full
// length added, so 400 typed digits become 30 digits and "(400 characters)".
QString Shorten(const QString &text)
{
    if (text.size() <= 40)
        return QStringLiteral("«") + text + QStringLiteral("»");
    return QStringLiteral("«%1…» (%2 characters)").arg(text.left(30)).arg(text.size());
}

} // namespace

// Runs the program and a model of it side by side. turn() is called by a timer in whichever event
// loop is innermost and alternates between checking the last event and act(), which picks a
// weighted candidate and performs it. Slots on the buttons' signals update m_expected, whether a
// button was reached by mouse, key or Enter, and check() compares windows, controls, lists, grids
// and charts with it. Starting a part blocks inside its click, so one perform() may still be on
// the stack while many later events run above it.
class TestRandomStudent : public UiTest {
    Q_OBJECT

private slots:
    void randomStudent();

private:
    // The driver: one event per turn of whatever event loop runs innermost.
    void schedule(int ms);
    void turn();
    void act();
    void finish();
    void fail(const QString &what);

    void newSession();
    void watchSession();
    QString nameOf(const QObject *object) const;
    int modalRuns() const;
    static bool messageBoxOpen();
    bool ticked() const;

    // The checks after every event.
    void check();
    void checkWindows(QStringList &problems);
    void checkControls(QStringList &problems);
    void checkValues(QStringList &problems);

    // What the student's clicks mean, seen from the buttons' signals.
    void expectBoxes(const QList<ShownBox> &expected, const QString &after);
    void entryOpened(bool frequencies);
    void valueEntered(bool frequencies);
    void entryCancelled(bool frequencies);
    void measuredPartI();
    void measuredPartII();
    void resetPressed();

    // The student's repertoire.
    QList<Candidate> candidates();
    void addWindowSteps(QList<Candidate> &list, QWidget *window);
    void addDialogSteps(QList<Candidate> &list, EntryDialog *dialog, QLineEdit *edit, int minimum, int maximum);
    void addCableBoxSteps(QList<Candidate> &list, QComboBox *box);
    void addHelpSteps(QList<Candidate> &list);
    void addProtocolSteps(QList<Candidate> &list, ExerciseForm *window);
    // questions: how many times the replace question comes (a file saved before).
    void protocolDone(const QString &how, const QString &path, int filesBefore, int questions);
    void addResultsSteps(QList<Candidate> &list, ExerciseForm *form);
    void addChartSteps(QList<Candidate> &list, ExerciseForm *form);
    QString expectedTable(const ExerciseForm *form) const;
    void checkTableCopied(const ExerciseForm *form, const QString &after);
    double buttonWeight(const QAbstractButton *button) const;
    Step chooseFromList(QComboBox *box);
    QString valueText(int minimum, int maximum);
    QString cableText();
    QString randomText(int length);
    static QString clearing(int how);
    static void clearText(QWidget *target, int how);

    // Holds the saved chart picture and a regular file named "file", which serves as an impossible
    // parent folder for refused saves.
    QTemporaryDir m_scratch;
    QString m_savePath;  // the save dialog's answer

    Dice m_dice{DefaultSeed};
    // Kept apart from the dice so that the start line and a failure can print the number needed
    // for a replay.
    quint64 m_seed = DefaultSeed;
    int m_target = DefaultEvents;
    bool m_trace = false;

    // Points at a local variable of randomStudent(), hence null outside the run; finish() tests it
    // before quitting the loop.
    QEventLoop *m_loop = nullptr;
    QTimer m_watchdog;
    // Restarted at each event. It measures the 3 s limits for the timers' ticks and for the end of
    // modal runs, and the watchdog's 15 s limit.
    QElapsedTimer m_sinceAction;
    bool m_done = false;
    QString m_failure;

    // Check means that an event has been performed and not yet compared with the model, Act that
    // the next event may be chosen. act() sets Check before it performs, because a turn inside a
    // nested loop may come before perform() returns.
    enum class Phase { Act, Check } m_phase = Phase::Act;
    // True from the start of an event until its perform() returns or turn() sees that it has
    // started a modal run. While it is true no further event is begun, so two events never overlap
    // within one handler.
    bool m_acting = false;
    // The number of modal runs when the event began. A higher number later tells turn() that the
    // handler is not merely slow but has opened a run in which the student can go on.
    int m_runsAtAction = 0;
    // Each event takes a new number. When perform() returns, a different number shows that other
    // events were performed meanwhile and that the driver's state belongs to them.
    int m_actionSerial = 0;
    // Counts the perform() calls still on the stack. The forms may be replaced only at zero,
    // because a pending perform() can be inside one of their handlers.
    int m_performDepth = 0;
    // Index 0 counts Form1's timer, index 1 Form3's. The copies below are taken when an event is
    // over, so a larger count proves a tick after it.
    int m_ticks[2] = {0, 0};
    int m_ticksAtAction[2] = {0, 0};

    int m_events = 0;
    int m_session = 0;
    std::deque<QString> m_history;
    Expected m_expected;
    QHash<const QObject *, QString> m_names;
    QHash<const QObject *, QString> m_pressedText;  // a text as it was when a button went down

    // A map keeps its keys sorted, so the summary line lists the counters in the same order in
    // each run.
    QMap<QString, int> m_stats;

    // Where "Сохранить протокол в PDF…" saves: the save dialog answers with
    // a file in this folder, the folder itself, or nothing.
    QTemporaryDir m_protocolFolder;
    QString m_protocolPath;
    // Also the number in the next new file's name. It carries on through new sessions, because the
    // folder and its files do too.
    int m_protocolsSaved = 0;
};

void TestRandomStudent::randomStudent()
{
    // Base 0 lets the number be written with a C prefix: 20 is twenty, 0x14 is also twenty, and a
    // leading zero means octal, so 024 is twenty as well. An empty variable counts as unset.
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
    // Any non-empty value turns the trace on, "0" included.
    m_trace = !qEnvironmentVariableIsEmpty("LAB14_RANDOM_TRACE");
    QVERIFY(m_protocolFolder.isValid());
    // A chart window saves its image, an exercise window the protocol.
    SetSavePathQuestion([this](QWidget *parent, const QString &) {
        // The kind of window asking decides which answer is given. Both paths are read when the
        // question comes, so a step has to set its path before it clicks or presses the key.
        return qobject_cast<report::ChartWindow *>(parent) ? m_savePath : m_protocolPath;
    });
    auto restoreQuestion = qScopeGuard([] { SetSavePathQuestion({}); });
    // Replaces the dice made with the default seed; no number may be drawn before this line, or
    // the printed seed would not describe the run.
    m_dice = Dice(m_seed);
    // Window activation and focus changes take effect at once, not at some
    // later turn of the event loop, so the same seed replays the same run.
    QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
    auto asynchronous = qScopeGuard([] { QWindowSystemInterface::setSynchronousWindowSystemEvents(false); });
    // The guards undo the hooks on every way out, including the early return inside a failed
    // QVERIFY, so neither the message handler nor the path question outlives this function.
    previousHandler = qInstallMessageHandler(QuietHandler);
    auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    qInfo().noquote() << QStringLiteral("random student: seed %1, %2 events (replay with LAB14_RANDOM_SEED=%1)")
                             .arg(m_seed)
                             .arg(m_target);

    QVERIFY(m_scratch.isValid());

    // Connected before the start screen is shown, so that the first click on it already reaches
    // the model.
    watchSession();
    Form5->show();
    m_session = 1;

    QEventLoop loop;
    m_loop = &loop;
    m_watchdog.setInterval(1000);
    // Runs once a second, so a stuck program is noticed between 15 and 16 s after its last event.
    // It is a separate timer because turn() cannot help when a handler spins in a loop of its own
    // and the driver keeps waiting for it.
    m_watchdog.callOnTimeout(this, [this] {
        if (!m_done && m_sinceAction.elapsed() > 15000)
            fail(QStringLiteral("nothing happened for 15 s: the program is stuck"));
        // Repeated each second while the run is not over: quitting the outer loop takes effect
        // only after the loops nested in it have returned, and closing one modal window may
        // uncover another.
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
    // The first turn has to come from the event loop started below; called directly, it would
    // perform an event before there is a loop to quit.
    schedule(0);
    loop.exec();
    m_watchdog.stop();
    m_loop = nullptr;

    QStringList stats;
    for (auto it = m_stats.cbegin(); it != m_stats.cend(); ++it)
        stats << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    qInfo().noquote() << QStringLiteral("random student: %1 events in %2 sessions; %3")
                             .arg(m_events)
                             .arg(m_session)
                             .arg(stats.join(QStringLiteral(", ")));

    // Reported here and not where the fault was found: QFAIL only returns from the function it
    // stands in, which inside a slot or a nested loop would leave the student running.
    if (!m_failure.isEmpty()) {
        qWarning().noquote() << QStringLiteral("random student failed with seed %1 at %2").arg(m_seed).arg(m_failure);
        qWarning().noquote() << "last events:";
        for (const QString &event : m_history)
            qWarning().noquote() << "  " << event;
        // Boxes still recorded belong to the moments after the last comparison and may explain the
        // failure.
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

// ---------------------------------------------------------------------------
// The driver

void TestRandomStudent::schedule(int ms)
{
    // The timer belongs to no particular loop: whichever loop is innermost when it expires
    // delivers the turn. This is what lets the student go on inside the modal run that one of his
    // own clicks has started.
    QTimer::singleShot(ms, this, &TestRandomStudent::turn);
}

int TestRandomStudent::modalRuns() const
{
    return (Form1 && Form1->InModalRun() ? 1 : 0) + (Form3 && Form3->InModalRun() ? 1 : 0);
}

// The active modal widget is asked first; the search of the top-level windows also finds a box
// that is visible without being the active one.
bool TestRandomStudent::messageBoxOpen()
{
    if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](QWidget *w) { return qobject_cast<QMessageBox *>(w) && w->isVisible(); });
}

// A hidden form counts as ticked. For a visible one its timer must have fired since the event
// ended, so that the enabling rules have been applied to the new state.
bool TestRandomStudent::ticked() const
{
    return (!Form1->isVisible() || m_ticks[0] > m_ticksAtAction[0])
           && (!Form3->isVisible() || m_ticks[1] > m_ticksAtAction[1]);
}

// Each early return that is not the end of the run must schedule another turn or follow a call
// that ended it, otherwise the driver would fall silent until the watchdog stops it. The waits
// come first, then the check of the last event, then the next event in the same turn.
void TestRandomStudent::turn()
{
    if (m_done)
        return;
    // A box is being answered, or a handler is still at work: come back.
    if (messageBoxOpen()) {
        schedule(1);
        return;
    }
    if (m_acting) {
        // With no more runs than at the start of the event, its handler is still working in some
        // loop of its own; retry in 1 ms.
        if (modalRuns() <= m_runsAtAction) {
            schedule(1);
            return;
        }
        // The event started a modal run; the student goes on inside it.
        m_acting = false;
        // The event never "returns" here in the usual sense, so the tick counts are noted at the
        // moment its modal run was seen. The check then waits for ticks later than the switch of
        // windows.
        m_ticksAtAction[0] = m_ticks[0];
        m_ticksAtAction[1] = m_ticks[1];
    }
    // A run that has ended (its window hidden with its result) but whose
    // loop has not yet returned: its caller goes on at the next turn.
    for (BaseForm *form : {static_cast<BaseForm *>(Form1), static_cast<BaseForm *>(Form3)}) {
        // Checking now would find the window already hidden while the caller, which shows the next
        // one, has not yet continued.
        if (form->InModalRun() && form->ModalResult() != mrNone) {
            schedule(1);
            return;
        }
    }
    try {
        if (m_phase == Phase::Check) {
            // Event 10, 20 and so on wait for the real timers, which proves that they still run;
            // the others save that time by calling the handlers directly.
            if (m_events % RealTickEvery == 0) {
                // After termination there is nothing to wait for: the windows' rules are not
                // checked in that stage.
                if (m_expected.stage != Stage::Terminated && !ticked()) {
                    if (m_sinceAction.elapsed() > 3000)
                        fail(QStringLiteral("the windows' timers stopped ticking"));
                    else
                        schedule(1);
                    return;
                }
            } else {
                // The next tick, without waiting the 10 ms for it.
                Form1->Timer1Timer();
                // Both handlers are called, although at most one of the two forms is in front;
                // what a hidden form's handler changes must agree with the model too.
                Form3->Timer1Timer();
            }
            check();
            // A failed check has already ended the run, so no further event may follow it.
            if (m_done)
                return;
            m_phase = Phase::Act;
        }
        act();
    } catch (const std::exception &error) {
        // An exception must not travel through Qt's event loop, which does not support it, so it
        // is turned into an ordinary failure with seed and history.
        fail(QStringLiteral("exception in the test: ") + QString::fromUtf8(error.what()));
    }
}

// Does one of three things: ends the run when the number of events is reached, replaces an ended
// program by a fresh one, or performs the next event. turn() calls it only after the previous
// event was checked, so the last event is checked too.
void TestRandomStudent::act()
{
    if (m_events >= m_target) {
        finish();
        return;
    }
    if (m_expected.stage == Stage::Terminated) {
        // The program has ended: once every run is over, a new one starts.
        if (modalRuns() > 0 || m_performDepth > 0) {
            if (m_sinceAction.elapsed() > 3000)
                fail(QStringLiteral("a modal run did not end after termination"));
            else
                schedule(1);
            return;
        }
        newSession();
        // Lets the fresh start screen pass the checks before the first event of the new session.
        m_phase = Phase::Check;
        schedule(0);
        return;
    }

    const QList<Candidate> list = candidates();
    double total = 0;
    for (const Candidate &candidate : list)
        total += candidate.weight;
    // A fine-grained pick from the weights, reproducible from the seed.
    double point = total * m_dice.below(1 << 20) / double(1 << 20);
    // Rounding in the repeated subtraction could leave the point just past the last weight; the
    // last candidate is taken then. The list must not be empty.
    const Candidate *chosen = &list.back();
    for (const Candidate &candidate : list) {
        if (point < candidate.weight) {
            chosen = &candidate;
            break;
        }
        point -= candidate.weight;
    }
    // A student types into the window in front: a click on it brings it there.
    if (chosen->window && QApplication::activeWindow() != chosen->window) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(chosen->window);
        QT_WARNING_POP
    }
    // After the activation, so the step is described and performed with its window in front, and
    // before the counting, so the line below can quote it.
    const Step step = chosen->prepare();

    ++m_events;
    const QString line = QStringLiteral("event %1 (session %2): %3").arg(m_events).arg(m_session).arg(step.what);
    // Recorded before the event is performed: an event that hangs or crashes the program is then
    // the last one listed.
    m_history.push_back(line);
    if (m_history.size() > HistoryLength)
        m_history.pop_front();
    if (m_trace)
        std::fprintf(stderr, "%s [of %d, %g]\n", qPrintable(line), int(list.size()), total);  // past Qt Test's limit on messages
    else if (m_events % 1000 == 0)
        qInfo().noquote() << QStringLiteral("random student: %1 events, session %2").arg(m_events).arg(m_session);

    m_phase = Phase::Check;
    m_acting = true;
    m_runsAtAction = modalRuns();
    const int serial = ++m_actionSerial;
    m_sinceAction.restart();
    // Scheduled before perform(), because a click that starts a part returns only when that part
    // is over. The turn already waiting is delivered inside the new run and keeps the student
    // going.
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

void TestRandomStudent::finish()
{
    if (m_done)
        return;
    // Set first, because ending the program can run handlers and further turns, which must find
    // the run closed. It also makes a second call harmless.
    m_done = true;
    Terminate();
    if (m_loop)
        m_loop->quit();
}

// Only the first failure is kept, as later ones are often its consequences. The caller goes on
// after this returns, so code that cannot continue has to return by itself.
void TestRandomStudent::fail(const QString &what)
{
    if (m_failure.isEmpty())
        m_failure = QStringLiteral("event %1 (session %2): %3").arg(m_events).arg(m_session).arg(what);
    finish();
}

// Replaces the whole program within the same process. The order matters: leftover boxes are judged
// for the old session, the old forms go before new ones are made, and the signals are connected to
// the new forms before the start screen is shown.
void TestRandomStudent::newSession()
{
    if (const QList<ShownBox> boxes = takeBoxes(); !boxes.isEmpty())
        fail(QStringLiteral("after termination: ") + Describe(boxes.first()));
    DestroyForms();
    CreateForms();
    m_expected = Expected();
    // The keys are the addresses of buttons that have just been destroyed.
    m_pressedText.clear();
    watchSession();
    Form5->show();
    ++m_session;
    ++m_stats["sessions ended"];
}

// Has to be called once for each new set of forms. Qt runs the slots of a signal in the order they
// were connected, so the slots a form connected while it was created have done their work before
// the ones added here compare the outcome.
void TestRandomStudent::watchSession()
{
    m_ticks[0] = m_ticks[1] = 0;
    connect(Form1->Timer1, &QTimer::timeout, this, [this] { ++m_ticks[0]; });
    connect(Form3->Timer1, &QTimer::timeout, this, [this] { ++m_ticks[1]; });

    // New forms may get the addresses of old ones, so stale names must not stay in the table.
    m_names.clear();
    // The object is the key, and the text appears only in step descriptions and failure messages,
    // never in a comparison.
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

    // A text as it is when a button goes down, before its handler runs.
    auto remember = [this](QAbstractButton *button, std::function<QString()> text) {
        connect(button, &QAbstractButton::pressed, this, [this, button, text] { m_pressedText[button] = text(); });
    };
    remember(Form1->bb2, [] { return Form1->cb1->currentText(); });
    // Part II: the affected and the influencing cable, one per line.
    remember(Form3->Bb1, [] { return Form3->cb1->currentText() + QLatin1Char('\n') + Form3->cb2->currentText(); });
    remember(Form2->BitBtn1, [] { return Form2->Edit1->text(); });
    remember(Form4->BitBtn1, [] { return Form4->e1->text(); });

    // The two buttons whose handlers run a modal run return only when it
    // ends, so their meaning is taken when they go down.
    connect(Form5->BitBtn1, &QAbstractButton::pressed, this, [this] {
        m_expected.stage = Stage::PartI;
        ++m_stats["started"];
    });
    // Entry dialogs that are open now are blocked by Part II's modal run. Those opened during that
    // run stay usable, so the state at this moment is what has to be kept.
    connect(Form1->BitBtn2, &QAbstractButton::pressed, this, [this] {
        m_expected.stage = Stage::PartII;
        m_expected.frequencyDialogInert = m_expected.frequencyDialogOpen;
        m_expected.voltageDialogInert = m_expected.voltageDialogOpen;
        ++m_stats["went to Part II"];
    });
    // The end of the Part II run frees the dialogs it had blocked. A plain click signal is early
    // enough here, as this button ends a run instead of starting one.
    connect(Form3->BitBtn2, &QAbstractButton::clicked, this, [this] {
        m_expected.stage = Stage::PartI;
        m_expected.frequencyDialogInert = m_expected.voltageDialogInert = false;
        expectBoxes({}, QStringLiteral("«Возврат к 1 части»"));
    });
    for (QAbstractButton *exit : {Form1->BitBtn4, Form3->BitBtn4}) {
        // From here on the windows and controls are no longer checked, and act() waits for the
        // runs to end before it starts a new session.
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

    // The help, open when a modal run begins, is inert in that run.
    connect(Form5->BitBtn1, &QAbstractButton::pressed, this,
            [this] { m_expected.helpInertI = m_expected.helpOpen; });
    // A help window that Part I's run has already blocked is not counted again. That difference
    // matters on the way back: leaving Part II clears only helpInertII, while a help window opened
    // on the start screen remains blocked in Part I.
    connect(Form1->BitBtn2, &QAbstractButton::pressed, this, [this] {
        m_expected.helpInertII = m_expected.helpOpen && !m_expected.helpInertI;
    });
    connect(Form3->BitBtn2, &QAbstractButton::clicked, this, [this] { m_expected.helpInertII = false; });
}

// Objects without an entry, such as chart windows or popups, are called by their class name. That
// fallback is worked out on each call, so the object must exist even if its name is known.
QString TestRandomStudent::nameOf(const QObject *object) const
{
    return m_names.value(object, QString::fromLatin1(object->metaObject()->className()));
}

// ---------------------------------------------------------------------------
// What the clicks mean

void TestRandomStudent::expectBoxes(const QList<ShownBox> &expected, const QString &after)
{
    const QList<ShownBox> shown = takeBoxes();
    if (shown == expected)
        return;
    QStringList texts;
    for (const ShownBox &box : shown)
        texts << Describe(box);
    QStringList wanted;
    for (const ShownBox &box : expected)
        wanted << Describe(box);
    fail(QStringLiteral("after %1 the program showed [%2], expected [%3]")
             .arg(after, texts.join(QStringLiteral("; ")), wanted.join(QStringLiteral("; "))));
}

// Opening the entry discards the values entered before, even a complete set, so the measure button
// has to go off until five new ones are in. Only the frequency dialog is required to open with an
// empty box.
void TestRandomStudent::entryOpened(bool frequencies)
{
    if (frequencies) {
        m_expected.frequencies.clear();
        m_expected.frequencyDialogOpen = true;
        m_expected.enterFrequenciesEnabled = false;
        if (!Form2->Edit1->text().isEmpty())
            fail(QStringLiteral("the frequency dialog opened with text ") + Shorten(Form2->Edit1->text()));
    } else {
        m_expected.voltages.clear();
        m_expected.voltageDialogOpen = true;
        m_expected.enterVoltagesEnabled = false;
    }
    expectBoxes({}, frequencies ? QStringLiteral("«Ввести частоты»") : QStringLiteral("«Ввести напряжения»"));
}

// Follows one press of "Ввести". For the frequency text "$64" the conversion gives 100, which lies
// within 50 to 1000; the text itself is added to the list, and as a fifth value it puts "$64Гц"
// into the last header cell. A refused text leaves the list and the dialog as they were.
void TestRandomStudent::valueEntered(bool frequencies)
{
    QAbstractButton *button = frequencies ? Form2->BitBtn1 : Form4->BitBtn1;
    const QString text = m_pressedText.take(button);
    QStringList &values = frequencies ? m_expected.frequencies : m_expected.voltages;
    // Both limits belong to the range: 50 and 1000 Hz or 5 and 25 V are accepted, 49 and 26 are
    // not.
    const int minimum = frequencies ? 50 : 5;
    const int maximum = frequencies ? 1000 : 25;

    QList<ShownBox> boxes;
    try {
        const int value = TextToInt(text.toStdString());
        if (value < minimum || value > maximum) {
            boxes << errorBox(frequencies ? FrequencyRange : VoltageRange);
            ++m_stats["values out of range"];
        } else {
            values << text;
            ++m_stats["values accepted"];
            // The header cells are filled only once the set is complete, all five together, and
            // the dialog closes with the last one. Until then the grid keeps the headers it had.
            if (values.size() == ValuesPerEntry) {
                QStringList &header = frequencies ? m_expected.partI[0] : m_expected.partII[0];
                // The two units are joined differently: "50" becomes "50Гц", "5" becomes "5 ,В",
                // with a blank and a comma. The grids are compared exactly.
                for (int i = 0; i < ValuesPerEntry; ++i)
                    header[i] = values[i] + (frequencies ? QStringLiteral("Гц") : QStringLiteral(" ,В"));
                (frequencies ? m_expected.frequencyDialogOpen : m_expected.voltageDialogOpen) = false;
                ++m_stats[frequencies ? "frequencies entered" : "voltages entered"];
            }
        }
    } catch (const ConvertError &) {
        // Text that cannot be converted brings the standard message quoting the text unchanged,
        // with its blanks, and no range message after it.
        boxes << standardError(QStringLiteral("'%1' is not a valid integer value.").arg(text));
        ++m_stats["values refused"];
    }
    expectBoxes(boxes, QStringLiteral("«Ввести» with ") + Shorten(text));
}

// Throws away the values accepted so far and lets the entry be started again. The grid's header is
// untouched, because an unfinished entry never reached it.
void TestRandomStudent::entryCancelled(bool frequencies)
{
    if (frequencies) {
        m_expected.frequencies.clear();
        m_expected.frequencyDialogOpen = false;
        m_expected.enterFrequenciesEnabled = true;
    } else {
        m_expected.voltages.clear();
        m_expected.voltageDialogOpen = false;
        m_expected.enterVoltagesEnabled = true;
    }
    ++m_stats["entries cancelled"];
    expectBoxes({}, QStringLiteral("«Отмена»"));
}

// Works out the row of results that the program should now show. A cable not in the list brings
// one message and must change nothing, neither the grid nor the series.
void TestRandomStudent::measuredPartI()
{
    const QString cable = m_pressedText.take(Form1->bb2);
    const int row = CableIndex(cable.toStdString());
    if (row < 0) {
        ++m_stats["measures refused"];
        expectBoxes({errorBox(ChooseCable)}, QStringLiteral("Part I «Измерить» with ") + Shorten(cable));
        return;
    }
    // Also protects the loop below, which reads five entries of the list.
    if (m_expected.frequencies.size() < ValuesPerEntry) {
        fail(QStringLiteral("Part I «Измерить» could be pressed with %1 frequencies").arg(m_expected.frequencies.size()));
        return;
    }
    m_expected.enterFrequenciesEnabled = false;
    // Each typed text is converted again and put through the same model functions, then formatted
    // as the grid does it, so the comparison is between texts and not between rounded numbers.
    for (int i = 0; i < ValuesPerEntry; ++i) {
        const int f = TextToInt(m_expected.frequencies[i].toStdString());
        m_expected.partI[1][i] = Formatted(ScreeningFactor(FrequencyBand(f), f, row));
    }
    m_expected.lastPartI = cable;
    // A second measurement of a cable replaces its series in place, so the name is added only the
    // first time.
    if (!m_expected.seriesI.contains(cable))
        m_expected.seriesI << cable;
    ++m_stats["measured in Part I"];
    expectBoxes({}, QStringLiteral("Part I «Измерить»"));
}

void TestRandomStudent::measuredPartII()
{
    // The two texts were joined when the button went down: the affected cable comes first, the
    // influencing one second. An edit box holds a single line, so the line break cannot be part of
    // a name.
    const QStringList cables = m_pressedText.take(Form3->Bb1).split(QLatin1Char('\n'));
    const int group = CableGroup(cables[0].toStdString());
    // Both cables must be ones of the list; only the affected one measures.
    if (group < 0 || CableIndex(cables[1].toStdString()) < 0) {
        ++m_stats["measures refused"];
        expectBoxes({errorBox(ChooseCable)},
                    QStringLiteral("Part II «Измерить» with ") + Shorten(cables[0]) + QStringLiteral(" / ")
                        + Shorten(cables[1]));
        return;
    }
    if (m_expected.voltages.size() < ValuesPerEntry) {
        fail(QStringLiteral("Part II «Измерить» could be pressed with %1 voltages").arg(m_expected.voltages.size()));
        return;
    }
    for (int i = 0; i < ValuesPerEntry; ++i)
        m_expected.partII[1][i] = Formatted(SheathVoltage(group, m_expected.voltages[i].toStdString()));
    // Stored the other way round from the pressed text: influencing first, as the copied table's
    // title names them.
    m_expected.lastPartII = {cables[1], cables[0]};
    // Rebuilt from the voltages instead of copied from the header row. After a reset that row is
    // blank although the voltages are still there, and a new measurement must still be copied
    // together with its voltages.
    m_expected.measuredII[0].clear();
    for (const QString &voltage : m_expected.voltages.mid(0, ValuesPerEntry))
        m_expected.measuredII[0] << voltage + QStringLiteral(" ,В");
    m_expected.measuredII[1] = m_expected.partII[1];
    if (!m_expected.seriesII.contains(cables[0]))
        m_expected.seriesII << cables[0];
    // Overwritten at each measurement: if the same affected cable is measured beside another
    // influencing one, its one series takes the new name in the chart.
    m_expected.influencingII[cables[0]] = cables[1];
    ++m_stats["measured in Part II"];
    expectBoxes({}, QStringLiteral("Part II «Измерить»"));
}

// Clears both grids, both series and the last measured cables, but of the entered values only the
// frequencies. The voltages and the state of their button stay, so Part II can be measured again
// at once. measuredII needs no clearing, since expectedTable() ignores it while lastPartII is
// empty.
void TestRandomStudent::resetPressed()
{
    for (QStringList *row : {&m_expected.partI[0], &m_expected.partI[1], &m_expected.partII[0], &m_expected.partII[1]})
        *row = QStringList(5, QString());
    m_expected.frequencies.clear();
    m_expected.enterFrequenciesEnabled = true;
    m_expected.lastPartI.clear();
    m_expected.lastPartII.clear();
    m_expected.seriesI.clear();
    m_expected.seriesII.clear();
    m_expected.influencingII.clear();
    // The program's own handler has run by now, so the cable boxes of both parts must already be
    // empty, the one of the hidden Part II included.
    for (QComboBox *box : {Form1->cb1, Form3->cb1, Form3->cb2})
        if (!box->currentText().isEmpty())
            fail(QStringLiteral("«Сброс» left %1 in %2").arg(Shorten(box->currentText()), nameOf(box)));
    ++m_stats["resets"];
    expectBoxes({}, QStringLiteral("«Сброс»"));
}

// ---------------------------------------------------------------------------
// The checks

void TestRandomStudent::check()
{
    QStringList problems;
    if (const QList<ShownBox> boxes = takeBoxes(); !boxes.isEmpty())
        for (const ShownBox &box : boxes)
            problems << QStringLiteral("unexpected ") + Describe(box);
    if (QWidget *popup = QApplication::activePopupWidget())
        problems << QStringLiteral("a popup was left open: ") + nameOf(popup);
    // The lists and grids are compared even after termination, when the windows themselves no
    // longer matter.
    if (m_expected.stage != Stage::Terminated) {
        checkWindows(problems);
        checkControls(problems);
    }
    checkValues(problems);
    if (!problems.isEmpty())
        fail(problems.join(QStringLiteral("; ")));
}

// Derives the complete set of windows from the model and compares both ways: nothing else may be
// visible, and each expected one must be. Exactly one of the three main windows belongs to each
// stage; dialogs and the help may stand beside it.
void TestRandomStudent::checkWindows(QStringList &problems)
{
    const Stage stage = m_expected.stage;
    QList<QWidget *> expected;
    if (stage == Stage::StartScreen)
        expected << Form5;
    if (stage == Stage::PartI)
        expected << Form1;
    if (stage == Stage::PartII)
        expected << Form3;
    if (m_expected.frequencyDialogOpen)
        expected << Form2;
    if (m_expected.voltageDialogOpen)
        expected << Form4;
    if (m_expected.helpOpen)
        expected << report::ExistingHelpWindow();
    // An opened chart is expected only while its own part is on screen. On the way to the other
    // part it must disappear, and return with its part, without the model's flag changing.
    if (stage == Stage::PartI && m_expected.chartIOpen)
        expected << ResultsMenu::Of(Form1)->ChartWindow();
    if (stage == Stage::PartII && m_expected.chartIIOpen)
        expected << ResultsMenu::Of(Form3)->ChartWindow();

    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !expected.contains(window))
            problems << QStringLiteral("unexpected window on screen: %1 «%2»").arg(nameOf(window), window->windowTitle());
    for (QWidget *window : expected) {
        // The help and chart windows are looked up and may be missing even though the model says
        // they were opened.
        if (!window) {
            problems << QStringLiteral("a chart or the help window was opened, yet there is none");
            continue;
        }
        if (!window->isVisible())
            problems << nameOf(window) + QStringLiteral(" is not on screen");
        // A window is inert when it was open before a modal run that is still going on began; one
        // opened within the run is not.
        const bool inert = (window == Form2 && m_expected.frequencyDialogInert)
                           || (window == Form4 && m_expected.voltageDialogInert)
                           || (window == report::ExistingHelpWindow()
                               && (m_expected.helpInertI || m_expected.helpInertII));
        // True in both wrong cases: enabled although inert, or disabled although it should be
        // usable.
        if (window->isEnabled() == inert)
            problems << nameOf(window) + (inert ? QStringLiteral(" is usable while Part II runs")
                                                : QStringLiteral(" is disabled"));
    }
    // Part II runs inside Part I's run, so Part I's must still be active in both stages.
    if (Form1->InModalRun() != (stage == Stage::PartI || stage == Stage::PartII))
        problems << QStringLiteral("Part I's modal run: %1").arg(Form1->InModalRun());
    if (Form3->InModalRun() != (stage == Stage::PartII))
        problems << QStringLiteral("Part II's modal run: %1").arg(Form3->InModalRun());
}

// Restates the enabling rules from the model and the boxes' current text. Controls of a hidden
// window are passed over, since only what the student can see has to be right.
void TestRandomStudent::checkControls(QStringList &problems)
{
    auto rule = [&](QWidget *control, bool enabled) {
        // Asks for the state up to the window but not of the window itself. A dialog made inert by
        // a modal run would otherwise report all its controls as disabled and hide their own
        // state.
        if (control->isEnabledTo(control->window()) != enabled)
            problems << QStringLiteral("%1 is %2").arg(nameOf(control), enabled ? "disabled" : "enabled");
    };
    if (Form5->isVisible())
        rule(Form5->BitBtn1, true);
    if (Form1->isVisible()) {
        // Both conditions are needed: some text in the cable box, whether or not it names a cable,
        // and a complete set of frequencies. An unknown name leaves the button on and is refused
        // when it is pressed.
        rule(Form1->bb2, !Form1->cb1->currentText().isEmpty() && m_expected.frequencies.size() >= ValuesPerEntry);
        // Part I's cable box waits for the frequencies; the two of Part II, checked below, are
        // usable from the start.
        rule(Form1->cb1, m_expected.frequencies.size() >= ValuesPerEntry);
        rule(Form1->BitBtn3, m_expected.enterFrequenciesEnabled);
        rule(Form1->BitBtn1, true);
        rule(Form1->BitBtn2, true);
        rule(Form1->BitBtn4, true);
        // The grid is display-only, yet takes the focus, so that its cells
        // can be read cell by cell.
        rule(Form1->sg1, true);
        const QString title = Form1->gb2->title();
        const QString cable = Form1->cb1->currentText();
        // With a cable the caption must be the title, a blank and that text. With an empty box
        // both the bare title and the title with a trailing blank are accepted.
        if (title != PartITitle + QLatin1Char(' ') + cable && !(cable.isEmpty() && title == PartITitle))
            problems << QStringLiteral("group caption %1 with cable %2").arg(Shorten(title), Shorten(cable));
    }
    if (Form3->isVisible()) {
        rule(Form3->Bb1, !Form3->cb1->currentText().isEmpty() && !Form3->cb2->currentText().isEmpty()
                             && m_expected.voltages.size() >= ValuesPerEntry);
        rule(Form3->BitBtn1, m_expected.enterVoltagesEnabled);
        rule(Form3->BitBtn2, true);
        rule(Form3->BitBtn4, true);
        rule(Form3->cb1, true);
        rule(Form3->cb2, true);
        rule(Form3->sg1, true);
    }
    for (EntryDialog *dialog : {static_cast<EntryDialog *>(Form2), static_cast<EntryDialog *>(Form4)}) {
        if (!dialog->isVisible())
            continue;
        // Counts accepted values only, so a refused text must leave the caption where it was.
        const int entered = (dialog == Form2 ? m_expected.frequencies : m_expected.voltages).size();
        if (dialog->windowTitle() != Prompt(entered))
            problems << QStringLiteral("%1 caption %2 with %3 values entered")
                            .arg(nameOf(dialog), Shorten(dialog->windowTitle()))
                            .arg(entered);
        rule(dialog->findChild<QLineEdit *>(), true);
        rule(dialog->BitBtn1, true);
        rule(dialog->BitBtn2, true);
    }
}

// Compares data rather than appearance and therefore covers both parts after each event, the
// hidden one too: an action in one part must not disturb the other's lists, grid or series.
void TestRandomStudent::checkValues(QStringList &problems)
{
    auto list = [&](const ValueList &values, const QStringList &expected, const char *what) {
        QStringList texts;
        for (int i = 0; i < values.Count(); ++i)
            texts << values[i];
        if (texts != expected)
            problems << QStringLiteral("%1 [%2], expected [%3]")
                            .arg(QString::fromLatin1(what), texts.join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
    };
    list(Form1->lb1, m_expected.frequencies, "frequency list");
    list(Form3->ListBox1, m_expected.voltages, "voltage list");

    // The program's Cell takes the column first and the row second, while the model is stored by
    // row, so the indices are crossed here. The reference to an array of two keeps the number of
    // rows part of the type.
    auto grid = [&](ResultsGrid *sg, const QStringList &headers, const QStringList (&rows)[2]) {
        for (int r = 0; r < 2; ++r) {
            if (sg->Cell(0, r) != headers[r])
                problems << QStringLiteral("%1 cell (0, %2) holds %3").arg(nameOf(sg)).arg(r).arg(Shorten(sg->Cell(0, r)));
            for (int c = 1; c <= 5; ++c)
                if (sg->Cell(c, r) != rows[r][c - 1])
                    problems << QStringLiteral("%1 cell (%2, %3) holds %4, expected %5")
                                    .arg(nameOf(sg))
                                    .arg(c)
                                    .arg(r)
                                    .arg(Shorten(sg->Cell(c, r)), Shorten(rows[r][c - 1]));
        }
    };
    // The labels are compared with their leading blanks, unlike in the copied table, where they
    // are trimmed.
    grid(Form1->sg1, {QStringLiteral("Параметр"), QStringLiteral("     КЗД")}, m_expected.partI);
    grid(Form3->sg1, {QStringLiteral("U вых, В"), QStringLiteral("U об, В")}, m_expected.partII);

    // The measured series, in the log and, once there is one, in the chart.
    auto series = [&](const ExerciseForm *form, const QStringList &expected, const QStringList &expectedDrawn) {
        QStringList logged;
        for (const report::Series &s : ResultsMenu::Of(form)->Measurements().AllSeries())
            logged << s.cable;
        if (logged != expected)
            problems << QStringLiteral("%1 measured [%2], expected [%3]")
                            .arg(nameOf(form), logged.join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
        if (const report::ChartWindow *chart = ResultsMenu::Of(form)->ChartWindow()) {
            QStringList drawn;
            for (const QAbstractSeries *line : chart->Chart()->series())
                drawn << line->name();
            if (drawn != expectedDrawn)
                problems << QStringLiteral("%1's chart draws [%2], expected [%3]")
                                .arg(nameOf(form), drawn.join(QLatin1Char('|')), expectedDrawn.join(QLatin1Char('|')));
        }
    };
    // Part II's chart names the pair, for example "МКСАБп-1Х4 (влияющий МКСБ-4Х4)", while the log
    // holds the affected cable alone.
    QStringList drawnII;
    for (const QString &cable : m_expected.seriesII)
        drawnII << QStringLiteral("%1 (влияющий %2)").arg(cable, m_expected.influencingII.value(cable));
    series(Form1, m_expected.seriesI, m_expected.seriesI);
    series(Form3, m_expected.seriesII, drawnII);
}

// ---------------------------------------------------------------------------
// The student's repertoire

QList<Candidate> TestRandomStudent::candidates()
{
    QList<Candidate> list;
    // Visible is enough here: windows blocked by a modal run are included, because clicks and
    // close requests on them must have no effect.
    for (QWidget *window : {static_cast<QWidget *>(Form5), static_cast<QWidget *>(Form1),
                            static_cast<QWidget *>(Form2), static_cast<QWidget *>(Form3),
                            static_cast<QWidget *>(Form4)})
        if (window->isVisible())
            addWindowSteps(list, window);
    auto usable = [](QWidget *widget) { return widget->isVisible() && widget->isEnabled(); };
    if (usable(Form2))
        addDialogSteps(list, Form2, Form2->Edit1, 50, 1000);
    if (usable(Form4))
        addDialogSteps(list, Form4, Form4->e1, 5, 25);
    for (QComboBox *box : {Form1->cb1, Form3->cb1, Form3->cb2})
        if (usable(box))
            addCableBoxSteps(list, box);
    for (ExerciseForm *form : {static_cast<ExerciseForm *>(Form1), static_cast<ExerciseForm *>(Form3)}) {
        if (usable(form))
            addResultsSteps(list, form);
        if (ResultsMenu::Of(form)->ChartWindow() && usable(ResultsMenu::Of(form)->ChartWindow()))
            addChartSteps(list, form);
    }
    addHelpSteps(list);
    for (ExerciseForm *window : {static_cast<ExerciseForm *>(Form1), static_cast<ExerciseForm *>(Form3)})
        if (usable(window))
            addProtocolSteps(list, window);
    return list;
}

// Weights are relative: with an ordinary button at 1.5, "Выход" at 0.02 is picked 75 times less
// often. Higher values there would end most sessions before a measurement.
double TestRandomStudent::buttonWeight(const QAbstractButton *button) const
{
    if (button == Form1->BitBtn4 || button == Form3->BitBtn4)
        return 0.02;  // «Выход»: sessions long enough to get somewhere
    if (button == Form1->BitBtn2 || button == Form3->BitBtn2)
        return 0.6;   // switches between the parts
    if (button == Form1->BitBtn1)
        return 0.4;   // «Сброс»
    if (button == Form2->BitBtn2 || button == Form4->BitBtn2)
        return 0.3;   // «Отмена»
    return 1.5;
}

// Offers what works on any window: closing it, clicking its buttons, pressing a key on a focused
// control and clicking the grid. Apart from closing the start screen, the steps state no outcome;
// the model moves only through the buttons' signals, and check() reports anything else that
// changed.
void TestRandomStudent::addWindowSteps(QList<Candidate> &list, QWidget *window)
{
    // A close request from outside, disabled windows included.
    const bool dialog = window == Form2 || window == Form4;
    const bool enabled = window->isEnabled();
    // Closing an enabled main window is rare at 0.01, while dialogs and blocked windows, where the
    // exercise goes on afterwards, get 0.3. No window is named for activation, as such a request
    // does not come through the student's focus.
    list << Candidate{dialog || !enabled ? 0.3 : 0.01, [this, window, enabled] {
                          return Step{QStringLiteral("close request on ") + nameOf(window), [this, window, enabled] {
                                          requestClose(window);
                                          // Closing the start screen ends the program.
                                          if (window == Form5 && enabled)
                                              m_expected.stage = Stage::Terminated;
                                      }};
                      }};

    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // The window's own; a chart window is a child of its exercise window.
        if (!button->isVisible() || button->window() != window)
            continue;
        QPointer<QAbstractButton> target(button);
        // No expectation changes for these clicks, so any effect they have appears as a difference
        // in the next check.
        if (!button->isEnabled()) {
            // Clicks on what is disabled or inert do nothing.
            list << Candidate{0.2, [this, target] {
                                  return Step{QStringLiteral("click disabled ") + nameOf(target), [target] {
                                                  click(target);
                                              }};
                              }, window};
            continue;
        }
        list << Candidate{buttonWeight(button), [this, target] {
                              return Step{QStringLiteral("click ") + nameOf(target), [target] { click(target); }};
                          }, window};
    }
    if (!enabled)
        return;

    // A key on a control the student has put the focus on: Enter and Space
    // on a button, Tab onwards from there, the arrows in a grid, and the rest.
    QList<QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // The edit inside a cable box is left out because the box itself is already in the list;
        // its keys are handled by addCableBoxSteps() as well.
        const bool focusable = qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)
                               || dynamic_cast<ResultsGrid *>(control)
                               || (qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control->parent()));
        if (focusable && control->isVisible() && control->isEnabled() && control->window() == window)
            controls << control;
    }
    if (!controls.isEmpty()) {
        list << Candidate{1.0, [this, controls] {
                              QWidget *target = m_dice.pick(controls);
                              const Key key = m_dice.pick(EditKeys);
                              return Step{QStringLiteral("%1 on %2").arg(key.name, nameOf(target)), [target, key] {
                                              // The focus is set first, as by a click, and the key
                                              // then goes to the proxy if the control passes its
                                              // focus on. Otherwise the key would arrive at a
                                              // widget that does not hold the focus.
                                              target->setFocus(Qt::MouseFocusReason);
                                              QTest::keyClick(target->focusProxy() ? target->focusProxy() : target,
                                                              key.key, key.modifiers);
                                          }};
                          }, window};
    }
    if (ResultsGrid *grid = window->findChild<ResultsGrid *>()) {
        list << Candidate{0.1, [this, grid] {
                              return Step{QStringLiteral("click ") + nameOf(grid), [grid] { click(grid); }};
                          }, window};
    }
}

// Ways of emptying a text before typing, or of typing over what is there.
QString TestRandomStudent::clearing(int how)
{
    switch (how) {
    case 0: return QStringLiteral("after Ctrl+A");
    case 1: return QStringLiteral("after End and 15 Backspace");
    case 2: return QStringLiteral("after Home, Shift+End");
    default: return QStringLiteral("over what is there");
    }
}

void TestRandomStudent::clearText(QWidget *target, int how)
{
    switch (how) {
    case 0:
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        break;
    case 1:
        QTest::keyClick(target, Qt::Key_End);
        // Fifteen are enough for ordinary values but not for long texts: of 20 characters, 5
        // remain and the new text is added to them.
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(target, Qt::Key_Backspace);
        break;
    case 2:
        QTest::keyClick(target, Qt::Key_Home);
        // Leaves the text selected, so the first typed character replaces it; with an empty typed
        // text it stays.
        QTest::keyClick(target, Qt::Key_End, Qt::ShiftModifier);
        break;
    default:
        break;
    }
}

// The steps only type and press. What an entry means is decided in valueEntered(), from the text
// in the box when the button went down, so text left over from an earlier step is judged correctly
// too.
void TestRandomStudent::addDialogSteps(QList<Candidate> &list, EntryDialog *dialog, QLineEdit *edit, int minimum,
                                       int maximum)
{
    // Type a value and enter it: the way the exercise goes on.
    list << Candidate{6.0, [this, dialog, edit, minimum, maximum] {
                          const QString text = valueText(minimum, maximum);
                          const int clearing = m_dice.below(5);
                          // Of ten endings, 0 to 5 press Enter, 6 the keypad's Enter, 7 and 8
                          // click the button, and 9 leaves the text standing for a later step.
                          const int ending = m_dice.below(10);
                          const QString ends = ending < 6   ? QStringLiteral(", Enter")
                                               : ending < 7 ? QStringLiteral(", keypad Enter")
                                               : ending < 9 ? QStringLiteral(", click «Ввести»")
                                                            : QString();
                          // The function needs its class name here because the local number called
                          // clearing hides it.
                          return Step{QStringLiteral("type %1 into %2 %3%4")
                                          .arg(Shorten(text), nameOf(edit), TestRandomStudent::clearing(clearing), ends),
                                      [dialog, edit, text, clearing, ending] {
                                          edit->setFocus(Qt::MouseFocusReason);
                                          clearText(edit, clearing);
                                          type(edit, text);
                                          if (ending < 6)
                                              QTest::keyClick(edit, Qt::Key_Return);
                                          else if (ending < 7)
                                              QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
                                          else if (ending < 9)
                                              click(dialog->BitBtn1);
                                      }};
                      }, dialog};
    // Keys in the edit box.
    list << Candidate{1.0, [this, edit] {
                          const Key key = m_dice.pick(EditKeys);
                          return Step{QStringLiteral("%1 in %2").arg(key.name, nameOf(edit)),
                                      [edit, key] {
                                          edit->setFocus(Qt::MouseFocusReason);
                                          QTest::keyClick(edit, key.key, key.modifiers);
                                      }};
                      }, dialog};
    // Random text without entering it.
    list << Candidate{0.5, [this, edit] {
                          const QString text = randomText(1 + m_dice.below(12));
                          return Step{QStringLiteral("type %1 into %2").arg(Shorten(text), nameOf(edit)),
                                      [edit, text] {
                                          edit->setFocus(Qt::MouseFocusReason);
                                          type(edit, text);
                                      }};
                      }, dialog};
}

// Combines choosing from the list, typing and single keys. None of them touches the model: the
// box's text is read directly when the controls are checked or the measure button goes down.
void TestRandomStudent::addCableBoxSteps(QList<Candidate> &list, QComboBox *box)
{
    list << Candidate{3.0, [this, box] { return chooseFromList(box); }, box->window()};
    list << Candidate{1.5, [this, box] {
                          // Three times in five a real name, otherwise one that is usually close
                          // to a name but not in the list, which the measure button has to refuse.
                          const QString text = m_dice.chance(60) ? Cable(m_dice.below(CableCount)) : cableText();
                          const int clearing = m_dice.below(5);
                          const bool enter = m_dice.chance(30);
                          return Step{QStringLiteral("type %1 into %2 %3%4")
                                          .arg(Shorten(text), nameOf(box), TestRandomStudent::clearing(clearing),
                                               enter ? QStringLiteral(", Enter") : QString()),
                                      [box, text, clearing, enter] {
                                          box->setFocus(Qt::MouseFocusReason);
                                          clearText(box->lineEdit(), clearing);
                                          type(box->lineEdit(), text);
                                          if (enter)
                                              QTest::keyClick(box->lineEdit(), Qt::Key_Return);
                                      }};
                      }, box->window()};
    list << Candidate{1.0, [this, box] {
                          const Key key = m_dice.pick(EditKeys);
                          // Most keys go to the inner edit, the rest to the box itself, where Up,
                          // Down and Space take another way through Qt's handling.
                          QWidget *target = m_dice.chance(70) ? static_cast<QWidget *>(box->lineEdit()) : box;
                          return Step{QStringLiteral("%1 in %2").arg(key.name, nameOf(box)),
                                      [box, target, key] {
                                          box->setFocus(Qt::MouseFocusReason);
                                          QTest::keyClick(target, key.key, key.modifiers);
                                      }};
                      }, box->window()};
}

// F1 in any usable window opens the help; Escape or a close request closes it.
void TestRandomStudent::addHelpSteps(QList<Candidate> &list)
{
    report::HelpWindow *help = report::ExistingHelpWindow();
    // The chart windows do not exist until they are first opened, so null entries are possible and
    // are removed before the loop.
    QList<QWidget *> windows{Form5, Form1, Form2, Form3, Form4, ResultsMenu::Of(Form1)->ChartWindow(), ResultsMenu::Of(Form3)->ChartWindow()};
    if (help)
        windows << help;
    windows.removeAll(nullptr);
    for (QWidget *window : windows) {
        if (!window->isVisible() || !window->isEnabled())
            continue;
        list << Candidate{0.1, [this, window] {
                              return Step{QStringLiteral("F1 in ") + nameOf(window), [this, window] {
                                              // The key goes to the control that has the focus, as
                                              // from a real keyboard; a disabled or missing one is
                                              // replaced by the window.
                                              QWidget *focus = window->focusWidget();
                                              QTest::keyClick(focus && focus->isEnabled() ? focus : window, Qt::Key_F1);
                                              m_expected.helpOpen = true;
                                              // Asking for the help again makes a blocked help
                                              // window usable, so both inert flags are cleared
                                              // together with opening it.
                                              m_expected.helpInertI = m_expected.helpInertII = false;
                                              ++m_stats["help opened"];
                                              expectBoxes({}, QStringLiteral("F1"));
                                          }};
                          }, window};
    }
    if (!help || !help->isVisible())
        return;
    // The state is captured when the step is offered. On a blocked help window the close request
    // must do nothing, so the model changes only if it was usable.
    const bool usable = help->isEnabled();
    if (usable) {
        list << Candidate{0.3, [this, help] {
                              return Step{QStringLiteral("Escape in the help"), [this, help] {
                                              QTest::keyClick(help->Text, Qt::Key_Escape);
                                              m_expected.helpOpen = false;
                                          }};
                          }, help};
    }
    list << Candidate{0.1, [this, help, usable] {
                          return Step{QStringLiteral("close request on the help"), [this, help, usable] {
                                          requestClose(help);
                                          if (usable)
                                              m_expected.helpOpen = false;
                                      }};
                      }};
}

// "Печать протокола…" and "Сохранить протокол в PDF…", by their keys or from
// the results menu; and "Справка", the menu's last item.
void TestRandomStudent::addProtocolSteps(QList<Candidate> &list, ExerciseForm *window)
{
    const bool printers = !QPrinterInfo::availablePrinters().isEmpty();
    list << Candidate{0.2, [this, window, printers] {
                          // 0 print, 1 save, 2 help; by the key or from the menu.
                          const int item = printers ? 1 + m_dice.below(2) : m_dice.below(3);
                          const bool fromMenu = m_dice.chance(40);
                          // For a save, 0 to 4 name a new file, 5 and 6 the first file, 7 the
                          // folder itself, and 8 and 9 leave the path empty, which stands for a
                          // cancelled dialog.
                          const int answer = m_dice.below(10);
                          QString path;
                          QString how = item == 0 ? QStringLiteral("print") : item == 2 ? QStringLiteral("help")
                                                                                          : QStringLiteral("save");
                          if (item == 1) {
                              // Mostly a new file, sometimes one saved before, the
                              // folder itself, or the dialog cancelled.
                              if (answer < 5)
                                  path = m_protocolFolder.filePath(QStringLiteral("протокол %1.pdf").arg(m_protocolsSaved));
                              else if (answer < 7)
                                  path = m_protocolFolder.filePath(QStringLiteral("протокол 0.pdf"));
                              else if (answer < 8)
                                  path = m_protocolFolder.path();
                              how += path.isEmpty() ? QStringLiteral(", cancelled") : QStringLiteral(" as ") + Shorten(path);
                          }
                          return Step{QStringLiteral("%1 in %2 %3")
                                          .arg(how, nameOf(window),
                                               fromMenu ? QStringLiteral("from the menu") : QStringLiteral("by its key")),
                                      [this, window, item, fromMenu, path, answer] {
                                          // Set before the key or the menu is used, because the
                                          // path question is answered from this member while the
                                          // save is under way.
                                          m_protocolPath = path;
                                          // A file saved before is replaced: at once, or
                                          // after a first "Нет" that brings the dialog back.
                                          const bool existed = QFileInfo(path).isFile();
                                          // Only answer 5 refuses, and only if the file is there.
                                          // The dialog then returns, gets the same path again, and
                                          // the question comes a second time, hence 2 questions
                                          // below; with answer 6 it is 1.
                                          const bool refusedOnce = existed && answer == 5;
                                          if (refusedOnce)
                                              answerNext(QMessageBox::No);
                                          // Counted before the action, so that a refused or
                                          // cancelled save can be shown to have left nothing
                                          // behind.
                                          const int files = int(QDir(m_protocolFolder.path()).entryList(QDir::Files).size());
                                          if (fromMenu) {
                                              QTest::keyClick(window, Qt::Key_Menu);
                                              QMenu *menu = ResultsMenu::Of(window)->Menu();
                                              if (!menu || !menu->isVisible()) {
                                                  fail(QStringLiteral("the Menu key opened no menu"));
                                                  return;
                                              }
                                              // Past the table and the chart to the item.
                                              for (int i = 0; i < 3 + item; ++i)
                                                  QTest::keyClick(menu, Qt::Key_Down);
                                              QTest::keyClick(menu, Qt::Key_Return);
                                          } else {
                                              // F1 goes without a modifier, the other two with
                                              // Ctrl.
                                              const Qt::Key key = item == 0 ? Qt::Key_P : item == 1 ? Qt::Key_S : Qt::Key_F1;
                                              QTest::keyClick(window, key, item == 2 ? Qt::NoModifier : Qt::ControlModifier);
                                          }
                                          protocolDone(item == 0 ? QStringLiteral("print")
                                                       : item == 1 ? QStringLiteral("save")
                                                                   : QStringLiteral("help"),
                                                       path, files, existed ? (refusedOnce ? 2 : 1) : 0);
                                      }};
                      }, window};
}

// Judges the result once the key or menu choice has returned. The word in how selects the case and
// has to match the three literals the caller passes; questions is the number of replace questions
// expected before a successful save.
void TestRandomStudent::protocolDone(const QString &how, const QString &path, int filesBefore, int questions)
{
    if (how == QLatin1String("help")) {
        m_expected.helpOpen = true;
        // As with F1, opening the help from the menu also frees it from an earlier modal run.
        m_expected.helpInertI = m_expected.helpInertII = false;
        ++m_stats["help opened"];
        expectBoxes({}, QStringLiteral("«Справка»"));
        return;
    }
    if (how == QLatin1String("print")) {
        ++m_stats["protocols printed without a printer"];
        expectBoxes({errorBox(report::NoPrinterMessage)}, QStringLiteral("«Печать протокола…»"));
        return;
    }
    const int files = int(QDir(m_protocolFolder.path()).entryList(QDir::Files).size());
    // The chosen path is an existing folder, so exactly one message must appear, naming it with
    // the platform's separators.
    if (path == m_protocolFolder.path()) {
        ++m_stats["protocols refused"];
        expectBoxes({errorBox(QStringLiteral("Не удалось сохранить протокол в файл «%1»: под этим именем уже есть папка.")
                                  .arg(QDir::toNativeSeparators(path)))},
                    QStringLiteral("«Сохранить протокол в PDF…» as the folder"));
    } else if (path.isEmpty()) {
        expectBoxes({}, QStringLiteral("«Сохранить протокол в PDF…», cancelled"));
    } else {
        const ShownBox question{QStringLiteral("Замена файла"), ReplaceQuestion(path), QMessageBox::Question};
        // A list with that many copies of one question: none for a new file, one for a replaced
        // file, two after a first refusal.
        expectBoxes(QList<ShownBox>(questions, question), QStringLiteral("«Сохранить протокол в PDF…»"));
        QFile file(path);
        // Five bytes are enough to tell a PDF from an empty or foreign file; the content is not
        // examined here.
        if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-"))
            fail(QStringLiteral("no PDF was saved as ") + Shorten(path));
        // Only a save under the next free number moves the counter. With 3 saved, "протокол 3.pdf"
        // makes it 4, while replacing "протокол 0.pdf" leaves it. If nothing was saved yet, the
        // first file is itself the next one.
        if (path.endsWith(QStringLiteral("протокол %1.pdf").arg(m_protocolsSaved)))
            ++m_protocolsSaved;
        ++m_stats["protocols saved"];
        return;
    }
    // Reached by the refused and the cancelled save only, as the successful one has returned
    // above.
    if (files != filesBefore)
        fail(QStringLiteral("a protocol that was not saved left a file"));
}

// Draws how the list is opened and how the choice is made. The conditions on choosing and opening
// stand twice, once for the description and once for the action, and must stay equal, or the log
// would tell of a different step than the one performed.
Step TestRandomStudent::chooseFromList(QComboBox *box)
{
    const int opening = m_dice.below(3);
    const int item = m_dice.below(CableCount);
    const int choosing = m_dice.below(5);
    // From 0 to CableCount + 1, so it includes no move at all and moves past the end of the list.
    const int downs = m_dice.below(CableCount + 2);
    QString what = QStringLiteral("open the list of %1 by %2").arg(nameOf(box), opening == 0   ? "F4"
                                                                            : opening == 1 ? "Alt+Down"
                                                                                           : "a click on the arrow");
    // The popup ignores a mouse release that follows soon after the click
    // that opened it, so after a click on the arrow the choice is by keys.
    if (choosing <= 1 && opening != 2)
        what += QStringLiteral(", click ") + Shorten(Cable(item));
    else if (choosing <= 3)
        what += QStringLiteral(", Down ×%1, Enter").arg(downs);
    else
        what += QStringLiteral(", Escape");
    return Step{what, [box, opening, item, choosing, downs] {
                    box->setFocus(Qt::MouseFocusReason);
                    if (opening == 0)
                        QTest::keyClick(box, Qt::Key_F4);
                    else if (opening == 1)
                        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
                    else
                        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
                    QAbstractItemView *view = box->view();
                    // The list did not open, for instance because the key was not taken; without a
                    // popup there is nothing to choose.
                    if (!view->isVisible())
                        return;
                    if (choosing <= 1 && opening != 2) {
                        const QModelIndex index = box->model()->index(item, 0);
                        // A cable further down may be outside the visible part, and a click at its
                        // position would then miss the viewport.
                        view->scrollTo(index);
                        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                        // Events come faster than a hand: a release too soon after an
                        // earlier click on the arrow is not taken as a choice. The press
                        // has made the item current, and Enter chooses it.
                        if (view->isVisible())
                            QTest::keyClick(view, Qt::Key_Return);
                    } else if (choosing <= 3) {
                        for (int i = 0; i < downs; ++i)
                            QTest::keyClick(view, Qt::Key_Down);
                        QTest::keyClick(view, Qt::Key_Return);
                    } else {
                        QTest::keyClick(view, Qt::Key_Escape);
                    }
                    // Enter with no item highlighted leaves the list open; the
                    // student closes it.
                    if (view->isVisible())
                        QTest::keyClick(view, Qt::Key_Escape);
                }};
}

QString TestRandomStudent::expectedTable(const ExerciseForm *form) const
{
    const bool partI = form == Form1;
    QString title = partI ? PartITitle : PartIITitle;
    if (partI && !m_expected.lastPartI.isEmpty())
        title += QLatin1Char(' ') + m_expected.lastPartI;
    if (!partI && !m_expected.lastPartII.isEmpty())
        title += QStringLiteral(": влияющий %1, подверженный %2").arg(m_expected.lastPartII[0], m_expected.lastPartII[1]);
    const QStringList labels = partI ? QStringList{QStringLiteral("Параметр"), QStringLiteral("КЗД")}
                                     : QStringList{QStringLiteral("U вых, В"), QStringLiteral("U об, В")};
    QString text = title.trimmed() + QLatin1Char('\n');
    for (int r = 0; r < 2; ++r) {
        QStringList cells{labels[r]};
        const QStringList *rows = partI                              ? m_expected.partI
                                  : m_expected.lastPartII.isEmpty() ? m_expected.partII
                                                                    : m_expected.measuredII;
        for (const QString &cell : rows[r])
            cells << cell.trimmed();
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// The text must match exactly, while of the HTML form only the presence of a table is required.
// Callers put other text on the clipboard first, so a copy that did nothing cannot pass with the
// table left from an earlier step.
void TestRandomStudent::checkTableCopied(const ExerciseForm *form, const QString &after)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const QString expected = expectedTable(form);
    if (!data || data->text() != expected)
        fail(QStringLiteral("after %1 the clipboard holds %2, expected %3")
                 .arg(after, Shorten(data ? data->text() : QString()), Shorten(expected)));
    else if (!data->hasHtml() || !data->html().contains(QStringLiteral("<table")))
        fail(QStringLiteral("after %1 the clipboard has no HTML table").arg(after));
    ++m_stats["tables copied"];
}

void TestRandomStudent::addResultsSteps(QList<Candidate> &list, ExerciseForm *form)
{
    QList<QWidget *> controls;
    for (QWidget *control : form->findChildren<QWidget *>())
        if ((qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)) && control->isVisible()
            && control->isEnabled() && control->window() == form)
            controls << control;
    // The steps below pick from this list, and pick() needs at least one element.
    if (controls.isEmpty())
        return;
    ResultsGrid *grid = form == Form1 ? Form1->sg1 : Form3->sg1;
    // Refers to a field of m_expected, not to a local variable, so the steps may keep it after
    // this function returns. A new session assigns into the same object and leaves the reference
    // valid.
    bool &chartOpen = form == Form1 ? m_expected.chartIOpen : m_expected.chartIIOpen;

    // Ctrl+C with the focus somewhere in the window: the table, or the
    // selection of a cable box's edit.
    list << Candidate{0.4, [this, form, controls] {
                          QWidget *target = m_dice.pick(controls);
                          return Step{QStringLiteral("Ctrl+C on ") + nameOf(target), [this, form, target] {
                                          target->setFocus(Qt::MouseFocusReason);
                                          auto *box = qobject_cast<QComboBox *>(target);
                                          // Read after the focus was set, because getting the
                                          // focus may change what is selected in the edit.
                                          const QString selected = box ? box->lineEdit()->selectedText() : QString();
                                          QGuiApplication::clipboard()->setText(QStringLiteral("—"));
                                          QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
                                          // With a selection in the cable box, Ctrl+C belongs to
                                          // the edit and must copy just that text; in all other
                                          // cases it copies the table.
                                          if (selected.isEmpty()) {
                                              checkTableCopied(form, QStringLiteral("Ctrl+C"));
                                          } else if (QGuiApplication::clipboard()->text() != selected) {
                                              fail(QStringLiteral("Ctrl+C in %1 copied %2, not its selection %3")
                                                       .arg(nameOf(box), Shorten(QGuiApplication::clipboard()->text()),
                                                            Shorten(selected)));
                                          }
                                      }};
                      }, form};
    list << Candidate{0.3, [this, form, controls, &chartOpen] {
                          QWidget *target = m_dice.pick(controls);
                          return Step{QStringLiteral("Ctrl+G on ") + nameOf(target), [form, target, &chartOpen] {
                                          target->setFocus(Qt::MouseFocusReason);
                                          QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
                                          // If the form has a chart window after the key, it is
                                          // expected on screen from now on, and checkWindows()
                                          // verifies that.
                                          chartOpen = ResultsMenu::Of(form)->ChartWindow() != nullptr;
                                      }};
                      }, form};
    // The results menu, opened three ways, an item chosen or Escape.
    list << Candidate{0.3, [this, form, controls, grid, &chartOpen] {
                          QWidget *target = m_dice.pick(controls);
                          const int opening = m_dice.below(3);
                          const int choice = m_dice.below(3);
                          const QString how = opening == 0   ? QStringLiteral("the right button on ") + nameOf(grid)
                                              : opening == 1 ? QStringLiteral("the Menu key on ") + nameOf(target)
                                                             : QStringLiteral("Shift+F10 on ") + nameOf(target);
                          const QString what = choice == 0   ? QStringLiteral("«Копировать таблицу»")
                                               : choice == 1 ? QStringLiteral("«График…»")
                                                             : QStringLiteral("Escape");
                          return Step{QStringLiteral("results menu by %1, %2").arg(how, what),
                                      [this, form, target, grid, opening, choice, &chartOpen] {
                                          if (opening == 0) {
                                              QWindow *window = form->windowHandle();
                                              // The middle of the grid in the coordinates of the
                                              // native window, to which the click is sent.
                                              // Delivered there, a right click also produces the
                                              // request for a context menu; sent straight to a
                                              // widget it would be only a press and a release.
                                              const QPoint at = window->mapFromGlobal(
                                                  grid->viewport()->mapToGlobal(grid->viewport()->rect().center()));
                                              QTest::mouseClick(window, Qt::RightButton, {}, at);
                                          } else {
                                              target->setFocus(Qt::MouseFocusReason);
                                              if (opening == 1)
                                                  QTest::keyClick(target, Qt::Key_Menu);
                                              else
                                                  QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
                                          }
                                          QMenu *menu = ResultsMenu::Of(form)->Menu();
                                          if (!menu || !menu->isVisible()) {
                                              fail(QStringLiteral("the results menu did not open"));
                                              return;
                                          }
                                          // Replaced after the menu has opened and before an item
                                          // is chosen, so the table can only come from this
                                          // choice.
                                          QGuiApplication::clipboard()->setText(QStringLiteral("—"));
                                          if (choice == 2) {
                                              QTest::keyClick(menu, Qt::Key_Escape);
                                              return;
                                          }
                                          for (int i = 0; i <= choice; ++i)
                                              QTest::keyClick(menu, Qt::Key_Down);
                                          QTest::keyClick(menu, Qt::Key_Return);
                                          if (choice == 0)
                                              checkTableCopied(form, QStringLiteral("«Копировать таблицу»"));
                                          else
                                              chartOpen = ResultsMenu::Of(form)->ChartWindow() != nullptr;
                                      }};
                      }, form};
}

// The caller has made sure that the chart window exists. These steps work on the chart's own keys
// and button, while its series are compared in checkValues().
void TestRandomStudent::addChartSteps(QList<Candidate> &list, ExerciseForm *form)
{
    report::ChartWindow *chart = ResultsMenu::Of(form)->ChartWindow();
    bool &chartOpen = form == Form1 ? m_expected.chartIOpen : m_expected.chartIIOpen;
    const QString name = nameOf(form) + QStringLiteral("'s chart");
    list << Candidate{0.3, [this, chart, name] {
                          return Step{QStringLiteral("Ctrl+C on ") + name, [this, chart] {
                                          // An image from an earlier copy would otherwise hide a
                                          // key that did nothing.
                                          QGuiApplication::clipboard()->clear();
                                          QTest::keyClick(chart->View(), Qt::Key_C, Qt::ControlModifier);
                                          if (QGuiApplication::clipboard()->image().isNull())
                                              fail(QStringLiteral("Ctrl+C in the chart window copied no image"));
                                          ++m_stats["charts copied"];
                                      }};
                      }, chart};
    list << Candidate{0.3, [this, chart, name, &chartOpen] {
                          const bool escape = m_dice.chance(50);
                          return Step{(escape ? QStringLiteral("Escape on ") : QStringLiteral("close request on ")) + name,
                                      [chart, escape, &chartOpen] {
                                          if (escape)
                                              QTest::keyClick(chart->View(), Qt::Key_Escape);
                                          else
                                              requestClose(chart);
                                          // The window object may live on after closing. The flag
                                          // says that it must no longer be visible, which the next
                                          // check tests.
                                          chartOpen = false;
                                      }};
                      }, chart};
    // Saving, into the scratch folder or under a regular file, where it
    // cannot succeed; by the button or by Ctrl+S.
    list << Candidate{0.1, [this, chart, name] {
                          const bool possible = m_dice.chance(60);
                          const bool button = m_dice.chance(50);
                          return Step{QStringLiteral("save %1 %2 by %3")
                                          .arg(name, possible ? QStringLiteral("into the scratch folder")
                                                              : QStringLiteral("under a regular file"),
                                               button ? QStringLiteral("«Сохранить изображение…»") : QStringLiteral("Ctrl+S")),
                                      [this, chart, possible, button] {
                                          const QString file = m_scratch.filePath(QStringLiteral("file"));
                                          if (!QFile::exists(file)) {
                                              QFile f(file);
                                              if (!f.open(QIODevice::WriteOnly))
                                                  fail(QStringLiteral("the scratch folder takes no file"));
                                          }
                                          // The second path treats a regular file as if it were a
                                          // folder, so no user and no platform right can make this
                                          // save succeed.
                                          m_savePath = possible ? m_scratch.filePath(QStringLiteral("chart.png"))
                                                                : file + QStringLiteral("/chart.png");
                                          // Removes the picture of an earlier save: no replace
                                          // question comes, and a PNG found afterwards was written
                                          // by this step.
                                          QFile::remove(m_savePath);
                                          if (button)
                                              click(chart->SaveButton());
                                          else
                                              QTest::keyClick(chart->View(), Qt::Key_S, Qt::ControlModifier);
                                          const QList<ShownBox> boxes = takeBoxes();
                                          if (possible) {
                                              if (!boxes.isEmpty() || QImageReader(m_savePath).format() != "png")
                                                  fail(QStringLiteral("the chart was not saved as PNG into ") + m_savePath);
                                              // Both outcomes are counted here, since saving a
                                              // chart has no button that the model watches in
                                              // watchSession().
                                              ++m_stats["charts saved"];
                                          } else if (boxes.size() != 1 || boxes[0].caption != QStringLiteral("Ошибка")
                                                     || !boxes[0].text.startsWith(
                                                         QStringLiteral("Не удалось сохранить изображение в файл «"))) {
                                              fail(QStringLiteral("saving under a regular file showed %1 boxes")
                                                       .arg(boxes.size()));
                                          } else {
                                              ++m_stats["saves refused"];
                                          }
                                      }};
                      }, chart};
}

// Makes the text for one entry: 11 of 20 draws give a value in range, the other nine kinds one
// draw each. Nothing here says whether a text is valid; valueEntered() finds that out by
// converting it, so new kinds can be added without stating their outcome.
QString TestRandomStudent::valueText(int minimum, int maximum)
{
    const int roll = m_dice.below(20);
    if (roll < 11) {
        // A value in range, in one of the forms the conversion reads.
        const int value = minimum + m_dice.below(maximum - minimum + 1);
        const QString decimal = QString::number(value);
        QString hex = QString::number(value, 16);
        if (m_dice.chance(50))
            hex = hex.toUpper();
        // For 100 the forms are "0100" with up to three zeros, "+100", blanks before the number,
        // "$64", "0x64" and "x64". The draws 6 to 8 leave the plain "100".
        switch (m_dice.below(9)) {
        case 0: return QString(1 + m_dice.below(3), QLatin1Char('0')) + decimal;
        case 1: return QStringLiteral("+") + decimal;
        case 2: return QString(1 + m_dice.below(3), QLatin1Char(' ')) + decimal;
        case 3: return QStringLiteral("$") + hex;
        case 4: return (m_dice.chance(50) ? QStringLiteral("0x") : QStringLiteral("0X")) + hex;
        case 5: return (m_dice.chance(50) ? QStringLiteral("x") : QStringLiteral("X")) + hex;
        default: return decimal;
        }
    }
    switch (roll) {
    case 11: {
        // Just outside and far outside the range. For frequencies this gives 49, 1001, 0, -50, -1,
        // 10000 and 25, for voltages 4, 26, 0, -5, -1, 250 and 2.
        const QList<int> outside{minimum - 1, maximum + 1, 0, -minimum, -1, maximum * 10, minimum / 2};
        return QString::number(m_dice.pick(outside));
    }
    case 12:
        // Numbers at and just beyond the ends of the 32-bit range, in decimal and hexadecimal, and
        // zeros with a sign or many leading zeros.
        return m_dice.pick(QStringList{"2147483647", "2147483648", "-2147483648", "-2147483649", "$FFFFFFFF",
                                       "$80000000", "0x7FFFFFFF", "$100000000", "99999999999999999999",
                                       "-0", "+0", "0000000000000000000000100"});
    case 13:
        // From none to three blanks, so this includes pressing "Ввести" with an empty text.
        return QString(m_dice.below(4), QLatin1Char(' '));
    case 14:
        // A valid number followed or interrupted by something else: blanks, no-break spaces, a
        // decimal sign, an exponent or a unit.
        return m_dice.pick(QStringList{"100 ", "1 00", "12.5", "12,5", "1e2", "10\u00a0", "\u00a012", "20В",
                                       "100Гц", "12 ,В", "5 В"});
    case 15:
        return m_dice.pick(QStringList{"абв", "пятьдесят", "сто", "Ж", "МКСБ-4Х4", "ёЁ", "Ввести", "x"});
    case 16:
        // Signs and hexadecimal prefixes that are alone, doubled or in an unusual order.
        return m_dice.pick(QStringList{"+", "-", "--5", "+-5", "-$10", "+0x10", "$", "0x", "X", "$G1", "0xZ",
                                       "$-1", "0x+1", "x 10", "$ 10"});
    case 17: {
        QString digits;
        // 30 to 429 digits, far more than an int or a 64-bit number can hold.
        const int length = 30 + m_dice.below(400);
        for (int i = 0; i < length; ++i)
            digits += QChar(QLatin1Char('0' + m_dice.below(10)));
        return digits;
    }
    case 18:
        return randomText(1 + m_dice.below(20));
    default:
        // Digits that Unicode knows but that are not the ASCII ones, and a zero-width space hidden
        // inside a number.
        return m_dice.pick(QStringList{"١٠٠", "１００", "10\u200b0", "½", "²5", "٥"});
    }
}

// Turns a real name into one that mostly differs from it slightly. Some draws may still give a
// listed name; the measurement slots look up the text that was actually in the box, so nothing
// depends on a miss.
QString TestRandomStudent::cableText()
{
    QString name = Cable(m_dice.below(CableCount));
    switch (m_dice.below(8)) {
    case 0:
        // One character up to all but the last, so the prefix is never the whole name; a name
        // needs at least two characters for this.
        return name.left(1 + m_dice.below(static_cast<int>(name.size()) - 1));  // a prefix
    case 1: {
        // Latin look-alikes of the Cyrillic letters.
        const QString cyrillic = QStringLiteral("МКСХТАБ");
        const QString latin = QStringLiteral("MKCXTAB");
        // The two strings are paired by position and must have equal length. Each letter is
        // exchanged throughout the name or not at all, with even chances, so the name may also
        // stay as it was.
        for (int i = 0; i < cyrillic.size(); ++i)
            if (m_dice.chance(50))
                name.replace(cyrillic[i], latin[i]);
        return name;
    }
    case 2:
        return m_dice.chance(50) ? name.toLower() : name.toUpper();
    case 3:
        return m_dice.chance(50) ? name + QLatin1Char(' ') : QLatin1Char(' ') + name;
    case 4:
        // Repeats the ending: "МКСБ-4Х4" becomes "МКСБ-4Х4Х4".
        return name + name.right(2);
    case 5: {
        QString text;
        const int length = 100 + m_dice.below(300);
        // Whole names are added until at least 100 to 399 characters are reached, so the text may
        // be a little longer than drawn.
        while (text.size() < length)
            text += name;
        return text;
    }
    case 6:
        return valueText(50, 1000);
    default:
        return randomText(1 + m_dice.below(15));
    }
}

// Each character is one draw from the pool, which mixes digits, signs, hexadecimal prefixes and
// letters of both alphabets, so that short results are sometimes valid numbers. Changing the pool
// changes the replay of each seed that comes through here.
QString TestRandomStudent::randomText(int length)
{
    static const QString pool = QStringLiteral("0123456789 +-$xX.,абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗ"
                                               "ИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯabcdefABCDEFМКСХ№!?/()*%");
    QString text;
    for (int i = 0; i < length; ++i)
        text += pool[m_dice.below(static_cast<int>(pool.size()))];
    return text;
}

LAB14_UI_TEST_MAIN(TestRandomStudent)
#include "tst_random_student.moc"
