// The atomic save on Windows: a temporary file beside the target, written,
// flushed to the disk and moved over the target in one step that is itself
// written through to the disk.

#include "atomicsave.h"

#include "target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <qt_windows.h>
#include <io.h>

#include <string>

namespace storage {

namespace {

// The new contents' file beside the target, made for writing only under a
// name no file has; the folder's rights apply as for any new file. Returns
// 0, or the system's error code of the failed attempt.
int CreateTemporary(QFile &file, const QString &folder)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    int code = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        QString name = folder + QLatin1Char('/') + QLatin1String(TemporaryPrefix);
        for (int i = 0; i < TemporaryLetters; ++i)
            name += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
        file.setFileName(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return 0;
        code = LastSystemError();
        // Another name, unless the failure was not that this one is taken.
        if (!QFileInfo::exists(name))
            break;
    }
    return code != 0 ? code : -1;
}

// Puts the file's contents on the disk; 0, or the system's error code.
int SyncToDisk(QFile &file)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) ? 0 : LastSystemError();
}

// Gives the file at from the name to, in one step, replacing a file there,
// written through to the disk. Returns 0, or the system's error code.
int ReplaceWith(const QString &from, const QString &to)
{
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
    return LastSystemError();
}

} // namespace

} // namespace storage

QString SaveAtomically(const QString &path, const QByteArray &contents)
{
    using namespace storage;
    const SaveTarget target = ResolveTarget(path);
    if (target.problem.why != Why::None)
        return Words(target.problem);
    // A file there that may not be written is left alone, as its read-only
    // mark asks.
    const QFileInfo existing(target.file);
    const bool replacing = existing.exists();
    if (replacing && IsReadOnlyFile(target.file))
        return ReasonFor(target, Why::NotCreated);

    QFile file;
    if (const int code = CreateTemporary(file, target.folder); code != 0)
        return ReasonFor(target, Why::NotCreated, file.error(), code);
    auto removeTemporary = qScopeGuard([&file] { file.remove(); });
    // Unbuffered, so that a write the disk refuses fails at once, with its
    // error. A full disk takes part of the contents without an error; the
    // next write fails with it. The system's code is taken at once, before
    // any other call can change it.
    qint64 written = 0;
    while (written < contents.size()) {
        const qint64 count = file.write(contents.constData() + written, contents.size() - written);
        if (count <= 0) {
            const int code = file.error() != QFileDevice::NoError ? LastSystemError() : 0;
            return ReasonFor(target, Why::NotWritten, file.error(), code);
        }
        written += count;
    }
    // The replaced file's read-only mark, which is all of its permissions
    // that Qt sets on Windows.
    if (replacing)
        QFile::setPermissions(file.fileName(), existing.permissions());
    if (const int code = SyncToDisk(file); code != 0)
        return ReasonFor(target, Why::NotWritten, QFileDevice::WriteError, code);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return ReasonFor(target, Why::NotWritten, file.error(), LastSystemError());
    if (const int code = ReplaceWith(file.fileName(), target.file); code != 0)
        return ReasonFor(target, Why::NotWritten, QFileDevice::RenameError, code);
    removeTemporary.dismiss();
    return QString();
}
