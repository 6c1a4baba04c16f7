/*
 * Take appends bytes and Search moves m_From over them, with NameAt testing each position for the
 * name-reply head and a whole frame. The search pauses on a partial match. It ends with one answer
 * at or past the owed end, or elsewhere with two answers back to back. Passed bytes are dropped,
 * and m_Base keeps their stream position.
 */
#include "NameReplyScanner.h"

#include "BoardProtocol.h"
#include "FrameCheck.h"

#include <algorithm>

void CNameReplyScanner::Start(uint64_t owed) {
    *this = CNameReplyScanner();
    m_OwedEnd = owed;
}

void CNameReplyScanner::Asked() {
    m_AskedAt = m_Base + m_Pending.size();
}

void CNameReplyScanner::Take(const uint8_t* bytes, std::size_t n) {
    if (m_Answers > 0)
        return;
    m_Pending.insert(m_Pending.end(), bytes, bytes + n);
    Search();
}

CNameReplyScanner::Match CNameReplyScanner::NameAt(std::size_t at) const {
    const std::size_t have = m_Pending.size() - std::min(at, m_Pending.size());
    const uint8_t* frame = m_Pending.data() + at;
    // Only the head bytes that have come are compared, so a frame cut off by the buffer's end
    // gives Partly, not No.
    const std::size_t head = std::min<std::size_t>(have, FRAME_HEAD_SIZE);
    if (!std::equal(frame, frame + head, NAME_REPLY_HEAD))
        return Match::No;
    if (have < NAME_FRAME_SIZE)
        return Match::Partly;
    return IsWholeFrame(frame, NAME_FRAME_SIZE) ? Match::Whole : Match::No;
}

void CNameReplyScanner::Search() {
    m_Waiting = false;
    for (;; ++m_From) {
        const std::size_t at = static_cast<std::size_t>(m_From - m_Base);
        const Match first = NameAt(at);
        if (first == Match::Partly)
            break;
        if (first == Match::No)
            continue;
        // With m_OwedEnd at UNKNOWN, the largest value, a lone answer never suffices.
        if (m_From >= m_OwedEnd) {
            m_Answers = 1;
            return;
        }
        // Among the bytes a reply owed, it may be a copy inside that reply's data.
        const Match second = NameAt(at + NAME_FRAME_SIZE);
        if (second == Match::Whole) {
            m_Answers = 2;
            return;
        }
        if (second == Match::Partly) {
            m_Waiting = true;
            break;
        }
    }
    // Nothing before the search's position is looked at again.
    const std::size_t passed = static_cast<std::size_t>(m_From - m_Base);
    m_Pending.erase(m_Pending.begin(), m_Pending.begin() + static_cast<std::ptrdiff_t>(passed));
    m_Base = m_From;
}

bool CNameReplyScanner::WantsQuestion() const {
    // True only while no question went out after the waiting answer's end had come.
    return m_Waiting && m_AskedAt < m_From + NAME_FRAME_SIZE;
}

std::vector<uint8_t> CNameReplyScanner::Rest() const {
    if (m_Answers == 0)
        return {};
    const std::size_t end = static_cast<std::size_t>(m_From - m_Base) + m_Answers * NAME_FRAME_SIZE;
    return std::vector<uint8_t>(m_Pending.begin() + static_cast<std::ptrdiff_t>(end), m_Pending.end());
}
