#include "JtagLink.h"

#include "BoardProtocol.h"
#include "FrameCheck.h"
#include "TickClock.h"
#include "platform/Platform.h"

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
    // A new connection starts in step.
    m_bOutOfStep = false;
    m_bNameAsked = false;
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

bool CJtagLink::Resynchronise(uint32_t timeoutMs) {
    // One question at a time: until its answer has come nothing else is sent, so that answer
    // is the last thing the board sends and all before it belongs to earlier requests, however
    // late. A second question would leave an answer behind the first, to be taken for the
    // head of the next request's reply.
    if (!m_bNameAsked) {
        if (!SendFrame(CMD_GET_BOARD_NAME, nullptr, 0)) {
            platform::Beep();
            return false;
        }
        m_bNameAsked = true;
        m_NameScanner = CNameReplyScanner();
    }
    std::vector<uint8_t> chunk(LONGEST_REPLY);
    const uint32_t start = GetTickCount();
    while (GetTickCount() - start <= timeoutMs) {
        int got = Poll(chunk.data(), static_cast<uint32_t>(chunk.size()));
        if (got > 0 && m_NameScanner.Take(chunk.data(), static_cast<std::size_t>(got))) {
            m_bNameAsked = false;
            m_bOutOfStep = false;
            return true;
        }
    }
    return false;
}

bool CJtagLink::ReadExact(uint8_t* buffer, uint32_t n, uint32_t timeoutMs) {
    uint32_t received = 0;
    uint32_t start = GetTickCount();
    while (GetTickCount() - start <= timeoutMs) {
        int got = Poll(buffer + received, n - received);
        if (got > 0)
            received += static_cast<uint32_t>(got);
        if (received >= n)
            return true;
    }
    return false;
}

bool CJtagLink::Transact(uint8_t command, uint8_t* reply, uint16_t replyLength, const uint8_t* payload,
                         uint16_t payloadLength, uint32_t timeoutMs) {
    if (m_bOutOfStep && !Resynchronise(timeoutMs))
        return false;
    Drain();

    if (!SendFrame(command, payload, payloadLength)) {
        platform::Beep();
        return false;
    }

    std::vector<uint8_t> frame(replyLength + FRAME_OVERHEAD);
    uint32_t received = 0;
    uint32_t start = GetTickCount();
    while (received < FRAME_HEAD_SIZE && GetTickCount() - start <= timeoutMs) {
        int got = Poll(frame.data() + received, FRAME_HEAD_SIZE - received);
        if (got > 0)
            received += static_cast<uint32_t>(got);
    }
    // From here on every failure leaves the link out of step: the reply, or what is left of
    // it, may still be coming.
    if (received < FRAME_HEAD_SIZE || frame[0] != FRAME_HEAD || frame[1] != command) {
        Drain();
        m_bOutOfStep = true;
        return false;
    }
    if ((frame[2] | frame[3] << 8) != replyLength) {
        m_bOutOfStep = true;
        return false;
    }
    if (!ReadExact(frame.data() + FRAME_HEAD_SIZE, replyLength + 2u, LINK_TIMEOUT_MS) ||
        !VerifyFrame(frame.data(), frame.size())) {
        platform::Beep();
        m_bOutOfStep = true;
        return false;
    }
    std::memcpy(reply, frame.data() + FRAME_HEAD_SIZE, replyLength);
    return true;
}
