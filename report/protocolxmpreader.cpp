#include "protocolxmpreader.h"

#include <QXmlStreamReader>

#include <vector>

namespace report {

namespace {

// The packet wrapper of the XMP standard (ISO 16684-1).
const QByteArray PacketBegin = QByteArrayLiteral("<?xpacket begin=");
const QByteArray PacketEnd = QByteArrayLiteral("<?xpacket end=");

// The part of a number in the packet; false for none.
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
        if (ns != XmpRdfNamespace && ns != XmpXmlNamespace && !ns.isEmpty())
            properties << Property{ns, attribute.name().toString(), nullptr, attribute.value().toString()};
    }
    for (const Node &child : resource.children) {
        if (child.ns == XmpRdfNamespace && child.name == QLatin1String("Description"))
            AddProperties(child, properties);
        else if (child.ns != XmpRdfNamespace)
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
    return node.attributes.value(XmpRdfNamespace, QStringLiteral("parseType")) == QLatin1String("Resource");
}

// The items of a list property (rdf:Seq, rdf:Bag or rdf:Alt), each an
// element rdf:li.
std::vector<const Node *> Items(const Property *property)
{
    std::vector<const Node *> items;
    if (!property || !property->node)
        return items;
    for (const Node &container : property->node->children) {
        if (container.ns != XmpRdfNamespace)
            continue;
        for (const Node &item : container.children)
            if (item.is(XmpRdfNamespace, QStringLiteral("li")))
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
                    if (child.is(XmpRdfNamespace, QStringLiteral("Description")))
                        AddProperties(child, properties);
            for (const QXmlStreamAttribute &attribute : item->attributes) {
                const QString space = attribute.namespaceUri().toString();
                if (!IsResource(*item) && space != XmpRdfNamespace && space != XmpXmlNamespace && !space.isEmpty())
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
    const QString &own = XmpOwnNamespace;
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
    FindAll(root, XmpRdfNamespace, QStringLiteral("Description"), descriptions);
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

    const QStringList titles = reading.list(XmpDcNamespace, QStringLiteral("title"));
    data.title = titles.value(0);
    data.name = reading.list(XmpDcNamespace, QStringLiteral("creator")).join(QStringLiteral("; "));
    data.made = reading.list(XmpDcNamespace, QStringLiteral("date")).join(QStringLiteral("; "));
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
    if (data.RecordsAdmission()) {
        for (const QList<Property> &resource : reading.resources(own, QStringLiteral("admission"))) {
            RecordedAttempt attempt;
            attempt.number = reading.text(resource, own, QStringLiteral("attempt"));
            attempt.finished = reading.text(resource, own, QStringLiteral("finished"));
            attempt.right = reading.text(resource, own, QStringLiteral("right"));
            attempt.of = reading.text(resource, own, QStringLiteral("of"));
            attempt.passMark = reading.text(resource, own, QStringLiteral("passMark"));
            attempt.variant = reading.text(resource, own, QStringLiteral("variant"));
            attempt.missed = reading.list(resource, own, QStringLiteral("missed"));
            for (const QString *number : {&attempt.number, &attempt.right, &attempt.of, &attempt.passMark}) {
                bool whole = false;
                if (number->toInt(&whole) < 0 || !whole || *number != QString::number(number->toInt()))
                    reading.fail(ProtocolDataTexts::tr("попытка допуска «%1» записана неверно").arg(attempt.number));
            }
            data.admission << attempt;
        }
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
