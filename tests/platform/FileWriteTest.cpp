#include "platform/FileWrite.h"

#include "support/OwnMounts.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace platform;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One of the writer's system calls replaced for a while.
template <typename F, F (*Set)(F)> struct Seam {
    explicit Seam(F f) : previous(Set(f)) {}
    ~Seam() { Set(previous); }
    F previous;
};
using WriteSeam = Seam<WriteFunction, &SetWriteFunction>;
using ReserveSeam = Seam<ReserveFunction, &SetReserveFunction>;
using FreeSpaceSeam = Seam<FreeSpaceFunction, &SetFreeSpaceFunction>;
using RenameSeam = Seam<RenameFunction, &SetRenameFunction>;

int Fails(int error) {
    errno = error;
    return -1;
}

} // namespace

TEST(ReplaceFile, WritesTheWholeTextAndKeepsTheFilesMode) {
    TempDir dir;
    const std::string path = dir.File("blink.qpf");
    int error = -1;
    ASSERT_EQ(ReplaceFile(path, "first\r\n", error), ReplaceResult::Ok);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ReadFile(path), "first\r\n");
    ::chmod(path.c_str(), 0640);
    ASSERT_EQ(ReplaceFile(path, "second", error), ReplaceResult::Ok);
    EXPECT_EQ(ReadFile(path), "second");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Through a link the file it names is replaced; the link stays.
    fs::create_symlink(path, dir.File("link.qpf"));
    ASSERT_EQ(ReplaceFile(dir.File("link.qpf"), "third", error), ReplaceResult::Ok);
    EXPECT_TRUE(fs::is_symlink(dir.File("link.qpf")));
    EXPECT_EQ(ReadFile(path), "third");
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"blink.qpf", "link.qpf"}));
}

TEST(ReplaceFile, AFailedWriteLeavesThePreviousFileAndNoTemporaryOne) {
    struct Case {
        const char* name;
        WriteFunction write;
        ReplaceResult result;
        int error;
    };
    const Case cases[] = {
        {"short", [](int fd, const void* b, std::size_t n) { return ::write(fd, b, n / 2); },
         ReplaceResult::ShortWrite, ENOSPC},
        {"disk full",
         [](int, const void*, std::size_t) -> ssize_t {
             errno = ENOSPC;
             return -1;
         },
         ReplaceResult::WriteFailed, ENOSPC},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("blink.qsf");
        WriteFile(path, "previous");
        int error = 0;
        {
            WriteSeam cut(c.write);
            EXPECT_EQ(ReplaceFile(path, "a longer new text", error), c.result) << c.name;
        }
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(ReadFile(path), "previous") << c.name;
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"blink.qsf"}) << c.name;
    }
}

TEST(ReplaceFile, AWriteThatTakesPartOfTheBytesIsContinued) {
    TempDir dir;
    const std::string path = dir.File("blink.v");
    WriteFile(path, "previous");
    int error = -1;
    {
        WriteSeam few([](int fd, const void* b, std::size_t n) { return ::write(fd, b, n < 3 ? n : 3); });
        ASSERT_EQ(ReplaceFile(path, "module blink;\r\nendmodule\r\n", error), ReplaceResult::Ok);
    }
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ReadFile(path), "module blink;\r\nendmodule\r\n");
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"blink.v"});
}

namespace {

// A folder of its own for each row, that the user who writes may change.
fs::path RowFolder(const fs::path& top, int row) {
    const fs::path folder = top / std::to_string(row);
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0777);
    return folder;
}

std::string Made(const fs::path& path, const std::string& bytes, mode_t mode) {
    WriteFile(path.string(), bytes);
    ::chmod(path.c_str(), mode);
    return path.string();
}

// A file or link that belongs to owner, not to the one who makes it.
std::string Owned(const std::string& path, uid_t owner) {
    EXPECT_EQ(::lchown(path.c_str(), owner, static_cast<gid_t>(-1)), 0) << path;
    return path;
}

bool IsA(const std::string& path, mode_t type) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

uid_t OwnerOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_uid : static_cast<uid_t>(-1);
}

int MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return fd;
}

// Sets a file's inode flags (append-only, immutable); false where the file system has none.
bool SetFlags(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return set;
}

constexpr std::string_view kNew = "module blink;\r\nendmodule\r\n";
const std::string kPrevious = "the previous text, longer than the new one\r\n";
// A user that is neither the one who writes nor root.
constexpr uid_t kAnotherUser = 4242;

struct Row {
    std::string name;
    // Makes what the row starts from in its folder and gives the target's path; an empty
    // path where this machine's file system cannot make it.
    std::function<std::string(const fs::path& folder)> make;
    int error; // 0: written, else the reason of the refusal
    // What is there afterwards, seen by the user who wrote.
    std::function<bool(const fs::path& folder, const std::string& target)> after;
    bool needsRoot = false; // makes files of other users, or sets flags only root may
    bool ownMounts = false; // mounts something, in a mount namespace of its own
    bool inPlace = false;   // known to take no rename before one is tried
    std::function<void(const std::string& target)> undo = nullptr; // so that the folder can go
    // What walking to the target's folder and making it give: 0, or the reason of a refusal.
    int folderError = 0;
    WriteFunction during = nullptr; // writes the bytes, after doing what the row needs meanwhile
    bool userNamespace = false;     // written from a user namespace of its own
};

// The rows of a sticky folder that others may write, like the system's temporary folder,
// owned by root: links and files of the user who writes, of the folder's owner, of another.
std::vector<Row> SharedStickyRows() {
    const auto shared = [](const fs::path& f) { ::chmod(f.c_str(), 01777); };
    // The user's own file in a folder of its own, that a link in the shared folder names.
    const auto notes = [](const fs::path& f) {
        fs::create_directory(f / "home");
        ::chmod((f / "home").c_str(), 0777);
        return Owned(Made(f / "home/notes.txt", kPrevious, 0644), testsupport::UnprivilegedUid());
    };
    const auto link = [shared, notes](const char* to, uid_t owner) {
        return [=](const fs::path& f) {
            shared(f);
            notes(f);
            fs::create_symlink(to, f / "blink.qsf");
            return Owned((f / "blink.qsf").string(), owner);
        };
    };
    const auto linkFollowed = [](const fs::path& f, const std::string& t) {
        return IsA(t, S_IFLNK) && ReadFile((f / "home/notes.txt").string()) == kNew;
    };
    const auto linkRefused = [](const char* created) {
        return [created](const fs::path& f, const std::string& t) {
            return IsA(t, S_IFLNK) && ReadFile((f / "home/notes.txt").string()) == kPrevious &&
                   !fs::exists(f / created) && FilesIn(f / "home") == std::vector<std::string>{"notes.txt"};
        };
    };
    const auto file = [shared](mode_t folderMode, uid_t owner) {
        return [=](const fs::path& f) {
            shared(f);
            ::chmod(f.c_str(), folderMode);
            return Owned(Made(f / "blink.qsf", kPrevious, 0666), owner);
        };
    };
    const auto writtenBy = [](uid_t owner) {
        return [owner](const fs::path& f, const std::string& t) {
            return ReadFile(t) == kNew && OwnerOf(t) == owner &&
                   FilesIn(f) == std::vector<std::string>{"blink.qsf"};
        };
    };
    const auto untouched = [](const fs::path& f, const std::string& t) {
        return ReadFile(t) == kPrevious && OwnerOf(t) == kAnotherUser &&
               FilesIn(f) == std::vector<std::string>{"blink.qsf"};
    };
    const uid_t me = testsupport::UnprivilegedUid();
    return {
        {"shared sticky folder, another user's link to the user's file", link("home/notes.txt", kAnotherUser),
         kOthersLink, linkRefused("home/notes.txt.new"), true},
        {"shared sticky folder, another user's dangling link", link("home/new-file", kAnotherUser),
         kOthersLink, linkRefused("home/new-file"), true},
        {"shared sticky folder, the user's own link", link("home/notes.txt", me), 0, linkFollowed, true},
        {"shared sticky folder, the folder owner's link", link("home/notes.txt", 0), 0, linkFollowed, true},
        {"shared sticky folder, another user's file", file(01777, kAnotherUser), kOthersFile, untouched,
         true},
        {"group-writable sticky folder, another user's file", file(01775, kAnotherUser), kOthersFile,
         untouched, true},
        {"shared sticky folder, the user's own file", file(01777, me), 0, writtenBy(me), true},
        // No rename may replace it: written in place, it is still its owner's.
        {"shared sticky folder, the folder owner's file", file(01777, 0), 0, writtenBy(0), true, false, true},
    };
}

// The overflow user's uid: in a user namespace every user it does not map shows as this one.
uid_t OverflowUid() {
    unsigned long uid = 65534;
    if (std::FILE* f = std::fopen("/proc/sys/kernel/overflowuid", "r")) {
        if (std::fscanf(f, "%lu", &uid) != 1)
            uid = 65534;
        std::fclose(f);
    }
    return static_cast<uid_t>(uid);
}

std::string g_swappedFolder; // the folder the write puts a link in the place of, once

// Moves the folder away and puts a link to another in its place, then writes.
ssize_t SwapFolderThenWrite(int fd, const void* bytes, std::size_t size) {
    if (!g_swappedFolder.empty()) {
        fs::rename(g_swappedFolder, g_swappedFolder + ".moved");
        fs::create_symlink("elsewhere", g_swappedFolder);
        g_swappedFolder.clear();
    }
    return ::write(fd, bytes, size);
}

// The rows of links and folders on the way to the file, not at its own name: in a sticky
// folder that others may write only the user's and the folder owner's are passed, at every
// step; a folder swapped after the walk does not redirect the write.
std::vector<Row> OnTheWayRows() {
    const uid_t me = testsupport::UnprivilegedUid();
    const uid_t overflow = OverflowUid();
    const auto shared = [](const fs::path& f, uid_t owner) {
        ::chmod(f.c_str(), 01777);
        Owned(f.string(), owner);
    };
    // The user's own notes in a folder of the user's, that a link or folder on the way names.
    const auto notes = [me](const fs::path& f) {
        fs::create_directory(f / "home");
        Owned((f / "home").string(), me);
        return Owned(Made(f / "home/notes.txt", kPrevious, 0644), me);
    };
    // A link out -> home in the shared folder f, owned by owner; the target is out/blink.qsf.
    const auto linkOnTheWay = [=](uid_t folderOwner, uid_t owner) {
        return [=](const fs::path& f) {
            shared(f, folderOwner);
            notes(f);
            fs::create_symlink("home", f / "out");
            Owned((f / "out").string(), owner);
            return (f / "out/blink.qsf").string();
        };
    };
    // A folder of owner's, that everyone may write, in the shared folder f of folderOwner's; in
    // it a link at the target's name to the user's notes.
    const auto folderOnTheWay = [=](uid_t folderOwner, uid_t owner) {
        return [=](const fs::path& f) {
            shared(f, folderOwner);
            notes(f);
            fs::create_directory(f / "theirs");
            ::chmod((f / "theirs").c_str(), 0777);
            Owned((f / "theirs").string(), owner);
            fs::create_symlink("../home/notes.txt", f / "theirs/blink.qsf");
            Owned((f / "theirs/blink.qsf").string(), owner);
            return (f / "theirs/blink.qsf").string();
        };
    };
    const auto notesUntouched = [](const fs::path& f, const std::string&) {
        return ReadFile((f / "home/notes.txt").string()) == kPrevious &&
               FilesIn(f / "home") == std::vector<std::string>{"notes.txt"};
    };
    const auto writtenInHome = [](const fs::path& f, const std::string&) {
        return ReadFile((f / "home/notes.txt").string()) == kPrevious &&
               ReadFile((f / "home/blink.qsf").string()) == kNew;
    };
    const auto refused = [](Row row) {
        row.folderError = row.error;
        return row;
    };
    std::vector<Row> rows = {
        refused({"shared sticky folder, another user's link on the way", linkOnTheWay(0, kAnotherUser),
                 kOthersLink, notesUntouched, true}),
        {"shared sticky folder, the user's own link on the way", linkOnTheWay(0, me), 0, writtenInHome, true},
        {"shared sticky folder, the folder owner's link on the way", linkOnTheWay(0, 0), 0, writtenInHome,
         true},
        refused({"shared sticky folder, another user's folder on the way", folderOnTheWay(0, kAnotherUser),
                 kOthersFolder, notesUntouched, true}),
        {"shared sticky folder, the user's own folder on the way", folderOnTheWay(0, me), 0,
         [](const fs::path& f, const std::string&) {
             return ReadFile((f / "home/notes.txt").string()) == kNew;
         },
         true},
        // A link of the user's, whose way leads through another user's link.
        {"shared sticky folder, the user's link through another user's link",
         [=](const fs::path& f) {
             linkOnTheWay(0, kAnotherUser)(f);
             fs::create_symlink("out/blink.qsf", f / "mine.qsf");
             return Owned((f / "mine.qsf").string(), me);
         },
         kOthersLink, notesUntouched, true},
        // Inside a user namespace every unmapped user shows as the overflow user: a link of
        // that user in a folder of that user's is no one's the user may trust.
        {"folder of the overflow user, that user's link",
         [=](const fs::path& f) {
             shared(f, overflow);
             notes(f);
             fs::create_symlink("home/notes.txt", f / "blink.qsf");
             return Owned((f / "blink.qsf").string(), overflow);
         },
         kOthersLink, notesUntouched, true},
        refused({"folder of the overflow user, that user's folder on the way",
                 folderOnTheWay(overflow, overflow), kOthersFolder, notesUntouched, true}),
        {"folder swapped for a link after the walk",
         [](const fs::path& f) {
             fs::create_directory(f / "project");
             fs::create_directory(f / "elsewhere");
             ::chmod((f / "project").c_str(), 0777);
             ::chmod((f / "elsewhere").c_str(), 0777);
             g_swappedFolder = (f / "project").string();
             return (f / "project/blink.qsf").string();
         },
         0,
         [](const fs::path& f, const std::string&) {
             return ReadFile((f / "project.moved/blink.qsf").string()) == kNew &&
                    fs::is_symlink(f / "project") && fs::is_empty(f / "elsewhere");
         }},
    };
    rows.back().during = &SwapFolderThenWrite;
    // As a rootless container sees a shared folder of root's: root and another user both show
    // as the overflow user there, and neither's link is followed; the user's own still is.
    Row unmapped = refused({"user namespace, another user's link on the way", linkOnTheWay(0, kAnotherUser),
                            kOthersLink, notesUntouched, true});
    unmapped.userNamespace = true;
    rows.push_back(unmapped);
    Row unmappedRoot = refused({"user namespace, the folder owner's link on the way", linkOnTheWay(0, 0),
                                kOthersLink, notesUntouched, true});
    unmappedRoot.userNamespace = true;
    rows.push_back(unmappedRoot);
    Row mapped = {"user namespace, the user's own link on the way", linkOnTheWay(0, me), 0, writtenInHome,
                  true};
    mapped.userNamespace = true;
    rows.push_back(mapped);
    return rows;
}

std::vector<Row> Rows() {
    const auto onlyFile = [](const std::string& name) {
        return [name](const fs::path& folder, const std::string& target) {
            return ReadFile(target) == kNew && FilesIn(folder) == std::vector<std::string>{name};
        };
    };
    const auto unchanged = [](const std::vector<std::string>& files) {
        return [files](const fs::path& folder, const std::string&) { return FilesIn(folder) == files; };
    };
    const auto previous = [](const fs::path& f, const std::string& t) {
        return ReadFile(t) == kPrevious && FilesIn(f) == std::vector<std::string>{"blink.qsf"};
    };
    const auto flagged = [](int flags) {
        return [flags](const fs::path& f) {
            const std::string t = Made(f / "blink.qsf", kPrevious, 0666);
            return SetFlags(t, flags) ? t : std::string();
        };
    };
    const auto unflag = [](const std::string& t) { SetFlags(t, 0); };
    std::vector<Row> rows = {
        {"new file", [](const fs::path& f) { return (f / "blink.qsf").string(); }, 0, onlyFile("blink.qsf")},
        {"existing file", [](const fs::path& f) { return Made(f / "blink.qsf", kPrevious, 0666); }, 0,
         [](const fs::path& f, const std::string& t) {
             struct stat st {};
             return ReadFile(t) == kNew && ::stat(t.c_str(), &st) == 0 && (st.st_mode & 07777) == 0666 &&
                    FilesIn(f) == std::vector<std::string>{"blink.qsf"};
         }},
        {"read-only file", [](const fs::path& f) { return Made(f / "blink.qsf", kPrevious, 0444); }, EACCES,
         [](const fs::path&, const std::string& t) { return ReadFile(t) == kPrevious; }},
        {"append-only file", flagged(FS_APPEND_FL), EPERM, previous, true, false, false, unflag},
        {"immutable file", flagged(FS_IMMUTABLE_FL), EPERM, previous, true, false, false, unflag},
        {"read-only folder, writable file",
         [](const fs::path& f) {
             const std::string t = Made(f / "blink.qsf", kPrevious, 0666);
             ::chmod(f.c_str(), 0555);
             return t;
         },
         0, onlyFile("blink.qsf"), false, false, true},
        {"read-only folder, new file",
         [](const fs::path& f) {
             ::chmod(f.c_str(), 0555);
             return (f / "blink.qsf").string();
         },
         EACCES, unchanged({})},
        {"a file mounted over the target",
         [](const fs::path& f) {
             const std::string source = Made(f / "source.qsf", kPrevious, 0666);
             const std::string t = Made(f / "blink.qsf", "", 0666);
             return testsupport::BindMount(source, t) ? t : std::string();
         },
         0,
         [](const fs::path& f, const std::string& t) {
             // Written in place: the mounted file took the bytes.
             return ReadFile(t) == kNew && ReadFile((f / "source.qsf").string()) == kNew &&
                    FilesIn(f) == std::vector<std::string>{"blink.qsf", "source.qsf"};
         },
         true, true},
        {"pipe",
         [](const fs::path& f) {
             ::mkfifo((f / "blink.qsf").c_str(), 0666);
             return (f / "blink.qsf").string();
         },
         kTargetIsPipe, [](const fs::path&, const std::string& t) { return IsA(t, S_IFIFO); }},
        {"link to a pipe",
         [](const fs::path& f) {
             ::mkfifo((f / "fifo").c_str(), 0666);
             fs::create_symlink("fifo", f / "blink.qsf");
             return (f / "blink.qsf").string();
         },
         kTargetIsPipe,
         [](const fs::path& f, const std::string& t) {
             return IsA(t, S_IFLNK) && IsA((f / "fifo").string(), S_IFIFO) &&
                    FilesIn(f) == std::vector<std::string>{"blink.qsf", "fifo"};
         }},
        {"link to a device",
         [](const fs::path& f) {
             fs::create_symlink("/dev/null", f / "blink.qsf");
             return (f / "blink.qsf").string();
         },
         kTargetIsDevice,
         [](const fs::path&, const std::string& t) { return IsA(t, S_IFLNK) && IsA("/dev/null", S_IFCHR); }},
        {"socket",
         [](const fs::path& f) {
             MakeSocket((f / "blink.qsf").string()); // closed when the test program ends
             return (f / "blink.qsf").string();
         },
         kTargetIsSocket, [](const fs::path&, const std::string& t) { return IsA(t, S_IFSOCK); }},
        {"folder",
         [](const fs::path& f) {
             fs::create_directory(f / "blink.qsf");
             return (f / "blink.qsf").string();
         },
         EISDIR, [](const fs::path&, const std::string& t) { return IsA(t, S_IFDIR) && fs::is_empty(t); }},
        {"dangling link",
         [](const fs::path& f) {
             fs::create_directory(f / "other");
             ::chmod((f / "other").c_str(), 0777);
             fs::create_symlink("other/x.qsf", f / "blink.qsf");
             return (f / "blink.qsf").string();
         },
         0,
         [](const fs::path& f, const std::string& t) {
             return IsA(t, S_IFLNK) && ReadFile((f / "other/x.qsf").string()) == kNew &&
                    FilesIn(f / "other") == std::vector<std::string>{"x.qsf"};
         }},
        {"chain of dangling links",
         [](const fs::path& f) {
             fs::create_symlink(f / "second.lnk", f / "blink.qsf");
             fs::create_symlink("x.qsf", f / "second.lnk");
             return (f / "blink.qsf").string();
         },
         0,
         [](const fs::path& f, const std::string& t) {
             return IsA(t, S_IFLNK) && IsA((f / "second.lnk").string(), S_IFLNK) &&
                    ReadFile((f / "x.qsf").string()) == kNew &&
                    FilesIn(f) == std::vector<std::string>{"blink.qsf", "second.lnk", "x.qsf"};
         }},
        {"dangling link into a missing folder",
         [](const fs::path& f) {
             fs::create_symlink("missing/x.qsf", f / "blink.qsf");
             return (f / "blink.qsf").string();
         },
         ENOENT, unchanged({"blink.qsf"})},
        {"link loop",
         [](const fs::path& f) {
             fs::create_symlink("loop.lnk", f / "blink.qsf");
             fs::create_symlink("blink.qsf", f / "loop.lnk");
             return (f / "blink.qsf").string();
         },
         ELOOP, unchanged({"blink.qsf", "loop.lnk"})},
        {"missing folder", [](const fs::path& f) { return (f / "missing/blink.qsf").string(); }, ENOENT,
         unchanged({})},
        // What a link of /proc leads to has no folder beside it for a temporary file: the
        // user's own is written in place.
        {"a link of /proc to a file",
         [](const fs::path& f) {
             const std::string t =
                 Owned(Made(f / "blink.qsf", kPrevious, 0666), testsupport::UnprivilegedUid());
             return "/proc/self/fd/" + std::to_string(::open(t.c_str(), O_PATH | O_CLOEXEC));
         },
         0,
         [](const fs::path& f, const std::string&) {
             return ReadFile((f / "blink.qsf").string()) == kNew &&
                    FilesIn(f) == std::vector<std::string>{"blink.qsf"};
         },
         false, false, true, [](const std::string& t) { ::close(std::stoi(t.substr(t.rfind('/') + 1))); }},
    };
    for (Row& row : SharedStickyRows())
        rows.push_back(std::move(row));
    for (Row& row : OnTheWayRows())
        rows.push_back(std::move(row));
    // The longest names a folder takes, new and replaced: the temporary file beside them fits too.
    for (std::size_t length = 250; length <= 256; ++length) {
        const std::string name = std::string(length - 4, 'n') + ".qsf";
        const int error = length <= 255 ? 0 : ENAMETOOLONG;
        const std::function<bool(const fs::path&, const std::string&)> after =
            length <= 255 ? std::function<bool(const fs::path&, const std::string&)>(onlyFile(name))
                          : unchanged({});
        rows.push_back({"new name of " + std::to_string(length) + " bytes",
                        [name](const fs::path& f) { return (f / name).string(); }, error, after});
        if (length <= 255)
            rows.push_back({"existing name of " + std::to_string(length) + " bytes",
                            [name](const fs::path& f) { return Made(f / name, kPrevious, 0666); }, 0, after});
    }
    return rows;
}

// The row's check, as the user who writes: CanReplaceFile says what ReplaceFile does, and
// both give the row's reason.
bool CheckRow(const Row& row, const fs::path& folder, const std::string& target) {
    int canError = -1;
    const bool can = CanReplaceFile(target, canError);
    int error = -1;
    // A file known to take no rename is written in place without trying one.
    const RenameFunction refuse = [](int, const char*, int, const char*) { return Fails(EXDEV); };
    RenameSeam noRename(row.inPlace ? refuse : nullptr);
    ReplaceResult result = ReplaceResult::Ok;
    {
        WriteSeam during(row.during);
        result = ReplaceFile(target, kNew, error);
    }
    const bool written = result == ReplaceResult::Ok;
    const bool ok = can == written && written == (row.error == 0) && canError == row.error &&
                    error == row.error && (written || result == ReplaceResult::CannotCreate) &&
                    row.after(folder, target);
    // The target's folder, walked to and made as the writer walks: refused where the write was
    // for a step on the way.
    const std::string parent = fs::path(target).parent_path().string();
    std::error_code made;
    CreateFolders(parent, made);
    // A refusal's words are the writer's; as a std::error_code it is a "permission denied".
    const bool walked = made.value() == row.folderError && FolderExists(parent) == (row.folderError == 0) &&
                        (row.folderError == 0 || (made.message() == ReasonText(row.folderError) &&
                                                  made == std::errc::permission_denied));
    if (!ok || !walked)
        std::fprintf(stderr, "%s: can %d (%s), written %d (%s), folder: %s\n", row.name.c_str(), can,
                     ReasonText(canError).c_str(), written, ReasonText(error).c_str(),
                     made.message().c_str());
    return ok && walked;
}

} // namespace

// Each kind of target: CanReplaceFile answers what ReplaceFile then does, and what the row
// expects is there afterwards. The rows run as an unprivileged user, as most users are.
TEST(ReplaceFile, EachKindOfTargetIsWrittenOrRefusedAsCanReplaceFileSaid) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    // A relative path is walked from "/" through the working folder. From a user namespace,
    // where root shows as the overflow user, this folder in the system's shared temporary
    // folder is passed only as the user's own.
    ::chown(dir.Path().c_str(), testsupport::UnprivilegedUid(), static_cast<gid_t>(-1));
    int number = 0;
    int checked = 0;
    for (const Row& row : Rows()) {
        if (row.needsRoot && ::geteuid() != 0) {
            std::printf("skipped without root: %s\n", row.name.c_str());
            continue;
        }
        const fs::path folder = RowFolder(dir.Path(), number++);
        // Nothing where this machine cannot make the row's target or drop privileges.
        const auto attempt = [&]() -> std::optional<bool> {
            const std::string target = row.make(folder);
            if (target.empty())
                return std::nullopt;
            // From a user namespace the shared folder is reached from the one above it: the
            // folders above that are root's, whom such a namespace shows as the overflow user.
            const std::optional<bool> ok = testsupport::AsUnprivilegedUser(
                [&] {
                    if (!row.userNamespace)
                        return CheckRow(row, folder, target);
                    const fs::path top = folder.parent_path();
                    return ::chdir(top.c_str()) == 0 && CheckRow(row, folder.lexically_relative(top),
                                                                 fs::path(target).lexically_relative(top));
                },
                row.userNamespace);
            if (row.undo)
                row.undo(target);
            return ok;
        };
        const std::optional<bool> ok = row.ownMounts ? testsupport::InOwnMountNamespace(attempt) : attempt();
        ::chmod(folder.c_str(), 0777);
        if (!ok) {
            std::printf("skipped, this machine cannot make it: %s\n", row.name.c_str());
            continue;
        }
        ++checked;
        EXPECT_TRUE(*ok) << row.name;
    }
    if (checked == 0)
        GTEST_SKIP() << "cannot drop root privileges here";
}

TEST(ReplaceFile, AReasonSaysWhatTheTargetIs) {
    EXPECT_EQ(ReasonText(kTargetIsPipe), "Is a pipe, not a regular file");
    EXPECT_EQ(ReasonText(kTargetIsDevice), "Is a device, not a regular file");
    EXPECT_EQ(ReasonText(kTargetIsSocket), "Is a socket, not a regular file");
    EXPECT_EQ(ReasonText(kTargetChanged), "Another file took its place before it was written");
    EXPECT_EQ(ReasonText(kOthersLink), "Permission denied: another user's link in a shared folder");
    EXPECT_EQ(ReasonText(kOthersFolder), "Permission denied: another user's folder in a shared folder");
    EXPECT_EQ(ReasonText(kOthersFile), "Permission denied: another user's file in a shared folder");
    EXPECT_EQ(ReasonText(EISDIR), "Is a directory");
}

namespace {

// A file system of 4096-byte blocks, 1024 in all, with blocks free.
template <fsblkcnt_t blocks> int FreeBlocks(int, struct statvfs* space) {
    *space = {};
    space->f_bsize = space->f_frsize = 4096;
    space->f_blocks = 1024;
    space->f_bavail = space->f_bfree = blocks;
    return 0;
}

// A file system that counts no blocks at all (ramfs, some FUSE file systems).
int NoBlockCounts(int, struct statvfs* space) {
    *space = {};
    space->f_bsize = space->f_frsize = 4096;
    return 0;
}

blkcnt_t BlocksOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_blocks : -1;
}

// A file no rename may replace, in a folder that takes no new file: it is written in place.
std::optional<bool> WrittenInPlace(const TempDir& dir, const std::string& previous,
                                   const std::function<bool(const std::string& target)>& check) {
    ::chmod(dir.Path().c_str(), 0755);
    const fs::path folder = RowFolder(dir.Path(), 0);
    const std::string target = Made(folder / "DUNMIR.qsf", previous, 0666);
    ::chmod(folder.c_str(), 0555);
    const std::optional<bool> ok = testsupport::AsUnprivilegedUser(
        [&] { return check(target) && FilesIn(folder) == std::vector<std::string>{"DUNMIR.qsf"}; });
    ::chmod(folder.c_str(), 0777);
    return ok;
}

} // namespace

// Before the first byte of a write in place changes, the file system reports room for the
// whole new length and the length is reserved; else the old file stays whole. A file system
// that cannot reserve is written under the free-space check alone.
TEST(ReplaceFile, InPlaceNothingChangesUnlessTheWholeNewLengthHasRoom) {
    struct Case {
        const char* name;
        ReserveFunction reserve;
        FreeSpaceFunction freeSpace;
        ReplaceResult result;
        int error;
    };
    // Three blocks of new bytes, over a shorter file.
    const std::string data = std::string(2 * 4096 + 2, 'x');
    const Case cases[] = {
        {"room", nullptr, nullptr, ReplaceResult::Ok, 0},
        {"no room to reserve", [](int, int, off_t, off_t) { return Fails(ENOSPC); }, nullptr,
         ReplaceResult::WriteFailed, ENOSPC},
        // Stopped right after a reservation: the old length and bytes are still there.
        {"reserved, then stopped",
         [](int fd, int mode, off_t offset, off_t length) {
             return ::fallocate(fd, mode, offset, length) == 0 ? Fails(EIO) : -1;
         },
         nullptr, ReplaceResult::WriteFailed, EIO},
        {"cannot reserve", [](int, int, off_t, off_t) { return Fails(EOPNOTSUPP); }, nullptr,
         ReplaceResult::Ok, 0},
        {"no reservation in the kernel", [](int, int, off_t, off_t) { return Fails(ENOSYS); }, nullptr,
         ReplaceResult::Ok, 0},
        {"a block too few free", nullptr, &FreeBlocks<2>, ReplaceResult::WriteFailed, ENOSPC},
        {"just room", nullptr, &FreeBlocks<3>, ReplaceResult::Ok, 0},
        {"cannot reserve, a block too few free", [](int, int, off_t, off_t) { return Fails(EOPNOTSUPP); },
         &FreeBlocks<2>, ReplaceResult::WriteFailed, ENOSPC},
        {"free space unknown", nullptr, [](int, struct statvfs*) { return Fails(EIO); },
         ReplaceResult::WriteFailed, EIO},
        {"no block counts", nullptr, &NoBlockCounts, ReplaceResult::Ok, 0},
        // Half the length reserved when the disk fills: those blocks go again.
        {"reserved part-way",
         [](int fd, int mode, off_t offset, off_t length) {
             return ::fallocate(fd, mode, offset, length / 2) == 0 ? Fails(ENOSPC) : -1;
         },
         nullptr, ReplaceResult::WriteFailed, ENOSPC},
        {"interrupted, then reserved",
         [](int fd, int mode, off_t offset, off_t length) {
             static bool interrupted = false;
             return std::exchange(interrupted, true) ? ::fallocate(fd, mode, offset, length) : Fails(EINTR);
         },
         nullptr, ReplaceResult::Ok, 0},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::optional<bool> ok = WrittenInPlace(dir, kPrevious, [&](const std::string& target) {
            ReserveSeam reserve(c.reserve);
            FreeSpaceSeam freeSpace(c.freeSpace);
            const blkcnt_t blocks = BlocksOf(target);
            int error = -1;
            const bool result = ReplaceFile(target, data, error) == c.result && error == c.error;
            // A refused write leaves no block taken past the old end.
            const bool kept = c.result == ReplaceResult::Ok || BlocksOf(target) <= blocks;
            return result && kept && ReadFile(target) == (c.result == ReplaceResult::Ok ? data : kPrevious);
        });
        if (!ok)
            GTEST_SKIP() << "cannot drop root privileges here";
        EXPECT_TRUE(*ok) << c.name;
    }
}

namespace {

ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// A rename the system refuses although the folder takes new files (a mount point, root in a
// user namespace before another user's file in a sticky folder): the file itself is written,
// and no temporary file stays. Other failures refuse.
TEST(ReplaceFile, WhereTheSystemRefusesTheRenameTheFileIsWrittenInPlace) {
    struct Case {
        const char* name;
        RenameFunction rename;
        ReplaceResult result;
        int error;
    };
    const Case cases[] = {
        {"not permitted", [](int, const char*, int, const char*) { return Fails(EPERM); }, ReplaceResult::Ok,
         0},
        {"access denied", [](int, const char*, int, const char*) { return Fails(EACCES); }, ReplaceResult::Ok,
         0},
        {"a mount point", [](int, const char*, int, const char*) { return Fails(EBUSY); }, ReplaceResult::Ok,
         0},
        {"another file system", [](int, const char*, int, const char*) { return Fails(EXDEV); },
         ReplaceResult::CannotCreate, EXDEV},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string target = Made(dir.Path() / "DUNMIR.qsf", kPrevious, 0644);
        const ino_t inode = InodeOf(target);
        int error = -1;
        {
            RenameSeam seam(c.rename);
            EXPECT_EQ(ReplaceFile(target, kNew, error), c.result) << c.name;
        }
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(ReadFile(target), c.result == ReplaceResult::Ok ? kNew : kPrevious) << c.name;
        EXPECT_EQ(InodeOf(target), inode) << c.name;
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"DUNMIR.qsf"}) << c.name;
    }
}

// Between the examination and a write in place another file takes the target's name, as the
// owner of a shared folder could do: the write refuses, and neither file changes.
TEST(ReplaceFile, AWriteInPlaceWritesOnlyTheFileExamined) {
    struct Case {
        const char* name;
        RenameFunction swap; // refuses the rename, after putting another file in the target's place
        std::string there;   // read through the target's name afterwards
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"a link to another file",
         [](int, const char*, int folder, const char* to) {
             ::unlinkat(folder, to, 0);
             return ::symlinkat("other.qsf", folder, to) == 0 ? Fails(EPERM) : -1;
         },
         "other",
         {"DUNMIR.qsf", "other.qsf"}},
        {"a link to the file examined, moved away",
         [](int, const char*, int folder, const char* to) {
             ::renameat(folder, to, folder, (std::string(to) + ".moved").c_str());
             return ::symlinkat("DUNMIR.qsf.moved", folder, to) == 0 ? Fails(EPERM) : -1;
         },
         kPrevious,
         {"DUNMIR.qsf", "DUNMIR.qsf.moved", "other.qsf"}},
        {"another file",
         [](int, const char*, int folder, const char* to) {
             ::renameat(folder, (std::string(to) + ".swapped").c_str(), folder, to);
             return Fails(EPERM);
         },
         "swapped",
         {"DUNMIR.qsf", "other.qsf"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string target = Made(dir.Path() / "DUNMIR.qsf", kPrevious, 0644);
        Made(dir.Path() / "other.qsf", "other", 0644);
        Made(dir.Path() / "DUNMIR.qsf.swapped", "swapped", 0644);
        int error = -1;
        {
            RenameSeam seam(c.swap);
            EXPECT_EQ(ReplaceFile(target, kNew, error), ReplaceResult::CannotCreate) << c.name;
        }
        EXPECT_EQ(error, kTargetChanged) << c.name;
        EXPECT_EQ(ReadFile(dir.File("other.qsf")), "other") << c.name;
        EXPECT_EQ(ReadFile(target), c.there) << c.name;
        std::error_code ec;
        fs::remove(dir.File("DUNMIR.qsf.swapped"), ec);
        EXPECT_EQ(FilesIn(dir.Path()), c.files) << c.name;
    }
}

namespace {

std::string g_temporaryName;

int RecordingRename(int fromFolder, const char* from, int toFolder, const char* to) {
    g_temporaryName = fs::path(from).filename().string();
    return ::renameat(fromFolder, from, toFolder, to);
}

} // namespace

// A run killed while it writes leaves a temporary file: hidden, named after the file it was
// for, and fitting beside the longest name.
TEST(ReplaceFile, ATemporaryFileIsHiddenAndNamedAfterItsFile) {
    const std::string e = "\xC3\xA9"; // two bytes
    std::string accents;
    for (int i = 0; i < 127; ++i)
        accents += e;
    struct Case {
        std::string name;
        std::string start; // of the temporary name, before its six random letters
    };
    const Case cases[] = {
        {"DUNMIR.qsf", ".DUNMIR.qsf."},
        {std::string(255, 'n'), "." + std::string(247, 'n') + "."},
        // Cut at a character's boundary.
        {accents + "x", "." + accents.substr(0, 246) + "."},
    };
    RenameSeam seam(&RecordingRename);
    for (const Case& c : cases) {
        TempDir dir;
        Made(dir.Path() / c.name, kPrevious, 0644);
        g_temporaryName.clear();
        int error = -1;
        ASSERT_EQ(ReplaceFile(dir.File(c.name), kNew, error), ReplaceResult::Ok) << c.start;
        EXPECT_EQ(g_temporaryName.size(), c.start.size() + 6) << c.start;
        EXPECT_EQ(g_temporaryName.substr(0, c.start.size()), c.start);
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{c.name});
    }
}

// Root replacing another user's file: the new file is root's and keeps only the permission
// bits, never set-user-ID, set-group-ID or sticky.
TEST(ReplaceFile, AReplacedFileKeepsOnlyItsPermissionBits) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to replace another user's file";
    const std::pair<mode_t, mode_t> cases[] = {{04777, 0777}, {02775, 0775}, {01666, 0666}, {0640, 0640}};
    for (const auto& [before, after] : cases) {
        TempDir dir;
        const std::string target = Owned(Made(dir.Path() / "DUNMIR.qsf", kPrevious, 0644), kAnotherUser);
        ::chmod(target.c_str(), before);
        int error = -1;
        ASSERT_EQ(ReplaceFile(target, kNew, error), ReplaceResult::Ok);
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, after) << std::oct << before;
        EXPECT_EQ(ReadFile(target), kNew);
    }
}

TEST(CreateFolders, MakesWhatIsMissingAndSaysWhatItMade) {
    TempDir dir;
    const std::string top = dir.Path().string();
    WriteFile(dir.File("file"), "x");
    fs::create_directory(dir.Path() / "there");
    struct Case {
        std::string folder;
        bool result;
        std::error_code error;
        std::vector<std::string> created;
    };
    const Case cases[] = {
        {top + "/a/b/c/", true, {}, {top + "/a", top + "/a/b", top + "/a/b/c"}},
        {top + "/there", false, {}, {}},
        {top + "/there/new", true, {}, {top + "/there/new"}},
        {top + "/file", false, std::make_error_code(std::errc::file_exists), {}},
        {top + "/file/new", false, std::make_error_code(std::errc::not_a_directory), {}},
    };
    for (const Case& c : cases) {
        std::error_code ec;
        MadeFolders created;
        EXPECT_EQ(CreateFolders(c.folder, ec, &created), c.result) << c.folder;
        EXPECT_EQ(ec, c.error) << c.folder;
        EXPECT_EQ(created.Paths(), c.created) << c.folder;
        EXPECT_EQ(fs::is_directory(c.folder), c.error == std::error_code()) << c.folder;
    }
}

namespace {

// Fills the file system until at most room bytes are left free.
void FillTo(const fs::path& top, std::size_t room) {
    const std::string filler = (top / "filler").string();
    const std::string block(1 << 20, 'f');
    std::FILE* f = std::fopen(filler.c_str(), "w");
    while (f != nullptr && std::fwrite(block.data(), 1, block.size(), f) == block.size())
        std::fflush(f);
    if (f != nullptr)
        std::fclose(f);
    ::sync();
    struct statvfs space {};
    ::statvfs(top.c_str(), &space);
    const std::uintmax_t free = space.f_bavail * space.f_frsize;
    if (free < room) {
        std::error_code ec;
        fs::resize_file(filler, fs::file_size(filler) - (room - free), ec);
        ::sync();
    }
}

// On a real file system, a file in a folder that takes no new file, written in place by an
// unprivileged user.
std::optional<bool> InPlaceOn(const char* type, std::size_t megabytes, const std::string& previous,
                              std::size_t room, const std::vector<std::pair<std::string, int>>& writes) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    return testsupport::OnLoopFileSystem(type, megabytes, dir.Path(), [&](const fs::path& top) {
        const fs::path folder = top / "project";
        fs::create_directory(folder);
        const std::string target = Made(folder / "DUNMIR.qsf", previous, 0666);
        ::chmod(folder.c_str(), 0555);
        FillTo(top, room);
        const std::optional<bool> ok = testsupport::AsUnprivilegedUser([&] {
            std::string there = previous;
            bool all = true;
            for (const auto& [data, reason] : writes) {
                int error = -1;
                const ReplaceResult r = ReplaceFile(target, data, error);
                if (reason == 0)
                    there = data;
                const bool as =
                    (r == ReplaceResult::Ok) == (reason == 0) && error == reason && ReadFile(target) == there;
                if (!as)
                    std::fprintf(stderr, "%s: %zu bytes: %s\n", type, data.size(), ReasonText(error).c_str());
                all = all && as;
            }
            return all && FilesIn(folder) == std::vector<std::string>{"DUNMIR.qsf"};
        });
        return ok.value_or(false);
    });
}

std::string Bytes(std::size_t size, char seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i * 131 % 251);
    return bytes;
}

} // namespace

// A file system that cannot reserve (ext2, and NFSv3 and others like it): a file is written in
// place all the same while there is room, and refused untouched when there is none.
TEST(ReplaceFile, InPlaceOnAFileSystemThatCannotReserve) {
    const std::optional<bool> ok =
        InPlaceOn("ext2", 8, Bytes(64 << 10, 'a'), 512 << 10,
                  {{Bytes(200 << 10, 'b'), 0}, {Bytes(1 << 20, 'c'), ENOSPC}, {Bytes(100 << 10, 'd'), 0}});
    if (!ok)
        GTEST_SKIP() << "this machine cannot make and mount an ext2 file system";
    EXPECT_TRUE(*ok);
}

// On a copy-on-write file system (btrfs) overwriting a block takes a new one: a large file is
// refused untouched unless the whole new length is free, where a reservation would have
// promised nothing.
TEST(ReplaceFile, InPlaceOnACopyOnWriteFileSystemAFullDiskLeavesTheFileWhole) {
    const std::optional<bool> ok = InPlaceOn("btrfs", 256, Bytes(16 << 20, 'a'), 3 << 20,
                                             {{Bytes(16 << 20, 'b'), ENOSPC}, {Bytes(64 << 10, 'c'), 0}});
    if (!ok)
        GTEST_SKIP() << "this machine cannot make and mount a btrfs file system";
    EXPECT_TRUE(*ok);
}

// A write in place on a file system that cannot reserve (ext2, ext3: files without extents)
// takes more blocks than its bytes: those that point to blocks, which the free-space figure
// leaves out, past the old end and in the holes the new bytes cover. From a few blocks short
// of the data alone, one block more free at each level: the file stays all old until the first
// level that takes it, which writes it all new.
TEST(ReplaceFile, InPlaceOnExt2AndExt3AFileEndsAllOldOrAllNew) {
    struct Case {
        const char* name;
        std::string previous; // its first bytes, then a hole up to length
        std::size_t length;
        std::string data;
    };
    const Case cases[] = {
        // 300 blocks of 1 KiB, 3 more that point to them.
        {"a growing file", std::string(100, 'A'), 100, Bytes(300 << 10, 'n')},
        {"data, then a hole", std::string(4 << 10, 'A'), 3 << 20, Bytes(3 << 20, 'n')},
        {"all a hole", "", 300 << 10, Bytes(300 << 10, 'n')},
    };
    for (const auto& [name, first, length, data] : cases)
        for (const char* type : {"ext2", "ext3"}) {
            std::string previous = first;
            previous.resize(length, '\0');
            TempDir dir;
            ::chmod(dir.Path().c_str(), 0755);
            int levels = 0;
            const std::optional<bool> ok =
                testsupport::OnLoopFileSystem(type, 8, dir.Path(), [&](const fs::path& top) {
                    const fs::path folder = top / "project";
                    fs::create_directory(folder);
                    const std::string target = (folder / "DUNMIR.qsf").string();
                    ::chmod(folder.c_str(), 0555);
                    FillTo(top, data.size() - (4 << 10) + first.size());
                    const std::string filler = (top / "filler").string();
                    for (; levels < 40; ++levels) {
                        // Made anew at each level: a failed write may have left zeros in its holes.
                        fs::remove(target);
                        Made(folder / "DUNMIR.qsf", first, 0666);
                        fs::resize_file(target, length);
                        ::sync();
                        const std::optional<bool> as = testsupport::AsUnprivilegedUser([&] {
                            int error = -1;
                            const bool written = ReplaceFile(target, data, error) == ReplaceResult::Ok;
                            const bool whole = written ? ReadFile(target) == data
                                                       : error == ENOSPC && ReadFile(target) == previous;
                            return whole && FilesIn(folder) == std::vector<std::string>{"DUNMIR.qsf"};
                        });
                        if (!as.value_or(false)) {
                            std::fprintf(stderr, "%s, %s: cut at level %d\n", name, type, levels);
                            return false;
                        }
                        if (ReadFile(target) == data)
                            return levels > 0;
                        std::error_code ec;
                        fs::resize_file(filler, fs::file_size(filler) - 1024, ec);
                        ::sync();
                    }
                    return false;
                });
            if (!ok)
                GTEST_SKIP() << "this machine cannot make and mount an " << type << " file system";
            EXPECT_TRUE(*ok) << name << ", " << type << " after " << levels << " levels";
        }
}

namespace {

// As the owner of a shared folder: puts a link, a pipe or a hard link of another file at name
// and the file back, in a loop, each by a rename, so that the name is never missing.
[[noreturn]] void SwapInALoop(const fs::path& folder, const std::string& name) {
    const auto at = [&](const char* n) { return (folder / n).string(); };
    for (int kind = 0;; kind = (kind + 1) % 3) {
        ::unlink(at(".swap").c_str());
        if (kind == 0)
            ::symlink("other.qsf", at(".swap").c_str());
        else if (kind == 1)
            ::mkfifo(at(".swap").c_str(), 0666);
        else
            ::link(at("other.qsf").c_str(), at(".swap").c_str());
        ::rename(at(".swap").c_str(), at(name.c_str()).c_str());
        ::unlink(at(".back").c_str());
        ::link(at("keep.qsf").c_str(), at(".back").c_str());
        ::rename(at(".back").c_str(), at(name.c_str()).c_str());
    }
}

} // namespace

// The folder owner's file in a shared folder is written in place while the owner swaps it for
// a link, a pipe or a hard link in a loop: every write succeeds, or is refused as a pipe found
// at the name, or because another file took its place.
TEST(ReplaceFile, AFileSwappedInALoopIsWrittenOrRefusedAsTakenByAnother) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to own the shared folder and its files";
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    const fs::path folder = RowFolder(dir.Path(), 0);
    ::chmod(folder.c_str(), 01777);
    const std::string target = Made(folder / "DUNMIR.qsf", kPrevious, 0666);
    Made(folder / "other.qsf", kPrevious, 0666);
    ::link(target.c_str(), (folder / "keep.qsf").c_str());
    const pid_t swapper = ::fork();
    if (swapper == 0)
        SwapInALoop(folder, "DUNMIR.qsf");
    const std::optional<bool> ok = testsupport::AsUnprivilegedUser([&] {
        bool all = true;
        for (int i = 0; i < 2000; ++i) {
            int error = -1;
            const ReplaceResult r = ReplaceFile(target, kNew, error);
            const bool as =
                r == ReplaceResult::Ok ? error == 0 : error == kTargetChanged || error == kTargetIsPipe;
            if (!as)
                std::fprintf(stderr, "write %d: %s\n", i, ReasonText(error).c_str());
            all = all && as;
        }
        return all;
    });
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);
    ASSERT_TRUE(ok.has_value());
    EXPECT_TRUE(*ok);
}
