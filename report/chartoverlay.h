#pragma once

#include "seriesstyle.h"

#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <vector>

class QChart;
class QLineSeries;

// What a chart draws over Qt's own: every point's marker, never clipped,
// markers that coincide one around the other, each inner one outlined in
// white, and the legend below the plot, as many names to a row as fit,
// every name in full, then its notes of which series coincide. With the
// sizes they are drawn at. Within the report library only; chart.h lays a
// chart out with it.

namespace report {

// Sizes in the chart's own units (device-independent pixels on screen).
inline constexpr qreal MarkerSize = 10;
inline constexpr qreal LineWidth = 2;
inline constexpr qreal Margin = 10;   // around everything the chart draws
inline constexpr qreal LegendGap = 8; // between the axis title and the legend

QFont LegendFont();
// The room a marker of that size needs from its point to the edge of the
// plot area.
qreal MarkerReach(qreal size = MarkerSize);
// The size of the marker that is rank-th (from 0) of count coinciding ones.
qreal NestedSize(int rank, int count);
// The height of the legend of these names and notes in a chart of that
// width; 0 for none.
qreal LegendHeight(const QStringList &names, qreal width, const QStringList &notes);

// It spans the whole chart; the chart's margins keep the legend's room free
// below the axes.
class Overlay : public QGraphicsItem {
public:
    enum { Type = UserType + 14 };

    explicit Overlay(QChart *chart);

    int type() const override { return Type; }
    QRectF boundingRect() const override;

    struct Entry {
        QLineSeries *line;
        QString name;
        SeriesStyle style;
        std::vector<qreal> sizes; // of each point's marker, in the line's order
    };
    void setEntries(std::vector<Entry> entries, QStringList notes);
    // The chart's size or plot area changed.
    void follow();

    QStringList names() const;
    // The notes of which series coincide, and those written: all, or none
    // where there is no room for them.
    const QStringList &allNotes() const { return m_notes; }
    QStringList notes() const { return m_showNotes ? m_notes : QStringList(); }
    void showNotes(bool show) { m_showNotes = show; }

    // The room the largest marker needs from its point.
    qreal reach() const;
    // Every point's marker as drawn, outline included.
    QList<QRectF> markers() const;
    // Where the legend's entries and notes lie: below the x axis's title.
    QList<QRectF> legendEntries() const { return legendRects().first; }
    QList<QRectF> legendNotes() const { return legendRects().second; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    struct Marker {
        const SeriesStyle *style;
        QPointF centre;
        qreal size;
    };

    // Every point's marker where it is drawn, series by series.
    std::vector<Marker> placedMarkers() const;
    std::pair<QList<QRectF>, QList<QRectF>> legendRects() const;
    static void drawMarker(QPainter *painter, const SeriesStyle &style, const QPointF &centre, qreal size);
    // A white outline that wide around that marker, to be drawn under it.
    static void drawOutline(QPainter *painter, const SeriesStyle &style, const QPointF &centre, qreal size,
                            qreal width);

    QChart *m_chart;
    std::vector<Entry> m_entries;
    QStringList m_notes;
    bool m_showNotes = true;
};

// The chart's overlay, or nullptr.
Overlay *OverlayOf(const QChart *chart);

} // namespace report
