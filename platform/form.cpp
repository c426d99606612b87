#include "form.h"

#include "application.h"
#include "colours.h"
#include "display.h"
#include "termination.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// The windows whose modal runs are under way, innermost last.
std::vector<BaseForm *> modalStack;

// Our windows are plain widgets, which assistive technology would see as
// anonymous panes; this presents each as a window or a dialog with its caption.
QAccessibleInterface *formAccessible(const QString &, QObject *object)
{
    auto *form = qobject_cast<BaseForm *>(object);
    if (!form)
        return nullptr;
    return new QAccessibleWidget(form, form->WindowKind() == BaseForm::Kind::Dialog ? QAccessible::Dialog
                                                                                    : QAccessible::Window);
}
} // namespace

BaseForm::BaseForm(const QString &caption, QSize clientSize, TitleBar titleBar, Kind kind)
    : QWidget(nullptr, (kind == Kind::Dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | (titleBar == TitleBar::CloseButton ? Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                                                : Qt::WindowFlags())),
      m_kind(kind)
{
    static const bool factoryInstalled = (QAccessible::installFactory(formAccessible), true);
    Q_UNUSED(factoryInstalled);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    Paint(this, Teal, Qt::black);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(clientSize.width() / 2, clientSize.height() / 2));
    }
}

BaseForm::~BaseForm()
{
    // A window destroyed during its run must leave the stack, or ActivateCurrentRun() would follow
    // a dangling pointer.
    modalStack.erase(std::remove(modalStack.begin(), modalStack.end(), this), modalStack.end());
}

int BaseForm::ShowModal()
{
    m_modalResult = mrNone;
    // Each window disabled, with the control that had its focus: disabling
    // a window takes the focus from it, and enabled again it would give the
    // focus to the first control of its tab order that takes it.
    struct Disabled {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    std::vector<Disabled> disabled;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible() && window->isEnabled()) {
            disabled.push_back({window, window->focusWidget()});
            window->setEnabled(false);
        }
    }
    show();
    raise();
    activateWindow();

    QEventLoop loop;
    m_loop = &loop;
    modalStack.push_back(this);
    RunModalLoop(loop);
    modalStack.erase(std::remove(modalStack.begin(), modalStack.end(), this), modalStack.end());
    m_loop = nullptr;

    for (const Disabled &window : disabled) {
        if (!window.window)
            continue;
        window.window->setEnabled(true);
        const QWidget *focus = window.focus;
        if (focus && focus->window() == window.window && focus->isEnabled() && focus->isVisibleTo(window.window))
            window.focus->setFocus(Qt::OtherFocusReason);
    }
    hide();
    return m_modalResult;
}

void BaseForm::SetModalResult(int result)
{
    // The result is stored before the loop is told to exit, as ShowModal() returns it afterwards.
    // Setting mrNone leaves the run going.
    m_modalResult = result;
    if (result != mrNone && m_loop)
        m_loop->exit();
}

bool BaseForm::ActivateCurrentRun()
{
    if (modalStack.empty() || !modalStack.back()->isVisible())
        return false;
    modalStack.back()->activateWindow();
    return true;
}

void BaseForm::KeepAbove(QWidget *opener)
{
    // windowHandle() is null until a native window exists; winId() forces its creation, here and
    // for the opener's window below.
    winId();
    if (!opener)
        return;
    QWidget *window = opener->window();
    window->winId();
    windowHandle()->setTransientParent(window->windowHandle());
}

void BaseForm::GiveKeyboardBack(QWidget *opener)
{
    if (!ActivateCurrentRun() && opener && opener->isVisible())
        opener->activateWindow();
}

void BaseForm::SetDefaultButton(QPushButton *button)
{
    // Outside a QDialog, setDefault() does not bring Enter to the button from other controls;
    // keyPressEvent() does that through m_defaultButton.
    m_defaultButton = button;
    button->setDefault(true);
}

void BaseForm::SetCancelButton(QPushButton *button)
{
    m_cancelButton = button;
}

void BaseForm::SetButtonModalResult(QPushButton *button, int result)
{
    connect(button, &QPushButton::clicked, this, [this, result] { SetModalResult(result); });
}

void BaseForm::WhenShown(std::function<void()> step)
{
    if (m_shown)
        step();
    else
        m_whenShown.push_back(std::move(step));
}

bool BaseForm::event(QEvent *event)
{
    // The first show event comes before the window system shows the window
    // and before the subclasses' showEvent(): the controls have their fonts
    // before anything is drawn, sized or focused.
    if (event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        // m_shown is already set and the member list emptied before the steps run, so a step that
        // calls WhenShown() itself has its new step run at once instead of growing the list being
        // walked.
        for (const std::function<void()> &step : std::exchange(m_whenShown, {}))
            step();
    }
    return QWidget::event(event);
}

void BaseForm::CloseRequested()
{
    hide();
}

void BaseForm::Close()
{
    // A result already chosen is kept: after a button set mrOk, Close() does not turn it into
    // mrCancel.
    if (m_loop && m_modalResult == mrNone)
        SetModalResult(mrCancel);
    hide();
}

void BaseForm::Retranslate()
{
}

void BaseForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void BaseForm::closeEvent(QCloseEvent *event)
{
    // From outside: a disabled window stays inert; an enabled one decides
    // for itself. The event is never accepted, which would close the window
    // (see Close).
    event->ignore();
    if (isEnabled())
        Guarded([this] { CloseRequested(); })();
}

void BaseForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A dialog hides after each entry; the window titles of that entry were
    // sent through the X library too.
    if (!event->spontaneous())
        LetXlibCatchUp();
}

void BaseForm::keyPressEvent(QKeyEvent *event)
{
    QPushButton *target = nullptr;
    // The keypad's Enter carries KeypadModifier, so that modifier is let through; Enter or Escape
    // with Shift, Ctrl or Alt goes on to QWidget.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // A focused button wins over the default one, so Enter on a focused cancel button
            // cancels.
            target = qobject_cast<QPushButton *>(focusWidget());
            if (!target)
                target = m_defaultButton;
        } else if (event->key() == Qt::Key_Escape) {
            target = m_cancelButton;
        }
    }
    // The target is null if no button was set or it has been deleted. A hidden or disabled button
    // is not clicked, and the key is left to QWidget.
    if (target && target->isEnabled() && target->isVisible()) {
        target->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
}

void Place(QWidget *widget, const QRect &place)
{
    widget->setGeometry(place);
}

void SetTabOrder(std::initializer_list<QWidget *> order)
{
    // Links neighbours: a, b, c gives a to b, then b to c. An empty list or a single widget links
    // nothing.
    for (auto next = order.begin(); next != order.end() && next + 1 != order.end(); ++next)
        QWidget::setTabOrder(*next, *(next + 1));
}

void Paint(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour unless it is told to fill its background.
    widget->setAutoFillBackground(true);
}

namespace {
// Runs step now or, for a widget of a BaseForm, when that window is first shown.
void whenShown(QWidget *widget, std::function<void()> step)
{
    // The window is looked up now, so the widget must already have its parent: without one,
    // window() is the widget itself and the step runs at once.
    if (auto *form = qobject_cast<BaseForm *>(widget->window()))
        form->WhenShown(std::move(step));
    else
        step();
}
} // namespace

void SetFont(QWidget *widget, const QFont &font)
{
    // The step may run long after this call, so it holds a QPointer and does nothing if the widget
    // has been deleted.
    whenShown(widget, [target = QPointer<QWidget>(widget), font] {
        if (target)
            target->setFont(font);
    });
}

void FitToText(QLabel *label)
{
    // Call this after SetFont() for the same label; the steps keep their order, and the other way
    // round the size would be taken from the old font.
    whenShown(label, [target = QPointer<QLabel>(label)] {
        if (target)
            target->adjustSize();
    });
}
