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
    // What was measured, the table's first line.
    QString title;
    // The rows, each beginning with its label.
    QList<QStringList> rows;
};

// The title naming what was measured last since the reset: Part I
// "Результаты измерения КЗД" and the cable, Part II "Результаты измерения
// взаимного влияния между цепями" with the influencing and the affected cable;
// the bare caption when nothing was measured.
QString TableTitle(const MeasurementLog &log);

// The table to copy: the title (TableTitle), then the latest series as
// measured (the entered values with their unit, the results as the grid
// showed them), as the protocol has it; the title alone, without rows, when
// nothing was measured.
ResultsTable TableOf(const MeasurementLog &log);

// text/plain: the title, then each row; cells separated by tabs, each text
// trimmed of the spaces around it, every line ending with a newline.
QString TableText(const ResultsTable &table);
// text/html: the title and a table of the same cells, the first row and
// column as header cells.
QString TableHtml(const ResultsTable &table);
// Both forms, for QClipboard::setMimeData (the caller owns it until then).
QMimeData *TableMimeData(const ResultsTable &table);
// Puts the table on the system clipboard.
void CopyTable(const ResultsTable &table);

} // namespace report
