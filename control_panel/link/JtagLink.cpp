#include "JtagLink.h"

#include "BoardProtocol.h"
#include "FrameCheck.h"
#include "TickClock.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view ACCEPTED_CABLE = "USB-Blaster";
// The longest reply the board sends: a whole memory-read chunk after its status byte.
constexpr uint32_t LONGEST_REPLY = FRAME_OVERHEAD + 1 + MEM_READ_CHUNK;
// Read calls a drain makes at most (one byte each): room for the longest reply and a copy
// of it, so that a broken reply of any length goes whole, while a line that never stops
// talking still cannot hold the program.
constexpr uint32_t DRAIN_LIMIT = 2 * LONGEST_REPLY;
// The pause after a read call that brought nothing: short beside any reply's time, so that
// a wait takes bytes almost as soon as they come without holding a core.
constexpr uint32_t POLL_PAUSE_MS = 1;

} // namespace

CJtagLink::~CJtagLink() {
    Close();
}

bool CJtagLink::Open() {
    Close();
    if (!CJtagAtlantic::Open(nullptr, 0, -1, nullptr))
        return false;
    const char* cable = nullptr;
    int device = 0;
    int instance = 0;
    GetInfo(&cable, &device, &instance);
    return cable != nullptr && std::string_view(cable).starts_with(ACCEPTED_CABLE);
}

bool CJtagLink::Close() {
    // A new connection starts in step, with nothing asked.
    m_bOutOfStep = false;
    m_nUnanswered = 0;
    m_Held.clear();
    return CJtagAtlantic::Close();
}

bool CJtagLink::IsOpen() const {
    return CJtagAtlantic::IsOpen();
}

uint8_t CJtagLink::Checksum(const uint8_t* bytes, std::size_t n) {
    return FrameChecksum(bytes, n);
}

bool CJtagLink::VerifyFrame(const uint8_t* frame, std::size_t length) {
    return IsWholeFrame(frame, length);
}

void CJtagLink::Drain() {
    m_Held.clear();
    if (!IsOpen())
        return;
    uint8_t byte = 0;
    for (uint32_t calls = 0; calls < DRAIN_LIMIT; ++calls)
        if (Read(&byte, 1) == 0)
            return;
}

int CJtagLink::Poll(uint8_t* buffer, uint32_t size) {
    if (!m_Held.empty()) {
        const auto n = static_cast<uint32_t>(std::min<std::size_t>(size, m_Held.size()));
        std::copy_n(m_Held.begin(), n, buffer);
        m_Held.erase(m_Held.begin(), m_Held.begin() + n);
        return static_cast<int>(n);
    }
    int got = Read(buffer, size);
    if (got <= 0)
        IdleFor(POLL_PAUSE_MS);
    return got;
}

bool CJtagLink::SendFrame(uint8_t command, const uint8_t* payload, uint16_t payloadLength) {
    std::vector<uint8_t> request(payloadLength + FRAME_OVERHEAD);
    request[0] = FRAME_HEAD;
    request[1] = command;
    request[2] = static_cast<uint8_t>(payloadLength);
    request[3] = static_cast<uint8_t>(payloadLength >> 8);
    if (payloadLength > 0)
        std::memcpy(request.data() + FRAME_HEAD_SIZE, payload, payloadLength);
    request[payloadLength + 4] = Checksum(request.data() + 1, payloadLength + 3u);
    request[payloadLength + 5] = FRAME_TAIL;
    return Write(request.data(), static_cast<uint32_t>(request.size())) == static_cast<int>(request.size());
}

void CJtagLink::LoseStep(uint64_t owed) {
    m_bOutOfStep = true;
    m_bConfirmAsked = false;
    m_NameScanner.Start(owed);
}

bool CJtagLink::AskName() {
    if (!SendFrame(CMD_GET_BOARD_NAME, nullptr, 0)) {
        platform::Beep();
        return false;
    }
    ++m_nUnanswered;
    m_NameScanner.Asked();
    return true;
}

bool CJtagLink::Resynchronise(uint32_t timeoutMs) {
    // What was read ahead came before the question.
    m_NameScanner.Take(m_Held.data(), m_Held.size());
    m_Held.clear();
    // Asked anew by every exchange that finds the link out of step: an answer may be lost, or
    // the board may not have heard the question.
    if (!AskName())
        return false;
    std::vector<uint8_t> chunk(LONGEST_REPLY);
    const uint32_t start = GetTickCount();
    while (GetTickCount() - start <= timeoutMs) {
        const int got = Poll(chunk.data(), static_cast<uint32_t>(chunk.size()));
        if (got > 0)
            m_NameScanner.Take(chunk.data(), static_cast<std::size_t>(got));
        if (const unsigned answers = m_NameScanner.Answers(); answers > 0) {
            m_nUnanswered -= std::min<uint32_t>(m_nUnanswered, answers);
            m_Held = m_NameScanner.Rest();
            m_bOutOfStep = false;
            return true;
        }
        // One question more after a failure confirms an answer that came where the failed
        // reply's data may still be coming; later exchanges' own questions confirm the rest.
        if (m_NameScanner.WantsQuestion() && !m_bConfirmAsked) {
            if (!AskName())
                return false;
            m_bConfirmAsked = true;
        }
    }
    return false;
}

uint32_t CJtagLink::ReadUpTo(uint8_t* buffer, uint32_t n, uint32_t timeoutMs) {
    uint32_t received = 0;
    const uint32_t start = GetTickCount();
    while (received < n && GetTickCount() - start <= timeoutMs) {
        int got = Poll(buffer + received, n - received);
        if (got > 0)
            received += static_cast<uint32_t>(got);
    }
    return received;
}

bool CJtagLink::ReadExact(uint8_t* buffer, uint32_t n, uint32_t timeoutMs) {
    return ReadUpTo(buffer, n, timeoutMs) == n;
}

bool CJtagLink::ReadHead(uint8_t command, uint8_t* head, uint32_t timeoutMs) {
    const uint32_t start = GetTickCount();
    for (;;) {
        const uint32_t spent = GetTickCount() - start;
        if (spent > timeoutMs || ReadUpTo(head, FRAME_HEAD_SIZE, timeoutMs - spent) < FRAME_HEAD_SIZE)
            return false;
        // An answer to the link's own question is no other request's reply (a name request
        // takes it as its own: the same name).
        if (m_nUnanswered == 0 || command == CMD_GET_BOARD_NAME ||
            !std::equal(head, head + FRAME_HEAD_SIZE, NAME_REPLY_HEAD))
            return head[0] == FRAME_HEAD && head[1] == command;
        uint8_t answer[NAME_FRAME_SIZE];
        std::copy_n(head, FRAME_HEAD_SIZE, answer);
        if (!ReadExact(answer + FRAME_HEAD_SIZE, NAME_FRAME_SIZE - FRAME_HEAD_SIZE, LINK_TIMEOUT_MS) ||
            !VerifyFrame(answer, NAME_FRAME_SIZE))
            return false;
        --m_nUnanswered;
    }
}

bool CJtagLink::Transact(uint8_t command, uint8_t* reply, uint16_t replyLength, const uint8_t* payload,
                         uint16_t payloadLength, uint32_t timeoutMs) {
    if (m_bOutOfStep && !Resynchronise(timeoutMs))
        return false;
    // While answers to the link's questions may still come, nothing is thrown away unread: a
    // drain could take part of one. They are passed over whole where the reply's head is read.
    if (m_nUnanswered == 0)
        Drain();

    if (!SendFrame(command, payload, payloadLength)) {
        platform::Beep();
        return false;
    }

    // From here on every failure leaves the link out of step: the reply, or what is left of
    // it, may still be coming.
    std::vector<uint8_t> frame(replyLength + FRAME_OVERHEAD);
    if (!ReadHead(command, frame.data(), timeoutMs)) {
        Drain();
        LoseStep(CNameReplyScanner::UNKNOWN);
        return false;
    }
    // The board answers in order: the answers to all questions asked before came before this.
    if (command != CMD_GET_BOARD_NAME)
        m_nUnanswered = 0;
    // A length the request did not ask for tells nothing sure of where the reply ends.
    if ((frame[2] | frame[3] << 8) != replyLength) {
        LoseStep(CNameReplyScanner::UNKNOWN);
        return false;
    }
    const uint32_t rest = replyLength + 2u;
    const uint32_t received = ReadUpTo(frame.data() + FRAME_HEAD_SIZE, rest, LINK_TIMEOUT_MS);
    if (received < rest || !VerifyFrame(frame.data(), frame.size())) {
        platform::Beep();
        LoseStep(rest - received);
        return false;
    }
    std::memcpy(reply, frame.data() + FRAME_HEAD_SIZE, replyLength);
    return true;
}
