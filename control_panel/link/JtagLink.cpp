#include "JtagLink.h"

#include "BoardProtocol.h"
#include "FrameCheck.h"
#include "TickClock.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstring>
#include <random>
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
    // A new connection starts in step, with nothing asked and nothing known of its line.
    m_bOutOfStep = false;
    m_nLongestCarried = 0;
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
    if (!IsOpen())
        return;
    uint8_t byte = 0;
    for (uint32_t calls = 0; calls < DRAIN_LIMIT; ++calls)
        if (Read(&byte, 1) == 0)
            return;
}

int CJtagLink::Poll(uint8_t* buffer, uint32_t size) {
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
    m_Scanner.Start(owed);
}

bool CJtagLink::Ask() {
    static_assert(CAnswerScanner::MOST_AWAITED < QUESTION_ANY_LINE,
                  "a question always finds a length of its own");
    // A length no question still awaited has, so that each answer tells which it is.
    const std::vector<uint16_t>& awaited = m_Scanner.Awaited();
    std::random_device random;
    std::uniform_int_distribution<uint32_t> lengths(
        1, std::clamp(m_nLongestCarried, QUESTION_ANY_LINE, MEM_READ_CHUNK));
    uint32_t count = 0;
    do
        count = lengths(random);
    while (std::find(awaited.begin(), awaited.end(), 1 + count) != awaited.end());
    uint8_t request[9] = {MEMORY_ID_SDRAM};
    for (int i = 0; i < 4; ++i)
        request[5 + i] = static_cast<uint8_t>(count >> (8 * i));
    if (!SendFrame(CMD_READ_MEMORY, request, sizeof request)) {
        platform::Beep();
        return false;
    }
    m_Scanner.Asked(static_cast<uint16_t>(1 + count));
    return true;
}

bool CJtagLink::Resynchronise(uint32_t timeoutMs) {
    // Asked anew by every exchange that finds the link out of step: an answer may be lost, or
    // the board may not have heard the question.
    if (!Ask())
        return false;
    std::vector<uint8_t> chunk(LONGEST_REPLY);
    bool came = false;
    const uint32_t start = GetTickCount();
    while (GetTickCount() - start <= timeoutMs) {
        const int got = Poll(chunk.data(), static_cast<uint32_t>(chunk.size()));
        if (got > 0) {
            came = true;
            m_Scanner.Take(chunk.data(), static_cast<std::size_t>(got));
        }
        if (m_Scanner.Found()) {
            m_bOutOfStep = false;
            return true;
        }
        // One question more after a failure confirms an answer that came where nothing told
        // that a frame starts; later exchanges' own questions confirm the rest.
        if (m_Scanner.WantsQuestion() && !m_bConfirmAsked) {
            if (!Ask())
                return false;
            m_bConfirmAsked = true;
        }
    }
    // Bytes came, but not the answer: the line may carry less than it did, and the next questions
    // read no more than any line carries. A silent board tells nothing of its line.
    if (came)
        m_nLongestCarried = 0;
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

bool CJtagLink::Transact(uint8_t command, uint8_t* reply, uint16_t replyLength, const uint8_t* payload,
                         uint16_t payloadLength, uint32_t timeoutMs) {
    // Once in step nothing is still to come but what a board sends unasked: it goes.
    if (m_bOutOfStep && !Resynchronise(timeoutMs))
        return false;
    Drain();

    if (!SendFrame(command, payload, payloadLength)) {
        platform::Beep();
        return false;
    }

    // From here on every failure leaves the link out of step: the reply, or what is left of
    // it, may still be coming.
    std::vector<uint8_t> frame(replyLength + FRAME_OVERHEAD);
    if (ReadUpTo(frame.data(), FRAME_HEAD_SIZE, timeoutMs) < FRAME_HEAD_SIZE || frame[0] != FRAME_HEAD ||
        frame[1] != command) {
        Drain();
        LoseStep(CAnswerScanner::UNKNOWN);
        return false;
    }
    // A length the request did not ask for tells nothing sure of where the reply ends.
    if ((frame[2] | frame[3] << 8) != replyLength) {
        LoseStep(CAnswerScanner::UNKNOWN);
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
    m_nLongestCarried = std::max<uint32_t>(m_nLongestCarried, replyLength - 1u);
    return true;
}
