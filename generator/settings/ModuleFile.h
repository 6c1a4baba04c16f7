#pragma once
// A module file a project holds beside its top level, written from one of the program's
// resources.

#include <string>

struct TModuleFile {
    std::string path;     // below the project folder, "/" between folders
    std::string resource; // the resource it is written from (letter case aside)
};
