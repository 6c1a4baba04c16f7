#pragma once
// Every file Pinwright writes (project files, exported modules, settings files, its
// .INI) and Lumastat's programmer scripts and memory dumps go through ReplaceFile: the
// bytes go to a temporary file beside the target, which is renamed over it only when
// they are all written, so a failed write never destroys the file that was there. Its
// writes and its reservations of space are replaceable calls, so tests can cut a write
// short or fail it (a full disk) without filling one.

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

using WriteFunction = ssize_t (*)(int fd, const void* bytes, std::size_t size);
// Makes room for length bytes from the start of the file: 0, or the reason as an errno value.
using ReserveFunction = int (*)(int fd, off_t length);

// Installs f (nullptr: the system's write) and returns the previous one.
WriteFunction SetWriteFunction(WriteFunction f);
// Installs f (nullptr: the system's posix_fallocate) and returns the previous one.
ReserveFunction SetReserveFunction(ReserveFunction f);

// One write through the installed function.
ssize_t WriteOnce(int fd, const void* bytes, std::size_t size);

enum class ReplaceResult {
    Ok,
    CannotCreate, // the target may not be written, or the file could not be made or put in place
    WriteFailed,  // the write reported an error
    ShortWrite,   // fewer bytes went out than data holds, or they could not be flushed
};

// The reasons beside the system's errno values: a target that is no regular file.
inline constexpr int kTargetIsPipe = -1;
inline constexpr int kTargetIsDevice = -2;
inline constexpr int kTargetIsSocket = -3;

// The words of a reason ReplaceFile gives: the system's for an errno value, else what the
// target is ("Is a pipe, not a regular file").
std::string ReasonText(int error);

// Writes data to a temporary file beside path, syncs it, renames it over path and syncs the
// folder. A link, live or dangling, is written through to the file it names. A target that
// is no regular file (a pipe, a device, a socket, a folder) or may not be written is refused
// untouched. A writable file that no rename may replace (a folder that takes no new file, a
// sticky folder) is written in place, its new length reserved before the first byte changes.
// On failure no temporary file stays, path is as it was (but for a write in place on a file
// system that cannot reserve), and error holds the reason (an errno value or one above).
ReplaceResult ReplaceFile(const std::string& path, std::string_view data, int& error);

// Whether ReplaceFile would take path, asked before the bytes exist: false, with the reason
// ReplaceFile would give, when it would refuse it.
bool CanReplaceFile(const std::string& path, int& error);

} // namespace platform
