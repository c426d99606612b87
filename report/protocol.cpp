#include "protocol.h"

#include "chart.h"
#include "measurements.h"

#include <QPainter>

namespace report {

namespace {

// Part I "Кабель: …", Part II both cables.
QString SeriesCaption(const Series &series)
{
    if (series.influencingCable.isEmpty())
        return QStringLiteral("Кабель: ") + series.cable;
    return QStringLiteral("Влияющий кабель: %1, подверженный кабель: %2").arg(series.influencingCable, series.cable);
}

ProtocolPart PartOf(const MeasurementLog &log, const QString &heading, const QString &unit)
{
    ProtocolPart part;
    part.heading = heading;
    for (const Series &series : log.AllSeries()) {
        if (part.series.isEmpty()) {
            part.inputLabel = series.enteredLabel;
            part.resultLabel = series.resultLabel;
        }
        ProtocolSeries row{SeriesCaption(series), {}, {}};
        part.chartLegend << SeriesName(series);
        // The values as entered, with their unit; the results as the window
        // showed them.
        for (int i = 0; i < series.enteredTexts.size(); ++i) {
            row.inputs << series.enteredTexts[i] + unit;
            row.results << series.results.value(i);
        }
        part.series << row;
    }
    part.chartNotes = CoincidenceNotes(log);
    if (!log.IsEmpty()) {
        const MeasurementLog *chartLog = &log;
        part.drawChart = [chartLog](QPainter &painter, const QRectF &area) { RenderChart(*chartLog, &painter, area); };
    }
    return part;
}

} // namespace

ProtocolContent ProtocolOf(const MeasurementLog &partI, const MeasurementLog &partII, const QDateTime &made)
{
    return {made,
            PartOf(partI, QStringLiteral("Часть I. Коэффициент защитного действия (КЗД)"), EntryUnit(partI.Kind())),
            PartOf(partII, QStringLiteral("Часть II. Взаимное влияние между цепями"), EntryUnit(partII.Kind()))};
}

} // namespace report
