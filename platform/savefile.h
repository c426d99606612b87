#pragma once

#include <QFileDevice>
#include <QString>

#include <functional>

class QByteArray;
class QWidget;

// Writing a file the student asked for: chosen in a save dialog, written
// atomically (a temporary file beside it, renamed over it), so that a failed
// save leaves no file behind and an earlier one unchanged; what went wrong is
// worded for the message box in the interface's language. Nothing else is written: the save
// dialog keeps no settings (Qt's own dialog would remember its last folder
// and view in the user's configuration, QtProject.conf or, on Windows, the
// registry).

// Why the file at path could not be written, in the program's own words:
// what is wrong with its name, its drive, its length, its folder or what
// stands at the path already (a read-only file or disk, a device, a FIFO,
// links that go round in a circle), when that can be seen; else the
// system's error (error, as the file reported it, and systemCode, the errno
// value on Unix or the Win32 error code on Windows that the failed call
// left), such as "на диске не хватает места"; else stage (the step that
// failed). Never the system's own text, which may be English.
QString SaveFailureReason(const QString &path, const QString &stage,
                          QFileDevice::FileError error = QFileDevice::NoError, int systemCode = 0);

// What Windows refuses in a file name (a name without its folder): a
// reserved device name such as CON or LPT1, with or without a suffix; one of
// the signs < > : " / \ | ? * or a control character; a last character that
// is a dot or a space. Returns the reason, or an empty text for a name
// Windows accepts. The save checks names with it on Windows only.
QString WindowsNameProblem(const QString &fileName);

// The message of the standard error box when Windows' save dialog fails
// rather than being cancelled: the reason for the dialog's extended error
// code (CommDlgExtendedError(), for example 0x3002 for an invalid file name,
// which names fileName), and the code. AskForSavePath raises it on Windows
// as an error (std::runtime_error) of the handler that asked.
QString SaveDialogFailure(unsigned long code, const QString &fileName);

// Writes contents to the file at path atomically: into a temporary file of
// a short name of its own in the same folder, then renamed over the path, so
// that any name the disk takes can be saved. A link is followed to the file
// it leads to; a file replaced keeps its permissions; anything but a file (a
// folder, a device, a FIFO, a link that goes round in a circle) is refused
// and left as it is. Returns an empty text on success, else the reason
// (SaveFailureReason); then no file was written or changed.
QString SaveAtomically(const QString &path, const QByteArray &contents);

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
// student cancels.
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
// message box (caption "Замена файла", "Да" and "Нет", "Нет" the default).
QString ReplaceQuestion(const QString &path);

// What a screen reader is told after a save: saved ("Протокол сохранён"),
// the folder and the file: «Протокол сохранён в папке «Документы»:
// Протокол ЛР14.pdf».
QString SavedMessage(const QString &saved, const QString &path);
// After a save: speaks SavedMessage to a screen reader, from the window of
// parent.
void AnnounceSaved(QWidget *parent, const QString &saved, const QString &path);
