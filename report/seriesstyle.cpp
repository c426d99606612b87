#include "seriesstyle.h"

#include "measurements.h"

#include "model/screening.h"

#include <QPolygonF>

#include <algorithm>
#include <iterator>

namespace report {

namespace {

// Five shapes filled, then the same five hollow, so that they differ
// without colour too. The cables of the table take one each, in its order;
// the last is spare.
struct MarkerLook {
    MarkerShape shape;
    bool filled;
};
// clang-format off
constexpr MarkerLook Markers[] = {
    {MarkerShape::Circle, true},           {MarkerShape::Square, true},   {MarkerShape::Triangle, true},
    {MarkerShape::Diamond, true},          {MarkerShape::InvertedTriangle, true},
    {MarkerShape::Circle, false},          {MarkerShape::Square, false},  {MarkerShape::Triangle, false},
    {MarkerShape::Diamond, false},         {MarkerShape::InvertedTriangle, false},
};
// clang-format on
constexpr int SpareMarker = CableCount;
static_assert(std::size(Markers) == CableCount + 1, "one marker for each cable of the table, and a spare one");

SeriesStyle WithMarker(SeriesStyle style, const MarkerLook &marker)
{
    style.shape = marker.shape;
    style.filled = marker.filled;
    style.line = marker.filled ? Qt::SolidLine : Qt::DashLine;
    return style;
}

} // namespace

SeriesStyle StyleOf(int cableIndex)
{
    // Nine colours apart in hue and in lightness, on white paper and screen.
    static const QColor colours[] = {QColor(0x1F, 0x5F, 0xB4), QColor(0xD6, 0x27, 0x28), QColor(0x2C, 0xA0, 0x2C),
                                     QColor(0xFF, 0x7F, 0x0E), QColor(0x94, 0x67, 0xBD), QColor(0x8C, 0x56, 0x4B),
                                     QColor(0xE0, 0x10, 0xA0), QColor(0x17, 0xBE, 0xCF), QColor(0x00, 0x00, 0x00)};
    constexpr int count = int(std::size(colours));
    static_assert(count == CableCount, "one colour for each cable of the table");
    const int i = ((cableIndex % count) + count) % count;
    return WithMarker({colours[i], MarkerShape::Circle, true, Qt::SolidLine}, Markers[i]);
}

std::vector<SeriesStyle> StylesOf(const MeasurementLog &log)
{
    const std::vector<Series> &all = log.AllSeries();
    std::vector<SeriesStyle> styles;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int cable = CableIndex(all[i].cable.toStdString());
        SeriesStyle style = StyleOf(cable >= 0 ? cable : int(i));
        const bool again = std::any_of(all.begin(), all.begin() + std::ptrdiff_t(i),
                                       [&](const Series &s) { return s.cable == all[i].cable; });
        if (again) {
            // The first marker no earlier series has, the spare one first.
            const auto unused = [&](const MarkerLook &marker) {
                return std::none_of(styles.begin(), styles.end(), [&](const SeriesStyle &s) {
                    return s.shape == marker.shape && s.filled == marker.filled;
                });
            };
            const MarkerLook *marker = &Markers[SpareMarker];
            if (!unused(*marker))
                marker = std::find_if(std::begin(Markers), std::end(Markers), unused);
            style = WithMarker(style, marker != std::end(Markers) ? *marker : Markers[SpareMarker]);
        }
        styles.push_back(style);
    }
    return styles;
}

QPainterPath MarkerPath(MarkerShape shape, qreal size)
{
    const qreal r = size / 2;
    QPainterPath path;
    switch (shape) {
    case MarkerShape::Circle: path.addEllipse(QPointF(0, 0), r, r); break;
    case MarkerShape::Square:
        // As heavy to the eye as the circle.
        path.addRect(QRectF(-r * 0.9, -r * 0.9, 1.8 * r, 1.8 * r));
        break;
    case MarkerShape::Triangle:
        path.addPolygon(QPolygonF{QPointF(0, -r), QPointF(r, r * 0.8), QPointF(-r, r * 0.8), QPointF(0, -r)});
        break;
    case MarkerShape::InvertedTriangle:
        path.addPolygon(QPolygonF{QPointF(0, r), QPointF(r, -r * 0.8), QPointF(-r, -r * 0.8), QPointF(0, r)});
        break;
    case MarkerShape::Diamond:
        path.addPolygon(QPolygonF{QPointF(0, -r), QPointF(r, 0), QPointF(0, r), QPointF(-r, 0), QPointF(0, -r)});
        break;
    }
    path.closeSubpath();
    return path;
}

QPen MarkerPen(const SeriesStyle &style)
{
    QPen pen(style.colour, style.filled ? 1 : 2);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush MarkerBrush(const SeriesStyle &style)
{
    return style.filled ? QBrush(style.colour) : QBrush(Qt::white);
}

} // namespace report
