#include "termination.h"

#include "form.h"

#include <QApplication>

namespace {
bool terminated = false;
bool inEventLoop = false;
} // namespace

void Terminate()
{
    terminated = true;
    BaseForm::EndModalRuns();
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
