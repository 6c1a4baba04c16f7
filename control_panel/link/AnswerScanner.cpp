#include "AnswerScanner.h"

#include "BoardProtocol.h"
#include "FrameCheck.h"

#include <algorithm>
#include <utility>

void CAnswerScanner::Start(uint64_t owed) {
    *this = CAnswerScanner();
    m_OwedEnd = owed;
}

void CAnswerScanner::Asked(uint16_t length) {
    if (m_Lengths.size() == MOST_AWAITED) {
        m_Lengths.erase(m_Lengths.begin());
        if (m_WaitingFor)
            m_WaitingFor = *m_WaitingFor > 0 ? std::optional(*m_WaitingFor - 1) : std::nullopt;
    }
    m_Lengths.push_back(length);
}

void CAnswerScanner::Take(const uint8_t* bytes, std::size_t n) {
    if (m_Found)
        return;
    m_Pending.insert(m_Pending.end(), bytes, bytes + n);
    Search();
}

CAnswerScanner::Answer CAnswerScanner::AnswerAt(std::size_t at, std::size_t first) const {
    const std::size_t have = m_Pending.size() - std::min(at, m_Pending.size());
    const uint8_t* frame = m_Pending.data() + at;
    if ((have > 0 && frame[0] != FRAME_HEAD) || (have > 1 && frame[1] != CMD_READ_MEMORY))
        return {};
    if (have < FRAME_HEAD_SIZE)
        return {Match::Partly};
    const uint16_t length = static_cast<uint16_t>(frame[2] | frame[3] << 8);
    const auto asked =
        std::find(m_Lengths.begin() + static_cast<std::ptrdiff_t>(first), m_Lengths.end(), length);
    if (asked == m_Lengths.end())
        return {};
    const std::size_t size = length + FRAME_OVERHEAD;
    if (have < size)
        return {Match::Partly};
    if (!IsWholeFrame(frame, size))
        return {};
    return {Match::Whole, static_cast<std::size_t>(asked - m_Lengths.begin()), at, at + size};
}

CAnswerScanner::Answer CAnswerScanner::AnswerBehind(std::size_t at, std::size_t after) const {
    while (at < m_Pending.size() && m_Pending[at] != FRAME_HEAD)
        ++at;
    if (at == m_Pending.size())
        return {Match::Partly};
    return AnswerAt(at, after + 1);
}

bool CAnswerScanner::ReadAlike(const Answer& one, const Answer& other) const {
    // The data runs from behind the head and status byte to the checksum.
    const auto data = [this](const Answer& answer) {
        return std::pair(m_Pending.begin() + static_cast<std::ptrdiff_t>(answer.at + FRAME_HEAD_SIZE + 1),
                         m_Pending.begin() + static_cast<std::ptrdiff_t>(answer.end - 2));
    };
    auto [a, aEnd] = data(one);
    auto [b, bEnd] = data(other);
    const std::ptrdiff_t n = std::min(aEnd - a, bEnd - b);
    return std::equal(a, a + n, b);
}

void CAnswerScanner::TakeAnswer(const Answer& answer) {
    m_Lengths.erase(m_Lengths.begin(), m_Lengths.begin() + static_cast<std::ptrdiff_t>(answer.question) + 1);
    m_Found = m_Lengths.empty();
    m_From = m_Base + answer.end;
    m_InStep = true;
    // Where the failed reply would have ended tells nothing any more: it was cut, or is past.
    m_OwedEnd = UNKNOWN;
}

void CAnswerScanner::Search() {
    m_WaitingFor.reset();
    while (!m_Found) {
        // Behind the bytes the failed reply owes, the next frame starts.
        if (m_From == m_OwedEnd)
            m_InStep = true;
        // Where a frame starts, the answer to any question awaited; elsewhere only the last
        // two questions' answers are looked for.
        const std::size_t lastButOne = m_Lengths.size() - std::min<std::size_t>(m_Lengths.size(), 2);
        const auto at = static_cast<std::size_t>(m_From - m_Base);
        const Answer here = AnswerAt(at, m_InStep ? 0 : lastButOne);
        if (here.match == Match::Partly)
            break;
        if (m_InStep) {
            // Anything else where a frame should start loses the step: from here on an answer
            // needs another behind it.
            m_InStep = here.match == Match::Whole;
            if (m_InStep)
                TakeAnswer(here);
            else
                ++m_From;
            continue;
        }
        if (here.match == Match::No) {
            ++m_From;
            continue;
        }
        const Answer behind = AnswerBehind(here.end, here.question);
        if (behind.match == Match::Whole && ReadAlike(here, behind)) {
            TakeAnswer(behind);
            continue;
        }
        if (behind.match == Match::Partly) {
            m_WaitingFor = here.question;
            break;
        }
        ++m_From;
    }
    // Nothing before the search's position is looked at again.
    const auto passed = static_cast<std::size_t>(std::min<uint64_t>(m_From - m_Base, m_Pending.size()));
    m_Pending.erase(m_Pending.begin(), m_Pending.begin() + static_cast<std::ptrdiff_t>(passed));
    m_Base += passed;
}
