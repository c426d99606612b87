#include "protocol.h"

#include "chart.h"
#include "measurements.h"

#include <QPainter>

namespace report {

namespace {

// An entered value longer than this is cut in its cell, its whole text in a note.
constexpr int LongestCellText = 20;
constexpr int CutEnds = 6;  // what a cut value keeps of its start and its end

// Part I "Кабель: …", Part II both cables.
QString SeriesCaption(const Series &series)
{
    if (series.influencingCable.isEmpty())
        return QStringLiteral("Кабель: ") + series.cable;
    return QStringLiteral("Влияющий кабель: %1, подверженный кабель: %2").arg(series.influencingCable, series.cable);
}

// The entered value's cell, with its unit; a long one cut, its note added
// under the number after the last one given.
QString InputCell(const QString &entered, const QString &unit, ProtocolSeries &row, int &notes)
{
    // The grid's cell shows what the dialog took; its leading blanks,
    // which the dialog skips, the protocol leaves out.
    const QString text = entered.trimmed();
    if (text.size() <= LongestCellText)
        return text + unit;
    const QString mark = QStringLiteral("[%1]").arg(++notes);
    row.notes << QStringLiteral("%1 Введено полностью (знаков: %2): %3").arg(mark).arg(text.size()).arg(text);
    return text.left(CutEnds) + QStringLiteral("…") + text.right(CutEnds) + unit + QLatin1Char(' ') + mark;
}

ProtocolPart PartOf(const MeasurementLog &log, const QString &heading, const QString &unit, int &notes)
{
    ProtocolPart part;
    part.heading = heading;
    for (const Series &series : log.AllSeries()) {
        if (part.series.isEmpty()) {
            part.inputLabel = series.enteredLabel;
            part.resultLabel = series.resultLabel;
        }
        ProtocolSeries row{SeriesCaption(series), {}, {}, {}};
        part.chartLegend << SeriesName(series);
        // The values as entered, with their unit; the results as the window
        // showed them.
        for (int i = 0; i < series.enteredTexts.size(); ++i) {
            row.inputs << InputCell(series.enteredTexts[i], unit, row, notes);
            row.results << series.results.value(i);
        }
        part.series << row;
    }
    if (!log.IsEmpty()) {
        const MeasurementLog *chartLog = &log;
        part.drawChart = [chartLog](QPainter &painter, const QRectF &area) { RenderChart(*chartLog, &painter, area); };
    }
    return part;
}

} // namespace

ProtocolContent ProtocolOf(const MeasurementLog &partI, const MeasurementLog &partII, const QDateTime &made)
{
    int notes = 0;
    ProtocolContent content{made, {}, {}};
    content.partI = PartOf(partI, QStringLiteral("Часть I. Коэффициент защитного действия (КЗД)"),
                           EntryUnit(partI.Kind()), notes);
    content.partII = PartOf(partII, QStringLiteral("Часть II. Взаимное влияние между цепями"),
                            EntryUnit(partII.Kind()), notes);
    return content;
}

} // namespace report
