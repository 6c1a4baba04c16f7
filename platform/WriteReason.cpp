/*
 * Gives words to a refusal reason and tells the rule's refusals apart: the negative codes of
 * WriteReason.h each get a fixed text, and any other value is taken as an errno value.
 */
#include "WriteReason.h"

#include <cstring>

namespace platform {

std::string ReasonText(int error) {
    switch (error) {
    case kTargetIsPipe:
        return "Is a pipe, not a regular file";
    case kTargetIsDevice:
        return "Is a device, not a regular file";
    case kTargetIsSocket:
        return "Is a socket, not a regular file";
    case kTargetChanged:
        return "Another file took its place before it was written";
    case kOthersLink:
        return "Permission denied: another user's link in a shared folder";
    case kOthersFolder:
        return "Permission denied: another user's folder in a shared folder";
    case kOthersFile:
        return "Permission denied: another user's file in a shared folder";
    case kOthersFileThroughProc:
        return "Permission denied: another user's file reached through a /proc link";
    case kAboveWorkingFolder:
        return "Permission denied: a folder above the working folder cannot be searched";
    case kAboveProcLink:
        return "Permission denied: the folder a /proc link leads to, or one above it, cannot be searched";
    // Any value not matched above, an unknown negative code included, goes to strerror as if it
    // were an errno value.
    default:
        return std::strerror(error);
    }
}

// True only for the four kOthers codes and the two kAbove codes; a pipe, device, socket or changed
// target is not a refusal of the rule.
bool IsRuleRefusal(int error) {
    return error == kOthersLink || error == kOthersFolder || error == kOthersFile ||
           error == kOthersFileThroughProc || error == kAboveWorkingFolder || error == kAboveProcLink;
}

} // namespace platform
