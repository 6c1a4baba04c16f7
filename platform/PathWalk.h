#pragma once
// A path walked one name at a time from the descriptor of the folder reached so far, the way
// the file writer goes through it. Each step is opened without following it, examined, and
// passed only when the rule of shared folders lets it: in a sticky folder that others may
// write, a link is followed, and a folder passed, only when it is the user's or that folder's
// own owner's. This holds at every step, whether the user named it or a link did, which is
// stricter than the kernel (it checks a path's last name only): a project folder takes many
// files. What the walk ends on is held open, so a folder renamed or swapped for a link after
// the walk cannot redirect what is written relative to it.

#include "FileDescriptor.h"

#include <deque>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform {

class PathWalk {
public:
    explicit PathWalk(std::string path);

    // Whether a folder lets the user follow a link, pass through a folder or write a file
    // that belongs to owner. An owner shown as the overflow user (an unmapped user inside a
    // user namespace) is never the user nor the folder's owner.
    static bool Trusted(uid_t owner, const struct stat& folder);

    // Walks the whole path as folders. True when it ends in a folder, then held as Folder().
    // With made, the folders missing on the path are made (all of them, or with lastOnly only
    // the last), and those made are added to made, outermost first; a folder a link names is
    // never made. A file on the way fails the next step ("Not a directory"); a file at the
    // end fails a walk that makes folders with "File exists".
    bool ToFolder(int& error, std::vector<std::string>* made = nullptr, bool lastOnly = false);
    // Walks to the name a write through the path lands on, following links of its last name
    // too. True also when nothing is there yet (Exists() false).
    bool ToName(int& error);

    // Whether the walk made the last folder of the path.
    bool MadeLast() const { return madeLast_; }
    int Folder() const { return folder_.Get(); }
    const struct stat& FolderStat() const { return folderStat_; }
    const std::string& Name() const { return name_; }
    bool Exists() const { return exists_; }
    // What is at the name, as it was when the walk examined it, and that very file, held by a
    // descriptor that reads and writes nothing.
    const struct statx& Examined() const { return examined_; }
    int ExaminedFile() const { return examinedFile_.Get(); }

private:
    struct Step {
        std::string name;
        bool fromLink = false; // named by a link, not by the path given
    };

    bool Walk(bool toName, std::vector<std::string>* made, bool lastOnly, int& error);
    bool Start(int& error);
    // Makes the folder fd holds the one reached; with checked, only where the rule of shared
    // folders lets the walk pass into it from the one reached so far.
    bool MoveTo(FileDescriptor fd, bool checked, int& error);
    bool Make(const std::string& name, std::vector<std::string>& made, int& error);
    // Puts the steps a link names before the rest.
    bool Follow(int fd, int& error);
    bool Up(int& error);

    std::string path_;
    std::deque<Step> steps_;
    FileDescriptor folder_;
    struct stat folderStat_ {};
    std::string name_;
    bool exists_ = false;
    struct statx examined_ {};
    FileDescriptor examinedFile_;
    int links_ = 0;
    bool madeLast_ = false;
    std::string walked_; // the part of the given path walked so far, for the folders made
};

} // namespace platform
