#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Asking for files to read: several files at once, or a folder, in the
// interface's language (Qt's own dialog on Linux, as the save dialog is;
// Windows' own there), opened in the user's documents folder. Nothing of
// it is kept: the dialog remembers no folder (KeepNoDialogSettings).

enum class OpenWhat { Files, Folder };

// The open dialog: what files (of filter, "Name (*.ext)") or which folder;
// the chosen paths, none when cancelled. Or the answer a test put in its
// place (SetOpenPathsQuestion).
QStringList ChooseOpenPaths(QWidget *parent, const QString &caption, const QString &filter, OpenWhat what);

// What a test answers in place of the open dialog: it gets the parent and
// what is asked for, and returns the paths, or none for a cancel. An empty
// question brings the dialog back.
using OpenPathsQuestion = std::function<QStringList(QWidget *parent, OpenWhat what)>;
void SetOpenPathsQuestion(OpenPathsQuestion question);
