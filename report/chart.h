#pragma once

#include "parts.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QChart;
class QPainter;

// The chart of one characteristic: Part I "КЗД" against "f, Гц" (0 to 1000
// Hz, 0 to 1), Part II "U об, В" against "U вых, В" (0 to 25 V, 0 to the
// largest value plotted, or the next round number), every axis labelled at
// a round step (1, 2 or 5 times a power of ten); one marked line per
// measured cable (Part II per pair of cables), named after it (Part II after
// both cables), each in its cable's look (seriesstyle.h). Every marker is
// drawn whole inside the plot area, also at the ends of the axes; markers
// that coincide are drawn one around the other, so that each one shows. The
// legend lies below the plot, as many names to a row as fit, every name in
// full, and then says which series coincide (chartdescription.h), where
// that leaves the plot a readable height. Axis numbers use the default
// locale's decimal separator.
// Here the chart is made, laid out and drawn; its axes (chartaxes.h) and
// what it draws over Qt's own, markers and legend (chartoverlay.h), are the
// report library's own.

namespace report {

class MeasurementLog;

// The width of the smallest chart, that of the smallest chart window: a
// narrower one is not laid out yet.
inline constexpr int SmallestChartWidth = 360;

// A new chart of the log as it is now, at the linear scales; the caller
// owns it.
QChart *CreateChart(const MeasurementLog &log);
// Redraws a chart made by CreateChart from the log as it is now.
void UpdateChart(QChart *chart, const MeasurementLog &log);
// Words a chart made by CreateChart anew in the interface's language: its
// title, its axes' titles, its series' names and its legend's notes.
void RetranslateChart(QChart *chart, const MeasurementLog &log);

// The frequency axis of a Part I chart: linear, 0 to 1000 Hz (the chart's
// own), or logarithmic, 50 to 1000 Hz with a grid line at every ten and
// every hundred hertz, where 50, 75 and 100 Hz lie apart.
enum class FrequencyScale { Linear, Logarithmic };
FrequencyScale FrequencyScaleOf(const QChart *chart);
// Redraws a Part I chart made by CreateChart at that scale; a Part II chart
// stays as it is.
void SetFrequencyScale(QChart *chart, const MeasurementLog &log, FrequencyScale scale);

// Where a chart made by CreateChart draws, in its own coordinates, as laid
// out at its present size.
struct ChartGeometry {
    QRectF plotArea;
    QList<QRectF> markers;       // every point's marker as drawn, outline included
    QList<QRectF> legendEntries; // each legend entry: its line, marker and name
    QStringList legendNames;     // the names those entries show, in full
    QStringList legendNotes;     // below them, which series coincide (none without room)
    QList<QRectF> noteRects;     // where those notes are written
    QRectF legend;               // all the entries and notes
};
ChartGeometry GeometryOf(QChart *chart);
// The size a chart of that width needs to show the legend of these names
// and notes beside a plot as high as in a chart of baseHeight without a
// legend.
QSizeF ChartSizeFor(const QStringList &names, qreal width, qreal baseHeight, const QStringList &notes = {});
// The names of the widest legend a chart of the characteristic can have:
// nine cables, in Part II each influenced by the cable of the longest name.
QStringList WidestLegend(Characteristic characteristic);

// The chart's size on screen without its legend, in device-independent
// pixels (ChartSizeFor adds the legend's room). Drawn elsewhere it is laid
// out as wide, which keeps its texts and lines in proportion.
inline constexpr QSizeF ChartLayoutSize(720, 450);
// Draws the chart of the log into target of any painter (a protocol page, a
// printer, an image): laid out as wide as on screen and as high as target's
// proportions give, its values labelled at a round step in five intervals
// at most (six horizontal grid lines), then scaled into target. On a PDF or
// printer painter it stays vector graphics.
void RenderChart(const MeasurementLog &log, QPainter *painter, const QRectF &target);
// The chart RenderChart lays out and draws, made as CreateChart makes it
// but labelled for a page; the caller owns it.
QChart *CreatePageChart(const MeasurementLog &log);

} // namespace report
