#include "chartdescription.h"

#include "coincidences.h"
#include "measurements.h"

#include <QCoreApplication>

#include <algorithm>

namespace report {

namespace {

// The words of a chart, in the interface's language.
class ChartTexts {
    Q_DECLARE_TR_FUNCTIONS(report::Chart)
};

// "A", "A и B", "A, B и C".
QString Listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + ChartTexts::tr(" и ") + items.last();
}

// The series named together, as shortly as the legend allows: in Part II
// the pairs of one affected cable as "A (влияющий X и Y)", else those of
// each influencing cable as "A и B (влияющий X)", apart by semicolons.
QString NamedTogether(const std::vector<const Series *> &series)
{
    if (series.empty() || series.front()->influencingCable.isEmpty()) {
        QStringList names;
        for (const Series *s : series)
            names << SeriesName(*s);
        return Listed(names);
    }
    const bool oneAffected =
        std::all_of(series.begin(), series.end(), [&](const Series *s) { return s->cable == series.front()->cable; });
    if (oneAffected) {
        QStringList influencing;
        for (const Series *s : series)
            influencing << s->influencingCable;
        return ChartTexts::tr("%1 (влияющий %2)").arg(series.front()->cable, Listed(influencing));
    }
    QStringList influencing;
    QList<QStringList> affected;
    for (const Series *s : series) {
        const int at = int(influencing.indexOf(s->influencingCable));
        if (at < 0) {
            influencing << s->influencingCable;
            affected << QStringList{s->cable};
        } else {
            affected[at] << s->cable;
        }
    }
    QStringList groups;
    for (int i = 0; i < influencing.size(); ++i)
        groups << ChartTexts::tr("%1 (влияющий %2)").arg(Listed(affected[i]), influencing[i]);
    return groups.join(QStringLiteral("; "));
}

// "при 500 и 1000 Гц".
QString AtValues(const std::vector<double> &xs, const QString &unit)
{
    QStringList values;
    for (double x : xs)
        values << QString::number(x, 'g', 15);
    return ChartTexts::tr("при %1 %2").arg(Listed(values), unit);
}

} // namespace

QString SeriesName(const Series &series)
{
    if (series.influencingCable.isEmpty())
        return series.cable;
    return ChartTexts::tr("%1 (влияющий %2)").arg(series.cable, series.influencingCable);
}

QString SeriesInWords(const QString &cable, const QString &influencingCable)
{
    if (influencingCable.isEmpty())
        return cable;
    return ChartTexts::tr("подверженный %1, влияющий %2").arg(cable, influencingCable);
}

QString SeriesDescription(const Series &series)
{
    const QString unit = PartText(PartOf(series.part).xUnit);
    QStringList points;
    for (const Point &point : series.Points())
        points.append(point.xText.trimmed() + QLatin1Char(' ') + unit + QStringLiteral(" — ") + point.ShownY());
    return SeriesName(series) + QStringLiteral(": ") + points.join(QStringLiteral("; "));
}

QString ChartDescription(const MeasurementLog &log)
{
    if (log.IsEmpty())
        return ChartTexts::tr("%1: измерений пока нет").arg(PartText(PartOf(log.Kind()).chartTitle));
    QStringList lines;
    for (const Series &series : log.AllSeries())
        lines.append(SeriesDescription(series));
    return (lines + CoincidenceNotes(log)).join(QLatin1Char('\n'));
}

QStringList CoincidenceNotes(const MeasurementLog &log)
{
    const std::vector<std::vector<Point>> points = PointsOf(log);
    const QString unit = PartText(PartOf(log.Kind()).xUnit);
    QStringList notes;
    for (const Coincidence &c : CoincidencesOf(points)) {
        std::vector<const Series *> series;
        for (int i : c.series)
            series.push_back(&log.AllSeries()[std::size_t(i)]);
        const QString where = c.everywhere ? ChartTexts::tr("во всех точках") : AtValues(c.xs, unit);
        notes << ChartTexts::tr("Совпадают %1: %2").arg(where, NamedTogether(series));
    }
    return notes;
}

QString MeasuredDescription(const MeasurementLog &log, const Series &series)
{
    QString description = SeriesDescription(series);
    const std::vector<Series> &all = log.AllSeries();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const Series &s) { return s.SameMeasurementAs(series); });
    if (found == all.end())
        return description;
    const int index = int(found - all.begin());
    const QString unit = PartText(PartOf(log.Kind()).xUnit);
    for (const Coincidence &c : CoincidencesOf(PointsOf(log))) {
        if (std::find(c.series.begin(), c.series.end(), index) == c.series.end())
            continue;
        std::vector<const Series *> others;
        for (int i : c.series)
            if (i != index)
                others.push_back(&all[std::size_t(i)]);
        QString where = c.everywhere ? ChartTexts::tr("во всех точках") : AtValues(c.xs, unit);
        where[0] = where[0].toUpper();
        description += ChartTexts::tr(". %1 совпадает с %2").arg(where, NamedTogether(others));
    }
    return description;
}

} // namespace report
