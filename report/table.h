#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// A results grid as a table for the clipboard, so that it pastes into a
// text editor as tab-separated lines and into an office program as a table.

namespace report {

enum class Characteristic;
class MeasurementLog;

struct ResultsTable {
    // What was measured, the table's first line; none when empty.
    QString title;
    // The rows, each beginning with its label.
    QList<QStringList> rows;
    // For a spreadsheet, the number each cell of rows shows, where it shows
    // one (NaN elsewhere); empty for a table of texts only.
    QList<QList<double>> numbers = {};
    // The number format of a cell that shows a number otherwise than in
    // the general format, as LibreOffice's English format code ("DD.MM.YYYY
    // HH:MM:SS" for a date and time, whose number is then the day since
    // 30 December 1899); empty for the general format.
    QList<QStringList> formats = {};
};

// The title naming what was measured last since the reset: Part I
// "Результаты измерения КЗД" and the cable, Part II "Результаты измерения
// взаимного влияния между цепями" with the affected and the influencing
// cable (SeriesInWords); the bare caption when nothing was measured.
QString TableTitle(const MeasurementLog &log);

// The table to copy: the title (TableTitle), then the latest series as
// measured (the entered values with their unit, the results as the grid
// showed them), as the protocol has it; the title alone, without rows, when
// nothing was measured.
ResultsTable TableOf(const MeasurementLog &log);

// Every series of the log in one table, for a spreadsheet to chart in one
// step: no title, so that pasted the table is the range to chart; a header
// row, the x axis's name ("f, Гц", "U вых, В") and each series' name in full
// (SeriesName); then a row for each x any series has a point at (Points), in
// increasing order: x as a whole number, then each series' result there as
// its grid showed it, empty where it has none. Before any measurement, the
// header cell alone.
ResultsTable AllMeasurementsTable(const MeasurementLog &log);

// text/plain: the title, then each row; cells separated by tabs, each text
// trimmed of the spaces around it, every line ending with a newline.
QString TableText(const ResultsTable &table);
// text/html: the title and a table of the same cells, the first row and
// column as header cells; a cell that shows a number also holds it in
// LibreOffice's own attributes, which Calc reads in any locale.
QString TableHtml(const ResultsTable &table);
// Both forms, for QClipboard::setMimeData (the caller owns it until then).
QMimeData *TableMimeData(const ResultsTable &table);
// Puts the table on the system clipboard.
void CopyTable(const ResultsTable &table);

} // namespace report
