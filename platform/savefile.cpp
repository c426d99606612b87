#include "savefile.h"

#include "accessibility.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

#include <cerrno>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <commdlg.h>

#include <stdexcept>
#include <vector>
#endif

namespace {

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The system's errors the program words itself, as the file engine reports
// them: errno values on Unix, Win32 error codes on Windows.
struct SystemReason {
    int code;
    const char16_t *reason;
};

constexpr char16_t DiskFull[] = u"на диске не хватает места";
// Said only when nothing more telling is found (see SaveFailureReason).
constexpr char16_t NoRights[] = u"нет прав на запись";

#ifdef Q_OS_WIN
const SystemReason SystemReasons[] = {
    {ERROR_DISK_FULL, DiskFull},
    {ERROR_HANDLE_DISK_FULL, DiskFull},
    {ERROR_WRITE_PROTECT, u"диск защищён от записи"},
    {ERROR_NOT_READY, u"диск не готов"},
    {ERROR_SHARING_VIOLATION, u"файл открыт в другой программе"},
    {ERROR_LOCK_VIOLATION, u"файл открыт в другой программе"},
    {ERROR_ACCESS_DENIED, NoRights},
    {ERROR_FILENAME_EXCED_RANGE, u"слишком длинное имя файла"},
    {ERROR_INVALID_NAME, u"недопустимое имя файла"},
    {ERROR_BAD_NETPATH, u"сетевая папка недоступна"},
    {ERROR_WRITE_FAULT, u"ошибка записи на диск"},
    {ERROR_CRC, u"ошибка записи на диск"},
};
#else
const SystemReason SystemReasons[] = {
    {ENOSPC, DiskFull},
#ifdef EDQUOT
    {EDQUOT, DiskFull},
#endif
    {EROFS, u"диск защищён от записи"},
    {EFBIG, u"файл слишком велик для этого диска"},
    {EIO, u"ошибка записи на диск"},
    {ETXTBSY, u"файл занят другой программой"},
    {EBUSY, u"файл занят другой программой"},
    {EACCES, NoRights},
    {EPERM, NoRights},
    {ENAMETOOLONG, u"слишком длинное имя файла"},
    {EMFILE, u"открыто слишком много файлов"},
    {ENFILE, u"открыто слишком много файлов"},
};
#endif

// The reason for the system's error: a full disk whenever the file says so
// (QFileDevice::ResourceError), else the code whose text Qt reported.
QString ReasonOfSystemError(QFileDevice::FileError error, const QString &systemText)
{
    if (error == QFileDevice::ResourceError)
        return QString::fromUtf16(DiskFull);
    if (systemText.isEmpty())
        return QString();
    for (const SystemReason &known : SystemReasons)
        if (qt_error_string(known.code) == systemText)
            return QString::fromUtf16(known.reason);
    return QString();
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

// What is wrong with the path itself: its name (Windows), its drive
// (Windows), its folder, what stands at the path now.
QString PathProblem(const QFileInfo &file)
{
#ifdef Q_OS_WIN
    if (const QString name = WindowsNameProblem(file.fileName()); !name.isEmpty())
        return name;
    if (const QString drive = DriveOf(file.absoluteFilePath());
        !drive.isEmpty() && !QFileInfo::exists(drive + QLatin1Char('/')))
        return QStringLiteral("диска %1 нет").arg(drive);
#endif
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("папка «%1» не существует").arg(Native(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("«%1» — не папка").arg(Native(folder.filePath()));
    if (file.isDir())
        return QStringLiteral("под этим именем уже есть папка");
    return QString();
}

#ifndef Q_OS_WIN
// Qt's own file dialog keeps its last folder, view and history in the
// user's configuration (QSettings(UserScope, "QtProject")), read when a
// dialog is made and written when it is destroyed. Its native format is an
// INI file on Unix, found through the user-scope paths of QSettings: they are
// pointed at /dev/null, which is no folder, so that the file can neither be
// read nor created, not even by root. (Windows uses its own dialog instead,
// see AskForSavePath.)
void KeepNoDialogSettings()
{
    static const bool done = [] {
        const QString nowhere = QStringLiteral("/dev/null");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
        return true;
    }();
    Q_UNUSED(done);
}

// The "Тип" column of the dialog in Russian: Qt's own words for folders and
// drives are missing from its Russian catalogue, and a file's type comes in
// the system's language; files of the filter are named by its own words.
class RussianTypes : public QFileIconProvider {
public:
    RussianTypes(const QString &suffix, const QString &fileType) : m_suffix(suffix), m_fileType(fileType) {}

    QString type(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return QStringLiteral("Диск");
        if (info.isDir())
            return QStringLiteral("Папка");
        if (info.isSymLink() && !info.exists())
            return QStringLiteral("Ярлык");
        if (info.suffix().compare(m_suffix, Qt::CaseInsensitive) == 0)
            return m_fileType;
        return info.suffix().isEmpty() ? QStringLiteral("Файл")
                                       : QStringLiteral("Файл %1").arg(info.suffix().toUpper());
    }

private:
    QString m_suffix;
    QString m_fileType;
};

// The size and date columns of the dialog in Russian, whatever the system's
// language (Qt words them in the system locale's).
class RussianColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        if (index.column() == DateColumn)
            return russian.toString(files->lastModified(source), QLocale::ShortFormat);
        return files->isDir(source) ? QString() : russian.formattedDataSize(files->size(source));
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
    switch (code) {  // the extended error codes of Windows' common dialogs (cderr.h)
    case 0x3002:     // FNERR_INVALIDFILENAME
        reason = QStringLiteral("недопустимое имя файла «%1»").arg(fileName);
        break;
    case 0x3003:  // FNERR_BUFFERTOOSMALL
        reason = QStringLiteral("слишком длинный путь к файлу");
        break;
    case 0x0002:  // CDERR_INITIALIZATION
    case 0x0009:  // CDERR_MEMALLOCFAILURE
    case 0x000A:  // CDERR_MEMLOCKFAILURE
    case 0x3001:  // FNERR_SUBCLASSFAILURE
        reason = QStringLiteral("не хватает памяти");
        break;
    case 0xFFFF:  // CDERR_DIALOGFAILURE
        reason = QStringLiteral("Windows не смогла открыть окно");
        break;
    default:
        reason = QStringLiteral("сбой системного окна сохранения");
    }
    return QStringLiteral("Ошибка окна сохранения файла: %1 (код 0x%2)")
        .arg(reason, QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
}

QString WindowsNameProblem(const QString &fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("не указано имя файла");
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    for (const QChar c : fileName) {
        if (forbidden.contains(c) || c.unicode() < 0x20)
            return QStringLiteral("в имени файла нельзя использовать знаки < > : \" / \\ | ? *");
    }
    if (fileName.endsWith(QLatin1Char('.')) || fileName.endsWith(QLatin1Char(' ')))
        return QStringLiteral("имя файла не может кончаться точкой или пробелом");
    // The device names, also with a suffix ("CON.pdf") and with spaces
    // before it ("CON .pdf").
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9¹²³]|LPT[0-9¹²³]) *(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(fileName).hasMatch())
        return QStringLiteral("имя «%1» занято системой Windows, выберите другое")
            .arg(fileName.section(QLatin1Char('.'), 0, 0).trimmed());
    return QString();
}

QString SaveFailureReason(const QString &path, const QString &stage, QFileDevice::FileError error,
                          const QString &systemText)
{
    const QFileInfo file(path);
    if (const QString problem = PathProblem(file); !problem.isEmpty())
        return problem;
    const QString system = ReasonOfSystemError(error, systemText);
    // A full or write-protected disk, or a file in use, says more than the
    // rights the file and its folder seem to have.
    if (!system.isEmpty() && system != QString::fromUtf16(NoRights))
        return system;
    if (file.exists() && !file.isWritable())
        return QStringLiteral("файл «%1» доступен только для чтения").arg(file.fileName());
    const QFileInfo folder(file.absolutePath());
    if (!folder.isWritable())
        return QStringLiteral("в папку «%1» нельзя записывать").arg(Native(folder.filePath()));
    return system.isEmpty() ? stage : system;
}

QString SaveAtomically(const QString &path, const QByteArray &contents)
{
#ifdef Q_OS_WIN
    // Windows would open a device, or save under another name, for these.
    if (const QString problem = WindowsNameProblem(QFileInfo(path).fileName()); !problem.isEmpty())
        return problem;
#endif
    // Unbuffered, so that a write the disk refuses fails at once, with its
    // error, rather than in the final flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveFailureReason(path, QStringLiteral("файл не удалось создать"), file.error(), file.errorString());
    // A full disk takes part of the contents without an error; the next
    // write fails with it.
    qint64 written = 0;
    while (written < contents.size()) {
        const qint64 count = file.write(contents.constData() + written, contents.size() - written);
        if (count <= 0)
            break;
        written += count;
    }
    if (written == contents.size() && file.commit())
        return QString();
    const QString reason =
        SaveFailureReason(path, QStringLiteral("не удалось записать файл"), file.error(), file.errorString());
    file.cancelWriting();
    return reason;
}

QString SuggestedSavePath(const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

QString AskForSavePath(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       const QString &suffix)
{
#ifdef Q_OS_WIN
    return AskWindows(parent, caption, suggested, filter, suffix);
#else
    KeepNoDialogSettings();
    RussianTypes types(suffix, FilterName(filter));
    // Opened at the suggested path, the dialog starts in its folder with its
    // name filled in. Qt's own dialog everywhere: a desktop's native one
    // (GTK's) keeps a list of recent files of its own.
    QFileDialog dialog(parent, caption, suggested, filter);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setIconProvider(&types);
    dialog.setProxyModel(new RussianColumns(&dialog));
    // Room for the Russian words of the size, type and date columns, which
    // are longer than the English ones Qt sizes them for.
    if (auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QString samples[] = {russian.formattedDataSize(999), FilterName(filter),
                                   russian.toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58)), QLocale::ShortFormat)};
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
    return QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(QFileInfo(path).fileName());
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

QString ChooseSavePath(QWidget *parent, const QString &suggested, const QString &caption, const QString &filter,
                       const QString &suffix)
{
    QString offered = suggested;
    for (;;) {
        const QString path = TestQuestion() ? TestQuestion()(parent, offered)
                                            : AskForSavePath(parent, caption, offered, filter, suffix);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return path;
        QMessageBox question(QMessageBox::Question, QStringLiteral("Замена файла"), ReplaceQuestion(path),
                             QMessageBox::Yes | QMessageBox::No, parent);
        question.setDefaultButton(QMessageBox::No);
        question.setEscapeButton(QMessageBox::No);
        if (question.exec() == QMessageBox::Yes)
            return path;
        offered = path;
    }
}

void AnnounceSaved(QWidget *parent, const QString &saved, const QString &path)
{
    if (parent)
        Announce(parent->window(), saved + QStringLiteral(": ") + QFileInfo(path).fileName());
}
