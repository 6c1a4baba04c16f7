#include "PathWalk.h"

#include "WriteReason.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace platform {

namespace {

// As many links as the system follows in one path before it calls it a loop.
constexpr int kMaxLinks = 40;

// The mount flag of a file system that follows no link (nosymfollow), which older C
// libraries do not name.
constexpr unsigned long kNoSymFollow = 0x2000;

// Inside a user namespace every user it does not map shows as this one, root included.
uid_t OverflowUid() {
    static const uid_t uid = [] {
        unsigned long value = 65534;
        if (std::FILE* f = std::fopen("/proc/sys/kernel/overflowuid", "re")) {
            if (std::fscanf(f, "%lu", &value) != 1)
                value = 65534;
            std::fclose(f);
        }
        return static_cast<uid_t>(value);
    }();
    return uid;
}

// A sticky folder that others may write, like the system's temporary folder.
bool SharedSticky(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWOTH | S_IWGRP)) != 0;
}

FileDescriptor OpenPath(int at, const char* name, int flags) {
    return FileDescriptor(::openat(at, name, O_PATH | O_CLOEXEC | flags));
}

// Opens a step without following it. One that must be a folder is opened as a folder, which
// mounts an automount point there; where it is none, it is opened as what it is (a link, a file).
FileDescriptor OpenStep(int at, const std::string& name, bool folder) {
    if (folder) {
        FileDescriptor fd = OpenPath(at, name.c_str(), O_NOFOLLOW | O_DIRECTORY);
        if (fd.Valid() || errno != ENOTDIR)
            return fd;
    }
    return OpenPath(at, name.c_str(), O_NOFOLLOW);
}

} // namespace

PathWalk::PathWalk(std::string path) : path_(std::move(path)) {}

bool PathWalk::Trusted(uid_t owner, const struct stat& folder) {
    if (!SharedSticky(folder))
        return true;
    return owner != OverflowUid() && (owner == ::geteuid() || owner == folder.st_uid);
}

// The names and ".." of a path or link text, each marked when "/" follows it. A "." that ends
// the text stays: the kernel looks in the folder for it, and a write refuses what it names.
void PathWalk::AddSteps(const std::string& text, bool fromLink) {
    std::vector<Step> steps;
    bool dotLast = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos)
            slash = text.size();
        const std::string name = text.substr(start, slash - start);
        if (!name.empty()) {
            dotLast = name == ".";
            if (!dotLast)
                steps.push_back({name, slash < text.size(), fromLink});
        }
        start = slash + 1;
    }
    if (dotLast)
        steps.push_back({".", false, fromLink});
    steps_.insert(steps_.begin(), steps.begin(), steps.end());
}

bool PathWalk::Start(int& error) {
    steps_.clear();
    passed_.clear();
    links_ = 0;
    madeLast_ = false;
    exists_ = false;
    throughProcLink_ = false;
    unplaced_ = 0;
    examinedFile_.Reset();
    name_.clear();
    if (path_.empty()) {
        error = ENOENT;
        return false;
    }
    const bool absolute = path_[0] == '/';
    walked_ = absolute ? "/" : "";
    AddSteps(path_, false);
    if (absolute)
        return MoveTo(OpenPath(AT_FDCWD, "/", O_DIRECTORY), Way::Root, error);
    // The working folder is where a relative path starts, however the user came there.
    return Place(OpenPath(AT_FDCWD, ".", O_DIRECTORY), kAboveWorkingFolder, error);
}

bool PathWalk::MoveTo(FileDescriptor fd, Way way, int& error) {
    struct stat st {};
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) {
        error = errno;
        return false;
    }
    const FileId id = FileId::Of(st);
    if (way == Way::Down && !Trusted(st.st_uid, folderStat_)) {
        error = kOthersFolder;
        return false;
    }
    if (way == Way::Down) {
        passed_.push_back(id);
    } else if (way == Way::Up && passed_.size() > 1) {
        // A folder moved meanwhile leads up elsewhere than the way it was reached.
        passed_.pop_back();
        if (passed_.back() != id) {
            error = kTargetChanged;
            return false;
        }
    } else {
        // The root, or a step up from the highest folder known: "/" stays "/".
        passed_.assign(1, id);
    }
    folder_ = std::move(fd);
    folderStat_ = st;
    return true;
}

namespace {

// Whether two descriptors of one folder hold it on different mounts: a folder bound onto a
// folder below itself is its own ".." there, and still not the root.
bool OnOtherMounts(int one, int other) {
    struct statx a {};
    struct statx b {};
    constexpr unsigned kFlags = AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW;
    return ::statx(one, "", kFlags, STATX_MNT_ID, &a) == 0 &&
           ::statx(other, "", kFlags, STATX_MNT_ID, &b) == 0 &&
           (a.stx_mask & b.stx_mask & STATX_MNT_ID) != 0 && a.stx_mnt_id != b.stx_mnt_id;
}

} // namespace

bool PathWalk::Place(FileDescriptor fd, int unplaced, int& error) {
    struct stat st {};
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) {
        error = errno;
        return false;
    }
    // Up to the root, whose ".." is itself, or to a folder that cannot be searched: what is
    // above that is unknown, and a write that would go through is refused for it.
    std::vector<FileId> above{FileId::Of(st)};
    struct stat child = st;
    FileDescriptor up;
    for (int from = fd.Get();;) {
        FileDescriptor parent = OpenPath(from, "..", O_DIRECTORY);
        struct stat pst {};
        if (!parent.Valid() || ::fstat(parent.Get(), &pst) != 0) {
            if (errno != EACCES) {
                error = errno;
                return false;
            }
            if (unplaced_ == 0)
                unplaced_ = unplaced;
            break;
        }
        if (FileId::Of(pst) == FileId::Of(child) && !OnOtherMounts(from, parent.Get()))
            break;
        if (!Trusted(child.st_uid, pst)) {
            error = kOthersFolder;
            return false;
        }
        above.push_back(FileId::Of(pst));
        child = pst;
        up = std::move(parent);
        from = up.Get();
    }
    passed_.assign(above.rbegin(), above.rend());
    folder_ = std::move(fd);
    folderStat_ = st;
    return true;
}

bool PathWalk::Searchable(int& error) const {
    if (OpenPath(folder_.Get(), ".", O_DIRECTORY).Valid())
        return true;
    error = errno;
    return false;
}

int PathWalk::FileRefusal(uid_t owner) const {
    if (throughProcLink_)
        return owner != OverflowUid() && owner == ::geteuid() ? 0 : kOthersFileThroughProc;
    return Trusted(owner, folderStat_) ? 0 : kOthersFile;
}

bool PathWalk::Follow(int fd, const Step& step, bool last, int& error) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) {
        error = errno;
        return false;
    }
    if ((static_cast<unsigned long>(fs.f_flags) & kNoSymFollow) != 0 || ++links_ > kMaxLinks) {
        error = ELOOP;
        return false;
    }
    // A link of /proc leads where the kernel knows (a process's folders and files, in its own
    // mount namespace), not where its text says.
    if (fs.f_type == PROC_SUPER_MAGIC) {
        const bool lastName = toName_ && last;
        FileDescriptor to = OpenPath(folder_.Get(), step.name.c_str(), lastName ? 0 : O_DIRECTORY);
        if (!lastName)
            return Place(std::move(to), kAboveProcLink, error);
        if (!to.Valid() || ::statx(to.Get(), "", AT_EMPTY_PATH, STATX_BASIC_STATS, &examined_) != 0) {
            error = errno;
            return false;
        }
        name_ = step.name;
        exists_ = true;
        throughProcLink_ = true;
        examinedFile_ = std::move(to);
        return true;
    }
    char to[PATH_MAX];
    const ssize_t n = ::readlinkat(fd, "", to, sizeof to);
    if (n < 0 || static_cast<std::size_t>(n) == sizeof to) {
        error = n < 0 ? errno : ENAMETOOLONG;
        return false;
    }
    const std::string text(to, static_cast<std::size_t>(n));
    if (text.empty()) {
        error = ENOENT;
        return false;
    }
    AddSteps(text, true);
    // An absolute link starts again from the root.
    return text[0] != '/' || MoveTo(OpenPath(AT_FDCWD, "/", O_DIRECTORY), Way::Root, error);
}

bool PathWalk::ToFolder(int& error, MadeFolders* made, bool lastOnly) {
    return Walk(false, made, lastOnly, error);
}

bool PathWalk::ToName(int& error) {
    return Walk(true, nullptr, false, error);
}

bool PathWalk::Walk(bool toName, MadeFolders* made, bool lastOnly, int& error) {
    toName_ = toName;
    if (!Start(error))
        return false;
    while (!steps_.empty()) {
        const Step step = steps_.front();
        steps_.pop_front();
        const bool last = steps_.empty();
        const bool lastName = toName && last;
        if (!step.fromLink)
            walked_ += (walked_.empty() || walked_.back() == '/' ? "" : "/") + step.name;
        if (step.name == "." || step.name == "..") {
            if (step.name == ".." && !MoveTo(OpenPath(folder_.Get(), "..", O_DIRECTORY), Way::Up, error))
                return false;
            if (step.name == "." && last && !Searchable(error))
                return false;
            if (lastName) {
                error = EISDIR;
                return false;
            }
            continue;
        }
        // A last name followed by "/" is a folder, which a write neither makes nor opens: the
        // kernel says so before it looks, once it may look in the folder.
        if (lastName && step.slash) {
            if (Searchable(error))
                error = EISDIR;
            return false;
        }
        FileDescriptor fd = OpenStep(folder_.Get(), step.name, !lastName);
        bool madeIt = false;
        if (!fd.Valid() && errno == ENOENT) {
            if (lastName) {
                name_ = step.name;
                exists_ = false;
                return true;
            }
            if (made != nullptr && !step.fromLink && (!lastOnly || last)) {
                // Nothing is made where the walk could not be placed.
                if (unplaced_ != 0) {
                    error = unplaced_;
                    return false;
                }
                if (!Make(step.name, madeIt, error))
                    return false;
                fd = OpenStep(folder_.Get(), step.name, true);
            }
        }
        struct statx st {};
        if (!fd.Valid() ||
            ::statx(fd.Get(), "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &st) != 0) {
            error = errno;
            return false;
        }
        if (S_ISLNK(st.stx_mode)) {
            if (!Trusted(st.stx_uid, folderStat_)) {
                error = kOthersLink;
                return false;
            }
            if (!Follow(fd.Get(), step, last, error))
                return false;
            if (throughProcLink_)
                return true;
            continue;
        }
        if (lastName) {
            name_ = step.name;
            exists_ = true;
            examined_ = st;
            examinedFile_ = std::move(fd);
            return true;
        }
        if (!S_ISDIR(st.stx_mode)) {
            error = last && made != nullptr ? EEXIST : ENOTDIR;
            return false;
        }
        if (madeIt)
            made->Add(walked_, folder_.Get(), step.name, FileId::Of(st));
        madeLast_ = last && madeIt;
        if (!MoveTo(std::move(fd), Way::Down, error))
            return false;
    }
    // What a link of the last name led to is a folder ("/").
    if (toName) {
        error = EISDIR;
        return false;
    }
    if (unplaced_ != 0) {
        error = unplaced_;
        return false;
    }
    return true;
}

bool PathWalk::Make(const std::string& name, bool& made, int& error) {
    made = ::mkdirat(folder_.Get(), name.c_str(), 0777) == 0;
    // Made meanwhile by someone else: examined like any folder that was there.
    if (!made && errno != EEXIST) {
        error = errno;
        return false;
    }
    // The new folder lasts a power cut once the folder it was made in is synced.
    if (made)
        SyncFolder(folder_.Get());
    return true;
}

void SyncFolder(int at) {
    const FileDescriptor fd(::openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid())
        ::fsync(fd.Get());
}

} // namespace platform
