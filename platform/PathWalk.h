#pragma once
// A path walked one name at a time from the descriptor of the folder reached so far, the way
// the file writer goes through it. Each step is opened without following it, examined, and
// passed only when the rule of shared folders lets it: in a sticky folder that others may
// write, a link is followed, and a folder passed, only when it is the user's or that folder's
// own owner's. This holds at every step, whether the user named it or a link did, which is
// stricter than the kernel (it checks a path's last name only): a project folder takes many
// files. What the walk ends on is held open, so a folder renamed or swapped for a link after
// the walk cannot redirect what is written relative to it.
//
// Where the rule refuses nothing, the walk lands where the kernel's own open of the path
// would, or fails with its error: a step that must be a folder is opened as one (which mounts
// an automount point), a link on a mount that follows none is not followed, a last name
// followed by "/" names a folder, and a link that lives on /proc is followed by the kernel.
// A folder the kernel hands over (where such a link leads, and the working folder a relative
// path starts from) is checked by where it stands, however it was reached: up one ".." at a
// time to the root, each folder under the rule of the one above it. A step up must reach the
// folder passed on the way down.

#include "FileDescriptor.h"
#include "FileId.h"
#include "MadeFolders.h"

#include <deque>
#include <string>
#include <sys/stat.h>
#include <utility>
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
    // the last) and added to made; a folder a link names is never made. A file on the way
    // fails the next step ("Not a directory"); a file at the end fails a walk that makes
    // folders with "File exists".
    bool ToFolder(int& error, MadeFolders* made = nullptr, bool lastOnly = false);
    // Walks to the name a write through the path lands on, following links of its last name
    // too. True also when nothing is there yet (Exists() false), and where the place of a
    // folder on the way is unknown: then Unplaced() says why a write there is refused.
    bool ToName(int& error);

    // Why the walk cannot tell where a folder the kernel handed it stands (a folder above it
    // cannot be searched), 0 when it can. A walk to a folder fails with it; a write that the
    // kernel would take is refused with it.
    int Unplaced() const { return unplaced_; }
    // Why a write may not replace the file at the name, which belongs to owner, 0 when it may:
    // in a shared folder only the user's or that folder's owner's; reached through a /proc
    // link, which tells no folder, only the user's own.
    int FileRefusal(uid_t owner) const;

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
    // Whether the name is a link of /proc that the kernel followed: what it leads to has no
    // name in Folder(), and is reached only through ExaminedFile().
    bool ThroughProcLink() const { return throughProcLink_; }

private:
    struct Step {
        std::string name;      // a name, "..", or "." at the very end of a path or link
        bool slash = false;    // followed by "/": it names a folder
        bool fromLink = false; // named by a link, not by the path given
    };
    // How the walk comes to a folder: from the root, one step down, or one step up.
    enum class Way { Root, Down, Up };

    bool Walk(bool toName, MadeFolders* made, bool lastOnly, int& error);
    bool Start(int& error);
    void AddSteps(const std::string& text, bool fromLink);
    bool MoveTo(FileDescriptor fd, Way way, int& error);
    // Moves to a folder the kernel handed over, once its place is checked: unplaced is the
    // reason a write is refused where a folder above it cannot be searched.
    bool Place(FileDescriptor fd, int unplaced, int& error);
    // Whether the folder reached may be searched, as the kernel asks before it looks in it.
    bool Searchable(int& error) const;
    // Puts the steps a link names before the rest, or moves to what the kernel finds there.
    bool Follow(int fd, const Step& step, bool last, int& error);
    // Makes the folder name in the one reached; made is false where another made it meanwhile.
    bool Make(const std::string& name, bool& made, int& error);

    std::string path_;
    bool toName_ = false;
    std::deque<Step> steps_;
    FileDescriptor folder_;
    struct stat folderStat_ {};
    std::vector<FileId> passed_; // the folders passed on the way down, the one reached last
    std::string name_;
    bool exists_ = false;
    struct statx examined_ {};
    FileDescriptor examinedFile_;
    bool throughProcLink_ = false;
    int unplaced_ = 0;
    int links_ = 0;
    bool madeLast_ = false;
    std::string walked_; // the part of the given path walked so far, for the folders made
};

// Syncs the folder at holds, so that the entries made in it last a power cut. Some file systems
// cannot sync a folder; what was made is there all the same.
void SyncFolder(int at);

} // namespace platform
