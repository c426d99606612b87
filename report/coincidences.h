#pragma once

#include "measurements.h"

#include <vector>

// Where the series of a chart coincide, a point of the same value at the
// same x: the chart nests their markers (chart.cpp), its legend and its
// description say so (chartdescription.h). Within the report library only.

namespace report {

// Each series' points to draw (Series::Points), in the log's order.
std::vector<std::vector<Point>> PointsOf(const MeasurementLog &log);
// Every x that a series has a point at, once each, ascending.
std::vector<double> DistinctXs(const std::vector<std::vector<Point>> &points);

// Where two series or more have a point of the same value at the same x:
// those series, by their place in the log.
struct Meeting {
    double x;
    std::vector<int> series;
};
// In increasing order of x.
std::vector<Meeting> MeetingsOf(const std::vector<std::vector<Point>> &points);

// The same series coinciding at one x or more: the xs, ascending.
struct Coincidence {
    std::vector<int> series;
    std::vector<double> xs;
    bool everywhere = false; // at every point of each of them
};
std::vector<Coincidence> CoincidencesOf(const std::vector<std::vector<Point>> &points);

} // namespace report
