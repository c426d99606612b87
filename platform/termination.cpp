#include "termination.h"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>
#include <vector>

namespace {
bool terminated = false;
bool inEventLoop = false;
// The loops of the modal runs under way, innermost last.
std::vector<QEventLoop *> modalLoops;
} // namespace

void Terminate()
{
    terminated = true;
    for (QEventLoop *loop : modalLoops)
        loop->exit();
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

void RunModalLoop(QEventLoop &loop)
{
    if (terminated)
        return;
    modalLoops.push_back(&loop);
    loop.exec(QEventLoop::DialogExec);
    modalLoops.erase(std::remove(modalLoops.begin(), modalLoops.end(), &loop), modalLoops.end());
}
