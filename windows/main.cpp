#include "commandline.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "program.h"

int main(int argc, char **argv)
{
    // The teacher's commands open no window; without arguments the windows.
    const CommandLine line = CommandLine::Parse(ProgramArguments(argc, argv));
    if (line.action != CommandLine::Windows)
        return RunCommandLine(line, argv[0]);
    // Without a display there is nothing to show: say so and end (status 1).
    if (!DisplayNamed())
        return 1;
    // Qt sees the program name only.
    argc = 1;
    StartNoSessionBus();
    StartFontSetUp();
    WatchDisplayConnection(true);
    Application application(argc, argv);
    WatchDisplayConnection(false);
    FinishFontSetUp();
    return RunProgram();
}
