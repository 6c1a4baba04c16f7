#include "PathWalk.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// As many links as the system follows in one path before it calls it a loop.
constexpr int kMaxLinks = 40;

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

void Split(const std::string& text, std::deque<std::string>& names) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos)
            slash = text.size();
        const std::string name = text.substr(start, slash - start);
        if (!name.empty() && name != ".")
            names.push_back(name);
        start = slash + 1;
    }
}

// Whether the path names a folder by its form: it ends in "/", "." or "..".
bool EndsInFolder(const std::string& path) {
    if (path.empty() || path.back() == '/')
        return true;
    const std::size_t slash = path.rfind('/');
    const std::string last = path.substr(slash == std::string::npos ? 0 : slash + 1);
    return last == "." || last == "..";
}

FileDescriptor OpenPath(int at, const char* name, int flags) {
    return FileDescriptor(::openat(at, name, O_PATH | O_CLOEXEC | flags));
}

} // namespace

PathWalk::PathWalk(std::string path) : path_(std::move(path)) {}

bool PathWalk::Trusted(uid_t owner, const struct stat& folder) {
    if (!SharedSticky(folder))
        return true;
    return owner != OverflowUid() && (owner == ::geteuid() || owner == folder.st_uid);
}

bool PathWalk::Start(int& error) {
    steps_.clear();
    links_ = 0;
    madeLast_ = false;
    exists_ = false;
    examinedFile_.Reset();
    name_.clear();
    if (path_.empty()) {
        error = ENOENT;
        return false;
    }
    const bool absolute = path_[0] == '/';
    walked_ = absolute ? "/" : "";
    std::deque<std::string> names;
    Split(path_, names);
    for (std::string& name : names)
        steps_.push_back({std::move(name), false});
    return MoveTo(OpenPath(AT_FDCWD, absolute ? "/" : ".", O_DIRECTORY), false, error);
}

bool PathWalk::MoveTo(FileDescriptor fd, bool checked, int& error) {
    struct stat st {};
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) {
        error = errno;
        return false;
    }
    if (checked && !Trusted(st.st_uid, folderStat_)) {
        error = EACCES;
        return false;
    }
    folder_ = std::move(fd);
    folderStat_ = st;
    return true;
}

bool PathWalk::Follow(int fd, int& error) {
    if (++links_ > kMaxLinks) {
        error = ELOOP;
        return false;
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
    std::deque<std::string> names;
    Split(text, names);
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        steps_.push_front({*name, true});
    // An absolute link starts again from the root.
    return text[0] != '/' || MoveTo(OpenPath(AT_FDCWD, "/", O_DIRECTORY), false, error);
}

bool PathWalk::Up(int& error) {
    // The way back up leads to a folder already passed, or above the working folder.
    return MoveTo(OpenPath(folder_.Get(), "..", O_DIRECTORY), false, error);
}

bool PathWalk::ToFolder(int& error, std::vector<std::string>* made, bool lastOnly) {
    return Walk(false, made, lastOnly, error);
}

bool PathWalk::ToName(int& error) {
    if (EndsInFolder(path_)) {
        if (!Walk(false, nullptr, false, error))
            return false;
        error = EISDIR;
        return false;
    }
    return Walk(true, nullptr, false, error);
}

bool PathWalk::Walk(bool toName, std::vector<std::string>* made, bool lastOnly, int& error) {
    if (!Start(error))
        return false;
    while (!steps_.empty()) {
        const Step step = steps_.front();
        steps_.pop_front();
        const bool last = steps_.empty();
        if (!step.fromLink)
            walked_ += (walked_.empty() || walked_.back() == '/' ? "" : "/") + step.name;
        if (step.name == "..") {
            if (!Up(error))
                return false;
            if (toName && last) {
                error = EISDIR;
                return false;
            }
            continue;
        }
        FileDescriptor fd = OpenPath(folder_.Get(), step.name.c_str(), O_NOFOLLOW);
        if (!fd.Valid() && errno == ENOENT) {
            if (toName && last) {
                name_ = step.name;
                exists_ = false;
                return true;
            }
            if (made != nullptr && !step.fromLink && (!lastOnly || last)) {
                const std::size_t before = made->size();
                if (!Make(step.name, *made, error))
                    return false;
                madeLast_ = last && made->size() > before;
                fd = OpenPath(folder_.Get(), step.name.c_str(), O_NOFOLLOW);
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
                error = EACCES;
                return false;
            }
            if (!Follow(fd.Get(), error))
                return false;
            continue;
        }
        if (toName && last) {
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
        if (!MoveTo(std::move(fd), true, error))
            return false;
    }
    // A link of the last name led to a folder ("/", ".").
    if (toName) {
        error = EISDIR;
        return false;
    }
    return true;
}

bool PathWalk::Make(const std::string& name, std::vector<std::string>& made, int& error) {
    if (::mkdirat(folder_.Get(), name.c_str(), 0777) != 0) {
        // Made meanwhile by someone else: examined like any folder that was there.
        if (errno == EEXIST)
            return true;
        error = errno;
        return false;
    }
    made.push_back(walked_);
    // The new folder lasts a power cut once the folder it was made in is synced.
    const int parent = ::openat(folder_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent >= 0) {
        ::fsync(parent);
        ::close(parent);
    }
    return true;
}

} // namespace platform
