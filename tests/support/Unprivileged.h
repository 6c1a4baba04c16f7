#pragma once
// Folder and file permissions hold back every user but root: a check of them runs in a
// child process that drops to an unprivileged user of its own when the tests run as root.

#include <functional>
#include <optional>
#include <sys/types.h>

namespace testsupport {

// The check's result, or nullopt when privileges cannot be dropped. With ownUserNamespace,
// the check runs as root of a user namespace of its own that maps that user alone, as in a
// rootless container: every other user, root included, shows as the overflow user there.
std::optional<bool> AsUnprivilegedUser(const std::function<bool()>& check, bool ownUserNamespace = false);
// The user such a check runs as.
uid_t UnprivilegedUid();

} // namespace testsupport
