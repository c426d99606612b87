#pragma once

#include <QFileDevice>
#include <QString>

// Why a file could not be saved, in the program's own terms, and the words
// for each in the interface's language. Logic carries the reason (Why);
// Words() turns it into text in one place.

namespace storage {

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
    // A file replaced keeps its owner and its permissions, or is left alone.
    OtherOwner,
    OtherGroup,
    ModeNotKept,
    // What changed under the save while it wrote.
    FolderMoved,
    TemporaryReplaced,
    // The step that failed, when nothing more is known.
    NotCreated,
    NotWritten,
};

// A reason, and what it concerns where it names something (subject): a
// name, a folder, a drive.
struct Failure {
    Failure(Why why = Why::None, const QString &subject = QString()) : why(why), subject(subject) {}
    Why why;
    QString subject;
};

// The one place where a reason becomes words; an empty text for Why::None.
QString Words(const Failure &failure);

// The code the last failed system call left: errno on Unix, GetLastError()
// on Windows.
int LastSystemError();

// The reason for a system's error code (errno on Unix, a Win32 error code on
// Windows); a full disk when the file says so (QFileDevice::ResourceError)
// and the code tells nothing else; else Why::None.
Why ReasonOfSystemError(QFileDevice::FileError error, int code);

// What Windows refuses in a file name (see WindowsNameProblem).
Failure WindowsName(const QString &fileName);

// A path in the system's own form, as the messages name it.
QString Native(const QString &path);

} // namespace storage

// What Windows refuses in a file name (a name without its folder): a
// reserved device name such as CON or LPT1, with or without a suffix; one of
// the signs < > : " / \ | ? * or a control character; a last character that
// is a dot or a space. Returns the reason, or an empty text for a name
// Windows accepts. The save checks names with it on Windows only.
QString WindowsNameProblem(const QString &fileName);

// The message of the standard error box when Windows' save dialog fails
// rather than being cancelled: the reason for the dialog's extended error
// code (CommDlgExtendedError(), for example 0x3002 for an invalid file name,
// which names fileName), and the code.
QString SaveDialogFailure(unsigned long code, const QString &fileName);
