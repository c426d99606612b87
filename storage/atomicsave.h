#pragma once

#include <QByteArray>
#include <QString>

// Writing a file the student asked for, atomically: the contents go into a
// temporary file of a short name of its own beside the target (see
// storage::TemporaryPrefix), are put on the disk, and the temporary file
// then takes the target's name in one step. So any name the disk takes can
// be saved, and a save that fails leaves the earlier file as it was and no
// file of its own behind.

// Writes contents to the file at path atomically. A link is followed to the
// file it leads to; anything but a file there (a folder, a device, a FIFO, a
// link that goes round in a circle) is refused and left as it is, and so is
// a read-only file. A file replaced keeps its owner and its permissions
// exactly, or is left as it is with the reason. Every step is checked: the
// writes, putting the contents on the disk (a failed flush or sync fails
// the save) and, after the new name, the folder's record of it. On Unix the
// temporary file is made only as a new file (no link followed), its owner
// and permissions are set on the open file, and before it takes the
// target's name the program makes sure that the name still leads to it and
// that the folder is still where it was; temporary files of this program
// that an earlier save left beside the target (it was killed, the computer
// lost power) are removed when they are the user's own and older than
// StaleTemporaryAge. Returns an empty text on success, else the reason in
// the interface's language (storage::FailureOf, or what changed during the
// write); then no file was written or changed, save the one case that a
// folder could not record the new name on its disk, when the file has its
// new contents but may lose them with the power.
QString SaveAtomically(const QString &path, const QByteArray &contents);

namespace storage {

// How old, in seconds since it was last written, a temporary file of this
// program must be to be taken for one a save left behind: far longer than
// any save writes, so that another running copy's save is never touched.
inline constexpr int StaleTemporaryAge = 10 * 60;

} // namespace storage
