#pragma once
// Finds, after a failed exchange, where the board's replies are back in step: the answer to a
// board-name question the link asked. The board answers in order on one stream, so before that
// answer come whatever the failed reply still had to send and the answers to earlier questions;
// after it come only answers to later questions.
//
// Memory data may hold any bytes, a whole name answer among them. Bytes that the failed reply
// is known to owe are therefore not trusted: a name answer found among them, or anywhere when
// nothing told where that reply ends, counts only when another whole name answer comes right
// after it. A question asked after an answer came brings one there.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

class CNameReplyScanner {
public:
    // The failed reply's rest is of unknown length.
    static constexpr uint64_t UNKNOWN = std::numeric_limits<uint64_t>::max();

    // A new search: the failed reply still owes `owed` bytes (UNKNOWN when its head was broken).
    void Start(uint64_t owed);
    // A name question went out: its answer comes behind all that came so far.
    void Asked();
    // Takes the bytes that came next.
    void Take(const uint8_t* bytes, std::size_t n);

    // The name answers the search ended on: 0 while it goes on, else 1 or 2.
    unsigned Answers() const { return m_Answers; }
    // Whether an answer waits for a second one behind it that no question asked since it came
    // would bring.
    bool WantsQuestion() const;
    // What came behind the answers the search ended on.
    std::vector<uint8_t> Rest() const;

private:
    enum class Match { No, Partly, Whole };
    // Whether the bytes from a position on are a name answer, so far as they have come.
    Match NameAt(std::size_t at) const;
    void Search();

    // What came from the stream position m_Base on.
    std::vector<uint8_t> m_Pending;
    uint64_t m_Base = 0;
    // Where the failed reply's rest ends, where the search goes on, where the stream was when
    // the last question was asked (stream positions since Start).
    uint64_t m_OwedEnd = UNKNOWN;
    uint64_t m_From = 0;
    uint64_t m_AskedAt = 0;
    // An answer that waits for the one behind it, and the answers the search ended on.
    bool m_Waiting = false;
    unsigned m_Answers = 0;
};
