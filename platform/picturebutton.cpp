#include "picturebutton.h"

#include <QBitmap>
#include <QIcon>
#include <QPixmap>

namespace {

// Frame `index` (0 normal, 1 disabled) of a two-frame picture, its olive
// background cut out.
QPixmap frame(const QPixmap &picture, int index, qreal ratio)
{
    const int width = picture.width() / 2;
    QPixmap pixmap = picture.copy(index * width, 0, width, picture.height());
    pixmap.setMask(pixmap.createMaskFromColor(QColor(0x80, 0x80, 0x00), Qt::MaskInColor));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QString HighResolutionPath(const QString &picture)
{
    const qsizetype dot = picture.lastIndexOf(QLatin1Char('.'));
    if (dot <= picture.lastIndexOf(QLatin1Char('/')))
        return picture + QStringLiteral("@2x");
    return picture.left(dot) + QStringLiteral("@2x") + picture.mid(dot);
}

QIcon TwoFramePicture(const QString &picture)
{
    QIcon icon;
    const QPixmap frames(picture);
    if (frames.isNull())
        return icon;
    icon.addPixmap(frame(frames, 0, 1.0), QIcon::Normal);
    icon.addPixmap(frame(frames, 1, 1.0), QIcon::Disabled);
    // The same picture drawn at twice the size, for screens scaled to 200 %
    // (and, scaled down, to anything above 100 %).
    const QPixmap sharp(HighResolutionPath(picture));
    if (!sharp.isNull()) {
        icon.addPixmap(frame(sharp, 0, 2.0), QIcon::Normal);
        icon.addPixmap(frame(sharp, 1, 2.0), QIcon::Disabled);
    }
    return icon;
}

QSize TwoFramePictureSize(const QString &picture)
{
    const QPixmap frames(picture);
    return {frames.width() / 2, frames.height()};
}

PictureButton::PictureButton(const QString &caption, const QString &picture, QWidget *parent)
    : QPushButton(caption, parent)
{
    setIcon(TwoFramePicture(picture));
    setIconSize(TwoFramePictureSize(picture));
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/lab14.png").arg(size), QSize(size, size));
    return icon;
}
