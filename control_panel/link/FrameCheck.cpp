/*
 * Computes the low-byte-sum checksum and checks a frame's head, its tail and its checksum byte.
 */
#include "FrameCheck.h"

#include "BoardProtocol.h"

uint8_t FrameChecksum(const uint8_t* bytes, std::size_t n) {
    uint32_t sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += bytes[i];
    return static_cast<uint8_t>(sum);
}

bool IsWholeFrame(const uint8_t* frame, std::size_t length) {
    if (length < FRAME_OVERHEAD)
        return false;
    // The checksum covers length-3 bytes from the command byte on, stopping short of itself.
    return frame[0] == FRAME_HEAD && frame[length - 1] == FRAME_TAIL &&
           frame[length - 2] == FrameChecksum(frame + 1, length - 3);
}
