#pragma once

#include <QString>
#include <QStringList>

// The command line of a windowed program: its arguments as the system
// gives them (on Windows from the command line in UTF-16, whatever the code
// page; on Unix the bytes as file names), and text written to standard
// output and standard error, UTF-8 into a file or a pipe. On Windows a
// windowed program has no console of its own: the text goes to the
// standard output or error it was given (redirected into a file or a pipe),
// else to the console of the program that started it, when there is one
// (a command prompt); into a console as UTF-16, so that Cyrillic shows.

// The arguments after the program's name.
QStringList ProgramArguments(int argc, char **argv);

void WriteOutput(const QString &text);
void WriteError(const QString &text);
