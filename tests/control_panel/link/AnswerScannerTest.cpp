// Finding where the board's replies are back in step after a failed exchange: the answer to the
// last question, found where a frame starts or confirmed by the answer to a later question right
// behind it, never a frame inside a reply's data that only looks like one.
#include "control_panel/link/AnswerScanner.h"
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

// The answer to a question that reads k bytes of memory, the memory holding byte d.
Bytes Answer(std::size_t k, uint8_t d = 0x7A) {
    Bytes payload(1 + k, d);
    payload[0] = 0;
    return Frame(CMD_READ_MEMORY, payload);
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// A question that reads k bytes goes out.
struct Ask {
    std::size_t k;
};
// What the scanner says after bytes came: whether the search ended, whether it wants a question.
struct After {
    bool found;
    bool wants;
    bool operator==(const After&) const = default;
};
using Step = std::variant<Bytes, Ask>;

void PrintTo(const After& a, std::ostream* out) {
    *out << "{" << (a.found ? "found" : "-") << (a.wants ? ", wants" : "") << "}";
}

struct Case {
    const char* what;
    uint64_t owed;
    std::vector<Step> steps; // each Bytes step is followed by what the scanner says
    std::vector<After> said;
};

TEST(AnswerScanner, TakesOnlyTheAnswerToTheLastQuestionWhereAFrameStartsOrConfirmed) {
    // Memory data holding whole answers to reads of 9, 5 and 1 bytes side by side.
    const Bytes data = Bytes{1, 2} + Answer(9) + Answer(5) + Answer(1) + Bytes{3};
    const Bytes dataReply = Frame(CMD_READ_MEMORY, Bytes{0} + data);
    const Bytes owedOfData = Slice(dataReply, FRAME_HEAD_SIZE, dataReply.size());
    Bytes badAnswer = Answer(5);
    badAnswer[badAnswer.size() - 2] ^= 1;
    constexpr uint64_t UNKNOWN = CAnswerScanner::UNKNOWN;
    const Case cases[] = {
        {"where a frame starts, nothing owed", 0, {Ask{5}, Answer(5)}, {{true, false}}},
        {"in pieces",
         0,
         {Ask{5}, Slice(Answer(5), 0, 3), Slice(Answer(5), 3, 11), Bytes{FRAME_TAIL}},
         {{false, false}, {false, false}, {true, false}}},
        // The data's answer to the last question asks for one behind it, in case the reply was
        // cut: the data behind it confirms nothing.
        {"behind the owed rest of a reply whose data holds answers of the lengths asked",
         owedOfData.size(),
         {Ask{5}, Ask{9}, Slice(owedOfData, 0, 20),
          Slice(owedOfData, 20, owedOfData.size()) + Answer(5) + Answer(9)},
         {{false, true}, {true, false}}},
        {"an earlier question's answer lost", 0, {Ask{5}, Ask{9}, Answer(9)}, {{true, false}}},
        {"an earlier question's answer first",
         0,
         {Ask{5}, Ask{9}, Answer(5), Answer(9)},
         {{false, false}, {true, false}}},
        {"with a wrong checksum", 0, {Ask{5}, badAnswer}, {{false, false}}},
        {"of another length", 0, {Ask{5}, Answer(6)}, {{false, false}}},
        {"of a question not asked yet", 0, {Ask{5}, Answer(7), Ask{7}}, {{false, false}}},
        {"a name answer's length", 0, {Ask{33}, Frame(CMD_GET_BOARD_NAME, Bytes(33, 0))}, {{false, false}}},
        // Where nothing tells where frames start, an answer counts only with the answer to a
        // later question behind it.
        {"where nothing told where the failed reply ends, confirmed by the next question",
         UNKNOWN,
         {Ask{5}, Bytes{5, 6} + Answer(5), Ask{9}, Answer(9)},
         {{false, true}, {true, false}}},
        {"confirmed behind a stray byte",
         UNKNOWN,
         {Ask{5}, Answer(5) + Bytes{0x3C}, Ask{9}, Answer(9)},
         {{false, true}, {true, false}}},
        {"where owed bytes were (a cut reply), confirmed by the next question",
         2030,
         {Ask{5}, Answer(5), Ask{9}, Answer(9)},
         {{false, true}, {true, false}}},
        {"data with answers of the lengths asked, but in the wrong order",
         UNKNOWN,
         {Ask{5}, Ask{9}, owedOfData},
         {{false, false}}},
        {"data with copies of one answer",
         UNKNOWN,
         {Ask{5}, Answer(5) + Answer(5) + Answer(5)},
         {{false, true}}},
        {"data of the lengths asked, then the answers",
         UNKNOWN,
         {Ask{1}, Ask{9}, Slice(owedOfData, 0, 30), Slice(owedOfData, 30, owedOfData.size()) + Answer(1),
          Answer(9)},
         {{false, false}, {false, false}, {true, false}}},
        {"side by side, but reading other bytes",
         UNKNOWN,
         {Ask{5}, Ask{9}, Answer(5, 0x11) + Answer(9, 0x22), Answer(5) + Answer(9)},
         {{false, true}, {true, false}}},
        // However many questions are awaited, only the last two's answers side by side count
        // where nothing tells that a frame starts: data that holds earlier ones' counts nothing.
        {"data with the answers of earlier questions side by side",
         UNKNOWN,
         {Ask{3}, Ask{4}, Ask{5}, Ask{6}, Answer(4) + Answer(6), Answer(5) + Answer(6)},
         {{false, true}, {true, false}}},
        // Once in step, the data inside an answer is never searched.
        {"an answer whose data holds the last one's",
         0,
         {Ask{40}, Ask{5}, Slice(Frame(CMD_READ_MEMORY, Bytes{0} + Answer(5) + Bytes(28, 1)), 0, 30),
          Slice(Frame(CMD_READ_MEMORY, Bytes{0} + Answer(5) + Bytes(28, 1)), 30, 47) + Answer(5)},
         {{false, false}, {true, false}}},
        // Noise where a frame should start loses the step.
        {"noise where a frame starts",
         0,
         {Ask{5}, Bytes{0x3C} + Answer(5), Ask{9}, Answer(9)},
         {{false, true}, {true, false}}},
    };
    for (const Case& c : cases) {
        CAnswerScanner scanner;
        scanner.Start(c.owed);
        std::vector<After> said;
        for (const Step& step : c.steps) {
            if (const Ask* ask = std::get_if<Ask>(&step)) {
                scanner.Asked(static_cast<uint16_t>(1 + ask->k));
                continue;
            }
            const Bytes& bytes = std::get<Bytes>(step);
            scanner.Take(bytes.data(), bytes.size());
            said.push_back({scanner.Found(), scanner.WantsQuestion()});
        }
        EXPECT_EQ(said, c.said) << c.what;
    }
}

// A board that answers nothing: the questions kept in mind are the latest ones, and the answer
// to the last still ends the search.
TEST(AnswerScanner, KeepsTheLatestQuestionsOfABoardThatAnswersNone) {
    CAnswerScanner scanner;
    scanner.Start(0);
    for (std::size_t i = 0; i < CAnswerScanner::MOST_AWAITED + 10; ++i)
        scanner.Asked(static_cast<uint16_t>(2 + i));
    ASSERT_EQ(scanner.Awaited().size(), CAnswerScanner::MOST_AWAITED);
    EXPECT_EQ(scanner.Awaited().front(), 12);
    const Bytes answer = Answer(CAnswerScanner::MOST_AWAITED + 10);
    scanner.Take(answer.data(), answer.size());
    EXPECT_TRUE(scanner.Found());
}

} // namespace
