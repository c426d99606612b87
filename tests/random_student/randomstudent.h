#pragma once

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
// Qt Test's time limit for a test function (QTEST_FUNCTION_TIMEOUT, unless
// it is set already) follows the number of events: 30 ms an event, about
// three times what the sanitizer build takes, and never less than Qt's own
// 5 minutes. ctest's limit follows it too (timeout.cmake).
//
// The student also copies the results tables (Ctrl+C, the results menu by
// The student also copies the results tables (Ctrl+C, the results menu by
// the right button, the Menu key or Shift+F10) and every measurement of a
// part at once (Ctrl+Shift+C or the menu), opens the charts (Ctrl+G or the
// menu), copies them, saves them into a scratch folder or where that cannot
// succeed, and closes them; and fills in «Студент и вариант» (Ctrl+I or the
// menu) with any text, accepting or cancelling it.
//
// The seed is printed at the start; a failure prints the seed, the event
// number and the last events, and the same seed replays the same run.
//
// One class, its parts in a file each:
//   driver.cpp    the run: seed, event loop, sessions, the names in reports
//   expected.cpp  the model: what each click means for the expected state
//   checks.cpp    the checks after every event against that state
//   actions.cpp   the student's repertoire of steps and the texts typed

#include "uitest.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <random>

class QAbstractButton;
class QComboBox;
class QEventLoop;
class QLineEdit;
class QMenu;
class EntryDialog;
class ExerciseForm;
class ResultsGrid;
class StudentDialog;

namespace report {
class ChartWindow;
}

namespace student {

constexpr quint64 DefaultSeed = 14;
constexpr int DefaultEvents = 10000;
constexpr qint64 MillisecondsPerEvent = 30;
constexpr qint64 LeastTimeLimit = 5 * 60 * 1000;

// Where the student is in the program's flow.
enum class Stage { StartScreen, PartI, PartII, Terminated };

inline const QString PartITitle = QStringLiteral("Результаты измерения КЗД");
inline const QString PartIITitle = QStringLiteral("Результаты измерения взаимного влияния между цепями");

// One series as the student measured it: the cable (Part II the affected
// one) and the influencing cable (none in Part I), the values as entered and
// the results as the grid showed them.
struct MeasuredSeries {
    QString cable, influencing;
    QStringList entered, results;
};

// What the program should show, derived from what the student did.
struct Expected {
    Stage stage = Stage::StartScreen;
    QStringList frequencies, voltages;
    bool frequencyDialogOpen = false, voltageDialogOpen = false;
    // Open when a Part II run began, so inert until it ends.
    bool frequencyDialogInert = false, voltageDialogInert = false;
    bool enterFrequenciesEnabled = true, enterVoltagesEnabled = true;
    // The help window: on screen, and made inert by the Part I or the Part
    // II run that began while it was open.
    bool helpOpen = false, helpInertI = false, helpInertII = false;
    // Columns 1 to 5 of rows 0 and 1 of the two grids.
    QStringList partI[2]{QStringList(5, QString()), QStringList(5, QString())};
    QStringList partII[2]{QStringList(5, QString()), QStringList(5, QString())};
    // Since the last reset: the cables measured last (Part II: influencing
    // and affected), and each part's series in the order of their first
    // measurement, one per cable (Part II per pair of cables), each as
    // measured last.
    QString lastPartI;
    QStringList lastPartII;
    // Part II's last measurement as the copied table has it: the voltages
    // measured, with their unit, which the grid may no longer show after a
    // reset, and the results.
    QStringList measuredII[2];
    QList<MeasuredSeries> seriesI, seriesII;
    // A chart window opened and not closed since; it shows with its part.
    bool chartIOpen = false, chartIIOpen = false;
    // «Студент и вариант» on screen, in its modal run, which makes every
    // other window inert; the help too, unless shown anew during it.
    bool studentOpen = false, helpInertStudent = false;
    // The variant last accepted there.
    int variant = 0;
};

// A reproducible source of choices: the same seed gives the same run on any
// machine (mt19937_64's sequence is fixed by the standard).
class Dice {
public:
    explicit Dice(quint64 seed) : m_engine(seed) {}
    int below(int n) { return static_cast<int>(m_engine() % static_cast<quint64>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T &pick(const QList<T> &items)
    {
        return items[below(static_cast<int>(items.size()))];
    }

private:
    std::mt19937_64 m_engine;
};

// One thing the student does, described before it is done: doing it may
// start a modal run that only ends many events later. Keys go where the
// student has put the focus, as by a click into the box first; a key sent
// past the focus would meet the window's own handling of Enter and Escape,
// which looks at the focused button.
struct Step {
    QString what;
    std::function<void()> perform;
};

struct Candidate {
    double weight;
    std::function<Step()> prepare;
    QWidget *window = nullptr; // the window the student turns to first, if any
};

// For the reports: a message box, and a text cut to a readable length.
QString Describe(const ShownBox &box);
QString Shorten(const QString &text);

} // namespace student

class TestRandomStudent : public UiTest {
    Q_OBJECT

public:
    // Sets Qt Test's time limit, which it reads once it runs the tests.
    TestRandomStudent();

private slots:
    void randomStudent();

private:
    using Stage = student::Stage;
    using Step = student::Step;
    using Candidate = student::Candidate;

    // The driver (driver.cpp): one event per turn of whatever event loop
    // runs innermost.
    void readSettings();
    void runEvents();
    void reportRun();
    void schedule(int ms);
    void turn();
    bool waiting();
    bool checkAfterEvent();
    void act();
    void startOver();
    const Candidate &pick(const QList<Candidate> &list);
    void record(const Step &step, const QList<Candidate> &list);
    void finish();
    void fail(const QString &what);

    void newSession();
    void watchSession();
    void nameWidgets();
    void watchTexts();
    void watchFlow();
    void watchHelp();
    QString nameOf(const QObject *object) const;
    int modalRuns() const;
    static bool messageBoxOpen();
    bool ticked() const;

    // The checks after every event (checks.cpp).
    void check();
    void checkWindows(QStringList &problems);
    QList<QWidget *> expectedWindows() const;
    void checkControls(QStringList &problems);
    void checkPartIControls(QStringList &problems);
    void checkPartIIControls(QStringList &problems);
    void checkDialogs(QStringList &problems);
    void rule(QStringList &problems, QWidget *control, bool enabled) const;
    void checkValues(QStringList &problems);
    void checkGrid(QStringList &problems, ResultsGrid *grid, const QStringList &headers,
                   const QStringList (&rows)[2]) const;
    void checkSeries(QStringList &problems, const ExerciseForm *form,
                     const QList<student::MeasuredSeries> &expected) const;
    void checkTableCopied(const ExerciseForm *form, const QString &after);
    void checkAllCopied(const ExerciseForm *form, const QString &after);

    // What the student's clicks mean, seen from the buttons' signals
    // (expected.cpp).
    void expectBoxes(const QList<ShownBox> &expected, const QString &after);
    void entryOpened(bool frequencies);
    void valueEntered(bool frequencies);
    void entryCancelled(bool frequencies);
    void measuredPartI();
    void measuredPartII();
    void resetPressed();
    // questions: how many times the replace question comes (a file saved before).
    void protocolDone(const QString &how, const QString &path, int filesBefore, int questions);
    void studentAnswered(bool accepted);
    // What the window's results grid is named after, and what its copy puts
    // on the clipboard: nothing before a measurement since the reset.
    QString expectedTitle(const ExerciseForm *form) const;
    QString expectedTable(const ExerciseForm *form) const;
    QString expectedAllMeasurements(const ExerciseForm *form) const;
    bool &chartOpen(const ExerciseForm *form);

    // The student's repertoire (actions.cpp).
    QList<Candidate> candidates();
    void addWindowSteps(QList<Candidate> &list, QWidget *window);
    void addButtonSteps(QList<Candidate> &list, QWidget *window);
    void addKeySteps(QList<Candidate> &list, QWidget *window);
    void addDialogSteps(QList<Candidate> &list, EntryDialog *dialog, QLineEdit *edit, int minimum, int maximum);
    Step typeValue(EntryDialog *dialog, QLineEdit *edit, int minimum, int maximum);
    void addCableBoxSteps(QList<Candidate> &list, QComboBox *box);
    Step typeInto(QWidget *target, QLineEdit *edit, const QString &text, int clearing, bool enter);
    void addHelpSteps(QList<Candidate> &list);
    void addProtocolSteps(QList<Candidate> &list, ExerciseForm *window);
    void addStudentSteps(QList<Candidate> &list, StudentDialog *dialog);
    void watchStudent(StudentDialog *dialog);
    Step protocolStep(ExerciseForm *window, bool printers);
    void useProtocol(ExerciseForm *window, int item, bool fromMenu, const QString &path, int answer);
    void addResultsSteps(QList<Candidate> &list, ExerciseForm *form);
    Step copyByKey(ExerciseForm *form, const QList<QWidget *> &controls);
    Step copyAllByKey(ExerciseForm *form, const QList<QWidget *> &controls);
    Step chartByKey(ExerciseForm *form, const QList<QWidget *> &controls);
    Step resultsMenu(ExerciseForm *form, const QList<QWidget *> &controls, ResultsGrid *grid);
    void useResultsMenu(ExerciseForm *form, QWidget *target, ResultsGrid *grid, int opening, int choice);
    void addChartSteps(QList<Candidate> &list, ExerciseForm *form);
    void saveChart(report::ChartWindow *chart, bool possible, bool button);
    double buttonWeight(const QAbstractButton *button) const;
    Step chooseFromList(QComboBox *box);
    static void openAndChoose(QComboBox *box, int opening, int item, int choosing, int downs);
    QString valueText(int minimum, int maximum);
    QString inRangeText(int minimum, int maximum);
    QString oddValueText(int roll, int minimum, int maximum);
    QString cableText();
    QString randomText(int length);
    static QString clearing(int how);
    static void clearText(QWidget *target, int how);

    QTemporaryDir m_scratch;
    QString m_savePath; // the save dialog's answer

    student::Dice m_dice{student::DefaultSeed};
    quint64 m_seed = student::DefaultSeed;
    int m_target = student::DefaultEvents;
    bool m_trace = false;

    QEventLoop *m_loop = nullptr;
    QTimer m_watchdog;
    QElapsedTimer m_sinceAction;
    bool m_done = false;
    QString m_failure;

    enum class Phase { Act, Check } m_phase = Phase::Act;
    bool m_acting = false;
    int m_runsAtAction = 0;
    int m_actionSerial = 0;
    int m_performDepth = 0;
    int m_ticks[2] = {0, 0};
    int m_ticksAtAction[2] = {0, 0};

    int m_events = 0;
    int m_session = 0;
    std::deque<QString> m_history;
    student::Expected m_expected;
    QHash<const QObject *, QString> m_names;
    QHash<const QObject *, QString> m_pressedText; // a text as it was when a button went down

    QMap<QString, int> m_stats;

    // Where "Сохранить протокол в PDF…" saves: the save dialog answers with
    // a file in this folder, the folder itself, or nothing.
    QTemporaryDir m_protocolFolder;
    QString m_protocolPath;
    int m_protocolsSaved = 0;

    // The session's «Студент и вариант», once it was made and is watched.
    QPointer<StudentDialog> m_studentDialog;
};
