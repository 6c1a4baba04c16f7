#include "FileWrite.h"

#include "Text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <type_traits>
#include <unistd.h>

namespace platform {

namespace {

WriteFunction g_write = &::write;
ReserveFunction g_reserve = &::fallocate;
FreeSpaceFunction g_freeSpace = &::fstatvfs;
RenameFunction g_rename = &::rename;

// As many links as the system follows in one path before it calls it a loop.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool StatFolder(const std::string& path, struct stat& folder, int& error) {
    if (::stat(FolderOf(path).c_str(), &folder) == 0)
        return true;
    error = errno;
    return false;
}

// A sticky folder that others may write, like the system's temporary folder, where the
// kernel may protect its users from each other's links (world-writable) and files (world-
// or group-writable).
bool SharedSticky(const struct stat& folder, mode_t othersWrite) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & othersWrite) != 0;
}

// What such a folder lets the user follow or write: what the user or the folder's owner owns.
bool OwnedByUserOrFolderOwner(uid_t owner, const struct stat& folder) {
    return owner == ::geteuid() || owner == folder.st_uid;
}

// What a name is, without following it should it be a link.
struct Examined {
    std::string path;
    bool exists = false;
    struct statx file {};
};

// Follows path to the name a write through it lands on: path itself, or the end of its chain
// of links, which need not exist yet (a dangling link). False with the reason on a loop or a
// link the rules of a shared folder forbid to follow.
bool FollowLinks(const std::string& path, Examined& at, int& error) {
    at.path = path;
    for (int hops = 0;; ++hops) {
        if (::statx(AT_FDCWD, at.path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &at.file) != 0) {
            if (errno != ENOENT) {
                error = errno;
                return false;
            }
            at.exists = false;
            return true;
        }
        at.exists = true;
        if (!S_ISLNK(at.file.stx_mode))
            return true;
        if (hops == kMaxLinks) {
            error = ELOOP;
            return false;
        }
        struct stat folder {};
        if (!StatFolder(at.path, folder, error))
            return false;
        if (SharedSticky(folder, S_IWOTH) && !OwnedByUserOrFolderOwner(at.file.stx_uid, folder)) {
            error = EACCES;
            return false;
        }
        char to[PATH_MAX];
        const ssize_t n = ::readlink(at.path.c_str(), to, sizeof to);
        if (n < 0 || static_cast<std::size_t>(n) == sizeof to) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const std::string next(to, static_cast<std::size_t>(n));
        // A relative link names a file beside the link.
        at.path = !next.empty() && next[0] == '/' ? next : FolderOf(at.path) + "/" + next;
    }
}

int NotRegularReason(mode_t mode) {
    if (S_ISDIR(mode))
        return EISDIR;
    if (S_ISFIFO(mode))
        return kTargetIsPipe;
    if (S_ISSOCK(mode))
        return kTargetIsSocket;
    return kTargetIsDevice;
}

bool MayWrite(const std::string& path, int& error) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0)
        return true;
    error = errno;
    return false;
}

bool FolderTakesNewFile(const std::string& folder, int& error) {
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return true;
    error = errno;
    return false;
}

// In a sticky folder only the owner of a file, the folder's owner or root may replace it.
bool RenameMayReplace(const struct stat& folder, uid_t owner) {
    const uid_t me = ::geteuid();
    return (folder.st_mode & S_ISVTX) == 0 || me == 0 || me == owner || me == folder.st_uid;
}

// How a write reaches its file: a new file, a temporary file renamed over the old one, or
// the old file itself.
enum class Road { NewFile, Replace, InPlace };

struct Plan {
    std::string path; // after its links
    Road road = Road::NewFile;
    mode_t mode = 0; // permission bits of the file there
    dev_t device = 0;
    ino_t inode = 0;
};

// The one answer to "can this be written, and how?", for ReplaceFile and CanReplaceFile alike.
bool PlanWrite(const std::string& target, Plan& plan, int& error) {
    Examined at;
    if (!FollowLinks(target, at, error))
        return false;
    plan.path = at.path;
    const std::string folder = FolderOf(plan.path);
    if (!at.exists) {
        plan.road = Road::NewFile;
        return FolderTakesNewFile(folder, error);
    }
    const struct statx& file = at.file;
    if (!S_ISREG(file.stx_mode)) {
        error = NotRegularReason(file.stx_mode);
        return false;
    }
    if ((file.stx_attributes & (STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE)) != 0) {
        error = EPERM;
        return false;
    }
    struct stat folderStat {};
    if (!StatFolder(plan.path, folderStat, error))
        return false;
    if (SharedSticky(folderStat, S_IWOTH | S_IWGRP) && !OwnedByUserOrFolderOwner(file.stx_uid, folderStat)) {
        error = EACCES;
        return false;
    }
    if (!MayWrite(plan.path, error))
        return false;
    plan.mode = file.stx_mode & 0777;
    plan.device = makedev(file.stx_dev_major, file.stx_dev_minor);
    plan.inode = file.stx_ino;
    int ignored = 0;
    const bool renamed = FolderTakesNewFile(folder, ignored) && RenameMayReplace(folderStat, file.stx_uid);
    plan.road = renamed ? Road::Replace : Road::InPlace;
    return true;
}

mode_t NewFileMode(const Plan& plan) {
    if (plan.road != Road::NewFile)
        return plan.mode;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A hidden temporary name beside the file, that tells whose it is and fits however long the
// file's own name is.
std::string TemporaryName(const std::string& path) {
    static constexpr std::string_view kSuffix = ".XXXXXX";
    const std::size_t slash = path.rfind('/');
    const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t kept = CharBoundaryPrefix(name, NAME_MAX - 1 - kSuffix.size());
    return path.substr(0, path.size() - name.size()) + "." + std::string(name.substr(0, kept)) +
           std::string(kSuffix);
}

// Every byte, however many writes that takes; a write that takes none is a full disk.
ReplaceResult WriteAll(int fd, std::string_view data, int& error) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = WriteOnce(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            return ReplaceResult::WriteFailed;
        }
        if (n == 0) {
            error = ENOSPC;
            return ReplaceResult::ShortWrite;
        }
        done += static_cast<std::size_t>(n);
    }
    return ReplaceResult::Ok;
}

ReplaceResult SyncAndClose(int fd, ReplaceResult r, int& error) {
    if (r == ReplaceResult::Ok && ::fsync(fd) != 0) {
        error = errno;
        r = ReplaceResult::ShortWrite;
    }
    if (::close(fd) != 0 && r == ReplaceResult::Ok) {
        error = errno;
        r = ReplaceResult::ShortWrite;
    }
    return r;
}

// The name's folder entry lasts a power cut once the folder itself is synced. Some
// file systems cannot sync a folder; the file is in place all the same.
void SyncFolder(const std::string& path) {
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Whether the file system reports room for length bytes more. On a file system that copies
// what it overwrites, the old blocks stay taken until the write ends, so the whole new length
// is asked for, whatever the file holds now.
bool HasRoom(int fd, off_t length, int& error) {
    struct statvfs space {};
    if (g_freeSpace(fd, &space) != 0) {
        error = errno;
        return false;
    }
    const unsigned long unit = space.f_frsize != 0 ? space.f_frsize : space.f_bsize;
    const auto needed = static_cast<unsigned long long>(length);
    if (unit == 0 || static_cast<unsigned long long>(space.f_bavail) < (needed + unit - 1) / unit) {
        error = ENOSPC;
        return false;
    }
    return true;
}

// Reserves the blocks of the new length without changing the file's length or bytes, so that
// the old file stays as it was should the run stop before its first byte is written. A file
// system that cannot reserve is written under the free-space check alone.
bool Reserve(int fd, off_t length, int& error) {
    for (;;) {
        if (g_reserve(fd, FALLOC_FL_KEEP_SIZE, 0, length) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EOPNOTSUPP || errno == ENOSYS)
            return true;
        error = errno;
        return false;
    }
}

// A file no rename may replace is written itself: the one the plan examined, never a link or
// another file that took its name since. Nothing changes unless the disk has room for the
// whole new length; then it is written from the start and cut to the new length.
ReplaceResult WriteInPlace(const Plan& plan, std::string_view data, int& error) {
    // Not blocking: should a pipe have taken the file's place, it is refused, not waited on.
    const int fd = ::open(plan.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ELOOP ? kTargetChanged : errno;
        return ReplaceResult::CannotCreate;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_dev != plan.device || st.st_ino != plan.inode ||
        !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = kTargetChanged;
        return ReplaceResult::CannotCreate;
    }
    ::fcntl(fd, F_SETFL, 0);
    const off_t length = static_cast<off_t>(data.size());
    if (length > 0 && (!HasRoom(fd, length, error) || !Reserve(fd, length, error))) {
        ::close(fd);
        return ReplaceResult::WriteFailed;
    }
    ReplaceResult r = WriteAll(fd, data, error);
    if (r == ReplaceResult::Ok && length < st.st_size && ::ftruncate(fd, length) != 0) {
        error = errno;
        r = ReplaceResult::WriteFailed;
    }
    return SyncAndClose(fd, r, error);
}

// Where the system refuses the rename although the plan allowed it, the file itself is
// written: a mount point (a file mounted into a container), or root in a user namespace
// before the file of a user it does not map in a sticky folder.
bool WriteInPlaceInstead(const Plan& plan, int why) {
    return plan.road == Road::Replace && (why == EACCES || why == EPERM || why == EBUSY);
}

template <typename F> F Installed(F& slot, F f, std::type_identity_t<F> system) {
    const F previous = slot;
    slot = f != nullptr ? f : system;
    return previous;
}

} // namespace

WriteFunction SetWriteFunction(WriteFunction f) {
    return Installed(g_write, f, &::write);
}

ReserveFunction SetReserveFunction(ReserveFunction f) {
    return Installed(g_reserve, f, &::fallocate);
}

FreeSpaceFunction SetFreeSpaceFunction(FreeSpaceFunction f) {
    return Installed(g_freeSpace, f, &::fstatvfs);
}

RenameFunction SetRenameFunction(RenameFunction f) {
    return Installed(g_rename, f, &::rename);
}

ssize_t WriteOnce(int fd, const void* bytes, std::size_t size) {
    return g_write(fd, bytes, size);
}

std::string ReasonText(int error) {
    switch (error) {
    case kTargetIsPipe:
        return "Is a pipe, not a regular file";
    case kTargetIsDevice:
        return "Is a device, not a regular file";
    case kTargetIsSocket:
        return "Is a socket, not a regular file";
    case kTargetChanged:
        return "Another file took its place before it was written";
    default:
        return std::strerror(error);
    }
}

bool CanReplaceFile(const std::string& target, int& error) {
    error = 0;
    Plan plan;
    return PlanWrite(target, plan, error);
}

ReplaceResult ReplaceFile(const std::string& target, std::string_view data, int& error) {
    error = 0;
    Plan plan;
    if (!PlanWrite(target, plan, error))
        return ReplaceResult::CannotCreate;
    if (plan.road == Road::InPlace)
        return WriteInPlace(plan, data, error);
    std::string temp = TemporaryName(plan.path);
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return ReplaceResult::CannotCreate;
    }
    ::fchmod(fd, NewFileMode(plan));
    const ReplaceResult r = SyncAndClose(fd, WriteAll(fd, data, error), error);
    if (r != ReplaceResult::Ok) {
        ::unlink(temp.c_str());
        return r;
    }
    if (g_rename(temp.c_str(), plan.path.c_str()) != 0) {
        const int why = errno;
        ::unlink(temp.c_str());
        if (WriteInPlaceInstead(plan, why))
            return WriteInPlace(plan, data, error);
        error = why;
        return ReplaceResult::CannotCreate;
    }
    SyncFolder(plan.path);
    return ReplaceResult::Ok;
}

bool CreateFolder(const std::string& folder, std::error_code& ec) {
    if (!std::filesystem::create_directory(folder, ec))
        return false;
    std::string name = folder;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    SyncFolder(name);
    return true;
}

bool CreateFolders(const std::string& folder, std::error_code& ec, std::vector<std::string>* created) {
    ec.clear();
    std::filesystem::path prefix;
    bool made = false;
    for (const std::filesystem::path& part : std::filesystem::path(folder)) {
        if (part.empty())
            continue;
        prefix /= part;
        made = CreateFolder(prefix.string(), ec);
        if (made && created != nullptr)
            created->push_back(prefix.string());
        // A file on the way is named by the next step, which cannot make a folder in it.
        if (ec && ec != std::errc::file_exists)
            return false;
    }
    return !ec && made;
}

} // namespace platform
