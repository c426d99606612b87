#pragma once

#include "parts.h"

#include <Qt>

class QChart;
class QValueAxis;

// A chart's axes: the x axis of its characteristic, linear or a logarithmic
// frequency axis; the y axis; their labelled ranges, and the ranges fitted
// to the plot area so that every marker is drawn whole. Within the report
// library only; chart.h lays a chart out with them.

namespace report {

class MeasurementLog;

// The chart's axis of that orientation (on a logarithmic frequency axis a
// QCategoryAxis), or nullptr.
QValueAxis *Axis(const QChart *chart, Qt::Orientation orientation);
// Whether the chart's x axis is the logarithmic frequency axis.
bool IsLogarithmic(const QChart *chart);
// Where x is drawn on the chart's x axis.
double AxisX(const QChart *chart, double x);

// The x axis of the part, linear from 0 to its end or the logarithmic
// frequency axis: 50 to 1000 Hz, drawn as a linear axis of the frequency's
// decimal logarithm, with a grid line at every whole ten and every whole
// hundred hertz, labelled at some of them. The y axis of the part, labelled
// 0 to 1 until its range is set.
QValueAxis *NewXAxis(const Part &part, bool logarithmic);
QValueAxis *NewYAxis(const Part &part);
// The end of the y range for the log: the part's own, or the largest value
// plotted (1 while nothing is plotted).
double YMax(const MeasurementLog &log);

// Labels 0 to largest or the next round number beyond, at a round step (1,
// 2 or 5 times a power of ten): the least one that takes at most `most`
// intervals (most 0 keeps the axis's own number). 2,64 in at most 10
// intervals is labelled every 0,5 up to 3; 8 every 1 up to 8; 1 every 0,1.
void SetLabelledRange(QValueAxis *axis, double largest, int most = 0);
// The axes' ranges: the values they are labelled with (0, or 50 Hz on the
// logarithmic axis, to the end of the labelled range) and beyond them, on
// each side, just the room the largest marker needs, so that one at an end
// is drawn whole. The labels at every round step, or fewer where the plot
// is too small for them to be read apart: at a multiple of the step that is
// round too and ends at the end, or only at the ends.
void FitRanges(QChart *chart);

} // namespace report
