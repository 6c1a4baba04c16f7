#pragma once
// Which file a name or a descriptor holds: its device and inode, the same however it was reached.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>

namespace platform {

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;

    static FileId Of(const struct stat& st) { return {st.st_dev, st.st_ino}; }
    static FileId Of(const struct statx& st) {
        return {makedev(st.stx_dev_major, st.stx_dev_minor), static_cast<ino_t>(st.stx_ino)};
    }
    bool operator==(const FileId&) const = default;
};

} // namespace platform
