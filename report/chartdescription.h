#pragma once

#include "parts.h"

#include <QString>
#include <QStringList>

// A chart in words: the names of its series, the notes of its legend on
// which series coincide, and its description for screen readers, points and
// notes, also what is told after a measurement.

namespace report {

class MeasurementLog;
struct Series;

// A Part II series names its two cables in one order everywhere: the
// affected cable first, then the influencing one, as the keyboard meets
// their boxes («подверженный», then «влияющий»).
//
// The series' name in the legend, the description and the table of all
// measurements, short enough for the legend of the smallest chart: Part I
// the cable, Part II "МКСАБп-1Х4 (влияющий МКСБ-4Х4)".
QString SeriesName(const Series &series);

// A series in a sentence (a variant's assignment, the results table's
// title, which names the grid for a screen reader): Part I the cable, Part
// II each cable after its box's label, "подверженный МКСАБп-1Х4, влияющий
// МКСБ-4Х4".
QString SeriesInWords(const QString &cable, const QString &influencingCable);

// For screen readers: one series with its cable and its points as the grid
// shows them, for example "МКСБ-4Х4: 50 Гц — 0,76; 75 Гц — 0,743333333333333; …".
QString SeriesDescription(const Series &series);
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

} // namespace report
