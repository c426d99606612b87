// The atomic save on Unix, with the system's calls on descriptors: the
// target's folder is opened once, and every step after that (the temporary
// file made, written, given its owner and permissions, put on the disk,
// checked, renamed and, on failure, removed) is taken in that folder, not
// through its path, which another program may change in the meantime.

#include "atomicsave.h"

#include "target.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

// A descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    // Closes it now; 0, or the system's error code.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        // Linux closes the descriptor also when close() is interrupted.
        return fd >= 0 && ::close(fd) != 0 && errno != EINTR ? errno : 0;
    }

private:
    int m_fd;
};

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folder the save writes into, opened once. Read access is needed to
// list it and to put its records on the disk; a folder that lets files be
// made in it but not be listed is still written into.
int OpenFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifdef O_PATH
    if (fd < 0 && errno == EACCES)
        return ::open(name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
    return fd;
}

// Puts what the descriptor holds on the disk; 0, or the system's error code.
int Sync(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Removes the temporary files of this program in the folder that a save
// left behind: by their names, files (no links), the user's own, not
// written for StaleTemporaryAge.
void RemoveStaleTemporaries(int folder)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    QList<QByteArray> stale;
    const time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(entries)) {
        if (!IsTemporaryName(QFile::decodeName(entry->d_name)))
            continue;
        struct stat status {};
        if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid() && status.st_mtime <= now - StaleTemporaryAge)
            stale << QByteArray(entry->d_name);
    }
    ::closedir(entries);
    for (const QByteArray &name : stale)
        ::unlinkat(folder, name.constData(), 0);
}

// The new contents' file in the folder, made as a new file under a name no
// file has, never through a link. Removed when it goes, unless it has taken
// the target's name, and only while its name still leads to it.
class TemporaryFile {
public:
    explicit TemporaryFile(int folder) : m_folder(folder) {}
    ~TemporaryFile()
    {
        m_file.close();
        if (!m_renamed && isOurs())
            ::unlinkat(m_folder, m_name.constData(), 0);
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    QString name() const { return QFile::decodeName(m_name); }

    // With the owner's rights alone when it is to replace a file (whose
    // owner and permissions it takes later), else with the rights a new file
    // gets (the umask applies). 0, or the system's error code of the failed
    // attempt.
    int create(bool replacing)
    {
        static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        const mode_t mode = replacing ? S_IRUSR | S_IWUSR : S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
        for (int attempt = 0; attempt < 16; ++attempt) {
            m_name = TemporaryPrefix;
            for (int i = 0; i < TemporaryLetters; ++i)
                m_name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
            const int fd =
                ::openat(m_folder, m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0) {
                m_file.reset(fd);
                if (::fstat(fd, &m_status) == 0)
                    return 0;
                const int code = errno;
                ::unlinkat(m_folder, m_name.constData(), 0);
                m_name.clear();
                return code;
            }
            // Another name, unless the failure was not that this one is taken.
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    // The whole of contents; 0, or the system's error code. A full disk
    // takes part of the contents without an error; the next write fails
    // with it.
    int write(const QByteArray &contents)
    {
        qsizetype written = 0;
        while (written < contents.size()) {
            const ssize_t count =
                ::write(m_file.get(), contents.constData() + written, size_t(contents.size() - written));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return count < 0 ? errno : EIO;
            written += count;
        }
        return 0;
    }

    // The owner, the group and the permissions of the file it replaces,
    // set on the open file; what could not be kept, or Why::None.
    Why take(const struct stat &replaced)
    {
        if ((m_status.st_uid != replaced.st_uid || m_status.st_gid != replaced.st_gid)
            && ::fchown(m_file.get(), replaced.st_uid, replaced.st_gid) != 0)
            return m_status.st_uid != replaced.st_uid ? Why::OtherOwner : Why::OtherGroup;
        // After the owner: a new owner takes the set-user-ID bit away.
        const mode_t mode = replaced.st_mode & 07777;
        if (::fchmod(m_file.get(), mode) != 0 || ::fstat(m_file.get(), &m_status) != 0
            || (m_status.st_mode & 07777) != mode)
            return Why::ModeNotKept;
        return Why::None;
    }

    int sync() { return Sync(m_file.get()); }
    int close() { return m_file.close(); }

    // Whether its name in the folder still leads to the file made, and to
    // nothing else: no other program put another file or a link there.
    bool isOurs() const
    {
        struct stat now {};
        return !m_name.isEmpty() && ::fstatat(m_folder, m_name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
               && S_ISREG(now.st_mode) && SameFile(now, m_status);
    }

    // Gives it the name; 0, or the system's error code.
    int rename(const QByteArray &name)
    {
        if (::renameat(m_folder, m_name.constData(), m_folder, name.constData()) != 0)
            return errno;
        m_renamed = true;
        return 0;
    }

private:
    const int m_folder;
    QByteArray m_name;
    Descriptor m_file;
    struct stat m_status {};
    bool m_renamed = false;
};

// What stands at a name by the mode lstat() gave, when it is no file.
Why NotAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return Why::FolderThere;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Why::DeviceThere;
    if (S_ISFIFO(mode))
        return Why::FifoThere;
    if (S_ISSOCK(mode))
        return Why::SocketThere;
    return Why::OtherThere;
}

// Whether the system cannot put a folder's records on the disk on its own
// (some file systems refuse fsync() on a folder), rather than failing to.
bool FolderSyncUnsupported(int code)
{
    return code == EINVAL || code == EBADF || code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS;
}

QString Save(const SaveTarget &target, const QByteArray &contents)
{
    const Descriptor folder(OpenFolder(target.folder));
    struct stat folderStatus {};
    if (folder.get() < 0 || ::fstat(folder.get(), &folderStatus) != 0)
        return ReasonFor(target, Why::NotCreated, QFileDevice::OpenError, errno);
    const QByteArray name = QFile::encodeName(target.name);
    struct stat replaced {};
    const bool replacing = ::fstatat(folder.get(), name.constData(), &replaced, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT)
        return ReasonFor(target, Why::NotCreated, QFileDevice::OpenError, errno);
    if (replacing && !S_ISREG(replaced.st_mode))
        return Words(NotAFile(replaced.st_mode));

    RemoveStaleTemporaries(folder.get());
    TemporaryFile file(folder.get());
    if (const int code = file.create(replacing); code != 0)
        return ReasonFor(target, Why::NotCreated, QFileDevice::OpenError, code);
    if (const int code = file.write(contents); code != 0)
        return ReasonFor(target, Why::NotWritten, QFileDevice::WriteError, code);
    if (replacing)
        if (const Why kept = file.take(replaced); kept != Why::None)
            return Words({kept, target.name});
    if (const int code = file.sync(); code != 0)
        return ReasonFor(target, Why::NotWritten, QFileDevice::WriteError, code);
    if (const int code = file.close(); code != 0)
        return ReasonFor(target, Why::NotWritten, QFileDevice::WriteError, code);
    if (!file.isOurs())
        return Words({Why::TemporaryReplaced, file.name()});
    struct stat folderNow {};
    if (::stat(QFile::encodeName(target.folder).constData(), &folderNow) != 0 || !SameFile(folderNow, folderStatus))
        return Words({Why::FolderMoved, Native(target.folder)});
    if (const int code = file.rename(name); code != 0)
        return ReasonFor(target, Why::NotWritten, QFileDevice::RenameError, code);
    if (const int code = Sync(folder.get()); code != 0 && !FolderSyncUnsupported(code))
        return ReasonFor(target, Why::NotWritten, QFileDevice::WriteError, code);
    return QString();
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
    if (QFileInfo::exists(target.file) && IsReadOnlyFile(target.file))
        return ReasonFor(target, Why::NotCreated);
    return Save(target, contents);
}
