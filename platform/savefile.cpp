#include "savefile.h"

#include "accessibility.h"
#include "translations.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <commdlg.h>
#include <io.h>

#include <stdexcept>
#include <vector>
#else
#include <climits>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace {

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The words of saving, in the interface's language.
class SaveTexts {
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};

// Why a file could not be saved, in the program's own terms; Words() says
// each in the interface's language. Some concern a name, a folder or a drive (subject).
enum class Why {
    None,
    // The name (Windows).
    NoName,
    ForbiddenSign,
    DotOrSpaceAtEnd,
    ReservedName,
    // The way to the file.
    NoDrive,
    PathTooLong,
    FolderLinksCircle,
    FolderNoAccess,
    NoFolder,
    NotAFolder,
    // What stands at the path.
    FolderThere,
    LinksCircle,
    DeviceThere,
    FifoThere,
    SocketThere,
    OtherThere,
    // The disk, the file and the rights.
    DiskFull,
    ReadOnlyDisk,
    DiskNotReady,
    OpenElsewhere,
    InUse,
    NoRights,
    NameTooLong,
    InvalidName,
    NetworkFolder,
    WriteFault,
    TooLarge,
    TooManyFiles,
    ReadOnlyFile,
    FolderNotWritable,
    // The step that failed, when nothing more is known.
    NotCreated,
    NotWritten,
};

struct Failure {
    Failure(Why why = Why::None, const QString &subject = QString()) : why(why), subject(subject) {}
    Why why;
    QString subject;
};

// The one place where a reason becomes words.
QString Words(const Failure &failure)
{
    const QString &subject = failure.subject;
    switch (failure.why) {
    case Why::None: break;
    case Why::NoName: return SaveTexts::tr("не указано имя файла");
    case Why::ForbiddenSign: return SaveTexts::tr("в имени файла нельзя использовать знаки < > : \" / \\ | ? *");
    case Why::DotOrSpaceAtEnd: return SaveTexts::tr("имя файла не может кончаться точкой или пробелом");
    case Why::ReservedName: return SaveTexts::tr("имя «%1» занято системой Windows, выберите другое").arg(subject);
    case Why::NoDrive: return SaveTexts::tr("диска %1 нет").arg(subject);
    case Why::PathTooLong: return SaveTexts::tr("слишком длинный путь к файлу");
    case Why::FolderLinksCircle: return SaveTexts::tr("в пути «%1» ссылки ведут по кругу").arg(subject);
    case Why::FolderNoAccess: return SaveTexts::tr("нет доступа к папке «%1»").arg(subject);
    case Why::NoFolder: return SaveTexts::tr("папка «%1» не существует").arg(subject);
    case Why::NotAFolder: return SaveTexts::tr("«%1» — не папка").arg(subject);
    case Why::FolderThere: return SaveTexts::tr("под этим именем уже есть папка");
    case Why::LinksCircle: return SaveTexts::tr("под этим именем ссылка, которая ведёт по кругу");
    case Why::DeviceThere: return SaveTexts::tr("под этим именем уже есть устройство");
    case Why::FifoThere: return SaveTexts::tr("под этим именем уже есть канал (FIFO)");
    case Why::SocketThere: return SaveTexts::tr("под этим именем уже есть сокет");
    case Why::OtherThere: return SaveTexts::tr("под этим именем уже есть не обычный файл");
    case Why::DiskFull: return SaveTexts::tr("на диске не хватает места");
    case Why::ReadOnlyDisk: return SaveTexts::tr("диск защищён от записи");
    case Why::DiskNotReady: return SaveTexts::tr("диск не готов");
    case Why::OpenElsewhere: return SaveTexts::tr("файл открыт в другой программе");
    case Why::InUse: return SaveTexts::tr("файл занят другой программой");
    case Why::NoRights: return SaveTexts::tr("нет прав на запись");
    case Why::NameTooLong: return SaveTexts::tr("слишком длинное имя файла");
    case Why::InvalidName: return SaveTexts::tr("недопустимое имя файла");
    case Why::NetworkFolder: return SaveTexts::tr("сетевая папка недоступна");
    case Why::WriteFault: return SaveTexts::tr("ошибка записи на диск");
    case Why::TooLarge: return SaveTexts::tr("файл слишком велик для этого диска");
    case Why::TooManyFiles: return SaveTexts::tr("открыто слишком много файлов");
    case Why::ReadOnlyFile: return SaveTexts::tr("файл «%1» доступен только для чтения").arg(subject);
    case Why::FolderNotWritable: return SaveTexts::tr("в папку «%1» нельзя записывать").arg(subject);
    case Why::NotCreated: return SaveTexts::tr("файл не удалось создать");
    case Why::NotWritten: return SaveTexts::tr("не удалось записать файл");
    }
    return QString();
}

// The system's errors the program words itself: errno values on Unix,
// Win32 error codes on Windows, as the failing call left them.
struct SystemReason {
    int code;
    Why why;
};

#ifdef Q_OS_WIN
constexpr SystemReason SystemReasons[] = {
    {ERROR_DISK_FULL, Why::DiskFull},
    {ERROR_HANDLE_DISK_FULL, Why::DiskFull},
    {ERROR_WRITE_PROTECT, Why::ReadOnlyDisk},
    {ERROR_NOT_READY, Why::DiskNotReady},
    {ERROR_SHARING_VIOLATION, Why::OpenElsewhere},
    {ERROR_LOCK_VIOLATION, Why::OpenElsewhere},
    {ERROR_ACCESS_DENIED, Why::NoRights},
    {ERROR_FILENAME_EXCED_RANGE, Why::NameTooLong},
    {ERROR_INVALID_NAME, Why::InvalidName},
    {ERROR_BAD_NETPATH, Why::NetworkFolder},
    {ERROR_WRITE_FAULT, Why::WriteFault},
    {ERROR_CRC, Why::WriteFault},
};

// The code the last failed system call left.
int LastSystemError()
{
    return int(GetLastError());
}
#else
constexpr SystemReason SystemReasons[] = {
    {ENOSPC, Why::DiskFull},
#ifdef EDQUOT
    {EDQUOT, Why::DiskFull},
#endif
    {EROFS, Why::ReadOnlyDisk},  {EFBIG, Why::TooLarge},      {EIO, Why::WriteFault}, {ETXTBSY, Why::InUse},
    {EBUSY, Why::InUse},         {EACCES, Why::NoRights},     {EPERM, Why::NoRights}, {ENAMETOOLONG, Why::NameTooLong},
    {EMFILE, Why::TooManyFiles}, {ENFILE, Why::TooManyFiles},
};

int LastSystemError()
{
    return errno;
}
#endif

// The reason for the system's error code; a full disk when the file says so
// (QFileDevice::ResourceError) and the code tells nothing else.
Why ReasonOfSystemError(QFileDevice::FileError error, int code)
{
    for (const SystemReason &known : SystemReasons)
        if (known.code == code)
            return known.why;
    return error == QFileDevice::ResourceError ? Why::DiskFull : Why::None;
}

#ifdef Q_OS_WIN
// The drive a Windows path starts with ("D:"), or an empty text.
QString DriveOf(const QString &absolutePath)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    const QRegularExpressionMatch match = drive.match(absolutePath);
    return match.hasMatch() ? match.captured().toUpper() : QString();
}
#endif

// The temporary file a save writes before it takes the target's name: a
// short name of its own beside the target (".lab14-" and six letters or
// digits), so that any name the disk allows for the target can be saved, on
// disks without anonymous temporary files too (FAT, exFAT, network shares,
// Windows).
const QString TemporaryPrefix = QStringLiteral(".lab14-");
constexpr int TemporaryLetters = 6;

// How long a path is for the system's limit, and that limit.
#ifdef Q_OS_WIN
// UTF-16 units in the extended form ("\\?\C:\…" or "\\?\UNC\server\…"), in
// which Qt and the save reach long paths, with the terminating zero.
qsizetype PathLength(const QString &absolutePath)
{
    return absolutePath.size() + (absolutePath.startsWith(QLatin1String("//")) ? 6 : 4) + 1;
}
constexpr qsizetype PathLimit = 32767;
#else
// Bytes with the terminating zero, as the system takes a path.
qsizetype PathLength(const QString &absolutePath)
{
    return QFile::encodeName(absolutePath).size() + 1;
}
constexpr qsizetype PathLimit = PATH_MAX;
#endif

// Whether the path, or the temporary file beside it, is longer than the
// system takes a path.
bool PathTooLong(const QFileInfo &file)
{
    const QString temporary = QStringLiteral("/") + TemporaryPrefix + QString(TemporaryLetters, QLatin1Char('x'));
    return std::max(PathLength(file.absoluteFilePath()), PathLength(file.absolutePath() + temporary)) > PathLimit;
}

// Where a save to the path writes: the file its chain of links ends at (a
// link to nothing names the file to be made), or the path itself when it is
// no link; an empty text when the links go round in a circle.
QString LinkedTarget(const QString &path)
{
    QFileInfo file(path);
    for (int links = 0; links < 40; ++links) {
        if (!file.isSymbolicLink())
            return file.absoluteFilePath();
        file.setFile(file.symLinkTarget());
    }
    return QString();
}

// What stands at the path when it is neither a file nor a folder, as the
// reason not to replace it.
Why SpecialFileProblem(const QString &path)
{
#ifndef Q_OS_WIN
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
            return Why::DeviceThere;
        if (S_ISFIFO(status.st_mode))
            return Why::FifoThere;
        if (S_ISSOCK(status.st_mode))
            return Why::SocketThere;
    }
#else
    Q_UNUSED(path);
#endif
    return Why::OtherThere;
}

// Why the folder cannot be seen, when it is not simply missing.
Why HiddenFolderProblem(const QString &folder)
{
#ifndef Q_OS_WIN
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0) {
        if (errno == ELOOP)
            return Why::FolderLinksCircle;
        if (errno == EACCES)
            return Why::FolderNoAccess;
    }
#else
    Q_UNUSED(folder);
#endif
    return Why::NoFolder;
}

// Whether the folder lies on a disk mounted read-only (Unix; Windows says so
// in the error of the write).
bool OnReadOnlyDisk(const QString &folder)
{
#ifndef Q_OS_WIN
    struct statvfs disk {};
    return ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

// What Windows refuses in a file name (see WindowsNameProblem).
Failure WindowsName(const QString &fileName)
{
    if (fileName.isEmpty())
        return {Why::NoName};
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    for (const QChar c : fileName) {
        if (forbidden.contains(c) || c.unicode() < 0x20)
            return {Why::ForbiddenSign};
    }
    if (fileName.endsWith(QLatin1Char('.')) || fileName.endsWith(QLatin1Char(' ')))
        return {Why::DotOrSpaceAtEnd};
    // The device names, also with a suffix ("CON.pdf") and with spaces
    // before it ("CON .pdf").
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9¹²³]|LPT[0-9¹²³]) *(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(fileName).hasMatch())
        return {Why::ReservedName, fileName.section(QLatin1Char('.'), 0, 0).trimmed()};
    return {};
}

// What is wrong with the path itself: its name (Windows), its drive
// (Windows), its length, its folder, what stands at the path now: a folder,
// a device, a FIFO or a socket, or links that go round in a circle, all of
// which a save leaves as they are.
Failure PathProblem(const QFileInfo &file)
{
#ifdef Q_OS_WIN
    if (Failure name = WindowsName(file.fileName()); name.why != Why::None)
        return name;
    if (const QString drive = DriveOf(file.absoluteFilePath());
        !drive.isEmpty() && !QFileInfo::exists(drive + QLatin1Char('/')))
        return {Why::NoDrive, drive};
#endif
    if (PathTooLong(file))
        return {Why::PathTooLong};
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return {HiddenFolderProblem(folder.filePath()), Native(folder.filePath())};
    if (!folder.isDir())
        return {Why::NotAFolder, Native(folder.filePath())};
    if (file.isDir())
        return {Why::FolderThere};
    const QString target = LinkedTarget(file.absoluteFilePath());
    if (target.isEmpty())
        return {Why::LinksCircle};
    if (const QFileInfo linked(target); linked.exists() && !linked.isFile())
        return {SpecialFileProblem(target)};
    return {};
}

// The new contents' file beside the target, made for writing only under a
// name no file has: with the owner's rights alone when it is to replace a
// file (whose permissions it takes later), else with the rights a new file
// gets (the umask applies). On Windows the folder's rights apply as for any
// new file. Returns 0, or the system's error code of the failed attempt.
int CreateTemporary(QFile &file, const QString &folder, bool replacing)
{
#ifdef Q_OS_WIN
    Q_UNUSED(replacing);
#endif
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    int code = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        QString name = folder + QLatin1Char('/') + TemporaryPrefix;
        for (int i = 0; i < TemporaryLetters; ++i)
            name += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
        file.setFileName(name);
        const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
#ifdef Q_OS_WIN
        if (file.open(mode))
            return 0;
#else
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions everyone =
            ownerOnly | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        if (file.open(mode, replacing ? ownerOnly : everyone))
            return 0;
#endif
        code = LastSystemError();
        // Another name, unless the failure was not that this one is taken.
        if (!QFileInfo::exists(name))
            break;
    }
    return code != 0 ? code : -1;
}

// Puts the file's contents on the disk, as far as the disk lets it be told.
void SyncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    if (file.handle() != -1)
        _commit(file.handle());
#else
    if (file.handle() != -1)
        ::fsync(file.handle());
#endif
}

// Gives the file at from the name to, in one step, replacing a file there.
// Returns 0, or the system's error code.
int ReplaceWith(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    // The extended form, which takes paths beyond 260 characters, of the
    // full path as Windows makes it (GetFullPathNameW), as Qt opens files:
    // a folder named with a dot or a space at its end has it taken off, and
    // the extended form would otherwise name another folder.
    const auto extended = [](const QString &path) {
        const std::wstring native = Native(path).toStdWString();
        std::wstring full(GetFullPathNameW(native.c_str(), 0, nullptr, nullptr), L'\0');
        full.resize(GetFullPathNameW(native.c_str(), DWORD(full.size()), full.data(), nullptr));
        return (full.rfind(L"\\\\", 0) == 0 ? L"\\\\?\\UNC\\" + full.substr(2) : L"\\\\?\\" + full);
    };
    if (MoveFileExW(extended(from).c_str(), extended(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
#else
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return 0;
#endif
    return LastSystemError();
}

#ifndef Q_OS_WIN
// The "Тип" column of the dialog in the interface's language: Qt's own words
// for folders and drives are missing from its Russian catalogue, and a
// file's type comes in the system's language; files of the filter are named
// by its own words.
class TypeWords : public QFileIconProvider {
public:
    TypeWords(const QString &suffix, const QString &fileType) : m_suffix(suffix), m_fileType(fileType) {}

    QString type(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return SaveTexts::tr("Диск");
        if (info.isDir())
            return SaveTexts::tr("Папка");
        if (info.isSymLink() && !info.exists())
            return SaveTexts::tr("Ярлык");
        if (info.suffix().compare(m_suffix, Qt::CaseInsensitive) == 0)
            return m_fileType;
        return info.suffix().isEmpty() ? SaveTexts::tr("Файл") : SaveTexts::tr("Файл %1").arg(info.suffix().toUpper());
    }

private:
    QString m_suffix;
    QString m_fileType;
};

// The size and date columns of the dialog in the interface's language,
// whatever the system's (Qt words them in the system locale's).
class ColumnWords : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale words = InterfaceLocale();
        if (index.column() == DateColumn)
            return words.toString(files->lastModified(source), QLocale::ShortFormat);
        return files->isDir(source) ? QString() : words.formattedDataSize(files->size(source));
    }

private:
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};
#endif

// "Документ PDF (*.pdf)": "Документ PDF" and "*.pdf".
QString FilterName(const QString &filter)
{
    return filter.section(QStringLiteral(" ("), 0, 0);
}

#ifdef Q_OS_WIN
QString FilterPattern(const QString &filter)
{
    return filter.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
}

// While the system's save dialog is open: the program's other windows, which
// the dialog leaves usable (it disables only its owner), disabled as
// Windows disables them, so that the program is as blocked as under Qt's
// application-modal dialog on Linux: no second dialog from the chart
// window's Ctrl+S, no help, no other exercise window. Enabled again when the
// dialog has closed.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND owner)
    {
        std::vector<HWND> windows;
        EnumThreadWindows(GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&windows));
        for (HWND window : windows) {
            if (window != owner && IsWindowVisible(window) && IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                m_disabled.push_back(window);
            }
        }
    }
    ~OtherWindowsDisabled()
    {
        for (HWND window : m_disabled)
            if (IsWindow(window))
                EnableWindow(window, TRUE);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled &) = delete;
    OtherWindowsDisabled &operator=(const OtherWindowsDisabled &) = delete;

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM windows)
    {
        reinterpret_cast<std::vector<HWND> *>(windows)->push_back(window);
        return TRUE;
    }

    std::vector<HWND> m_disabled;
};

// Windows' own save dialog, called directly: Qt's QFileDialog would write
// its settings into the registry when it is destroyed. A dialog that fails
// (rather than being cancelled) raises an error with its reason, for the
// standard error box.
QString AskWindows(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                   const QString &suffix)
{
    std::wstring file(32768, L'\0');
    const std::wstring start = Native(suggested).toStdWString();
    start.copy(file.data(), std::min(start.size(), file.size() - 1));
    const std::wstring title = caption.toStdWString();
    const std::wstring extension = suffix.toStdWString();
    std::wstring filters = FilterName(filter).toStdWString() + L'\0' + FilterPattern(filter).toStdWString() + L'\0';
    filters += L'\0';

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = extension.c_str();
    // No question about an existing file (ChooseSavePath asks it), no
    // change of the working folder, no entry in the recent documents.
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
    BOOL chosen;
    {
        const OtherWindowsDisabled blocked(dialog.hwndOwner);
        chosen = GetSaveFileNameW(&dialog);
    }
    if (!chosen) {
        if (const DWORD error = CommDlgExtendedError(); error != 0)
            throw std::runtime_error(SaveDialogFailure(error, QFileInfo(suggested).fileName()).toStdString());
        return QString();
    }
    return QDir::fromNativeSeparators(QString::fromWCharArray(file.c_str()));
}
#endif

} // namespace

QString SaveDialogFailure(unsigned long code, const QString &fileName)
{
    QString reason;
    switch (code) { // the extended error codes of Windows' common dialogs (cderr.h)
    case 0x3002:    // FNERR_INVALIDFILENAME
        reason = SaveTexts::tr("недопустимое имя файла «%1»").arg(fileName);
        break;
    case 0x3003: // FNERR_BUFFERTOOSMALL
        reason = Words({Why::PathTooLong, QString()});
        break;
    case 0x0002: // CDERR_INITIALIZATION
    case 0x0009: // CDERR_MEMALLOCFAILURE
    case 0x000A: // CDERR_MEMLOCKFAILURE
    case 0x3001: // FNERR_SUBCLASSFAILURE
        reason = SaveTexts::tr("не хватает памяти");
        break;
    case 0xFFFF: // CDERR_DIALOGFAILURE
        reason = SaveTexts::tr("Windows не смогла открыть окно");
        break;
    default: reason = SaveTexts::tr("сбой системного окна сохранения");
    }
    return SaveTexts::tr("Ошибка окна сохранения файла: %1 (код 0x%2)")
        .arg(reason, QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
}

QString WindowsNameProblem(const QString &fileName)
{
    return Words(WindowsName(fileName));
}

namespace {

// Why the file at path could not be written: what is wrong with the path;
// else the system's error (error, code), when the program words it and it
// says more than a lack of rights; else a read-only disk, file or folder;
// else the lack of rights the system reported, or nothing (Why::None).
Failure FailureOf(const QString &path, QFileDevice::FileError error, int code)
{
    const QFileInfo file(path);
    if (Failure problem = PathProblem(file); problem.why != Why::None)
        return problem;
    const Why system = ReasonOfSystemError(error, code);
    if (system != Why::None && system != Why::NoRights)
        return {system};
    const QFileInfo folder(file.absolutePath());
    if (OnReadOnlyDisk(folder.filePath()))
        return {Why::ReadOnlyDisk};
    if (file.exists() && !file.isWritable())
        return {Why::ReadOnlyFile, file.fileName()};
    if (!folder.isWritable())
        return {Why::FolderNotWritable, Native(folder.filePath())};
    return {system};
}

} // namespace

QString SaveFailureReason(const QString &path, const QString &stage, QFileDevice::FileError error, int systemCode)
{
    const Failure failure = FailureOf(path, error, systemCode);
    return failure.why == Why::None ? stage : Words(failure);
}

QString SaveAtomically(const QString &path, const QByteArray &contents)
{
    // Nothing is written where the path names no file that can be replaced,
    // nor (on Windows) a name Windows would take for a device or change.
    if (const Failure problem = PathProblem(QFileInfo(path)); problem.why != Why::None)
        return Words(problem);
    // Through links, to the file they lead to; a file there that may not be
    // written is left alone, as its read-only mark asks.
    const QFileInfo target(LinkedTarget(path));
    const bool replacing = target.exists();
    if (replacing && !target.isWritable())
        return SaveFailureReason(path, Words(Why::NotCreated));

    QFile file;
    if (const int code = CreateTemporary(file, target.absolutePath(), replacing); code != 0)
        return SaveFailureReason(path, Words(Why::NotCreated), file.error(), code);
    auto removeTemporary = qScopeGuard([&file] { file.remove(); });
    // Unbuffered, so that a write the disk refuses fails at once, with its
    // error. A full disk takes part of the contents without an error; the
    // next write fails with it. The system's code is taken at once, before
    // any other call can change it.
    int code = 0;
    qint64 written = 0;
    while (written < contents.size()) {
        const qint64 count = file.write(contents.constData() + written, contents.size() - written);
        if (count <= 0) {
            code = file.error() != QFileDevice::NoError ? LastSystemError() : 0;
            break;
        }
        written += count;
    }
    if (written == contents.size()) {
        // The replaced file's permissions, where the disk keeps any (FAT
        // and exFAT keep none).
        if (replacing)
            QFile::setPermissions(file.fileName(), target.permissions());
        SyncToDisk(file);
        file.close();
        if (file.error() != QFileDevice::NoError)
            code = LastSystemError();
    }
    if (written != contents.size() || file.error() != QFileDevice::NoError)
        return SaveFailureReason(path, Words(Why::NotWritten), file.error(), code);
    if (const int renameCode = ReplaceWith(file.fileName(), target.absoluteFilePath()); renameCode != 0)
        return SaveFailureReason(path, Words(Why::NotWritten), QFileDevice::RenameError, renameCode);
    removeTemporary.dismiss();
    return QString();
}

void KeepNoDialogSettings()
{
#ifndef Q_OS_WIN
    // Qt's own file dialog keeps its last folder, view and history in the
    // user's configuration (QSettings(UserScope, "QtProject")), read when a
    // dialog is made and written when it is destroyed. Its native format is
    // an INI file on Unix, found through the user-scope paths of QSettings:
    // they are pointed at /dev/null, which is no folder, so that the file
    // can neither be read nor created, not even by root. (Windows uses its
    // own dialog instead, see AskForSavePath.)
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
#endif
}

QString SuggestedSavePath(const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

namespace {

// A folder as the student names it: by its own name, a drive's root by its
// path.
QString FolderName(const QString &folder)
{
    const QString name = QFileInfo(QDir::fromNativeSeparators(folder)).fileName();
    return name.isEmpty() ? QDir::toNativeSeparators(folder) : name;
}

#ifndef Q_OS_WIN
// The dialog's folder and file-type boxes under labels that name them, each
// box read by a screen reader with its label and its value as shown, the
// folder by its name («Папка: Документы») and the file type without its
// pattern («Тип файла: Документ PDF»). Qt leaves both labels without their
// box, so that the boxes have no name.
void NameFolderAndType(QFileDialog &dialog)
{
    dialog.setLabelText(QFileDialog::LookIn, SaveTexts::tr("&Папка:"));
    dialog.setLabelText(QFileDialog::FileType, SaveTexts::tr("&Тип файла:"));
    const struct {
        const char *label;
        const char *box;
        QString (*value)(const QString &shown);
    } boxes[] = {
        {"lookInLabel", "lookInCombo", FolderName},
        {"fileTypeLabel", "fileTypeCombo", FilterName},
    };
    for (const auto &row : boxes) {
        auto *label = dialog.findChild<QLabel *>(QLatin1String(row.label));
        auto *box = dialog.findChild<QComboBox *>(QLatin1String(row.box));
        if (!label || !box)
            continue;
        label->setBuddy(box);
        PresentValueAs(box, row.value);
    }
}
#endif

} // namespace

QString AskForSavePath(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       const QString &suffix)
{
#ifdef Q_OS_WIN
    return AskWindows(parent, caption, suggested, filter, suffix);
#else
    TypeWords types(suffix, FilterName(filter));
    // Opened at the suggested path, the dialog starts in its folder with its
    // name filled in. Qt's own dialog everywhere: a desktop's native one
    // (GTK's) keeps a list of recent files of its own.
    QFileDialog dialog(parent, caption, suggested, filter);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setIconProvider(&types);
    dialog.setProxyModel(new ColumnWords(&dialog));
    NameFolderAndType(dialog);
    // Room for the words of the size, type and date columns, which in
    // Russian are longer than the English ones Qt sizes them for.
    if (auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        const QLocale words = InterfaceLocale();
        const QString samples[] = {words.formattedDataSize(999), FilterName(filter),
                                   words.toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58)), QLocale::ShortFormat)};
        for (int column = 1; column <= 3; ++column)
            view->header()->resizeSection(
                column, view->fontMetrics().horizontalAdvance(samples[column - 1] + QStringLiteral("    ")));
    }
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
#endif
}

QString ReplaceQuestion(const QString &path)
{
    return SaveTexts::tr("Файл «%1» уже есть. Заменить его?").arg(QFileInfo(path).fileName());
}

namespace {
SavePathQuestion &TestQuestion()
{
    static SavePathQuestion question;
    return question;
}
} // namespace

void SetSavePathQuestion(SavePathQuestion question)
{
    TestQuestion() = std::move(question);
}

QString ChooseSavePath(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       const QString &suffix)
{
    QString offered = suggested;
    for (;;) {
        const QString path =
            TestQuestion() ? TestQuestion()(parent, offered) : AskForSavePath(parent, caption, offered, filter, suffix);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return path;
        QMessageBox question(QMessageBox::Question, SaveTexts::tr("Замена файла"), ReplaceQuestion(path),
                             QMessageBox::Yes | QMessageBox::No, parent);
        question.setDefaultButton(QMessageBox::No);
        question.setEscapeButton(QMessageBox::No);
        if (question.exec() == QMessageBox::Yes)
            return path;
        offered = path;
    }
}

QString SavedMessage(const QString &saved, const QString &path)
{
    const QFileInfo file(path);
    return SaveTexts::tr("%1 в папке «%2»: %3").arg(saved, FolderName(file.absolutePath()), file.fileName());
}

void AnnounceSaved(QWidget *parent, const QString &saved, const QString &path)
{
    if (parent)
        Announce(parent->window(), SavedMessage(saved, path));
}
