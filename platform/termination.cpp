#include "termination.h"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>
#include <vector>

namespace {
bool terminated = false;
bool inEventLoop = false;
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

void RegisterModalLoop(QEventLoop *loop)
{
    modalLoops.push_back(loop);
}

void UnregisterModalLoop(QEventLoop *loop)
{
    modalLoops.erase(std::remove(modalLoops.begin(), modalLoops.end(), loop), modalLoops.end());
}
