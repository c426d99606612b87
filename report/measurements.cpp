#include "measurements.h"

#include "model/convert.h"

#include <QLocale>

#include <algorithm>
#include <stdexcept>

namespace report {

namespace {

// An entered text as the entry dialogs read it, or none.
std::optional<int> EnteredValue(const QString &text)
{
    try {
        return TextToInt(text.toStdString());
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

QString ShownValue(double value)
{
    return QString::fromStdString(FormatValue(value, QLocale().decimalPoint().toStdString()));
}

Series Series::Measured(Characteristic part, const QString &cable, const QStringList &enteredTexts,
                        const std::vector<double> &ys, const QString &influencingCable)
{
    Series series{part, cable, influencingCable, enteredTexts, {}, ys};
    for (const QString &text : enteredTexts)
        series.xs.push_back(EnteredValue(text));
    return series;
}

QStringList Series::EnteredRow() const
{
    const QString unit = PartText(PartOf(part).entryUnit);
    QStringList row{PartText(PartOf(part).enteredLabel)};
    for (const QString &text : enteredTexts)
        row.append(text + unit);
    return row;
}

QStringList Series::ResultRow() const
{
    QStringList row{PartText(PartOf(part).resultLabel)};
    for (double y : ys)
        row.append(ShownValue(y));
    return row;
}

std::vector<Point> Series::Points() const
{
    std::vector<Point> points;
    const std::size_t count = std::min({std::size_t(enteredTexts.size()), xs.size(), ys.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (!xs[i])
            continue;
        const double x = *xs[i];
        const bool seen = std::any_of(points.begin(), points.end(), [x](const Point &p) { return p.x == x; });
        if (seen)
            continue;
        points.push_back({x, ys[i], enteredTexts[qsizetype(i)]});
    }
    std::stable_sort(points.begin(), points.end(), [](const Point &a, const Point &b) { return a.x < b.x; });
    return points;
}

bool Series::SameMeasurementAs(const Series &other) const
{
    return cable == other.cable && influencingCable == other.influencingCable;
}

MeasurementLog::MeasurementLog(Characteristic characteristic, QObject *parent)
    : QObject(parent), m_characteristic(characteristic)
{
}

const Series *MeasurementLog::Latest() const
{
    return m_latest < 0 ? nullptr : &m_series[static_cast<std::size_t>(m_latest)];
}

void MeasurementLog::Record(Series series)
{
    const auto same = std::find_if(m_series.begin(), m_series.end(),
                                   [&series](const Series &s) { return s.SameMeasurementAs(series); });
    if (same != m_series.end()) {
        *same = std::move(series);
        m_latest = static_cast<int>(same - m_series.begin());
    } else {
        m_series.push_back(std::move(series));
        m_latest = static_cast<int>(m_series.size()) - 1;
    }
    emit Changed();
}

void MeasurementLog::Clear()
{
    if (m_series.empty())
        return;
    m_series.clear();
    m_latest = -1;
    emit Changed();
}

} // namespace report
