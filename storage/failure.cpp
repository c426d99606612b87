#include "failure.h"

#include "savetexts.h"

#include <QDir>
#include <QRegularExpression>

#include <cerrno>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace storage {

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
    case Why::OtherOwner: return SaveTexts::tr("файл «%1» принадлежит другому пользователю").arg(subject);
    case Why::OtherGroup: return SaveTexts::tr("файл «%1» принадлежит группе, в которую вы не входите").arg(subject);
    case Why::ModeNotKept: return SaveTexts::tr("права доступа к файлу «%1» не удалось сохранить").arg(subject);
    case Why::FolderMoved: return SaveTexts::tr("папку «%1» переместили или удалили во время записи").arg(subject);
    case Why::TemporaryReplaced: return SaveTexts::tr("временный файл «%1» подменили во время записи").arg(subject);
    case Why::NotCreated: return SaveTexts::tr("файл не удалось создать");
    case Why::NotWritten: return SaveTexts::tr("не удалось записать файл");
    }
    return QString();
}

namespace {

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
#endif

} // namespace

int LastSystemError()
{
#ifdef Q_OS_WIN
    return int(GetLastError());
#else
    return errno;
#endif
}

Why ReasonOfSystemError(QFileDevice::FileError error, int code)
{
    for (const SystemReason &known : SystemReasons)
        if (known.code == code)
            return known.why;
    return error == QFileDevice::ResourceError ? Why::DiskFull : Why::None;
}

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

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace storage

QString WindowsNameProblem(const QString &fileName)
{
    return storage::Words(storage::WindowsName(fileName));
}

QString SaveDialogFailure(unsigned long code, const QString &fileName)
{
    QString reason;
    switch (code) { // the extended error codes of Windows' common dialogs (cderr.h)
    case 0x3002:    // FNERR_INVALIDFILENAME
        reason = SaveTexts::tr("недопустимое имя файла «%1»").arg(fileName);
        break;
    case 0x3003: // FNERR_BUFFERTOOSMALL
        reason = storage::Words({storage::Why::PathTooLong});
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
