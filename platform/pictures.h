#pragma once

#include "translations.h"

#include <QImage>
#include <QSize>
#include <QString>

// The pictures compiled into the program, read in the format their names end
// in (".xpm", ".png") and in no other: left to guess, Qt would first load
// every image-format plugin it has (SVG, GIF, ICO, JPEG, and the libraries
// behind them) to ask each whether it reads the file. A null image, or an
// empty size, when the picture is missing. A picture drawn from vector
// shapes (".svg") is drawn at scaledTo, when given.
QImage ReadPicture(const QString &path, const QSize &scaledTo = QSize());
// The picture's size from its header, without decoding it.
QSize PictureSize(const QString &path);

// The measurement scheme of a part of the exercise, with its labels in a
// language of the interface: the picture's resource, to read with
// ReadPicture. Drawn by resources/make_pictures.py.
enum class Scheme { PartI, PartII };
QString SchemePicture(Scheme scheme, Language language);
