#pragma once

// Protocols of a group, written as the program writes them, for the tests
// and the pictures of the check of protocols.

#include "report/measurements.h"
#include "report/protocol.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One protocol's measurements: each Part I cable at its frequencies and
// each Part II pair at its voltages, the values the models give (the
// screening table filled), each as the window records it.
struct SampleProtocol {
    report::Student student;
    QList<report::Series> partI;
    QList<report::Series> partII;
    QDateTime first; // the times of the first and the last measurement
    QDateTime last;
    // The attempts at the admission made before the protocol was saved.
    QList<admission::AttemptRecord> admission = {};
};

// The variant's measurements, as assigned: the texts as typed, the values
// as the models compute them.
SampleProtocol AssignedSample(const report::Student &student, const QDateTime &first);

// A series of the part measured at the texts, its values from the models.
report::Series MeasuredSeries(report::Characteristic part, const QString &cable, const QStringList &entered,
                              const QString &influencing = QString());

// The protocol's PDF, as the program saves it, made at made.
QByteArray SamplePdf(const SampleProtocol &sample, const QDateTime &made);

// The bytes with the first occurrence of from, in the protocol's data,
// replaced by to of the same length, as a text editor would change it.
QByteArray Edited(const QByteArray &pdf, const QByteArray &from, const QByteArray &to);

// COUNT protocols into folder: students 1 to COUNT of a group, variants in
// turn; the third and the fourth one measurement handed in under two names,
// the fifth with a value changed in its data, the sixth with its second
// Part I cable not measured, the seventh with no variant, the eighth
// re-saved without its data (its catalogue no longer naming it). Returns
// the files written.
QStringList WriteSampleProtocols(const QString &folder, int count);
