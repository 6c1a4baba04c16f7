// Finding the answer to the board-name question behind whatever earlier replies still come.
#include "control_panel/link/NameReplyScanner.h"
#include "control_panel/link/BoardProtocol.h"
#include "control_panel/link/JtagLink.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Frame(uint8_t code, const Bytes& payload) {
    Bytes frame = {FRAME_HEAD, code, static_cast<uint8_t>(payload.size()),
                   static_cast<uint8_t>(payload.size() >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(CJtagLink::Checksum(frame.data() + 1, frame.size() - 1));
    frame.push_back(FRAME_TAIL);
    return frame;
}

Bytes NameReply() {
    Bytes payload(1 + BOARD_NAME_FIELD, 0);
    const char name[] = "DUNMIR";
    std::copy(name, name + 6, payload.begin() + 1);
    return Frame(CMD_GET_BOARD_NAME, payload);
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A memory reply whose data holds a whole name reply.
Bytes ReplyHoldingAName() {
    return Frame(CMD_READ_MEMORY, Bytes{0, 1, 2} + NameReply() + Bytes{3, 4});
}

// Whether the scanner has the name reply after each piece.
std::vector<bool> Scan(const std::vector<Bytes>& pieces) {
    CNameReplyScanner scanner;
    std::vector<bool> found;
    for (const Bytes& piece : pieces)
        found.push_back(scanner.Take(piece.data(), piece.size()));
    return found;
}

TEST(NameReplyScanner, FindsTheNameReplyBehindWhatCameBeforeIt) {
    const Bytes name = NameReply();
    const Bytes late = Frame(CMD_READ_MEMORY, Bytes(1 + MEM_READ_CHUNK, 0xAA));
    const Bytes holding = ReplyHoldingAName();
    Bytes badName = name;
    badName[name.size() - 2] ^= 1;
    struct Case {
        const char* what;
        std::vector<Bytes> pieces;
        std::vector<bool> found;
    };
    const Case cases[] = {
        {"alone", {name}, {true}},
        {"after late replies", {late + Frame(CMD_SET_LED, {0}), name}, {false, true}},
        {"after the rest of a reply", {Bytes(late.begin() + 4, late.end()) + name}, {true}},
        {"in pieces",
         {Bytes(name.begin(), name.begin() + 20), Bytes(name.begin() + 20, name.end() - 1), {FRAME_TAIL}},
         {false, false, true}},
        // The board sends nothing after its name: a head whose frame cannot be whole yet is a
        // broken reply's rest.
        {"after a head promising more", {Bytes{FRAME_HEAD, CMD_READ_MEMORY, 0xEC, 0x07, 0} + name}, {true}},
        {"with a wrong checksum", {badName}, {false}},
        {"of another length", {Frame(CMD_GET_BOARD_NAME, {1})}, {false}},
        {"inside another reply's data", {holding}, {false}},
        {"inside another reply's data still coming",
         {Bytes(holding.begin(), holding.end() - 2), Bytes(holding.end() - 2, holding.end()) + name},
         {false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scan(c.pieces), c.found) << c.what;
}

} // namespace
