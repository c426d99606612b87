/*
 * Turns a protocol's content into packet data and computes the digest that covers it.
 * ProtocolDataOf copies the content into text fields, and only then calls DataDigest, which hashes
 * the bytes CanonicalForm builds from those fields. Both the order of the fields and the way each
 * one is framed therefore decide the digest, and a change to either makes the digests of existing
 * files mismatch. EscapedText and UnescapedText are a separate pair of inverses for carrying texts
 * through XML, and the digest is taken over the unescaped fields.
 */
#include "protocoldata.h"

#include "measurements.h"
#include "protocol.h"

#include <QCryptographicHash>
#include <QLocale>

namespace report {

namespace {

// Whether XML 1.0 can carry the UTF-16 unit at i of text (with its pair),
// and it is no control character.
bool Plain(const QString &text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    // Tabs and line breaks are not plain either, being below 0x20. XML could carry the backslash,
    // but it starts an escape and so has to be escaped itself.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFE || c == 0xFFFF || c == u'\\')
        return false;
    // Each half of a surrogate pair is checked when the caller reaches it, so both halves pass and
    // only an unpaired one is refused.
    if (QChar::isHighSurrogate(c))
        return i + 1 < text.size() && text[i + 1].isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i > 0 && text[i - 1].isHighSurrogate();
    return true;
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

void AddField(QByteArray &form, const QString &field)
{
    const QByteArray bytes = field.toUtf8();
    // The length in front keeps neighbouring fields apart whatever they contain: "ab", "c" gives
    // "2:ab", "1:c", while "a", "bc" gives "1:a", "2:bc".
    form += QByteArray::number(bytes.size()) + ':' + bytes + '\n';
}

void AddList(QByteArray &form, const QStringList &list)
{
    // The count marks where the list ends, so moving a text from the end of one list to the start
    // of the next changes the form.
    AddField(form, QString::number(list.size()));
    for (const QString &text : list)
        AddField(form, text);
}

} // namespace

QString PartNumber(Characteristic part)
{
    return QString::number(int(part) + 1);
}

bool ProtocolData::SameMeasurementsAs(const ProtocolData &other) const
{
    // Two protocols without series do not match, or all the empty ones would count as copies of
    // each other. Name, group and variant are not compared.
    return !series.isEmpty() && firstMeasured == other.firstMeasured && lastMeasured == other.lastMeasured
           && series == other.series;
}

QString DataTime(const QDateTime &time)
{
    if (!time.isValid())
        return QString();
    // Qt writes the offset only for a time that carries one explicitly; a local time would come
    // out without it.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

ProtocolData ProtocolDataOf(const ProtocolContent &content, const QDateTime &saved)
{
    ProtocolData data;
    data.format = QString::number(ProtocolDataFormat);
    data.programVersion = content.version;
    data.title = ProtocolTexts::tr("Протокол: %1").arg(ProtocolTitle());
    data.name = content.head.student.name;
    data.made = DataTime(content.made);
    data.saved = DataTime(saved);
    data.group = content.head.student.group;
    if (content.head.student.variant > 0)
        data.variant = QString::number(content.head.student.variant);
    data.firstMeasured = DataTime(content.head.firstMeasured);
    data.lastMeasured = DataTime(content.head.lastMeasured);
    data.decimalSeparator = QLocale().decimalPoint();
    for (const ProtocolPart &part : content.parts) {
        for (const Series &series : part.recorded) {
            RecordedSeries recorded{series.part, series.cable, series.influencingCable, series.enteredTexts, {}};
            for (double y : series.ys)
                recorded.values << ShownValue(y);
            data.series << recorded;
        }
    }
    for (const admission::AttemptRecord &attempt : content.head.admission) {
        data.admission << RecordedAttempt{QString::number(attempt.number),
                                          DataTime(attempt.finished),
                                          QString::number(attempt.right),
                                          QString::number(attempt.of),
                                          QString::number(attempt.passMark),
                                          attempt.variant > 0 ? QString::number(attempt.variant) : QString(),
                                          attempt.missed};
    }
    // Comes last, because the digest covers the fields filled in above.
    data.digest = DataDigest(data);
    return data;
}

QByteArray CanonicalForm(const ProtocolData &data)
{
    QByteArray form;
    AddField(form, QStringLiteral("lab14 protocol data"));
    for (const QString *field : {&data.format, &data.programVersion, &data.name, &data.made, &data.saved, &data.group,
                                 &data.variant, &data.firstMeasured, &data.lastMeasured, &data.decimalSeparator})
        AddField(form, *field);
    AddField(form, QString::number(data.series.size()));
    for (const RecordedSeries &series : data.series) {
        AddField(form, PartNumber(series.part));
        AddField(form, series.cable);
        AddField(form, series.influencingCable);
        AddList(form, series.entered);
        AddList(form, series.values);
    }
    // Format 1 gets not even a count of zero here, which keeps the digests of its files valid.
    if (data.RecordsAdmission()) {
        AddField(form, QString::number(data.admission.size()));
        for (const RecordedAttempt &attempt : data.admission) {
            for (const QString *field :
                 {&attempt.number, &attempt.finished, &attempt.right, &attempt.of, &attempt.passMark, &attempt.variant})
                AddField(form, *field);
            AddList(form, attempt.missed);
        }
    }
    return form;
}

QString DataDigest(const ProtocolData &data)
{
    return QStringLiteral("sha256:")
           + QString::fromLatin1(QCryptographicHash::hash(CanonicalForm(data), QCryptographicHash::Sha256).toHex());
}

QString EscapedText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (Plain(text, i))
            escaped += text[i];
        else if (text[i] == u'\\')
            escaped += QStringLiteral("\\\\");
        else
            escaped +=
                QStringLiteral("\\u") + QStringLiteral("%1").arg(text[i].unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return escaped;
}

// On false, text is left holding what was read before the bad escape.
bool UnescapedText(const QString &escaped, QString &text)
{
    text.clear();
    text.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != u'\\') {
            text += escaped[i];
            continue;
        }
        if (i + 1 < escaped.size() && escaped[i + 1] == u'\\') {
            text += u'\\';
            ++i;
            continue;
        }
        // "\u" and four hexadecimal digits, in either case.
        const QStringView digits = QStringView(escaped).mid(i + 2, 4);
        // Near the end of the text mid() returns fewer than four digits, so a cut-off escape is
        // refused here.
        if (i + 1 >= escaped.size() || escaped[i + 1] != u'u' || digits.size() != 4)
            return false;
        char16_t unit = 0;
        for (const QChar c : digits) {
            const int digit = HexDigit(c);
            if (digit < 0)
                return false;
            // For "041F" the unit goes 0, 4, 65, 1055, which is U+041F.
            unit = char16_t(unit * 16 + digit);
        }
        text += QChar(unit);
        // Five here and one from the loop step over the six characters of the escape.
        i += 5;
    }
    return true;
}

} // namespace report
