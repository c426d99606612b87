#pragma once

#include "platform/translations.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The program's command line, read in one place. Without arguments the
// program starts as ever, with its windows; the rest is the teacher's, and
// opens no window:
//   lab14 --check FILE|FOLDER…      the check of protocols: its table,
//                                   tab-separated with a header, on
//                                   standard output; exit status 0 when
//                                   every file holds, 1 when one does not,
//                                   2 when one could not be checked
//   lab14 --variant-cards FILE.pdf  the variant cards, saved
//   lab14 --answer-key FILE.pdf     the answer key, saved (exit status 1,
//                                   the message on standard error, when a
//                                   document could not be saved)
//   --lang en|ru                    the language of the table, the
//                                   documents and the messages (ru unless
//                                   given)
//   --help                          the usage, on standard error
// A wrong command line says what is wrong and the usage, on standard
// error, with exit status 2. "--" ends the options: every argument after
// it is a file.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum Action { Windows, Check, VariantCards, AnswerKey, Usage, Wrong };
    // What is wrong with a Wrong command line.
    enum Fault { NoFault, UnknownOption, UnknownLanguage, NoValue, NoFiles, OneFile, TwoActions, NoAction };

    Action action = Windows;
    QStringList files; // Check: the files and folders; VariantCards, AnswerKey: the one file
    Language language = Language::Russian;
    Fault fault = NoFault;
    QString argument; // the argument a fault is about

    static CommandLine Parse(const QStringList &arguments);

    // The usage, and for a Wrong command line what is wrong, in the
    // interface's language.
    QString UsageText() const;
};

// Does what a command line other than CommandLine::Windows asks, with its
// own application object (a QCoreApplication for the check, which needs no
// display; a QGuiApplication for the documents, on the offscreen platform
// where no display is named); returns the exit status. program is the
// program's name as started (argv[0]).
int RunCommandLine(const CommandLine &line, char *program);
