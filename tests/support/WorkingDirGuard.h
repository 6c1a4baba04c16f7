#pragma once
// Puts the process back in the folder it was in when the object was made. The control
// panel moves into its programmer's and its own folder while it loads the JTAG library; a
// test that left the process in its temporary folder, removed with the test, would leave
// every later test of the same process, and every program it starts, without a folder.

#include <filesystem>

namespace testsupport {

class WorkingDirGuard {
public:
    WorkingDirGuard();
    ~WorkingDirGuard();
    WorkingDirGuard(const WorkingDirGuard&) = delete;
    WorkingDirGuard& operator=(const WorkingDirGuard&) = delete;

private:
    std::filesystem::path folder_;
};

} // namespace testsupport
