#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where the program's free windows (the chart windows, the help) open: inside
// the screen's available area with their frame and title bar, so that each
// can be moved and closed with the mouse at any screen scale, and beside the
// window they belong to rather than on top of it. All in device-independent
// pixels.

// The frame the window manager draws around a top-level window: that of
// reference, or of another window of the program on screen, once the window
// manager has framed it; else room for a usual title bar and border.
QMargins FrameMargins(const QWidget *reference);
// The available area of reference's screen (the primary screen without one).
QRect AvailableArea(const QWidget *reference);

// The client size, no larger than what fits the area with the frame.
QSize FittedSize(QSize wanted, const QRect &area, const QMargins &frame);
// Where a window opens beside the window it belongs to, its anchor.
struct BesidePlacement {
    QRect client;      // the window's client rectangle
    QRect anchorFrame; // the anchor's frame: where it was, or where it is to move to make room
};
// A client rectangle of the size (fitted first) whose frame lies in the area,
// beside anchorFrame: on its right, else on its left, below or above it;
// where no side has room for the size, made smaller on the side that comes
// nearest, if it has room for the least size. Where none has that, the
// anchor moves within the area, as little as gives the window its size on
// one side (else as much of it as the area holds there, the least size at
// least), and the window opens on that side: the two never overlap while
// the area can hold them side by side or one above the other. Only where it
// cannot, the window opens on the side with the most room, overlapping
// anchorFrame as little as the area allows.
BesidePlacement PlacedBeside(const QRect &anchorFrame, QSize size, QSize least, const QRect &area,
                             const QMargins &frame);
// A client rectangle of the size (fitted first), centred in the area, frame included.
QRect PlacedCentred(QSize size, const QRect &area, const QMargins &frame);
