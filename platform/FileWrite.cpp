#include "FileWrite.h"

#include "Text.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

WriteFunction g_write = &::write;

int SystemReserve(int fd, off_t length) {
    return ::posix_fallocate(fd, 0, length);
}

ReserveFunction g_reserve = &SystemReserve;

// As many links as the system follows in one path before it calls it a loop.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The name a write through path lands on: path itself, or the end of its chain of links,
// which need not exist yet (a dangling link). False with the reason on a loop.
bool FollowLinks(const std::string& path, std::string& target, int& error) {
    std::string at = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                error = errno;
                return false;
            }
            break;
        }
        if (!S_ISLNK(st.st_mode))
            break;
        if (hops == kMaxLinks) {
            error = ELOOP;
            return false;
        }
        char to[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), to, sizeof to);
        if (n < 0 || static_cast<std::size_t>(n) == sizeof to) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const std::string next(to, static_cast<std::size_t>(n));
        // A relative link names a file beside the link.
        at = !next.empty() && next[0] == '/' ? next : FolderOf(at) + "/" + next;
    }
    target = at;
    return true;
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
bool RenameMayReplace(const struct stat& folder, const struct stat& file) {
    const uid_t me = ::geteuid();
    return (folder.st_mode & S_ISVTX) == 0 || me == 0 || me == file.st_uid || me == folder.st_uid;
}

// How a write reaches its file: a new file, a temporary file renamed over the old one, or
// the old file itself.
enum class Road { NewFile, Replace, InPlace };

struct Plan {
    std::string path; // after its links
    Road road = Road::NewFile;
    mode_t mode = 0; // of the file there
};

// The one answer to "can this be written, and how?", for ReplaceFile and CanReplaceFile alike.
bool PlanWrite(const std::string& target, Plan& plan, int& error) {
    if (!FollowLinks(target, plan.path, error))
        return false;
    const std::string folder = FolderOf(plan.path);
    struct stat st {};
    if (::stat(plan.path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            error = errno;
            return false;
        }
        plan.road = Road::NewFile;
        return FolderTakesNewFile(folder, error);
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotRegularReason(st.st_mode);
        return false;
    }
    if (!MayWrite(plan.path, error))
        return false;
    plan.mode = st.st_mode & 07777;
    struct stat folderStat {};
    int ignored = 0;
    const bool renamed = ::stat(folder.c_str(), &folderStat) == 0 && FolderTakesNewFile(folder, ignored) &&
                         RenameMayReplace(folderStat, st);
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

// A temporary name beside the file that fits however long the file's own name is.
std::string TemporaryName(const std::string& path) {
    static constexpr std::string_view kSuffix = ".XXXXXX";
    const std::size_t slash = path.rfind('/');
    const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t kept = CharBoundaryPrefix(name, NAME_MAX - kSuffix.size());
    return path.substr(0, path.size() - name.size()) + std::string(name.substr(0, kept)) +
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

// A file no rename may replace is written itself: its new length is reserved first, so that a
// full disk fails before the first byte changes, then it is written from the start and cut to
// the new length. A file system that cannot reserve is written all the same.
ReplaceResult WriteInPlace(const std::string& path, std::string_view data, int& error) {
    // Not blocking: should a pipe have taken the file's place, it is refused, not waited on.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return ReplaceResult::CannotCreate;
    }
    struct stat st {};
    const bool examined = ::fstat(fd, &st) == 0;
    if (!examined || !S_ISREG(st.st_mode)) {
        error = examined ? NotRegularReason(st.st_mode) : errno;
        ::close(fd);
        return ReplaceResult::CannotCreate;
    }
    ::fcntl(fd, F_SETFL, 0);
    const off_t length = static_cast<off_t>(data.size());
    if (length > 0) {
        const int why = g_reserve(fd, length);
        if (why != 0 && why != EOPNOTSUPP && why != ENOSYS) {
            // What a failed reservation added is taken away again.
            ::ftruncate(fd, st.st_size);
            ::close(fd);
            error = why;
            return ReplaceResult::WriteFailed;
        }
    }
    ReplaceResult r = WriteAll(fd, data, error);
    if (r == ReplaceResult::Ok && length < st.st_size && ::ftruncate(fd, length) != 0) {
        error = errno;
        r = ReplaceResult::WriteFailed;
    }
    return SyncAndClose(fd, r, error);
}

// Where the rename is refused after all (the system knew better than the plan), the file
// itself is written.
bool WriteInPlaceInstead(const Plan& plan, int why) {
    return plan.road == Road::Replace && (why == EACCES || why == EPERM);
}

} // namespace

WriteFunction SetWriteFunction(WriteFunction f) {
    WriteFunction previous = g_write;
    g_write = f != nullptr ? f : &::write;
    return previous;
}

ReserveFunction SetReserveFunction(ReserveFunction f) {
    ReserveFunction previous = g_reserve;
    g_reserve = f != nullptr ? f : &SystemReserve;
    return previous;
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
        return WriteInPlace(plan.path, data, error);
    std::string temp = TemporaryName(plan.path);
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int why = errno;
        if (WriteInPlaceInstead(plan, why))
            return WriteInPlace(plan.path, data, error);
        error = why;
        return ReplaceResult::CannotCreate;
    }
    ::fchmod(fd, NewFileMode(plan));
    const ReplaceResult r = SyncAndClose(fd, WriteAll(fd, data, error), error);
    if (r != ReplaceResult::Ok) {
        ::unlink(temp.c_str());
        return r;
    }
    if (::rename(temp.c_str(), plan.path.c_str()) != 0) {
        const int why = errno;
        ::unlink(temp.c_str());
        if (WriteInPlaceInstead(plan, why))
            return WriteInPlace(plan.path, data, error);
        error = why;
        return ReplaceResult::CannotCreate;
    }
    SyncFolder(plan.path);
    return ReplaceResult::Ok;
}

} // namespace platform
