// Every fault the simulated board plays, at the first and a middle frame of a 1 MB dump and at
// a random read: the broken exchange fails as it should, no reply is ever taken for another's,
// each failed exchange is followed by one question for the board's name and no request is sent
// twice, and once the board answers again the next random read and the next dump give the right
// bytes.
#include "control_panel/SimBoardClock.h"
#include "control_panel/link/BoardProtocol.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

namespace {

constexpr uint32_t DUMP_SIZE = 1u << 20;
constexpr uint32_t DUMP_FRAMES = (DUMP_SIZE + MEM_READ_CHUNK - 1) / MEM_READ_CHUNK;
// The random read the fault hits, and the one after it: their bytes differ.
constexpr uint32_t FAULTED_ADDRESS = 0x105;
constexpr uint32_t KNOWN_ADDRESS = 0x305;
// Reads of the known byte until the board answers again: after a reply more than twice its
// time-out late, the first read waits in vain for the answer to the board's name.
constexpr int READ_TRIES = 3;
const std::string NAME_QUESTION = "AA 00 00 00 00 55";

// Records AA 0D 02 00 00 d s 55: each is a whole, valid reply to a one-byte read of d, and d
// changes from record to record, so that a leftover taken for a reply shows in what is read.
std::vector<uint8_t> MemoryImage() {
    std::vector<uint8_t> image(DUMP_SIZE);
    for (uint32_t i = 0; i < DUMP_SIZE / 8; ++i) {
        const auto d = static_cast<uint8_t>(i * 0x3B + 0x5A);
        const uint8_t record[8] = {0xAA, 0x0D, 0x02, 0x00, 0x00, d, static_cast<uint8_t>(0x0F + d), 0x55};
        std::copy(record, record + 8, image.begin() + 8 * i);
    }
    return image;
}

// The frame of a memory read as the board logs it.
std::string ReadRequest(uint32_t address, uint32_t count) {
    uint8_t frame[15] = {FRAME_HEAD, CMD_READ_MEMORY, 9, 0, MEMORY_ID_SDRAM};
    for (int i = 0; i < 4; ++i) {
        frame[5 + i] = static_cast<uint8_t>(address >> 8 * i);
        frame[9 + i] = static_cast<uint8_t>(count >> 8 * i);
    }
    frame[13] = CJtagLink::Checksum(frame + 1, 12);
    frame[14] = FRAME_TAIL;
    std::string hex;
    for (uint8_t byte : frame) {
        char text[4];
        std::snprintf(text, sizeof text, hex.empty() ? "%02X" : " %02X", byte);
        hex += text;
    }
    return hex;
}

// The read requests of the first frames of a dump from address 0.
std::vector<std::string> DumpRequests(uint32_t frames) {
    std::vector<std::string> requests;
    for (uint32_t i = 0; i < frames; ++i)
        requests.push_back(
            ReadRequest(i * MEM_READ_CHUNK, std::min(MEM_READ_CHUNK, DUMP_SIZE - i * MEM_READ_CHUNK)));
    return requests;
}

enum class Where { DumpFirst, DumpMiddle, RandomRead };

struct Row {
    const char* fault;
    bool succeeds; // the broken exchange itself
    int beeps;
    bool lasting; // the board stays broken: only a new connection brings it back
};

// The head time-out of every command and the time-out of a reply's rest are both 3000 ms. The
// faults of a row all hit the one reply.
constexpr Row ROWS[] = {
    {"lost", false, 0, false},
    {"silent", false, 0, true},
    {"bad-checksum", false, 1, false},
    {"wrong-head", false, 0, false},
    {"wrong-code", false, 0, false},
    {"short-length", false, 0, false},
    {"wrong-length", false, 0, false},
    {"cut", false, 1, false},
    {"late=6000", false, 0, false},      // twice the head's time-out
    {"late-half=6000", false, 1, false}, // twice the rest's time-out
    {"twice", true, 0, false},
    {"every-late=2000", true, 0, false}, // within the time-out: slow, but every exchange succeeds
    {"every-late=6000", false, 0, true},
    {"late=6300", false, 0, false},      // 2.1 times the head's time-out
    {"late=9000", false, 0, false},      // 3 times
    {"every-late=4000", false, 0, true}, // every reply later than its time-out
    {"every-late=6500", false, 0, true},
    {"wrong-length,trickle=100", false, 0, false}, // its rest still coming as the next read goes out
    {"wrong-code,trickle=100", false, 0, false},
    {"trickle=2100", false, 1, false}, // its last piece 2.1 times the rest's time-out late
};

const char* const WHERE_NAMES[] = {"AtDumpFirst", "AtDumpMiddle", "AtRandomRead"};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.fault;
}

void PrintTo(Where where, std::ostream* out) {
    *out << WHERE_NAMES[static_cast<int>(where)];
}

uint32_t FaultedFrame(Where where) {
    switch (where) {
    case Where::DumpFirst:
        return 1;
    case Where::DumpMiddle:
        return DUMP_FRAMES / 2;
    case Where::RandomRead:
        return 2; // after one random read that succeeds
    }
    return 0;
}

// Each of a row's faults at the one request.
std::string FaultsAt(const char* faults, uint32_t frame) {
    std::istringstream list(faults);
    std::string at;
    for (std::string fault; std::getline(list, fault, ',');)
        at += (at.empty() ? "" : ",") + fault + "@" + std::to_string(frame);
    return at;
}

class BrokenReply : public SimBoardTest, public ::testing::WithParamInterface<std::tuple<Row, Where>> {
protected:
    // The frames the board received since the last call.
    std::vector<std::string> Sent() {
        std::vector<std::string> all = Requests();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }

    SimBoardClock boardClock{clock};

private:
    std::size_t seen_ = 0;
};

TEST_P(BrokenReply, IsNeverTakenForAnotherAndTheNextExchangesSucceed) {
    const auto [row, where] = GetParam();
    ASSERT_TRUE(boardClock.Installed());
    const std::vector<uint8_t> image = MemoryImage();
    {
        ScopedEnv unlogged("BOARDSIM_LOG", std::nullopt);
        CBoardLink link;
        ASSERT_TRUE(link.Open());
        ASSERT_TRUE(link.WriteMemory(MEMORY_ID_SDRAM, 0, image.data(), DUMP_SIZE));
    }

    const uint32_t frame = FaultedFrame(where);
    std::optional<ScopedEnv> fault;
    fault.emplace("BOARDSIM_FAULT", FaultsAt(row.fault, frame));
    CBoardLink link;
    ASSERT_TRUE(link.Open());
    std::vector<uint8_t> dump(DUMP_SIZE);
    uint8_t byte = 0;
    bool ok = false;
    if (where == Where::RandomRead) {
        ASSERT_TRUE(link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1));
        ok = link.ReadMemory(MEMORY_ID_SDRAM, FAULTED_ADDRESS, &byte, 1);
        if (ok) {
            EXPECT_EQ(byte, image[FAULTED_ADDRESS]);
        }
        EXPECT_EQ(Sent(),
                  (std::vector<std::string>{ReadRequest(KNOWN_ADDRESS, 1), ReadRequest(FAULTED_ADDRESS, 1)}));
    } else {
        ok = link.ReadMemory(MEMORY_ID_SDRAM, 0, dump.data(), DUMP_SIZE);
        if (ok) {
            EXPECT_TRUE(dump == image);
        }
        EXPECT_EQ(Sent(), DumpRequests(ok ? DUMP_FRAMES : frame));
    }
    EXPECT_EQ(ok, row.succeeds);
    EXPECT_EQ(seam.BeepCount(), row.beeps);
    bool failedLast = !ok;

    if (row.lasting) {
        // Still no answer, and no wrong one either: the name question goes unanswered, and the
        // read's own request is not sent.
        byte = 0;
        EXPECT_FALSE(link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1));
        EXPECT_EQ(byte, 0);
        EXPECT_EQ(Sent(), std::vector<std::string>{NAME_QUESTION});
        fault.reset();
        ASSERT_TRUE(link.Open());
        failedLast = false;
    }
    // Until the board answers, a read asks its name, once, and waits for the answer; the read
    // that gets the answer sends its request once.
    bool asked = false;
    bool read = false;
    for (int tries = 0; tries < READ_TRIES && !read; ++tries) {
        byte = 0;
        read = link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1);
        EXPECT_EQ(byte, read ? image[KNOWN_ADDRESS] : 0);
        std::vector<std::string> expected;
        if (failedLast && !asked)
            expected.push_back(NAME_QUESTION);
        if (read || !failedLast)
            expected.push_back(ReadRequest(KNOWN_ADDRESS, 1));
        EXPECT_EQ(Sent(), expected) << "read " << tries;
        asked = failedLast && !read;
        failedLast = !read;
    }
    EXPECT_TRUE(read);
    std::fill(dump.begin(), dump.end(), uint8_t{0});
    EXPECT_TRUE(link.ReadMemory(MEMORY_ID_SDRAM, 0, dump.data(), DUMP_SIZE));
    EXPECT_TRUE(dump == image);
    EXPECT_EQ(Sent(), DumpRequests(DUMP_FRAMES));
    // Waiting for the board's name in vain costs no beep.
    EXPECT_EQ(seam.BeepCount(), row.beeps);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Row, Where>>& info) {
    std::string name;
    for (const char* c = std::get<0>(info.param).fault; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name + WHERE_NAMES[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenReply,
                         ::testing::Combine(::testing::ValuesIn(ROWS),
                                            ::testing::Values(Where::DumpFirst, Where::DumpMiddle,
                                                              Where::RandomRead)),
                         CaseName);

} // namespace
