#include "picturebutton.h"

#include "pictures.h"

#include <QBitmap>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <cmath>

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

// The frames of a picture at 1x and, when there is one, at 2x, decoded when
// the picture is first drawn. Any screen scale above 100 % draws from the 2x
// frame, scaled down where the scale is not 200 %; 100 % and below draw from
// the 1x frame.
class PictureEngine : public QIconEngine {
public:
    PictureEngine(const QString &picture, QSize frameSize) : m_picture(picture), m_frameSize(frameSize) {}

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        decode();
        const int index = mode == QIcon::Disabled ? 1 : 0;
        const QPixmap &source = scale > 1.0 && !m_sharp[index].isNull() ? m_sharp[index] : m_frames[index];
        const QSize logical = m_frameSize.scaled(size, Qt::KeepAspectRatio).boundedTo(m_frameSize);
        const QSize device(static_cast<int>(std::lround(logical.width() * scale)),
                           static_cast<int>(std::lround(logical.height() * scale)));
        QPixmap result =
            source.size() == device ? source : source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        result.setDevicePixelRatio(scale);
        return result;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap pixmap = scaledPixmap(rect.size(), mode, state, scale);
        const QSize logical = pixmap.deviceIndependentSize().toSize();
        painter->drawPixmap(
            QRect(rect.topLeft() + QPoint((rect.width() - logical.width()) / 2, (rect.height() - logical.height()) / 2),
                  logical),
            pixmap);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_frameSize.scaled(size, Qt::KeepAspectRatio).boundedTo(m_frameSize);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_frameSize}; }
    QIconEngine *clone() const override { return new PictureEngine(*this); }
    QString key() const override { return QStringLiteral("PictureEngine"); }
    bool isNull() override { return m_frameSize.isEmpty(); }

private:
    PictureEngine(const PictureEngine &) = default;

    void decode()
    {
        if (m_decoded)
            return;
        m_decoded = true;
        const QPixmap frames = QPixmap::fromImage(ReadPicture(m_picture));
        const QPixmap sharpFrames = QPixmap::fromImage(ReadPicture(HighResolutionPath(m_picture)));
        for (int index = 0; index < 2; ++index) {
            m_frames[index] = frame(frames, index, 1.0);
            if (!sharpFrames.isNull())
                m_sharp[index] = frame(sharpFrames, index, 2.0);
        }
    }

    QString m_picture;
    QSize m_frameSize; // of one frame at 1x
    bool m_decoded = false;
    QPixmap m_frames[2]; // normal, disabled at 1x
    QPixmap m_sharp[2];  // the same at 2x, or null
};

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
    const QSize frameSize = TwoFramePictureSize(picture);
    if (frameSize.isEmpty())
        return {};
    return QIcon(new PictureEngine(picture, frameSize));
}

QSize TwoFramePictureSize(const QString &picture)
{
    const QSize size = PictureSize(picture);
    return {size.width() / 2, size.height()};
}

PictureButton::PictureButton(const QString &caption, const QString &picture, QWidget *parent)
    : QPushButton(caption, parent)
{
    setIcon(TwoFramePicture(picture));
    setIconSize(TwoFramePictureSize(picture));
}
