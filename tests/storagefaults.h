#pragma once

#include <functional>

// Faults put into the system's calls of the atomic save, for tests on
// Linux: the test is linked with the calls wrapped (ld --wrap=write and
// --wrap=fsync), so that the next write to a file, sync of a file or sync
// of a folder by the saving code first runs what a test gives (another
// program's doing in the meantime) and may then fail with an error code,
// as a disk does that was pulled out or a network share that went away.
namespace faults {

enum class Call { Write, FileSync, FolderSync };

// Before the next such call: runs before (when given), then fails the call
// with error (errno), or lets it go through when error is 0. Once only.
void Arm(Call call, int error, std::function<void()> before = {});
// No fault for any call any more.
void Disarm();
// Whether an armed fault has been met since it was armed.
bool Met();

} // namespace faults
