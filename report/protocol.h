#pragma once

#include "measurements.h"
#include "admission/attempt.h"
#include "parts.h"
#include "variants.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace report {

class MeasurementLog;

// The measurement protocol: one document, printed or saved as PDF, made from
// the values the exercise windows show. Here its content, from the logs;
// protocollayout.h lays it out on pages, protocoloutput.h writes it to a
// file or a printer. Nothing here reads or changes a measurement.

// The words of the protocol, in the interface's language: its content, its
// pages, its file and its printing.
class ProtocolTexts {
    Q_DECLARE_TR_FUNCTIONS(report::Protocol)
};

// The name of the protocol's document, its first line.
inline QString ProtocolTitle()
{
    return ProtocolTexts::tr("Лабораторная работа №14");
}

// One measured series as its window showed it.
struct ProtocolSeries {
    QString caption; // what was measured: the cable, or both cables
    // The entered values with their unit; one too long for its cell cut in
    // the middle ("000000…000500Гц [1]"), and the whole of it in a note
    // under the table ("[1] Введено полностью (знаков: 1004): …").
    QStringList inputs;
    QStringList results; // the measured values as shown
    QStringList notes;
    // With the part's row of decibels: each result so, to two decimals
    // ("2,38"), empty where a result has none.
    QStringList decibels;
};

// Any other table of the protocol: a caption, then rows, each beginning
// with its label.
struct ProtocolTable {
    QString caption;
    QList<QStringList> rows;
};

// One part of the exercise.
struct ProtocolPart {
    Characteristic kind;
    QString heading;
    QString inputLabel; // the row labels of its table, as shown
    QString resultLabel;
    // The label of the row of the results in decibels under each table
    // ("a<sub>э</sub>, дБ", its subscript so marked); empty for none.
    QString decibelsLabel;
    // The measurement scheme, drawn under the heading of a part measured:
    // its picture's resource (in the protocol's language) and its caption.
    QString schemePicture;
    QString schemeCaption;
    QList<ProtocolSeries> series; // in the order they were measured
    // Draws the part's chart into a rectangle of the painter's device; none
    // when the part has no chart.
    std::function<void(QPainter &, const QRectF &)> drawChart;
    // The names in the chart's legend, and its notes of which series
    // coincide, which need their room.
    QStringList chartLegend;
    QStringList chartNotes;
    // With a variant: what it assigns to the part, each item marked "да"
    // when measured as assigned, else "нет", before the series.
    QList<ProtocolTable> assignment;
    // The series as the log recorded them, in the order of series: their
    // cables, the entered texts exactly as typed and the values computed.
    // The protocol's data (protocoldata.h) is written from these, not from
    // the texts laid out on its pages.
    QList<Series> recorded;
};

// Who made the measurements, and when.
struct ProtocolHead {
    Student student;
    // The first and the last measurement since the last reset; null when
    // nothing was measured.
    QDateTime firstMeasured;
    QDateTime lastMeasured;
    // The attempts at the admission finished in the run, in their order.
    QList<admission::AttemptRecord> admission = {};
};

struct ProtocolContent {
    QDateTime made;
    QString version; // the program's
    ProtocolHead head;
    // With a variant: the verdict, "Вариант 7: соответствует варианту 7."
    // or "Вариант 7: не соответствует варианту 7.", then what differs and
    // what was measured beyond it, a paragraph each.
    QStringList variantLines;
    // The admission to the bench, under the student (AdmissionLine).
    QString admissionLine;
    // A part for each log, in the order of the logs: Part I, Part II.
    QList<ProtocolPart> parts;
};

// The protocol of what the logs hold now, one part each, made at the given
// time by the student of head: every series of each log with its cables,
// its entered values with their unit and its results as the window showed
// them, and the log's chart; with a variant, how the measurements compare
// with it. The logs must outlive the content, which draws their charts.
ProtocolContent ProtocolOf(const QList<const MeasurementLog *> &logs, const QDateTime &made,
                           const ProtocolHead &head = {});

// The protocol's line on the admission to the bench, from the attempts
// finished in the run: the first that passed, "Допуск: 7 из 8 (попытка 2,
// 10:42; проходной балл — 6 из 8)", which later attempts do not take back;
// with none passed "Допуск не пройден: попыток — 3, лучший результат — 5 из
// 8 (проходной балл — 6 из 8)"; with none made "Допуск не проходился". A
// time of another day than made's has its date.
QString AdmissionLine(const QList<admission::AttemptRecord> &attempts, const QDateTime &made);

// The protocol's words on how the measurements compare with the variant, a
// paragraph each: the verdict, "Вариант 7: соответствует варианту 7." or
// "Вариант 7: не соответствует варианту 7.", then what differs and what was
// measured beyond it. The check of protocols words its verdict so too.
QStringList VariantLines(const VariantCheck &check);

} // namespace report
