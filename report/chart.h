#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QChart;
class QPainter;

// The chart of one characteristic: Part I "КЗД" against "f, Гц" (0 to 1000
// Hz, 0 to 1), Part II "U об, В" against "U вых, В" (0 to 25 V, 0 to the
// largest value plotted); one marked line per measured cable (Part II per
// pair of cables), named after it (Part II after both cables). Each cable
// has a look of its own, the same in every chart: a colour, a marker shape
// and a line, so that nine cables are told apart on screen and in a
// black-and-white print. Every marker is drawn whole inside the plot area,
// also at the ends of the axes; markers that coincide are drawn one around
// the other, so that each one shows. The legend lies below the plot, as
// many names to a row as fit, every name in full, and then says which
// series coincide, where that leaves the plot a readable height. Axis
// numbers use the default locale's decimal separator.

namespace report {

enum class Characteristic;
class MeasurementLog;
struct Series;

enum class MarkerShape { Circle, Square, Triangle, Diamond, InvertedTriangle };

// The look of a cable's series.
struct SeriesStyle {
    QColor colour;
    MarkerShape shape;
    bool filled;            // else drawn hollow, its outline in the colour
    Qt::PenStyle line;      // solid for filled markers, dashed for hollow ones
};

// The look of the cable at this position of the cable list; any other
// position (a cable the list does not know) takes one of them in turn.
SeriesStyle StyleOf(int cableIndex);
// The look of each series of the log: its cable's (Part II the affected
// cable's); a further pair of an affected cable already in the log keeps
// that cable's colour and takes a marker (and with it a line) that no
// earlier series has, so that the pairs differ in grey too.
std::vector<SeriesStyle> StylesOf(const MeasurementLog &log);
// A marker of the style, centred on (0, 0), size across; fill it with
// MarkerBrush and outline it with MarkerPen.
QPainterPath MarkerPath(MarkerShape shape, qreal size);
QPen MarkerPen(const SeriesStyle &style);
QBrush MarkerBrush(const SeriesStyle &style);

// The series' name in the legend and the description: Part I the cable,
// Part II "МКСАБп-1Х4 (влияющий МКСБ-4Х4)".
QString SeriesName(const Series &series);

// The x axis's title: "f, Гц" (Part I), "U вых, В" (Part II).
QString XAxisTitle(Characteristic characteristic);
// The caption of the chart's window, which is also its accessible name.
QString ChartCaption(Characteristic characteristic);
// For screen readers: one series with its cable and its points as the grid
// shows them, for example "МКСБ-4Х4: 50 Гц — 0,76; 75 Гц — 0,743333333333333; …".
QString SeriesDescription(Characteristic characteristic, const Series &series);
// Every series so, one line each, then the notes of the legend
// (CoincidenceNotes).
QString ChartDescription(const MeasurementLog &log);
// Which series of the log coincide, as the legend says it below their
// names: "Совпадают во всех точках: МКСАШп-4Х4 и МКТАБ-4 (влияющий
// МКСБ-4Х4)", "Совпадают при 500 и 1000 Гц: МКСБ-4Х4 и МКСАБп-1Х4". Series
// coincide where they have a point of the same value at the same x.
QStringList CoincidenceNotes(const MeasurementLog &log);
// What a screen reader is told after series was measured into the log:
// SeriesDescription, then with which series it coincides ("… . Во всех
// точках совпадает с МКСАБп-1Х4 (влияющий МКСБ-4Х4)").
QString MeasuredDescription(const MeasurementLog &log, const Series &series);

// A new chart of the log as it is now, at the linear scales; the caller
// owns it.
QChart *CreateChart(const MeasurementLog &log);
// Redraws a chart made by CreateChart from the log as it is now.
void UpdateChart(QChart *chart, const MeasurementLog &log);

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
    QList<QRectF> markers;        // every point's marker as drawn, outline included
    QList<QRectF> legendEntries;  // each legend entry: its line, marker and name
    QStringList legendNames;      // the names those entries show, in full
    QStringList legendNotes;      // below them, which series coincide (none without room)
    QList<QRectF> noteRects;      // where those notes are written
    QRectF legend;                // all the entries and notes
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
// proportions give, its values labelled every fifth of the range at most
// (six horizontal grid lines), then scaled into target. On a PDF or printer painter it stays vector
// graphics.
void RenderChart(const MeasurementLog &log, QPainter *painter, const QRectF &target);

} // namespace report
