#include "exerciseform.h"

#include "controls.h"
#include "model/screening.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/keydown.h"
#include "platform/resultsgrid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

ExerciseForm::ExerciseForm(QSize clientSize) : BaseForm(QString(), clientSize, TitleBar::NoButtons)
{
}

QComboBox *ExerciseForm::createCableBox(QWidget *group, const QRect &place, std::function<void(int &key)> keyDown)
{
    QComboBox *box = CreateCableComboBox(group, place);
    OnKeyDown(box, std::move(keyDown));
    connect(box, &QComboBox::editTextChanged, this, [this] { Timer1Timer(); });
    // Ctrl+C copies the edit's selection, or the results table when there is none.
    box->installEventFilter(this);
    return box;
}

bool ExerciseForm::RefuseUnknownCables(std::initializer_list<const QComboBox *> boxes)
{
    for (const QComboBox *box : boxes) {
        if (CableIndex(box->currentText().toStdString()) < 0) {
            ShowErrorMessage(tr("Выберите марку кабеля из списка"));
            return true;
        }
    }
    return false;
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

bool ExerciseForm::eventFilter(QObject *watched, QEvent *event)
{
    // A cable box's edit claims Ctrl+C before the window's shortcut (the
    // results menu's copy of the table) can see it; it keeps it only when it
    // has a selection to copy.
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

void ExerciseForm::FocusFirstResult(ResultsGrid *grid, const QString &measured)
{
    grid->FocusCell(1, 1);
    // The reader reads the row of results without their frequencies or
    // voltages; the pairs are told once.
    Announce(this, measured);
}

void ExerciseForm::AnnounceCleared()
{
    // Emptying the cable boxes moves their text cursors, which draws a
    // screen reader's attention to a box that has no focus; the focused
    // control is presented again first, then the message.
    if (QWidget *focus = focusWidget(); focus && focus->hasFocus())
        PresentFocusAgain(focus);
    Announce(this, tr("Результаты измерения очищены"));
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
