#pragma once

#include <QString>

// File names that the system takes whole.

// The longest file name (without its folder) the system takes: 255 bytes
// in the system's encoding (UTF-8) on Linux, as ext4, Btrfs, XFS and tmpfs
// have it; 255 UTF-16 units on Windows.
inline constexpr qsizetype FileNameLimit = 255;

// How long a file name is in the units of that limit.
qsizetype FileNameLength(const QString &name);

// pattern with part in place of its %1, part cut at its end (at a boundary
// between characters as a reader sees them, never inside one, and without
// blanks left at the cut) as far as the name needs to fit FileNameLimit.
QString FittedFileName(const QString &pattern, const QString &part);
