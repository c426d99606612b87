#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

class QChart;
class QPainter;

// The chart of one characteristic: Part I "КЗД" against "f, Гц" (0 to 1000
// Hz, 0 to 1), Part II "U об, В" against "U вых, В" (0 to 25 V, 0 to the
// largest value plotted); one marked line per measured cable, named after it.
// Axis numbers use the default locale's decimal separator.

namespace report {

enum class Characteristic;
class MeasurementLog;
struct Series;

// The caption of the chart's window, which is also its accessible name.
QString ChartCaption(Characteristic characteristic);
// For screen readers: one series with its cable and its points as the grid
// shows them, for example "МКСБ-4Х4: 50 Гц — 0,76; 75 Гц — 0,743333333333333; …".
QString SeriesDescription(Characteristic characteristic, const Series &series);
// Every series so, one line each.
QString ChartDescription(const MeasurementLog &log);

// A new chart of the log as it is now; the caller owns it.
QChart *CreateChart(const MeasurementLog &log);
// Redraws a chart made by CreateChart from the log as it is now.
void UpdateChart(QChart *chart, const MeasurementLog &log);

// The chart's size on screen, in device-independent pixels. Drawn elsewhere it
// is laid out as wide, which keeps its texts and lines in proportion.
inline constexpr QSizeF ChartLayoutSize(720, 450);
// Draws the chart of the log into target of any painter (a protocol page, a
// printer, an image): laid out as wide as on screen and as high as target's
// proportions give, which leaves room for fewer horizontal grid lines (six),
// then scaled into target. On a PDF or printer painter it stays vector
// graphics.
void RenderChart(const MeasurementLog &log, QPainter *painter, const QRectF &target);

} // namespace report
