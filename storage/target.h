#pragma once

#include "failure.h"

#include <QFileDevice>
#include <QString>

// Where a save writes and what stands in its way, worked out in one place:
// the file at the end of the path's links, its real folder, and what is
// wrong with either before anything is written. Every reason a save gives
// is judged by that file and that folder, also where the path is a link.

namespace storage {

// The temporary file a save writes before it takes the target's name: a
// short name of its own beside the target (".lab14-" and six small Latin
// letters or digits), so that any name the disk allows for the target can be
// saved, on disks without anonymous temporary files too (FAT, exFAT, network
// shares, Windows).
inline constexpr char TemporaryPrefix[] = ".lab14-";
inline constexpr int TemporaryLetters = 6;

// Whether name (without a folder) is one of those temporary files' names.
bool IsTemporaryName(const QString &name);

struct SaveTarget {
    // The path as given, absolute.
    QString path;
    // The file the save writes: where the path's chain of links ends (a link
    // to nothing names the file to be made), the path itself when it is no
    // link; its folder and its name.
    QString file;
    QString folder;
    QString name;
    // What keeps the save from starting: the path's name (Windows), its
    // drive (Windows), its length, its folder or the file's, what stands at
    // the path: a folder, a device, a FIFO, a socket, links that go round in
    // a circle, all of which a save leaves as they are. Why::None when
    // nothing does.
    Failure problem;
};

SaveTarget ResolveTarget(const QString &path);

// Whether the file may not be written: the user's rights say so or, for
// root, whom no rights stop, no one may write it (its mode has no write
// permission); on Windows its read-only mark.
bool IsReadOnlyFile(const QString &file);

// Why a save to the target failed: what keeps it from starting; else the
// system's error (error, as the file reported it, and code, the errno value
// on Unix or the Win32 error code on Windows that the failed call left),
// when the program words it and it says more than a lack of rights; else a
// read-only disk, file or folder; else the lack of rights the system
// reported, or nothing (Why::None).
Failure FailureOf(const SaveTarget &target, QFileDevice::FileError error = QFileDevice::NoError, int code = 0);

// FailureOf in words, or stage's words (the step that failed) when nothing
// more is known.
QString ReasonFor(const SaveTarget &target, Why stage, QFileDevice::FileError error = QFileDevice::NoError,
                  int code = 0);

} // namespace storage

// Why the file at path could not be written, in the program's own words
// (storage::FailureOf of the path's target); else stage (the step that
// failed). Never the system's own text, which may be English.
QString SaveFailureReason(const QString &path, const QString &stage,
                          QFileDevice::FileError error = QFileDevice::NoError, int systemCode = 0);
