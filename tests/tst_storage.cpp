// Writing a file as a save does it, without a window: names Windows
// refuses, paths with Cyrillic letters and spaces, names as long as a disk
// takes (also on exFAT, as on a USB stick), links, the reasons a save gives
// when it fails, the owner and the permissions a replaced file keeps, and
// on Linux what happens when the disk fails a write or a sync, when another
// program swaps the temporary file or moves the folder during the write,
// and what a killed save left behind. Links only the storage library and
// Qt Test; the faults come through the wrapped system calls of
// storagefaults.h.

#include "storage/atomicsave.h"
#include "storage/failure.h"
#include "storage/filename.h"
#include "storage/target.h"

#ifdef LAB14_STORAGE_FAULTS
#include "storagefaults.h"
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <functional>
#include <memory>
#include <optional>

namespace {

// Whether the program ran and succeeded.
bool Run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return true;
}

// A small exFAT disk, as USB sticks come formatted: no anonymous temporary
// files, names of up to 255 UTF-16 units, no permissions. An image on a loop
// device, made by mkfs.exfat and mounted through FUSE (exfatprogs,
// exfat-fuse); root on Linux only, else skipReason says why not.
class ExFatDisk {
public:
    explicit ExFatDisk(const QString &scratch)
        : m_image(scratch + QStringLiteral("/exfat.img")), m_mountPoint(scratch + QStringLiteral("/exfat"))
    {
#ifdef Q_OS_LINUX
        if (geteuid() != 0) {
            skipReason = QStringLiteral("only root can mount a disk");
            return;
        }
        for (const char *tool : {"losetup", "mkfs.exfat", "mount.exfat-fuse"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                skipReason = QStringLiteral("%1 is not installed (exfatprogs, exfat-fuse)").arg(tool);
                return;
            }
        QDir().mkpath(m_mountPoint);
        QFile image(m_image);
        if (!image.open(QIODevice::WriteOnly) || !image.resize(8 << 20))
            return;
        image.close();
        if (!Run(QStringLiteral("mkfs.exfat"), {m_image})
            || !Run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), m_image}, &m_device)
            || !Run(QStringLiteral("mount.exfat-fuse"), {m_device, m_mountPoint}))
            skipReason = QStringLiteral("an exFAT disk cannot be mounted here (no loop device or no FUSE)");
#else
        skipReason = QStringLiteral("the exFAT disk is made on Linux only");
#endif
    }

    ~ExFatDisk()
    {
        if (QStorageInfo(m_mountPoint).rootPath() == m_mountPoint)
            Run(QStringLiteral("umount"), {m_mountPoint});
        if (!m_device.isEmpty())
            Run(QStringLiteral("losetup"), {QStringLiteral("--detach"), m_device});
    }

    QString path() const
    {
        return m_mountPoint;
    }

    // Whether the disk is mounted yet.
    bool mounted() const
    {
        QStorageInfo disk(m_mountPoint);
        disk.refresh();
        return disk.rootPath() == m_mountPoint;
    }

    QString skipReason;

private:
    QString m_image;
    QString m_mountPoint;
    QString m_device;
};

enum class Disk { Scratch, ExFat };

#ifdef Q_OS_WIN
// Whether the test runs under Wine rather than on Windows.
bool UnderWine()
{
    const HMODULE system = GetModuleHandleW(L"ntdll.dll");
    return system && GetProcAddress(system, "wine_get_version");
}
#endif

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
const QDir::Filters Everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(Everything, QDir::Name);
}

void Write(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// The temporary files of saves in the folder.
QStringList Temporaries(const QString &folder)
{
    QStringList found;
    for (const QString &name : Entries(folder))
        if (storage::IsTemporaryName(name))
            found << name;
    return found;
}

// The user "nobody", as whom a test run by root saves where rights are to
// stop a save (root's do not).
constexpr uid_t Nobody = 65534;

bool RunsAsRoot()
{
    return ::geteuid() == 0;
}

// What save() returns when another user saves: a process of "nobody" when
// the test runs as root (whom rights do not stop), with no groups of its
// own; else the test's own user, whose rights the files stop alike. An
// empty optional when no such process could be had.
std::optional<QString> SavedByAnotherUser(const std::function<QString()> &save)
{
    if (!RunsAsRoot())
        return save();
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(1);
        const QByteArray result = save().toUtf8();
        const bool sent = ::write(pipe[1], result.constData(), size_t(result.size())) == result.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    QByteArray result;
    char buffer[512];
    for (ssize_t count; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, count);
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(result);
}

struct stat StatusOf(const QString &path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Makes the file at path look last written seconds ago.
bool SetAge(const QString &path, int seconds)
{
    const timespec then{::time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}
#endif

} // namespace

class TestStorage : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    std::unique_ptr<ExFatDisk> m_exFat;

    // A folder of its own for the current row, on the disk asked for; an
    // empty text when there is no such disk here (then skipReason says why).
    QString rowFolder(Disk disk, QString *skipReason)
    {
        QString root = m_scratch.path();
        if (disk == Disk::ExFat) {
            if (!m_exFat)
                m_exFat = std::make_unique<ExFatDisk>(m_scratch.filePath(QStringLiteral("exFAT")));
            *skipReason = m_exFat->skipReason;
            if (!skipReason->isEmpty())
                return QString();
            // Mounted, through FUSE, and so not the scratch folder's disk.
            if (!QTest::qWaitFor([this] { return m_exFat->mounted(); })
                || QStorageInfo(m_exFat->path()).fileSystemType() != "fuseblk")
                return QString();
            root = m_exFat->path();
        }
        const QString folder = root + QLatin1Char('/') + QString::fromUtf8(QTest::currentDataTag());
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void initTestCase() { QVERIFY(m_scratch.isValid()); }

    void cleanupTestCase() { m_exFat.reset(); }

    // The names Windows refuses, and names it takes; saving checks them on
    // Windows only, where the reason comes before anything is written.
    void windowsNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");

        const QString device = QStringLiteral("имя «%1» занято системой Windows, выберите другое");
        const QString signs = QStringLiteral("в имени файла нельзя использовать знаки < > : \" / \\ | ? *");
        const QString end = QStringLiteral("имя файла не может кончаться точкой или пробелом");
        QTest::newRow("CON") << "CON" << device.arg("CON");
        QTest::newRow("con.pdf") << "con.pdf" << device.arg("con");
        QTest::newRow("CON .pdf") << "CON .pdf" << device.arg("CON");
        QTest::newRow("NUL.txt.pdf") << "NUL.txt.pdf" << device.arg("NUL");
        QTest::newRow("PRN.png") << "PRN.png" << device.arg("PRN");
        QTest::newRow("AUX") << "aux" << device.arg("aux");
        QTest::newRow("COM1.pdf") << "COM1.pdf" << device.arg("COM1");
        QTest::newRow("LPT9.png") << "LPT9.png" << device.arg("LPT9");
        QTest::newRow("LPT0") << "LPT0" << device.arg("LPT0");
        QTest::newRow("COM¹.pdf") << "COM¹.pdf" << device.arg("COM¹");
        for (const char *name :
             {"a<b.pdf", "a>b.pdf", "a:b.pdf", "a\"b.pdf", "a|b.pdf", "a?b.pdf", "a*b.pdf", "a\\b.pdf", "a\tb.pdf"})
            QTest::newRow(name) << name << signs;
        QTest::newRow("trailing dot") << "Протокол." << end;
        QTest::newRow("trailing space") << "Протокол.pdf " << end;
        QTest::newRow("empty") << ""
                               << "не указано имя файла";
        for (const char *name : {"Протокол ЛР14.pdf", "CONSOLE.pdf", "COM10.pdf", "LPT.png", "con-1.pdf", "мой CON.pdf",
                                 ".pdf", "График КЗД — Часть I.png"})
            QTest::newRow(name) << name << "";
    }

    void windowsNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QCOMPARE(WindowsNameProblem(name), reason);
#ifdef Q_OS_WIN
        if (reason.isEmpty() || name.isEmpty() || name.contains(QRegularExpression(QStringLiteral("[\\\\:]"))))
            return;
        const QString path = m_scratch.filePath(name);
        const QStringList before = QDir(m_scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(SaveAtomically(path, QByteArray("%PDF-1.4")), reason);
        QCOMPARE(QDir(m_scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
#endif
    }

    // Windows' save dialog failing instead of being cancelled: its extended
    // error code, in Russian words, for the standard error box.
    void saveDialogFailures_data()
    {
        QTest::addColumn<qulonglong>("code");
        QTest::addColumn<QString>("message");

        const QString failure = QStringLiteral("Ошибка окна сохранения файла: %1 (код 0x%2)");
        QTest::newRow("FNERR_INVALIDFILENAME")
            << 0x3002ull << failure.arg(QStringLiteral("недопустимое имя файла «Протокол ЛР14.pdf»"), "3002");
        QTest::newRow("FNERR_BUFFERTOOSMALL") << 0x3003ull << failure.arg("слишком длинный путь к файлу", "3003");
        QTest::newRow("CDERR_MEMALLOCFAILURE") << 0x0009ull << failure.arg("не хватает памяти", "0009");
        QTest::newRow("CDERR_DIALOGFAILURE") << 0xFFFFull << failure.arg("Windows не смогла открыть окно", "FFFF");
        QTest::newRow("CDERR_STRUCTSIZE") << 0x0001ull << failure.arg("сбой системного окна сохранения", "0001");
    }

    void saveDialogFailures()
    {
        QFETCH(qulonglong, code);
        QFETCH(QString, message);
        QCOMPARE(SaveDialogFailure(code, QStringLiteral("Протокол ЛР14.pdf")), message);
    }

#ifdef Q_OS_WIN
    // A drive that is not there, and a file marked read-only.
    void windowsRefusals()
    {
        QString drive;
        for (char letter = 'Z'; letter >= 'D' && drive.isEmpty(); --letter)
            if (!QFileInfo::exists(QStringLiteral("%1:/").arg(QLatin1Char(letter))))
                drive = QStringLiteral("%1:").arg(QLatin1Char(letter));
        if (!drive.isEmpty())
            QCOMPARE(SaveAtomically(drive + QStringLiteral("/Протокол ЛР14.pdf"), "%PDF-1.4"),
                     QStringLiteral("диска %1 нет").arg(drive));

        const QString path = m_scratch.filePath(QStringLiteral("только чтение.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("прошлое");
        file.close();
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
        QCOMPARE(SaveAtomically(path, "%PDF-1.4"),
                 QStringLiteral("файл «только чтение.pdf» доступен только для чтения"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("прошлое"));
    }
#endif

    // Folders and names with Cyrillic letters and spaces.
    void cyrillicPaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces and brackets") << "Мои документы/Протокол ЛР14 (копия).pdf";
        QTest::newRow("dash and a dot") << "Отчёты ЛР-14/График КЗД — Часть I.png";
        QTest::newRow("deep") << "Группа 3/Иванов И. И./итог.pdf";
    }

    void cyrillicPaths()
    {
        QFETCH(QString, name);
        const QString path = m_scratch.filePath(name);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QByteArray contents = QStringLiteral("содержимое %1").arg(name).toUtf8();
        QCOMPARE(SaveAtomically(path, contents), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), contents);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    }

    // Names as long as the disk takes are saved, new or over an old file:
    // the temporary file beside the target has a short name of its own. On
    // the scratch folder's disk a name is up to 255 bytes; on exFAT up to 255
    // UTF-16 units, so 255 Cyrillic letters (510 bytes). A file replaced
    // keeps its permissions; a new one gets what any new file there gets.
    // Nothing else is left in the folder.
    void longNames_data()
    {
        QTest::addColumn<int>("disk");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QString>("reason");

        const QString latin = QString(251, QLatin1Char('a')) + QStringLiteral(".pdf");
        QTest::newRow("255 letters") << int(Disk::Scratch) << latin << false << "";
        QTest::newRow("255 letters over an old file") << int(Disk::Scratch) << latin << true << "";
        const QString cyrillic = QString(251, QChar(u'я')) + QStringLiteral(".pdf");
        QTest::newRow("255 Cyrillic letters on exFAT") << int(Disk::ExFat) << cyrillic << false << "";
        QTest::newRow("255 Cyrillic letters on exFAT over an old file") << int(Disk::ExFat) << cyrillic << true << "";
#ifndef Q_OS_WIN
        // One more than the disk takes: nothing is written.
        const QString tooLong = QStringLiteral("слишком длинное имя файла");
        QTest::newRow("256 letters") << int(Disk::Scratch) << QLatin1Char('a') + latin << false << tooLong;
        QTest::newRow("256 Cyrillic letters on exFAT")
            << int(Disk::ExFat) << QChar(u'я') + cyrillic << false << tooLong;
#endif
    }

    void longNames()
    {
        QFETCH(int, disk);
        QFETCH(QString, name);
        QFETCH(bool, replacing);
        QFETCH(QString, reason);

        QString skipReason;
        const QString folder = rowFolder(Disk(disk), &skipReason);
        if (!skipReason.isEmpty())
            QSKIP(qPrintable(skipReason));
        QVERIFY(!folder.isEmpty());
        const QString path = folder + QLatin1Char('/') + name;
        QFile::Permissions expected;
        if (replacing) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("протокол прошлого занятия");
            file.close();
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
            expected = QFileInfo(path).permissions();
        } else {
            QFile sample(folder + QStringLiteral("/образец"));
            QVERIFY(sample.open(QIODevice::WriteOnly));
            sample.close();
            expected = sample.permissions();
            QVERIFY(sample.remove());
        }
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        const QStringList before = QDir(folder).entryList(all);
        const QByteArray contents = "%PDF-1.4 " + name.toUtf8();

        QCOMPARE(SaveAtomically(path, contents), reason);

        QFile file(path);
        if (reason.isEmpty()) {
            QCOMPARE(QDir(folder).entryList(all), QStringList{name});
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), contents);
            QCOMPARE(file.permissions(), expected);
        } else {
            QCOMPARE(QDir(folder).entryList(all), before);
        }
    }

#ifdef Q_OS_UNIX
    // A link is saved through: the file it leads to gets the contents (a
    // link to nothing makes that file), and the link stays a link.
    void throughLinks_data()
    {
        QTest::addColumn<bool>("targetThere");
        QTest::newRow("link to a file") << true;
        QTest::newRow("link to nothing") << false;
    }

    void throughLinks()
    {
        QFETCH(bool, targetThere);
        const QString folder = rowFolder(Disk::Scratch, nullptr);
        const QString target = folder + QStringLiteral("/прошлый протокол.pdf");
        const QString link = folder + QStringLiteral("/ссылка.pdf");
        if (targetThere) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("протокол прошлого занятия");
        }
        QVERIFY(QFile::link(QFileInfo(target).fileName(), link));

        QCOMPARE(SaveAtomically(link, "%PDF-1.4"), QString());

        QVERIFY(QFileInfo(link).isSymLink());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("%PDF-1.4"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                 2);
    }

    // No descriptor left for the temporary file: the system's own reason,
    // not a full disk, though Qt calls both a resource error.
    void tooManyOpenFiles()
    {
        const QString folder = m_scratch.filePath(QStringLiteral("без дескрипторов"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Протокол ЛР14.pdf");
        rlimit limit{};
        QVERIFY(getrlimit(RLIMIT_NOFILE, &limit) == 0);
        // The lowest descriptor free now is the one the save would take.
        const int next = ::dup(0);
        QVERIFY(next >= 0);
        ::close(next);
        rlimit lowered = limit;
        lowered.rlim_cur = rlim_t(next);
        QVERIFY(setrlimit(RLIMIT_NOFILE, &lowered) == 0);
        const QString reason = SaveAtomically(path, "%PDF-1.4");
        setrlimit(RLIMIT_NOFILE, &limit);

        QCOMPARE(reason, QStringLiteral("открыто слишком много файлов"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }
#endif

    // The name offered for a file, cut to what the system takes: at the end
    // of the part given, at a boundary between characters (never inside
    // one, nor between a letter and its accent), without a blank left at the
    // cut. Every name fitted saves as it is.
    void fittedFileNames_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("expected");

        const QString pattern = QStringLiteral("Протокол ЛР14 %1.pdf");
        const QString georgian(100, QChar(u'ა'));
        const QString latin(300, QLatin1Char('a'));
        QString script; // 130 letters of four bytes each, two UTF-16 units
        for (int i = 0; i < 130; ++i)
            script += QString::fromUcs4(U"𝓐");
        QTest::newRow("a short name") << "Иванова Мария Петровна"
                                      << "Иванова Мария Петровна";
#ifdef Q_OS_WIN
        // 255 UTF-16 units, 18 of them the pattern's.
        QTest::newRow("100 letters of three bytes") << georgian << georgian;
        QTest::newRow("300 Latin letters") << latin << latin.left(237);
        QTest::newRow("130 letters of two UTF-16 units") << script << script.left(236);
#else
        // 255 bytes, 28 of them the pattern's.
        QTest::newRow("100 letters of three bytes") << georgian << georgian.left(75);
        QTest::newRow("300 Latin letters") << latin << latin.left(227);
        QTest::newRow("130 letters of four bytes") << script << script.left(2 * 56);
        QTest::newRow("an accent at the cut")
            << QString(75, QChar(u'ა')) + QStringLiteral("е\u0301ბ") << QString(75, QChar(u'ა'));
        QTest::newRow("a blank at the cut")
            << QString(75, QChar(u'ა')) + QStringLiteral(" ბ") << QString(75, QChar(u'ა'));
#endif
    }

    void fittedFileNames()
    {
        QFETCH(QString, part);
        QFETCH(QString, expected);
        const QString pattern = QStringLiteral("Протокол ЛР14 %1.pdf");
        const QString name = FittedFileName(pattern, part);
        QCOMPARE(name, pattern.arg(expected));
        QVERIFY(FileNameLength(name) <= FileNameLimit);
#ifdef Q_OS_WIN
        if (UnderWine() && name.toUtf8().size() > 255)
            QSKIP("Wine keeps its files on a Linux disk, where a name has at most 255 bytes");
#endif
        const QString path = m_scratch.filePath(name);
        QCOMPARE(SaveAtomically(path, "%PDF-1.4"), QString());
        QCOMPARE(Contents(path), QByteArray("%PDF-1.4"));
        QVERIFY(QFile::remove(path));
    }

#ifdef Q_OS_UNIX
    // The reasons a failed save gives name what is really in the way, the
    // same whether the path is the file's own or a link to it: the folder
    // that is missing, the folder that lets no one in (not the one inside
    // it), the folder that takes no files. Nothing is left behind.
    void trueReasons_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("reason");

        QTest::newRow("a link to nothing in a missing folder") << "ссылка.pdf"
                                                               << "нет такой папки/Протокол ЛР14.pdf"
                                                               << "папка «%1/нет такой папки» не существует";
        QTest::newRow("a folder on the way that lets no one in") << "закрыта/внутри/Протокол ЛР14.pdf"
                                                                 << ""
                                                                 << "нет доступа к папке «%1/закрыта»";
        QTest::newRow("a link through a folder that lets no one in") << "ссылка.pdf"
                                                                     << "закрыта/внутри/Протокол ЛР14.pdf"
                                                                     << "нет доступа к папке «%1/закрыта»";
        QTest::newRow("a folder that takes no files") << "только чтение/Протокол ЛР14.pdf"
                                                      << ""
                                                      << "в папку «%1/только чтение» нельзя записывать";
        QTest::newRow("a link into a folder that takes no files") << "ссылка.pdf"
                                                                  << "только чтение/Протокол ЛР14.pdf"
                                                                  << "в папку «%1/только чтение» нельзя записывать";
    }

    void trueReasons()
    {
        QFETCH(QString, path);
        QFETCH(QString, link);
        QFETCH(QString, reason);

        // A folder that another user may look into, for the rights of one.
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        const QDir folder(base.path());
        QVERIFY(folder.mkpath(QStringLiteral("закрыта/внутри")));
        QVERIFY(folder.mkpath(QStringLiteral("только чтение")));
        QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("только чтение")),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("закрыта")), QFile::Permissions()));
        const auto unlock = qScopeGuard([&folder] {
            QFile::setPermissions(folder.filePath(QStringLiteral("закрыта")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (!link.isEmpty())
            QVERIFY(QFile::link(link, folder.filePath(path)));
        const QStringList before = Entries(base.path());

        const std::optional<QString> result =
            SavedByAnotherUser([&] { return SaveAtomically(folder.filePath(path), "%PDF-1.4"); });
        QVERIFY(result);

        QCOMPARE(*result, reason.arg(base.path()));
        QCOMPARE(Entries(base.path()), before);
        QCOMPARE(Entries(folder.filePath(QStringLiteral("только чтение"))), QStringList());
    }

    // A folder that lets files be made in it but not be listed (write and
    // search rights, no read), as a folder for handing work in is: the save
    // writes into it all the same.
    void folderThatCannotBeListed()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString folder = base.filePath(QStringLiteral("сдать работу"));
        QVERIFY(QDir().mkpath(folder));
        const QFile::Permissions writeAndSearch =
            QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(base.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(folder, writeAndSearch));
        const QString path = folder + QStringLiteral("/Протокол ЛР14.pdf");

        const std::optional<QString> result = SavedByAnotherUser([&] { return SaveAtomically(path, "%PDF-1.4"); });
        QVERIFY(result);
        QVERIFY(QFile::setPermissions(folder, writeAndSearch | QFile::ReadOwner));

        QCOMPARE(*result, QString());
        QCOMPARE(Contents(path), QByteArray("%PDF-1.4"));
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("Протокол ЛР14.pdf")});
    }

    // A file replaced keeps its owner, its group and its mode exactly, also
    // when root saves over another user's file; one that no one may write
    // is left as it is, for root too, as its read-only mode asks.
    void ownerAndModeKept_data()
    {
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("group");
        QTest::addColumn<uint>("mode");
        QTest::addColumn<QString>("reason");

        const QString readOnly = QStringLiteral("файл «Протокол ЛР14.pdf» доступен только для чтения");
        QTest::newRow("another user's, 0640") << uint(Nobody) << uint(Nobody) << 0640u << "";
        QTest::newRow("another user's, 0600") << uint(Nobody) << uint(Nobody) << 0600u << "";
        QTest::newRow("root's, another group, 0664") << 0u << uint(Nobody) << 0664u << "";
        QTest::newRow("set-group-ID, 02664") << uint(Nobody) << uint(Nobody) << 02664u << "";
        QTest::newRow("another user's, read-only 0444") << uint(Nobody) << uint(Nobody) << 0444u << readOnly;
        QTest::newRow("root's, read-only 0400") << 0u << 0u << 0400u << readOnly;
    }

    void ownerAndModeKept()
    {
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(uint, mode);
        QFETCH(QString, reason);
        if (!RunsAsRoot())
            QSKIP("only root can give a file to another user");

        const QString folder = m_scratch.filePath(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Протокол ЛР14.pdf");
        Write(path, "протокол прошлого занятия");
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(::chown(name.constData(), owner, group), 0);
        QCOMPARE(::chmod(name.constData(), mode), 0);

        QCOMPARE(SaveAtomically(path, "%PDF-1.4"), reason);

        const struct stat after = StatusOf(path);
        QCOMPARE(uint(after.st_uid), owner);
        QCOMPARE(uint(after.st_gid), group);
        QCOMPARE(uint(after.st_mode & 07777), mode);
        QCOMPARE(Contents(path), reason.isEmpty() ? QByteArray("%PDF-1.4") : QByteArray("протокол прошлого занятия"));
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("Протокол ЛР14.pdf")});
    }

    // A file the user may write but whose owner or group the save cannot
    // give the new file (only root gives files away): left as it is, with
    // the reason, rather than replaced by a file of the user's own.
    void ownerNotKept_data()
    {
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("group");
        QTest::addColumn<QString>("reason");

        QTest::newRow("another user's") << 0u << 0u << "файл «Протокол ЛР14.pdf» принадлежит другому пользователю";
        QTest::newRow("the user's, in a group the user is not in")
            << uint(Nobody) << 0u << "файл «Протокол ЛР14.pdf» принадлежит группе, в которую вы не входите";
    }

    void ownerNotKept()
    {
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(QString, reason);
        if (!RunsAsRoot())
            QSKIP("only root can make another user's file");

        // A shared folder that everyone may write into.
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0777), 0);
        const QString path = base.filePath(QStringLiteral("Протокол ЛР14.pdf"));
        Write(path, "протокол прошлого занятия");
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(::chown(name.constData(), owner, group), 0);
        QCOMPARE(::chmod(name.constData(), 0666), 0);

        const std::optional<QString> result = SavedByAnotherUser([&] { return SaveAtomically(path, "%PDF-1.4"); });
        QVERIFY(result);

        QCOMPARE(*result, reason);
        const struct stat after = StatusOf(path);
        QCOMPARE(uint(after.st_uid), owner);
        QCOMPARE(uint(after.st_gid), group);
        QCOMPARE(uint(after.st_mode & 07777), 0666u);
        QCOMPARE(Contents(path), QByteArray("протокол прошлого занятия"));
        QCOMPARE(Entries(base.path()), QStringList{QStringLiteral("Протокол ЛР14.pdf")});
    }

    // What a save left behind beside the target, when it was killed or the
    // power went: removed by the next save there when it is a temporary
    // file of this program by its name, a file (no link, no folder), the
    // user's own and not written for a long while; anything else is left,
    // also another running copy's save under way.
    void staleTemporaries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");

        const int old = storage::StaleTemporaryAge + 60;
        QTest::newRow("left a day ago") << ".lab14-a1b2c3" << 86400 << "file" << true;
        QTest::newRow("left a little longer ago than a save takes") << ".lab14-z9y8x7" << old << "file" << true;
        QTest::newRow("another copy's, under way") << ".lab14-k4k4k4" << 5 << "file" << false;
        QTest::newRow("another user's") << ".lab14-q1w2e3" << 86400 << "another user's file" << false;
        QTest::newRow("a link of that name") << ".lab14-l1n2k3" << 86400 << "link" << false;
        QTest::newRow("a folder of that name") << ".lab14-d1r2r3" << 86400 << "folder" << false;
        QTest::newRow("capital letters") << ".lab14-ABCDEF" << 86400 << "file" << false;
        QTest::newRow("seven letters") << ".lab14-abcdefg" << 86400 << "file" << false;
        QTest::newRow("another program's") << ".lab13-abcdef" << 86400 << "file" << false;
    }

    void staleTemporaries()
    {
        QFETCH(QString, name);
        QFETCH(int, age);
        QFETCH(QString, kind);
        QFETCH(bool, removed);

        const QString folder = m_scratch.filePath(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString left = folder + QLatin1Char('/') + name;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(left));
        } else if (kind == QLatin1String("link")) {
            Write(folder + QStringLiteral("/чужое"), "чужие данные");
            QVERIFY(QFile::link(QStringLiteral("чужое"), left));
        } else {
            Write(left, "%PDF-1.4 данные студента");
        }
        if (kind == QLatin1String("another user's file")) {
            if (!RunsAsRoot())
                QSKIP("only root can give a file to another user");
            QCOMPARE(::chown(QFile::encodeName(left).constData(), Nobody, Nobody), 0);
        }
        QVERIFY(SetAge(left, age));
        const QString path = folder + QStringLiteral("/Протокол ЛР14.pdf");

        QCOMPARE(SaveAtomically(path, "%PDF-1.4"), QString());

        QCOMPARE(QFileInfo(left).exists() || QFileInfo(left).isSymLink(), !removed);
        QCOMPARE(Contents(path), QByteArray("%PDF-1.4"));
    }
#endif

#ifdef LAB14_STORAGE_FAULTS
    // The disk fails a write, a sync of the file or a sync of the folder
    // after the rename (a USB stick pulled out, a network share gone): the
    // save fails with the reason, never reports success; until the rename
    // the old protocol stays as it was; nothing of the save is left behind.
    // A folder whose disk cannot sync folders at all is no failure.
    void failedSync_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("written");

        const QString writeFault = QStringLiteral("ошибка записи на диск");
        const int write = int(faults::Call::Write);
        const int file = int(faults::Call::FileSync);
        const int folder = int(faults::Call::FolderSync);
        QTest::newRow("a write fails") << write << EIO << true << writeFault << false;
        QTest::newRow("the file's sync fails, a new file") << file << EIO << false << writeFault << false;
        QTest::newRow("the file's sync fails, over an old file") << file << EIO << true << writeFault << false;
        QTest::newRow("the file's sync finds the disk full")
            << file << ENOSPC << true << QStringLiteral("на диске не хватает места") << false;
        QTest::newRow("the folder's sync fails") << folder << EIO << true << writeFault << true;
        QTest::newRow("the folder cannot be synced") << folder << EINVAL << true << "" << true;
    }

    void failedSync()
    {
        QFETCH(int, call);
        QFETCH(int, error);
        QFETCH(bool, replacing);
        QFETCH(QString, reason);
        QFETCH(bool, written);

        const QString folder = m_scratch.filePath(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Протокол ЛР14.pdf");
        if (replacing)
            Write(path, "протокол прошлого занятия");

        faults::Arm(faults::Call(call), error);
        const QString result = SaveAtomically(path, "%PDF-1.4");
        faults::Disarm();

        QVERIFY(faults::Met());
        QCOMPARE(result, reason);
        if (written)
            QCOMPARE(Contents(path), QByteArray("%PDF-1.4"));
        else if (replacing)
            QCOMPARE(Contents(path), QByteArray("протокол прошлого занятия"));
        else
            QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(Temporaries(folder), QStringList());
    }

    // Another user, where the folder lets everyone write, puts a link to the
    // student's private file in place of the temporary file while it is
    // written: the private file keeps its permissions and contents, the
    // target stays the old file (no link), and the save fails with the
    // reason. The link, which is not the save's, is left.
    void swappedTemporary_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<bool>("replacing");

        QTest::newRow("while writing, a new file") << int(faults::Call::Write) << false;
        QTest::newRow("while writing, over an old file") << int(faults::Call::Write) << true;
        QTest::newRow("before the sync, over an old file") << int(faults::Call::FileSync) << true;
    }

    void swappedTemporary()
    {
        QFETCH(int, call);
        QFETCH(bool, replacing);

        const QString folder = m_scratch.filePath(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString secret =
            m_scratch.filePath(QStringLiteral("личное ") + QString::fromUtf8(QTest::currentDataTag()));
        Write(secret, "личные данные");
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        const QString path = folder + QStringLiteral("/Протокол ЛР14.pdf");
        if (replacing) {
            Write(path, "протокол прошлого занятия");
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                    | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
        }
        QString swapped;
        faults::Arm(faults::Call(call), 0, [&] {
            const QStringList temporaries = Temporaries(folder);
            if (temporaries.size() != 1)
                return;
            swapped = folder + QLatin1Char('/') + temporaries.constFirst();
            QFile::remove(swapped);
            QFile::link(secret, swapped);
        });
        const QString result = SaveAtomically(path, "%PDF-1.4");
        faults::Disarm();

        QVERIFY(!swapped.isEmpty());
        QCOMPARE(result,
                 QStringLiteral("временный файл «%1» подменили во время записи").arg(QFileInfo(swapped).fileName()));
        QCOMPARE(uint(StatusOf(secret).st_mode & 07777), 0600u);
        QCOMPARE(Contents(secret), QByteArray("личные данные"));
        QVERIFY(!QFileInfo(path).isSymLink());
        if (replacing) {
            QCOMPARE(Contents(path), QByteArray("протокол прошлого занятия"));
            QCOMPARE(uint(StatusOf(path).st_mode & 07777), 0666u);
        } else {
            QVERIFY(!QFileInfo::exists(path));
        }
        QCOMPARE(QFileInfo(swapped).symLinkTarget(), secret);
    }

    // The folder is moved (or moved and another made in its place) while
    // the file is written: the save fails with what happened, the new name
    // is given in neither folder, and nothing of the save is left in either.
    void folderMovedDuringTheWrite_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<bool>("newFolder");

        QTest::newRow("moved") << false << false;
        QTest::newRow("moved, with the old protocol") << true << false;
        QTest::newRow("moved, another folder made in its place") << true << true;
    }

    void folderMovedDuringTheWrite()
    {
        QFETCH(bool, replacing);
        QFETCH(bool, newFolder);

        const QString folder = m_scratch.filePath(QString::fromUtf8(QTest::currentDataTag()));
        const QString moved = folder + QStringLiteral(" (перемещена)");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Протокол ЛР14.pdf");
        if (replacing)
            Write(path, "протокол прошлого занятия");
        const QStringList before = Entries(folder);
        faults::Arm(faults::Call::Write, 0, [&] {
            QDir().rename(folder, moved);
            if (newFolder)
                QDir().mkpath(folder);
        });
        const QString result = SaveAtomically(path, "%PDF-1.4");
        faults::Disarm();

        QCOMPARE(result, QStringLiteral("папку «%1» переместили или удалили во время записи").arg(folder));
        QCOMPARE(Entries(moved), before);
        if (replacing)
            QCOMPARE(Contents(moved + QStringLiteral("/Протокол ЛР14.pdf")), QByteArray("протокол прошлого занятия"));
        QCOMPARE(QFileInfo::exists(folder), newFolder);
        if (newFolder)
            QCOMPARE(Entries(folder), QStringList());
    }

    // A save killed after writing the whole file leaves its temporary file
    // with the student's data; the next save beside it, while that file is
    // recent, leaves it (another copy of the program could be saving), and
    // the first save once it is old removes it.
    void killedSave()
    {
        const QString folder = m_scratch.filePath(QStringLiteral("прерванное сохранение"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Протокол ЛР14.pdf");
        const QByteArray contents = "%PDF-1.4 Иванова Мария Петровна";

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            faults::Arm(faults::Call::FileSync, 0, [] { ::raise(SIGKILL); });
            SaveAtomically(path, contents);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const QStringList left = Temporaries(folder);
        QCOMPARE(left.size(), 1);
        const QString temporary = folder + QLatin1Char('/') + left.constFirst();
        QCOMPARE(Contents(temporary), contents);
        QVERIFY(!QFileInfo::exists(path));

        QCOMPARE(SaveAtomically(path, "%PDF-1.4"), QString());
        QCOMPARE(Temporaries(folder), left);
        QVERIFY(SetAge(temporary, storage::StaleTemporaryAge + 1));
        QCOMPARE(SaveAtomically(path, "%PDF-1.4"), QString());
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("Протокол ЛР14.pdf")});
    }
#endif
};

QTEST_GUILESS_MAIN(TestStorage)

#include "tst_storage.moc"
