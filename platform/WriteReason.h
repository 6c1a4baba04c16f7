#pragma once
// Why the file writer or its walk refused a path, where the system's errno values have no word
// for it.

#include <string>

namespace platform {

// The reasons beside the system's errno values: a target that is no regular file, one that
// another file took the place of between its examination and its write (or a folder on the
// way that moved while it was walked), and the refusals of the rule of shared folders: by the
// step refused, another user's link, folder or file in a shared folder; another user's file
// reached through a /proc link, whose folder nothing tells; and a folder above the working
// folder, or above where a /proc link leads, that cannot be searched, so that the place of
// what is below it is unknown.
inline constexpr int kTargetIsPipe = -1;
inline constexpr int kTargetIsDevice = -2;
inline constexpr int kTargetIsSocket = -3;
inline constexpr int kTargetChanged = -4;
inline constexpr int kOthersLink = -5;
inline constexpr int kOthersFolder = -6;
inline constexpr int kOthersFile = -7;
inline constexpr int kOthersFileThroughProc = -8;
inline constexpr int kAboveWorkingFolder = -9;
inline constexpr int kAboveProcLink = -10;

// Whether the reason is a refusal of the rule of shared folders, a "permission denied".
bool IsRuleRefusal(int error);

// The words of a reason ReplaceFile gives: the system's for an errno value, else what the
// target is ("Is a pipe, not a regular file") or why the rule refused it ("Permission denied:
// another user's link in a shared folder").
std::string ReasonText(int error);

} // namespace platform
