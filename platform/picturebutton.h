#pragma once

#include <QPushButton>
#include <QString>

// A push button with a two-frame picture: the picture holds the normal and the
// disabled frame side by side on an olive background, which is drawn
// transparent. The button shows the disabled frame while it is disabled.
class PictureButton : public QPushButton {
public:
    PictureButton(const QString &caption, const QString &picture, QWidget *parent);
};
