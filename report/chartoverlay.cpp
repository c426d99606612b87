#include "chartoverlay.h"

#include "platform/fonts.h"

#include <QChart>
#include <QFontMetricsF>
#include <QLineF>
#include <QLineSeries>
#include <QPainter>

#include <algorithm>

namespace report {

namespace {

// Markers that coincide are drawn one around the other, the first series'
// on top, each further one larger by up to NestStep, the largest at most
// LargestMarker across; each one over a larger one outlined in white, up to
// OutlineWidth beyond its own outline, so that the larger one still shows a
// ring of its own around it.
constexpr qreal NestStep = 8;
constexpr qreal LargestMarker = 34;
constexpr qreal OutlineWidth = 1;
constexpr qreal SwatchWidth = 30;  // a legend entry's piece of line
constexpr qreal SwatchGap = 6;     // between it and the name
constexpr qreal ColumnGap = 18;    // between two entries of a row
constexpr qreal LegendLeading = 4; // between two rows

QRectF MarkerRect(const QPointF &centre, qreal size)
{
    const qreal reach = MarkerReach(size);
    return QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
}

// The legend's entries in rows of equal columns, as many as fit the width
// (one at least), each as wide as the longest name needs; below them the
// notes of which series coincide, each centred and wrapped to the width.
struct LegendLayout {
    static constexpr int NoteFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

    int columns = 1;
    qreal entryWidth = 0;
    qreal rowHeight = 0;
    qreal entriesHeight = 0;
    QList<qreal> noteHeights;
    qreal height = 0;
    qreal width = 0;
    qreal available = 0;

    LegendLayout(const QStringList &names, qreal room, const QStringList &notes = {}) : available(room)
    {
        const QFontMetricsF metrics(LegendFont());
        qreal widest = 0;
        for (const QString &name : names)
            widest = std::max(widest, metrics.horizontalAdvance(name));
        entryWidth = SwatchWidth + SwatchGap + widest;
        rowHeight = std::max(metrics.height(), MarkerSize + LineWidth);
        columns = std::max(1, int((available + ColumnGap) / (entryWidth + ColumnGap)));
        columns = std::min(columns, std::max(1, int(names.size())));
        const int rows = names.isEmpty() ? 0 : int((names.size() + columns - 1) / columns);
        entriesHeight = rows > 0 ? rows * rowHeight + (rows - 1) * LegendLeading : 0;
        height = entriesHeight;
        for (const QString &note : notes) {
            const qreal noteHeight =
                metrics.boundingRect(QRectF(0, 0, std::max<qreal>(available, 1), 1e6), NoteFlags, note).height();
            noteHeights << noteHeight;
            height += (height > 0 ? LegendLeading : 0) + noteHeight;
        }
        width = columns * entryWidth + (columns - 1) * ColumnGap;
    }

    // Entry i's rectangle, the legend centred under the plot from top.
    QRectF entry(int i, const QRectF &chart, qreal top) const
    {
        const qreal left = chart.left() + (chart.width() - width) / 2;
        return QRectF(left + (i % columns) * (entryWidth + ColumnGap),
                      top + (i / columns) * (rowHeight + LegendLeading), entryWidth, rowHeight);
    }

    // Note i's rectangle, below the entries.
    QRectF note(int i, const QRectF &chart, qreal top) const
    {
        qreal y = top + entriesHeight;
        for (int n = 0; n < i; ++n)
            y += (y > top ? LegendLeading : 0) + noteHeights[n];
        y += y > top ? LegendLeading : 0;
        return QRectF(chart.left() + (chart.width() - available) / 2, y, available, noteHeights[i]);
    }
};

} // namespace

QFont LegendFont()
{
    return UiFont(Face::SansSerif, 14);
}

qreal MarkerReach(qreal size)
{
    return size / 2 + LineWidth;
}

qreal NestedSize(int rank, int count)
{
    if (count < 2)
        return MarkerSize;
    return MarkerSize + rank * std::min(NestStep, (LargestMarker - MarkerSize) / (count - 1));
}

qreal LegendHeight(const QStringList &names, qreal width, const QStringList &notes)
{
    return names.isEmpty() && notes.isEmpty() ? 0 : LegendLayout(names, width - 2 * Margin, notes).height + LegendGap;
}

Overlay::Overlay(QChart *chart) : QGraphicsItem(chart), m_chart(chart)
{
    setZValue(10);
}

QRectF Overlay::boundingRect() const
{
    return m_chart->rect();
}

void Overlay::setEntries(std::vector<Entry> entries, QStringList notes)
{
    prepareGeometryChange();
    m_entries = std::move(entries);
    m_notes = std::move(notes);
    update();
}

void Overlay::follow()
{
    prepareGeometryChange();
    update();
}

QStringList Overlay::names() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names << entry.name;
    return names;
}

qreal Overlay::reach() const
{
    qreal largest = MarkerSize;
    for (const Entry &entry : m_entries)
        for (qreal size : entry.sizes)
            largest = std::max(largest, size);
    return MarkerReach(largest);
}

QList<QRectF> Overlay::markers() const
{
    QList<QRectF> rects;
    for (const Marker &marker : placedMarkers())
        rects << MarkerRect(marker.centre, marker.size);
    return rects;
}

void Overlay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Larger markers first, so that each one of a coinciding set shows
    // around the smaller ones drawn over it; each of those with a white
    // outline, so that it stands apart from the one around it also in the
    // same colour (two pairs of one affected cable) and in grey.
    std::vector<Marker> markers = placedMarkers();
    std::stable_sort(markers.begin(), markers.end(), [](const Marker &a, const Marker &b) { return a.size > b.size; });
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const Marker &marker = markers[i];
        // The next larger marker at the same place, drawn before it.
        qreal around = 0;
        for (std::size_t j = 0; j < i; ++j)
            if (markers[j].size > marker.size && QLineF(markers[j].centre, marker.centre).length() < 0.5)
                around = around > 0 ? std::min(around, markers[j].size) : markers[j].size;
        if (around > 0) {
            // Half the room between its outline and the larger one's edge,
            // so that a ring of the larger one still shows.
            const qreal room = (around - marker.size) / 2 - MarkerPen(*marker.style).widthF() / 2;
            drawOutline(painter, *marker.style, marker.centre, marker.size, std::clamp(room / 2, 0.5, OutlineWidth));
        }
        drawMarker(painter, *marker.style, marker.centre, marker.size);
    }
    const auto [rects, noteRects] = legendRects();
    painter->setFont(LegendFont());
    for (int i = 0; i < rects.size(); ++i) {
        const Entry &entry = m_entries[std::size_t(i)];
        const QRectF &rect = rects[i];
        const qreal middle = rect.center().y();
        painter->setPen(entry.line->pen());
        painter->drawLine(QPointF(rect.left(), middle), QPointF(rect.left() + SwatchWidth, middle));
        drawMarker(painter, entry.style, QPointF(rect.left() + SwatchWidth / 2, middle), MarkerSize);
        painter->setPen(Qt::black);
        painter->drawText(rect.adjusted(SwatchWidth + SwatchGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          entry.name);
    }
    for (int i = 0; i < noteRects.size(); ++i)
        painter->drawText(noteRects[i], LegendLayout::NoteFlags, m_notes[i]);
    painter->restore();
}

std::vector<Overlay::Marker> Overlay::placedMarkers() const
{
    std::vector<Marker> markers;
    for (const Entry &entry : m_entries) {
        const QList<QPointF> points = entry.line->points();
        for (int i = 0; i < points.size(); ++i)
            markers.push_back(
                {&entry.style, m_chart->mapToPosition(points[i], entry.line), entry.sizes.at(std::size_t(i))});
    }
    return markers;
}

std::pair<QList<QRectF>, QList<QRectF>> Overlay::legendRects() const
{
    const QStringList shown = notes();
    const LegendLayout layout(names(), m_chart->rect().width() - 2 * Margin, shown);
    const qreal top = m_chart->rect().bottom() - Margin - layout.height;
    QList<QRectF> entries;
    for (int i = 0; i < int(m_entries.size()); ++i)
        entries << layout.entry(i, m_chart->rect(), top);
    QList<QRectF> noteRects;
    for (int i = 0; i < shown.size(); ++i)
        noteRects << layout.note(i, m_chart->rect(), top);
    return {entries, noteRects};
}

void Overlay::drawOutline(QPainter *painter, const SeriesStyle &style, const QPointF &centre, qreal size, qreal width)
{
    QPen pen(Qt::white, MarkerPen(style).widthF() + 2 * width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::white);
    painter->drawPath(MarkerPath(style.shape, size).translated(centre));
}

void Overlay::drawMarker(QPainter *painter, const SeriesStyle &style, const QPointF &centre, qreal size)
{
    painter->setPen(MarkerPen(style));
    painter->setBrush(MarkerBrush(style));
    painter->drawPath(MarkerPath(style.shape, size).translated(centre));
}

Overlay *OverlayOf(const QChart *chart)
{
    for (QGraphicsItem *item : chart->childItems())
        if (item->type() == Overlay::Type)
            return static_cast<Overlay *>(item);
    return nullptr;
}

} // namespace report
