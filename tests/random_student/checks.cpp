// The random student's checks after every event: the windows on screen,
// the enabling rules, and every value the windows show, against the
// expected state.

#include "randomstudent.h"

#include "help/helpwindow.h"
#include "platform/resultsgrid.h"
#include "report/chartwindow.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/controls.h"
#include "windows/Unit5.h"
#include "windows/labsession.h"
#include "windows/studentdialog.h"
#include "windows/resultsmenu.h"

#include <QAbstractSeries>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>

using namespace student;

namespace {

QString Prompt(int valuesEntered)
{
    return QStringLiteral("Введите ") + QString::number(valuesEntered + 1) + QStringLiteral("-ое значение");
}

} // namespace

void TestRandomStudent::check()
{
    QStringList problems;
    if (const QList<ShownBox> boxes = takeBoxes(); !boxes.isEmpty())
        for (const ShownBox &box : boxes)
            problems << QStringLiteral("unexpected ") + Describe(box);
    if (QWidget *popup = QApplication::activePopupWidget())
        problems << QStringLiteral("a popup was left open: ") + nameOf(popup);
    if (m_expected.stage != Stage::Terminated) {
        checkWindows(problems);
        checkControls(problems);
    }
    checkValues(problems);
    if (!problems.isEmpty())
        fail(problems.join(QStringLiteral("; ")));
}

void TestRandomStudent::checkWindows(QStringList &problems)
{
    const QList<QWidget *> expected = expectedWindows();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !expected.contains(window))
            problems
                << QStringLiteral("unexpected window on screen: %1 «%2»").arg(nameOf(window), window->windowTitle());
    for (QWidget *window : expected) {
        if (!window) {
            problems << QStringLiteral("a chart or the help window was opened, yet there is none");
            continue;
        }
        if (!window->isVisible())
            problems << nameOf(window) + QStringLiteral(" is not on screen");
        const bool help = window == ExistingHelpWindow();
        const bool inert =
            (window == Form2 && m_expected.frequencyDialogInert) || (window == Form4 && m_expected.voltageDialogInert)
            || (help && (m_expected.helpInertI || m_expected.helpInertII))
            || (m_expected.studentOpen && window != Session->StudentWindow() && (!help || m_expected.helpInertStudent));
        if (window->isEnabled() == inert)
            problems << nameOf(window)
                            + (inert ? QStringLiteral(" is usable while a later run goes on")
                                     : QStringLiteral(" is disabled"));
    }
    const Stage stage = m_expected.stage;
    if (Form1->InModalRun() != (stage == Stage::PartI || stage == Stage::PartII))
        problems << QStringLiteral("Part I's modal run: %1").arg(Form1->InModalRun());
    if (Form3->InModalRun() != (stage == Stage::PartII))
        problems << QStringLiteral("Part II's modal run: %1").arg(Form3->InModalRun());
    const StudentDialog *student = Session->StudentWindow();
    if ((student && student->InModalRun()) != m_expected.studentOpen)
        problems << QStringLiteral("«Студент и вариант»'s modal run: %1").arg(!m_expected.studentOpen);
    if (!m_expected.studentOpen && Session->Student().variant != m_expected.variant)
        problems
            << QStringLiteral("variant %1 kept, %2 accepted").arg(Session->Student().variant).arg(m_expected.variant);
}

// The windows that should be on screen; a chart or the help window that
// should be there and is not stands as a null.
QList<QWidget *> TestRandomStudent::expectedWindows() const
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
        expected << ExistingHelpWindow();
    if (stage == Stage::PartI && m_expected.chartIOpen)
        expected << ResultsMenu::Of(Form1)->ChartWindow();
    if (stage == Stage::PartII && m_expected.chartIIOpen)
        expected << ResultsMenu::Of(Form3)->ChartWindow();
    if (m_expected.studentOpen)
        expected << Session->StudentWindow();
    return expected;
}

void TestRandomStudent::rule(QStringList &problems, QWidget *control, bool enabled) const
{
    if (control->isEnabledTo(control->window()) != enabled)
        problems << QStringLiteral("%1 is %2").arg(nameOf(control), enabled ? "disabled" : "enabled");
}

void TestRandomStudent::checkControls(QStringList &problems)
{
    if (Form5->isVisible())
        rule(problems, Form5->BitBtn1, true);
    if (Form1->isVisible())
        checkPartIControls(problems);
    if (Form3->isVisible())
        checkPartIIControls(problems);
    checkDialogs(problems);
}

void TestRandomStudent::checkPartIControls(QStringList &problems)
{
    rule(problems, Form1->bb2, !Form1->cb1->currentText().isEmpty() && m_expected.frequencies.size() >= ValuesPerEntry);
    rule(problems, Form1->cb1, m_expected.frequencies.size() >= ValuesPerEntry);
    rule(problems, Form1->BitBtn3, m_expected.enterFrequenciesEnabled);
    rule(problems, Form1->BitBtn1, true);
    rule(problems, Form1->BitBtn2, true);
    rule(problems, Form1->BitBtn4, true);
    // The grid is display-only, yet takes the focus, so that its cells can
    // be read cell by cell.
    rule(problems, Form1->sg1, true);
    const QString title = Form1->gb2->title();
    const QString cable = Form1->cb1->currentText();
    if (title != PartITitle + QLatin1Char(' ') + cable && !(cable.isEmpty() && title == PartITitle))
        problems << QStringLiteral("group caption %1 with cable %2").arg(Shorten(title), Shorten(cable));
}

void TestRandomStudent::checkPartIIControls(QStringList &problems)
{
    rule(problems, Form3->Bb1,
         !Form3->cb1->currentText().isEmpty() && !Form3->cb2->currentText().isEmpty()
             && m_expected.voltages.size() >= ValuesPerEntry);
    rule(problems, Form3->BitBtn1, m_expected.enterVoltagesEnabled);
    rule(problems, Form3->BitBtn2, true);
    rule(problems, Form3->BitBtn4, true);
    rule(problems, Form3->cb1, true);
    rule(problems, Form3->cb2, true);
    rule(problems, Form3->sg1, true);
}

// The entry dialogs on screen: their prompt and their controls.
void TestRandomStudent::checkDialogs(QStringList &problems)
{
    for (EntryDialog *dialog : {static_cast<EntryDialog *>(Form2), static_cast<EntryDialog *>(Form4)}) {
        if (!dialog->isVisible())
            continue;
        const int entered = (dialog == Form2 ? m_expected.frequencies : m_expected.voltages).size();
        if (dialog->windowTitle() != Prompt(entered))
            problems << QStringLiteral("%1 caption %2 with %3 values entered")
                            .arg(nameOf(dialog), Shorten(dialog->windowTitle()))
                            .arg(entered);
        rule(problems, dialog->findChild<QLineEdit *>(), true);
        rule(problems, dialog->BitBtn1, true);
        rule(problems, dialog->BitBtn2, true);
    }
}

void TestRandomStudent::checkValues(QStringList &problems)
{
    auto list = [&](const ValueList &values, const QStringList &expected, const char *what) {
        QStringList texts;
        for (int i = 0; i < values.Count(); ++i)
            texts << values[i];
        if (texts != expected)
            problems << QStringLiteral("%1 [%2], expected [%3]")
                            .arg(QString::fromLatin1(what), texts.join(QLatin1Char('|')),
                                 expected.join(QLatin1Char('|')));
    };
    list(Form1->lb1, m_expected.frequencies, "frequency list");
    list(Form3->ListBox1, m_expected.voltages, "voltage list");

    checkGrid(problems, Form1->sg1, {QStringLiteral("Параметр"), QStringLiteral("     КЗД")}, m_expected.partI);
    checkGrid(problems, Form3->sg1, {QStringLiteral("U вых, В"), QStringLiteral("U об, В")}, m_expected.partII);
    // Screen readers name each grid after what it holds.
    const auto named = [&](const ResultsGrid *grid, const ExerciseForm *form) {
        if (grid->accessibleName() != expectedTitle(form))
            problems << QStringLiteral("%1 is named «%2», expected «%3»")
                            .arg(nameOf(grid), grid->accessibleName(), expectedTitle(form));
    };
    named(Form1->sg1, Form1);
    named(Form3->sg1, Form3);

    checkSeries(problems, Form1, m_expected.seriesI);
    checkSeries(problems, Form3, m_expected.seriesII);
}

// Rows 0 and 1 of a results grid: the row labels and columns 1 to 5.
void TestRandomStudent::checkGrid(QStringList &problems, ResultsGrid *grid, const QStringList &headers,
                                  const QStringList (&rows)[2]) const
{
    for (int r = 0; r < 2; ++r) {
        if (grid->Cell(0, r) != headers[r])
            problems
                << QStringLiteral("%1 cell (0, %2) holds %3").arg(nameOf(grid)).arg(r).arg(Shorten(grid->Cell(0, r)));
        for (int c = 1; c <= 5; ++c)
            if (grid->Cell(c, r) != rows[r][c - 1])
                problems << QStringLiteral("%1 cell (%2, %3) holds %4, expected %5")
                                .arg(nameOf(grid))
                                .arg(c)
                                .arg(r)
                                .arg(Shorten(grid->Cell(c, r)), Shorten(rows[r][c - 1]));
    }
}

// The measured series, in the log and, once there is one, in the chart.
void TestRandomStudent::checkSeries(QStringList &problems, const ExerciseForm *form,
                                    const QList<MeasuredSeries> &expected) const
{
    QStringList logged;
    for (const report::Series &s : ResultsMenu::Of(form)->Measurements().AllSeries())
        logged << s.cable + QLatin1Char('/') + s.influencingCable;
    QStringList wanted;
    QStringList expectedDrawn;
    for (const MeasuredSeries &s : expected) {
        wanted << s.cable + QLatin1Char('/') + s.influencing;
        expectedDrawn << (s.influencing.isEmpty() ? s.cable
                                                  : QStringLiteral("%1 (влияющий %2)").arg(s.cable, s.influencing));
    }
    if (logged != wanted)
        problems << QStringLiteral("%1 measured [%2], expected [%3]")
                        .arg(nameOf(form), logged.join(QLatin1Char('|')), wanted.join(QLatin1Char('|')));
    if (const report::ChartWindow *chart = ResultsMenu::Of(form)->ChartWindow()) {
        QStringList drawn;
        for (const QAbstractSeries *line : chart->Chart()->series())
            drawn << line->name();
        if (drawn != expectedDrawn)
            problems << QStringLiteral("%1's chart draws [%2], expected [%3]")
                            .arg(nameOf(form), drawn.join(QLatin1Char('|')), expectedDrawn.join(QLatin1Char('|')));
    }
}

void TestRandomStudent::checkTableCopied(const ExerciseForm *form, const QString &after)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const QString expected = expectedTable(form);
    // Nothing measured: the clipboard keeps what the step put there.
    if (expected.isEmpty()) {
        if (!data || data->text() != QStringLiteral("—") || data->hasHtml())
            fail(QStringLiteral("after %1 with nothing measured the clipboard holds %2")
                     .arg(after, Shorten(data ? data->text() : QString())));
        return;
    }
    if (!data || data->text() != expected)
        fail(QStringLiteral("after %1 the clipboard holds %2, expected %3")
                 .arg(after, Shorten(data ? data->text() : QString()), Shorten(expected)));
    else if (!data->hasHtml() || !data->html().contains(QStringLiteral("<table")))
        fail(QStringLiteral("after %1 the clipboard has no HTML table").arg(after));
    ++m_stats["tables copied"];
}

// After «Копировать все измерения»: every series of the part in one table,
// as text and as HTML; with nothing measured the clipboard as it was.
void TestRandomStudent::checkAllCopied(const ExerciseForm *form, const QString &after)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const bool measured = !(form == Form1 ? m_expected.seriesI : m_expected.seriesII).isEmpty();
    const QString expected = measured ? expectedAllMeasurements(form) : QStringLiteral("—");
    if (!data || data->text() != expected)
        fail(QStringLiteral("after %1 the clipboard holds %2, expected %3")
                 .arg(after, Shorten(data ? data->text() : QString()), Shorten(expected)));
    else if (measured && (!data->hasHtml() || !data->html().contains(QStringLiteral("<table"))))
        fail(QStringLiteral("after %1 the clipboard has no HTML table").arg(after));
    ++m_stats[measured ? "all measurements copied" : "all measurements copied with nothing measured"];
}
