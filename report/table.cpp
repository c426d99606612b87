#include "table.h"

#include "measurements.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace report {

QString TableTitle(const MeasurementLog &log)
{
    const Series *latest = log.Latest();
    const QString caption = ResultsCaption(log.Kind());
    if (log.Kind() == Characteristic::ScreeningFactor)
        return latest ? caption + QLatin1Char(' ') + latest->cable : caption;
    if (!latest)
        return caption;
    return caption + QStringLiteral(": влияющий ") + latest->influencingCable + QStringLiteral(", подверженный ")
           + latest->cable;
}

ResultsTable TableOf(const MeasurementLog &log)
{
    const Series *latest = log.Latest();
    if (!latest)
        return {TableTitle(log), {}};
    return {TableTitle(log), {latest->EnteredRow(EntryUnit(log.Kind())), latest->ResultRow()}};
}

QString TableText(const ResultsTable &table)
{
    QString text = table.title.trimmed() + QLatin1Char('\n');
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
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n<p><b>")
                   + table.title.trimmed().toHtmlEscaped() + QStringLiteral("</b></p>\n")
                   + QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n");
    for (int r = 0; r < table.rows.size(); ++r) {
        html += QStringLiteral("<tr>");
        const QStringList &row = table.rows[r];
        for (int c = 0; c < row.size(); ++c) {
            const QString tag = r == 0 || c == 0 ? QStringLiteral("th") : QStringLiteral("td");
            html += QLatin1Char('<') + tag + QLatin1Char('>') + row[c].trimmed().toHtmlEscaped() + QStringLiteral("</")
                    + tag + QLatin1Char('>');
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
