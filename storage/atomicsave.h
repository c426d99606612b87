#pragma once

#include <QByteArray>
#include <QString>

// Writing a file the student asked for, atomically: the contents go into a
// temporary file of a short name of its own beside the target (see
// storage::TemporaryPrefix), and the temporary file then takes the target's
// name in one step. So any name the disk takes can be saved, and a save
// that fails leaves the earlier file as it was.

// Writes contents to the file at path atomically. A link is followed to the
// file it leads to; a file replaced keeps its permissions; anything but a
// file (a folder, a device, a FIFO, a link that goes round in a circle) is
// refused and left as it is, and so is a read-only file. Returns an empty
// text on success, else the reason in the interface's language
// (storage::FailureOf); then no file was written or changed.
QString SaveAtomically(const QString &path, const QByteArray &contents);
