#include "exerciseform.h"

#include "controls.h"
#include "model/screening.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/keydown.h"
#include "platform/resultsgrid.h"
#include "platform/valuelist.h"
#include "report/chart.h"
#include "report/chartwindow.h"
#include "report/helpwindow.h"
#include "report/table.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
// Every exercise window there is, for the reset of all measurements.
std::vector<ExerciseForm *> exerciseForms;
} // namespace

ExerciseForm::ExerciseForm(const QString &caption, QSize clientSize)
    : BaseForm(caption, clientSize, TitleBar::NoButtons)
{
    exerciseForms.push_back(this);
}

ExerciseForm::~ExerciseForm()
{
    exerciseForms.erase(std::remove(exerciseForms.begin(), exerciseForms.end(), this), exerciseForms.end());
}

QComboBox *ExerciseForm::createCableBox(QWidget *group, const QRect &place, const QString &name,
                                        std::function<void(int &key)> keyDown)
{
    QComboBox *box = ::CreateCableBox(group, place.x(), place.y(), place.width(), place.height());
    NameCableBox(box, name);
    OnKeyDown(box, std::move(keyDown));
    connect(box, &QComboBox::editTextChanged, this, [this] { Timer1Timer(); });
    // Ctrl+C copies the edit's selection, or the results table when there is none.
    box->installEventFilter(this);
    return box;
}

bool ExerciseForm::CablesKnown(std::initializer_list<const QComboBox *> boxes)
{
    for (const QComboBox *box : boxes) {
        if (CableIndex(box->currentText().toStdString()) < 0) {
            ShowErrorMessage(UnknownCableMessage);
            return false;
        }
    }
    return true;
}

void ExerciseForm::SetExitButton(QPushButton *button)
{
    m_exitButton = button;
}

void ExerciseForm::CloseRequested()
{
    if (m_exitButton)
        m_exitButton->click();
}

void ExerciseForm::SetResults(QGroupBox *group, ResultsGrid *grid, report::Characteristic characteristic)
{
    m_resultsGroup = group;
    m_grid = grid;
    m_measurements = std::make_unique<report::MeasurementLog>(characteristic, this);
    grid->setToolTip(QStringLiteral("Правая кнопка мыши: «Копировать таблицу» (Ctrl+C) и «График…» (Ctrl+G)"));

    m_copyTable = AddWindowAction(this, QStringLiteral("Копировать таблицу"), QKeySequence(Qt::CTRL | Qt::Key_C),
                                  [this] { CopyTable(); });
    m_openChart = AddWindowAction(this, QStringLiteral("График…"), QKeySequence(Qt::CTRL | Qt::Key_G),
                                  [this] { OpenChart(); });
    m_printProtocol = AddWindowAction(this, QStringLiteral("Печать протокола…"), QKeySequence(Qt::CTRL | Qt::Key_P),
                                      [this] { PrintProtocol(); });
    m_saveProtocol = AddWindowAction(this, QStringLiteral("Сохранить протокол в PDF…"),
                                     QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveProtocol(); });
    // F1 opens the help in every window of the program (report::InstallHelpKey);
    // here it is also the menu's last item, with its key shown.
    m_help = AddWindowAction(this, QStringLiteral("Справка"), QKeySequence(Qt::Key_F1), [] { report::ShowHelp(); });
}

void ExerciseForm::RecordMeasurement(const QString &cable, const ValueList &entered,
                                     const std::vector<double> &values, const QString &influencingCable)
{
    report::Series series;
    series.cable = cable;
    series.influencingCable = influencingCable;
    for (int i = 0; i < entered.Count(); ++i)
        series.enteredTexts.append(entered[i]);
    series.enteredLabel = m_grid->Cell(0, 0);
    series.resultLabel = m_grid->Cell(0, 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        series.results.append(m_grid->Cell(static_cast<int>(i) + 1, 1));
    series.values = values;
    m_measurements->Record(std::move(series));
}

void ExerciseForm::ClearMeasurements()
{
    for (ExerciseForm *form : exerciseForms)
        if (form->m_measurements)
            form->m_measurements->Clear();
}

report::ProtocolContent ExerciseForm::Protocol()
{
    static const report::MeasurementLog noScreening(report::Characteristic::ScreeningFactor);
    static const report::MeasurementLog noSheath(report::Characteristic::SheathVoltage);
    const report::MeasurementLog *partI = &noScreening;
    const report::MeasurementLog *partII = &noSheath;
    for (const ExerciseForm *form : exerciseForms) {
        if (!form->m_measurements)
            continue;
        if (form->m_measurements->Kind() == report::Characteristic::ScreeningFactor)
            partI = form->m_measurements.get();
        else
            partII = form->m_measurements.get();
    }
    return report::ProtocolOf(*partI, *partII, QDateTime::currentDateTime());
}

void ExerciseForm::PrintProtocol()
{
    report::PrintProtocolWithDialog(this, Protocol());
}

void ExerciseForm::SaveProtocol()
{
    report::SaveProtocolWithDialog(this, Protocol());
}

QList<QStringList> ExerciseForm::gridRows() const
{
    QList<QStringList> rows;
    for (int r = 0; r < ResultsGrid::Rows; ++r) {
        QStringList row;
        for (int c = 0; c < ResultsGrid::Columns; ++c)
            row.append(m_grid->Cell(c, r));
        rows.append(row);
    }
    return rows;
}

void ExerciseForm::CopyTable()
{
    report::CopyTable(report::TableOf(*m_measurements, gridRows()));
    Announce(this, TableCopiedMessage);
}

void ExerciseForm::OpenChart()
{
    if (!m_chart)
        m_chart = new report::ChartWindow(*m_measurements, this);
    m_chart->Open();
}

void ExerciseForm::showResultsMenu(const QPoint &globalPosition, bool byKeyboard)
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(m_copyTable);
        m_menu->addAction(m_openChart);
        m_menu->addSeparator();
        m_menu->addAction(m_printProtocol);
        m_menu->addAction(m_saveProtocol);
        m_menu->addSeparator();
        m_menu->addAction(m_help);
        // Opened from the keyboard, the menu has its first item chosen, as a
        // menu bar's menu has, and a screen reader speaks it. The window
        // system answers the opening by activating the window again, which a
        // reader presents after what it was presenting; the item is chosen a
        // moment later, so that it is presented last. A key pressed in that
        // moment chooses an item itself; a menu closed in it is left alone.
        m_chooseFirstItem = new QTimer(m_menu);
        m_chooseFirstItem->setSingleShot(true);
        m_chooseFirstItem->setInterval(200);
        connect(m_chooseFirstItem, &QTimer::timeout, m_menu, [this] {
            if (m_menu->isVisible() && !m_menu->activeAction())
                m_menu->setActiveAction(m_menu->actions().constFirst());
        });
        connect(m_menu, &QMenu::aboutToHide, m_chooseFirstItem, &QTimer::stop);
    }
    m_chooseFirstItem->stop();
    m_menu->popup(globalPosition);
    if (byKeyboard)
        m_chooseFirstItem->start();
}

void ExerciseForm::contextMenuEvent(QContextMenuEvent *event)
{
    // The right button over the results group (a click on its display-only
    // grid comes here through the group), or the keyboard anywhere.
    const bool overResults = m_resultsGroup
                             && (event->reason() == QContextMenuEvent::Keyboard
                                 || m_resultsGroup->geometry().contains(event->pos()));
    if (!overResults) {
        BaseForm::contextMenuEvent(event);
        return;
    }
    const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    showResultsMenu(byKeyboard ? m_resultsGroup->mapToGlobal(m_resultsGroup->rect().center()) : event->globalPos(),
                    byKeyboard);
    event->accept();
}

void ExerciseForm::keyPressEvent(QKeyEvent *event)
{
    // The Menu key and Shift+F10, which the windowing systems do not all turn
    // into a context-menu request.
    const bool menuKey = (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)
                         || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && m_resultsGroup) {
        showResultsMenu(m_resultsGroup->mapToGlobal(m_resultsGroup->rect().center()), true);
        event->accept();
        return;
    }
    BaseForm::keyPressEvent(event);
}

bool ExerciseForm::eventFilter(QObject *watched, QEvent *event)
{
    // A cable box's edit claims Ctrl+C before the window's shortcut can see
    // it; it keeps it only when it has a selection to copy.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *box = qobject_cast<QComboBox *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (box && box->lineEdit() && !box->lineEdit()->hasSelectedText() && key->key() == Qt::Key_C
            && key->modifiers() == Qt::ControlModifier)
            return true;
    }
    return BaseForm::eventFilter(watched, event);
}

void ExerciseForm::SetSteps(std::initializer_list<QWidget *> steps)
{
    m_steps.assign(steps.begin(), steps.end());
}

QWidget *ExerciseForm::FirstAvailableStep() const
{
    for (const QPointer<QWidget> &step : m_steps)
        if (step && step->isEnabled())
            return step;
    return nullptr;
}

void ExerciseForm::FocusStep(QWidget *step)
{
    if (!step || !step->isEnabled())
        step = FirstAvailableStep();
    if (step)
        step->setFocus(Qt::OtherFocusReason);
}

void ExerciseForm::FocusFirstResult(ResultsGrid *grid)
{
    grid->FocusCell(1, 1);
    // The reader reads the row of results without their frequencies or
    // voltages; the pairs are told once.
    if (const report::Series *measured = m_measurements->Latest())
        Announce(this, report::SeriesDescription(m_measurements->Kind(), *measured));
}

void ExerciseForm::AnnounceCleared()
{
    // Emptying the cable boxes moves their text cursors, which draws a
    // screen reader's attention to a box that has no focus; the focused
    // control is presented again first, then the message.
    if (QWidget *focus = focusWidget(); focus && focus->hasFocus())
        PresentFocusAgain(focus);
    Announce(this, QStringLiteral("Результаты измерения очищены"));
}

void ExerciseForm::showEvent(QShowEvent *event)
{
    BaseForm::showEvent(event);
    Timer1Timer();
    const QWidget *focus = focusWidget();
    if (!m_shownBefore || !focus || !focus->isEnabled() || focus == m_exitButton)
        FocusStep(nullptr);
    m_shownBefore = true;
}

bool ExerciseForm::focusNextPrevChild(bool next)
{
    // Qt moves the focus on from a control that is being disabled by asking
    // for the next one in the tab order.
    const QWidget *focus = focusWidget();
    if (focus && !focus->isEnabled()) {
        if (QWidget *step = FirstAvailableStep()) {
            step->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return BaseForm::focusNextPrevChild(next);
}
