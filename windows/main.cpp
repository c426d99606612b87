#include "platform/application.h"
#include "program.h"

int main(int, char **argv)
{
    // The program takes no command-line options; Qt sees the program name only.
    int argc = 1;
    Application application(argc, argv);
    return RunProgram();
}
