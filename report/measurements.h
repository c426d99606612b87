#pragma once

#include "parts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

// What the exercise windows measured, as plain values, for the charts, the
// copied tables and the printed protocol. Nothing here knows the windows:
// they hand over the cables, the texts as typed and shown, and the numbers.

namespace report {

// One plotted point: x read from the entered text by the whole-number rule
// of the entry dialogs ("075" is 75, "$64" is 100), y the computed value, and
// both texts as the window shows them.
struct Point {
    double x = 0;
    double y = 0;
    QString xText; // the entered text, as typed
    QString yText; // the result, as the grid shows it

    // The result as the grid shows it, trimmed; the value with the locale's
    // separator where there is no text.
    QString ShownY() const;
};

// One press of "&Измерить".
struct Series {
    // The cable the series is named after: Part I the cable measured, Part
    // II the affected cable.
    QString cable;
    // Part II only: the influencing cable; empty for Part I.
    QString influencingCable;
    // The entered values, exactly as typed, in entry order.
    QStringList enteredTexts;
    // The labels of the two rows, the entered values' and the results', as
    // the part's table holds them ("Параметр" and "     КЗД", "U вых, В" and
    // "U об, В"), which the window shows in the interface's language; so
    // are they shown in the tables (PartText).
    QString enteredLabel;
    QString resultLabel;
    // The results as the window shows them, in entry order.
    QStringList results;
    // The computed values, in entry order, one per entered text.
    std::vector<double> values;

    // The series' table as measured: the entered values' label, then each
    // entered value with its unit; the results' label, then each result as
    // shown. The labels in the interface's language. The window itself may no longer show the first row (the Part I
    // reset empties the Part II voltages' row and keeps the voltages).
    QStringList EnteredRow(const QString &unit) const;
    QStringList ResultRow() const;

    // The points to draw: one per distinct x (a value entered twice is drawn
    // once, with its first entry's texts), in increasing order of x. An
    // entered text that is no whole number, or a missing value, gives no point.
    std::vector<Point> Points() const;

    // Whether the two are measurements of the same thing: Part I of one
    // cable, Part II of one pair (the same influencing and affected cable).
    bool SameMeasurementAs(const Series &other) const;
};

// The series measured since the last reset, for one characteristic. A new
// measurement of what the log already holds (Part I a cable, Part II a pair
// of cables) replaces its series in place; any other is added at the end, so
// earlier ones stay overlaid: in Part II a second influencing cable against
// the same affected cable adds a series.
class MeasurementLog : public QObject {
    Q_OBJECT

public:
    explicit MeasurementLog(Characteristic characteristic, QObject *parent = nullptr);

    Characteristic Kind() const { return m_characteristic; }
    // In order of each cable's (Part II each pair's) first measurement since
    // the last reset.
    const std::vector<Series> &AllSeries() const { return m_series; }
    bool IsEmpty() const { return m_series.empty(); }
    // The series of the most recent measurement, or nullptr when nothing was
    // measured since the last reset.
    const Series *Latest() const;

    // Adds the series, or replaces the one of the same measurement
    // (Series::SameMeasurementAs); emits Changed.
    void Record(Series series);
    // Forgets every series; emits Changed when there was one.
    void Clear();

signals:
    void Changed();

private:
    const Characteristic m_characteristic;
    std::vector<Series> m_series;
    int m_latest = -1;
};

} // namespace report
