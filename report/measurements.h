#pragma once

#include "parts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the exercise windows measured, as plain values, for the charts, the
// copied tables and the printed protocol. Nothing here knows the windows:
// they hand over the cables, the texts as typed and the numbers computed.

namespace report {

// A computed value as the program shows it, in the results grids, the
// copied tables, the chart's description and the protocol: FormatValue, at
// most 15 significant digits, with the user's decimal separator.
QString ShownValue(double value);

// One plotted point: x the entered value as the entry dialogs read it, y
// the value computed there, and the entered text as typed.
struct Point {
    double x = 0;
    double y = 0;
    QString xText; // the entered text, as typed

    // y as shown (ShownValue).
    QString ShownY() const { return ShownValue(y); }
};

// One press of "&Измерить": what was measured, the values entered and the
// values computed, in entry order; no text of a grid.
struct Series {
    Characteristic part = Characteristic::ScreeningFactor;
    // The cable the series is named after: Part I the cable measured, Part
    // II the affected cable.
    QString cable;
    // Part II only: the influencing cable; empty for Part I.
    QString influencingCable;
    // The entered values, exactly as typed.
    QStringList enteredTexts;
    // Each entered text as the whole number the entry dialogs read it as
    // ("075" is 75, "$64" is 100); none for a text they refuse.
    std::vector<std::optional<int>> xs;
    // The values computed, one per entered text.
    std::vector<double> ys;

    // The series of the part whose values ys were computed at the entered
    // texts: its xs read from those texts.
    static Series Measured(Characteristic part, const QString &cable, const QStringList &enteredTexts,
                           const std::vector<double> &ys, const QString &influencingCable = QString());

    // The series' table as measured: the entered values' label, then each
    // entered value with the part's unit; the results' label, then each
    // result as shown (ShownValue). The labels and the unit from the part's
    // row, in the interface's language. The window itself may no longer
    // show the first row (the Part I reset empties the Part II voltages'
    // row and keeps the voltages).
    QStringList EnteredRow() const;
    QStringList ResultRow() const;

    // The points to draw: one per distinct x (a value entered twice is drawn
    // once, with its first entry's text), in increasing order of x. An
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
