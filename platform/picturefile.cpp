#include "picturefile.h"

#include <QFileInfo>
#include <QImageReader>

QPixmap ReadPicture(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // Only the reader named by the format: no plugin is asked.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
