#include "NameReplyScanner.h"

#include "BoardProtocol.h"
#include "FrameCheck.h"

namespace {

// The longest payload of any reply the board sends: a whole memory-read chunk after its status.
constexpr uint32_t LONGEST_PAYLOAD = 1 + MEM_READ_CHUNK;
constexpr uint32_t NAME_REPLY_LENGTH = 1 + BOARD_NAME_FIELD;
constexpr std::size_t NAME_FRAME = NAME_REPLY_LENGTH + FRAME_OVERHEAD;

uint32_t PayloadLength(const uint8_t* head) {
    return head[2] | head[3] << 8;
}

// A whole frame with a right checksum, code 0x00 and the name reply's length.
bool IsNameReply(const uint8_t* frame) {
    return frame[1] == CMD_GET_BOARD_NAME && PayloadLength(frame) == NAME_REPLY_LENGTH &&
           IsWholeFrame(frame, NAME_FRAME);
}

} // namespace

bool CNameReplyScanner::Take(const uint8_t* bytes, std::size_t n) {
    m_Pending.insert(m_Pending.end(), bytes, bytes + n);
    const std::size_t size = m_Pending.size();
    // Whole frames are stepped over as a unit, so that a name frame inside another reply's data
    // is not taken for the reply; bytes that start no frame are passed one by one.
    std::size_t at = 0;
    bool found = false;
    while (at < size) {
        const uint8_t* frame = m_Pending.data() + at;
        if (frame[0] != FRAME_HEAD) {
            ++at;
            continue;
        }
        if (size - at < FRAME_HEAD_SIZE)
            break;
        const uint32_t length = PayloadLength(frame);
        if (length > LONGEST_PAYLOAD) {
            ++at;
            continue;
        }
        if (size - at < length + FRAME_OVERHEAD)
            break; // its rest is still to come
        if (!IsWholeFrame(frame, length + FRAME_OVERHEAD)) {
            ++at;
            continue;
        }
        if (frame[1] == CMD_GET_BOARD_NAME && length == NAME_REPLY_LENGTH) {
            found = true;
            break;
        }
        at += length + FRAME_OVERHEAD;
    }
    m_Pending.erase(m_Pending.begin(), m_Pending.begin() + static_cast<std::ptrdiff_t>(at));
    // What looked like the start of a longer frame may be the rest of a broken one: a name reply
    // that ends what came is the reply all the same.
    if (!found && m_Pending.size() >= NAME_FRAME)
        found = IsNameReply(m_Pending.data() + m_Pending.size() - NAME_FRAME);
    return found;
}
