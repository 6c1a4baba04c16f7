#include "MadeFolders.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The folder name in the folder at, never through a link, and only when it is the one with id.
FileDescriptor OpenFolder(int at, const char* name, const FileId& id) {
    FileDescriptor fd(::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || FileId::Of(st) != id)
        return FileDescriptor();
    return fd;
}

// Takes away every entry of the folder that is no folder, up to the first folder, whose name it
// gives in sub ("" when none is left). False when an entry cannot go.
bool ClearFiles(int folder, std::string& sub) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (dir == nullptr) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    sub.clear();
    bool ok = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || ::unlinkat(folder, name.c_str(), 0) == 0)
            continue;
        ok = errno == EISDIR;
        if (ok)
            sub = name;
        break;
    }
    ::closedir(dir);
    return ok;
}

// Takes away the folder name in the folder at, when it is still the one with id, and all that is
// in it: down to a folder with no folder in it, which goes, then back up by "..", each time to
// the folder passed on the way down. Two folders are held at a time, whatever the depth.
void RemoveTree(int at, const std::string& name, const FileId& id) {
    struct Level {
        std::string name;
        FileId id;
    };
    std::vector<Level> levels{{name, id}};
    FileDescriptor parent(::fcntl(at, F_DUPFD_CLOEXEC, 0));
    FileDescriptor here = OpenFolder(at, name.c_str(), id);
    std::string sub;
    while (parent.Valid() && here.Valid() && ClearFiles(here.Get(), sub)) {
        if (!sub.empty()) {
            struct stat st {};
            if (::fstatat(here.Get(), sub.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                return;
            levels.push_back({sub, FileId::Of(st)});
            FileDescriptor down = OpenFolder(here.Get(), sub.c_str(), levels.back().id);
            parent = std::move(here);
            here = std::move(down);
            continue;
        }
        if (::unlinkat(parent.Get(), levels.back().name.c_str(), AT_REMOVEDIR) != 0)
            return;
        levels.pop_back();
        if (levels.empty())
            return;
        here = std::move(parent);
        parent = levels.size() == 1 ? FileDescriptor(::fcntl(at, F_DUPFD_CLOEXEC, 0))
                                    : OpenFolder(here.Get(), "..", levels[levels.size() - 2].id);
    }
}

} // namespace

void MadeFolders::Add(std::string path, int in, const std::string& name, FileId made) {
    struct stat st {};
    const bool inMade =
        ::fstat(in, &st) == 0 && std::find(made_.begin(), made_.end(), FileId::Of(st)) != made_.end();
    if (!inMade)
        tops_.push_back({FileDescriptor(::fcntl(in, F_DUPFD_CLOEXEC, 0)), name, made});
    paths_.push_back(std::move(path));
    made_.push_back(made);
}

void MadeFolders::Remove() {
    for (auto top = tops_.rbegin(); top != tops_.rend(); ++top)
        RemoveTree(top->in.Get(), top->name, top->id);
    tops_.clear();
    made_.clear();
    paths_.clear();
}

} // namespace platform
