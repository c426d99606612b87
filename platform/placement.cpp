#include "placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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
    return wanted.boundedTo(room).expandedTo(QSize(1, 1));
}

QRect PlacedBeside(const QRect &anchorFrame, QSize size, QSize least, const QRect &area, const QMargins &frame)
{
    size = FittedSize(size, area, frame);
    least = least.boundedTo(size);
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The room on each side, in the order they are preferred: right, left,
    // below, above; horizontal sides give a width, vertical ones a height.
    const int rooms[] = {area.right() - anchorFrame.right() - Gap - extra.width(),
                         anchorFrame.left() - area.left() - Gap - extra.width(),
                         area.bottom() - anchorFrame.bottom() - Gap - extra.height(),
                         anchorFrame.top() - area.top() - Gap - extra.height()};
    const auto place = [&](int side, QSize client) {
        const QSize outer = client + extra;
        QPoint at;
        switch (side) {
        case 0: at = QPoint(anchorFrame.right() + 1 + Gap, anchorFrame.top()); break;
        case 1: at = QPoint(anchorFrame.left() - Gap - outer.width(), anchorFrame.top()); break;
        case 2: at = QPoint(anchorFrame.left(), anchorFrame.bottom() + 1 + Gap); break;
        default: at = QPoint(anchorFrame.left(), anchorFrame.top() - Gap - outer.height()); break;
        }
        return Inside(QRect(at, outer), area, frame);
    };
    const auto along = [](int side, QSize s) { return side < 2 ? s.width() : s.height(); };
    // A side with room for the whole size; else one with room for the least
    // size, the window made as small as that side needs.
    for (int side = 0; side < 4; ++side)
        if (rooms[side] >= along(side, size))
            return place(side, size);
    int roomiest = -1;
    for (int side = 0; side < 4; ++side)
        if (rooms[side] >= along(side, least)
            && (roomiest < 0 || rooms[side] - along(side, size) > rooms[roomiest] - along(roomiest, size)))
            roomiest = side;
    if (roomiest >= 0) {
        QSize shrunk = size;
        (roomiest < 2 ? shrunk.rwidth() : shrunk.rheight()) = rooms[roomiest];
        return place(roomiest, shrunk);
    }
    // No side has room: the one with the most, overlapping as little as may be.
    int best = 0;
    for (int side = 1; side < 4; ++side)
        if (rooms[side] - along(side, least) > rooms[best] - along(best, least))
            best = side;
    return place(best, size);
}

QRect PlacedCentred(QSize size, const QRect &area, const QMargins &frame)
{
    size = FittedSize(size, area, frame);
    QRect outer = Framing(QRect(QPoint(0, 0), size), frame);
    outer.moveCenter(area.center());
    return Inside(outer, area, frame);
}
