/*
 * Remembers the current folder on construction; the destructor returns there, ignoring any error.
 */
#include "WorkingDirGuard.h"

namespace testsupport {

WorkingDirGuard::WorkingDirGuard() : folder_(std::filesystem::current_path()) {}

WorkingDirGuard::~WorkingDirGuard() {
    std::error_code ec;
    std::filesystem::current_path(folder_, ec);
}

} // namespace testsupport
