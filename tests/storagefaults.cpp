#include "storagefaults.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace faults {

namespace {

struct Armed {
    bool on = false;
    bool met = false;
    Call call = Call::Write;
    int error = 0;
    std::function<void()> before;
};

Armed &Fault()
{
    static Armed fault;
    return fault;
}

// Whether the call on the descriptor is the one armed: a write or a sync
// of a file, or the sync of a folder.
bool Hits(Call call, int fd)
{
    Armed &fault = Fault();
    struct stat status {};
    if (!fault.on || fault.call != call || ::fstat(fd, &status) != 0)
        return false;
    return call == Call::FolderSync ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
}

// Runs what was armed for the call, once; the error to fail it with, or 0.
int Meet()
{
    Armed &fault = Fault();
    fault.on = false;
    fault.met = true;
    if (fault.before)
        fault.before();
    return fault.error;
}

} // namespace

void Arm(Call call, int error, std::function<void()> before)
{
    Fault() = Armed{true, false, call, error, std::move(before)};
}

void Disarm()
{
    Fault().on = false;
    Fault().before = nullptr;
}

bool Met()
{
    return Fault().met;
}

} // namespace faults

extern "C" {
ssize_t __real_write(int fd, const void *data, size_t size);
int __real_fsync(int fd);

ssize_t __wrap_write(int fd, const void *data, size_t size)
{
    if (faults::Hits(faults::Call::Write, fd))
        if (const int error = faults::Meet(); error != 0) {
            errno = error;
            return -1;
        }
    return __real_write(fd, data, size);
}

int __wrap_fsync(int fd)
{
    const bool folder = faults::Hits(faults::Call::FolderSync, fd);
    if (folder || faults::Hits(faults::Call::FileSync, fd))
        if (const int error = faults::Meet(); error != 0) {
            errno = error;
            return -1;
        }
    return __real_fsync(fd);
}
}
