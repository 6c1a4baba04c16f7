#pragma once
// Finds the reply to a board-name question in what the board sends after it. Before that reply
// come whatever earlier replies were still on their way, whole or in part; the board sends
// nothing after it.

#include <cstddef>
#include <cstdint>
#include <vector>

class CNameReplyScanner {
public:
    // Takes the bytes that came next; true once the name reply has come whole.
    bool Take(const uint8_t* bytes, std::size_t n);

private:
    // What came from the first byte not yet passed over.
    std::vector<uint8_t> m_Pending;
};
