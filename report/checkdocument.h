#pragma once

#include "table.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QWidget;

// The check of protocols as a document for the teacher's records: A4
// landscape, the title, when the check was made and its figures, then the
// table (protocolcheck.h's CheckTable), its header row on every page; real
// text, in the protocol's typeface. Saved as the protocol is: through the
// save dialog, atomically.

namespace report {

// The document's PDF, made at made; empty when it could not be made.
QByteArray CheckTablePdf(const ResultsTable &table, const QString &summary, const QDateTime &made);

// Writes it to path atomically. Returns an empty text on success, else the
// message with the path and the reason; then no file was written or changed.
QString SaveCheckTablePdf(const QString &path, const ResultsTable &table, const QString &summary);

// The file's name, in the interface's language: "Проверка протоколов ЛР14.pdf".
QString CheckTableFileName();

// What the window's button does: the save dialog (ChooseSavePath) offering
// CheckTableFileName in the documents folder, then SaveCheckTablePdf; a
// failure in a message box, a success spoken to a screen reader with the
// folder and the name.
void SaveCheckTableWithDialog(QWidget *parent, const ResultsTable &table, const QString &summary);

} // namespace report
