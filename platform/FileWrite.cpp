#include "FileWrite.h"

#include "PathWalk.h"
#include "Text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace platform {

namespace {

WriteFunction g_write = &::write;
ReserveFunction g_reserve = &::fallocate;
FreeSpaceFunction g_freeSpace = &::fstatvfs;
RenameFunction g_rename = &::renameat;

int NotRegularReason(mode_t mode) {
    if (S_ISDIR(mode))
        return EISDIR;
    if (S_ISFIFO(mode))
        return kTargetIsPipe;
    if (S_ISSOCK(mode))
        return kTargetIsSocket;
    return kTargetIsDevice;
}

// Asked of the file examined itself, not of whatever has its name by now.
bool MayWrite(int file, int& error) {
    if (::faccessat(file, "", W_OK, AT_EACCESS | AT_EMPTY_PATH) == 0)
        return true;
    // Kernels before 5.8 take no empty path here; the descriptor's own entry names the same file.
    if (errno == EINVAL &&
        ::faccessat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(file)).c_str(), W_OK, AT_EACCESS) == 0)
        return true;
    error = errno;
    return false;
}

bool FolderTakesNewFile(int folder, int& error) {
    if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0)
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
    explicit Plan(const std::string& target) : walk(target) {}
    PathWalk walk; // holds the folder the file is written in
    Road road = Road::NewFile;
    mode_t mode = 0; // permission bits of the file there
    FileId file;     // the file there
};

// How a write reaches the name the walk ended on, or why it may not.
bool PlanRoad(Plan& plan, int& error) {
    const int folder = plan.walk.Folder();
    if (!plan.walk.Exists()) {
        plan.road = Road::NewFile;
        return FolderTakesNewFile(folder, error);
    }
    const struct statx& file = plan.walk.Examined();
    if (!S_ISREG(file.stx_mode)) {
        error = NotRegularReason(file.stx_mode);
        return false;
    }
    if ((file.stx_attributes & (STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE)) != 0) {
        error = EPERM;
        return false;
    }
    if (const int refusal = plan.walk.FileRefusal(file.stx_uid); refusal != 0) {
        error = refusal;
        return false;
    }
    if (!MayWrite(plan.walk.ExaminedFile(), error))
        return false;
    plan.mode = file.stx_mode & 0777;
    plan.file = FileId::Of(file);
    // What a link of /proc led to has no folder beside it for a temporary file.
    int ignored = 0;
    const bool renamed = !plan.walk.ThroughProcLink() && FolderTakesNewFile(folder, ignored) &&
                         RenameMayReplace(plan.walk.FolderStat(), file.stx_uid);
    plan.road = renamed ? Road::Replace : Road::InPlace;
    return true;
}

// The one answer to "can this be written, and how?", for ReplaceFile and CanReplaceFile alike.
// Where the walk could not tell where a folder on the way stands, what the kernel would refuse
// anyway is refused with its error, and the rest for that.
bool PlanWrite(Plan& plan, int& error) {
    if (!plan.walk.ToName(error) || !PlanRoad(plan, error))
        return false;
    error = plan.walk.Unplaced();
    return error == 0;
}

// Whether the name still holds what the plan examined (nothing, or the very file).
bool StillAsExamined(const Plan& plan) {
    struct stat st {};
    if (::fstatat(plan.walk.Folder(), plan.walk.Name().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT && plan.road == Road::NewFile;
    // A link or pipe may come with the number of the file it took the place of.
    return plan.road != Road::NewFile && S_ISREG(st.st_mode) && FileId::Of(st) == plan.file;
}

// A refusal that came because another file took the name since the plan says so.
int RefusalReason(const Plan& plan, int error) {
    return StillAsExamined(plan) ? error : kTargetChanged;
}

// Opening a regular file to write it never fails so: a link (O_NOFOLLOW), a pipe without a
// reader or a device, a folder, or no file at all has taken its name, if only for a moment.
// A file refused for its permissions that the file examined still has (a pipe the user may not
// write) was another too.
int OpenRefusalReason(const Plan& plan, int error) {
    if (error == ELOOP || error == ENXIO || error == ENODEV || error == EISDIR || error == ENOENT)
        return kTargetChanged;
    int ignored = 0;
    if ((error == EACCES || error == EPERM) && MayWrite(plan.walk.ExaminedFile(), ignored))
        return kTargetChanged;
    return RefusalReason(plan, error);
}

mode_t NewFileMode(const Plan& plan) {
    if (plan.road != Road::NewFile)
        return plan.mode;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A hidden temporary file beside the file, named after it, that fits however long the file's
// own name is: ".<name>.<six random letters>".
int CreateTemporary(int folder, const std::string& name, std::string& temporary) {
    static constexpr std::size_t kRandom = 6;
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    const std::string start = "." + name.substr(0, CharBoundaryPrefix(name, NAME_MAX - 2 - kRandom)) + ".";
    for (int tries = 0; tries < 100; ++tries) {
        temporary = start;
        for (std::size_t i = 0; i < kRandom; ++i)
            temporary += kLetters[random() % kLetters.size()];
        const int fd = ::openat(folder, temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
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

ReplaceResult WriteAt(int fd, off_t at, std::string_view bytes, int& error) {
    if (::lseek(fd, at, SEEK_SET) != at) {
        error = errno;
        return ReplaceResult::WriteFailed;
    }
    return WriteAll(fd, bytes, error);
}

ReplaceResult SyncAndClose(FileDescriptor& fd, ReplaceResult r, int& error) {
    if (r == ReplaceResult::Ok && ::fsync(fd.Get()) != 0) {
        error = errno;
        r = ReplaceResult::ShortWrite;
    }
    if (!fd.Close() && r == ReplaceResult::Ok) {
        error = errno;
        r = ReplaceResult::ShortWrite;
    }
    return r;
}

// Whether the file system reports room for length bytes more. On a file system that copies
// what it overwrites, the old blocks stay taken until the write ends, so the whole new length
// is asked for, whatever the file holds now. A file system that counts no blocks at all
// (ramfs, some FUSE file systems) gives no figure to go by.
bool HasRoom(int fd, off_t length, int& error) {
    struct statvfs space {};
    if (g_freeSpace(fd, &space) != 0) {
        error = errno;
        return false;
    }
    if (space.f_blocks == 0)
        return true;
    const unsigned long unit = space.f_frsize != 0 ? space.f_frsize : space.f_bsize;
    const auto needed = static_cast<unsigned long long>(length);
    if (unit == 0 || static_cast<unsigned long long>(space.f_bavail) < (needed + unit - 1) / unit) {
        error = ENOSPC;
        return false;
    }
    return true;
}

// Reserves the blocks of the new length without changing the file's length or bytes, so that
// the old file stays as it was should the run stop before its first byte is written. reserved
// is false on a file system that cannot reserve. A reservation that fails part-way is cut
// back, so that no block stays taken past the file's end.
bool Reserve(int fd, off_t length, off_t old, bool& reserved, int& error) {
    reserved = false;
    for (;;) {
        if (g_reserve(fd, FALLOC_FL_KEEP_SIZE, 0, length) == 0) {
            reserved = true;
            return true;
        }
        if (errno == EINTR)
            continue;
        if (errno == EOPNOTSUPP || errno == ENOSYS)
            return true;
        error = errno;
        ::ftruncate(fd, old);
        return false;
    }
}

// Gives blocks to the holes before end by writing zeros into them: a hole reads as zeros, so
// no byte changes, and the bytes written over it afterwards need no block the disk may lack.
ReplaceResult FillHoles(int fd, off_t end, int& error) {
    static const std::string zeros(64 << 10, '\0');
    for (off_t at = ::lseek(fd, 0, SEEK_HOLE); at >= 0 && at < end; at = ::lseek(fd, at, SEEK_HOLE)) {
        // No data after the hole: it runs to the end of the file.
        const off_t data = ::lseek(fd, at, SEEK_DATA);
        const off_t to = data < 0 ? end : std::min(data, end);
        while (at < to) {
            const auto n =
                static_cast<std::size_t>(std::min<off_t>(to - at, static_cast<off_t>(zeros.size())));
            const ReplaceResult r = WriteAt(fd, at, std::string_view(zeros).substr(0, n), error);
            if (r != ReplaceResult::Ok)
                return r;
            at += static_cast<off_t>(n);
        }
    }
    return ReplaceResult::Ok;
}

// Opens the file the plan examined to write it, not blocking: should a pipe have taken its
// place, it is refused, not waited on. By its name, never through a link; what a link of /proc
// led to, through the walk's own descriptor of it.
int OpenToWrite(const Plan& plan) {
    constexpr int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (plan.walk.ThroughProcLink())
        return ::open(("/proc/self/fd/" + std::to_string(plan.walk.ExaminedFile())).c_str(), flags);
    return ::openat(plan.walk.Folder(), plan.walk.Name().c_str(), flags | O_NOFOLLOW);
}

// A file no rename may replace is written itself: the one the plan examined, never a link or
// another file that took its name since. Nothing changes unless the disk has room for the
// whole new length and every block it needs is taken: reserved, or, where the file system
// cannot reserve, written first into the holes the new bytes cover and past the old end
// (growing a file also takes blocks that point to blocks), and cut back should that fail.
// Then the old part is overwritten and the file cut to the new length.
ReplaceResult WriteInPlace(const Plan& plan, std::string_view data, int& error) {
    FileDescriptor fd(OpenToWrite(plan));
    if (!fd.Valid()) {
        error = OpenRefusalReason(plan, errno);
        return ReplaceResult::CannotCreate;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0 || FileId::Of(st) != plan.file || !S_ISREG(st.st_mode)) {
        error = kTargetChanged;
        return ReplaceResult::CannotCreate;
    }
    ::fcntl(fd.Get(), F_SETFL, 0);
    const off_t length = static_cast<off_t>(data.size());
    const off_t old = st.st_size;
    std::string_view head = data;
    if (length > 0) {
        bool reserved = false;
        if (!HasRoom(fd.Get(), length, error) || !Reserve(fd.Get(), length, old, reserved, error))
            return ReplaceResult::WriteFailed;
        if (!reserved) {
            ReplaceResult r = FillHoles(fd.Get(), std::min(old, length), error);
            if (r == ReplaceResult::Ok && length > old) {
                r = WriteAt(fd.Get(), old, data.substr(static_cast<std::size_t>(old)), error);
                head = data.substr(0, static_cast<std::size_t>(old));
            }
            if (r != ReplaceResult::Ok) {
                ::ftruncate(fd.Get(), old);
                return r;
            }
        }
    }
    ReplaceResult r = WriteAt(fd.Get(), 0, head, error);
    if (r == ReplaceResult::Ok && length < old && ::ftruncate(fd.Get(), length) != 0) {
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
    return Installed(g_rename, f, &::renameat);
}

ssize_t WriteOnce(int fd, const void* bytes, std::size_t size) {
    return g_write(fd, bytes, size);
}

bool CanReplaceFile(const std::string& target, int& error) {
    error = 0;
    Plan plan(target);
    return PlanWrite(plan, error);
}

ReplaceResult ReplaceFile(const std::string& target, std::string_view data, int& error) {
    error = 0;
    Plan plan(target);
    if (!PlanWrite(plan, error))
        return ReplaceResult::CannotCreate;
    if (plan.road == Road::InPlace)
        return WriteInPlace(plan, data, error);
    const int folder = plan.walk.Folder();
    std::string temporary;
    FileDescriptor fd(CreateTemporary(folder, plan.walk.Name(), temporary));
    if (!fd.Valid()) {
        error = errno;
        return ReplaceResult::CannotCreate;
    }
    ::fchmod(fd.Get(), NewFileMode(plan));
    const ReplaceResult r = SyncAndClose(fd, WriteAll(fd.Get(), data, error), error);
    if (r != ReplaceResult::Ok) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return r;
    }
    if (g_rename(folder, temporary.c_str(), folder, plan.walk.Name().c_str()) != 0) {
        const int why = errno;
        ::unlinkat(folder, temporary.c_str(), 0);
        if (WriteInPlaceInstead(plan, why))
            return WriteInPlace(plan, data, error);
        error = RefusalReason(plan, why);
        return ReplaceResult::CannotCreate;
    }
    SyncFolder(folder);
    return ReplaceResult::Ok;
}

bool FolderExists(const std::string& folder) {
    int error = 0;
    return PathWalk(folder).ToFolder(error);
}

bool OneFile(const std::string& a, const std::string& b) {
    PathWalk first(a);
    PathWalk second(b);
    int error = 0;
    if (!first.ToName(error) || !second.ToName(error))
        return false;
    if (first.Exists() && second.Exists() && FileId::Of(first.Examined()) == FileId::Of(second.Examined()))
        return true;
    return !first.ThroughProcLink() && !second.ThroughProcLink() &&
           FileId::Of(first.FolderStat()) == FileId::Of(second.FolderStat()) &&
           EqualsNoCase(first.Name(), second.Name());
}

namespace {

// The reasons beside the system's errno values as std::error_code: their messages are
// ReasonText's, and a refusal by the rule is a "permission denied" as the system's is.
class ReasonCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file writer"; }
    std::string message(int error) const override { return ReasonText(error); }
    std::error_condition default_error_condition(int error) const noexcept override {
        if (IsRuleRefusal(error))
            return std::make_error_condition(std::errc::permission_denied);
        return {error, *this};
    }
};

std::error_code ReasonCode(int error) {
    static const ReasonCategory reasons;
    return error < 0 ? std::error_code(error, reasons) : std::error_code(error, std::generic_category());
}

bool MakeFolders(const std::string& folder, std::error_code& ec, MadeFolders& made, bool lastOnly) {
    PathWalk walk(folder);
    int error = 0;
    if (!walk.ToFolder(error, &made, lastOnly)) {
        ec = ReasonCode(error);
        return false;
    }
    ec.clear();
    return walk.MadeLast();
}

} // namespace

bool CreateFolder(const std::string& folder, std::error_code& ec) {
    MadeFolders made;
    return MakeFolders(folder, ec, made, true);
}

bool CreateFolders(const std::string& folder, std::error_code& ec, MadeFolders* made) {
    MadeFolders own;
    return MakeFolders(folder, ec, made != nullptr ? *made : own, false);
}

} // namespace platform
