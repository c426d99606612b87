#pragma once

#include <QIcon>
#include <QPushButton>
#include <QSize>
#include <QString>

// A push button with a two-frame picture: the picture holds the normal and the
// disabled frame side by side on an olive background, which is drawn
// transparent. The button shows the disabled frame while it is disabled.
// Beside name.xpm may lie name@2x.xpm, the same picture at twice the size;
// screens scaled above 100 % show that one.
class PictureButton : public QPushButton {
public:
    PictureButton(const QString &caption, const QString &picture, QWidget *parent);
};

// The icon a PictureButton shows: normal and disabled frames at 1x and, when
// present, at 2x (device pixel ratio 2). Empty when the picture is missing.
QIcon TwoFramePicture(const QString &picture);
// The size of one frame at 1x, in logical pixels.
QSize TwoFramePictureSize(const QString &picture);
// ":/check.xpm" -> ":/check@2x.xpm".
QString HighResolutionPath(const QString &picture);
