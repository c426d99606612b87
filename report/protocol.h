#pragma once

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace report {

class MeasurementLog;

// The measurement protocol: one document, printed or saved as PDF, made from
// the values the exercise windows show. Nothing here reads or changes a
// measurement.

// One measured series as its window showed it.
struct ProtocolSeries {
    QString caption;        // what was measured: the cable, or both cables
    QStringList inputs;     // the entered values with their unit
    QStringList results;    // the measured values as shown
};

// One half of the exercise.
struct ProtocolPart {
    QString heading;
    QString inputLabel;     // the row labels of its table
    QString resultLabel;
    QList<ProtocolSeries> series;   // in the order they were measured
    // Draws the part's chart into a rectangle of the painter's device; none
    // when the part has no chart.
    std::function<void(QPainter &, const QRectF &)> drawChart;
    // The names in the chart's legend, which needs their room.
    QStringList chartLegend;
};

struct ProtocolContent {
    QDateTime made;
    ProtocolPart partI;
    ProtocolPart partII;
};

// The protocol of what the two logs hold now, made at the given time: every
// series of each log with its cables, its entered values with their unit and
// its results as the window showed them, and the log's chart. The logs must
// outlive the content, which draws their charts.
ProtocolContent ProtocolOf(const MeasurementLog &partI, const MeasurementLog &partII, const QDateTime &made);

// Lays the protocol out on the pages of the device (A4 portrait for the PDF,
// the paper chosen in the print dialog for a printer) and paints it:
// the title, the date and time, the line for the student's name, each part's
// tables and chart (or "не выполнялась"). A series' table is never split
// across pages; all tables are set in one font size, every cell padded.
// Each chart spans the text width and is as high as its legend and plot
// need, at least half the width. Returns the number of pages.
int RenderProtocol(QPagedPaintDevice &device, const ProtocolContent &content);

// The protocol as a PDF document: A4, real text in embedded fonts, vector charts.
QByteArray ProtocolPdf(const ProtocolContent &content);

// Writes the protocol's PDF to path atomically. Returns an empty text on
// success, else the message for the student (in Russian, with the path and
// the reason); then no file was written or changed.
QString SaveProtocolPdf(const QString &path, const ProtocolContent &content);

// The name suggested by the save dialog: "Протокол ЛР14.pdf" in the user's
// documents folder.
QString SuggestedProtocolPath();

// What the menu items do, with their dialogs. parent is the exercise window.
// Save: a save dialog (ChooseSavePath: an existing file is replaced only
// when the student agrees), then SaveProtocolPdf; a failure is shown in a
// message box, a success spoken to a screen reader ("Протокол сохранён: "
// and the file name). Print: with no printer installed a
// message box says so; otherwise the print dialog, then printing.
void SaveProtocolWithDialog(QWidget *parent, const ProtocolContent &content);
void PrintProtocolWithDialog(QWidget *parent, const ProtocolContent &content);

inline const QString NoPrinterMessage =
    QStringLiteral("Принтер не установлен. Установите принтер или сохраните протокол в PDF (Ctrl+S).");

} // namespace report
