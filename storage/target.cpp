#include "target.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

#ifndef Q_OS_WIN
#include <climits>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace storage {

namespace {

#ifdef Q_OS_WIN
// The drive a Windows path starts with ("D:"), or an empty text.
QString DriveOf(const QString &absolutePath)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    const QRegularExpressionMatch match = drive.match(absolutePath);
    return match.hasMatch() ? match.captured().toUpper() : QString();
}
#endif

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

// Whether the file's path, or that of the temporary file beside it, is
// longer than the system takes a path.
bool PathTooLong(const QString &file)
{
    const QString temporary = QFileInfo(file).absolutePath() + QLatin1Char('/') + QLatin1String(TemporaryPrefix)
                              + QString(TemporaryLetters, QLatin1Char('x'));
    return std::max(PathLength(file), PathLength(temporary)) > PathLimit;
}

// The file a path's chain of links ends at (a link to nothing names the
// file to be made), or the path itself when it is no link; an empty text
// when the links go round in a circle.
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

#ifndef Q_OS_WIN
// The folder on the way to an unreachable one that lets no one through: the
// innermost folder on the way that can still be looked at, since looking
// into it is what is refused.
QString FolderLackingAccess(const QString &unreachable)
{
    struct stat status {};
    QString inner = unreachable;
    for (QString outer = QFileInfo(inner).path(); outer != inner; inner = outer, outer = QFileInfo(inner).path())
        if (::stat(QFile::encodeName(outer).constData(), &status) == 0)
            return outer;
    return unreachable;
}
#endif

// What keeps the folder from taking the file: that it is not there, cannot
// be reached (naming the folder that refuses it), has links that go round
// in a circle on its way, or is no folder.
Failure FolderProblem(const QString &folder)
{
#ifndef Q_OS_WIN
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0) {
        if (errno == ELOOP)
            return {Why::FolderLinksCircle, Native(folder)};
        if (errno == EACCES)
            return {Why::FolderNoAccess, Native(FolderLackingAccess(folder))};
        return {Why::NoFolder, Native(folder)};
    }
    if (!S_ISDIR(status.st_mode))
        return {Why::NotAFolder, Native(folder)};
#else
    const QFileInfo info(folder);
    if (!info.exists())
        return {Why::NoFolder, Native(folder)};
    if (!info.isDir())
        return {Why::NotAFolder, Native(folder)};
#endif
    return {};
}

// What keeps the path from being saved, before anything is written.
Failure ProblemOf(const SaveTarget &target)
{
    const QFileInfo given(target.path);
#ifdef Q_OS_WIN
    if (Failure name = WindowsName(given.fileName()); name.why != Why::None)
        return name;
    if (const QString drive = DriveOf(target.path); !drive.isEmpty() && !QFileInfo::exists(drive + QLatin1Char('/')))
        return {Why::NoDrive, drive};
#endif
    if (PathTooLong(target.path))
        return {Why::PathTooLong};
    if (Failure folder = FolderProblem(given.absolutePath()); folder.why != Why::None)
        return folder;
    if (given.isDir())
        return {Why::FolderThere};
    if (target.file.isEmpty())
        return {Why::LinksCircle};
    if (target.file != target.path) {
        if (PathTooLong(target.file))
            return {Why::PathTooLong};
        if (Failure folder = FolderProblem(target.folder); folder.why != Why::None)
            return folder;
    }
    if (const QFileInfo file(target.file); file.exists() && !file.isFile())
        return {SpecialFileProblem(target.file)};
    return {};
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

} // namespace

bool IsTemporaryName(const QString &name)
{
    static const QRegularExpression temporary(QStringLiteral("^%1[a-z0-9]{%2}$")
                                                  .arg(QRegularExpression::escape(QLatin1String(TemporaryPrefix)))
                                                  .arg(TemporaryLetters));
    return temporary.match(name).hasMatch();
}

SaveTarget ResolveTarget(const QString &path)
{
    SaveTarget target;
    target.path = QFileInfo(path).absoluteFilePath();
    target.file = LinkedTarget(target.path);
    const QFileInfo file(target.file.isEmpty() ? target.path : target.file);
    target.folder = file.absolutePath();
    target.name = file.fileName();
    target.problem = ProblemOf(target);
    return target;
}

bool IsReadOnlyFile(const QString &file)
{
    if (!QFileInfo(file).isWritable())
        return true;
#ifndef Q_OS_WIN
    struct stat status {};
    if (::geteuid() == 0 && ::stat(QFile::encodeName(file).constData(), &status) == 0)
        return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
#endif
    return false;
}

Failure FailureOf(const SaveTarget &target, QFileDevice::FileError error, int code)
{
    if (target.problem.why != Why::None)
        return target.problem;
    const Why system = ReasonOfSystemError(error, code);
    if (system != Why::None && system != Why::NoRights)
        return {system};
    if (OnReadOnlyDisk(target.folder))
        return {Why::ReadOnlyDisk};
    if (QFileInfo::exists(target.file) && IsReadOnlyFile(target.file))
        return {Why::ReadOnlyFile, target.name};
    if (!QFileInfo(target.folder).isWritable())
        return {Why::FolderNotWritable, Native(target.folder)};
    return {system};
}

QString ReasonFor(const SaveTarget &target, Why stage, QFileDevice::FileError error, int code)
{
    const Failure failure = FailureOf(target, error, code);
    return Words(failure.why == Why::None ? Failure(stage) : failure);
}

} // namespace storage

QString SaveFailureReason(const QString &path, const QString &stage, QFileDevice::FileError error, int systemCode)
{
    const storage::Failure failure = storage::FailureOf(storage::ResolveTarget(path), error, systemCode);
    return failure.why == storage::Why::None ? stage : storage::Words(failure);
}
