#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// Asking the student where to save a file: the save dialog in the
// interface's language (Qt's own on Linux, read well by a screen reader;
// Windows' own on Windows), the question before a file is replaced, the
// answer a test gives in place of the dialog, and the announcement of a
// save. Nothing else is written: the save dialog keeps no settings (Qt's
// own dialog would remember its last folder and view in the user's
// configuration, QtProject.conf or, on Windows, the registry). The file is
// written by storage/ (SaveAtomically).

// Points Qt's user-scope settings where nothing can be read or written
// (/dev/null), so that Qt's save dialog, which would keep its last folder
// and view there, remembers nothing; called once at start-up, before any
// window is made. Nothing to do on Windows, which has its own dialog.
void KeepNoDialogSettings();

// Where the save dialog first offers to put a file of that name: the user's
// documents folder, or the home folder when there is no documents folder.
QString SuggestedSavePath(const QString &fileName);

// The save dialog, opened at suggested, showing the files of filter ("Name
// (*.ext)") and adding suffix to a name typed without one; every text of it
// in the interface's language. It asks nothing about an existing file
// (ChooseSavePath does). Returns the chosen path, or an empty text when the
// student cancels. On Windows a dialog that fails rather than being
// cancelled raises an error (std::runtime_error, SaveDialogFailure) of the
// handler that asked, for the standard error box.
QString AskForSavePath(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       const QString &suffix);

// Asks for a path, first at suggested: the save dialog (AskForSavePath, its
// arguments in the same order), or the answer a test put in its place
// (SetSavePathQuestion). A path naming an existing file is taken only when
// the student agrees to replace it (ReplaceQuestion, "Да"); "Нет" opens the
// dialog again at that path, so that another name can be given. Returns the
// path, or an empty text when the student cancels.
QString ChooseSavePath(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       const QString &suffix);

// What a test answers in place of the save dialog of every save, the
// chart's image and the protocol alike: it gets the parent (the window
// saving) and the offered path, and returns the chosen path, or an empty
// text for a cancel. An empty question brings the dialog back.
using SavePathQuestion = std::function<QString(QWidget *parent, const QString &suggested)>;
void SetSavePathQuestion(SavePathQuestion question);

// The question before an existing file is replaced, in the program's own
// message box (caption "Замена файла", "Да" and "Нет", "Нет" the default),
// run by RunMessageBox (messagebox.h), where a test answers it.
QString ReplaceQuestion(const QString &path);

// What a screen reader is told after a save: saved ("Протокол сохранён"),
// the folder and the file: «Протокол сохранён в папке «Документы»:
// Протокол ЛР14.pdf».
QString SavedMessage(const QString &saved, const QString &path);
// After a save: speaks SavedMessage to a screen reader, from the window of
// parent.
void AnnounceSaved(QWidget *parent, const QString &saved, const QString &path);

// A folder as the student names it: by its own name, a drive's root by its
// path.
QString FolderName(const QString &folder);

// What a filter ("Документ PDF (*.pdf)") calls its files: "Документ PDF".
QString FilterName(const QString &filter);

// The folder and file-type boxes of Qt's file dialog, to save or to open,
// under labels that name them, each box read by a screen reader with its
// label and its value as shown, the folder by its name («Папка: Документы»)
// and the file type without its pattern («Тип файла: Документ PDF»). Qt
// leaves both labels without their box, so that the boxes have no name.
void NameFolderAndType(QFileDialog &dialog);
