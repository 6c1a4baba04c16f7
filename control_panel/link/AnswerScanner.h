#pragma once
// Finds, after a failed exchange, where the board's replies are back in step: the answer to the
// last question the link asked. A question is a memory read of a length the link drew when it
// asked, and the head of its answer carries that length back, so that nothing the board held
// before the question can pass for the answer but by guessing the length. The board answers in
// order on one stream: before the answer come whatever the failed reply still had to send and
// the answers to earlier questions (those that were not lost); behind it, nothing.
//
// Where the stream is known to be at the start of a frame (behind the bytes the failed reply is
// known to owe, or behind an answer taken there), an answer found there is taken alone, and so
// are the answers that follow it frame by frame: the data inside them is never searched.
// Anywhere else only the answer to the last question but one counts, and only with the answer
// to the last right behind it (but for bytes that cannot begin a frame) and data that agrees
// with it: the two lengths drawn last, side by side, however many questions are awaited. A
// question asked after an answer to the last came makes it the last but one.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

class CAnswerScanner {
public:
    // The failed reply's rest is of unknown length.
    static constexpr uint64_t UNKNOWN = std::numeric_limits<uint64_t>::max();
    // Of a board that answers none, only this many of the latest questions are kept in mind.
    static constexpr std::size_t MOST_AWAITED = 64;

    // A new search: the failed reply still owes `owed` bytes (UNKNOWN when its head was broken).
    void Start(uint64_t owed);
    // A question went out whose answer's payload is `length` bytes: it comes behind all that
    // came so far.
    void Asked(uint16_t length);
    // Takes the bytes that came next.
    void Take(const uint8_t* bytes, std::size_t n);

    // Whether the answer to the last question came: nothing more is to come.
    bool Found() const { return m_Found; }
    // Whether an answer to the last question waits for one behind it, which only a new question
    // would bring.
    bool WantsQuestion() const { return m_WaitingFor && *m_WaitingFor + 1 == m_Lengths.size(); }
    // The payload lengths of the questions whose answers may still come, oldest first.
    const std::vector<uint16_t>& Awaited() const { return m_Lengths; }

private:
    enum class Match { No, Partly, Whole };
    struct Answer {
        Match match = Match::No;
        std::size_t question = 0; // whose answer it is, when whole
        std::size_t at = 0;       // where its frame starts and ends in m_Pending, when whole
        std::size_t end = 0;
    };
    // Whether the bytes from a position on are the answer to a question from `first` on, so far
    // as they have come.
    Answer AnswerAt(std::size_t at, std::size_t first) const;
    // The answer to a question after `after`, right behind `at` but for bytes that cannot begin
    // a frame.
    Answer AnswerBehind(std::size_t at, std::size_t after) const;
    // Whether two answers read what one memory holds: every question reads from the same address,
    // so the shorter one's data begins the longer one's.
    bool ReadAlike(const Answer& one, const Answer& other) const;
    // The answers to the questions up to `question` are behind: the search ends with the last
    // one's, else it goes on in step behind the answer taken.
    void TakeAnswer(const Answer& answer);
    void Search();

    // What came from the stream position m_Base on.
    std::vector<uint8_t> m_Pending;
    uint64_t m_Base = 0;
    // Where the search goes on, and whether a frame starts there; where the failed reply's rest
    // ends, a frame starts too.
    uint64_t m_From = 0;
    bool m_InStep = false;
    uint64_t m_OwedEnd = UNKNOWN;
    std::vector<uint16_t> m_Lengths;
    // The question whose answer waits at m_From for what comes behind it, if one does.
    std::optional<std::size_t> m_WaitingFor;
    bool m_Found = false;
};
