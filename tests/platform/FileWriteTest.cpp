#include "platform/FileWrite.h"

#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

struct WriteSeam {
    explicit WriteSeam(WriteFunction f) : previous(SetWriteFunction(f)) {}
    ~WriteSeam() { SetWriteFunction(previous); }
    WriteFunction previous;
};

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

bool IsA(const std::string& path, mode_t type) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

int MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return fd;
}

constexpr std::string_view kNew = "module blink;\r\nendmodule\r\n";
const std::string kPrevious = "the previous text, longer than the new one\r\n";

struct Row {
    std::string name;
    // Makes what the row starts from in its folder and gives the target's path.
    std::function<std::string(const fs::path& folder)> make;
    int error; // 0: written, else the reason of the refusal
    // What is there afterwards, seen by the user who wrote.
    std::function<bool(const fs::path& folder, const std::string& target)> after;
    bool anotherUsersFile = false; // needs a file of another user than the one who writes
};

std::vector<Row> Rows() {
    const auto onlyFile = [](const std::string& name) {
        return [name](const fs::path& folder, const std::string& target) {
            return ReadFile(target) == kNew && FilesIn(folder) == std::vector<std::string>{name};
        };
    };
    const auto unchanged = [](const std::vector<std::string>& files) {
        return [files](const fs::path& folder, const std::string&) { return FilesIn(folder) == files; };
    };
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
        {"read-only folder, writable file",
         [](const fs::path& f) {
             const std::string t = Made(f / "blink.qsf", kPrevious, 0666);
             ::chmod(f.c_str(), 0555);
             return t;
         },
         0, onlyFile("blink.qsf")},
        {"read-only folder, new file",
         [](const fs::path& f) {
             ::chmod(f.c_str(), 0555);
             return (f / "blink.qsf").string();
         },
         EACCES, unchanged({})},
        {"sticky folder, another user's writable file",
         [](const fs::path& f) {
             ::chmod(f.c_str(), 01777);
             return Made(f / "blink.qsf", kPrevious, 0666);
         },
         0,
         [](const fs::path& f, const std::string& t) {
             // Written in place: the file is still its owner's.
             struct stat st {};
             return ReadFile(t) == kNew && ::stat(t.c_str(), &st) == 0 && st.st_uid == 0 &&
                    FilesIn(f) == std::vector<std::string>{"blink.qsf"};
         },
         true},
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
    };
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
    const ReplaceResult result = ReplaceFile(target, kNew, error);
    const bool written = result == ReplaceResult::Ok;
    const bool ok = can == written && written == (row.error == 0) && canError == row.error &&
                    error == row.error && (written || result == ReplaceResult::CannotCreate) &&
                    row.after(folder, target);
    if (!ok)
        std::fprintf(stderr, "%s: can %d (%s), written %d (%s)\n", row.name.c_str(), can,
                     ReasonText(canError).c_str(), written, ReasonText(error).c_str());
    return ok;
}

} // namespace

// Each kind of target: CanReplaceFile answers what ReplaceFile then does, and what the row
// expects is there afterwards. The rows run as an unprivileged user, as most users are.
TEST(ReplaceFile, EachKindOfTargetIsWrittenOrRefusedAsCanReplaceFileSaid) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    int number = 0;
    for (const Row& row : Rows()) {
        if (row.anotherUsersFile && ::geteuid() != 0) {
            std::printf("skipped without root, which makes another user's file: %s\n", row.name.c_str());
            continue;
        }
        const fs::path folder = RowFolder(dir.Path(), number++);
        const std::string target = row.make(folder);
        const std::optional<bool> ok =
            testsupport::AsUnprivilegedUser([&] { return CheckRow(row, folder, target); });
        ::chmod(folder.c_str(), 0777);
        if (!ok)
            GTEST_SKIP() << "cannot drop root privileges here";
        EXPECT_TRUE(*ok) << row.name;
    }
}

TEST(ReplaceFile, AReasonSaysWhatTheTargetIs) {
    EXPECT_EQ(ReasonText(kTargetIsPipe), "Is a pipe, not a regular file");
    EXPECT_EQ(ReasonText(kTargetIsDevice), "Is a device, not a regular file");
    EXPECT_EQ(ReasonText(kTargetIsSocket), "Is a socket, not a regular file");
    EXPECT_EQ(ReasonText(EISDIR), "Is a directory");
}

namespace {

struct ReserveSeam {
    explicit ReserveSeam(ReserveFunction f) : previous(SetReserveFunction(f)) {}
    ~ReserveSeam() { SetReserveFunction(previous); }
    ReserveFunction previous;
};

} // namespace

// A file written in place has its new length reserved first: where the disk has no room, the
// old file stays whole, also when the failed reservation had begun to grow it; where the file
// system cannot reserve, the file is written all the same.
TEST(ReplaceFile, InPlaceAFullDiskLeavesTheOldFileWhole) {
    struct Case {
        const char* name;
        ReserveFunction reserve;
        std::string previous;
        ReplaceResult result;
        int error;
    };
    const std::string longer = std::string(8192, 'x') + "\r\n";
    const Case cases[] = {
        {"no room", [](int, off_t) { return ENOSPC; }, kPrevious, ReplaceResult::WriteFailed, ENOSPC},
        {"no room after growing the file",
         [](int fd, off_t length) { return ::ftruncate(fd, length / 2) == 0 ? ENOSPC : errno; }, "short",
         ReplaceResult::WriteFailed, ENOSPC},
        {"cannot reserve", [](int, off_t) { return EOPNOTSUPP; }, kPrevious, ReplaceResult::Ok, 0},
        {"room", nullptr, kPrevious, ReplaceResult::Ok, 0},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ::chmod(dir.Path().c_str(), 0755);
        const fs::path folder = RowFolder(dir.Path(), 0);
        const std::string target = Made(folder / "DUNMIR.qsf", c.previous, 0666);
        ::chmod(folder.c_str(), 0555);
        const std::string data = c.previous == "short" ? longer : std::string(kNew);
        const std::optional<bool> ok = testsupport::AsUnprivilegedUser([&] {
            ReserveSeam seam(c.reserve);
            int error = -1;
            const bool result = ReplaceFile(target, data, error) == c.result && error == c.error;
            const std::string expected = c.result == ReplaceResult::Ok ? data : c.previous;
            return result && ReadFile(target) == expected &&
                   FilesIn(folder) == std::vector<std::string>{"DUNMIR.qsf"};
        });
        ::chmod(folder.c_str(), 0777);
        if (!ok)
            GTEST_SKIP() << "cannot drop root privileges here";
        EXPECT_TRUE(*ok) << c.name;
    }
}
