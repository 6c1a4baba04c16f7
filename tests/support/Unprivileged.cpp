#include "Unprivileged.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// A user without any name or group of its own. Not "nobody": that is the overflow user a user
// namespace shows for every user it does not map, whom the file writer trusts with nothing.
constexpr uid_t kTestUser = 4343;

bool WriteProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written =
        fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0)
        ::close(fd);
    return written;
}

// Becomes root of a new user namespace in which user and group are the only ones mapped.
bool MapAloneInOwnUserNamespace(uid_t user, gid_t group) {
    // Dropping root left the process's own /proc files root's; they must be its own to write.
    return ::prctl(PR_SET_DUMPABLE, 1) == 0 && ::unshare(CLONE_NEWUSER) == 0 &&
           WriteProcFile("/proc/self/setgroups", "deny") &&
           WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
           WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
}

} // namespace

uid_t UnprivilegedUid() {
    return ::geteuid() == 0 ? kTestUser : ::geteuid();
}

std::optional<bool> AsUnprivilegedUser(const std::function<bool()>& check, bool ownUserNamespace) {
    if (::geteuid() != 0 && !ownUserNamespace)
        return check();
    pid_t pid = ::fork();
    if (pid == 0) {
        const uid_t user = UnprivilegedUid();
        // Root's own groups go too, or a folder of root's group would stay writable.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
            ::_exit(2);
        if (ownUserNamespace && !MapAloneInOwnUserNamespace(user, ::getegid()))
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

} // namespace testsupport
