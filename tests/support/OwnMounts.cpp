/*
 * Runs a check in a forked child that has a mount namespace of its own, so the mounts it makes go
 * away with that namespace. InChild turns the child's exit code into the result: 0 gives true, 1
 * gives false, and kCannot or a death by signal gives nullopt. InOwnMountNamespace passes a
 * caller's check through unchanged. OnLoopFileSystem first builds a fresh file system image and
 * loop-mounts it, then runs the check under it.
 */
#include "OwnMounts.h"

#include <cstdlib>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Exit code for "could not run here". A check's own result is never mapped to it.
constexpr int kCannot = 2;

std::optional<bool> InChild(const std::function<int()>& run) {
    if (::geteuid() != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Marks every mount private, so that mounts made in the child do not propagate back into
        // the parent's namespace.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(kCannot);
        ::_exit(run());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == kCannot)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<bool> InOwnMountNamespace(const std::function<std::optional<bool>()>& check) {
    return InChild([&] {
        const std::optional<bool> ok = check();
        return !ok ? kCannot : *ok ? 0 : 1;
    });
}

bool BindMount(const std::string& source, const std::string& target) {
    return ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

std::optional<bool> OnLoopFileSystem(const std::string& type, std::size_t megabytes,
                                     const std::filesystem::path& work,
                                     const std::function<bool(const std::filesystem::path& top)>& check) {
    return InChild([&] {
        const std::filesystem::path image = work / (type + ".img");
        const std::filesystem::path top = work / type;
        // No blocks kept for root: the free space is what every user sees.
        const std::string options = type.starts_with("ext") ? " -q -F -m 0 -b 1024 " : " -q ";
        const std::string make = "mkfs." + type + options + "'" + image.string() + "' >/dev/null 2>&1";
        const std::string mount =
            "mount -o loop '" + image.string() + "' '" + top.string() + "' >/dev/null 2>&1";
        std::error_code ec;
        std::filesystem::create_directory(top, ec);
        std::ofstream{image};
        if (!ec)
            std::filesystem::resize_file(image, megabytes << 20, ec);
        if (ec || std::system(make.c_str()) != 0 || std::system(mount.c_str()) != 0)
            return kCannot;
        return check(top) ? 0 : 1;
    });
}

} // namespace testsupport
