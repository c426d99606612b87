// The protocol's data and the check of protocols: the XMP packet of a saved
// protocol as exiftool reads it, where it lies in the file and what it
// keeps of every text; the check of protocol files made by the program,
// changed by hand and rewritten by other tools (qpdf, exiftool); and the
// command line (lab14 --check, --variant-cards, --answer-key), run as a
// teacher runs it, with no display. exiftool and qpdf are Debian's
// libimage-exiftool-perl and qpdf; the steps that need one are skipped
// without it.

#include "protocolsamples.h"

#include "model/screening.h"
#include "model/variants.h"
#include "report/checkdocument.h"
#include "report/pdfmetadata.h"
#include "report/protocolcheck.h"
#include "report/protocoldata.h"
#include "report/protocoloutput.h"
#include "report/protocolxmp.h"
#include "report/protocolxmpreader.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace report;

// QTest columns keep their values in a QVariant, so the outcome has to be a known metatype before
// check_data and otherTools_data add a column of it. The macro specialises a Qt template and
// therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(CheckedProtocol::Outcome)

namespace {

// An empty text means the tool is not on the PATH. Callers test for that before they run it, and
// skip the step.
QString Tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// What a tool printed, its status, and what it said on standard error.
struct Ran {
    // The status stays -1 when the process could not start, ran out of time or crashed. No test
    // expects -1, so such a run cannot pass for an exit status of 0, 1 or 2.
    int status = -1;
    QString out;
    QString err;
};

// The program or a tool run as a teacher runs it: with no display named.
Ran Run(const QString &program, const QStringList &arguments)
{
    // The child would inherit this test's own environment, in which main() may have put
    // QT_QPA_PLATFORM=offscreen. That name goes together with the display names; otherwise the
    // runs would not show that the program manages without a display by itself.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // waitForFinished is also false when the program never started, so one condition covers a
    // missing program, a run longer than 60 seconds and a crash. The result is then the default
    // Ran, with both texts empty.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The path of the program comes in as a macro from the build, so the command line tests run the
// real executable in a process of its own and not code linked into this test.
QString Program()
{
    return QStringLiteral(LAB14_PROGRAM);
}

// The array counts from 0, so index 6 goes with the variant number 7 that Ivanova has below. The
// two must stay in step, for the verdicts in check_data are about variant 7.
const Variant &Seventh = Variants[6];
const Student Ivanova{QStringLiteral("Иванова Мария Петровна"), QStringLiteral("ИКТ-21"), 7};
// The start has odd seconds and milliseconds on purpose of the comparison: the command line table
// is expected to show it as 10:00:07, without the 250 milliseconds.
const QDateTime Lesson(QDate(2026, 3, 10), QTime(10, 0, 7, 250));

// The starting point of nearly all samples here: what the student's variant assigns, begun at
// Lesson. Tests change the returned copy before a PDF is made of it, or change the bytes of the
// PDF afterwards, and the two differ in whether the digest fits.
SampleProtocol Done(const Student &student = Ivanova)
{
    return AssignedSample(student, Lesson);
}

// The sample with the index-th value of its series set so.
SampleProtocol WithValue(SampleProtocol sample, bool partI, int series, int index, double value)
{
    // The sample came by value, so the caller's own stays as it was. The series is built anew from
    // its old part, cables and entered texts with only one number changed; series and index are
    // not checked and must exist. WithValue(Done(), true, 0, 2, 0.39) changes the third value of
    // Part I's first cable, the one at 285 Hz.
    Series &changed = partI ? sample.partI[series] : sample.partII[series];
    std::vector<double> ys = changed.ys;
    ys[std::size_t(index)] = value;
    changed = Series::Measured(changed.part, changed.cable, changed.enteredTexts, ys, changed.influencingCable);
    return sample;
}

QByteArray Pdf(const SampleProtocol &sample)
{
    // Saved two minutes after the last measurement. As the PDF is made from the sample as it now
    // stands, a value changed beforehand gets a fitting digest, and only the comparison with the
    // bench can find it.
    return SamplePdf(sample, sample.last.addSecs(120));
}

// A PDF of one empty page with this XMP packet, as another program's.
QByteArray PdfWithPacket(const QByteArray &xmp)
{
    // The PDF is written into memory. The painter and the writer live in an inner block because
    // the file is completed when they are destroyed, the painter first; the bytes taken before
    // that would lack the end of the file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setDocumentXmpMetadata(xmp);
        QPainter painter(&writer);
    }
    return buffer.data();
}

// The packet with one of its series (from its start tag to its end tag)
// made blanks, as a text editor keeping the file's length takes it out.
QByteArray WithoutSeries(const QByteArray &pdf, int index)
{
    // The items of the series list are told from the items inside them by the parseType attribute,
    // so counting these start tags alone leads to the series wanted. The index must be that of a
    // series in the packet: a search that finds nothing would begin again at the start of the
    // file.
    QByteArray edited = pdf;
    qsizetype start = edited.indexOf("<rdf:li rdf:parseType=\"Resource\">");
    for (int i = 0; i < index; ++i)
        start = edited.indexOf("<rdf:li rdf:parseType=\"Resource\">", start + 1);
    // A series holds lists of its own, whose items close with the same tag, so the first closing
    // tag is not its end. The loop walks from tag to tag and counts the inner items still open in
    // the variable open.
    qsizetype end = start;
    for (int open = 0;;) {
        const qsizetype opening = edited.indexOf("<rdf:li", end + 1);
        const qsizetype closing = edited.indexOf("</rdf:li>", end + 1);
        // An opening tag before the next closing one is an inner item, which raises the count.
        // With no opening tag left, indexOf gives -1 and the closing branches take over, as
        // happens in the last series.
        if (opening >= 0 && opening < closing) {
            ++open;
            end = opening;
        } else if (open-- > 0) {
            // This closing tag belongs to an inner item. With one inner item the count goes 0, 1
            // at its start and 0 again here, so the next closing tag is the one of the series
            // itself.
            end = closing;
        } else {
            // The count was 0, so this tag closes the series. Nine is the length of the closing
            // tag, which makes end the first byte after it.
            end = closing + 9;
            break;
        }
    }
    // As many blanks go in as bytes come out, so the offsets in the PDF's cross-reference table
    // and the length of the stream still hold. Blanks between elements leave the XML well-formed,
    // and the file can be read as far as its data.
    edited.replace(start, end - start, QByteArray(end - start, ' '));
    return edited;
}

// True only if the file opened and took all the bytes. An existing file is replaced, which the
// tests rely on when they use a name of the scratch folder again. The file is closed when the
// QFile goes out of scope, before a tool or the program opens it.
bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty result as an empty one; the callers compare
// with contents that are not empty, so both fail.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// exiftool's value as a text: a number it prints as one, or a text.
QString Text(const QJsonValue &value)
{
    // In exiftool's JSON an entered 50 may be the number 50 and not a text; 15 significant digits
    // without a fixed count of decimals turn it back into "50". A text like 075 cannot be a JSON
    // number because of its leading zero, so it arrives as a string and keeps the zero.
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 15) : value.toString();
}

QStringList Texts(const QJsonValue &list)
{
    // A value that is no JSON array gives an empty list, so a missing tag or a single value fails
    // the comparison with the expected texts.
    QStringList texts;
    for (const QJsonValue &item : list.toArray())
        texts << Text(item);
    return texts;
}

// The numbers of a variant as the texts a student would enter, for samples that are put together
// by hand with Series::Measured.
template <std::size_t N>
QStringList Numbers(const std::array<int, N> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts;
}

} // namespace

// The slots share one scratch folder, which is removed with the object, and several use the same
// file names again. A slot therefore writes its own input anew, and where a leftover could pass
// for a result, it removes that file first.
class TestProtocolCheck : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;

    // Only makes the path; nothing is created and the file need not exist.
    QString file(const QString &name) const { return m_scratch.filePath(name); }

    // The protocol with its data taken out by qpdf: its catalogue written
    // anew without /Metadata (qpdf's JSON update), the file written whole.
    bool strippedByQpdf(const QString &from, const QString &to)
    {
        // The dash sends the JSON to standard output, limited to the key with the objects. That
        // key holds an array of two: first a header with the version, then the objects by name
        // together with the trailer.
        const Ran json = Run(Tool("qpdf"), {QStringLiteral("--json-output"), QStringLiteral("--json-key=qpdf"), from,
                                            QStringLiteral("-")});
        const QJsonArray qpdf = QJsonDocument::fromJson(json.out.toUtf8()).object().value("qpdf").toArray();
        const QJsonObject objects = qpdf.at(1).toObject();
        // The trailer's /Root is a reference such as "1 0 R", and the object it names is listed
        // under "obj:1 0 R". A failed run or unexpected JSON gives empty objects all along this
        // chain, so the test for /Metadata below catches that too.
        const QString root = objects.value("trailer").toObject().value("value").toObject().value("/Root").toString();
        QJsonObject catalog = objects.value(QStringLiteral("obj:") + root).toObject().value("value").toObject();
        // Without this the function could report success for a file from which nothing was
        // removed, and the row that uses it would prove nothing.
        if (!catalog.contains("/Metadata"))
            return false;
        // The update replaces the object's value as a whole, so the catalogue goes back with all
        // its other entries and lacks just this one. Objects that the update does not name stay as
        // they are in the source file.
        catalog.remove("/Metadata");
        const QJsonObject update{
            {"qpdf", QJsonArray{QJsonObject{{"jsonversion", 2}},
                                QJsonObject{{QStringLiteral("obj:") + root, QJsonObject{{"value", catalog}}}}}}};
        const QString patch = file(QStringLiteral("patch.json"));
        Write(patch, QJsonDocument(update).toJson());
        return Run(Tool("qpdf"), {from, QStringLiteral("--update-from-json=") + patch, to}).status == 0;
    }

private slots:
    void initTestCase()
    {
        // QTest calls this before the other slots and their data functions. The Russian locale
        // makes the samples write decimal commas, as in 0,4565, which the expected texts and the
        // replacements in the bytes count on. It applies to this process only; the program run as
        // a child chooses its own.
        QVERIFY(m_scratch.isValid());
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        FillScreeningTable();
    }

    // The saved protocol's data as exiftool reads it: the title, the
    // student, the group and the variant, every series with its cables,
    // every entered text as typed and every value as shown.
    void readByExiftool()
    {
        // Part of the name and the group are characters with a meaning in XML: the ampersand, the
        // angle brackets and both quotes. If one were written unescaped, exiftool would read
        // another text or none.
        if (Tool("exiftool").isEmpty())
            QSKIP("exiftool (Debian's libimage-exiftool-perl) is not installed");
        SampleProtocol sample = Done({QStringLiteral("O'Brien <Мария> & \"Ко\""), QStringLiteral("ИКТ-21 <б>"), 7});
        // An extra series whose texts are no plain decimal numbers. The file has to keep "075" and
        // "$64" as they were typed and not as 75 and 100.
        sample.partI << MeasuredSeries(Characteristic::ScreeningFactor, QStringLiteral("ТГ-30Х2Х0.5"),
                                       {"075", "$64", "1000", "50", "700"});
        const QString path = file(QStringLiteral("exiftool.pdf"));
        QVERIFY(Write(path, Pdf(sample)));

        // JSON output, with structures kept nested so that a series stays one object with its own
        // lists, and only the XMP tags, so that the title cannot come from the PDF's other
        // document information.
        const Ran read =
            Run(Tool("exiftool"), {QStringLiteral("-j"), QStringLiteral("-struct"), QStringLiteral("-XMP:all"), path});
        QCOMPARE(read.status, 0);
        // exiftool prints an array with one object for each file it was given, and here there is
        // one file.
        const QJsonObject tags = QJsonDocument::fromJson(read.out.toUtf8()).array().at(0).toObject();
        QCOMPARE(tags.value("Title").toString(), QStringLiteral("Протокол: Лабораторная работа №14"));
        QCOMPARE(Texts(tags.value("Creator")), QStringList{sample.student.name});
        QCOMPARE(tags.value("Group").toString(), sample.student.group);
        QCOMPARE(Text(tags.value("Variant")), QStringLiteral("7"));
        QCOMPARE(tags.value("ProgramVersion").toString(), QStringLiteral(LAB14_VERSION));
        QCOMPARE(tags.value("DecimalSeparator").toString(), QStringLiteral(","));
        const QJsonArray series = tags.value("Series").toArray();
        const QList<Series> all = sample.partI + sample.partII;
        QCOMPARE(series.size(), all.size());
        for (int i = 0; i < all.size(); ++i) {
            const QJsonObject read = series.at(i).toObject();
            QCOMPARE(Text(read.value("Part")), all[i].part == Characteristic::ScreeningFactor ? "1" : "2");
            QCOMPARE(read.value("Cable").toString(), all[i].cable);
            QCOMPARE(read.value("InfluencingCable").toString(), all[i].influencingCable);
            QCOMPARE(Texts(read.value("Entered")), all[i].enteredTexts);
            QStringList shown;
            // The expected value is formed with the default locale and 15 significant digits. With
            // the decimal comma it is no JSON number, so it comes back as a text and is compared
            // character by character.
            for (double y : all[i].ys)
                shown << QLocale().toString(y, 'g', 15);
            QCOMPARE(Texts(read.value("Values")), shown);
        }
        // Only the form is looked at here; that the digest fits the data is the matter of
        // textsAsTyped and check.
        QVERIFY(tags.value("Digest").toString().startsWith(QLatin1String("sha256:")));
    }

    // Found as the XMP standard allows, by its wrapper, in a metadata
    // stream that is not compressed: as the file has it, and as qpdf shows it.
    void packetInTheFile()
    {
        // The packet is looked for in the raw bytes, without following the PDF's structure, since
        // a program that knows only XMP would do the same. A compressed stream would show neither
        // the wrapper nor the name in UTF-8.
        const QByteArray pdf = Pdf(Done());
        const qsizetype begin = pdf.indexOf("<?xpacket begin=");
        const qsizetype end = pdf.indexOf("<?xpacket end=");
        QVERIFY(begin > 0 && end > begin);
        const QByteArray packet = pdf.mid(begin, end - begin);
        QVERIFY(packet.contains(QByteArray(ProtocolDataNamespace)));
        QVERIFY(packet.contains(Ivanova.name.toUtf8()));
        // The nearest dictionary start before the packet up to the word stream is the dictionary
        // of the stream that holds the packet. A /Filter in it would mean that the bytes are
        // encoded.
        const qsizetype dictionary = pdf.lastIndexOf("<<", begin);
        const QByteArray head = pdf.mid(dictionary, pdf.indexOf("stream", dictionary) - dictionary);
        QVERIFY2(head.contains("/Type /Metadata") && head.contains("/Subtype /XML") && !head.contains("/Filter"),
                 head.constData());
        QVERIFY(HoldsProtocolPacket(pdf));

        // The checks above have already run and a failure in them has been reported; without qpdf
        // only the second half, the file as qpdf writes it, is left out.
        if (Tool("qpdf").isEmpty())
            QSKIP("qpdf is not installed");
        const QString path = file(QStringLiteral("qdf-source.pdf"));
        QVERIFY(Write(path, pdf));
        // In this form qpdf writes streams uncompressed where it can, and with object streams
        // disabled the dictionaries stand as plain text that a regular expression can search.
        const Ran qdf = Run(Tool("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path,
                                           QStringLiteral("-")});
        QCOMPARE(qdf.status, 0);
        // Its dictionary without /Filter, its stream the packet as written.
        const QRegularExpression metadata(QStringLiteral(
            "<<(?:(?!/Filter)[^>])*/Type /Metadata(?:(?!/Filter)[^>])*>>\\s*stream\\s*<\\?xpacket begin="));
        QVERIFY2(qdf.out.contains(metadata), "qpdf --qdf: the metadata stream is not plain XMP");
    }

    // Every text comes back as typed; nothing XML cannot carry, and no
    // control character, is written; the packet is well-formed.
    void textsAsTyped_data()
    {
        // The texts are chosen for what XML or an escaping scheme could lose: blanks at the ends,
        // line ends that an XML parser normalises, and characters that XML 1.0 does not allow.
        QTest::addColumn<QString>("text");
        QTest::newRow("plain Cyrillic") << QStringLiteral("Иванова Мария Петровна");
        QTest::newRow("markup and quotes") << QStringLiteral("<b>O'Brien & \"Ко\"</b> ]]> &amp;");
        QTest::newRow("blanks around") << QStringLiteral("  075 ");
        // The text already contains a backslash followed by u0041. If backslashes were not escaped
        // themselves, reading it back would turn that part into the letter A.
        QTest::newRow("a backslash and an escape's look") << QStringLiteral("C:\\u0041\\\\x");
        QTest::newRow("control characters") << QStringLiteral("a\tb\nc\rd") + QChar(0x1B) + QChar(0x7F) + QChar(0x85);
        QTest::newRow("NUL") << QStringLiteral("x") + QChar(0) + QStringLiteral("y");
        // The z keeps the two halves apart, so they never form a pair. UTF-8 has no form for a
        // single surrogate, and a plain conversion would put a replacement character in its place.
        QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QStringLiteral("z") + QChar(0xDC00);
        // The emoji is a proper surrogate pair and an allowed character, so it must not be treated
        // like the halves of the row before. U+FFFE and U+FFFF are outside what XML 1.0 allows.
        QTest::newRow("a pair and non-characters") << QStringLiteral("😀") + QChar(0xFFFE) + QChar(0xFFFF);
    }

    void textsAsTyped()
    {
        QFETCH(QString, text);
        // The session has no measurements; the text under test serves as name and group. The
        // series are added afterwards by hand, so that the same text also gets into cables,
        // entered texts and values.
        ProtocolData withSeries = ProtocolDataOf(ProtocolOf({}, Lesson, {{text, text, 7}, Lesson, Lesson}), Lesson);
        withSeries.series << RecordedSeries{Characteristic::ScreeningFactor, text, QString(), {text, "50"}, {"0,5"}}
                          << RecordedSeries{Characteristic::SheathVoltage, text, text, {text, text}, {text}};
        // The digest has to be made again because ProtocolDataOf ran before the series were added.
        // Otherwise the comparison at the end would fail for a packet that was written and read
        // correctly.
        withSeries.digest = DataDigest(withSeries);
        const QByteArray xmp = ProtocolXmp(withSeries);

        // The packet is searched byte by byte, as a file viewer would see it. Bytes of a
        // multi-byte UTF-8 character are 0x80 or higher, so a value below 0x20 is a real control
        // character; the newline is let through as a line end of the packet.
        for (qsizetype i = 0; i < xmp.size(); ++i) {
            const uchar c = uchar(xmp[i]);
            QVERIFY2(c >= 0x20 || c == '\n', qPrintable(QStringLiteral("byte %1 at %2").arg(c).arg(i)));
            // In UTF-8 the characters U+0080 to U+009F are the byte C2 followed by 80 to 9F. The
            // U+0085 of the control characters row would appear as C2 85 if it were written
            // directly.
            QVERIFY2(!(c == 0xC2 && i + 1 < xmp.size() && uchar(xmp[i + 1]) >= 0x80 && uchar(xmp[i + 1]) <= 0x9F),
                     "a C1 control character");
        }
        // An independent reader goes through the whole packet, so that a mistake which
        // ReadProtocolXmp would tolerate still fails the test.
        QXmlStreamReader xml(xmp);
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

        // The digest is worked out again from what was read and compared with the one stored, so a
        // field changed on the way shows up here even if the comparisons above do not name it.
        const ReadData read = ReadProtocolXmp(xmp);
        QVERIFY2(read.status == ReadData::Read, qPrintable(read.problem));
        QCOMPARE(read.data.name, text);
        QCOMPARE(read.data.group, text);
        QCOMPARE(read.data.series, withSeries.series);
        QCOMPARE(read.data.digest, DataDigest(read.data));
    }

    // Each protocol file judged: the data's digest, every value against the
    // bench, the variant; a file that cannot be checked, its reason.
    void check_data()
    {
        // The column holds the whole file as bytes, so a row can take a finished PDF and alter it;
        // check() writes it to disk and judges it from there.
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<CheckedProtocol::Outcome>("outcome");
        // Each text is in the data's words (or the reason), the last in the
        // comparison with the variant.
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QString>("verdict");

        const QString asAssigned = QStringLiteral("Вариант 7: соответствует варианту 7.");
        const QString digest = QStringLiteral("данные изменены: их контрольная сумма не сходится");
        // Several rows below start from this one correct file and change a single thing in it, so
        // the expected problem can come only from that change.
        const QByteArray done = Pdf(Done());
        QTest::newRow("as measured") << done << CheckedProtocol::Holds << QStringList{} << asAssigned;

        // The bench gives 0.4565 at 285 Hz (Part I's first cable, МКСБ-4Х4)
        // and 1.56 at 13 V (Part II's second pair, МКССтШп-7Х4); the data
        // says otherwise, its digest made for what it says.
        QTest::newRow("a Part I value that is not the bench's")
            << Pdf(WithValue(Done(), true, 0, 2, 0.39)) << CheckedProtocol::Fails
            << QStringList{"МКСБ-4Х4, 285 Гц: в протоколе 0,39, установка даёт 0,4565"} << asAssigned;
        // The verdict stays good in this row and the one above: the variant is judged by what was
        // measured, the cables and the settings, and not by the values. The outcome fails because
        // of the problem alone.
        QTest::newRow("a Part II value that is not the bench's")
            << Pdf(WithValue(Done(), false, 1, 1, 1.6)) << CheckedProtocol::Fails
            << QStringList{"МКССтШп-7Х4 (влияющий МКСБ-4Х4), 13 В: в протоколе 1,6, установка даёт 1,56"} << asAssigned;

        // Changed in the file by hand, keeping its length.
        QTest::newRow("a value changed in the file")
            << Edited(done, "<rdf:li>0,4565</rdf:li>", "<rdf:li>0,4566</rdf:li>") << CheckedProtocol::Fails
            << QStringList{digest, "МКСБ-4Х4, 285 Гц: в протоколе 0,4566, установка даёт 0,4565"} << asAssigned;
        // Both names have seven Cyrillic letters, 14 bytes in UTF-8, so nothing in the file moves.
        // No bench value depends on the name, which leaves the digest as the only problem.
        QTest::newRow("the name changed in the file")
            << Edited(done, "Иванова", "Петрова") << CheckedProtocol::Fails << QStringList{digest} << asAssigned;
        // Two things fail at once: the digest no longer fits, and the measurements are now
        // compared with variant 8. Only the beginning of the verdict is given, since the list of
        // differences follows it.
        QTest::newRow("the variant changed in the file")
            << Edited(done, "<lab14:variant>7<", "<lab14:variant>8<") << CheckedProtocol::Fails << QStringList{digest}
            << QStringLiteral("Вариант 8: не соответствует варианту 8.");
        QTest::newRow("a series taken out of the file")
            << WithoutSeries(done, 1) << CheckedProtocol::Fails << QStringList{digest}
            << QStringLiteral("Вариант 7: не соответствует варианту 7. Не так, как задано: кабель МКССтШп-7Х4: не "
                              "измерен.");

        // What the bench has not, recorded with a digest that fits.
        SampleProtocol unknown = Done();
        // The cable's name ends in a Latin X where the bench has the Cyrillic letter that looks
        // the same. One problem is expected for the whole series and none for its values, because
        // without a known cable there is nothing to compare them with.
        unknown.partI[0] = Series::Measured(Characteristic::ScreeningFactor, QStringLiteral("МКСБ-4X4"),
                                            Numbers(Seventh.frequencies), {0.76, 0.61, 0.4565, 0.35, 0.4});
        QTest::newRow("a cable the bench has not (Latin X)")
            << Pdf(unknown) << CheckedProtocol::Fails << QStringList{"МКСБ-4X4: кабеля «МКСБ-4X4» у установки нет"}
            << QStringLiteral("Вариант 7: не соответствует варианту 7.");
        SampleProtocol outside = Done();
        // The first four values have to agree with the bench, 0.353 at 405 Hz among them, because
        // the row expects 1200 Hz as the only problem. The fifth value is not judged: the bench
        // gives none outside 50 to 1000 Hz.
        outside.partI[0] = Series::Measured(Characteristic::ScreeningFactor, QStringLiteral("МКСБ-4Х4"),
                                            {"50", "150", "285", "405", "1200"}, {0.76, 0.61, 0.4565, 0.353, 0.4});
        QTest::newRow("a frequency the dialog refuses")
            << Pdf(outside) << CheckedProtocol::Fails
            << QStringList{"МКСБ-4Х4, 1200 Гц: вне пределов установки (50–1000 Гц)"}
            << QStringLiteral("Вариант 7: не соответствует варианту 7.");

        SampleProtocol typed = Done();
        // The forms stand for 75, 100 (hexadecimal 64), 1000 (hexadecimal 3E8), 50 and 700. No
        // problem may be reported, so the check has to read them as numbers before it asks the
        // bench.
        typed.partI << MeasuredSeries(Characteristic::ScreeningFactor, QStringLiteral("ТГ-30Х2Х0.5"),
                                      {"075", "$64", "0x3E8", " 50", "+700"});
        // The additions are listed by size, 75, 100, 700 and 1000, and not in the order typed. The
        // 50 is missing from them because the variant assigns it anyway. Measuring more than the
        // task asks for does not spoil the outcome.
        QTest::newRow("texts typed in other forms") << Pdf(typed) << CheckedProtocol::Holds << QStringList{}
                                                    << QStringLiteral("Вариант 7: соответствует варианту 7. Сверх "
                                                                      "задания измерено: частота 75 Гц; частота 100 "
                                                                      "Гц; частота 700 Гц; частота 1000 Гц; кабель "
                                                                      "ТГ-30Х2Х0.5.");
        SampleProtocol half = Done();
        // The pair is taken out before the PDF is made, so the digest fits and the list of
        // problems is empty. The outcome fails through the verdict alone.
        half.partII.removeAt(0);
        QTest::newRow("a pair not measured")
            << Pdf(half) << CheckedProtocol::Fails << QStringList{}
            << QStringLiteral("Вариант 7: не соответствует варианту 7. Не так, как задано: пара подверженный "
                              "МКСАШп-4Х4, влияющий МКССтШп-4Х4: не измерена.");
        // Number 0 stands for no variant. The series are borrowed from the sample with variant 7,
        // so there are values to compare with the bench but no task to compare them with, and that
        // still counts as holding.
        SampleProtocol none = Done({Ivanova.name, Ivanova.group, 0});
        none.partI = Done().partI;
        QTest::newRow("no variant") << Pdf(none) << CheckedProtocol::Holds << QStringList{}
                                    << QStringLiteral("вариант не указан");
        QTest::newRow("nothing measured")
            << Pdf(AssignedSample({QString(), QString(), 0}, Lesson)) << CheckedProtocol::Holds << QStringList{}
            << QStringLiteral("вариант не указан");

        // Files that cannot be checked.
        ProtocolData later = ProtocolDataOf(ProtocolOf({}, Lesson, {Ivanova, {}, {}}), Lesson);
        // The data is otherwise that of the present format, and its digest is not made again. The
        // reader is expected to stop at the format number and to name both versions, and not to
        // report changed data.
        later.format = QStringLiteral("3");
        later.programVersion = QStringLiteral("2.0.0");
        QTest::newRow("a later program's data")
            << PdfWithPacket(ProtocolXmp(later)) << CheckedProtocol::NotChecked
            << QStringList{"версия программы новее: данные записаны в формате 3 (программой версии 2.0.0), эта "
                           "версия читает формат 2"}
            << QString();
        // One Cyrillic letter takes two bytes, as many as the backslash and the q that replace it,
        // so the PDF stays intact. The escape is not a known one, and the reason names the field
        // it was found in.
        QTest::newRow("its data damaged")
            << Edited(done, "<lab14:group>ИКТ", "<lab14:group>\\qКТ") << CheckedProtocol::NotChecked
            << QStringList{"данные протокола повреждены: поле group записано неверно"} << QString();
        // With the closing bracket made a blank the start tag never ends properly, so the XML
        // itself is broken. That is another reason than the field with a wrong escape in the row
        // before.
        QTest::newRow("its data no XML") << Edited(done, "<lab14:group>", "<lab14:group ")
                                         << CheckedProtocol::NotChecked
                                         << QStringList{"данные протокола повреждены (их XML не читается)"}
                                         << QString();
        QTest::newRow("another program's XMP")
            << PdfWithPacket("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>") << CheckedProtocol::NotChecked
            << QStringList{"не протокол ЛР14: данных протокола в файле нет"} << QString();
        // The second half holds the end of the file with startxref, where the reading of a PDF
        // begins.
        QTest::newRow("cut short")
            << done.left(done.size() / 2) << CheckedProtocol::NotChecked
            << QStringList{"файл PDF повреждён: в конце файла нет ссылки на таблицу объектов (startxref)"} << QString();
        QByteArray moved = done;
        // Two bytes are put in front of the first xref, so the offset after startxref, which is
        // not adjusted, now leads to the percent sign and not to the table.
        moved.insert(moved.indexOf("xref"), "% ");
        QTest::newRow("its cross-reference moved")
            << moved << CheckedProtocol::NotChecked
            << QStringList{"файл PDF повреждён: на месте таблицы объектов её нет"} << QString();
        // The trailer's /Prev leading to its own section.
        QByteArray circle = done;
        // The ten characters skipped are the word startxref and its line end; the next line is the
        // offset of the cross-reference section as a text.
        const QByteArray startxref = done.mid(done.lastIndexOf("startxref") + 10).split('\n').value(0);
        // Eleven bytes are replaced, the ten that were searched for and the one after them. The
        // trailer comes after its table, so the offset in /Prev still leads to the start of the
        // same section. A reader that follows /Prev without remembering where it was would never
        // finish.
        circle.replace(circle.lastIndexOf("trailer\n<<"), 11, "trailer\n<<\n/Prev " + startxref);
        QTest::newRow("its sections in a circle")
            << circle << CheckedProtocol::NotChecked
            << QStringList{"файл PDF повреждён: таблицы объектов ссылаются друг на друга по кругу"} << QString();
        QTest::newRow("no PDF") << QByteArray("Протокол ЛР14\n") << CheckedProtocol::NotChecked
                                << QStringList{"не протокол ЛР14: это не файл PDF"} << QString();
    }

    void check()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(CheckedProtocol::Outcome, outcome);
        QFETCH(QStringList, data);
        QFETCH(QString, verdict);
        const QString path = file(QStringLiteral("check.pdf"));
        QVERIFY(Write(path, pdf));
        // Taken after writing and before the check, to be compared at the end: together with the
        // contents it shows that the check left the file alone.
        const QDateTime written = QFileInfo(path).lastModified();

        const CheckedProtocol checked = CheckProtocolFile(path);
        QVERIFY2(checked.outcome == outcome, qPrintable(checked.reason + checked.problems.join(QStringLiteral("; "))));
        // A file that could not be checked has one reason and no list of problems. For the others
        // the whole list must match, in order, so an additional problem fails the row as a missing
        // one does.
        if (outcome == CheckedProtocol::NotChecked)
            QCOMPARE(checked.reason, data.join("; "));
        else
            QVERIFY2(checked.problems == data, qPrintable(checked.problems.join(QStringLiteral("; "))));
        // Only the beginning is compared, because some rows leave out the differences that follow.
        // An empty expectation, as in the rows with a reason, demands nothing of the verdict.
        QVERIFY2(checked.verdict.startsWith(verdict), qPrintable(checked.verdict));
        // Read only.
        QCOMPARE(Read(path), pdf);
        QCOMPARE(QFileInfo(path).lastModified(), written);
    }

    // Two files of one measurement under two names are copies of each
    // other; saved twice by one student, they are none.
    void copies()
    {
        // Four files of the same measurement: a and c by Ivanova, b by Petrov, d by Sidorov. The
        // copies are indexes into the list checked: a has b and d but not c, which bears the same
        // name, while b has all three others.
        SampleProtocol other = Done();
        other.student.name = QStringLiteral("Петров Пётр Петрович");
        QVERIFY(Write(file(QStringLiteral("a.pdf")), Pdf(Done())));
        QVERIFY(Write(file(QStringLiteral("b.pdf")), Pdf(other)));
        QVERIFY(Write(file(QStringLiteral("c.pdf")), SamplePdf(Done(), Lesson.addSecs(3600))));
        QVERIFY(Write(file(QStringLiteral("d.pdf")), Pdf(Done({QStringLiteral("Сидоров"), Ivanova.group, 7}))));
        const QList<CheckedProtocol> checked =
            CheckProtocols({file("a.pdf"), file("b.pdf"), file("c.pdf"), file(QStringLiteral("d.pdf"))});
        QCOMPARE(checked[0].copies, (QList<int>{1, 3}));
        QCOMPARE(checked[1].copies, (QList<int>{0, 2, 3}));
        QCOMPARE(checked[2].copies, (QList<int>{1, 3}));
        for (const CheckedProtocol &protocol : checked) {
            // Being a copy is enough to fail, although the data of the file has no problem of its
            // own and the list stays empty.
            QCOMPARE(protocol.outcome, CheckedProtocol::Fails);
            QVERIFY(protocol.problems.isEmpty());
        }
        const ResultsTable table = CheckTable(checked);
        // The table's first row is its header, so row 2 is the second file, b.pdf. The cell names
        // the files in their order in the list, with the student of each.
        QCOMPARE(table.rows[2][7], QStringLiteral("копия «a.pdf» (Иванова Мария Петровна); копия «c.pdf» (Иванова "
                                                  "Мария Петровна); копия «d.pdf» (Сидоров)"));
        // Another lesson's measurement is no copy.
        SampleProtocol later = Done({QStringLiteral("Петров Пётр Петрович"), Ivanova.group, 7});
        // Both ends move by two hours, so the length of the session and the values stay the same
        // and only the time tells the two apart. The file b.pdf is overwritten with this one.
        later.first = later.first.addSecs(7200);
        later.last = later.last.addSecs(7200);
        QVERIFY(Write(file(QStringLiteral("b.pdf")), Pdf(later)));
        const QList<CheckedProtocol> apart = CheckProtocols({file("a.pdf"), file("b.pdf")});
        QVERIFY(apart[0].copies.isEmpty() && apart[1].copies.isEmpty());
        QCOMPARE(apart[0].outcome, CheckedProtocol::Holds);
    }

    // A folder gives its PDF files in order of their names, each file once;
    // a folder without any, a row of its own.
    void files()
    {
        // The names test the ending in capitals, a file that is no PDF and the order of Cyrillic
        // names without regard to case. The contents hardly matter, since the listing is what is
        // compared.
        QDir folder(file(QStringLiteral("group")));
        QVERIFY(folder.mkpath(QStringLiteral("inner")));
        for (const char *name : {"б.pdf", "А.PDF", "в.txt", "inner/г.pdf"})
            QVERIFY(Write(folder.filePath(QString::fromUtf8(name)), "%PDF-1.4\n"));
        // The file б.pdf is given twice, by its folder and by its own path, and may appear only
        // once.
        QCOMPARE(ProtocolFiles({folder.path(), folder.filePath("б.pdf"), folder.filePath("inner")}),
                 (QStringList{folder.filePath("А.PDF"), folder.filePath("б.pdf"), folder.filePath("inner/г.pdf")}));
        QVERIFY(folder.mkpath(QStringLiteral("empty")));
        // The folder's own path stays in the list in place of its files, so that it gets a row
        // with a reason and does not silently vanish from the table.
        const QStringList empty = ProtocolFiles({folder.filePath("empty")});
        QCOMPARE(empty, QStringList{folder.filePath("empty")});
        QCOMPARE(CheckProtocolFile(empty[0]).reason, QStringLiteral("в этой папке нет файлов PDF"));
    }

    // What other tools make of a protocol: a rewriting keeps its data; a
    // removal of the data, by an incremental update or a new file, leaves
    // the reason.
    void otherTools_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments"); // IN and OUT in place of the files
        // The words IN and OUT are whole arguments, replaced in otherTools once the paths are
        // known.
        QTest::addColumn<CheckedProtocol::Outcome>("outcome");
        QTest::addColumn<QString>("reason");

        // Two reasons are kept apart in these rows: this one for a protocol whose data was taken
        // out, and the one for a file that is no protocol, which is expected when only the pages
        // go into a new document.
        const QString notFound = QStringLiteral("данные протокола не найдены (файл пересохранён другой программой?)");
        QTest::newRow("qpdf, written anew")
            << "qpdf" << QStringList{"IN", "OUT"} << CheckedProtocol::Holds << QString();
        // The objects, the catalogue perhaps among them, lie in compressed streams here and the
        // table of objects is itself a stream, so the reader has to find the metadata without a
        // plain xref table.
        QTest::newRow("qpdf, object streams and a cross-reference stream")
            << "qpdf" << QStringList{"--object-streams=generate", "IN", "OUT"} << CheckedProtocol::Holds << QString();
        // A linearized file has its first page's objects at the front and its cross-reference
        // information in two linked sections, and the reader must use both.
        QTest::newRow("qpdf, linearized")
            << "qpdf" << QStringList{"--linearize", "IN", "OUT"} << CheckedProtocol::Holds << QString();
        QTest::newRow("qpdf, every stream compressed anew")
            << "qpdf" << QStringList{"--compress-streams=y", "--recompress-flate", "--decode-level=none", "IN", "OUT"}
            << CheckedProtocol::Holds << QString();
        // No tool has this name; otherTools takes it as the sign to call strippedByQpdf, since the
        // removal needs more than one run of qpdf.
        QTest::newRow("qpdf, its catalogue without the data")
            << "qpdf-strip" << QStringList{} << CheckedProtocol::NotChecked << notFound;
        QTest::newRow("qpdf, its pages into a new file")
            << "qpdf" << QStringList{"--empty", "--pages", "IN", "--", "OUT"} << CheckedProtocol::NotChecked
            << QStringLiteral("не протокол ЛР14: данных протокола в файле нет");
        // exiftool appends its change to a PDF and leaves the earlier bytes in place. The old
        // packet is therefore still in the file, and the check must not fall back on it once the
        // newest catalogue no longer refers to it.
        QTest::newRow("exiftool -xmp:all=") << "exiftool" << QStringList{"-q", "-q", "-xmp:all=", "-o", "OUT", "IN"}
                                            << CheckedProtocol::NotChecked << notFound;
        // The packet is rewritten by exiftool and still readable, but the name in it is another,
        // so the digest does not fit. The data is judged and found changed, not called damaged.
        QTest::newRow("exiftool, another creator")
            << "exiftool" << QStringList{"-q", "-q", "-XMP-dc:Creator=Петров Пётр", "-o", "OUT", "IN"}
            << CheckedProtocol::Fails << QStringLiteral("данные изменены: их контрольная сумма не сходится");
    }

    void otherTools()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(CheckedProtocol::Outcome, outcome);
        QFETCH(QString, reason);
        const QString name = tool == QLatin1String("qpdf-strip") ? QStringLiteral("qpdf") : tool;
        const QString program = Tool(qPrintable(name));
        if (program.isEmpty())
            QSKIP(qPrintable(name + QStringLiteral(" is not installed")));
        const QString in = file(QStringLiteral("tool-in.pdf"));
        const QString out = file(QStringLiteral("tool-out.pdf"));
        // exiftool's -o does not write over an existing file, and a result left by an earlier row
        // would otherwise be judged as this row's.
        QFile::remove(out);
        QVERIFY(Write(in, Pdf(Done())));
        if (tool == QLatin1String("qpdf-strip")) {
            QVERIFY(strippedByQpdf(in, out));
        } else {
            // The anchors make the pattern match a whole argument, so the letters inside an option
            // stay as they are.
            arguments.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), in);
            arguments.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);
            const Ran ran = Run(program, arguments);
            // qpdf ends with status 3 when it has written the file but had warnings, which is good
            // enough here; its status for errors is 2.
            QVERIFY2(ran.status == 0 || (tool == QLatin1String("qpdf") && ran.status == 3), qPrintable(ran.err));
        }
        const CheckedProtocol checked = CheckProtocolFile(out);
        QCOMPARE(checked.outcome, outcome);
        // An expected text is the reason for a file not checked, or the first problem of a file
        // that fails. With no text expected the list of problems must be empty; value(0) gives an
        // empty text for an empty list, so nothing is read out of range.
        if (outcome == CheckedProtocol::NotChecked)
            QCOMPARE(checked.reason, reason);
        else if (!reason.isEmpty())
            QCOMPARE(checked.problems.value(0), reason);
        else
            QCOMPARE(checked.problems, QStringList());
    }

    // lab14 --check as a teacher runs it, with no display: the table on
    // standard output, a header and a row a file, and the exit status.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments"); // file names of the scratch folder, options
        // The rows show the three statuses: 0 with all files in order, 1 with a file that fails,
        // and 2 as soon as one could not be checked, even beside a correct one.
        QTest::addColumn<int>("status");
        // Each row of the table: the file, the outcome, then texts the row holds.
        QTest::addColumn<QList<QStringList>>("rows");

        QTest::newRow("a protocol as measured")
            << QStringList{"true.pdf"} << 0
            << QList<QStringList>{{"true.pdf", "в порядке", "Иванова Мария Петровна", "ИКТ-21", "7",
                                   "Вариант 7: соответствует варианту 7.", "данные верны", "10.03.2026 10:00:07",
                                   "10.03.2026 10:25:20", LAB14_VERSION}};
        QTest::newRow("a value changed in its data")
            << QStringList{"true.pdf", "edited.pdf"} << 1
            << QList<QStringList>{
                   {"true.pdf", "в порядке"},
                   {"edited.pdf", "не в порядке", "МКСБ-4Х4, 285 Гц: в протоколе 0,4566, установка даёт 0,4565"}};
        QTest::newRow("copies under two names")
            << QStringList{"copy of Иванова.pdf", "copy of Петров.pdf"} << 1
            << QList<QStringList>{{"copy of Иванова.pdf", "не в порядке", "данные верны",
                                   "копия «copy of Петров.pdf» (Петров Пётр Петрович)"},
                                  {"copy of Петров.pdf", "не в порядке", "данные верны",
                                   "копия «copy of Иванова.pdf» (Иванова Мария Петровна)"}};
        QTest::newRow("a text file, a missing file")
            << QStringList{"true.pdf", "notes.txt", "missing.pdf"} << 2
            << QList<QStringList>{{"true.pdf", "в порядке"},
                                  {"notes.txt", "не проверен", "не протокол ЛР14: это не файл PDF"},
                                  {"missing.pdf", "не проверен", "файла нет"}};
        // The words are English but the numbers keep the decimal comma, for the protocol's value
        // as well as for the bench's.
        QTest::newRow("in English") << QStringList{"--lang", "en", "true.pdf", "edited.pdf"} << 1
                                    << QList<QStringList>{
                                           {"true.pdf", "OK", "Variant 7: matches variant 7.", "data correct"},
                                           {"edited.pdf", "not OK",
                                            "МКСБ-4Х4, 285 Hz: the protocol has 0,4566, the bench gives "
                                            "0,4565"}};
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QList<QStringList>, rows);
        // All files are written again for each row, also those the row does not use. Only the
        // files on the command line are compared with each other, so the copies lying in the
        // folder do not affect the rows that leave them out.
        const QByteArray done = Pdf(Done());
        SampleProtocol other = Done();
        other.student.name = QStringLiteral("Петров Пётр Петрович");
        QVERIFY(Write(file("true.pdf"), done));
        QVERIFY(Write(file("edited.pdf"), Edited(done, "<rdf:li>0,4565</rdf:li>", "<rdf:li>0,4566</rdf:li>")));
        QVERIFY(Write(file("copy of Иванова.pdf"), done));
        QVERIFY(Write(file("copy of Петров.pdf"), Pdf(other)));
        QVERIFY(Write(file("notes.txt"), "Протокол ЛР14, Иванова\n"));
        // No slot writes this name; removing it makes certain that the row about a missing file
        // finds none.
        QFile::remove(file("missing.pdf"));

        QStringList line{QStringLiteral("--check")};
        // Only arguments ending in .pdf or .txt become paths in the scratch folder; options and
        // the language pass through unchanged.
        for (const QString &argument : arguments)
            line << (argument.endsWith(QLatin1String(".pdf")) || argument.endsWith(QLatin1String(".txt"))
                         ? file(argument)
                         : argument);
        const Ran ran = Run(Program(), line);
        QCOMPARE(ran.status, status);
        QCOMPARE(ran.err, QString());
        // The empty part after the last line end is dropped, so the count is the header and one
        // line for each file, with nothing else printed.
        const QStringList lines = ran.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + rows.size());
        const bool english = arguments.contains(QStringLiteral("en"));
        const QStringList header =
            english ? QStringList{"File", "Outcome", "Name"} : QStringList{"Файл", "Итог", "Ф.И.О."};
        QCOMPARE(lines[0].split(QLatin1Char('\t')).mid(0, 3), header);
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = lines[r + 1].split(QLatin1Char('\t'));
            // As many cells as the header has: a tab or a line end inside a name or a reason would
            // shift the columns for whoever opens the table in a spreadsheet.
            QCOMPARE(cells.size(), lines[0].split(QLatin1Char('\t')).size());
            QCOMPARE(cells[0], rows[r][0]);
            QCOMPARE(cells[1], rows[r][1]);
            for (const QString &text : rows[r].mid(2))
                QVERIFY2(lines[r + 1].contains(text), qPrintable(text + QStringLiteral(" not in: ") + lines[r + 1]));
        }
    }

    // The usage, for a question or a wrong command line: on standard
    // error, exit status 2, nothing on standard output, no window.
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The first line alone is compared; usage() looks for two of the options in the rest, and
        // these are the same in both languages.
        QTest::addColumn<QString>("said"); // the first line

        QTest::newRow("--help") << QStringList{"--help"} << "Использование:";
        QTest::newRow("an unknown option")
            << QStringList{"--frobnicate"} << "lab14: неизвестный параметр «--frobnicate»";
        QTest::newRow("--check without files")
            << QStringList{"--check"} << "lab14: после «--check» нужны файлы протоколов или папки с ними";
        QTest::newRow("an unknown language")
            << QStringList{"--lang", "de", "--check", "a.pdf"} << "lab14: язык «de» неизвестен: en или ru";
        QTest::newRow("--lang alone") << QStringList{
            "--lang", "en"} << "lab14: «--lang» — не к чему: сначала --check, --variant-cards или --answer-key";
        QTest::newRow("a file without an action") << QStringList{"a.pdf"}
                                                  << "lab14: «a.pdf» — не к чему: сначала --check, --variant-cards или "
                                                     "--answer-key";
        QTest::newRow("two actions") << QStringList{"--check", "a.pdf", "--answer-key", "b.pdf"}
                                     << "lab14: «--answer-key» — второе действие; за один запуск — одно";
        QTest::newRow("the help in English") << QStringList{"--lang", "en", "--help"} << "Usage:";
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const Ran ran = Run(Program(), arguments);
        // Asking for help ends with status 2 as well, so a script cannot take it for a check that
        // found all in order.
        QCOMPARE(ran.status, 2);
        QCOMPARE(ran.out, QString());
        QCOMPARE(ran.err.section(QLatin1Char('\n'), 0, 0), said);
        QVERIFY(ran.err.contains(QStringLiteral("--check")) && ran.err.contains(QStringLiteral("--answer-key")));
    }

    // "--" ends the options: a file named like one is checked.
    void fileNamedLikeAnOption()
    {
        // The name has to reach the program bare, since a full path would not begin with dashes.
        // That needs the scratch folder as working directory, which Run cannot set, so the process
        // is started here directly and keeps this test's environment.
        const QString name = QStringLiteral("--lang");
        QVERIFY(Write(file(name), Pdf(Done())));
        QProcess process;
        process.setWorkingDirectory(m_scratch.path());
        process.start(Program(), {QStringLiteral("--check"), QStringLiteral("--"), name});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        // The tab ties the two cells together: the name stands as the file of a row, directly
        // followed by its outcome.
        QVERIFY(QString::fromUtf8(process.readAllStandardOutput()).contains(QStringLiteral("--lang\tв порядке")));
    }

    // The teacher's documents from the command line, with no display: saved,
    // in the language asked for; a failure said on standard error, status 1.
    void documents_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text"); // in the PDF

        QTest::newRow("the variant cards") << "--variant-cards"
                                           << "ru"
                                           << "Вариант 30";
        QTest::newRow("the variant cards in English") << "--variant-cards"
                                                      << "en"
                                                      << "Variant 30";
        QTest::newRow("the answer key") << "--answer-key"
                                        << "ru"
                                        << "Ключ ответов";
        QTest::newRow("the answer key in English") << "--answer-key"
                                                   << "en"
                                                   << "Answer key";
    }

    void documents()
    {
        QFETCH(QString, option);
        QFETCH(QString, language);
        QFETCH(QString, text);
        // The two documents share the file of their language, so it is removed first; otherwise
        // the document of an earlier row could pass for this one.
        const QString path = file(QStringLiteral("Документ %1.pdf").arg(language));
        QFile::remove(path);
        // Here the language comes before the action, and in the failing run below after the file,
        // so both orders are tried.
        const Ran ran = Run(Program(), {QStringLiteral("--lang"), language, option, path});
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.err, QString());
        QVERIFY(Read(path).startsWith("%PDF-"));
        // A condition and not a skip, because the failing save below needs no tool and should run
        // in any case.
        if (!Tool("pdftotext").isEmpty()) {
            const Ran pdf = Run(Tool("pdftotext"), {path, QStringLiteral("-")});
            QVERIFY2(pdf.out.contains(text), qPrintable(pdf.out.left(300)));
        }

        // The folder does not exist, so the file cannot be created. The message has to name the
        // path with the platform's separators and in the language asked for, and no folder may be
        // made on the way.
        const QString nowhere = file(QStringLiteral("no such folder/document.pdf"));
        const Ran failed = Run(Program(), {option, nowhere, QStringLiteral("--lang"), language});
        QCOMPARE(failed.status, 1);
        QVERIFY2(failed.err.contains(QDir::toNativeSeparators(nowhere)), qPrintable(failed.err));
        QVERIFY2(failed.err.startsWith(language == QLatin1String("en") ? QStringLiteral("Could not save")
                                                                       : QStringLiteral("Не удалось сохранить")),
                 qPrintable(failed.err));
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    // The check as a document: A4 landscape, the figures, every row.
    void checkDocument()
    {
        QVERIFY(Write(file("true.pdf"), Pdf(Done())));
        QVERIFY(Write(file("notes.txt"), "x"));
        const QList<CheckedProtocol> checked = CheckProtocols({file("true.pdf"), file("notes.txt")});
        const QString path = file(QStringLiteral("Проверка.pdf"));
        // An empty text means saved; otherwise the text returned is the error, which QCOMPARE then
        // shows.
        QCOMPARE(SaveCheckTablePdf(path, CheckTable(checked), CheckSummary(checked)), QString());
        if (Tool("pdftotext").isEmpty())
            QSKIP("pdftotext (Debian's poppler-utils) is not installed");
        const QString info = Run(Tool("pdfinfo"), {path}).out;
        // A4 lying is 297 by 210 mm, in points of 1/72 inch about 841.89 by 595.28. The pattern
        // takes 841 or 842 with or without decimals, as the size may be rounded.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595"))),
                 qPrintable(info));
        // Line breaks and runs of blanks become single blanks, so that a text wrapped within its
        // cell is still found as one.
        const QString text = Run(Tool("pdftotext"), {path, QStringLiteral("-")}).out.simplified();
        for (const QString &expected :
             {QStringLiteral("Проверка протоколов: Лабораторная работа №14"), CheckSummary(checked),
              QStringLiteral("Иванова Мария Петровна"), QStringLiteral("не протокол ЛР14: это не файл PDF"),
              QStringLiteral("Вариант 7: соответствует варианту 7.")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    }
};

int main(int argc, char **argv)
{
    // The platform is chosen when the QApplication is constructed, so the variable must be set
    // before that. A value given from outside is respected, for instance to run the tests on a
    // real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestProtocolCheck test;
    // The result is the number of failed tests, so 0 tells the test runner that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_protocolcheck.moc"
