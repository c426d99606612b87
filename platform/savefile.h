#pragma once

#include <QString>

#include <functional>

class QFileDevice;
class QSaveFile;
class QWidget;

// Writing a file the student asked for: chosen in a save dialog, written
// atomically through QSaveFile, so that a failed save leaves no file behind
// and an earlier one unchanged; what went wrong is worded in Russian for the
// message box.

// Why the file at path could not be written: what is wrong with its folder
// or its name, when that can be seen, else stage (the step that failed);
// the system's own text follows in brackets when there is one.
QString SaveFailureReason(const QString &path, const QString &stage, const QString &systemText = QString());

// Writes the file at path atomically. write puts the contents into the open
// file; it returns an empty text when it could, else the stage that failed.
// A failure to put the written file in place is "не удалось записать файл,
// возможно, диск заполнен", or what commitStage says of the file, if given.
// Returns an empty text on success, else the reason (SaveFailureReason); then
// no file was written or changed.
QString SaveAtomically(const QString &path, const std::function<QString(QSaveFile &file)> &write,
                       const std::function<QString(const QFileDevice &file)> &commitStage = {});

// Where the save dialog first offers to put a file of that name: the user's
// documents folder, or the home folder when there is no documents folder.
QString SuggestedSavePath(const QString &fileName);

// The save dialog (it asks before overwriting), opened at suggested, showing
// the files of filter and adding suffix to a name typed without one. Returns
// the chosen path, or an empty text when the student cancels.
QString AskForSavePath(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       const QString &suffix);
