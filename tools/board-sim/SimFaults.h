#pragma once
// Faults a test asks of the simulated board through BOARDSIM_FAULT, a comma-separated
// list read when a connection opens:
//   no-cable        the open finds no cable
//   short-write     the first write accepts one byte less than it was given (and is lost)
//   pieces          replies are handed over one byte per read call
//   delay=<n>       each reply can be read only after n read calls have found nothing
// and faults of one reply. A reply fault hits the reply to request n of the connection
// when "@<n>" follows it (counted from 1 over the requests the board hears), else the
// first reply. Several faults may hit one reply:
//   wrong-head      the reply starts with another byte than 0xAA
//   wrong-code      the reply carries another command code
//   wrong-length    the reply carries one payload byte more than the command's
//   short-length    the reply carries one payload byte less than the command's
//   bad-checksum    the reply's checksum is wrong
//   status=<n>      the reply's status byte is n
//   lost            the reply is never sent
//   silent          neither this reply nor any later one is sent
//   silent=<t>      neither this reply nor any other to a request that comes within t ms is sent
//   unconfigured=<t> after this reply the board is without its design for t ms: the requests
//                   that come meanwhile are lost unheard
//   cut             only the reply's 4-byte head is sent
//   stray           one stray byte follows the reply
//   late=<t>        the whole reply comes t ms after its request
//   late-half=<t>   the reply's first half comes at once, its second half t ms after the request
//   twice           the reply is sent twice
//   every-late=<t>  this reply and every later one come t ms after their requests
//   trickle=<t>     the reply comes in four pieces, the first at once and each next one t ms
//                   after the one before
//   slow=<n>        this reply and every later one come no faster than n bytes a second
// A late reply holds back the bytes behind it, as on any byte stream.
// The stand-in programmer reads the same list for its own faults (pgm-...), ignored here.

#include <cstdint>
#include <vector>

struct SimFaults {
    enum class Reply {
        None,
        WrongHead,
        WrongCode,
        WrongLength,
        ShortLength,
        BadChecksum,
        Status,
        Lost,
        Silent,
        Unconfigured,
        Cut,
        Stray,
        Late,
        LateHalf,
        Twice,
        EveryLate,
        Trickle,
        Slow
    };

    // A fault of the reply to request `frame` (from 1); value: the status byte or a time in ms.
    struct ReplyFault {
        Reply kind = Reply::None;
        uint32_t frame = 1;
        uint32_t value = 0;
    };

    bool noCable = false;
    bool shortWrite = false;
    bool pieces = false;
    uint32_t delayReads = 0;
    std::vector<ReplyFault> replies;

    // The faults of the reply to request n.
    std::vector<ReplyFault> At(uint32_t n) const;
    // Whether the board has fallen silent for good by request n.
    bool SilentAt(uint32_t n) const;
    // The value of a fault that lasts from its request on (every-late, slow) by request n: how
    // late every reply is, how many bytes a second the line carries (0: the fault is not on).
    uint32_t LastingAt(Reply kind, uint32_t n) const;

    static SimFaults Parse(const char* text);
};
