#include "measurements.h"

#include "model/convert.h"

#include <QLocale>

#include <algorithm>
#include <stdexcept>

namespace report {

QString Point::ShownY() const
{
    return yText.trimmed().isEmpty() ? QLocale().toString(y, 'g', 15) : yText.trimmed();
}

QStringList Series::EnteredRow(const QString &unit) const
{
    QStringList row{PartText(enteredLabel)};
    for (const QString &text : enteredTexts)
        row.append(text + unit);
    return row;
}

QStringList Series::ResultRow() const
{
    return QStringList{PartText(resultLabel)} + results;
}

std::vector<Point> Series::Points() const
{
    std::vector<Point> points;
    const std::size_t count = std::min<std::size_t>(enteredTexts.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        const QString &text = enteredTexts[static_cast<int>(i)];
        double x = 0;
        try {
            x = TextToInt(text.toStdString());
        } catch (const std::exception &) {
            continue;
        }
        const bool seen = std::any_of(points.begin(), points.end(), [x](const Point &p) { return p.x == x; });
        if (seen)
            continue;
        points.push_back({x, values[i], text, results.value(static_cast<int>(i))});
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
