#include "chartaxes.h"

#include "chartoverlay.h"
#include "measurements.h"
#include "model/ranges.h"
#include "platform/fonts.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// The logarithmic frequency axis spans the frequency range, with a grid
// line at every whole ten hertz below 100 Hz and every whole hundred from
// there on.
static_assert(FrequencyRange.lowest % 10 == 0 && FrequencyRange.highest % 100 == 0,
              "the frequency range ends on grid lines of the logarithmic axis");
QList<int> LogGridFrequencies()
{
    QList<int> frequencies;
    for (int f = FrequencyRange.lowest; f <= FrequencyRange.highest; f += f < 100 ? 10 : 100)
        frequencies << f;
    return frequencies;
}
// The labelled ones besides the range's ends, at 1, 2 or 5 times a power of
// ten as on the linear axes, as many as there is room for: all of the first
// set, else of the second.
const QList<QList<int>> LogLabelsBetweenEnds = {{100, 200, 500}, {100}};
QList<int> LogLabels(qsizetype set)
{
    return QList<int>{FrequencyRange.lowest} + LogLabelsBetweenEnds[set] + QList<int>{FrequencyRange.highest};
}

// Whether a and b differ by no more than rounding, on a range of that length.
bool Near(double a, double b, double length)
{
    return std::abs(a - b) <= 1e-9 * length;
}

// mantissa times ten to the exponent, as near to that decimal as a double
// comes (0,1 is 1 / 10, not 1 × 0,1).
double Decimal(long long mantissa, int exponent)
{
    const double power = std::pow(10.0, std::abs(exponent));
    return exponent < 0 ? double(mantissa) / power : double(mantissa) * power;
}

// The logarithmic axis labelled at the richest set of LogLabels whose
// labels lie apart by labelRoom at least (the first set while the chart is
// not laid out); a grid line at every frequency of LogGridFrequencies.
void FitLogLabels(QCategoryAxis *axis, qreal pixels, qreal labelRoom, bool laidOut)
{
    const double perUnit = pixels / (axis->max() - axis->min());
    int chosen = 0;
    for (; laidOut && chosen + 1 < LogLabelsBetweenEnds.size(); ++chosen) {
        const QList<int> labels = LogLabels(chosen);
        double closest = 1e9;
        for (int i = 1; i < labels.size(); ++i)
            closest = std::min(closest, std::log10(double(labels[i]) / labels[i - 1]) * perUnit);
        if (closest >= labelRoom)
            break;
    }
    if (axis->property("labelSet").isValid() && axis->property("labelSet").toInt() == chosen)
        return;
    axis->setProperty("labelSet", chosen);
    for (const QString &label : axis->categoriesLabels())
        axis->remove(label);
    // Category labels are unique: the unlabelled grid lines get blanks of
    // different lengths.
    int blanks = 0;
    const QList<int> labels = LogLabels(chosen);
    for (int f : LogGridFrequencies())
        axis->append(labels.contains(f) ? QString::number(f) : QString(++blanks, QLatin1Char(' ')),
                     std::log10(double(f)));
}

// Whether a step between labels is round: 1, 2 or 5 times a power of ten
// (0,05; 0,5; 1; 2; 100), so that every label is a round number.
bool IsRoundStep(double step)
{
    if (!(step > 0) || !std::isfinite(step))
        return false;
    const double mantissa = step / Decimal(1, int(std::floor(std::log10(step))));
    for (double round : {1.0, 2.0, 5.0, 10.0})
        if (std::abs(mantissa - round) < 1e-9 * round)
            return true;
    return false;
}

// An axis from 0 labelled at the least round step that takes no more than
// most intervals to reach largest, and the first multiple of it not below
// largest as its end.
struct RoundScale {
    double step = 1;
    int intervals = 1;
    double end = 1; // intervals times step
};
RoundScale RoundScaleFor(double largest, int most)
{
    most = std::max(1, most);
    if (!(largest > 0) || !std::isfinite(largest))
        largest = 1;
    // From the step that most intervals of equal length would need, upwards;
    // a value a rounding above a multiple of the step counts as on it.
    for (int exponent = int(std::floor(std::log10(largest / most)));; ++exponent)
        for (int mantissa : {1, 2, 5}) {
            const double step = Decimal(mantissa, exponent);
            const double intervals = std::max(1.0, std::ceil(largest / step - 1e-9));
            if (intervals <= most)
                return {step, int(intervals), Decimal((long long)intervals * mantissa, exponent)};
        }
}

} // namespace

QValueAxis *Axis(const QChart *chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis *> axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.first());
}

bool IsLogarithmic(const QChart *chart)
{
    return qobject_cast<const QCategoryAxis *>(Axis(chart, Qt::Horizontal)) != nullptr;
}

double AxisX(const QChart *chart, double x)
{
    return IsLogarithmic(chart) ? std::log10(x) : x;
}

QValueAxis *NewXAxis(const Part &part, bool logarithmic)
{
    QValueAxis *x = nullptr;
    if (logarithmic) {
        auto *frequencies = new QCategoryAxis;
        frequencies->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        frequencies->setStartValue(0);
        const double start = std::log10(double(FrequencyRange.lowest));
        const double end = std::log10(double(FrequencyRange.highest));
        frequencies->setProperty("labelledStart", start);
        frequencies->setProperty("labelledEnd", end);
        frequencies->setRange(start, end);
        x = frequencies;
    } else {
        x = new QValueAxis;
        x->setLabelFormat(QString::fromLatin1(part.xFormat));
        SetLabelledRange(x, part.xRange.highest, part.xIntervals);
    }
    x->setTitleText(PartText(part.xTitle));
    x->setTitleFont(UiFont(Face::SansSerif, 14, true));
    x->setLabelsFont(UiFont(Face::SansSerif, 13));
    return x;
}

QValueAxis *NewYAxis(const Part &part)
{
    auto *y = new QValueAxis;
    y->setLabelFormat(QString::fromLatin1(part.yFormat));
    SetLabelledRange(y, 1, 10);
    y->setTitleText(PartText(part.yTitle));
    y->setTitleFont(UiFont(Face::SansSerif, 14, true));
    y->setLabelsFont(UiFont(Face::SansSerif, 13));
    return y;
}

double YMax(const MeasurementLog &log)
{
    const Part &part = PartOf(log.Kind());
    if (part.yMax > 0)
        return part.yMax;
    double largest = 0;
    for (const Series &series : log.AllSeries())
        for (const Point &point : series.Points())
            largest = std::max(largest, point.y);
    return largest > 0 ? largest : 1;
}

void SetLabelledRange(QValueAxis *axis, double largest, int most)
{
    if (most > 0)
        axis->setProperty("mostIntervals", most);
    const RoundScale scale = RoundScaleFor(largest, axis->property("mostIntervals").toInt());
    axis->setProperty("labelledStart", 0.0);
    axis->setProperty("labelledEnd", scale.end);
    axis->setProperty("labelStep", scale.step);
    axis->setProperty("labelIntervals", scale.intervals);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(scale.step);
    axis->setRange(0, scale.end);
}

void FitRanges(QChart *chart)
{
    QValueAxis *x = Axis(chart, Qt::Horizontal);
    QValueAxis *y = Axis(chart, Qt::Vertical);
    const QRectF plot = chart->plotArea();
    const Overlay *overlay = OverlayOf(chart);
    // A pixel more than the largest marker needs.
    const qreal reach = (overlay ? overlay->reach() : MarkerReach()) + 1;
    const auto fit = [reach](QValueAxis *axis, qreal pixels, qreal labelRoom) {
        const double start = axis->property("labelledStart").toDouble();
        const double end = axis->property("labelledEnd").toDouble();
        const double length = end - start;
        // No room while the chart has no room to speak of (not laid out yet).
        const bool laidOut = pixels > 8 * (MarkerReach() + 1);
        const double room = laidOut ? length * reach / (pixels - 2 * reach) : 0;
        if (!Near(axis->min(), start - room, length) || !Near(axis->max(), end + room, length))
            axis->setRange(start - room, end + room);
        if (auto *logarithmic = qobject_cast<QCategoryAxis *>(axis)) {
            FitLogLabels(logarithmic, pixels, labelRoom, laidOut);
            return;
        }
        const int intervals = axis->property("labelIntervals").toInt();
        const double step = axis->property("labelStep").toDouble();
        // Whole-number labels (hertz, volts) only at whole numbers: 25 V
        // is labelled every 5 V or at its ends, never at 12,5 V.
        const bool whole = axis->labelFormat() == QLatin1String("%.0f");
        // A label at every `every`-th step: the fewest steps that are round
        // together, divide the range and leave the labels room; else only
        // the ends.
        int every = intervals;
        for (int k = 1; k < intervals; ++k) {
            const double longer = step * k;
            if (intervals % k != 0 || !IsRoundStep(longer) || (whole && std::abs(longer - std::round(longer)) > 1e-9))
                continue;
            if (!laidOut || pixels * k / intervals >= labelRoom) {
                every = k;
                break;
            }
        }
        const double tick = end * every / intervals;
        if (!qFuzzyCompare(axis->tickInterval(), tick))
            axis->setTickInterval(tick);
    };
    const QFontMetricsF labels(x->labelsFont());
    // Across, room for the widest number, "1000", and a gap as wide as a
    // label is high; up, a label's height and half of it.
    fit(x, plot.width(), labels.horizontalAdvance(QStringLiteral("1000")) + labels.height());
    fit(y, plot.height(), labels.height() * 1.5);
}

} // namespace report
