// The atomic save on Unix: a temporary file beside the target, written,
// put on the disk and renamed over the target.

#include "atomicsave.h"

#include "target.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cstdio>
#include <unistd.h>

namespace storage {

namespace {

// The new contents' file beside the target, made for writing only under a
// name no file has: with the owner's rights alone when it is to replace a
// file (whose permissions it takes later), else with the rights a new file
// gets (the umask applies). Returns 0, or the system's error code of the
// failed attempt.
int CreateTemporary(QFile &file, const QString &folder, bool replacing)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    int code = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        QString name = folder + QLatin1Char('/') + QLatin1String(TemporaryPrefix);
        for (int i = 0; i < TemporaryLetters; ++i)
            name += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
        file.setFileName(name);
        const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions everyone =
            ownerOnly | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        if (file.open(mode, replacing ? ownerOnly : everyone))
            return 0;
        code = LastSystemError();
        // Another name, unless the failure was not that this one is taken.
        if (!QFileInfo::exists(name))
            break;
    }
    return code != 0 ? code : -1;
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
    if (const int code = CreateTemporary(file, target.folder, replacing); code != 0)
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
    // The replaced file's permissions, where the disk keeps any (FAT and
    // exFAT keep none).
    if (replacing)
        QFile::setPermissions(file.fileName(), existing.permissions());
    if (file.handle() != -1)
        ::fsync(file.handle());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return ReasonFor(target, Why::NotWritten, file.error(), LastSystemError());
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target.file).constData()) != 0)
        return ReasonFor(target, Why::NotWritten, QFileDevice::RenameError, LastSystemError());
    removeTemporary.dismiss();
    return QString();
}
