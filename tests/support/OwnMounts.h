#pragma once
// Mounts made for a test live in a mount namespace of its own, in a child process: nothing
// stays mounted, nor a loop device attached, should the test stop half-way.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace testsupport {

// The check's result, run in a child process with its own mount namespace; nullopt when this
// machine gives none (not root, no namespaces) or the check cannot run here.
std::optional<bool> InOwnMountNamespace(const std::function<std::optional<bool>()>& check);

// Mounts the file source over the file target (in such a namespace): false where it cannot.
bool BindMount(const std::string& source, const std::string& target);

// The check's result, run as root on a new file system of type ("ext2", "ext3", "btrfs") made
// in an image of megabytes in work (ext2 and ext3 in blocks of 1 KiB, none kept for root) and
// mounted at the folder given to the check; nullopt when this machine cannot make or mount one.
std::optional<bool> OnLoopFileSystem(const std::string& type, std::size_t megabytes,
                                     const std::filesystem::path& work,
                                     const std::function<bool(const std::filesystem::path& top)>& check);

} // namespace testsupport
