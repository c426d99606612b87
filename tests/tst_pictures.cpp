// The button pictures at 1x and 2x and the application icon, as the program
// loads them from its resources.

#include "platform/applicationicon.h"
#include "platform/picturebutton.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QtTest>

namespace {

const QRgb Olive = qRgb(0x80, 0x80, 0x00);

bool opaque(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 0;
}

// An image with every transparent pixel the same, so that two cut-outs of
// one picture compare equal.
QImage normalised(const QImage &image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            if (qAlpha(result.pixel(x, y)) == 0)
                result.setPixel(x, y, 0);
    return result;
}

// Frame `index` of a picture file as drawn, its olive background transparent.
QImage drawnFrame(const QString &file, int index)
{
    const QImage picture = QImage(file).convertToFormat(QImage::Format_ARGB32);
    const int width = picture.width() / 2;
    QImage frame = picture.copy(index * width, 0, width, picture.height());
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if ((frame.pixel(x, y) & 0xFFFFFFu) == (Olive & 0xFFFFFFu))
                frame.setPixel(x, y, 0);
    return frame;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void frames_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("frame");
        QTest::newRow("check") << ":/check.xpm" << QSize(18, 18);
        QTest::newRow("walk") << ":/walk.xpm" << QSize(18, 18);
        QTest::newRow("cross") << ":/cross.xpm" << QSize(18, 18);
        QTest::newRow("double check") << ":/double_check.xpm" << QSize(18, 19);
        QTest::newRow("no") << ":/no.xpm" << QSize(18, 18);
        QTest::newRow("arrows") << ":/arrows.xpm" << QSize(18, 18);
    }

    // Each mode has a frame at 1x and a sharp one at 2x, of the same logical
    // size: exactly the frames of name.xpm and name@2x.xpm, with the olive
    // background cut out.
    void frames()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, frame);
        QCOMPARE(TwoFramePictureSize(picture), frame);
        const QIcon icon = TwoFramePicture(picture);
        QVERIFY(!icon.isNull());

        for (qreal ratio : {1.0, 2.0}) {
            QImage normal, disabled;
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QPixmap pixmap = icon.pixmap(frame, ratio, mode);
                QCOMPARE(pixmap.devicePixelRatio(), ratio);
                QCOMPARE(pixmap.size(), frame * ratio);
                const QImage image = normalised(pixmap.toImage());
                const QString file = ratio == 1.0 ? picture : HighResolutionPath(picture);
                QCOMPARE(image, drawnFrame(file, mode == QIcon::Disabled ? 1 : 0));
                int shown = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        if (!opaque(image, x, y))
                            continue;
                        ++shown;
                        const QRgb rgb = image.pixel(x, y) | 0xFF000000u;
                        QVERIFY2(rgb != Olive, qPrintable(QStringLiteral("olive shown at %1, %2").arg(x).arg(y)));
                        // The disabled frame is drawn in grey and white only.
                        if (mode == QIcon::Disabled)
                            QVERIFY(qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb));
                    }
                }
                QVERIFY(shown > image.width() * image.height() / 10);
                (mode == QIcon::Normal ? normal : disabled) = image;
            }
            QVERIFY(normal != disabled);
        }
    }

    // The 2x picture is the 1x picture drawn at twice the size: where the 1x
    // frame shows a pixel, the 2x frame shows at least part of that 2 x 2
    // block, and where the 2x frame fills a whole block, the 1x frame shows
    // that pixel; only a few pixels along slanted edges may differ.
    void sharpFrameMatches_data() { frames_data(); }
    void sharpFrameMatches()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, frame);
        const QIcon icon = TwoFramePicture(picture);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage one = icon.pixmap(frame, 1.0, mode).toImage();
            const QImage two = icon.pixmap(frame, 2.0, mode).toImage();
            int differ = 0;
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    const int shown = opaque(two, 2 * x, 2 * y) + opaque(two, 2 * x + 1, 2 * y)
                                      + opaque(two, 2 * x, 2 * y + 1) + opaque(two, 2 * x + 1, 2 * y + 1);
                    if (opaque(one, x, y) ? shown == 0 : shown == 4)
                        ++differ;
                }
            }
            QVERIFY2(differ <= frame.width() * frame.height() / 50,
                     qPrintable(QStringLiteral("%1 pixels differ").arg(differ)));
        }
    }

    void highResolutionPath_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("sharp");
        QTest::newRow("resource") << ":/check.xpm"
                                  << ":/check@2x.xpm";
        QTest::newRow("two dots") << ":/double.check.xpm"
                                  << ":/double.check@2x.xpm";
        QTest::newRow("dot in folder") << ":/a.b/check"
                                       << ":/a.b/check@2x";
    }
    void highResolutionPath()
    {
        QFETCH(QString, picture);
        QFETCH(QString, sharp);
        QCOMPARE(HighResolutionPath(picture), sharp);
    }

    void missingPicture() { QVERIFY(TwoFramePicture(QStringLiteral(":/no-such-picture.xpm")).isNull()); }

    // The icon at every size it is drawn at, each one sharp: a 2x screen gets
    // the 32 px icon for a 16 px place, not the 16 px one blown up.
    void applicationIcon()
    {
        const QIcon icon = ApplicationIcon();
        for (int size : {16, 22, 24, 32, 48, 64}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
        }
        QCOMPARE(icon.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
        // The 32 px icon keeps to the 16-colour palette.
        const QImage image = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (opaque(image, x, y))
                    colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() >= 4 && colours.size() <= 16);
    }

    // From 48 px up the icon is drawn smooth in its own right: the 64 px one
    // has anti-aliased edges, so far more shades than the 16-colour 32 px
    // design, and it is not that design with each pixel doubled.
    void smoothIcon()
    {
        const QImage image = ApplicationIcon().pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(64, 64));
        QSet<QRgb> shades;
        bool doubled = true;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                shades.insert(image.pixel(x, y));
                if (image.pixel(x, y) != image.pixel(x & ~1, y & ~1))
                    doubled = false;
            }
        QVERIFY2(shades.size() > 32, qPrintable(QString::number(shades.size())));
        QVERIFY(!doubled);
    }
};

QTEST_MAIN(TestPictures)

#include "tst_pictures.moc"
