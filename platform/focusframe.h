#pragma once

class QPainter;
class QRect;
class QStyle;

// The program's style: the given style, with a focus frame that can be seen.
// The focused button, cable box or edit box gets a solid black frame two
// logical pixels wide inside its border (four device pixels at 200 %), on
// top of the style's own faint highlight.
QStyle *WithFocusFrame(QStyle *base);

// The frame's width, in logical pixels.
inline constexpr int FocusFrameWidth = 2;
// Draws the frame, solid black, just inside rect; the results grid frames
// its current cell with it too.
void DrawFocusFrame(QPainter *painter, const QRect &rect);
