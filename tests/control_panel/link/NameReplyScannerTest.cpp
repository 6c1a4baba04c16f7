// Finding where the board's replies are back in step after a failed exchange: the answer to a
// name question behind what the failed reply still sends, never a copy of one inside its data.
#include "control_panel/link/NameReplyScanner.h"
#include "control_panel/link/BoardProtocol.h"
#include "control_panel/link/JtagLink.h"

#include <gtest/gtest.h>

#include <variant>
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
    Bytes payload(NAME_REPLY_LENGTH, 0);
    const char name[] = "DUNMIR";
    std::copy(name, name + 6, payload.begin() + 1);
    return Frame(CMD_GET_BOARD_NAME, payload);
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

struct Ask {};
// What the scanner says after a step: the answers it ended on, whether it wants a question.
struct After {
    unsigned answers;
    bool wants;
};
using Step = std::variant<Bytes, Ask>;

struct Case {
    const char* what;
    uint64_t owed;
    std::vector<Step> steps; // each Bytes step is followed by what the scanner says
    std::vector<After> said;
    Bytes rest; // what came behind the answers
};

bool operator==(const After& a, const After& b) {
    return a.answers == b.answers && a.wants == b.wants;
}

void PrintTo(const After& a, std::ostream* out) {
    *out << "{" << a.answers << (a.wants ? ", wants" : "") << "}";
}

TEST(NameReplyScanner, TakesAnAnswerAloneOnlyBehindWhatTheFailedReplyOwes) {
    const Bytes name = NameReply();
    // Memory data that holds a whole name answer, as the board sends it.
    const Bytes data = Bytes{1, 2, 3} + name + Bytes{4, 5};
    const Bytes dataReply = Frame(CMD_READ_MEMORY, Bytes{0} + data);
    const Bytes owedOfData = Slice(dataReply, FRAME_HEAD_SIZE, dataReply.size());
    const std::size_t copyEnd = 1 + 3 + name.size(); // status, three bytes, the copy
    Bytes badName = name;
    badName[name.size() - 2] ^= 1;
    constexpr uint64_t UNKNOWN = CNameReplyScanner::UNKNOWN;
    const Case cases[] = {
        {"nothing owed", 0, {name}, {{1, false}}, {}},
        {"behind a bad checksum's nothing, with noise around",
         0,
         {Bytes{7, FRAME_HEAD} + name + Bytes{9}},
         {{1, false}},
         {9}},
        {"behind the owed rest of a reply whose data holds a copy",
         owedOfData.size(),
         {Slice(owedOfData, 0, 20), Slice(owedOfData, 20, owedOfData.size()) + name},
         {{0, false}, {1, false}},
         {}},
        {"in pieces",
         0,
         {Slice(name, 0, 20), Slice(name, 20, 38), Bytes{FRAME_TAIL}},
         {{0, false}, {0, false}, {1, false}},
         {}},
        {"with a wrong checksum", 0, {badName}, {{0, false}}, {}},
        {"of another length", 0, {Frame(CMD_GET_BOARD_NAME, {1})}, {{0, false}}, {}},
        // A cut reply: the bytes it owed never come, the answer comes in their place.
        {"where owed bytes were, confirmed by the next question's answer",
         2030,
         {name, Ask{}, name + Bytes{3}},
         {{0, true}, {2, false}},
         {3}},
        {"where nothing told where the failed reply ends, confirmed by an earlier question's",
         UNKNOWN,
         {Bytes{5, 6} + name + name},
         {{2, false}},
         {}},
        // The copy came first, at the end of a piece: the question asked for it is answered
        // behind the data, right after the answer to the question asked before (which cannot
        // be told from the answer to the question for the copy: that one is not asked).
        {"a copy in the data, whose question confirms the answer behind the data",
         UNKNOWN,
         {Slice(owedOfData, 0, copyEnd), Ask{}, Slice(owedOfData, copyEnd, owedOfData.size()) + name, name},
         {{0, true}, {0, true}, {2, false}},
         {}},
        {"a copy in the data, then the data's rest", UNKNOWN, {owedOfData}, {{0, false}}, {}},
        {"a copy at the end of what came, asked for already",
         UNKNOWN,
         {Ask{}, Bytes{1} + name},
         {{0, true}},
         {}},
        {"a second answer with a wrong checksum confirms nothing",
         UNKNOWN,
         {name + badName},
         {{0, false}},
         {}},
    };
    for (const Case& c : cases) {
        CNameReplyScanner scanner;
        scanner.Start(c.owed);
        std::vector<After> said;
        for (const Step& step : c.steps) {
            if (std::holds_alternative<Ask>(step)) {
                scanner.Asked();
                continue;
            }
            const Bytes& bytes = std::get<Bytes>(step);
            scanner.Take(bytes.data(), bytes.size());
            said.push_back({scanner.Answers(), scanner.WantsQuestion()});
        }
        EXPECT_EQ(said, c.said) << c.what;
        EXPECT_EQ(scanner.Rest(), c.rest) << c.what;
    }
}

} // namespace
