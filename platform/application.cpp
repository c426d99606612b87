#include "application.h"

#include "form.h"

#include <QMessageBox>

namespace {
bool terminated = false;
bool inEventLoop = false;
} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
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

void Terminate()
{
    terminated = true;
    BaseForm::EndAllModalRuns();
    if (inEventLoop)
        QCoreApplication::exit(0);
}

void ResetTermination()
{
    terminated = false;
}

bool IsTerminated()
{
    return terminated;
}

int RunEventLoop()
{
    if (terminated)
        return 0;
    inEventLoop = true;
    const int status = QApplication::exec();
    inEventLoop = false;
    return status;
}

QString StandardErrorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowStandardError(const std::exception &error)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle,
                    StandardErrorText(QString::fromUtf8(error.what())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void ShowErrorMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ошибка"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
