// The admission as the protocol records it: its line in the three forms,
// every attempt in the protocol's data and read back from the PDF, the
// digest catching an attempt edited by hand, a protocol of the data's first
// format still read, and the column «Допуск» of the check of protocols.

#include "protocolsamples.h"

#include "report/pdfmetadata.h"
#include "report/protocol.h"
#include "report/protocolcheck.h"
#include "report/protocoldata.h"
#include "report/protocoloutput.h"
#include "report/protocolxmp.h"
#include "report/protocolxmpreader.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using admission::AttemptRecord;
using namespace report;

Q_DECLARE_METATYPE(QList<AttemptRecord>)

namespace {

const QDateTime Made(QDate(2026, 3, 10), QTime(11, 5));

AttemptRecord Attempt(int number, int right, const QTime &time, const QStringList &missed = {})
{
    return {number, 7, QDateTime(Made.date(), time), right, admission::DrawnCount, admission::PassMark, missed};
}

// Failed twice, then passed, then failed again.
const QList<AttemptRecord> Several{Attempt(1, 4, QTime(10, 20), {"aim", "factor-db", "cables-mksb", "scheme-1"}),
                                   Attempt(2, 7, QTime(10, 42), {"aim"}),
                                   Attempt(3, 5, QTime(10, 50), {"aim", "factor-db", "cables-mksb"})};

SampleProtocol Sample(const QList<AttemptRecord> &attempts)
{
    SampleProtocol sample = AssignedSample({QStringLiteral("Иванова Мария Петровна"), QStringLiteral("ИКТ-21"), 7},
                                           QDateTime(Made.date(), QTime(10, 55)));
    sample.admission = attempts;
    return sample;
}

QString Written(const QByteArray &pdf, const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(pdf);
    return path;
}

} // namespace

class TestAdmissionRecord : public QObject {
    Q_OBJECT

private slots:
    void line_data()
    {
        QTest::addColumn<QList<AttemptRecord>>("attempts");
        QTest::addColumn<QString>("line");
        QTest::addRow("none made") << QList<AttemptRecord>{} << "Допуск не проходился";
        QTest::addRow("passed at once") << QList<AttemptRecord>{Attempt(1, 8, QTime(9, 5))}
                                        << "Допуск: 8 из 8 (попытка 1, 09:05; проходной балл — 6 из 8)";
        QTest::addRow("the first passed stands")
            << Several << "Допуск: 7 из 8 (попытка 2, 10:42; проходной балл — 6 из 8)";
        QTest::addRow("at the pass mark") << QList<AttemptRecord>{Attempt(1, 6, QTime(10, 0))}
                                          << "Допуск: 6 из 8 (попытка 1, 10:00; проходной балл — 6 из 8)";
        QTest::addRow("none passed") << QList<AttemptRecord>{
            Several[0],
            Several[2]} << "Допуск не пройден: попыток — 2, лучший результат — 5 из 8 (проходной балл — 6 из 8)";
        AttemptRecord yesterday = Attempt(1, 7, QTime(16, 30));
        yesterday.finished = yesterday.finished.addDays(-1);
        QTest::addRow("another day") << QList<AttemptRecord>{yesterday}
                                     << "Допуск: 7 из 8 (попытка 1, 9 марта 2026 г., 16:30; проходной балл — 6 из 8)";
    }

    // The line under the student, and in the PDF's text.
    void line()
    {
        QFETCH(QList<AttemptRecord>, attempts);
        QFETCH(QString, line);
        QCOMPARE(AdmissionLine(attempts, Made), line);
        QCOMPARE(ProtocolOf({}, Made, {{}, {}, {}, attempts}).admissionLine, line);
    }

    // Every attempt in the data, read back from the saved PDF as written;
    // the check shows the first passed.
    void dataReadBack()
    {
        const QByteArray pdf = SamplePdf(Sample(Several), Made);
        const PdfMetadata metadata = ReadPdfMetadata(pdf);
        QCOMPARE(metadata.status, PdfMetadata::Found);
        const ReadData read = ReadProtocolXmp(metadata.packet);
        QCOMPARE(read.status, ReadData::Read);
        QCOMPARE(read.data.format, QStringLiteral("2"));
        QCOMPARE(read.data.digest, DataDigest(read.data));
        QCOMPARE(read.data.admission.size(), Several.size());
        const RecordedAttempt &second = read.data.admission[1];
        QCOMPARE(second.number, QStringLiteral("2"));
        QCOMPARE(second.finished, DataTime(Several[1].finished));
        QCOMPARE(second.right, QStringLiteral("7"));
        QCOMPARE(second.of, QStringLiteral("8"));
        QCOMPARE(second.passMark, QStringLiteral("6"));
        QCOMPARE(second.variant, QStringLiteral("7"));
        QCOMPARE(read.data.admission[0].missed, Several[0].missed);

        QTemporaryDir folder;
        const CheckedProtocol checked = CheckProtocolFile(Written(pdf, folder, QStringLiteral("a.pdf")));
        QCOMPARE(checked.outcome, CheckedProtocol::Holds);
    }

    void edited_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addRow("a result raised") << QByteArray("<lab14:right>4<") << QByteArray("<lab14:right>8<");
        QTest::addRow("a time moved") << QByteArray("T10:20:") << QByteArray("T09:20:");
        QTest::addRow("a question missed taken out")
            << QByteArray("<rdf:li>scheme-1</rdf:li>") << QByteArray("<rdf:li>        </rdf:li>");
    }

    // An attempt edited in the PDF by hand no longer matches the digest.
    void edited()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        const QByteArray pdf = SamplePdf(Sample(Several), Made);
        const QByteArray changed = Edited(pdf, from, to);
        QVERIFY(changed != pdf);
        QTemporaryDir folder;
        const CheckedProtocol checked = CheckProtocolFile(Written(changed, folder, QStringLiteral("a.pdf")));
        QCOMPARE(checked.outcome, CheckedProtocol::Fails);
        QVERIFY(checked.problems.contains(QStringLiteral("данные изменены: их контрольная сумма не сходится")));
    }

    // The column «Допуск» of the check: the first attempt passed, none
    // passed, none made, and «—» for a protocol saved by a program before
    // the admission, whose data of format 1 is read and holds as it did.
    void checkColumn()
    {
        QTemporaryDir folder;
        QStringList files;
        files << Written(SamplePdf(Sample(Several), Made), folder, QStringLiteral("1.pdf"));
        files << Written(SamplePdf(Sample({Several[0]}), Made), folder, QStringLiteral("2.pdf"));
        files << Written(SamplePdf(Sample({}), Made), folder, QStringLiteral("3.pdf"));

        // The first format: its fields as they were, its digest over them alone.
        ProtocolData old = ProtocolDataOf(ProtocolOf({}, Made, {{QStringLiteral("Петров"), {}, 0}, {}, {}}), Made);
        old.format = QStringLiteral("1");
        old.admission.clear();
        old.digest = DataDigest(old);
        const QByteArray packet =
            QString::fromUtf8(ProtocolXmp(old))
                .remove(QRegularExpression(QStringLiteral("<lab14:admission>.*</lab14:admission>"),
                                           QRegularExpression::DotMatchesEverythingOption))
                .toUtf8();
        QVERIFY(!packet.contains("admission"));
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        {
            QPdfWriter writer(&buffer);
            writer.setDocumentXmpMetadata(packet);
            QPainter painter(&writer);
        }
        files << Written(buffer.data(), folder, QStringLiteral("4.pdf"));

        const QList<CheckedProtocol> checked = CheckProtocols(files);
        QCOMPARE(checked[3].outcome, CheckedProtocol::Holds);
        const ResultsTable table = CheckTable(checked);
        const qsizetype column = table.rows[0].indexOf(QStringLiteral("Допуск"));
        QVERIFY(column > 0);
        QStringList shown;
        for (int r = 1; r < table.rows.size(); ++r)
            shown << table.rows[r][column];
        QCOMPARE(shown, (QStringList{"7 из 8", "не пройден", "не проходился", "—"}));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestAdmissionRecord test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_admissionrecord.moc"
