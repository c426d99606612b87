#include "application.h"

#include "messagebox.h"

#include <QAction>
#include <QMessageBox>
#include <QPointer>

namespace {
// Shows a message box over the active window and gives the keyboard back to
// that window when the box is answered, window manager or not.
void showBox(QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    RunMessageBox(box);
    if (owner && owner->isVisible())
        owner->activateWindow();
}
} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The program ends by Terminate() or by closing the start screen, never
    // because its last visible window was hidden.
    setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowStandardError(error);
        return true;
    }
}

QString StandardErrorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowStandardError(const std::exception &error)
{
    showBox(QMessageBox::Critical, QCoreApplication::translate("Application", ApplicationTitle),
            StandardErrorText(QString::fromUtf8(error.what())));
}

void ShowErrorMessage(const QString &text)
{
    showBox(QMessageBox::NoIcon, QCoreApplication::translate("Application", "Ошибка"), text);
}

QAction *AddWindowAction(QWidget *window, const QString &text, const QKeySequence &key, std::function<void()> handler)
{
    auto *action = new QAction(text, window);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, Guarded(std::move(handler)));
    window->addAction(action);
    return action;
}
