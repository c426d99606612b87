#pragma once

#include "protocol.h"

#include <QByteArray>
#include <QString>

class QWidget;

// The protocol written out: as a PDF file, atomically, or to a printer,
// each with its dialog.

namespace report {

// The protocol as a PDF document: A4, real text in embedded fonts, vector charts.
QByteArray ProtocolPdf(const ProtocolContent &content);

// Writes the protocol's PDF to path atomically. Returns an empty text on
// success, else the message for the student (in the interface's language,
// with the path and the reason); then no file was written or changed.
QString SaveProtocolPdf(const QString &path, const ProtocolContent &content);

// The protocol's file name: "Протокол ЛР14 <Ф.И.О.>.pdf", or "Протокол
// ЛР14.pdf" without a name ("Lab14 protocol …" in English). Each sign that Windows or Linux forbids in a file
// name (< > : " / \ | ? * and control characters) becomes "_", each run of
// blanks one space; a name too long for the system's limit of a file name
// is cut at a character's end (FittedFileName), so that the name offered
// always saves.
QString ProtocolFileName(const QString &studentName = QString());

// The path suggested by the save dialog: ProtocolFileName in the user's
// documents folder.
QString SuggestedProtocolPath(const QString &studentName = QString());

// What the menu items do, with their dialogs. parent is the exercise window.
// Save: a save dialog (ChooseSavePath: an existing file is replaced only
// when the student agrees), then SaveProtocolPdf; a failure is shown in a
// message box, a success spoken to a screen reader ("Протокол сохранён: "
// and the file name). The dialog offers the student's name
// (SuggestedProtocolPath). Print: with no printer installed a
// message box says so; otherwise the print dialog, then printing.
void SaveProtocolWithDialog(QWidget *parent, const ProtocolContent &content);
void PrintProtocolWithDialog(QWidget *parent, const ProtocolContent &content);

// Shown when no printer is installed; the source text, shown in the
// interface's language (ProtocolTexts).
inline constexpr char NoPrinterMessage[] = QT_TRANSLATE_NOOP(
    "report::Protocol", "Принтер не установлен. Установите принтер или сохраните протокол в PDF (Ctrl+S).");

} // namespace report
