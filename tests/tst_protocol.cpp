// The measurement protocol as a document: what its PDF holds, read back with
// poppler's pdftotext and pdfinfo, and how a failed save is reported.

#include "report/protocol.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <csignal>

namespace {

QString Tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// A tool's standard output for the file, or a null text if it failed.
QString Run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF (or of one page), its whitespace runs made single spaces.
QString PdfText(const QString &file, int page = 0)
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << file << QStringLiteral("-");
    return Run(Tool("pdftotext"), arguments).simplified();
}

ProtocolSeries PartISeries(const QString &cable, const QStringList &inputs, const QStringList &results)
{
    return {cable, inputs, results};
}

ProtocolPart PartI(const QList<ProtocolSeries> &series)
{
    ProtocolPart part{QStringLiteral("Часть I. Коэффициент защитного действия"), QStringLiteral("Параметр"),
                      QStringLiteral("     КЗД"), series, {}};
    // Stands in for the chart: a frame and a line.
    part.drawChart = [](QPainter &painter, const QRectF &area) {
        painter.drawRect(area);
        painter.drawLine(area.topLeft(), area.bottomRight());
    };
    return part;
}

ProtocolPart PartII(const QList<ProtocolSeries> &series)
{
    ProtocolPart part{QStringLiteral("Часть II. Взаимное влияние между цепями"), QStringLiteral("U вых, В"),
                      QStringLiteral("U об, В"), series, {}};
    part.drawChart = [](QPainter &painter, const QRectF &area) { painter.drawEllipse(area); };
    return part;
}

const ProtocolSeries Mksb = PartISeries(QStringLiteral("Кабель: МКСБ-4Х4"),
                                        {"50Гц", "51Гц", "65Гц", "80Гц", "81Гц"},
                                        {"0,76", "0,759333333333333", "0,75", "0,74", "0,7365"});
const ProtocolSeries Tg = PartISeries(QStringLiteral("Кабель: ТГ-30Х2Х0.5"),
                                      {"075Гц", "$64Гц", "1000Гц", "50Гц", "700Гц"},
                                      {"0,953333333333333", "0,91", "0,7", "0,98", "0,7"});
const ProtocolSeries Sheath = PartISeries(
    QStringLiteral("Влияющий кабель: МКСБ-4Х4, подверженный кабель: МКСАБп-1Х4"),
    {"5 ,В", "7 ,В", "12 ,В", "13 ,В", "25 ,В"}, {"0,06", "0,084", "0,144", "0,156", "0,3"});

// Every cable of the list in one part: more than a page.
QList<ProtocolSeries> ManySeries()
{
    const QStringList cables{"МКСБ-4Х4",    "МКСАШп-4Х4", "МКСАБп-4Х4", "МКССтШп-4Х4", "МКССтШп-7Х4",
                             "МКСАБп-1Х4", "МКТСБ-4",    "МКТАБ-4",    "ТГ-30Х2Х0.5"};
    QList<ProtocolSeries> series;
    for (int i = 0; i < cables.size(); ++i) {
        QStringList results;
        for (int k = 0; k < 5; ++k)
            results << QStringLiteral("0,%1%2").arg(i + 1).arg(k + 1);
        series << PartISeries(QStringLiteral("Кабель: ") + cables[i], {"100Гц", "200Гц", "300Гц", "400Гц", "500Гц"},
                              results);
    }
    return series;
}

} // namespace

class TestProtocol : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;

    QString write(const ProtocolContent &content, const QString &name)
    {
        const QString path = m_scratch.filePath(name);
        const QString failure = SaveProtocolPdf(path, content);
        if (!failure.isEmpty())
            qWarning() << failure;
        return failure.isEmpty() ? path : QString();
    }

private slots:
    void initTestCase()
    {
        if (Tool("pdftotext").isEmpty() || Tool("pdfinfo").isEmpty())
            QSKIP("pdftotext and pdfinfo (Debian's poppler-utils) are not installed");
        QVERIFY(m_scratch.isValid());
    }

    void document_data()
    {
        QTest::addColumn<QList<ProtocolSeries>>("partI");
        QTest::addColumn<QList<ProtocolSeries>>("partII");
        QTest::addColumn<int>("pages");

        QTest::newRow("both parts measured") << QList<ProtocolSeries>{Mksb, Tg} << QList<ProtocolSeries>{Sheath} << 1;
        QTest::newRow("nothing measured") << QList<ProtocolSeries>{} << QList<ProtocolSeries>{} << 1;
        QTest::newRow("only Part II") << QList<ProtocolSeries>{} << QList<ProtocolSeries>{Sheath} << 1;
        QTest::newRow("every cable in both parts") << ManySeries() << ManySeries() << 3;
    }

    // The title, the date, the name line, and per part each series' caption
    // and cells exactly as given, or "не выполнялась"; A4 pages; each
    // series' table whole on one page.
    void document()
    {
        QFETCH(QList<ProtocolSeries>, partI);
        QFETCH(QList<ProtocolSeries>, partII);
        QFETCH(int, pages);

        const ProtocolContent content{QDateTime(QDate(2026, 12, 22), QTime(9, 5)), PartI(partI), PartII(partII)};
        const QString file = write(content, QStringLiteral("protocol.pdf"));
        QVERIFY(!file.isEmpty());

        const QString info = Run(Tool("pdfinfo"), {file});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));

        const QString text = PdfText(file);
        for (const QString &expected : {QStringLiteral("Лабораторная работа №14"),
                                        QStringLiteral("Исследование экранирующих характеристик оболочек и "
                                                       "экранов кабелей связи"),
                                        QStringLiteral("22 декабря 2026 г., 09:05"),
                                        QStringLiteral("Ф.И.О. студента, группа"),
                                        QStringLiteral("Часть I. Коэффициент защитного действия"),
                                        QStringLiteral("Часть II. Взаимное влияние между цепями")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
        QCOMPARE(text.count(QStringLiteral("не выполнялась")), int(partI.isEmpty()) + int(partII.isEmpty()));

        QStringList pageTexts;
        for (int page = 1; page <= pages; ++page)
            pageTexts << QLatin1Char(' ') + PdfText(file, page) + QLatin1Char(' ');
        for (const QList<ProtocolSeries> &part : {partI, partII}) {
            for (const ProtocolSeries &series : part) {
                const auto page = std::find_if(pageTexts.begin(), pageTexts.end(),
                                               [&](const QString &t) { return t.contains(series.caption); });
                QVERIFY2(page != pageTexts.end(), qPrintable(series.caption));
                for (const QString &cell : series.inputs + series.results)
                    QVERIFY2(page->contains(QLatin1Char(' ') + cell + QLatin1Char(' ')),
                             qPrintable(series.caption + QStringLiteral(": ") + cell));
            }
        }
    }

    void failedSave_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<qint64>("sizeLimit");

        const QString scratch = m_scratch.path();
        QTest::newRow("folder that does not exist")
            << scratch + "/нет такой папки/p.pdf" << QStringLiteral("папки %1/нет такой папки нет").arg(scratch)
            << qint64(-1);
        QTest::newRow("path names a folder") << scratch << QStringLiteral("это папка, а не файл") << qint64(-1);
        QTest::newRow("folder is a file") << scratch + "/file.txt/p.pdf"
                                          << QStringLiteral("%1/file.txt — это файл, а не папка").arg(scratch)
                                          << qint64(-1);
        // Not even root may create files there.
        QTest::newRow("folder that takes no files") << QStringLiteral("/proc/Протокол ЛР14.pdf")
                                                    << QStringLiteral("в папку /proc нельзя записывать") << qint64(-1);
        // The process may write no more than a few kilobytes, as if the disk
        // were full after them.
        QTest::newRow("file cannot grow") << scratch + "/full.pdf" << QStringLiteral("файл не удалось записать целиком")
                                          << qint64(4096);
    }

    // The message names the path and the reason; no file is left behind.
    void failedSave()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QFETCH(qint64, sizeLimit);

        QFile marker(m_scratch.filePath(QStringLiteral("file.txt")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        const QStringList before = QDir(m_scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const ProtocolContent content{QDateTime::currentDateTime(), PartI({Mksb}), PartII({Sheath})};
        rlimit saved{};
        if (sizeLimit > 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit limited = saved;
            limited.rlim_cur = rlim_t(sizeLimit);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        const QString failure = SaveProtocolPdf(path, content);
        if (sizeLimit > 0)
            setrlimit(RLIMIT_FSIZE, &saved);

        QVERIFY2(failure.startsWith(QStringLiteral("Не удалось сохранить протокол в файл\n") + path + "\n"),
                 qPrintable(failure));
        QVERIFY2(failure.contains(QStringLiteral("Причина: ") + reason), qPrintable(failure));
        QCOMPARE(QDir(m_scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(!QFileInfo::exists(path) || QFileInfo(path).isDir());
    }

    // Saving again over a protocol replaces it whole.
    void overwrite()
    {
        const QString path = m_scratch.filePath(QStringLiteral("again.pdf"));
        QVERIFY(SaveProtocolPdf(path, {QDateTime::currentDateTime(), PartI({Mksb}), PartII({})}).isEmpty());
        QVERIFY(SaveProtocolPdf(path, {QDateTime::currentDateTime(), PartI({Tg}), PartII({})}).isEmpty());
        const QString text = PdfText(path);
        QVERIFY(text.contains(Tg.caption));
        QVERIFY(!text.contains(Mksb.caption));
    }

    void suggestedName()
    {
        QCOMPARE(QFileInfo(SuggestedProtocolPath()).fileName(), QStringLiteral("Протокол ЛР14.pdf"));
        QVERIFY(QFileInfo(QFileInfo(SuggestedProtocolPath()).absolutePath()).isDir());
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestProtocol test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_protocol.moc"
