#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>

class QAction;
class QKeySequence;
class QWidget;

// The application's title, the standard error box's caption: its source
// text, shown in the interface's language (the "Application" context).
inline constexpr char ApplicationTitle[] = QT_TRANSLATE_NOOP("Application", "ЛАБОРАТОРНАЯ РАБОТА");

// The program's QApplication: catches, as a last resort, an exception that
// escaped an event handler and shows it in the standard error box.
class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Standard error box: the error's message with a full stop appended when its
// last character sorts after '.', caption ApplicationTitle, error icon, OK.
// The message is the error's own: the platform's conversion errors stay in
// English, as they are, in either language.
QString StandardErrorText(const QString &message);
void ShowStandardError(const std::exception &error);

// A message box with the caption "Ошибка" (in the interface's language), OK
// and no icon.
void ShowErrorMessage(const QString &text);

// Wraps an event handler so that an exception ends the handler, not the
// program: it is shown in the standard error box and the event loop goes on.
template <class Function>
auto Guarded(Function function)
{
    return [function] {
        try {
            function();
        } catch (const std::exception &error) {
            ShowStandardError(error);
        }
    };
}

// Connects a signal to a member handler that takes no arguments, through Guarded.
template <class Sender, class Signal, class Receiver>
void ConnectHandler(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(sender, signal, receiver, Guarded([receiver, handler] { (receiver->*handler)(); }));
}

// Adds to the window an action whose key works anywhere in the window
// (Qt::WindowShortcut) and whose handler runs through Guarded.
QAction *AddWindowAction(QWidget *window, const QString &text, const QKeySequence &key, std::function<void()> handler);
