// Every fault the simulated board plays, at the first and a middle frame of a 1 MB dump, at a
// random read and at a poll of the keys and switches: the broken exchange fails as it should,
// no reply is ever taken for another's, and no request is sent twice. Each exchange that finds
// the link out of step asks a question of its own once (a read of the memory's first bytes, as
// many as it drew), and once more at most to confirm an answer that came where nothing told
// that a frame starts; once the board answers again the next random read and the next dump give
// the right bytes.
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
constexpr uint32_t SHORT_DUMP_SIZE = 1u << 16;
// The random read the fault hits, and the one after it: their bytes differ.
constexpr uint32_t FAULTED_ADDRESS = 0x105;
constexpr uint32_t KNOWN_ADDRESS = 0x305;
// Reads of the known byte until the board answers again: a reply three times its time-out
// late, or an answer lost and then one with nothing behind it to confirm it, costs two reads.
constexpr int READ_TRIES = 4;
// The switches the board shows to a poll, and its keys (both released).
constexpr uint32_t SWITCHES = 0x2A5;
constexpr uint32_t KEYS = 3;
const std::string POLL_REQUEST = "AA 06 00 00 06 55";

uint32_t Frames(uint32_t size) {
    return (size + MEM_READ_CHUNK - 1) / MEM_READ_CHUNK;
}

// Records AA 0D 02 00 00 d s 55: each is a whole, valid reply to a one-byte read of d, and d
// changes from record to record, so that a leftover taken for a reply shows in what is read.
std::vector<uint8_t> MemoryImage(uint32_t size) {
    std::vector<uint8_t> image(size);
    for (uint32_t i = 0; i < size / 8; ++i) {
        const auto d = static_cast<uint8_t>(i * 0x3B + 0x5A);
        const uint8_t record[8] = {0xAA, 0x0D, 0x02, 0x00, 0x00, d, static_cast<uint8_t>(0x0F + d), 0x55};
        std::copy(record, record + 8, image.begin() + 8 * i);
    }
    return image;
}

std::string Hex(const uint8_t* bytes, std::size_t n) {
    std::string hex;
    for (std::size_t i = 0; i < n; ++i) {
        char text[4];
        std::snprintf(text, sizeof text, hex.empty() ? "%02X" : " %02X", bytes[i]);
        hex += text;
    }
    return hex;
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
    return Hex(frame, sizeof frame);
}

// The read requests of the first frames of a dump of size bytes from address 0.
std::vector<std::string> DumpRequests(uint32_t frames, uint32_t size) {
    std::vector<std::string> requests;
    for (uint32_t i = 0; i < frames; ++i)
        requests.push_back(
            ReadRequest(i * MEM_READ_CHUNK, std::min(MEM_READ_CHUNK, size - i * MEM_READ_CHUNK)));
    return requests;
}

// Each of a list of faults at request `frame`, or, written "fault@+k", at the k-th request
// after it (the link's own questions count).
std::string FaultsAt(const char* faults, uint32_t frame) {
    std::istringstream list(faults);
    std::string at;
    for (std::string fault; std::getline(list, fault, ',');) {
        uint32_t n = frame;
        if (const std::size_t plus = fault.find("@+"); plus != std::string::npos) {
            n += static_cast<uint32_t>(std::stoul(fault.substr(plus + 2)));
            fault.resize(plus);
        }
        at += (at.empty() ? "" : ",") + fault + "@" + std::to_string(n);
    }
    return at;
}

std::string CaseName(const char* fault) {
    std::string name;
    for (const char* c = fault; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

class BrokenReplyTest : public SimBoardTest {
protected:
    BrokenReplyTest() { SetState("switches", "2A5"); }

    // Fills the board's memory on a connection of its own, without faults or log.
    void Fill(const std::vector<uint8_t>& image) {
        ScopedEnv unlogged("BOARDSIM_LOG", std::nullopt);
        ScopedEnv faultless("BOARDSIM_FAULT", std::nullopt);
        CBoardLink filler;
        ASSERT_TRUE(filler.Open());
        ASSERT_TRUE(
            filler.WriteMemory(MEMORY_ID_SDRAM, 0, image.data(), static_cast<uint32_t>(image.size())));
    }

    // The frames the board received since the last call.
    std::vector<std::string> Sent() {
        std::vector<std::string> all = Requests();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }

    // The link's questions among the frames sent since the last call, and the other frames.
    std::pair<int, std::vector<std::string>> SentApart() {
        std::pair<int, std::vector<std::string>> apart;
        for (std::string& frame : Sent()) {
            if (IsQuestion(frame))
                ++apart.first;
            else
                apart.second.push_back(std::move(frame));
        }
        return apart;
    }

    // Reads the known byte until the board answers again, within `tries` reads: each read gives
    // the right byte or fails leaving it alone; one that finds the link out of step asks its
    // question (the board may not hear it), and sends its own request only when it got the
    // answer. They ask once each and once more at most to confirm an answer.
    void ReadAgain(CBoardLink& link, const std::vector<uint8_t>& image, bool failedLast,
                   int most = READ_TRIES) {
        bool read = false;
        int resynchronising = 0;
        int questions = 0;
        for (int tries = 0; tries < most && !read; ++tries) {
            uint8_t byte = 0;
            read = link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1);
            EXPECT_EQ(byte, read ? image[KNOWN_ADDRESS] : 0) << "read " << tries;
            const auto [asked, requests] = SentApart();
            EXPECT_LE(asked, failedLast ? 2 : 0) << "read " << tries;
            resynchronising += failedLast;
            questions += asked;
            EXPECT_EQ(requests, read ? std::vector<std::string>{ReadRequest(KNOWN_ADDRESS, 1)}
                                     : std::vector<std::string>{})
                << "read " << tries;
            failedLast = !read;
        }
        EXPECT_TRUE(read);
        EXPECT_LE(questions, resynchronising + 1);
    }

    // A dump of the image's first size bytes gives them, one request a frame.
    void DumpAgain(CBoardLink& link, const std::vector<uint8_t>& image, uint32_t size) {
        std::vector<uint8_t> dump(size);
        EXPECT_TRUE(link.ReadMemory(MEMORY_ID_SDRAM, 0, dump.data(), size));
        EXPECT_TRUE(std::equal(dump.begin(), dump.end(), image.begin()));
        EXPECT_EQ(Sent(), DumpRequests(Frames(size), size));
    }

    // On a connection of its own: a read, a dump whose first frame breaks, reads until the link
    // is back (within `most`), a second dump whose frame `broken` breaks, and reads again.
    void BreakTwoDumps(CBoardLink& link, const std::vector<uint8_t>& image, uint32_t broken, int most) {
        ASSERT_TRUE(link.Open());
        uint8_t byte = 0;
        ASSERT_TRUE(link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1));
        std::vector<uint8_t> dump(SHORT_DUMP_SIZE);
        EXPECT_FALSE(link.ReadMemory(MEMORY_ID_SDRAM, 0, dump.data(), SHORT_DUMP_SIZE));
        Sent();
        ReadAgain(link, image, true, most);
        EXPECT_FALSE(link.ReadMemory(MEMORY_ID_SDRAM, 0, dump.data(), SHORT_DUMP_SIZE));
        EXPECT_EQ(Sent(), DumpRequests(broken, SHORT_DUMP_SIZE));
        ReadAgain(link, image, true, most);
    }

    SimBoardClock boardClock{clock};

private:
    std::size_t seen_ = 0;
};

enum class Where { DumpFirst, DumpMiddle, RandomRead, Poll };

struct Row {
    const char* fault;
    bool succeeds; // the broken exchange itself
    int beeps;
    bool lasting;        // the board stays broken: only a new connection brings it back
    bool atOnce = false; // the next read brings the link back
};

// The head time-out of every command and the time-out of a reply's rest are both 3000 ms. The
// faults of a row hit the one reply, but for those written "@+k".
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
    // The answer to the question does not come, or comes broken, or the board does not hear
    // the question: the next exchange asks again.
    {"bad-checksum,lost@+1", false, 1, false},
    {"wrong-code,lost@+1", false, 0, false},
    {"wrong-code,lost@+2", false, 0, false}, // the confirming question's answer
    {"bad-checksum,bad-checksum@+1", false, 1, false},
    {"wrong-head,bad-checksum@+2", false, 0, false},
    {"bad-checksum,unconfigured=500", false, 1, false}, // the design reloaded after the failure
    {"wrong-code,unconfigured=500", false, 0, false},
    {"bad-checksum,silent=1500@+1", false, 1, false}, // silent from the question on
    {"wrong-code,silent=1500@+2", false, 0, false},   // silent from the confirming question on
    {"cut,late=3500,stray", false, 0, false},         // a cut head after the head's time-out
    // The answer comes after the exchange that asked for it gave up; answers to later
    // questions follow it, the last one still coming in pieces as the next request goes out.
    {"bad-checksum,late=4000@+1", false, 1, false},
    {"wrong-head,late=7000@+1", false, 0, false},
    {"bad-checksum,late=10000@+1", false, 1, false},
    {"bad-checksum,late=4000@+1,trickle=500@+2", false, 1, false},
    // Once a reply's head came, no answer is still to come: the next exchange drains as ever
    // the copy of the reply that the board sent twice.
    {"bad-checksum,lost@+1,twice@+3", false, 1, false},
    // A byte of noise behind the answer costs nothing: where the answer was confirmed, and
    // where it was taken alone.
    {"wrong-code,stray@+1", false, 0, false, true},
    {"bad-checksum,stray@+1", false, 1, false, true},
};

const char* const WHERE_NAMES[] = {"AtDumpFirst", "AtDumpMiddle", "AtRandomRead", "AtPoll"};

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
        return Frames(DUMP_SIZE) / 2;
    case Where::RandomRead:
    case Where::Poll:
        return 2; // after one that succeeds
    }
    return 0;
}

class BrokenReply : public BrokenReplyTest, public ::testing::WithParamInterface<std::tuple<Row, Where>> {};

TEST_P(BrokenReply, IsNeverTakenForAnotherAndTheNextExchangesSucceed) {
    const auto [row, where] = GetParam();
    ASSERT_TRUE(boardClock.Installed());
    const std::vector<uint8_t> image = MemoryImage(DUMP_SIZE);
    Fill(image);

    const uint32_t frame = FaultedFrame(where);
    std::optional<ScopedEnv> fault;
    fault.emplace("BOARDSIM_FAULT", FaultsAt(row.fault, frame));
    CBoardLink link;
    ASSERT_TRUE(link.Open());
    bool ok = false;
    if (where == Where::RandomRead) {
        uint8_t byte = 0;
        ASSERT_TRUE(link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1));
        ok = link.ReadMemory(MEMORY_ID_SDRAM, FAULTED_ADDRESS, &byte, 1);
        if (ok) {
            EXPECT_EQ(byte, image[FAULTED_ADDRESS]);
        }
        EXPECT_EQ(Sent(),
                  (std::vector<std::string>{ReadRequest(KNOWN_ADDRESS, 1), ReadRequest(FAULTED_ADDRESS, 1)}));
    } else if (where == Where::Poll) {
        uint32_t keys = 0;
        uint32_t switches = 0;
        ASSERT_TRUE(link.GetKeySwitch(keys, switches));
        keys = switches = 0;
        ok = link.GetKeySwitch(keys, switches);
        EXPECT_EQ(keys, ok ? KEYS : 0);
        EXPECT_EQ(switches, ok ? SWITCHES : 0);
        EXPECT_EQ(Sent(), (std::vector<std::string>{POLL_REQUEST, POLL_REQUEST}));
    } else {
        std::vector<uint8_t> dump(DUMP_SIZE);
        ok = link.ReadMemory(MEMORY_ID_SDRAM, 0, dump.data(), DUMP_SIZE);
        if (ok) {
            EXPECT_TRUE(dump == image);
        }
        EXPECT_EQ(Sent(), DumpRequests(ok ? Frames(DUMP_SIZE) : frame, DUMP_SIZE));
    }
    EXPECT_EQ(ok, row.succeeds);
    EXPECT_EQ(seam.BeepCount(), row.beeps);
    bool failedLast = !ok;

    if (row.lasting) {
        // Still no answer, and no wrong one either: the question is asked, the read's own
        // request is not sent.
        uint8_t byte = 0;
        EXPECT_FALSE(link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1));
        EXPECT_EQ(byte, 0);
        const auto [asked, requests] = SentApart();
        EXPECT_GE(asked, 1);
        EXPECT_LE(asked, 2);
        EXPECT_TRUE(requests.empty());
        fault.reset();
        ASSERT_TRUE(link.Open());
        failedLast = false;
    }
    ReadAgain(link, image, failedLast, row.atOnce ? 1 : READ_TRIES);
    DumpAgain(link, image, DUMP_SIZE);
    // Asking its questions costs no beep.
    EXPECT_EQ(seam.BeepCount(), row.beeps);
}

std::string RowName(const ::testing::TestParamInfo<std::tuple<Row, Where>>& info) {
    return CaseName(std::get<0>(info.param).fault) + WHERE_NAMES[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenReply,
                         ::testing::Combine(::testing::ValuesIn(ROWS),
                                            ::testing::Values(Where::DumpFirst, Where::DumpMiddle,
                                                              Where::RandomRead, Where::Poll)),
                         RowName);

// Whole name answers, as the board sends them, written into memory one to three side by side
// and followed by records shaped as replies: a dump whose reply breaks where its data carries
// them fails, and no exchange after it takes any of them for the answer that brings the link
// back in step.
struct CopyRow {
    const char* fault;
    int beeps;
};

constexpr CopyRow COPY_ROWS[] = {
    // Nothing tells where the broken reply ends.
    {"wrong-length,trickle=1", 0},
    {"wrong-length,trickle=5", 0},
    {"wrong-length,trickle=10", 0},
    {"wrong-code,trickle=5", 0},
    {"wrong-head,trickle=5", 0},
    // Its head came whole: the rest it owes is known, the rest comes late, in pieces.
    {"trickle=1100", 1},
    {"late-half=6000", 1},
    {"every-late=2000,trickle=1800", 1}, // a slow line
};

struct Dump {
    uint32_t size;
    uint32_t frame; // the broken one
};

constexpr Dump DUMPS[] = {{SHORT_DUMP_SIZE, 20}, {DUMP_SIZE, 259}};

void PrintTo(const CopyRow& row, std::ostream* out) {
    *out << row.fault;
}

void PrintTo(const Dump& dump, std::ostream* out) {
    *out << dump.size << " bytes, frame " << dump.frame;
}

constexpr uint32_t NAME_FRAME_SIZE = NAME_REPLY_LENGTH + FRAME_OVERHEAD;

// The name answer of the simulated board.
std::vector<uint8_t> NameAnswer() {
    std::vector<uint8_t> frame(NAME_FRAME_SIZE, 0);
    const uint8_t head[FRAME_HEAD_SIZE] = {FRAME_HEAD, CMD_GET_BOARD_NAME, NAME_REPLY_LENGTH, 0};
    std::copy(head, head + FRAME_HEAD_SIZE, frame.begin());
    const char name[] = "DUNMIR";
    std::copy(name, name + 6, frame.begin() + FRAME_HEAD_SIZE + 1);
    frame[NAME_FRAME_SIZE - 2] = CJtagLink::Checksum(frame.data() + 1, NAME_FRAME_SIZE - 3);
    frame[NAME_FRAME_SIZE - 1] = FRAME_TAIL;
    return frame;
}

// Writes `copies` name answers side by side from `at` in the image, and behind them records
// shaped as replies to a one-byte read, up to `end`.
void WriteCopies(std::vector<uint8_t>& image, uint32_t at, uint32_t copies, uint32_t end) {
    const std::vector<uint8_t> answer = NameAnswer();
    for (uint32_t i = 0; i < copies; ++i, at += NAME_FRAME_SIZE)
        std::copy(answer.begin(), answer.end(), image.begin() + at);
    for (uint32_t i = 0; at + 8 <= end && i < 8; ++i, at += 8) {
        const auto d = static_cast<uint8_t>(0xC3 + 0x25 * i);
        const uint8_t record[8] = {0xAA, 0x0D, 0x02, 0x00, 0x00, d, static_cast<uint8_t>(0x0F + d), 0x55};
        std::copy(record, record + 8, image.begin() + at);
    }
}

class AnswerInMemory : public BrokenReplyTest,
                       public ::testing::WithParamInterface<std::tuple<CopyRow, Dump, uint32_t>> {};

TEST_P(AnswerInMemory, IsNeverTakenForTheAnswer) {
    const auto [row, dumped, copies] = GetParam();
    ASSERT_TRUE(boardClock.Installed());
    // Copies at the start of the frame's data, ending where a trickled reply is cut into pieces
    // (its data starts 5 bytes into the frame), and at its end.
    std::vector<uint8_t> image = MemoryImage(dumped.size);
    const uint32_t frameLength =
        FRAME_OVERHEAD + 1 + MEM_READ_CHUNK + (std::string(row.fault).find("wrong-length") == 0);
    const uint32_t data = (dumped.frame - 1) * MEM_READ_CHUNK;
    const uint32_t run = copies * NAME_FRAME_SIZE;
    std::vector<uint32_t> starts = {0, MEM_READ_CHUNK - run};
    for (uint32_t piece = 1; piece < 4; ++piece)
        starts.push_back(frameLength * piece / 4 - run - 5);
    for (uint32_t at : starts)
        WriteCopies(image, data + at, copies, data + std::min(at + run + 64, MEM_READ_CHUNK));
    Fill(image);

    std::optional<ScopedEnv> fault;
    fault.emplace("BOARDSIM_FAULT", FaultsAt(row.fault, dumped.frame));
    CBoardLink link;
    ASSERT_TRUE(link.Open());
    std::vector<uint8_t> dump(dumped.size);
    EXPECT_FALSE(link.ReadMemory(MEMORY_ID_SDRAM, 0, dump.data(), dumped.size));
    EXPECT_EQ(Sent(), DumpRequests(dumped.frame, dumped.size));
    EXPECT_EQ(seam.BeepCount(), row.beeps);
    fault.reset(); // read when a connection opens: the slow line stays
    ReadAgain(link, image, true);
    DumpAgain(link, image, SHORT_DUMP_SIZE);
    EXPECT_EQ(seam.BeepCount(), row.beeps);
}

std::string CopyName(const ::testing::TestParamInfo<std::tuple<CopyRow, Dump, uint32_t>>& info) {
    return CaseName(std::get<0>(info.param).fault) + "Frame" + std::to_string(std::get<1>(info.param).frame) +
           "Copies" + std::to_string(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Faults, AnswerInMemory,
                         ::testing::Combine(::testing::ValuesIn(COPY_ROWS), ::testing::ValuesIn(DUMPS),
                                            ::testing::Values(1u, 2u, 3u)),
                         CopyName);

using Resynchronising = BrokenReplyTest;

// Two broken replies on one connection, each with other bytes still coming, and a connection
// closed while a question waits for its answer: nothing of one is taken in the next.
TEST_F(Resynchronising, TwiceOnOneConnectionAndAfterAReconnectTakesNothingLeftOver) {
    ASSERT_TRUE(boardClock.Installed());
    std::vector<uint8_t> image = MemoryImage(SHORT_DUMP_SIZE);
    const std::vector<uint8_t> answer = NameAnswer();
    std::copy(answer.begin(), answer.end(), image.begin() + 100);
    Fill(image);
    // Request 2 is the first dump's first frame; after it, the question and its confirming one,
    // the read, and then the second dump's frames from request 6 on.
    std::optional<ScopedEnv> fault;
    fault.emplace("BOARDSIM_FAULT", "wrong-length@2,trickle=5@2,late-half=6000@9");
    CBoardLink link;
    BreakTwoDumps(link, image, 4, READ_TRIES);

    // A broken reply, then a question whose answer does not come, then a new connection.
    fault.emplace("BOARDSIM_FAULT", "wrong-code@1,lost@2");
    ASSERT_TRUE(link.Open());
    uint8_t byte = 0;
    EXPECT_FALSE(link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1));
    EXPECT_FALSE(link.ReadMemory(MEMORY_ID_SDRAM, KNOWN_ADDRESS, &byte, 1));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], ReadRequest(KNOWN_ADDRESS, 1));
    EXPECT_TRUE(IsQuestion(sent[1])) << sent[1];
    fault.reset();
    ASSERT_TRUE(link.Close());
    ASSERT_TRUE(link.Open());
    ReadAgain(link, image, false);
    DumpAgain(link, image, SHORT_DUMP_SIZE);
}

// A wrong head twice on one connection, each reply drained whole: each time the link comes back
// with its question and one to confirm the answer, and the next read and dump are right.
TEST_F(Resynchronising, TwiceAfterAWrongHeadOnOneConnection) {
    ASSERT_TRUE(boardClock.Installed());
    std::vector<uint8_t> image = MemoryImage(SHORT_DUMP_SIZE);
    WriteCopies(image, 2 * MEM_READ_CHUNK + 100, 3, 2 * MEM_READ_CHUNK + 300);
    Fill(image);
    // Request 2 is the first dump's first frame; after it, the question and its confirming one,
    // the read, and then the second dump's frames from request 6 on: its third breaks.
    const ScopedEnv fault("BOARDSIM_FAULT", "wrong-head@2,wrong-head@8");
    CBoardLink link;
    BreakTwoDumps(link, image, 3, 1);
    DumpAgain(link, image, SHORT_DUMP_SIZE);
    EXPECT_EQ(seam.BeepCount(), 0);
}

// On a line too slow for a memory frame to come within its time-out, the exchanges whose replies
// fit the line come back: once an answer did not come in time, the questions read no more than
// any line carries.
TEST_F(Resynchronising, OnALineTooSlowForTheLongestReplyTheShortExchangesComeBack) {
    ASSERT_TRUE(boardClock.Installed());
    const std::vector<uint8_t> image = MemoryImage(SHORT_DUMP_SIZE);
    Fill(image);
    const ScopedEnv slow("BOARDSIM_FAULT", "slow=300@10"); // 300 bytes a second from the tenth frame on
    CBoardLink link;
    ASSERT_TRUE(link.Open());
    std::vector<uint8_t> dump(SHORT_DUMP_SIZE);
    EXPECT_FALSE(link.ReadMemory(MEMORY_ID_SDRAM, 0, dump.data(), SHORT_DUMP_SIZE));
    EXPECT_EQ(Sent(), DumpRequests(10, SHORT_DUMP_SIZE));
    ReadAgain(link, image, true, 8);
    uint32_t keys = 0;
    uint32_t switches = 0;
    EXPECT_TRUE(link.GetKeySwitch(keys, switches));
    EXPECT_EQ(switches, SWITCHES);
    EXPECT_EQ(Sent(), std::vector<std::string>{POLL_REQUEST});
}

} // namespace
