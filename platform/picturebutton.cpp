#include "picturebutton.h"

#include <QBitmap>
#include <QIcon>
#include <QPixmap>

namespace {

QPixmap frame(const QPixmap &picture, int index)
{
    const int width = picture.width() / 2;
    QPixmap pixmap = picture.copy(index * width, 0, width, picture.height());
    pixmap.setMask(pixmap.createMaskFromColor(QColor(0x80, 0x80, 0x00), Qt::MaskInColor));
    return pixmap;
}

} // namespace

PictureButton::PictureButton(const QString &caption, const QString &picture, QWidget *parent)
    : QPushButton(caption, parent)
{
    const QPixmap frames(picture);
    QIcon icon;
    icon.addPixmap(frame(frames, 0), QIcon::Normal);
    icon.addPixmap(frame(frames, 1), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(frames.width() / 2, frames.height()));
}
