#pragma once
// The folders a walk made, outermost first. Each is known by the path it was asked for and held
// by the folder it was made in, so that a failed run can take them away again at any depth:
// nothing is found again by its path, which the system takes only up to PATH_MAX bytes.

#include "FileDescriptor.h"
#include "FileId.h"

#include <string>
#include <vector>

namespace platform {

class MadeFolders {
public:
    // The paths of the folders made, outermost first, as the walk was given them.
    const std::vector<std::string>& Paths() const { return paths_; }

    // Records the folder name made in the folder held by in, which now has the numbers made.
    void Add(std::string path, int in, const std::string& name, FileId made);

    // Takes away the folders made and everything in them, innermost first. A folder that
    // another has taken the place of since is left, with everything in it.
    void Remove();

private:
    // A folder made in one that was not: it holds the others, if any.
    struct Top {
        FileDescriptor in;
        std::string name;
        FileId id;
    };
    std::vector<std::string> paths_;
    std::vector<FileId> made_;
    std::vector<Top> tops_;
};

} // namespace platform
