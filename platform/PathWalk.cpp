#include "PathWalk.h"

#include "WriteReason.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/magic.h>
#include <memory>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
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
// the text stays, in a walk to a name: what the text names is a folder, which a write refuses.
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
    if (dotLast && toName_)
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
        return MoveTo(OpenPath(AT_FDCWD, "/", O_DIRECTORY), Way::Restart, error);
    // The working folder is on the way: its own path is walked from "/" under the rule, and
    // must lead to the very folder. A removed one has none (nor has one outside the root,
    // "(unreachable)"): the walk starts from it as it is.
    FileDescriptor here = OpenPath(AT_FDCWD, ".", O_DIRECTORY);
    const std::unique_ptr<char, void (*)(void*)> path(::getcwd(nullptr, 0), &std::free);
    if (path == nullptr || path.get()[0] != '/')
        return MoveTo(std::move(here), Way::Restart, error);
    PathWalk working(path.get());
    struct stat st {};
    if (!working.ToFolder(error))
        return false;
    if (!here.Valid() || ::fstat(here.Get(), &st) != 0) {
        error = errno;
        return false;
    }
    if (st.st_dev != working.folderStat_.st_dev || st.st_ino != working.folderStat_.st_ino) {
        error = kTargetChanged;
        return false;
    }
    folder_ = std::move(working.folder_);
    folderStat_ = working.folderStat_;
    passed_ = std::move(working.passed_);
    return true;
}

bool PathWalk::MoveTo(FileDescriptor fd, Way way, int& error) {
    struct stat st {};
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) {
        error = errno;
        return false;
    }
    const Id id{st.st_dev, st.st_ino};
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
        // The start, a link from the root or one of /proc's, or a step up from where the walk
        // started: "/" stays "/", a removed working folder's is the kernel's.
        passed_.assign(1, id);
    }
    folder_ = std::move(fd);
    folderStat_ = st;
    return true;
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
            return MoveTo(std::move(to), Way::Restart, error);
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
    return text[0] != '/' || MoveTo(OpenPath(AT_FDCWD, "/", O_DIRECTORY), Way::Restart, error);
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
            if (lastName) {
                error = EISDIR;
                return false;
            }
            continue;
        }
        // A last name followed by "/" is a folder, which a write neither makes nor opens: the
        // kernel says so before it looks.
        if (lastName && step.slash) {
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
            made->Add(walked_, folder_.Get(), step.name,
                      {makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino});
        madeLast_ = last && madeIt;
        if (!MoveTo(std::move(fd), Way::Down, error))
            return false;
    }
    // What a link of the last name led to is a folder ("/").
    if (toName) {
        error = EISDIR;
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
