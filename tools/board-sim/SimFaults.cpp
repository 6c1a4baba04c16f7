/*
 * Turns the BOARDSIM_FAULT list into SimFaults and answers which reply faults hit a given request.
 * The board calls Parse at open, At for each sound request, and SilentAt and LastingAt for faults
 * that last.
 */
#include "SimFaults.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

struct ReplyName {
    const char* name;
    SimFaults::Reply kind;
};

// Names of the per-reply faults. An item whose name is neither here nor a connection flag is
// dropped.
constexpr ReplyName REPLY_NAMES[] = {
    {"wrong-head", SimFaults::Reply::WrongHead},
    {"wrong-code", SimFaults::Reply::WrongCode},
    {"wrong-length", SimFaults::Reply::WrongLength},
    {"short-length", SimFaults::Reply::ShortLength},
    {"bad-checksum", SimFaults::Reply::BadChecksum},
    {"status", SimFaults::Reply::Status},
    {"lost", SimFaults::Reply::Lost},
    {"silent", SimFaults::Reply::Silent},
    {"unconfigured", SimFaults::Reply::Unconfigured},
    {"cut", SimFaults::Reply::Cut},
    {"stray", SimFaults::Reply::Stray},
    {"late", SimFaults::Reply::Late},
    {"late-half", SimFaults::Reply::LateHalf},
    {"twice", SimFaults::Reply::Twice},
    {"every-late", SimFaults::Reply::EveryLate},
    {"trickle", SimFaults::Reply::Trickle},
    {"slow", SimFaults::Reply::Slow},
};

} // namespace

// Several faults may share one request; all are returned, in list order.
std::vector<SimFaults::ReplyFault> SimFaults::At(uint32_t n) const {
    std::vector<ReplyFault> at;
    for (const ReplyFault& fault : replies)
        if (fault.frame == n)
            at.push_back(fault);
    return at;
}

// Only a silent fault without a value lasts from its request onward.
bool SimFaults::SilentAt(uint32_t n) const {
    for (const ReplyFault& fault : replies)
        if (fault.kind == Reply::Silent && fault.value == 0 && n >= fault.frame)
            return true;
    return false;
}

// The last started match in list order wins. For example, every-late=100@2,every-late=300@5 gives
// 0 at request 1, 100 at request 3 and 300 from request 5.
uint32_t SimFaults::LastingAt(Reply kind, uint32_t n) const {
    uint32_t value = 0;
    for (const ReplyFault& fault : replies)
        if (fault.kind == kind && n >= fault.frame)
            value = fault.value;
    return value;
}

SimFaults SimFaults::Parse(const char* text) {
    SimFaults faults;
    if (text == nullptr)
        return faults;
    std::istringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        // Requests are targeted from 1 by default. Base 0 also accepts hex, such as @0x10.
        uint32_t frame = 1;
        if (std::size_t at = item.find('@'); at != std::string::npos) {
            frame = static_cast<uint32_t>(std::strtoul(item.c_str() + at + 1, nullptr, 0));
            item.resize(at);
        }
        std::size_t eq = item.find('=');
        std::string name = item.substr(0, eq);
        // An item without '=' gets value 0, so a bare status sets a status byte of 0.
        unsigned long value = eq == std::string::npos ? 0 : std::strtoul(item.c_str() + eq + 1, nullptr, 0);
        if (name == "no-cable")
            faults.noCable = true;
        else if (name == "short-write")
            faults.shortWrite = true;
        else if (name == "pieces")
            faults.pieces = true;
        else if (name == "delay")
            faults.delayReads = static_cast<uint32_t>(value);
        // A name may also be a reply fault: late=200@3 becomes {Late, 3, 200}.
        for (const ReplyName& reply : REPLY_NAMES)
            if (name == reply.name)
                faults.replies.push_back({reply.kind, frame, static_cast<uint32_t>(value)});
    }
    return faults;
}
