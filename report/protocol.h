#pragma once

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace report {

class MeasurementLog;

// The measurement protocol: one document, printed or saved as PDF, made from
// the values the exercise windows show. Here its content, from the logs;
// protocollayout.h lays it out on pages, protocoloutput.h writes it to a
// file or a printer. Nothing here reads or changes a measurement.

// The name of the protocol's document, its first line.
inline const QString ProtocolTitle = QStringLiteral("Лабораторная работа №14");

// One measured series as its window showed it.
struct ProtocolSeries {
    QString caption;        // what was measured: the cable, or both cables
    QStringList inputs;     // the entered values with their unit
    QStringList results;    // the measured values as shown
};

// One half of the exercise.
struct ProtocolPart {
    QString heading;
    QString inputLabel;     // the row labels of its table
    QString resultLabel;
    QList<ProtocolSeries> series;   // in the order they were measured
    // Draws the part's chart into a rectangle of the painter's device; none
    // when the part has no chart.
    std::function<void(QPainter &, const QRectF &)> drawChart;
    // The names in the chart's legend, and its notes of which series
    // coincide, which need their room.
    QStringList chartLegend;
    QStringList chartNotes;
};

struct ProtocolContent {
    QDateTime made;
    ProtocolPart partI;
    ProtocolPart partII;
};

// The protocol of what the two logs hold now, made at the given time: every
// series of each log with its cables, its entered values with their unit and
// its results as the window showed them, and the log's chart. The logs must
// outlive the content, which draws their charts.
ProtocolContent ProtocolOf(const MeasurementLog &partI, const MeasurementLog &partII, const QDateTime &made);

} // namespace report
