#include "pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
QByteArray formatOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}
} // namespace

QImage ReadPicture(const QString &path, const QSize &scaledTo)
{
    QImageReader reader(path, formatOf(path));
    reader.setAutoDetectImageFormat(false);
    if (scaledTo.isValid())
        reader.setScaledSize(scaledTo);
    return reader.read();
}

QSize PictureSize(const QString &path)
{
    QImageReader reader(path, formatOf(path));
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QString SchemePicture(Scheme scheme, Language language)
{
    return QStringLiteral(":/schemes/scheme_part%1%2.svg")
        .arg(scheme == Scheme::PartI ? 1 : 2)
        .arg(language == Language::English ? QStringLiteral("_en") : QString());
}
