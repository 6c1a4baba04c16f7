// Every fault the simulated board plays, at the first and a middle frame of a 1 MB dump and at
// a random read: the broken exchange fails as it should, no reply is ever taken for another's,
// and the next random read and the next dump give the right bytes.
#include "control_panel/SimBoardClock.h"
#include "control_panel/link/BoardProtocol.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

constexpr uint32_t DUMP_SIZE = 1u << 20;
constexpr uint32_t DUMP_FRAMES = (DUMP_SIZE + MEM_READ_CHUNK - 1) / MEM_READ_CHUNK;
// The random read the fault hits, and the one after it: their bytes differ.
constexpr uint32_t FAULTED_ADDRESS = 0x105;
constexpr uint32_t KNOWN_ADDRESS = 0x305;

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

enum class Where { DumpFirst, DumpMiddle, RandomRead };

struct Row {
    const char* fault;
    bool succeeds; // the broken exchange itself
    int beeps;
    bool lasting; // the board stays broken: only a new connection brings it back
};

// The head time-out of every command and the time-out of a reply's rest are both 3000 ms.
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

class BrokenReply : public SimBoardTest, public ::testing::WithParamInterface<std::tuple<Row, Where>> {
protected:
    SimBoardClock boardClock{clock};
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
    fault.emplace("BOARDSIM_FAULT", std::string(row.fault) + "@" + std::to_string(frame));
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
    } else {
        ok = link.ReadMemory(MEMORY_ID_SDRAM, 0, dump.data(), DUMP_SIZE);
        if (ok) {
            EXPECT_TRUE(dump == image);
        }
    }
    EXPECT_EQ(ok, row.succeeds);
    EXPECT_EQ(seam.BeepCount(), row.beeps);
    // One request per exchange: nothing was retried or added.
    const uint32_t sent = where == Where::RandomRead ? 2 : ok ? DUMP_FRAMES : frame;
    EXPECT_EQ(Requests().size(), sent);

    if (row.lasting) {
        // Still no answer, and no wrong one either.
        byte = 0;
        EXPECT_FALSE(link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1));
        EXPECT_EQ(byte, 0);
        fault.reset();
        ASSERT_TRUE(link.Open());
    }
    byte = 0;
    EXPECT_TRUE(link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1));
    EXPECT_EQ(byte, image[KNOWN_ADDRESS]);
    std::fill(dump.begin(), dump.end(), uint8_t{0});
    EXPECT_TRUE(link.ReadMemory(MEMORY_ID_SDRAM, 0, dump.data(), DUMP_SIZE));
    EXPECT_TRUE(dump == image);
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
