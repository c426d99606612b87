#include "protocoldata.h"

#include "measurements.h"
#include "protocol.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

namespace report {

namespace {

const QString RdfNamespace = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString DcNamespace = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString XmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
const QString MetaNamespace = QStringLiteral("adobe:ns:meta/");
QString OwnNamespace()
{
    return QString::fromLatin1(ProtocolDataNamespace);
}

// The XMP specification's packet wrapper: its begin attribute holds the
// byte order mark, its id is the one the specification fixes.
const QByteArray PacketBegin = QByteArrayLiteral("<?xpacket begin=");
const QByteArray PacketEnd = QByteArrayLiteral("<?xpacket end=");
const char PacketId[] = "W5M0MpCehiHzreSzNTczkc9d";

// A part's number in the packet: 1 for Part I, 2 for Part II.
QString PartNumber(Characteristic part)
{
    return QString::number(int(part) + 1);
}

bool PartOfNumber(const QString &number, Characteristic &part)
{
    for (const Part &row : Parts) {
        if (number == PartNumber(row.kind)) {
            part = row.kind;
            return true;
        }
    }
    return false;
}

// Whether XML 1.0 can carry the UTF-16 unit at i of text (with its pair),
// and it is no control character.
bool Plain(const QString &text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFE || c == 0xFFFF || c == u'\\')
        return false;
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
    form += QByteArray::number(bytes.size()) + ':' + bytes + '\n';
}

void AddList(QByteArray &form, const QStringList &list)
{
    AddField(form, QString::number(list.size()));
    for (const QString &text : list)
        AddField(form, text);
}

// ---- Writing ----

class PacketWriter {
public:
    explicit PacketWriter(QByteArray *out) : m_writer(out)
    {
        m_writer.setAutoFormatting(true);
        m_writer.setAutoFormattingIndent(1);
    }

    QXmlStreamWriter &xml() { return m_writer; }

    void text(const QString &ns, const QString &name, const QString &value)
    {
        m_writer.writeTextElement(ns, name, EscapedText(value));
    }
    // Written only when there is something to write.
    void optionalText(const QString &ns, const QString &name, const QString &value)
    {
        if (!value.isEmpty())
            text(ns, name, value);
    }
    // An ordered list, rdf:Seq (or a language alternative, rdf:Alt).
    void list(const QString &ns, const QString &name, const QStringList &items, bool alternative = false)
    {
        m_writer.writeStartElement(ns, name);
        m_writer.writeStartElement(RdfNamespace, alternative ? QStringLiteral("Alt") : QStringLiteral("Seq"));
        for (const QString &item : items) {
            m_writer.writeStartElement(RdfNamespace, QStringLiteral("li"));
            if (alternative)
                m_writer.writeAttribute(XmlNamespace, QStringLiteral("lang"), QStringLiteral("x-default"));
            m_writer.writeCharacters(EscapedText(item));
            m_writer.writeEndElement();
        }
        m_writer.writeEndElement();
        m_writer.writeEndElement();
    }

private:
    QXmlStreamWriter m_writer;
};

// ---- Reading ----

// An element of the packet: its name, attributes, text and children.
struct Node {
    QString ns;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<Node> children;

    bool is(const QString &space, const QString &local) const { return ns == space && name == local; }
    const Node *child(const QString &space, const QString &local) const
    {
        for (const Node &node : children)
            if (node.is(space, local))
                return &node;
        return nullptr;
    }
};

// Deeper than this no packet of the program goes, nor any rewriting of it.
constexpr int DeepestElement = 32;

// The packet's elements under root; false when it is no well-formed XML.
bool ReadTree(const QByteArray &xml, Node &root)
{
    QXmlStreamReader reader(xml);
    std::vector<Node *> open{&root};
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (int(open.size()) > DeepestElement)
                return false;
            Node *parent = open.back();
            parent->children.push_back(
                {reader.namespaceUri().toString(), reader.name().toString(), reader.attributes(), QString(), {}});
            open.push_back(&parent->children.back());
            break;
        }
        case QXmlStreamReader::EndElement: open.pop_back(); break;
        case QXmlStreamReader::Characters: open.back()->text += reader.text(); break;
        default: break;
        }
    }
    return !reader.hasError();
}

void FindAll(const Node &node, const QString &ns, const QString &name, std::vector<const Node *> &found)
{
    for (const Node &child : node.children) {
        if (child.is(ns, name))
            found.push_back(&child);
        else
            FindAll(child, ns, name, found);
    }
}

// A property of a resource: an element, or an attribute with its value.
struct Property {
    QString ns;
    QString name;
    const Node *node = nullptr;
    QString value;
};

// The properties of a description or a resource: its elements and its
// attributes, but for RDF's and XML's own.
void AddProperties(const Node &resource, QList<Property> &properties)
{
    for (const QXmlStreamAttribute &attribute : resource.attributes) {
        const QString ns = attribute.namespaceUri().toString();
        if (ns != RdfNamespace && ns != XmlNamespace && !ns.isEmpty())
            properties << Property{ns, attribute.name().toString(), nullptr, attribute.value().toString()};
    }
    for (const Node &child : resource.children) {
        if (child.ns == RdfNamespace && child.name == QLatin1String("Description"))
            AddProperties(child, properties);
        else if (child.ns != RdfNamespace)
            properties << Property{child.ns, child.name, &child, QString()};
    }
}

const Property *Find(const QList<Property> &properties, const QString &ns, const QString &name)
{
    for (const Property &property : properties)
        if (property.ns == ns && property.name == name)
            return &property;
    return nullptr;
}

bool IsResource(const Node &node)
{
    return node.attributes.value(RdfNamespace, QStringLiteral("parseType")) == QLatin1String("Resource");
}

// The items of a list property (rdf:Seq, rdf:Bag or rdf:Alt), each an
// element rdf:li.
std::vector<const Node *> Items(const Property *property)
{
    std::vector<const Node *> items;
    if (!property || !property->node)
        return items;
    for (const Node &container : property->node->children) {
        if (container.ns != RdfNamespace)
            continue;
        for (const Node &item : container.children)
            if (item.is(RdfNamespace, QStringLiteral("li")))
                items.push_back(&item);
    }
    return items;
}

// What a packet read has found wrong.
class Reading {
public:
    explicit Reading(QList<Property> properties) : m_properties(std::move(properties)) {}

    bool failed() const { return !m_problem.isEmpty(); }
    QString problem() const { return m_problem; }

    // The text of a simple property, unescaped; empty when it is not there.
    QString text(const QList<Property> &properties, const QString &ns, const QString &name)
    {
        return unescaped(simple(Find(properties, ns, name)), name);
    }
    QString text(const QString &ns, const QString &name) { return text(m_properties, ns, name); }

    // The texts of a list property, unescaped.
    QStringList list(const QList<Property> &properties, const QString &ns, const QString &name)
    {
        QStringList texts;
        for (const Node *item : Items(Find(properties, ns, name)))
            texts << unescaped(item->text, name);
        return texts;
    }
    QStringList list(const QString &ns, const QString &name) { return list(m_properties, ns, name); }

    // The resources of a list of structures: each item's properties.
    QList<QList<Property>> resources(const QString &ns, const QString &name)
    {
        QList<QList<Property>> all;
        for (const Node *item : Items(Find(m_properties, ns, name))) {
            QList<Property> properties;
            if (IsResource(*item))
                AddProperties(*item, properties);
            else
                for (const Node &child : item->children)
                    if (child.is(RdfNamespace, QStringLiteral("Description")))
                        AddProperties(child, properties);
            for (const QXmlStreamAttribute &attribute : item->attributes) {
                const QString space = attribute.namespaceUri().toString();
                if (!IsResource(*item) && space != RdfNamespace && space != XmlNamespace && !space.isEmpty())
                    properties << Property{space, attribute.name().toString(), nullptr, attribute.value().toString()};
            }
            all << properties;
        }
        return all;
    }

    void fail(const QString &problem)
    {
        if (m_problem.isEmpty())
            m_problem = problem;
    }

private:
    static QString simple(const Property *property)
    {
        if (!property)
            return QString();
        return property->node ? property->node->text : property->value;
    }

    QString unescaped(const QString &escaped, const QString &name)
    {
        QString text;
        if (!UnescapedText(escaped, text))
            fail(ProtocolDataTexts::tr("поле %1 записано неверно").arg(name));
        return text;
    }

    QList<Property> m_properties;
    QString m_problem;
};

} // namespace

bool ProtocolData::SameMeasurementsAs(const ProtocolData &other) const
{
    return !series.isEmpty() && firstMeasured == other.firstMeasured && lastMeasured == other.lastMeasured
           && series == other.series;
}

QString DataTime(const QDateTime &time)
{
    if (!time.isValid())
        return QString();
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
    return form;
}

QString DataDigest(const ProtocolData &data)
{
    return QStringLiteral("sha256:")
           + QString::fromLatin1(QCryptographicHash::hash(CanonicalForm(data), QCryptographicHash::Sha256).toHex());
}

QByteArray ProtocolXmp(const ProtocolData &data)
{
    const QString own = OwnNamespace();
    QByteArray xmp;
    PacketWriter packet(&xmp);
    QXmlStreamWriter &xml = packet.xml();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"%1\" id=\"%2\"").arg(QChar(0xFEFF), PacketId));
    xml.writeNamespace(MetaNamespace, QStringLiteral("x"));
    xml.writeStartElement(MetaNamespace, QStringLiteral("xmpmeta"));
    xml.writeNamespace(RdfNamespace, QStringLiteral("rdf"));
    xml.writeStartElement(RdfNamespace, QStringLiteral("RDF"));
    xml.writeNamespace(DcNamespace, QStringLiteral("dc"));
    xml.writeNamespace(own, QString::fromLatin1(ProtocolDataPrefix));
    xml.writeStartElement(RdfNamespace, QStringLiteral("Description"));
    xml.writeAttribute(RdfNamespace, QStringLiteral("about"), QString());

    packet.text(DcNamespace, QStringLiteral("format"), QStringLiteral("application/pdf"));
    packet.list(DcNamespace, QStringLiteral("title"), {data.title}, true);
    if (!data.name.isEmpty())
        packet.list(DcNamespace, QStringLiteral("creator"), {data.name});
    packet.list(DcNamespace, QStringLiteral("date"), {data.made});

    packet.text(own, QStringLiteral("format"), data.format);
    packet.text(own, QStringLiteral("programVersion"), data.programVersion);
    packet.optionalText(own, QStringLiteral("group"), data.group);
    packet.optionalText(own, QStringLiteral("variant"), data.variant);
    packet.optionalText(own, QStringLiteral("firstMeasured"), data.firstMeasured);
    packet.optionalText(own, QStringLiteral("lastMeasured"), data.lastMeasured);
    packet.text(own, QStringLiteral("saved"), data.saved);
    packet.text(own, QStringLiteral("decimalSeparator"), data.decimalSeparator);
    xml.writeStartElement(own, QStringLiteral("series"));
    xml.writeStartElement(RdfNamespace, QStringLiteral("Seq"));
    for (const RecordedSeries &series : data.series) {
        xml.writeStartElement(RdfNamespace, QStringLiteral("li"));
        xml.writeAttribute(RdfNamespace, QStringLiteral("parseType"), QStringLiteral("Resource"));
        packet.text(own, QStringLiteral("part"), PartNumber(series.part));
        packet.text(own, QStringLiteral("cable"), series.cable);
        packet.optionalText(own, QStringLiteral("influencingCable"), series.influencingCable);
        packet.list(own, QStringLiteral("entered"), series.entered);
        packet.list(own, QStringLiteral("values"), series.values);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    packet.text(own, QStringLiteral("digest"), data.digest);

    xml.writeEndElement(); // rdf:Description
    xml.writeEndElement(); // rdf:RDF
    xml.writeEndElement(); // x:xmpmeta
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"r\""));
    return xmp;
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
        if (i + 1 >= escaped.size() || escaped[i + 1] != u'u' || digits.size() != 4)
            return false;
        char16_t unit = 0;
        for (const QChar c : digits) {
            const int digit = HexDigit(c);
            if (digit < 0)
                return false;
            unit = char16_t(unit * 16 + digit);
        }
        text += QChar(unit);
        i += 5;
    }
    return true;
}

bool HoldsProtocolPacket(const QByteArray &bytes)
{
    const QByteArray own(ProtocolDataNamespace);
    // Each packet searched once, from its start to its end.
    for (qsizetype begin = bytes.indexOf(PacketBegin); begin >= 0; begin = bytes.indexOf(PacketBegin, begin)) {
        const qsizetype end = bytes.indexOf(PacketEnd, begin);
        if (end < 0)
            return false;
        if (QByteArrayView(bytes).sliced(begin, end - begin).contains(own))
            return true;
        begin = end;
    }
    return false;
}

ReadData ReadProtocolXmp(const QByteArray &xmp)
{
    ReadData read;
    const QString own = OwnNamespace();
    Node root;
    if (!ReadTree(xmp, root)) {
        // Damaged where it is the program's packet, else another's.
        if (xmp.contains(QByteArray(ProtocolDataNamespace))) {
            read.status = ReadData::Damaged;
            read.problem = ProtocolDataTexts::tr("данные протокола повреждены (их XML не читается)");
        }
        return read;
    }
    QList<Property> properties;
    std::vector<const Node *> descriptions;
    FindAll(root, RdfNamespace, QStringLiteral("Description"), descriptions);
    for (const Node *description : descriptions)
        AddProperties(*description, properties);

    Reading reading(properties);
    ProtocolData &data = read.data;
    data.format = reading.text(own, QStringLiteral("format"));
    if (!Find(properties, own, QStringLiteral("format")))
        return read;
    bool number = false;
    const int format = data.format.toInt(&number);
    if (!number || format < 1 || data.format != QString::number(format)) {
        read.status = ReadData::Damaged;
        read.problem = ProtocolDataTexts::tr("данные протокола повреждены (формат «%1» неизвестен)").arg(data.format);
        return read;
    }
    if (format > ProtocolDataFormat) {
        read.status = ReadData::NewerFormat;
        data.programVersion = reading.text(own, QStringLiteral("programVersion"));
        return read;
    }

    const QStringList titles = reading.list(DcNamespace, QStringLiteral("title"));
    data.title = titles.value(0);
    data.name = reading.list(DcNamespace, QStringLiteral("creator")).join(QStringLiteral("; "));
    data.made = reading.list(DcNamespace, QStringLiteral("date")).join(QStringLiteral("; "));
    data.programVersion = reading.text(own, QStringLiteral("programVersion"));
    data.group = reading.text(own, QStringLiteral("group"));
    data.variant = reading.text(own, QStringLiteral("variant"));
    data.firstMeasured = reading.text(own, QStringLiteral("firstMeasured"));
    data.lastMeasured = reading.text(own, QStringLiteral("lastMeasured"));
    data.saved = reading.text(own, QStringLiteral("saved"));
    data.decimalSeparator = reading.text(own, QStringLiteral("decimalSeparator"));
    data.digest = reading.text(own, QStringLiteral("digest"));
    for (const QList<Property> &resource : reading.resources(own, QStringLiteral("series"))) {
        RecordedSeries series;
        const QString part = reading.text(resource, own, QStringLiteral("part"));
        if (!PartOfNumber(part, series.part))
            reading.fail(ProtocolDataTexts::tr("часть «%1» неизвестна").arg(part));
        series.cable = reading.text(resource, own, QStringLiteral("cable"));
        series.influencingCable = reading.text(resource, own, QStringLiteral("influencingCable"));
        series.entered = reading.list(resource, own, QStringLiteral("entered"));
        series.values = reading.list(resource, own, QStringLiteral("values"));
        data.series << series;
    }
    if (reading.failed()) {
        read.status = ReadData::Damaged;
        read.problem = ProtocolDataTexts::tr("данные протокола повреждены: %1").arg(reading.problem());
        return read;
    }
    read.status = ReadData::Read;
    return read;
}

} // namespace report
