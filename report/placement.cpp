/*
 * Computes where a window should open so that it stays, frame included, within a screen's usable
 * area. Callers first obtain the frame's margins and the area, then ask for a place beside another
 * window's frame or in the centre. Both placements shrink the requested size to fit, position the
 * outer frame, and return the client rectangle inside it. Nothing here moves a window or keeps
 * state.
 */
#include "placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace report {

namespace {

// Between a window and the one it opens beside.
constexpr int Gap = 8;

QMargins FrameOf(const QWidget *window)
{
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

bool Framed(const QWidget *window)
{
    // Until a frame has been added the two rectangles are equal, so a frameless window also counts
    // as unframed and its zero margins are not taken as a measurement.
    return window && window->isWindow() && window->isVisible() && window->frameGeometry() != window->geometry();
}

// The frame's rectangle around a client rectangle.
QRect Framing(const QRect &client, const QMargins &frame)
{
    return client.marginsAdded(frame);
}

// The client rectangle whose frame is frameRect moved into the area (its
// top left corner first, so the title bar stays on screen).
QRect Inside(QRect frameRect, const QRect &area, const QMargins &frame)
{
    frameRect.moveRight(std::min(frameRect.right(), area.right()));
    frameRect.moveBottom(std::min(frameRect.bottom(), area.bottom()));
    // Left and top are clamped last, so they win if the frame is larger than the area.
    frameRect.moveLeft(std::max(frameRect.left(), area.left()));
    frameRect.moveTop(std::max(frameRect.top(), area.top()));
    return frameRect.marginsRemoved(frame);
}

} // namespace

QMargins FrameMargins(const QWidget *reference)
{
    if (Framed(reference))
        return FrameOf(reference);
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (Framed(window))
            return FrameOf(window);
    // Not framed yet: a title bar of about two lines of text, a thin border.
    const int title = 2 * QFontMetrics(QApplication::font()).height();
    return QMargins(4, std::max(title, 24), 4, 4);
}

QRect AvailableArea(const QWidget *reference)
{
    const QScreen *screen = reference ? reference->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize FittedSize(QSize wanted, const QRect &area, const QMargins &frame)
{
    const QSize room = area.size().shrunkBy(frame);
    // With an area of 1024x768 and margins 4, 24, 4, 4 the room is 1016x740, so a wanted 1200x600
    // becomes 1016x600. The lower bound keeps the size positive when the frame alone fills the
    // area.
    return wanted.boundedTo(room).expandedTo(QSize(1, 1));
}

QRect PlacedBeside(const QRect &anchorFrame, QSize size, const QRect &area, const QMargins &frame)
{
    size = FittedSize(size, area, frame);
    const QSize outer = Framing(QRect(QPoint(0, 0), size), frame).size();
    // The sides in order of preference, each with the room it has.
    struct Side {
        QRect frame;
        int room;
        int needed;
    };
    // QRect's right() is the last pixel inside, hence the + 1 in the positions. With the area
    // ending at 1919 and the anchor at 999, the new frame starts at 1008 and has 912 pixels of
    // room.
    const Side sides[] = {
        {QRect(QPoint(anchorFrame.right() + 1 + Gap, anchorFrame.top()), outer),
         area.right() - anchorFrame.right() - Gap, outer.width()},
        {QRect(QPoint(anchorFrame.left() - Gap - outer.width(), anchorFrame.top()), outer),
         anchorFrame.left() - area.left() - Gap, outer.width()},
        {QRect(QPoint(anchorFrame.left(), anchorFrame.bottom() + 1 + Gap), outer),
         area.bottom() - anchorFrame.bottom() - Gap, outer.height()},
        {QRect(QPoint(anchorFrame.left(), anchorFrame.top() - Gap - outer.height()), outer),
         anchorFrame.top() - area.top() - Gap, outer.height()},
    };
    const Side *chosen = nullptr;
    for (const Side &side : sides) {
        if (side.room >= side.needed) {
            chosen = &side;
            break;
        }
    }
    // No side fits, so the one with the smallest shortage is taken, the earlier on a tie; Inside
    // then pulls the frame back over the gap and, if need be, the anchor.
    if (!chosen) {
        chosen = &sides[0];
        for (const Side &side : sides)
            if (side.room - side.needed > chosen->room - chosen->needed)
                chosen = &side;
    }
    return Inside(chosen->frame, area, frame);
}

QRect PlacedCentred(QSize size, const QRect &area, const QMargins &frame)
{
    size = FittedSize(size, area, frame);
    QRect outer = Framing(QRect(QPoint(0, 0), size), frame);
    outer.moveCenter(area.center());
    return Inside(outer, area, frame);
}

} // namespace report
