#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "program.h"

int main(int, char **argv)
{
    // Without a display there is nothing to show: say so and end (status 1).
    if (!DisplayNamed())
        return 1;
    // The program takes no command-line options; Qt sees the program name only.
    int argc = 1;
    StartNoSessionBus();
    StartFontSetUp();
    WatchDisplayConnection(true);
    Application application(argc, argv);
    WatchDisplayConnection(false);
    FinishFontSetUp();
    return RunProgram();
}
