#pragma once

#include <QPixmap>
#include <QString>

// A picture compiled into the program (PNG, XPM), read by Qt's own reader
// for the format its name ends with. QPixmap(path) would first ask every
// image-format plugin installed whether it reads the file, and so load them
// all, Qt SVG with its plugin among them, when the program starts. Null when
// the file is missing or is not in that format.
QPixmap ReadPicture(const QString &path);
