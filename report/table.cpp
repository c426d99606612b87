#include "table.h"

#include "chartdescription.h"
#include "coincidences.h"
#include "measurements.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>

#include <algorithm>
#include <cmath>
#include <limits>

namespace report {

QString TableTitle(const MeasurementLog &log)
{
    const Part &part = PartOf(log.Kind());
    const QString caption = PartText(part.resultsCaption);
    const Series *latest = log.Latest();
    if (!latest)
        return caption;
    const QString series = SeriesInWords(latest->cable, part.pairs ? latest->influencingCable : QString());
    return PartText(part.tableTitle).arg(caption, series);
}

ResultsTable TableOf(const MeasurementLog &log)
{
    const Series *latest = log.Latest();
    if (!latest)
        return {TableTitle(log), {}};
    return {TableTitle(log), {latest->EnteredRow(), latest->ResultRow()}};
}

ResultsTable AllMeasurementsTable(const MeasurementLog &log)
{
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    ResultsTable table;
    QStringList header{PartText(PartOf(log.Kind()).xTitle)};
    for (const Series &series : log.AllSeries())
        header << SeriesName(series);
    const std::vector<std::vector<Point>> points = PointsOf(log);
    table.rows << header;
    table.numbers << QList<double>(header.size(), None);
    for (double x : DistinctXs(points)) {
        QStringList row{QString::number(x, 'g', 15)};
        QList<double> numbers{x};
        for (const std::vector<Point> &series : points) {
            const auto at = std::find_if(series.begin(), series.end(), [x](const Point &p) { return p.x == x; });
            row << (at != series.end() ? at->ShownY() : QString());
            // The number as the grid shows it, to 15 significant digits.
            numbers << (at != series.end() ? QString::number(at->y, 'g', 15).toDouble() : None);
        }
        table.rows << row;
        table.numbers << numbers;
    }
    return table;
}

QString TableText(const ResultsTable &table)
{
    QString text = table.title.trimmed().isEmpty() ? QString() : table.title.trimmed() + QLatin1Char('\n');
    for (const QStringList &row : table.rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells.append(cell.trimmed());
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString TableHtml(const ResultsTable &table)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
    if (!table.title.trimmed().isEmpty())
        html += QStringLiteral("<p><b>") + table.title.trimmed().toHtmlEscaped() + QStringLiteral("</b></p>\n");
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n");
    for (int r = 0; r < table.rows.size(); ++r) {
        html += QStringLiteral("<tr>");
        const QStringList &row = table.rows[r];
        for (int c = 0; c < row.size(); ++c) {
            const QString tag = r == 0 || c == 0 ? QStringLiteral("th") : QStringLiteral("td");
            // A number also in LibreOffice's own attributes, as Calc writes
            // it: the value with a full stop and the general format of
            // language 1033, which Calc reads whatever its own locale.
            const double number = table.numbers.value(r).value(c, std::nan(""));
            const QString format = table.formats.value(r).value(c);
            const QString value = std::isnan(number)
                                      ? QString()
                                      : QStringLiteral(" sdval=\"%1\" sdnum=\"1033;0;%2\"")
                                            .arg(QString::number(number, 'g', QLocale::FloatingPointShortest),
                                                 format.isEmpty() ? QStringLiteral("General") : format.toHtmlEscaped());
            html += QLatin1Char('<') + tag + value + QLatin1Char('>') + row[c].trimmed().toHtmlEscaped()
                    + QStringLiteral("</") + tag + QLatin1Char('>');
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    return html;
}

QMimeData *TableMimeData(const ResultsTable &table)
{
    auto *data = new QMimeData;
    data->setText(TableText(table));
    data->setHtml(TableHtml(table));
    return data;
}

void CopyTable(const ResultsTable &table)
{
    QGuiApplication::clipboard()->setMimeData(TableMimeData(table));
}

} // namespace report
