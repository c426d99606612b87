#include "protocolxmp.h"

#include <QXmlStreamWriter>

namespace report {

namespace {

// The id of the packet wrapper, the one the XMP standard (ISO 16684-1) fixes.
const char PacketId[] = "W5M0MpCehiHzreSzNTczkc9d";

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
        m_writer.writeStartElement(XmpRdfNamespace, alternative ? QStringLiteral("Alt") : QStringLiteral("Seq"));
        for (const QString &item : items) {
            m_writer.writeStartElement(XmpRdfNamespace, QStringLiteral("li"));
            if (alternative)
                m_writer.writeAttribute(XmpXmlNamespace, QStringLiteral("lang"), QStringLiteral("x-default"));
            m_writer.writeCharacters(EscapedText(item));
            m_writer.writeEndElement();
        }
        m_writer.writeEndElement();
        m_writer.writeEndElement();
    }

private:
    QXmlStreamWriter m_writer;
};

} // namespace

QByteArray ProtocolXmp(const ProtocolData &data)
{
    const QString &own = XmpOwnNamespace;
    QByteArray xmp;
    PacketWriter packet(&xmp);
    QXmlStreamWriter &xml = packet.xml();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"%1\" id=\"%2\"").arg(QChar(0xFEFF), PacketId));
    xml.writeNamespace(XmpMetaNamespace, QStringLiteral("x"));
    xml.writeStartElement(XmpMetaNamespace, QStringLiteral("xmpmeta"));
    xml.writeNamespace(XmpRdfNamespace, QStringLiteral("rdf"));
    xml.writeStartElement(XmpRdfNamespace, QStringLiteral("RDF"));
    xml.writeNamespace(XmpDcNamespace, QStringLiteral("dc"));
    xml.writeNamespace(own, QString::fromLatin1(ProtocolDataPrefix));
    xml.writeStartElement(XmpRdfNamespace, QStringLiteral("Description"));
    xml.writeAttribute(XmpRdfNamespace, QStringLiteral("about"), QString());

    packet.text(XmpDcNamespace, QStringLiteral("format"), QStringLiteral("application/pdf"));
    packet.list(XmpDcNamespace, QStringLiteral("title"), {data.title}, true);
    if (!data.name.isEmpty())
        packet.list(XmpDcNamespace, QStringLiteral("creator"), {data.name});
    packet.list(XmpDcNamespace, QStringLiteral("date"), {data.made});

    packet.text(own, QStringLiteral("format"), data.format);
    packet.text(own, QStringLiteral("programVersion"), data.programVersion);
    packet.optionalText(own, QStringLiteral("group"), data.group);
    packet.optionalText(own, QStringLiteral("variant"), data.variant);
    packet.optionalText(own, QStringLiteral("firstMeasured"), data.firstMeasured);
    packet.optionalText(own, QStringLiteral("lastMeasured"), data.lastMeasured);
    packet.text(own, QStringLiteral("saved"), data.saved);
    packet.text(own, QStringLiteral("decimalSeparator"), data.decimalSeparator);
    xml.writeStartElement(own, QStringLiteral("series"));
    xml.writeStartElement(XmpRdfNamespace, QStringLiteral("Seq"));
    for (const RecordedSeries &series : data.series) {
        xml.writeStartElement(XmpRdfNamespace, QStringLiteral("li"));
        xml.writeAttribute(XmpRdfNamespace, QStringLiteral("parseType"), QStringLiteral("Resource"));
        packet.text(own, QStringLiteral("part"), PartNumber(series.part));
        packet.text(own, QStringLiteral("cable"), series.cable);
        packet.optionalText(own, QStringLiteral("influencingCable"), series.influencingCable);
        packet.list(own, QStringLiteral("entered"), series.entered);
        packet.list(own, QStringLiteral("values"), series.values);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(own, QStringLiteral("admission"));
    xml.writeStartElement(XmpRdfNamespace, QStringLiteral("Seq"));
    for (const RecordedAttempt &attempt : data.admission) {
        xml.writeStartElement(XmpRdfNamespace, QStringLiteral("li"));
        xml.writeAttribute(XmpRdfNamespace, QStringLiteral("parseType"), QStringLiteral("Resource"));
        packet.text(own, QStringLiteral("attempt"), attempt.number);
        packet.text(own, QStringLiteral("finished"), attempt.finished);
        packet.text(own, QStringLiteral("right"), attempt.right);
        packet.text(own, QStringLiteral("of"), attempt.of);
        packet.text(own, QStringLiteral("passMark"), attempt.passMark);
        packet.optionalText(own, QStringLiteral("variant"), attempt.variant);
        packet.list(own, QStringLiteral("missed"), attempt.missed);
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

} // namespace report
