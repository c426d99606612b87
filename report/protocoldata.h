#pragma once

#include "parts.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The protocol's data, machine-readable: the twin of the visible protocol,
// written into its PDF as an XMP packet (the document's metadata), where
// any XMP tool reads it, and read back by the check of protocols. Dublin
// Core carries the title, the student as its creator and the date; the
// program's own namespace (ProtocolDataNamespace, prefix "lab14") the rest:
// the packet's format, the program's version, the group, the variant, the
// times of the first and the last measurement and of saving, the decimal
// separator the values are shown with, and every series of both parts with
// its cable (Part II both cables), each entered text exactly as typed and
// each value as shown; from format 2 on, every attempt at the admission
// finished in the run: its number, when it ended, its right answers of how
// many, the pass mark, the variant it was drawn for and the ids of the
// questions answered wrongly; and a digest of all of it.
//
// The digest (DataDigest) is SHA-256 of the data's canonical form
// (CanonicalForm), checked when the packet is read: a value, a name or a
// time changed by hand, or a series taken out, no longer matches it. It is
// no signature. The program keeps no secret (one built in would be a
// password shipped to every student), so anyone who knows this code can
// compute a digest anew: it shows that the data was not changed in part, not
// who made it.
//
// Texts are written as typed, XML-escaped; a control character, which XML
// cannot carry, and the backslash are written as "\uXXXX" and "\\"
// (EscapedText), and read back to the text as typed.

namespace report {

struct ProtocolContent;

// The packet's format: a later program that writes more, or otherwise,
// writes a higher number, which this one declines to judge.
// Format 1 had no admission; it is read still, its digest as it was.
inline constexpr int ProtocolDataFormat = 2;
inline constexpr char ProtocolDataNamespace[] = "https://lab14.invalid/ns/protocol/";
inline constexpr char ProtocolDataPrefix[] = "lab14";

// The namespaces the packet is written in (protocolxmp.h) and read by
// (protocolxmpreader.h): RDF's, XML's, Dublin Core's, XMP's own and the
// program's.
inline const QString XmpRdfNamespace = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
inline const QString XmpXmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
inline const QString XmpDcNamespace = QStringLiteral("http://purl.org/dc/elements/1.1/");
inline const QString XmpMetaNamespace = QStringLiteral("adobe:ns:meta/");
inline const QString XmpOwnNamespace = QString::fromLatin1(ProtocolDataNamespace);

// One series as its window recorded it.
struct RecordedSeries {
    Characteristic part = Characteristic::ScreeningFactor;
    QString cable;            // Part I the cable, Part II the affected cable
    QString influencingCable; // Part II only
    QStringList entered;      // exactly as typed
    QStringList values;       // as shown, with the packet's decimal separator

    bool operator==(const RecordedSeries &other) const = default;
};

// One attempt at the admission, every field as its text.
struct RecordedAttempt {
    QString number;   // "2"
    QString finished; // a time, as the other times
    QString right;
    QString of;
    QString passMark;
    QString variant; // "1" to "30", or empty
    QStringList missed;

    bool operator==(const RecordedAttempt &other) const = default;
};

// What the packet holds, every field as its text. The times are ISO 8601
// with milliseconds and the offset from UTC ("2026-12-22T09:05:07.250+03:00"),
// empty where there is none (nothing measured).
struct ProtocolData {
    QString format;
    QString programVersion;
    QString title;
    QString name;  // dc:creator
    QString made;  // dc:date: when the protocol was made
    QString saved; // when its file was written
    QString group;
    QString variant; // "1" to "30", or empty
    QString firstMeasured;
    QString lastMeasured;
    QString decimalSeparator;
    QList<RecordedSeries> series;
    // The admission's attempts; a packet of format 1 has none recorded.
    QList<RecordedAttempt> admission;
    QString digest; // as the packet gives it; DataDigest of the rest

    // Whether the packet's format records the admission at all.
    bool RecordsAdmission() const { return format != QLatin1String("1"); }

    // The data of one measurement: the same times, cables, texts and values.
    bool SameMeasurementsAs(const ProtocolData &other) const;
};

// A part's number in the packet: "1" for Part I, "2" for Part II.
QString PartNumber(Characteristic part);

// A time as the packet writes it.
QString DataTime(const QDateTime &time);

// The data of the protocol, saved at saved, its digest computed.
ProtocolData ProtocolDataOf(const ProtocolContent &content, const QDateTime &saved);

// The canonical form the digest is computed over: each field, in the order
// of ProtocolData (title and digest left out), as its length in UTF-8
// bytes, ":", the UTF-8 bytes and a line break, after a first field that
// names the form; a series' part, cables and texts alike, each list after
// its count; then, where the format records the admission, the attempts'
// count and each attempt's fields alike.
QByteArray CanonicalForm(const ProtocolData &data);
// "sha256:" and the hexadecimal SHA-256 of CanonicalForm.
QString DataDigest(const ProtocolData &data);

// "\\" for a backslash, "\uXXXX" for a control character and for what XML
// cannot carry (an unpaired surrogate, U+FFFE, U+FFFF); every other
// character as it is. UnescapedText reads that back; false for a backslash
// that starts neither.
QString EscapedText(const QString &text);
bool UnescapedText(const QString &escaped, QString &text);

} // namespace report
