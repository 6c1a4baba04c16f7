#pragma once
// Every file Pinwright writes (project files, exported modules, settings files, its
// .INI) and Lumastat's programmer scripts and memory dumps go through ReplaceFile.
//
// What it promises:
// - The bytes go to a hidden temporary file beside the target (".<name>.<random>"), which is
//   synced and renamed over the target only when all of them are written; the folder is then
//   synced. A failed or killed write leaves the previous file whole.
// - The path is walked one name at a time from a folder's descriptor (PathWalk): in a sticky
//   folder that others may write, at every step, whether the user named it or the program
//   chose it, a link is followed and a folder passed only when it is the user's or that
//   folder's owner's, and no file of anyone else is written, whatever the machine's settings;
//   the reason of such a refusal names the step (kOthersLink, kOthersFolder, kOthersFile). The
//   working folder a relative path starts from, and a folder a /proc link leads to, are
//   checked by where they stand, up to the root (kAboveWorkingFolder, kAboveProcLink where a
//   folder above cannot be searched), and a step up must reach the folder passed on the way
//   down. Where that rule refuses nothing, the walk lands where the kernel's own open would, or
//   fails with its error. The file is made, renamed and written relative to the folder the
//   walk reached, so a folder swapped after the walk cannot redirect it.
// - A writable file that no rename may replace (its folder takes no new file, the folder
//   owner's file in a sticky folder, a mount point) is written in place: only the very file
//   examined, and only once the file system reports room for the whole new length and every
//   block that length needs is reserved or already written (past the old end, and into the
//   holes the new bytes cover), so a full disk fails before the first old byte changes. A link
//   of /proc as the file's own name leads to a file with no folder beside it for a temporary
//   file, nor one to check it by: only the user's own is written, in place
//   (kOthersFileThroughProc).
// - A link, live or dangling, is written through to the file it names; a target that is no
//   regular file, or that may not be written (read-only, append-only, immutable), is refused
//   untouched. CanReplaceFile gives the same answer before the bytes exist.
// What remains: a write in place can still be cut when the run is killed or the machine stops
// while it runs, when another program fills the disk in the same moment, and under a quota the
// free-space figure does not show (btrfs quota groups). On ext4 without extents the kernel
// itself may drop data that write() and fsync() accepted near a full disk (it logs "Data will
// be lost"). A temporary file stays behind only when the run is killed; its leading dot hides
// it.
//
// The system calls that fail on a full or unusual file system are replaceable, so tests can
// cut a write short, fill the disk or refuse a rename without a file system that does so.

#include "MadeFolders.h"
#include "WriteReason.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <system_error>

namespace platform {

// Each of these is the system call of its name, with its arguments and its answer.
using WriteFunction = ssize_t (*)(int fd, const void* bytes, std::size_t size);
using ReserveFunction = int (*)(int fd, int mode, off_t offset, off_t length);                  // fallocate
using FreeSpaceFunction = int (*)(int fd, struct statvfs* space);                               // fstatvfs
using RenameFunction = int (*)(int fromFolder, const char* from, int toFolder, const char* to); // renameat

// Each installs f (nullptr: the system's call) and returns the previous one.
WriteFunction SetWriteFunction(WriteFunction f);
ReserveFunction SetReserveFunction(ReserveFunction f);
FreeSpaceFunction SetFreeSpaceFunction(FreeSpaceFunction f);
RenameFunction SetRenameFunction(RenameFunction f);

// One write through the installed function.
ssize_t WriteOnce(int fd, const void* bytes, std::size_t size);

enum class ReplaceResult {
    Ok,
    CannotCreate, // the target may not be written, or the file could not be made or put in place
    WriteFailed,  // the write reported an error, or the disk has no room for it
    ShortWrite,   // fewer bytes went out than data holds, or they could not be flushed
};

// Writes data to path as promised above. On failure error holds the reason (an errno value
// or one above).
ReplaceResult ReplaceFile(const std::string& path, std::string_view data, int& error);

// Whether ReplaceFile would take path, asked before the bytes exist: false, with the reason
// ReplaceFile would give, when it would refuse it.
bool CanReplaceFile(const std::string& path, int& error);

// Whether folder is a folder the writer may walk to, by the same walk.
bool FolderExists(const std::string& folder);

// Whether writes to the two paths land on one file, by the same walk: the same file already
// (through a link or a hard link), or one name in one folder but for ASCII letter case, which a
// file system that ignores case (FAT, exFAT, SMB, casefold folders) takes for one.
bool OneFile(const std::string& a, const std::string& b);

// Makes one folder, as std::filesystem::create_directory does, at the end of the writer's
// walk, and syncs the folder it was made in, so that a power cut cannot lose the folder of
// files that were synced. A step the walk refuses gives its reason in ec: its message is
// ReasonText's, and a refusal by the rule compares equal to std::errc::permission_denied.
bool CreateFolder(const std::string& folder, std::error_code& ec);
// Makes the folder and the parents it lacks, each as CreateFolder does: true when it made
// the folder itself. made, when given, gets those it made, outermost first, so that they can
// be taken away again. A file on the way fails the next step ("Not a directory"); only the
// folder itself may already exist.
bool CreateFolders(const std::string& folder, std::error_code& ec, MadeFolders* made = nullptr);

} // namespace platform
