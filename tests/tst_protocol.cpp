// The measurement protocol as a document: what its PDF holds, read back with
// poppler's pdftotext and pdfinfo, and how a failed save is reported.

#include "model/variants.h"
#include "platform/translations.h"
#include "storage/failure.h"
#include "report/cablenames.h"
#include "report/chart.h"
#include "report/chartdescription.h"
#include "report/measurements.h"
#include "report/protocoloutput.h"
#include "report/variants.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <csignal>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#endif

using namespace report;

Q_DECLARE_METATYPE(Series)
Q_DECLARE_METATYPE(Student)
Q_DECLARE_METATYPE(Language)

namespace {

bool RunsAsRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

// A path as the messages name it: with backslashes on Windows.
QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString Tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Poppler's tools are Linux programs: a test that reads a PDF back is
// skipped where they cannot run (under Wine), the failed saves are not.
bool HavePoppler()
{
    return !Tool("pdftotext").isEmpty() && !Tool("pdfinfo").isEmpty();
}
#define SKIP_WITHOUT_POPPLER()                                                                                         \
    if (!HavePoppler())                                                                                                \
    QSKIP("pdftotext and pdfinfo (Debian's poppler-utils) are not installed")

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

// The lines of the PDF as pdftotext -layout sets them, as they stand on the
// page (a table's row is a line), each with its whitespace runs made single
// spaces; no empty ones.
QStringList PdfLines(const QString &file)
{
    QStringList lines;
    for (const QString &line :
         Run(Tool("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}).split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

// A word of the PDF as pdftotext -bbox places it, in points from the page's
// top left corner.
struct Word {
    int page;
    QRectF box;
    QString text;
};

QList<Word> PdfWords(const QString &file)
{
    const QString xhtml = Run(Tool("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression pattern(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    int page = 0;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(xhtml)) {
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        QString text = match.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        words << Word{page, QRectF(topLeft, bottomRight), text};
    }
    return words;
}

// The tests run in the Russian locale: a value as its grid shows it there.
QString Shown(double value)
{
    return QLocale(QLocale::Russian).toString(value, 'g', 15);
}

// The screening factor in decibels as the protocol gives it in the Russian
// locale, 20 lg(1/S) to two decimals.
QString Decibels(double factor)
{
    return QLocale(QLocale::Russian).toString(20 * std::log10(1 / factor), 'f', 2);
}

// A series as a window records it: the cables, the entered texts and the
// computed values, given here as the grid shows them.
Series Measured(const QString &cable, const QString &influencing, const QStringList &entered,
                const QStringList &results)
{
    std::vector<double> values;
    for (int i = 0; i < entered.size(); ++i)
        values.push_back(QLocale(QLocale::Russian).toDouble(results[i]));
    return Series::Measured(influencing.isEmpty() ? Characteristic::ScreeningFactor : Characteristic::SheathVoltage,
                            cable, entered, values, influencing);
}

// The series as recorded had the student typed its values so.
Series Retyped(const Series &series, const QStringList &entered)
{
    return Series::Measured(series.part, series.cable, entered, series.ys, series.influencingCable);
}

Series Retyped(const Series &series, int index, const QString &entered)
{
    QStringList texts = series.enteredTexts;
    texts[index] = entered;
    return Retyped(series, texts);
}

const Series Mksb =
    Measured("МКСБ-4Х4", {}, {"50", "51", "65", "80", "81"}, {"0,76", "0,759333333333333", "0,75", "0,74", "0,7365"});
const Series Tg = Measured("ТГ-30Х2Х0.5", {}, {"075", "$64", "1000", "50", "700"},
                           {"0,953333333333333", "0,91", "0,7", "0,98", "0,7"});
const Series Sheath =
    Measured("МКСАБп-1Х4", "МКСБ-4Х4", {"5", "7", "12", "13", "25"}, {"0,06", "0,084", "0,144", "0,156", "0,3"});

const Series SheathOfTg =
    Measured("МКСАБп-1Х4", "ТГ-30Х2Х0.5", {"5", "7", "12", "13", "25"}, {"0,06", "0,084", "0,144", "0,156", "0,3"});

const QStringList Cables{"МКСБ-4Х4",   "МКСАШп-4Х4", "МКСАБп-4Х4", "МКССтШп-4Х4", "МКССтШп-7Х4",
                         "МКСАБп-1Х4", "МКТСБ-4",    "МКТАБ-4",    "ТГ-30Х2Х0.5"};

// Every cable of the list in one part: more than a page.
QList<Series> Every(bool partI)
{
    QList<Series> all;
    for (int i = 0; i < Cables.size(); ++i) {
        QStringList results;
        for (int k = 0; k < 5; ++k)
            results << QStringLiteral("0,%1%2").arg(i + 1).arg(k + 1);
        all << Measured(Cables[i], partI ? QString() : Cables[(i + 1) % Cables.size()],
                        {"100", "200", "300", "400", "500"}, results);
    }
    return all;
}

// What the protocol shows of a series: its caption and every cell.
QString Caption(const Series &series)
{
    return series.influencingCable.isEmpty() ? QStringLiteral("Кабель: ") + series.cable
                                             : QStringLiteral("Подверженный кабель: %1, влияющий кабель: %2")
                                                   .arg(series.cable, series.influencingCable);
}

struct Logs {
    MeasurementLog partI{Characteristic::ScreeningFactor};
    MeasurementLog partII{Characteristic::SheathVoltage};
    Logs(const QList<Series> &one, const QList<Series> &two)
    {
        for (const Series &series : one)
            partI.Record(series);
        for (const Series &series : two)
            partII.Record(series);
    }
    ProtocolContent Content(const QDateTime &made = QDateTime::currentDateTime(), const ProtocolHead &head = {}) const
    {
        return ProtocolOf({&partI, &partII}, made, head);
    }
};

template <std::size_t N>
QStringList Texts(const std::array<int, N> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts;
}

// What the variant asks for, measured as asked: each Part I cable at its
// frequencies, each Part II pair at its voltages.
QList<Series> AsAssigned(const Variant &variant, bool partI)
{
    QList<Series> all;
    const QStringList results(5, QStringLiteral("0,1"));
    if (partI) {
        for (std::string_view cable : variant.cables)
            all << Measured(CableText(cable), {}, Texts(variant.frequencies), results);
    } else {
        for (const CablePair &pair : variant.pairs)
            all << Measured(CableText(pair.affected), CableText(pair.influencing), Texts(variant.voltages), results);
    }
    return all;
}

const Variant &Seventh = Variants[6];

// What a failed save meets: a file size limit of the process, a folder or
// a file that takes no writing (also for root: then marked immutable), a
// small disk that is full or mounted read-only, empty or with the file
// (root only, else skipped); at the path a device (root makes one like
// /dev/full; for others the row names /dev/full itself), a FIFO or two links
// that lead to each other; folders nested deeper than the system's length
// limit for a path. On Windows only the read-only file applies (its
// read-only attribute); the rest is Unix's.
enum class Setup {
    None,
    SizeLimit,
    ReadOnlyFolder,
    ReadOnlyFile,
    FullDisk,
    ReadOnlyDisk,
    ReadOnlyDiskWithFile,
    Device,
    Fifo,
    LinkLoop,
    LongPath
};

// The old protocol a failed save must leave as it was.
void WriteOldProtocol(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("протокол прошлого занятия");
}

class Environment {
public:
    Environment(Setup setup, const QFileInfo &target) : m_setup(setup), m_folder(target.absolutePath())
    {
        switch (setup) {
        case Setup::None: break;
        case Setup::SizeLimit: {
#ifdef Q_OS_UNIX
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &m_limit);
            rlimit limited = m_limit;
            limited.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limited);
#endif
            break;
        }
        case Setup::ReadOnlyFolder:
            QDir().mkpath(m_folder);
            m_locked = lock(m_folder);
            break;
        case Setup::ReadOnlyFile:
            WriteOldProtocol(target.absoluteFilePath());
            m_locked = lock(target.absoluteFilePath());
            break;
        case Setup::FullDisk:
        case Setup::ReadOnlyDisk:
        case Setup::ReadOnlyDiskWithFile: {
            QDir().mkpath(m_folder);
#ifdef Q_OS_LINUX
            const QByteArray folder = QFile::encodeName(m_folder);
            m_mounted =
                ::mount("tmpfs", folder.constData(), "tmpfs", setup == Setup::ReadOnlyDisk ? MS_RDONLY : 0, "size=16k")
                == 0;
            if (m_mounted && setup == Setup::ReadOnlyDiskWithFile) {
                WriteOldProtocol(target.absoluteFilePath());
                ::mount("tmpfs", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16k");
            }
#endif
            if (!m_mounted)
                skipReason = QStringLiteral("a small disk cannot be mounted here (root on Linux only)");
            break;
        }
#ifdef Q_OS_UNIX
        case Setup::Device:
            // The same device as /dev/full, where a fault harms nothing.
            if (RunsAsRoot()
                && ::mknod(QFile::encodeName(target.absoluteFilePath()).constData(), S_IFCHR | 0666, makedev(1, 7))
                       != 0)
                skipReason = QStringLiteral("no device can be made here");
            break;
        case Setup::Fifo: ::mkfifo(QFile::encodeName(target.absoluteFilePath()).constData(), 0666); break;
        case Setup::LinkLoop:
            QFile::link(target.fileName() + QStringLiteral(".ссылка"), target.absoluteFilePath());
            QFile::link(target.fileName(), target.absoluteFilePath() + QStringLiteral(".ссылка"));
            break;
        case Setup::LongPath: makeLongPath(target); break;
#else
        default: break;
#endif
        }
    }

    ~Environment()
    {
#ifdef Q_OS_UNIX
        if (m_setup == Setup::SizeLimit)
            setrlimit(RLIMIT_FSIZE, &m_limit);
#endif
        if (!m_locked.isEmpty())
            unlock(m_locked);
#ifdef Q_OS_LINUX
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
#ifdef Q_OS_UNIX
        // The long path's folders, deepest first, each from its parent:
        // their whole paths are too long for the system.
        for (int depth = int(m_longPathFolders.size()) - 1; depth >= 0; --depth) {
            ::unlinkat(m_longPathFolders[depth], m_longPathName.constData(), AT_REMOVEDIR);
            ::close(m_longPathFolders[depth]);
        }
#endif
    }

    QByteArray contents(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString skipReason;

private:
    // Takes the writing away: the permissions for a user, the immutable
    // flag for root, whom permissions do not stop.
    QString lock(const QString &path)
    {
#ifdef Q_OS_WIN
        QFile::setPermissions(path, QFile::ReadOwner);
        return path;
#endif
        if (!RunsAsRoot()) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            return path;
        }
#ifdef Q_OS_LINUX
        if (setImmutable(path, true))
            return path;
#endif
        skipReason = QStringLiteral("root cannot be kept from writing here");
        return QString();
    }

    static void unlock(const QString &path)
    {
#ifdef Q_OS_LINUX
        if (RunsAsRoot())
            setImmutable(path, false);
#endif
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

#ifdef Q_OS_LINUX
    static bool setImmutable(const QString &path, bool on)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
#endif

#ifdef Q_OS_UNIX
    // The folders of one name inside each other, from the first folder that
    // exists down to the target's, each made from the one above it: their
    // path is longer than the system takes (PATH_MAX).
    void makeLongPath(const QFileInfo &target)
    {
        QString base = target.absolutePath();
        while (!QFileInfo(base).isDir())
            base = QFileInfo(base).path();
        const QStringList names = QDir(base).relativeFilePath(target.absolutePath()).split(QLatin1Char('/'));
        m_longPathName = QFile::encodeName(names.constFirst());
        int folder = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY);
        for (qsizetype i = 0; i < names.size() && folder >= 0; ++i) {
            m_longPathFolders << folder;
            ::mkdirat(folder, m_longPathName.constData(), 0700);
            folder = ::openat(folder, m_longPathName.constData(), O_RDONLY | O_DIRECTORY);
        }
        if (folder >= 0)
            ::close(folder);
        else
            skipReason = QStringLiteral("the long path's folders cannot be made here");
    }

    QList<int> m_longPathFolders;
    QByteArray m_longPathName;
#endif

    const Setup m_setup;
    const QString m_folder;
#ifdef Q_OS_UNIX
    rlimit m_limit{};
#endif
    QString m_locked;
    bool m_mounted = false;
};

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
        QVERIFY(m_scratch.isValid());
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void document_data()
    {
        QTest::addColumn<QList<Series>>("partI");
        QTest::addColumn<QList<Series>>("partII");
        QTest::addColumn<int>("pages");
        // The notes of coinciding series under the charts' legends.
        QTest::addColumn<int>("notes");

        QTest::newRow("one cable") << QList<Series>{Mksb} << QList<Series>{} << 2 << 0;
        QTest::newRow("both parts measured") << QList<Series>{Mksb, Tg} << QList<Series>{Sheath} << 3 << 0;
        QTest::newRow("nothing measured") << QList<Series>{} << QList<Series>{} << 1 << 0;
        QTest::newRow("only Part II") << QList<Series>{} << QList<Series>{Sheath} << 2 << 0;
        QTest::newRow("every cable in both parts") << Every(true) << Every(false) << 4 << 0;
        // Both pairs kept, their chart's legend saying that they coincide.
        QTest::newRow("two pairs on one affected cable")
            << QList<Series>{} << QList<Series>{Sheath, SheathOfTg} << 2 << 1;
    }

    // The title, the date, the name line, and per part each series' caption
    // and cells exactly as given (Part I's also in decibels), or "не
    // выполнялась"; A4 pages; each series' table whole on one page.
    void document()
    {
        QFETCH(QList<Series>, partI);
        QFETCH(QList<Series>, partII);
        QFETCH(int, pages);
        QFETCH(int, notes);
        SKIP_WITHOUT_POPPLER();

        const Logs logs(partI, partII);
        const QString file =
            write(logs.Content(QDateTime(QDate(2026, 12, 22), QTime(9, 5))), QStringLiteral("protocol.pdf"));
        QVERIFY(!file.isEmpty());

        const QString info = Run(Tool("pdfinfo"), {file});
        QVERIFY2(info.contains(
                     QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));

        const QString text = PdfText(file);
        for (const QString &expected :
             {QStringLiteral("Лабораторная работа №14"),
              QStringLiteral("Исследование экранирующих характеристик оболочек и "
                             "экранов кабелей связи"),
              QStringLiteral("22 декабря 2026 г., 09:05"), QStringLiteral("Ф.И.О. студента, группа"),
              QStringLiteral("Часть I. Коэффициент защитного действия"),
              QStringLiteral("Часть II. Взаимное влияние между цепями")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
        QCOMPARE(text.count(QStringLiteral("не выполнялась")), int(partI.isEmpty()) + int(partII.isEmpty()));
        QCOMPARE(int(CoincidenceNotes(logs.partI).size() + CoincidenceNotes(logs.partII).size()), notes);
        for (const QString &note : CoincidenceNotes(logs.partI) + CoincidenceNotes(logs.partII))
            QVERIFY2(text.contains(note), qPrintable(note + QStringLiteral(" not in: ") + text));

        QStringList pageTexts;
        for (int page = 1; page <= pages; ++page)
            pageTexts << QLatin1Char(' ') + PdfText(file, page) + QLatin1Char(' ');
        for (const QList<Series> &part : {partI, partII}) {
            for (const Series &series : part) {
                const QString caption = Caption(series);
                const auto page = std::find_if(pageTexts.begin(), pageTexts.end(),
                                               [&](const QString &t) { return t.contains(caption); });
                QVERIFY2(page != pageTexts.end(), qPrintable(caption));
                const QString unit = series.influencingCable.isEmpty() ? QStringLiteral("Гц") : QStringLiteral(" ,В");
                QStringList cells;
                for (const QString &entered : series.enteredTexts)
                    cells << entered + unit;
                for (double value : series.ys) {
                    cells << Shown(value);
                    if (series.influencingCable.isEmpty())
                        cells << Decibels(value);
                }
                for (const QString &cell : cells)
                    QVERIFY2(page->contains(QLatin1Char(' ') + cell + QLatin1Char(' ')),
                             qPrintable(caption + QStringLiteral(": ") + cell));
            }
        }
    }

    void tables_data()
    {
        QTest::addColumn<QList<Series>>("partI");
        QTest::addColumn<QList<Series>>("partII");

        QTest::newRow("15-digit values beside short ones")
            << QList<Series>{Mksb, Every(true)[4], Tg} << QList<Series>{};
        QTest::newRow("Part II beside Part I") << QList<Series>{Every(true)[1], Mksb} << QList<Series>{Sheath};
        QTest::newRow("every cable in both parts") << Every(true) << Every(false);
    }

    // Every table in one font size, whatever its values: each value in the
    // PDF is as high as every other. Every cell is padded: a row label keeps
    // its distance from the table's left border, neighbouring values theirs
    // from each other, and a row is higher than its text by the padding
    // above and below.
    void tables()
    {
        QFETCH(QList<Series>, partI);
        QFETCH(QList<Series>, partII);
        SKIP_WITHOUT_POPPLER();

        const Logs logs(partI, partII);
        ProtocolContent content = logs.Content();
        // The tables alone: no chart numbers among the words.
        for (ProtocolPart &part : content.parts)
            part.drawChart = nullptr;
        const QString file = write(content, QStringLiteral("tables.pdf"));
        QVERIFY(!file.isEmpty());
        const QList<Word> words = PdfWords(file);
        QVERIFY(!words.isEmpty());

        // Row 1's values of each series, and the labels, each a word of its own.
        QSet<QString> values{QStringLiteral("Параметр")};
        for (const QList<Series> &part : {partI, partII})
            for (const Series &series : part)
                for (double value : series.ys)
                    values << Shown(value);
        QList<Word> cells;
        for (const Word &word : words)
            if (values.contains(word.text))
                cells << word;
        for (const Word &cell : cells)
            values.remove(cell.text);
        QVERIFY2(values.isEmpty(), qPrintable(QStringList(values.begin(), values.end()).join(QLatin1Char(' '))));
        const qreal height = cells.first().box.height();
        for (const Word &cell : cells)
            QVERIFY2(qAbs(cell.box.height() - height) < 0.01, qPrintable(QStringLiteral("%1 is %2 pt high, %3 is %4 pt")
                                                                             .arg(cell.text)
                                                                             .arg(cell.box.height())
                                                                             .arg(cells.first().text)
                                                                             .arg(height)));

        // 15 mm, the page's left margin, is where each table begins.
        constexpr qreal left = 15 / 25.4 * 72;
        constexpr qreal padding = 3;
        for (const Word &word : words) {
            if (word.text == QLatin1String("Параметр"))
                QVERIFY2(word.box.left() - left >= padding, qPrintable(QString::number(word.box.left() - left)));
        }
        for (int i = 1; i < cells.size(); ++i) {
            const Word &before = cells[i - 1];
            const Word &word = cells[i];
            if (word.page == before.page && qAbs(word.box.top() - before.box.top()) < 0.5)
                QVERIFY2(word.box.left() - before.box.right() >= 2 * padding,
                         qPrintable(before.text + QStringLiteral(" touches ") + word.text));
        }
        // A header row's label above its result row's label: one row's height apart.
        QList<Word> labels;
        for (const Word &word : words)
            if (word.text == QLatin1String("Параметр") || word.text == QLatin1String("КЗД"))
                labels << word;
        for (int i = 1; i < labels.size(); ++i)
            if (labels[i - 1].text == QLatin1String("Параметр") && labels[i].text == QLatin1String("КЗД"))
                QVERIFY2(labels[i].box.top() - labels[i - 1].box.top() >= height + 2 * padding,
                         qPrintable(QString::number(labels[i].box.top() - labels[i - 1].box.top())));
    }

    void longText_data()
    {
        QTest::addColumn<bool>("partI");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("cell"); // as the table shows it; empty: no cut
        QTest::addColumn<int>("pages");

        const QString thousand = QString(996, QLatin1Char('0')) + QStringLiteral("0500");
        QTest::newRow("1000 digits") << true << thousand << "000000…000500Гц [1]" << 2;
        QTest::newRow("as long as an edit box takes")
            << true << QString(32764, QLatin1Char('0')) + QStringLiteral("500") << "000000…000500Гц [1]" << 6;
        QTest::newRow("a long hexadecimal form")
            << true << QStringLiteral("0x") + QString(300, QLatin1Char('0')) + QStringLiteral("1f4")
            << "0x0000…0001f4Гц [1]" << 2;
        QTest::newRow("a voltage of 1000 digits")
            << false << QString(998, QLatin1Char('0')) + QStringLiteral("12") << "000000…000012 ,В [1]" << 2;
        QTest::newRow("leading blanks, left out")
            << true << QString(1000, QLatin1Char(' ')) + QStringLiteral("500") << "" << 2;
        QTest::newRow("20 characters, not cut")
            << true << QString(17, QLatin1Char('0')) + QStringLiteral("500") << "" << 2;
    }

    // Any text the entry dialogs accept: the table keeps one line per row,
    // a text too long for its cell cut in the middle and marked, its whole
    // text in a note under the table, over as many pages as it takes; the
    // chart where it would be.
    void longText()
    {
        QFETCH(bool, partI);
        QFETCH(QString, entered);
        QFETCH(QString, cell);
        QFETCH(int, pages);
        SKIP_WITHOUT_POPPLER();

        const Series series = Retyped(partI ? Mksb : Sheath, 4, entered);
        const Logs logs(partI ? QList<Series>{series} : QList<Series>{},
                        partI ? QList<Series>{} : QList<Series>{series});
        const QString file = write(logs.Content(), QStringLiteral("long.pdf"));
        QVERIFY(!file.isEmpty());
        QVERIFY2(
            Run(Tool("pdfinfo"), {file}).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
            qPrintable(Run(Tool("pdfinfo"), {file})));

        // The two rows of the table one row's height apart, as with short texts.
        const QList<Word> words = PdfWords(file);
        const QString label = partI ? QStringLiteral("Параметр") : QStringLiteral("вых,");
        const QString below = partI ? QStringLiteral("КЗД") : QStringLiteral("об,");
        const auto top = [&](const QString &text) {
            const auto word = std::find_if(words.begin(), words.end(), [&](const Word &w) { return w.text == text; });
            return word == words.end() ? -1.0 : word->box.top();
        };
        QVERIFY(top(label) > 0 && top(below) > 0);
        QVERIFY2(top(below) - top(label) < 2 * 18, qPrintable(QString::number(top(below) - top(label))));

        const QString text = PdfText(file);
        const QString trimmed = entered.trimmed();
        qsizetype end; // where the table, or its note, ends in the text
        if (cell.isEmpty()) {
            const QString whole = QLatin1Char(' ') + trimmed + (partI ? "Гц " : " ,В ");
            QVERIFY2(text.contains(whole), qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral("[1]")));
            end = text.indexOf(whole) + whole.size();
        } else {
            QVERIFY2(text.contains(cell), qPrintable(text.left(2000)));
            const QString note = QStringLiteral("[1] Введено полностью (знаков: %1):").arg(trimmed.size());
            const qsizetype at = text.indexOf(note);
            QVERIFY2(at >= 0, qPrintable(text.left(2000)));
            // The note read on, past the pages' footers.
            QString rest = text.mid(at + note.size());
            rest.remove(QRegularExpression(QStringLiteral("Лабораторная работа №14 — стр\\. \\d+ из \\d+")));
            rest.remove(QLatin1Char(' '));
            QVERIFY(rest.startsWith(trimmed));
            end = at + note.size() + trimmed.size();
        }
        // The chart follows its part's tables and notes.
        const QString chartTitle =
            partI ? QStringLiteral("КЗД в зависимости от частоты")
                  : QStringLiteral("Напряжение на оболочке в зависимости от напряжения генератора");
        QVERIFY2(text.indexOf(chartTitle) > end, qPrintable(QString::number(text.indexOf(chartTitle))));
    }

    void charts_data()
    {
        QTest::addColumn<bool>("partI");
        QTest::addColumn<QString>("title");
        QTest::newRow("Part I") << true << "КЗД в зависимости от частоты";
        QTest::newRow("Part II") << false << "Напряжение на оболочке в зависимости от напряжения генератора";
    }

    // With nine cables in both parts, each chart is at least half the text
    // width high (90 mm) from its title to its legend, and the legend names
    // every series in full.
    void charts()
    {
        QFETCH(bool, partI);
        QFETCH(QString, title);
        SKIP_WITHOUT_POPPLER();

        const Logs logs(Every(true), Every(false));
        const QString file = write(logs.Content(), QStringLiteral("charts.pdf"));
        QVERIFY(!file.isEmpty());
        const QList<Word> words = PdfWords(file);
        const QString last = title.section(QLatin1Char(' '), -1);
        const auto titleWord = std::find_if(words.begin(), words.end(), [&](const Word &w) { return w.text == last; });
        QVERIFY(titleWord != words.end());
        const int page = titleWord->page;
        const qreal top = titleWord->box.top();

        // The legend: below the axis title, the last words of the chart.
        const QString axisTitle = partI ? QStringLiteral("f,") : QStringLiteral("вых,");
        qreal axis = 0;
        for (const Word &word : words)
            if (word.page == page && word.text == axisTitle && word.box.top() > top)
                axis = word.box.bottom();
        QVERIFY(axis > 0);
        QList<Word> below;
        for (const Word &word : words)
            if (word.page == page && word.box.top() > axis)
                below << word;
        std::sort(below.begin(), below.end(), [](const Word &a, const Word &b) { return a.box.top() < b.box.top(); });
        // Its rows follow each other closely; what lies further down is not the chart's.
        qreal bottom = axis;
        for (const Word &word : below) {
            if (word.box.top() - bottom > 20)
                break;
            bottom = std::max(bottom, word.box.bottom());
        }
        constexpr qreal halfWidth = 90 / 25.4 * 72;
        QVERIFY2(bottom - top >= halfWidth * 0.95, qPrintable(QStringLiteral("%1 pt").arg(bottom - top)));

        const QString text = PdfText(file, page);
        for (const Series &series : partI ? Every(true) : Every(false)) {
            const QString name =
                partI ? series.cable : QStringLiteral("%1 (влияющий %2)").arg(series.cable, series.influencingCable);
            QVERIFY2(text.contains(name), qPrintable(name));
        }
    }

    void decibels_data()
    {
        // Fewer than five factors: the values after them missing, as when a
        // measurement stopped at a text it refused.
        QTest::addColumn<QList<double>>("factors");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("cells"); // the row in decibels, column by column; empty: none

        QTest::newRow("factors of the table") << QList<double>{0.76, 1, 0.5, 0.1, 0.06} << "ru_RU"
                                              << QStringList{"2,38", "0,00", "6,02", "20,00", "24,44"};
        QTest::newRow("small factors, no group separator")
            << QList<double>{0.0099, 0.001, 1e-6, 1e-300, 0.98} << "ru_RU"
            << QStringList{"40,09", "60,00", "120,00", "6000,00", "0,18"};
        QTest::newRow("a factor of 0") << QList<double>{0.76, 0, 0.74, 0, 0.98} << "ru_RU"
                                       << QStringList{"2,38", "", "2,62", "", "0,18"};
        QTest::newRow("missing values") << QList<double>{0.76, 0.74} << "ru_RU"
                                        << QStringList{"2,38", "2,62", "", "", ""};
        QTest::newRow("the locale's separator") << QList<double>{0.76, 1, 0.5, 0.1, 0.06} << "en_US"
                                                << QStringList{"2.38", "0.00", "6.02", "20.00", "24.44"};
    }

    // Under each Part I table, a row of its screening factors in decibels,
    // 20 lg(1/S), to two decimals with the locale's separator, each under its
    // factor; a factor of 0 or a missing value leaves its cell empty, never
    // "inf" or "nan". Part II's tables have no such row.
    void decibels()
    {
        QFETCH(QList<double>, factors);
        QFETCH(QString, locale);
        QFETCH(QStringList, cells);
        SKIP_WITHOUT_POPPLER();

        QLocale::setDefault(QLocale(locale));
        const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); });
        const QStringList entered{"50", "80", "100", "200", "300"};
        const Logs logs({Series::Measured(Characteristic::ScreeningFactor, QStringLiteral("МКСБ-4Х4"), entered,
                                          std::vector<double>(factors.begin(), factors.end()))},
                        {Sheath});
        const QString file = write(logs.Content(), QStringLiteral("decibels.pdf"));
        QVERIFY(!file.isEmpty());

        const QList<Word> words = PdfWords(file);
        const auto wordOf = [&](const QString &text) {
            return std::find_if(words.begin(), words.end(), [&](const Word &w) { return w.text == text; });
        };
        const auto label = wordOf(QStringLiteral("дБ"));
        QVERIFY(label != words.end());
        QStringList shown;
        for (const QString &value : entered) {
            const auto column = wordOf(value + QStringLiteral("Гц"));
            QVERIFY(column != words.end() && column->page == label->page);
            QString cell;
            for (const Word &word : words) {
                if (word.page == label->page && qAbs(word.box.top() - label->box.top()) < 2
                    && qAbs(word.box.center().x() - column->box.center().x()) < 15)
                    cell += word.text;
            }
            shown << cell;
        }
        QCOMPARE(shown, cells);
        const QString text = PdfText(file);
        QVERIFY(!text.contains(
            QRegularExpression(QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption)));
        QCOMPARE(text.count(QStringLiteral("дБ")), 1);
    }

    void schemes_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("partII"); // whether Part II was measured
        // Each part's scheme: its caption, then the labels of its picture,
        // apart by "|".
        QTest::addColumn<QStringList>("partIScheme");
        QTest::addColumn<QStringList>("partIIScheme");

        const auto scheme = [](const char *words) { return QString::fromUtf8(words).split(QLatin1Char('|')); };
        const QStringList russianI =
            scheme("Схема измерения КЗД|влияющая цепь|образец кабеля|оболочка|жила|Г|V1|V2|К|земля");
        const QStringList russianII = scheme(
            "Схема измерения влияния между цепями|влияющий кабель|подверженный кабель|U вых|U об|Rн|Г|V1|V2|земля");
        QTest::newRow("Russian") << Language::Russian << true << russianI << russianII;
        QTest::newRow("English")
            << Language::English << true
            << scheme("Circuit for measuring the screening factor|influencing circuit|cable sample|sheath|core|G|V1|V2|"
                      "SW|earth")
            << scheme("Circuit for measuring the influence between circuits|influencing cable|affected cable|U out|"
                      "U sh|RL|G|V1|V2|earth");
        QTest::newRow("Part II not measured") << Language::Russian << false << russianI << russianII;
    }

    // Each part measured has its measurement scheme under its heading, in
    // the protocol's language: every label of its picture as text, then
    // its caption, all on the heading's page. A part not measured has none.
    // The schemes are vectors: the PDF holds no picture.
    void schemes()
    {
        QFETCH(Language, language);
        QFETCH(bool, partII);
        QFETCH(QStringList, partIScheme);
        QFETCH(QStringList, partIIScheme);
        SKIP_WITHOUT_POPPLER();

        QVERIFY(SetLanguage(language));
        const auto russian = qScopeGuard([] { SetLanguage(Language::Russian); });
        const Logs logs({Mksb}, partII ? QList<Series>{Sheath} : QList<Series>{});
        const QString file = write(logs.Content(), QStringLiteral("schemes.pdf"));
        QVERIFY(!file.isEmpty());
        const QString info = Run(Tool("pdfinfo"), {file});
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        QVERIFY(pages > 0);
        QStringList pageTexts;
        for (int page = 1; page <= pages; ++page)
            pageTexts << QLatin1Char(' ') + PdfText(file, page) + QLatin1Char(' ');

        for (const Characteristic kind : {Characteristic::ScreeningFactor, Characteristic::SheathVoltage}) {
            const QStringList scheme = kind == Characteristic::ScreeningFactor ? partIScheme : partIIScheme;
            const QString caption = scheme.first();
            const auto page = std::find_if(pageTexts.begin(), pageTexts.end(),
                                           [&](const QString &text) { return text.contains(caption); });
            if (kind == Characteristic::SheathVoltage && !partII) {
                QVERIFY2(page == pageTexts.end(), qPrintable(caption));
                QVERIFY(!pageTexts.join(QLatin1Char(' ')).contains(scheme[2]));
                continue;
            }
            QVERIFY2(page != pageTexts.end(), qPrintable(caption));
            const QString heading = PartText(PartOf(kind).protocolHeading);
            const qsizetype top = page->indexOf(heading);
            QVERIFY2(top >= 0, qPrintable(heading + QStringLiteral(" not with ") + caption));
            const QString picture = page->mid(top + heading.size(), page->indexOf(caption) - top - heading.size());
            for (const QString &label : scheme.mid(1))
                QVERIFY2(picture.contains(QLatin1Char(' ') + label + QLatin1Char(' ')),
                         qPrintable(label + QStringLiteral(" not in: ") + picture));
        }
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(!pdf.readAll().contains("/Subtype /Image"));
    }

    void conclusions_data()
    {
        QTest::addColumn<QList<Series>>("partI");
        QTest::addColumn<QList<Series>>("partII");
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("lines"); // the ruled lines

        QTest::newRow("nothing measured") << QList<Series>{} << QList<Series>{} << Language::Russian << 8;
        QTest::newRow("both parts") << QList<Series>{Mksb, Tg} << QList<Series>{Sheath} << Language::Russian << 8;
        // What the last page leaves after the Part II chart.
        QTest::newRow("every cable, the rest of a page") << Every(true) << Every(false) << Language::Russian << 6;
        QTest::newRow("English") << QList<Series>{Mksb} << QList<Series>{Sheath} << Language::English << 8;
    }

    // After the parts, on the last page: the heading "Выводы", ruled lines
    // for the student's conclusions (eight, fewer where they fill the rest
    // of a page), and under them the line for the teacher's signature.
    void conclusions()
    {
        QFETCH(QList<Series>, partI);
        QFETCH(QList<Series>, partII);
        QFETCH(Language, language);
        QFETCH(int, lines);
        SKIP_WITHOUT_POPPLER();
        const QString pdftoppm = Tool("pdftoppm");
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (Debian's poppler-utils) is not installed");

        QVERIFY(SetLanguage(language));
        const auto russian = qScopeGuard([] { SetLanguage(Language::Russian); });
        const bool english = language == Language::English;
        const QString heading = english ? QStringLiteral("Conclusions") : QStringLiteral("Выводы");
        const QString signature = english ? QStringLiteral("Work accepted by: ____________ (signature, date)")
                                          : QStringLiteral("Работу принял: ____________ (подпись, дата)");
        const Logs logs(partI, partII);
        const QString file = write(logs.Content(), QStringLiteral("conclusions.pdf"));
        QVERIFY(!file.isEmpty());

        const QList<Word> words = PdfWords(file);
        const int last = words.last().page;
        const auto wordOf = [&](const QString &text) {
            return std::find_if(words.begin(), words.end(), [&](const Word &w) { return w.text == text; });
        };
        const auto title = wordOf(heading);
        const auto signed_ = wordOf(signature.section(QLatin1Char(' '), 0, 0));
        QVERIFY(title != words.end() && signed_ != words.end());
        QCOMPARE(title->page, last);
        QCOMPARE(signed_->page, last);
        const QString text = PdfText(file, last);
        QVERIFY2(text.contains(signature), qPrintable(text));
        // Below everything else of the last page.
        for (const Word &word : words)
            if (word.page == last && word.box.top() > title->box.top())
                QVERIFY2(word.box.top() >= signed_->box.top() - 1 || word.text == heading, qPrintable(word.text));

        // The ruled lines between the heading and the signature: rows of
        // dark pixels across the text width of a grey page at 2 pixels a
        // point.
        const QString image = m_scratch.filePath(QStringLiteral("conclusions"));
        QCOMPARE(QProcess::execute(pdftoppm, {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"),
                                              QStringLiteral("144"), QStringLiteral("-f"), QString::number(last),
                                              QStringLiteral("-l"), QString::number(last),
                                              QStringLiteral("-singlefile"), file, image}),
                 0);
        const QImage page(image + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        constexpr qreal left = 15 / 25.4 * 72;
        constexpr qreal right = (210 - 15) / 25.4 * 72;
        int found = 0;
        bool inLine = false;
        for (int y = int(title->box.bottom() * 2); y < int(signed_->box.top() * 2); ++y) {
            int dark = 0;
            for (int x = int(left * 2); x < int(right * 2); ++x)
                dark += qGray(page.pixel(x, y)) < 192;
            const bool across = dark > (right - left) * 2 * 0.95;
            found += across && !inLine;
            inLine = across;
        }
        QCOMPARE(found, lines);
    }

    // The protocol's text and charts are set in the document's typeface, the
    // body in its regular face, the headings in its bold one: each face is a
    // font of its own in the PDF. (Where the PDF writer took the two faces
    // for one, the whole protocol came out in one of them.)
    void faces()
    {
        const Logs logs(Every(true), Every(false));
        const QString file = write(logs.Content(), QStringLiteral("faces.pdf"));
        QVERIFY(!file.isEmpty());
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/<>\\[\\]]+)"));
        QStringList fonts;
        for (const QRegularExpressionMatch &match : baseFont.globalMatch(QString::fromLatin1(pdf.readAll())))
            if (!fonts.contains(match.captured(1)))
                fonts << match.captured(1);
#ifdef Q_OS_WIN
        const QString family = QStringLiteral("Arimo"); // carried by the program
#else
        const QString family = QStringLiteral("LiberationSans"); // through fontconfig
#endif
        const auto face = [&](bool bold) {
            return std::any_of(fonts.begin(), fonts.end(), [&](const QString &font) {
                return font.startsWith(family) && font.contains(QLatin1String("Bold")) == bold;
            });
        };
        QVERIFY2(face(false), qPrintable(fonts.join(QLatin1Char(' '))));
        QVERIFY2(face(true), qPrintable(fonts.join(QLatin1Char(' '))));
        for (const QString &font : fonts)
            QVERIFY2(font.startsWith(family), qPrintable(fonts.join(QLatin1Char(' '))));
    }

    void failedSave_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("reason");

        const QString scratch = m_scratch.path();
        QTest::newRow("folder that does not exist")
            << scratch + "/нет такой папки/p.pdf" << int(Setup::None)
            << QStringLiteral("папка «%1» не существует").arg(Native(scratch + "/нет такой папки"));
        QTest::newRow("path names a folder")
            << scratch << int(Setup::None) << QStringLiteral("под этим именем уже есть папка");
        QTest::newRow("folder is a file") << scratch + "/file.txt/p.pdf" << int(Setup::None)
                                          << QStringLiteral("«%1» — не папка").arg(Native(scratch + "/file.txt"));
        QTest::newRow("read-only file") << scratch + "/Протокол ЛР14.pdf" << int(Setup::ReadOnlyFile)
                                        << QStringLiteral("файл «Протокол ЛР14.pdf» доступен только для чтения");
#ifdef Q_OS_WIN
        // A drive that is not there (as a USB stick taken out), and the names
        // Windows keeps for its devices, also with a suffix.
        QString drive;
        for (char letter = 'Z'; letter >= 'D' && drive.isEmpty(); --letter) {
            if (!QFileInfo::exists(QStringLiteral("%1:/").arg(QLatin1Char(letter))))
                drive = QStringLiteral("%1:").arg(QLatin1Char(letter));
        }
        QVERIFY(!drive.isEmpty());
        QTest::newRow("drive that is not there")
            << drive + "/Протокол ЛР14.pdf" << int(Setup::None) << QStringLiteral("диска %1 нет").arg(drive);
        QTest::newRow("reserved name CON") << scratch + "/CON.pdf" << int(Setup::None)
                                           << QStringLiteral("имя «CON» занято системой Windows, выберите другое");
        QTest::newRow("reserved name lpt1") << scratch + "/lpt1" << int(Setup::None)
                                            << QStringLiteral("имя «lpt1» занято системой Windows, выберите другое");
#else
        // Not even root may create files there, though the folder lets root
        // write as far as its rights go.
        QTest::newRow("folder that takes no files")
            << QStringLiteral("/proc/Протокол ЛР14.pdf") << int(Setup::None)
            << (RunsAsRoot() ? QStringLiteral("файл не удалось создать")
                             : QStringLiteral("в папку «/proc» нельзя записывать"));
        // The process may write no more than a few kilobytes.
        QTest::newRow("file cannot grow")
            << scratch + "/full.pdf" << int(Setup::SizeLimit) << QStringLiteral("файл слишком велик для этого диска");
        QTest::newRow("read-only folder")
            << scratch + "/только чтение/Протокол ЛР14.pdf" << int(Setup::ReadOnlyFolder)
            << QStringLiteral("в папку «%1/только чтение» нельзя записывать").arg(scratch);
        // A disk of 16 KiB, less than the protocol needs; and one mounted
        // read-only.
        QTest::newRow("full disk") << scratch + "/мой диск/Протокол ЛР14.pdf" << int(Setup::FullDisk)
                                   << QStringLiteral("на диске не хватает места");
        QTest::newRow("read-only disk") << scratch + "/мой диск/Протокол ЛР14.pdf" << int(Setup::ReadOnlyDisk)
                                        << QStringLiteral("диск защищён от записи");
        QTest::newRow("file on a read-only disk")
            << scratch + "/мой диск/Протокол ЛР14.pdf" << int(Setup::ReadOnlyDiskWithFile)
            << QStringLiteral("диск защищён от записи");
        // What is no file is left as it is, for root as well.
        QTest::newRow("device") << (RunsAsRoot() ? scratch + "/full" : QStringLiteral("/dev/full"))
                                << int(Setup::Device) << QStringLiteral("под этим именем уже есть устройство");
        QTest::newRow("FIFO") << scratch + "/канал.pdf" << int(Setup::Fifo)
                              << QStringLiteral("под этим именем уже есть канал (FIFO)");
        QTest::newRow("links in a circle") << scratch + "/кольцо.pdf" << int(Setup::LinkLoop)
                                           << QStringLiteral("под этим именем ссылка, которая ведёт по кругу");
        // Every folder there, 21 of 200 bytes each.
        const QString longName(100, QChar(u'я'));
        QString deep = scratch;
        for (int i = 0; i < 21; ++i)
            deep += QLatin1Char('/') + longName;
        QTest::newRow("path over the length limit")
            << deep + "/Протокол ЛР14.pdf" << int(Setup::LongPath) << QStringLiteral("слишком длинный путь к файлу");
#endif
    }

    // The message names the path and the reason, in Russian and nothing
    // more (no system text in English); no file is left behind.
    void failedSave()
    {
        QFETCH(QString, path);
        QFETCH(int, setup);
        QFETCH(QString, reason);

        QFile marker(m_scratch.filePath(QStringLiteral("file.txt")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        const Environment environment{Setup(setup), QFileInfo(path)};
        if (!environment.skipReason.isEmpty())
            QSKIP(qPrintable(environment.skipReason));
        // The scratch folder and the target's own folder, where it is ours.
        const QString folder = QFileInfo(path).absolutePath();
        const auto listing = [&] {
            const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
            QStringList entries = QDir(m_scratch.path()).entryList(all);
            if (folder.startsWith(m_scratch.path() + QLatin1Char('/')))
                entries += QDir(folder).entryList(all);
            return entries;
        };
        const QStringList before = listing();
        const QByteArray contents = QFileInfo(path).isFile() ? environment.contents(path) : QByteArray();

        const QString failure = SaveProtocolPdf(path, Logs({Mksb}, {Sheath}).Content());

        QCOMPARE(failure, QStringLiteral("Не удалось сохранить протокол в файл «%1»: %2.").arg(Native(path), reason));
        QCOMPARE(listing(), before);
        if (!contents.isNull())
            QCOMPARE(environment.contents(path), contents);
        QVERIFY(!QFileInfo(path).isFile() || setup == int(Setup::ReadOnlyFile)
                || setup == int(Setup::ReadOnlyDiskWithFile));
    }

    // Saving again over a protocol replaces it whole.
    void overwrite()
    {
        SKIP_WITHOUT_POPPLER();
        const QString path = m_scratch.filePath(QStringLiteral("again.pdf"));
        QVERIFY(SaveProtocolPdf(path, Logs({Mksb}, {}).Content()).isEmpty());
        QVERIFY(SaveProtocolPdf(path, Logs({Tg}, {}).Content()).isEmpty());
        const QString text = PdfText(path);
        QVERIFY(text.contains(Caption(Tg)));
        QVERIFY(!text.contains(Caption(Mksb)));
    }

    void suggestedName()
    {
        QCOMPARE(QFileInfo(SuggestedProtocolPath()).fileName(), QStringLiteral("Протокол ЛР14.pdf"));
        QVERIFY(QFileInfo(QFileInfo(SuggestedProtocolPath()).absolutePath()).isDir());
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("none") << ""
                              << "Протокол ЛР14.pdf";
        QTest::newRow("blanks only") << " \t "
                                     << "Протокол ЛР14.pdf";
        QTest::newRow("a full name") << "Иванова Мария Петровна"
                                     << "Протокол ЛР14 Иванова Мария Петровна.pdf";
        QTest::newRow("slash, colon, question mark") << "Петров П./ИКТ-21: вариант 7?"
                                                     << "Протокол ЛР14 Петров П._ИКТ-21_ вариант 7_.pdf";
        QTest::newRow("every sign Windows forbids") << "a<b>c:d\"e/f\\g|h?i*j"
                                                    << "Протокол ЛР14 a_b_c_d_e_f_g_h_i_j.pdf";
        QTest::newRow("control characters and blank runs")
            << QString::fromUtf8("  Сидоров\x01  Иван\x7f \n") << "Протокол ЛР14 Сидоров_ Иван_.pdf";
        // A name longer than a file name may be, cut to fit: 255 bytes on
        // Linux (75 letters of three bytes after the 28 of the rest), 255
        // UTF-16 units on Windows.
        const QString georgian(100, QChar(u'ა'));
#ifdef Q_OS_WIN
        const QString fitted = georgian;
#else
        const QString fitted = georgian.left(75);
#endif
        QTest::newRow("100 letters of three bytes") << georgian << QStringLiteral("Протокол ЛР14 %1.pdf").arg(fitted);
    }

    // The file name offered for the student's protocol: each sign a file
    // system forbids replaced, a name too long cut, so that the name saves as
    // offered on Windows and on Linux.
    void fileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QCOMPARE(ProtocolFileName(name), fileName);
        QCOMPARE(QFileInfo(SuggestedProtocolPath(name)).fileName(), fileName);
        QCOMPARE(WindowsNameProblem(fileName), QString());
        const QString path = m_scratch.filePath(fileName);
        QVERIFY2(SaveProtocolPdf(path, Logs({}, {}).Content()).isEmpty(), qPrintable(path));
        QVERIFY(QFileInfo(path).isFile());
    }

    // What a variant asks for, as the dialog, the help and the protocol word
    // it: a line per part, its values, then its cables or its pairs.
    void assignmentLines_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("7") << 7
                           << QStringList{"Часть I: частоты 50, 150, 285, 405, 850 Гц; кабели МКСБ-4Х4, МКССтШп-7Х4, "
                                          "МКТАБ-4.",
                                          "Часть II: напряжения 9, 13, 18, 20, 22 В; пары кабелей: подверженный "
                                          "МКСАШп-4Х4, влияющий МКССтШп-4Х4; подверженный МКССтШп-7Х4, влияющий "
                                          "МКСБ-4Х4."};
        QTest::newRow("30") << 30
                            << QStringList{"Часть I: частоты 70, 200, 310, 420, 900 Гц; кабели МКСАБп-4Х4, "
                                           "МКССтШп-4Х4, МКТАБ-4.",
                                           "Часть II: напряжения 8, 16, 21, 23, 25 В; пары кабелей: подверженный "
                                           "МКССтШп-7Х4, влияющий МКТАБ-4; подверженный МКСАБп-4Х4, влияющий "
                                           "МКСАБп-1Х4."};
    }

    void assignmentLines()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, lines);
        QCOMPARE(AssignmentLines(*FindVariant(variant)), lines);
    }

    void variantCheck_data()
    {
        QTest::addColumn<QList<Series>>("partI");
        QTest::addColumn<QList<Series>>("partII");
        QTest::addColumn<QString>("marks"); // the items' marks in order: + as assigned, - not
        QTest::addColumn<QStringList>("differences");
        QTest::addColumn<QStringList>("extras");

        const QList<Series> partI = AsAssigned(Seventh, true);
        const QList<Series> partII = AsAssigned(Seventh, false);
        const QStringList results(5, QStringLiteral("0,1"));
        QTest::newRow("as assigned") << partI << partII << "+++++ +++ +++++ ++" << QStringList{} << QStringList{};
        QTest::newRow("nothing measured")
            << QList<Series>{} << QList<Series>{} << "----- --- ----- --"
            << QStringList{"частота 50 Гц: не измерено",
                           "частота 150 Гц: не измерено",
                           "частота 285 Гц: не измерено",
                           "частота 405 Гц: не измерено",
                           "частота 850 Гц: не измерено",
                           "кабель МКСБ-4Х4: не измерен",
                           "кабель МКССтШп-7Х4: не измерен",
                           "кабель МКТАБ-4: не измерен",
                           "напряжение 9 В: не измерено",
                           "напряжение 13 В: не измерено",
                           "напряжение 18 В: не измерено",
                           "напряжение 20 В: не измерено",
                           "напряжение 22 В: не измерено",
                           "пара подверженный МКСАШп-4Х4, влияющий МКССтШп-4Х4: не измерена",
                           "пара подверженный МКССтШп-7Х4, влияющий МКСБ-4Х4: не измерена"}
            << QStringList{};
        // The entry dialogs read "050", "$11D" (285) and " 405" as whole
        // numbers, in any order.
        QList<Series> typedOtherwise = partI;
        typedOtherwise[1] = Retyped(typedOtherwise[1], {"850", "$11D", "050", " 405", "0150"});
        QTest::newRow("other forms, other order")
            << typedOtherwise << partII << "+++++ +++ +++++ ++" << QStringList{} << QStringList{};
        QList<Series> oneOff = partI;
        oneOff[2] = Retyped(oneOff[2], 4, QStringLiteral("851"));
        QTest::newRow("a cable at another frequency")
            << oneOff << partII << "+++++ ++- +++++ ++"
            << QStringList{"кабель МКТАБ-4: измерен не при заданных частотах"} << QStringList{"частота 851 Гц"};
        QTest::newRow("a cable missing, another measured")
            << (partI.mid(0, 2) << Measured("МКТСБ-4", {}, Texts(Seventh.frequencies), results)) << partII
            << "+++++ ++- +++++ ++" << QStringList{"кабель МКТАБ-4: не измерен"} << QStringList{"кабель МКТСБ-4"};
        QList<Series> swapped = partII;
        std::swap(swapped[1].cable, swapped[1].influencingCable);
        QTest::newRow("a pair the other way round")
            << partI << swapped << "+++++ +++ +++++ +-"
            << QStringList{"пара подверженный МКССтШп-7Х4, влияющий МКСБ-4Х4: не измерена"}
            << QStringList{"пара подверженный МКСБ-4Х4, влияющий МКССтШп-7Х4"};
        QList<Series> fewer = partII;
        fewer[0] = Retyped(fewer[0], {"9", "13", "18", "20", "20"});
        fewer[1] = Retyped(fewer[1], fewer[0].enteredTexts);
        QTest::newRow("a voltage entered twice, one missing")
            << partI << fewer << "+++++ +++ ++++- --"
            << QStringList{"напряжение 22 В: не измерено",
                           "пара подверженный МКСАШп-4Х4, влияющий МКССтШп-4Х4: измерена не при заданных напряжениях",
                           "пара подверженный МКССтШп-7Х4, влияющий МКСБ-4Х4: измерена не при заданных напряжениях"}
            << QStringList{};
    }

    // Each assigned item marked, what differs said in words, and what was
    // measured beyond the variant.
    void variantCheck()
    {
        QFETCH(QList<Series>, partI);
        QFETCH(QList<Series>, partII);
        QFETCH(QString, marks);
        QFETCH(QStringList, differences);
        QFETCH(QStringList, extras);

        const Logs logs(partI, partII);
        const VariantCheck check = CheckVariant(Seventh, {&logs.partI, &logs.partII});
        QCOMPARE(check.number, 7);
        QString shown;
        for (const PartCheck &part : check.parts) {
            for (const QList<VariantMark> *items : {&part.values, &part.series}) {
                if (!shown.isEmpty())
                    shown += QLatin1Char(' ');
                for (const VariantMark &mark : *items)
                    shown += mark.asAssigned ? QLatin1Char('+') : QLatin1Char('-');
            }
        }
        QCOMPARE(shown, marks);
        QCOMPARE(check.differences, differences);
        QCOMPARE(check.extras, extras);
        QCOMPARE(check.Matches(), differences.isEmpty());
        QCOMPARE(check.parts[1].series[0].item, QStringLiteral("МКСАШп-4Х4 ← МКССтШп-4Х4"));
    }

    void student_data()
    {
        QTest::addColumn<Student>("student");
        QTest::addColumn<bool>("asAssigned");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");

        const QString line = QStringLiteral("Ф.И.О. студента, группа");
        QTest::newRow("no student") << Student{} << true << QStringList{line}
                                    << QStringList{"Ф.И.О. студента:", "Группа:", "Вариант", "Задание варианта"};
        QTest::newRow("name and group") << Student{"Иванова Мария Петровна", "ИКТ-21", 0} << true
                                        << QStringList{"Ф.И.О. студента: Иванова Мария Петровна", "Группа: ИКТ-21"}
                                        << QStringList{line, "Вариант", "Задание варианта"};
        QTest::newRow("the name only, a line for the group")
            << Student{"Петров Пётр", "", 0} << true << QStringList{"Ф.И.О. студента: Петров Пётр Группа:"}
            << QStringList{line, "Вариант"};
        QTest::newRow("variant 7 as assigned")
            << Student{"Иванова Мария Петровна", "ИКТ-21", 7} << true
            << QStringList{"Вариант 7: соответствует варианту 7.",
                           "Задание варианта 7",
                           "Частота, Гц 50 150 285 405 850\nКак задано да да да да да",
                           "Кабель МКСБ-4Х4 МКССтШп-7Х4 МКТАБ-4\nКак задано да да да",
                           "U вых, В 9 13 18 20 22\nКак задано да да да да да",
                           "Подверженный ← влияющий МКСАШп-4Х4 ← МКССтШп-4Х4 МКССтШп-7Х4 ← МКСБ-4Х4\n"
                           "Как задано да да"}
            << QStringList{"не соответствует", "Не так, как задано", "Сверх задания"};
        QTest::newRow("variant 7, not as assigned")
            << Student{"", "", 7} << false
            << QStringList{line,
                           "Вариант 7: не соответствует варианту 7.",
                           "Не так, как задано: кабель МКТАБ-4: измерен не при заданных частотах; пара подверженный "
                           "МКССтШп-7Х4, влияющий МКСБ-4Х4: не измерена.",
                           "Сверх задания измерено: частота 851 Гц.",
                           "Частота, Гц 50 150 285 405 850\nКак задано да да да да да",
                           "Кабель МКСБ-4Х4 МКССтШп-7Х4 МКТАБ-4\nКак задано да да нет",
                           "Подверженный ← влияющий МКСАШп-4Х4 ← МКССтШп-4Х4 МКССтШп-7Х4 ← МКСБ-4Х4\n"
                           "Как задано да нет"}
            << QStringList{"Вариант 7: соответствует"};
    }

    // The student's protocol read back: the name and the group in place of
    // the line to fill in, the program's version, the times of the first
    // and the last measurement beside the time it was made; with a variant,
    // the verdict, what differs, and each assigned item marked (a table's
    // two rows as two lines of the page, each item above its mark).
    void student()
    {
        QFETCH(Student, student);
        QFETCH(bool, asAssigned);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        SKIP_WITHOUT_POPPLER();

        QList<Series> partI = AsAssigned(Seventh, true);
        QList<Series> partII = AsAssigned(Seventh, false);
        if (!asAssigned) {
            partI[2] = Retyped(partI[2], 4, QStringLiteral("851"));
            partII.removeLast();
        }
        const QDate day(2026, 12, 22);
        const Logs logs(partI, partII);
        const ProtocolContent content = logs.Content(
            QDateTime(day, QTime(10, 2)), {student, QDateTime(day, QTime(8, 30)), QDateTime(day, QTime(9, 47))});
        const QString file = write(content, QStringLiteral("student.pdf"));
        QVERIFY(!file.isEmpty());
        const QString text = PdfText(file) + QLatin1Char('\n') + PdfLines(file).join(QLatin1Char('\n'));
        expected << QStringLiteral(
            "Дата и время: 22 декабря 2026 г., 10:02 (первое измерение — 08:30, последнее — 09:47)")
                 << QStringLiteral("Программа «Лабораторная работа №14», версия ") + content.version;
        for (const QString &words : expected)
            QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" not in: ") + text));
        for (const QString &words : absent)
            QVERIFY2(!text.contains(words), qPrintable(words + QStringLiteral(" in: ") + text));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(content.version).hasMatch());
    }
};

QTEST_MAIN(TestProtocol)

#include "tst_protocol.moc"
