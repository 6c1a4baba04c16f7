#include "platform/PathWalk.h"
#include "platform/FileDescriptor.h"
#include "platform/FileWrite.h"

#include "support/OwnMounts.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace platform;
using testsupport::ReadFile;
using testsupport::TempDir;
namespace fs = std::filesystem;

namespace {

// A user that is neither the one who walks nor root.
constexpr uid_t kAnotherUser = 4242;

// Where a walk or the kernel's open ends: the file it holds, or its error.
struct Landing {
    int error = 0;
    std::pair<dev_t, ino_t> file{};
    bool operator==(const Landing&) const = default;
};

Landing At(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {errno, {}};
    return {0, {st.st_dev, st.st_ino}};
}

std::string Text(const Landing& landing) {
    if (landing.error != 0)
        return ReasonText(landing.error);
    return "file " + std::to_string(landing.file.first) + ":" + std::to_string(landing.file.second);
}

// The kernel's own open of path. A path of PATH_MAX bytes or more, which it takes in one piece
// no more, is opened in pieces cut at a "/", each from the folder the one before reached.
FileDescriptor KernelOpen(const std::string& path, int flags) {
    FileDescriptor folder;
    std::string rest = path;
    while (rest.size() >= PATH_MAX) {
        const std::size_t cut = rest.rfind('/', PATH_MAX - 1);
        FileDescriptor next(::openat(folder.Valid() ? folder.Get() : AT_FDCWD, rest.substr(0, cut).c_str(),
                                     O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!next.Valid())
            return next;
        folder = std::move(next);
        rest.erase(0, cut + 1);
    }
    return FileDescriptor(
        ::openat(folder.Valid() ? folder.Get() : AT_FDCWD, rest.c_str(), flags | O_CLOEXEC, 0666));
}

struct WalkRow {
    std::string name;
    std::string path; // a relative one from the rows' working folder
    // Where the rule of shared folders refuses, its reason, for the walk to a folder and the
    // walk to a name a write takes; nothing where the walk lands where the kernel does.
    std::optional<int> folderRefusal = std::nullopt;
    std::optional<int> nameRefusal = std::nullopt;
};

// The walk to a folder against the kernel's open of the path as a folder: "" when they agree.
std::string FolderLanding(const WalkRow& row) {
    PathWalk walk(row.path);
    int error = 0;
    const Landing walked = walk.ToFolder(error) ? At(walk.Folder()) : Landing{error, {}};
    Landing expected{row.folderRefusal.value_or(0), {}};
    // After the walk: the walk itself must mount an automount point on the way.
    if (!row.folderRefusal) {
        const FileDescriptor kernel = KernelOpen(row.path, O_PATH | O_DIRECTORY);
        expected = kernel.Valid() ? At(kernel.Get()) : Landing{errno, {}};
    }
    return walked == expected ? "" : "to a folder: " + Text(walked) + ", expected " + Text(expected) + ".";
}

// The walk to a name, and the writer's answer where it lands, against the kernel's open of the
// path to write it, which makes the file where it is missing: "" when they agree.
std::string NameLanding(const WalkRow& row) {
    PathWalk walk(row.path);
    int error = 0;
    const bool walked = walk.ToName(error);
    int refused = 0;
    const bool writable = walked && CanReplaceFile(row.path, refused);
    Landing expected{row.nameRefusal.value_or(0), {}};
    if (!row.nameRefusal) {
        const FileDescriptor kernel = KernelOpen(row.path, O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY);
        expected = kernel.Valid() ? At(kernel.Get()) : Landing{errno, {}};
    }
    Landing landed{walked ? refused : error, {}};
    // Where the rule refuses, the write itself is refused with the same words, and writes nothing.
    int written = 0;
    if (row.nameRefusal && ReplaceFile(row.path, "new", written) == ReplaceResult::Ok)
        landed = {0, {}};
    else if (row.nameRefusal && written != landed.error)
        landed = {written, {}};
    if (writable && walk.Exists()) {
        landed = At(walk.ExaminedFile());
    } else if (writable) {
        // The kernel made the file where the walk found nothing: in the folder it reached.
        struct stat st {};
        landed = ::fstatat(walk.Folder(), walk.Name().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0
                     ? Landing{0, {st.st_dev, st.st_ino}}
                     : Landing{errno, {}};
        ::unlinkat(walk.Folder(), walk.Name().c_str(), 0);
    }
    return landed == expected ? "" : "to a name: " + Text(landed) + ", expected " + Text(expected) + ".";
}

// Every row, walked as the unprivileged user from the working folder the descriptor holds:
// true when each lands as expected. Those that do not are printed.
std::optional<bool> LandAsTheKernel(int workingFolder, const std::vector<WalkRow>& rows) {
    return testsupport::AsUnprivilegedUser([&] {
        if (::fchdir(workingFolder) != 0)
            return false;
        bool all = true;
        for (const WalkRow& row : rows) {
            const std::string folder = FolderLanding(row);
            const std::string name = NameLanding(row);
            if (!folder.empty() || !name.empty())
                std::fprintf(stderr, "%s: %s %s\n", row.name.c_str(), folder.c_str(), name.c_str());
            all = all && folder.empty() && name.empty();
        }
        return all;
    });
}

FileDescriptor Held(const fs::path& path, int flags = 0) {
    return FileDescriptor(::open(path.c_str(), O_PATH | O_CLOEXEC | flags));
}

// The things of the trees below, made by root for owner.
void Folder(const fs::path& path, mode_t mode, uid_t owner = 0) {
    fs::create_directory(path);
    ::chmod(path.c_str(), mode);
    EXPECT_EQ(::lchown(path.c_str(), owner, static_cast<gid_t>(-1)), 0) << path;
}

void File(const fs::path& path, uid_t owner = 0) {
    testsupport::WriteFile(path.string(), "old");
    ::chmod(path.c_str(), 0666);
    EXPECT_EQ(::lchown(path.c_str(), owner, static_cast<gid_t>(-1)), 0) << path;
}

void Link(const std::string& to, const fs::path& path, uid_t owner = 0) {
    fs::create_symlink(to, path);
    EXPECT_EQ(::lchown(path.c_str(), owner, static_cast<gid_t>(-1)), 0) << path;
}

std::string ProcFd(const FileDescriptor& fd) {
    return "/proc/self/fd/" + std::to_string(fd.Get());
}

} // namespace

// A tree of folders, files and links of every form, walked to each of its names: where the rule
// of shared folders refuses nothing, both walks land on the file the kernel's own open of the
// path lands on, or fail with its error; in a shared sticky folder the rule refuses another
// user's link, folder and file, and says which.
TEST(PathWalk, LandsWhereTheKernelLandsOrRefusesAsTheRuleSays) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to make the links, folders and files of other users";
    TempDir dir;
    const fs::path t = dir.Path();
    const std::string top = t.string();
    const uid_t me = testsupport::UnprivilegedUid();
    ::chmod(top.c_str(), 0755);
    Folder(t / "d", 0777);
    File(t / "d/f");
    Folder(t / "d/sub", 0777);
    Folder(t / "ro", 0755);
    File(t / "ro/f");
    Folder(t / "s", 0711);
    File(t / "s/f");
    Folder(t / "s/sub", 0777);
    Folder(t / "x", 0700);
    File(t / "x/f");
    File(t / "f");
    const std::string n255(255, 'n');
    File(t / "d" / n255);
    // Links of every form.
    Link("d", t / "mine", me);
    Link("d", t / "roots");
    Link("d/f", t / "tofile");
    Link(top + "/d", t / "abs");
    Link("c2", t / "c1");
    Link("c3", t / "c2");
    Link("d", t / "c3");
    for (int i = 0; i < 40; ++i)
        Link("k" + std::to_string(i + 1), t / ("k" + std::to_string(i)));
    Link("d", t / "k40");
    Link("l2", t / "l1");
    Link("l1", t / "l2");
    Link("../../f", t / "d/sub/up");
    Link("d/sub/..", t / "dd");
    Link("d/newfile", t / "dang");
    Link("missing/x", t / "dangdir");
    Link("d/", t / "tdir");
    Link("d/new/", t / "tnew");
    Link("d/f/", t / "tfile");
    Link("d/.", t / "tdotdir");
    Link("d/new/.", t / "tdotnew");
    Link("d/f/.", t / "tdotfile");
    Link("/", t / "root");
    Link(".", t / "dot");
    // Beyond PATH_MAX: 25 folders of 200-byte names, a file and a link back up to the top.
    Folder(t / "deep", 0777);
    std::string deep = top + "/deep";
    {
        const std::string name(200, 'p');
        FileDescriptor at = Held(t / "deep", O_DIRECTORY);
        for (int i = 0; i < 25; ++i) {
            ASSERT_EQ(::mkdirat(at.Get(), name.c_str(), 0777), 0);
            at = FileDescriptor(::openat(at.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            deep += "/" + name;
        }
        const FileDescriptor file(::openat(at.Get(), "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
        ::fchmod(file.Get(), 0666);
        std::string back;
        for (int i = 0; i < 26; ++i)
            back += "../";
        ASSERT_EQ(::symlinkat((back + "d").c_str(), at.Get(), "back"), 0);
    }
    ASSERT_GT(deep.size(), std::size_t{PATH_MAX});
    // A sticky folder others may write, of root's.
    Folder(t / "sh", 01777);
    Link("../d", t / "sh/mine", me);
    Link("../d", t / "sh/roots");
    Link("../d", t / "sh/theirs", kAnotherUser);
    Link("../d/f", t / "sh/theirlast", kAnotherUser);
    Folder(t / "sh/theirdir", 0777, kAnotherUser);
    File(t / "sh/theirdir/f", me);
    Folder(t / "sh/mydir", 0777, me);
    File(t / "sh/mydir/f", me);
    File(t / "sh/theirfile", kAnotherUser);
    File(t / "sh/rootfile");
    File(t / "sh/myfile", me);
    // Held by the process that walks: a folder, a removed folder and a removed file.
    const FileDescriptor heldFolder = Held(t / "d", O_DIRECTORY);
    Folder(t / "gone", 0777);
    const FileDescriptor removedFolder = Held(t / "gone", O_DIRECTORY);
    fs::remove(t / "gone");
    File(t / "gonefile", me);
    const FileDescriptor removedFile = Held(t / "gonefile");
    fs::remove(t / "gonefile");

    const std::string name = t.filename().string();
    const std::vector<WalkRow> rows = {
        {"a file", top + "/d/f"},
        {"a folder", top + "/d/sub"},
        {"a new name", top + "/d/new"},
        {"a file in a folder that takes no new file", top + "/ro/f"},
        {"a new name in a folder that takes no new file", top + "/ro/new"},
        {"doubled slashes and dots", top + "//d/.//./f"},
        {"a folder and a slash", top + "/d/"},
        {"a file and a slash", top + "/d/f/"},
        {"a new name and a slash", top + "/d/new/"},
        {"a folder and a dot", top + "/d/."},
        {"a file and a dot", top + "/d/f/."},
        {"a new name and a dot", top + "/d/new/."},
        {"steps up", top + "/d/sub/../../d/f"},
        {"a step up at the end", top + "/d/sub/.."},
        {"steps up above the root", "/../.." + top + "/d/f"},
        {"a file on the way", top + "/f/x"},
        {"a missing folder on the way", top + "/missing/x"},
        {"a file in a search-only folder", top + "/s/f"},
        {"through a search-only folder", top + "/s/sub"},
        {"a folder the user may not search", top + "/x/f"},
        {"a name and a slash in a folder the user may not search", top + "/x/f/"},
        {"a dot in a folder the user may not search", top + "/x/."},
        {"a step up in a folder the user may not search", top + "/x/.."},
        {"a name of 255 bytes", top + "/d/" + n255},
        {"a new name of 255 bytes", top + "/d/" + std::string(255, 'm')},
        {"a name of 256 bytes", top + "/d/" + std::string(256, 'm')},
        {"a folder beyond PATH_MAX", deep},
        {"a file beyond PATH_MAX", deep + "/f"},
        {"a new name beyond PATH_MAX", deep + "/new"},
        {"a link up from beyond PATH_MAX", deep + "/back/f"},
        {"the user's own link", top + "/mine/f"},
        {"root's link", top + "/roots/f"},
        {"a link to a file as the last name", top + "/tofile"},
        {"a link to a folder as the last name", top + "/mine"},
        {"an absolute link", top + "/abs/f"},
        {"a chain of links", top + "/c1/f"},
        {"40 links", top + "/k1/f"},
        {"41 links", top + "/k0/f"},
        {"a loop", top + "/l1/f"},
        {"a loop as the last name", top + "/l1"},
        {"a link with steps up", top + "/d/sub/up"},
        {"a link that ends in a step up", top + "/dd/f"},
        {"a dangling link", top + "/dang"},
        {"a dangling link into a missing folder", top + "/dangdir"},
        {"a link to a folder and a slash", top + "/tdir"},
        {"a link to a new name and a slash", top + "/tnew"},
        {"a link to a file and a slash", top + "/tfile"},
        {"a link to a folder and a slash, on the way", top + "/tdir/f"},
        {"a link to a folder and a dot", top + "/tdotdir"},
        {"a link to a new name and a dot", top + "/tdotnew"},
        {"a link to a file and a dot", top + "/tdotfile"},
        {"a link to the root", top + "/root"},
        {"a link to the root, on the way", top + "/root" + top + "/d/f"},
        {"a link to its own folder", top + "/dot"},
        {"shared folder, the user's own link", top + "/sh/mine/f"},
        {"shared folder, the folder owner's link", top + "/sh/roots/f"},
        {"shared folder, another user's link", top + "/sh/theirs/f", kOthersLink, kOthersLink},
        {"shared folder, another user's link as the last name", top + "/sh/theirlast", kOthersLink,
         kOthersLink},
        {"shared folder, another user's folder", top + "/sh/theirdir/f", kOthersFolder, kOthersFolder},
        // A write's last name is not passed: a folder there is refused as the kernel refuses it.
        {"shared folder, another user's folder as the last name", top + "/sh/theirdir", kOthersFolder},
        {"shared folder, another user's file", top + "/sh/theirfile", std::nullopt, kOthersFile},
        {"shared folder, the folder owner's file", top + "/sh/rootfile"},
        {"shared folder, the user's own file", top + "/sh/myfile"},
        {"shared folder, the user's own folder", top + "/sh/mydir/f"},
        {"shared folder, a step up after the user's own link", top + "/sh/mine/../f"},
        {"the working folder through /proc", "/proc/self/cwd"},
        {"a file through /proc's working folder", "/proc/self/cwd/d/f"},
        {"through /proc's root", "/proc/self/root" + top + "/d/f"},
        {"through a /proc link to a folder", ProcFd(heldFolder) + "/f"},
        {"a /proc link to a removed folder", ProcFd(removedFolder)},
        {"a /proc link to a removed file as the last name", ProcFd(removedFile)},
        {"a step up after a /proc link", "/proc/self/cwd/../" + name + "/d/f"},
        {"a relative path", "d/f"},
        {"a relative path up and down", "d/sub/../../f"},
        {"a relative new name", "d/new"},
        {"the working folder", "."},
        {"above the working folder", "../" + name + "/d/f"},
        {"a relative link", "mine/f"},
        {"an empty path", ""},
    };
    const std::optional<bool> ok = LandAsTheKernel(Held(t, O_DIRECTORY).Get(), rows);
    ASSERT_TRUE(ok.has_value()) << "cannot drop root privileges here";
    EXPECT_TRUE(*ok);
}

namespace {

// A process of the user's, its working folder the one given, until it is dropped: its /proc
// folder leads there. The pid stays 0 where it cannot be made.
class ProcessIn {
public:
    explicit ProcessIn(const fs::path& folder) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const uid_t user = testsupport::UnprivilegedUid();
            const bool set = ::chdir(folder.c_str()) == 0 && ::setgroups(0, nullptr) == 0 &&
                             ::setgid(user) == 0 && ::setuid(user) == 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0 &&
                             ::prctl(PR_SET_PDEATHSIG, SIGKILL) == 0;
            const bool told = set && ::write(ready[1], "1", 1) == 1;
            ::_exit(told ? (::pause(), 0) : 2);
        }
        ::close(ready[1]);
        char byte = 0;
        if (pid_ > 0 && ::read(ready[0], &byte, 1) != 1)
            Stop();
        ::close(ready[0]);
    }
    ~ProcessIn() { Stop(); }
    ProcessIn(const ProcessIn&) = delete;
    ProcessIn& operator=(const ProcessIn&) = delete;
    pid_t Pid() const { return pid_ > 0 ? pid_ : 0; }

private:
    void Stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
    }
    pid_t pid_ = 0;
};

} // namespace

// A folder that the kernel hands the walk, the working folder or where a /proc link leads, is
// checked by where it stands, whatever the spelling: from inside another user's folder in a
// shared folder nothing is written, through their link or into their folder, and no file of
// theirs is written through /proc; from inside the user's own, the walk lands where the kernel
// does. Below a folder the user may not search, a write the kernel would make is refused for it;
// one the kernel refuses is refused with the kernel's error.
TEST(PathWalk, AFolderTheKernelHandsOverIsCheckedByWhereItStands) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to make the folders and links of other users";
    TempDir dir;
    const fs::path t = dir.Path();
    const uid_t me = testsupport::UnprivilegedUid();
    ::chmod(t.c_str(), 0755);
    Folder(t / "sh", 01777);
    Folder(t / "sh/mine", 0777, me);
    File(t / "sh/mine/notes", me);
    Folder(t / "sh/theirs", 0777, kAnotherUser);
    Link("../mine", t / "sh/theirs/lk", kAnotherUser);
    File(t / "sh/theirfile", kAnotherUser);
    Folder(t / "home", 0755, me);
    File(t / "home/DUNMIR.v", me);
    Link((t / "home").string(), t / "sh/theirs/home", kAnotherUser);
    // Deeper below their folder than a path the system gives in one piece, one folder on the
    // way unreadable: the working folder's path cannot even be asked for.
    FileDescriptor deep = Held(t / "sh/theirs", O_DIRECTORY);
    std::string up;
    for (int i = 0; i < 25; ++i) {
        const std::string name(200, 'p');
        ASSERT_EQ(::mkdirat(deep.Get(), name.c_str(), 0777), 0);
        ASSERT_EQ(::fchownat(deep.Get(), name.c_str(), me, static_cast<gid_t>(-1), AT_SYMLINK_NOFOLLOW), 0);
        deep = FileDescriptor(::openat(deep.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (i == 12) {
            ASSERT_EQ(::chmod(ProcFd(deep).c_str(), 0311), 0);
        }
        up += "../";
    }
    // Below a folder the user may not search.
    Folder(t / "hidden", 0700);
    Folder(t / "hidden/w", 0777, me);
    File(t / "hidden/w/f", me);
    Folder(t / "gone", 0777, me);
    const FileDescriptor removed = Held(t / "gone", O_DIRECTORY);
    fs::remove(t / "gone");
    // What the rows name through /proc and /dev/fd: their folder, their file, and the folder
    // below the one the user may not search, held open; a process of the user's in their folder.
    const FileDescriptor theirFolder = Held(t / "sh/theirs", O_DIRECTORY);
    const FileDescriptor theirFile = Held(t / "sh/theirfile");
    const FileDescriptor hiddenFolder = Held(t / "hidden/w", O_DIRECTORY);
    const ProcessIn other(t / "sh/theirs");
    ASSERT_NE(other.Pid(), 0);
    const std::string fdFolder = std::to_string(theirFolder.Get());
    const std::string fdFile = std::to_string(theirFile.Get());
    const std::string cwd = "/proc/" + std::to_string(other.Pid()) + "/cwd";
    const FileDescriptor inTheirs = Held(t / "sh/theirs", O_DIRECTORY);
    const FileDescriptor inMine = Held(t / "sh/mine", O_DIRECTORY);
    struct Case {
        int workingFolder;
        std::vector<WalkRow> rows;
    };
    const Case cases[] = {
        {inTheirs.Get(),
         {{"inside another user's folder, a new name", "rel", kOthersFolder, kOthersFolder},
          {"inside another user's folder, that folder", ".", kOthersFolder, kOthersFolder},
          {"inside another user's folder, that user's link", "lk/notes", kOthersFolder, kOthersFolder},
          {"through /proc/self/cwd, that user's link", "/proc/self/cwd/home/DUNMIR.v", kOthersFolder,
           kOthersFolder},
          {"through /proc/self/cwd, a new name", "/proc/self/cwd/y", kOthersFolder, kOthersFolder},
          {"through /proc/thread-self/cwd", "/proc/thread-self/cwd/home/DUNMIR.v", kOthersFolder,
           kOthersFolder},
          {"through another process's /proc/PID/cwd", cwd + "/home/DUNMIR.v", kOthersFolder, kOthersFolder},
          {"through /dev/fd, a folder", "/dev/fd/" + fdFolder + "/z", kOthersFolder, kOthersFolder},
          {"through /proc/self/fd, that user's file", "/proc/self/fd/" + fdFile, std::nullopt,
           kOthersFileThroughProc},
          {"through /dev/fd, that user's file", "/dev/fd/" + fdFile, std::nullopt, kOthersFileThroughProc}}},
        {deep.Get(),
         {{"deep inside another user's folder, a new name", "rel", kOthersFolder, kOthersFolder},
          {"deep inside another user's folder, that user's link", up + "home/DUNMIR.v", kOthersFolder,
           kOthersFolder}}},
        {inMine.Get(),
         {{"inside the user's folder, a file", "notes"},
          {"inside the user's folder, up and back", "../mine/notes"},
          {"inside the user's folder, up and into another user's", "../theirs/x", kOthersFolder,
           kOthersFolder}}},
        {hiddenFolder.Get(),
         {{"below a folder the user may not search, a file", "f", std::nullopt, kAboveWorkingFolder},
          {"below a folder the user may not search, a new name", "new", std::nullopt, kAboveWorkingFolder},
          {"below a folder the user may not search, that folder", ".", kAboveWorkingFolder},
          {"below a folder the user may not search, a new name and a slash", "new/"},
          {"below a folder the user may not search, a step up", "..", kAboveWorkingFolder},
          {"below a folder the user may not search, up and back", "../w/f"},
          {"below a folder the user may not search, through /proc",
           "/proc/self/fd/" + std::to_string(hiddenFolder.Get()) + "/f", std::nullopt, kAboveProcLink},
          {"below a folder the user may not search, the folder through /proc",
           "/proc/self/fd/" + std::to_string(hiddenFolder.Get()), kAboveProcLink}}},
        {removed.Get(), {{"a removed working folder", "."}, {"a new name in a removed working folder", "x"}}},
    };
    for (const Case& c : cases) {
        const std::optional<bool> ok = LandAsTheKernel(c.workingFolder, c.rows);
        ASSERT_TRUE(ok.has_value()) << "cannot drop root privileges here";
        EXPECT_TRUE(*ok) << c.rows.front().name;
    }
    // Nothing of theirs, nor of the user's through their links, was written.
    EXPECT_EQ(ReadFile((t / "sh/mine/notes").string()), "old");
    EXPECT_EQ(ReadFile((t / "home/DUNMIR.v").string()), "old");
    EXPECT_EQ(ReadFile((t / "sh/theirfile").string()), "old");
    std::vector<std::string> theirs;
    for (const auto& entry : fs::directory_iterator(t / "sh/theirs"))
        theirs.push_back(entry.path().filename().string());
    std::sort(theirs.begin(), theirs.end());
    EXPECT_EQ(theirs, (std::vector<std::string>{"home", "lk", std::string(200, 'p')}));
}

namespace {

// The rows of a mount, walked from the top folder or from the working folder held here.
struct MountRows {
    std::vector<WalkRow> rows;
    FileDescriptor workingFolder = {};
};

// A mount the rows need, in a mount namespace of the test's own. make mounts it in the top
// folder and gives the rows, or nothing where this machine cannot make it.
struct MountCase {
    const char* name;
    const char* cannot; // why the rows are skipped then
    std::function<std::optional<MountRows>(const fs::path& top)> make;
};

std::optional<MountRows> MountCrossed(const fs::path& t) {
    Folder(t / "d", 0777);
    File(t / "d/f");
    Folder(t / "mnt", 0755);
    if (::mount("none", (t / "mnt").c_str(), "tmpfs", 0, "mode=0777") != 0)
        return std::nullopt;
    Folder(t / "mnt/a", 0777);
    File(t / "mnt/f");
    const std::string top = t.string();
    return MountRows{{
        {"the top of a mount", top + "/mnt"},
        {"into a mount", top + "/mnt/a"},
        {"a file on a mount", top + "/mnt/f"},
        {"a new name on a mount", top + "/mnt/a/new"},
        {"out of a mount by steps up", top + "/mnt/a/../../d/f"},
        {"a step up from the top of a mount", top + "/mnt/.."},
    }};
}

std::optional<MountRows> NoSymFollow(const fs::path& t) {
    Folder(t / "d", 0777);
    File(t / "d/f");
    Folder(t / "nsf", 0755);
    if (::mount("none", (t / "nsf").c_str(), "tmpfs", MS_NOSYMFOLLOW, "mode=0777") != 0)
        return std::nullopt;
    Folder(t / "nsf/t", 0777);
    Link("t", t / "nsf/L");
    Link(t.string() + "/d", t / "nsf/abs");
    Link("nsf/t", t / "tonsf");
    const std::string top = t.string();
    return MountRows{{
        {"a link on a nosymfollow mount", top + "/nsf/L/p"},
        {"a link on a nosymfollow mount as the last name", top + "/nsf/L"},
        {"an absolute link on a nosymfollow mount", top + "/nsf/abs/f"},
        {"no link on a nosymfollow mount", top + "/nsf/t/p"},
        {"a link elsewhere into a nosymfollow mount", top + "/tonsf/p"},
    }};
}

// A fresh debugfs mounts the tracing file system on its folder "tracing" when it is first
// walked through.
std::optional<MountRows> Automount(const fs::path& t) {
    Folder(t / "dbg", 0755);
    struct stat st {};
    if (::mount("none", (t / "dbg").c_str(), "debugfs", 0, "mode=0755") != 0 ||
        ::lstat((t / "dbg/tracing").c_str(), &st) != 0)
        return std::nullopt;
    const std::string top = t.string();
    return MountRows{{
        {"an automount point", top + "/dbg/tracing"},
        {"past an automount point", top + "/dbg/tracing/x"},
    }};
}

// A process of the user's in a mount namespace of its own, with a file system mounted over a
// folder of the tree and its working folder there: a /proc link of its leads into what it sees.
std::optional<MountRows> OtherMountNamespace(const fs::path& t) {
    Folder(t / "ns", 0755);
    int ready[2];
    if (::pipe(ready) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const uid_t user = testsupport::UnprivilegedUid();
        const pid_t parent = ::getppid();
        const bool set = ::unshare(CLONE_NEWNS) == 0 &&
                         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         ::mount("none", (t / "ns").c_str(), "tmpfs", 0, "mode=0777") == 0 &&
                         ::mkdir((t / "ns/inside").c_str(), 0777) == 0 &&
                         ::chmod((t / "ns/inside").c_str(), 0777) == 0 && ::chdir((t / "ns").c_str()) == 0 &&
                         ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0 &&
                         ::prctl(PR_SET_DUMPABLE, 1) == 0 && ::prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 &&
                         ::getppid() == parent;
        const bool told = set && ::write(ready[1], "1", 1) == 1;
        ::_exit(told ? (::pause(), 0) : 2);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool set = pid > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (!set)
        return std::nullopt;
    const std::string cwd = "/proc/" + std::to_string(pid) + "/cwd";
    return MountRows{{
        {"a /proc link into another mount namespace", cwd + "/inside"},
        {"a new name through a /proc link into another mount namespace", cwd + "/inside/p"},
    }};
}

// The working folder, and the folder it is in, covered by a mount made after the walk's process
// came there: a relative path starts from the folder below the mount, as the kernel's does.
std::optional<MountRows> CoveredWorkingFolder(const fs::path& t, const fs::path& covered) {
    Folder(t / "p", 0777);
    Folder(t / "p/w", 0777);
    File(t / "p/w/f");
    FileDescriptor working = Held(t / "p/w", O_DIRECTORY);
    if (::mount("none", covered.c_str(), "tmpfs", 0, "mode=0777") != 0)
        return std::nullopt;
    return MountRows{{
                         {"a file in a covered working folder", "f"},
                         {"a new name in a covered working folder", "new"},
                         {"a covered working folder", "."},
                         {"up from a covered working folder and back", "../w/f"},
                     },
                     std::move(working)};
}

std::optional<MountRows> WorkingFolderCovered(const fs::path& t) {
    return CoveredWorkingFolder(t, t / "p/w");
}

std::optional<MountRows> ParentCovered(const fs::path& t) {
    return CoveredWorkingFolder(t, t / "p");
}

const MountCase kMountCases[] = {
    {"AMountCrossed", "this machine cannot mount a tmpfs", &MountCrossed},
    {"ANoSymFollowMount", "this machine cannot mount a tmpfs with nosymfollow", &NoSymFollow},
    {"AnAutomountPoint", "this machine cannot mount a debugfs with a tracing folder to automount",
     &Automount},
    {"AProcLinkIntoAnotherMountNamespace", "this machine gives no mount namespace to a second process",
     &OtherMountNamespace},
    {"AWorkingFolderCoveredByAMount", "this machine cannot mount a tmpfs", &WorkingFolderCovered},
    {"AWorkingFolderWhoseFolderIsCoveredByAMount", "this machine cannot mount a tmpfs", &ParentCovered},
};

void PrintTo(const MountCase& c, std::ostream* out) {
    *out << c.name;
}

class PathWalkAcross : public testing::TestWithParam<MountCase> {};

} // namespace

// Where a mount is on the way, the walks land where the kernel does too: across it, on one
// that follows no link, at an automount point, in another mount namespace through /proc, and
// from a working folder that a mount covers.
TEST_P(PathWalkAcross, LandsWhereTheKernelLands) {
    const MountCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to mount";
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    const std::optional<bool> ok = testsupport::InOwnMountNamespace([&]() -> std::optional<bool> {
        const std::optional<MountRows> rows = c.make(dir.Path());
        if (!rows)
            return std::nullopt;
        const FileDescriptor top = Held(dir.Path(), O_DIRECTORY);
        return LandAsTheKernel(rows->workingFolder.Valid() ? rows->workingFolder.Get() : top.Get(),
                               rows->rows);
    });
    if (!ok)
        GTEST_SKIP() << c.cannot;
    EXPECT_TRUE(*ok);
}

INSTANTIATE_TEST_SUITE_P(, PathWalkAcross, testing::ValuesIn(kMountCases),
                         [](const testing::TestParamInfo<MountCase>& info) { return info.param.name; });

namespace {

// Moves the folder a between pub and away, and back, in a loop, as another user could.
[[noreturn]] void MoveInALoop(const fs::path& t) {
    const std::string there = (t / "pub/a").string();
    const std::string away = (t / "away/a").string();
    for (;;) {
        ::rename(there.c_str(), away.c_str());
        ::rename(away.c_str(), there.c_str());
    }
}

} // namespace

// A step up must reach the folder passed on the way down: while another moves the folder a
// into a folder of theirs, where their link "out" leads to the user's notes, and back, a
// write to pub/a/../out/notes goes to pub/out/notes or is refused, never through their link.
TEST(PathWalk, AStepUpReachesTheFolderPassedOnTheWayDown) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to move another user's folder";
    TempDir dir;
    const fs::path t = dir.Path();
    const uid_t me = testsupport::UnprivilegedUid();
    ::chmod(t.c_str(), 0755);
    Folder(t / "pub", 0777, me);
    Folder(t / "pub/a", 0777, me);
    Folder(t / "pub/out", 0777, me);
    Folder(t / "home", 0777, me);
    File(t / "home/notes", me);
    Folder(t / "away", 0777, kAnotherUser);
    Link(t.string() + "/home", t / "away/out", kAnotherUser);
    const pid_t mover = ::fork();
    if (mover == 0)
        MoveInALoop(t);
    const std::string target = t.string() + "/pub/a/../out/notes";
    const std::optional<bool> ok = testsupport::AsUnprivilegedUser([&] {
        bool all = true;
        for (int i = 0; i < 2000; ++i) {
            int error = -1;
            const bool written = ReplaceFile(target, "new", error) == ReplaceResult::Ok;
            const bool as = written || error == kTargetChanged || error == ENOENT;
            if (!as)
                std::fprintf(stderr, "write %d: %s\n", i, ReasonText(error).c_str());
            all = all && as;
        }
        return all;
    });
    ::kill(mover, SIGKILL);
    ::waitpid(mover, nullptr, 0);
    ASSERT_TRUE(ok.has_value()) << "cannot drop root privileges here";
    EXPECT_TRUE(*ok);
    EXPECT_EQ(ReadFile((t / "home/notes").string()), "old");
}

// The folders a run made are taken away relative to the folders they were made in, with all
// that is in them, however deep the path: what stood before stays, and so does a folder that
// another took the place of since.
TEST(MadeFolders, AreTakenAwayAtAnyDepth) {
    TempDir dir;
    const fs::path t = dir.Path();
    fs::create_directory(t / "kept");
    testsupport::WriteFile((t / "file").string(), "x");
    std::string deep = t.string() + "/kept";
    for (int i = 0; i < 25; ++i)
        deep += "/" + std::string(200, 'q');
    struct Case {
        std::string folder;
        bool made;                      // whether CreateFolders made it all
        std::size_t paths;              // the folders it says it made
        std::vector<std::string> after; // what the top folder holds once they are taken away
    };
    const Case cases[] = {
        {deep + "/out", true, 26, {"file", "kept"}},
        // Two folders made before a file on the way: they go again.
        {t.string() + "/new/x/../../file/out", false, 2, {"file", "kept"}},
    };
    for (const Case& c : cases) {
        MadeFolders made;
        std::error_code ec;
        EXPECT_EQ(CreateFolders(c.folder, ec, &made), c.made) << c.folder.substr(0, 80);
        EXPECT_EQ(made.Paths().size(), c.paths);
        if (c.made) {
            // What the run wrote there: files, and a folder of its own with a file in it.
            int error = 0;
            EXPECT_EQ(ReplaceFile(c.folder + "/DUNMIR.v", "v", error), ReplaceResult::Ok);
            EXPECT_TRUE(CreateFolder(c.folder + "/cdcm6208", ec));
            EXPECT_EQ(ReplaceFile(c.folder + "/cdcm6208/cdcm6208.v", "v", error), ReplaceResult::Ok);
        }
        made.Remove();
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(t))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.after);
        EXPECT_TRUE(fs::is_empty(t / "kept"));
    }
    // Another folder put in the place of the one made stays, with what it holds.
    MadeFolders made;
    std::error_code ec;
    ASSERT_TRUE(CreateFolders(t.string() + "/kept/new", ec, &made));
    fs::rename(t / "kept/new", t / "moved");
    fs::create_directory(t / "kept/new");
    testsupport::WriteFile((t / "kept/new/theirs").string(), "x");
    made.Remove();
    EXPECT_TRUE(fs::exists(t / "kept/new/theirs"));
    EXPECT_TRUE(fs::exists(t / "moved"));
}
