#include "placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <tuple>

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

BesidePlacement PlacedBeside(const QRect &anchorFrame, QSize size, QSize least, const QRect &area,
                             const QMargins &frame)
{
    size = FittedSize(size, area, frame);
    least = least.boundedTo(size);
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The sides in the order they are preferred: right, left, below, above;
    // horizontal sides give a width, vertical ones a height.
    const auto along = [](int side, QSize s) { return side < 2 ? s.width() : s.height(); };
    const auto with = [&](int side, int length) {
        QSize client = size;
        (side < 2 ? client.rwidth() : client.rheight()) = length;
        return client;
    };
    const auto place = [&](const QRect &anchor, int side, QSize client) {
        const QSize outer = client + extra;
        QPoint at;
        switch (side) {
        case 0: at = QPoint(anchor.right() + 1 + Gap, anchor.top()); break;
        case 1: at = QPoint(anchor.left() - Gap - outer.width(), anchor.top()); break;
        case 2: at = QPoint(anchor.left(), anchor.bottom() + 1 + Gap); break;
        default: at = QPoint(anchor.left(), anchor.top() - Gap - outer.height()); break;
        }
        return BesidePlacement{Inside(QRect(at, outer), area, frame), anchor};
    };
    // The room on each side.
    const std::array<int, 4> room{area.right() - anchorFrame.right() - Gap - extra.width(),
                                  anchorFrame.left() - area.left() - Gap - extra.width(),
                                  area.bottom() - anchorFrame.bottom() - Gap - extra.height(),
                                  anchorFrame.top() - area.top() - Gap - extra.height()};
    // A side with room for the whole size; else one with room for the least
    // size, the window made as small as that side needs.
    for (int side = 0; side < 4; ++side)
        if (room[side] >= along(side, size))
            return place(anchorFrame, side, size);
    int roomiest = -1;
    for (int side = 0; side < 4; ++side)
        if (room[side] >= along(side, least)
            && (roomiest < 0 || room[side] - along(side, size) > room[roomiest] - along(roomiest, size)))
            roomiest = side;
    if (roomiest >= 0)
        return place(anchorFrame, roomiest, with(roomiest, room[roomiest]));

    // The anchor moved, on each side, just far enough for the size, or for
    // as much of it as the area holds beside the anchor: the side that gives
    // the window its whole size by the shortest move, else the most room.
    int best = -1;
    QRect bestAnchor;
    int bestLength = 0;
    int bestMove = 0;
    for (int side = 0; side < 4; ++side) {
        const int span = side < 2 ? area.width() - anchorFrame.width() - Gap - extra.width()
                                  : area.height() - anchorFrame.height() - Gap - extra.height();
        const int length = std::min(along(side, size), span);
        if (length < along(side, least))
            continue;
        QRect moved = anchorFrame;
        switch (side) {
        case 0: moved.moveRight(std::min(moved.right(), area.right() - Gap - extra.width() - length)); break;
        case 1: moved.moveLeft(std::max(moved.left(), area.left() + length + extra.width() + Gap)); break;
        case 2: moved.moveBottom(std::min(moved.bottom(), area.bottom() - Gap - extra.height() - length)); break;
        default: moved.moveTop(std::max(moved.top(), area.top() + length + extra.height() + Gap)); break;
        }
        const int move = (moved.topLeft() - anchorFrame.topLeft()).manhattanLength();
        // Whole first, then the most of it, then the shortest move.
        const auto rank = [&](int s, int l, int m) {
            const bool whole = l == along(s, size);
            return std::tuple(!whole, whole ? 0 : -l, m);
        };
        if (best < 0 || rank(side, length, move) < rank(best, bestLength, bestMove)) {
            best = side;
            bestAnchor = moved;
            bestLength = length;
            bestMove = move;
        }
    }
    if (best >= 0)
        return place(bestAnchor, best, with(best, bestLength));

    // The area cannot hold both: the side with the most room, overlapping as
    // little as may be.
    int most = 0;
    for (int side = 1; side < 4; ++side)
        if (room[side] - along(side, least) > room[most] - along(most, least))
            most = side;
    return place(anchorFrame, most, size);
}

QRect PlacedCentred(QSize size, const QRect &area, const QMargins &frame)
{
    size = FittedSize(size, area, frame);
    QRect outer = Framing(QRect(QPoint(0, 0), size), frame);
    outer.moveCenter(area.center());
    return Inside(outer, area, frame);
}
