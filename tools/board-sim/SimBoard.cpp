/*
 * Bytes written by the library collect in in_. TakeFrames cuts frames out of them (head 0xAA,
 * code, two-byte little-endian payload length, payload, checksum, tail 0x55) and passes each sound
 * one to Handle. Handle answers through BeginReply and FinishReply, which append a reply frame to
 * out_ and apply the faults chosen for that request. Read hands out_ over from outPos_, but only
 * up to ReadableEnd: gates set by Hold keep later bytes back until SimNow reaches their time.
 * Connect and Disconnect reset the buffers, gates and fault timers, so each connection starts with
 * an empty stream and a request count of zero.
 */
#include "SimBoard.h"

#include "SimClock.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t HEAD = 0xAA;
constexpr uint8_t TAIL = 0x55;
// The largest payload a request may declare. A head followed by a larger length is taken for a
// stray byte.
constexpr uint32_t MAX_REQUEST_PAYLOAD = 2028;
// Largest data in one memory write or read. A write request spends five payload bytes on memory
// number and address (5 + 2023 = 2028), and a read reply spends one on its status (1 + 2027 =
// 2028).
constexpr uint32_t WRITE_CHUNK = 2023;
constexpr uint32_t READ_CHUNK = 2027;
constexpr uint8_t SDRAM = 5;
constexpr uint8_t VGA = 4;
constexpr uint8_t VGA_PROBE = 1;
constexpr uint8_t VGA_SET_PATTERN = 2;
constexpr uint8_t VGA_LAST_PATTERN = 8;
constexpr uint32_t NAME_FIELD = 32;

// A trickled reply comes in this many pieces.
constexpr uint32_t TRICKLE_PIECES = 4;
// The byte a stray fault puts behind a reply: neither a frame's head nor its tail.
constexpr uint8_t STRAY_BYTE = 0x3C;

constexpr uint8_t OK = 0;
constexpr uint8_t FAILED = 1;

// Low eight bits of the byte sum. For example, 0x05 + 0x04 + 0x00 + 0xFF = 0x108 gives 0x08.
uint8_t Sum(const uint8_t* p, std::size_t n) {
    uint32_t sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += p[i];
    return static_cast<uint8_t>(sum);
}

// Low byte first: bytes 01 02 00 00 give 0x201.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Two's complement, low byte first: -2 is stored as FE FF.
void PutI16(uint8_t* p, int16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
}

} // namespace

// Closes the log of a connection that was never closed.
SimBoard::~SimBoard() {
    Disconnect();
}

void SimBoard::Connect(const SimFaults& faults, const std::string& stateFolder, const std::string& logPath,
                       const std::string& name) {
    // A Connect without a prior Disconnect drops the earlier connection's log and buffers.
    Disconnect();
    faults_ = faults;
    state_ = SimState(stateFolder);
    name_ = name;
    if (!logPath.empty())
        log_ = std::fopen(logPath.c_str(), "a");
    // The design's state is read once here, and again on each write while it is missing.
    configured_ = state_.Configured();
}

void SimBoard::Disconnect() {
    if (log_ != nullptr)
        std::fclose(log_);
    log_ = nullptr;
    in_.clear();
    inPos_ = 0;
    out_.clear();
    outPos_ = 0;
    delayLeft_ = 0;
    gates_.clear();
    requests_ = 0;
    faultsNow_.clear();
    silentFor_ = 0;
    offFor_ = 0;
    lineFreeAt_ = 0;
}

int SimBoard::Write(const uint8_t* data, uint32_t n) {
    // None of the n bytes is buffered, though n-1 are reported. Since faults_ is reloaded on
    // Connect, this fires once per connection.
    if (faults_.shortWrite && n > 0) {
        faults_.shortWrite = false;
        return static_cast<int>(n - 1);
    }
    // While an unconfigured fault lasts, bytes are reported written but dropped. Unsigned
    // subtraction keeps the comparison right across the clock's wrap.
    if (offFor_ > 0) {
        if (SimNow() - offFrom_ < offFor_)
            return static_cast<int>(n);
        offFor_ = 0;
    }
    if (!configured_) {
        // Without its design the FPGA has nothing that listens; the programmer may have
        // loaded it since.
        configured_ = state_.Configured();
        if (!configured_)
            return static_cast<int>(n);
        // A freshly loaded design starts with its LEDs, digits and VGA pattern cleared.
        leds_ = seg7_ = 0;
        vgaPattern_ = 0;
    }
    in_.insert(in_.end(), data, data + n);
    TakeFrames();
    return static_cast<int>(n);
}

std::size_t SimBoard::ReadableEnd() const {
    std::size_t end = out_.size();
    if (gates_.empty())
        return end;
    uint32_t now = SimNow();
    // A gate still closed (the signed difference copes with wrap) cuts the readable end at its
    // position. For example, 20 bytes out and a gate at 10 due at 500 give an end of 10 when now
    // is 400.
    for (const Gate& gate : gates_)
        if (static_cast<int32_t>(now - gate.readyAt) < 0)
            end = std::min(end, gate.position);
    // A closed gate at or before outPos_ must not make the readable count negative.
    return std::max(end, outPos_);
}

int SimBoard::Read(uint8_t* out, uint32_t max) {
    std::size_t pending = ReadableEnd() - outPos_;
    if (pending == 0 || max == 0)
        return 0;
    // With the delay fault, calls that find bytes waiting return 0 this many times first.
    // FinishReply rearms the count for each reply.
    if (delayLeft_ > 0) {
        --delayLeft_;
        return 0;
    }
    // The pieces fault hands over one byte per call.
    std::size_t k = std::min<std::size_t>(faults_.pieces ? 1 : max, pending);
    std::memcpy(out, out_.data() + outPos_, k);
    outPos_ += k;
    if (outPos_ == out_.size()) {
        // Every gate lay before the end: all of them have opened.
        out_.clear();
        outPos_ = 0;
        gates_.clear();
    }
    return static_cast<int>(k);
}

void SimBoard::TakeFrames() {
    for (;;) {
        std::size_t avail = in_.size() - inPos_;
        if (avail == 0)
            break;
        const uint8_t* p = in_.data() + inPos_;
        if (p[0] != HEAD) {
            ++inPos_; // not the start of a frame: look for the next head
            continue;
        }
        // Code and length must be present before the length can be checked.
        if (avail < 4)
            break;
        uint32_t n = p[2] | p[3] << 8;
        // A length over the limit means this 0xAA was not a head, so the search resumes one byte
        // later.
        if (n > MAX_REQUEST_PAYLOAD) {
            ++inPos_;
            continue;
        }
        // The frame is incomplete and is kept for the next write.
        if (avail < n + 6)
            break;
        // Every complete frame is logged, sound or not.
        Log(p, n + 6);
        // A corrupt request gets no answer.
        if (p[n + 5] == TAIL && p[n + 4] == Sum(p + 1, n + 3)) {
            // Only sound requests are counted, so "@n" names the n-th sound request. A timed
            // silent opens a window from now in which FinishReply drops replies.
            faultsNow_ = faults_.At(++requests_);
            if (const SimFaults::ReplyFault* silent = Fault(SimFaults::Reply::Silent);
                silent && silent->value > 0) {
                silentFrom_ = SimNow();
                silentFor_ = silent->value;
            }
            Handle(p[1], p + 4, n);
        }
        inPos_ += n + 6;
    }
    // Consumed bytes leave in_, so it keeps at most a partial frame.
    if (inPos_ == in_.size()) {
        in_.clear();
        inPos_ = 0;
    } else if (inPos_ > 0) {
        in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(inPos_));
        inPos_ = 0;
    }
}

// WrongLength adds one zero payload byte, which the length field then declares. The returned
// pointer stays valid only until out_ grows again.
uint8_t* SimBoard::BeginReply(uint8_t code, uint32_t n) {
    if (Fault(SimFaults::Reply::WrongLength))
        ++n;
    // replyStart_ marks this frame for FinishReply's edits.
    replyStart_ = out_.size();
    out_.resize(replyStart_ + n + 6, 0);
    uint8_t* frame = out_.data() + replyStart_;
    frame[0] = HEAD;
    frame[1] = code;
    frame[2] = static_cast<uint8_t>(n);
    frame[3] = static_cast<uint8_t>(n >> 8);
    return frame + 4;
}

// The first fault of that kind for the current request. faultsNow_ is filled per sound request and
// emptied by each FinishReply.
const SimFaults::ReplyFault* SimBoard::Fault(SimFaults::Reply kind) const {
    for (const SimFaults::ReplyFault& fault : faultsNow_)
        if (fault.kind == kind)
            return &fault;
    return nullptr;
}

void SimBoard::FinishReply() {
    using Reply = SimFaults::Reply;
    if (Fault(Reply::ShortLength)) {
        // The payload's last byte goes; checksum and tail follow one byte sooner.
        out_.pop_back();
        uint32_t n = static_cast<uint32_t>(out_.size() - replyStart_ - 6);
        out_[replyStart_ + 2] = static_cast<uint8_t>(n);
        out_[replyStart_ + 3] = static_cast<uint8_t>(n >> 8);
    }
    uint8_t* frame = out_.data() + replyStart_;
    const std::size_t length = out_.size() - replyStart_;
    // The status fault overwrites the first payload byte, which every reply uses for its status.
    if (const SimFaults::ReplyFault* status = Fault(Reply::Status))
        frame[4] = static_cast<uint8_t>(status->value);
    // The checksum covers code, length and payload; in a 7-byte status reply, that is bytes 1 to
    // 4.
    frame[length - 2] = Sum(frame + 1, length - 3);
    frame[length - 1] = TAIL;
    // These edits come after the checksum, so it still covers the true head and code. bad-checksum
    // inverts it instead.
    if (Fault(Reply::WrongHead))
        frame[0] = 0xAB;
    if (Fault(Reply::WrongCode))
        frame[1] = static_cast<uint8_t>(frame[1] + 1);
    if (Fault(Reply::BadChecksum))
        frame[length - 2] ^= 0xFF;
    // lost removes the frame, and cut keeps only its four head bytes. twice and stray then act on
    // what is left.
    if (Fault(Reply::Lost))
        out_.resize(replyStart_);
    else if (Fault(Reply::Cut))
        out_.resize(replyStart_ + 4);
    if (Fault(Reply::Twice)) {
        std::vector<uint8_t> copy(out_.begin() + static_cast<std::ptrdiff_t>(replyStart_), out_.end());
        out_.insert(out_.end(), copy.begin(), copy.end());
    }
    if (Fault(Reply::Stray))
        out_.push_back(STRAY_BYTE);
    // A silence, for good or within silent=<t> ms of its start, drops the frame together with any
    // copy or stray byte.
    if (faults_.SilentAt(requests_) || (silentFor_ > 0 && SimNow() - silentFrom_ < silentFor_))
        out_.resize(replyStart_);
    // Hold ignores positions at or past the end, so a dropped reply gets no gate. late-half uses
    // the frame length from before any drop or copy.
    if (const SimFaults::ReplyFault* late = Fault(Reply::Late))
        Hold(replyStart_, late->value);
    if (const SimFaults::ReplyFault* late = Fault(Reply::LateHalf))
        Hold(replyStart_ + length / 2, late->value);
    if (uint32_t late = faults_.LastingAt(Reply::EveryLate, requests_); late > 0)
        Hold(replyStart_, late);
    // For example, a 12-byte reply with trickle=100 gets gates at offsets 3, 6 and 9, opening
    // after 100, 200 and 300 ms.
    if (const SimFaults::ReplyFault* trickle = Fault(Reply::Trickle)) {
        const std::size_t sent = out_.size() - replyStart_;
        for (uint32_t i = 1; i < TRICKLE_PIECES; ++i)
            Hold(replyStart_ + sent * i / TRICKLE_PIECES, i * trickle->value);
    }
    if (uint32_t rate = faults_.LastingAt(Reply::Slow, requests_); rate > 0)
        Pace(rate);
    // Write drops incoming bytes from now for off->value ms.
    if (const SimFaults::ReplyFault* off = Fault(Reply::Unconfigured)) {
        offFrom_ = SimNow();
        offFor_ = off->value;
    }
    // Only the first reply to a request has its faults.
    faultsNow_.clear();
    // The read delay counts afresh for each reply.
    delayLeft_ = faults_.delayReads;
}

void SimBoard::Hold(std::size_t position, uint32_t ms) {
    // The reply is made as its request comes, so its delay counts from now.
    if (position < out_.size())
        gates_.push_back({position, SimNow() + ms});
}

void SimBoard::Pace(uint32_t rate) {
    // Held back in steps of a few bytes, each step as the line carries it.
    constexpr std::size_t STEP = 16;
    const uint32_t now = SimNow();
    // Output queues behind what the line still carries: the start is lineFreeAt_ while that lies
    // ahead of now.
    const uint32_t start = static_cast<int32_t>(lineFreeAt_ - now) > 0 ? lineFreeAt_ : now;
    const std::size_t size = out_.size() - std::min(replyStart_, out_.size());
    // Each 16-byte step opens when the line would have carried it. At rate 1600, a 32-byte reply
    // on a free line opens offset 0 after 10 ms and offset 16 after 20 ms, leaving the line busy
    // until now + 20.
    for (std::size_t sent = 0; sent < size; sent += STEP)
        Hold(replyStart_ + sent, start - now + static_cast<uint32_t>((sent + STEP) * 1000 / rate));
    lineFreeAt_ = start + static_cast<uint32_t>(size * 1000 / rate);
}

void SimBoard::ReplyStatus(uint8_t code, uint8_t status) {
    *BeginReply(code, 1) = status;
    FinishReply();
}

// Each command checks its payload length, and its memory or device number where it has one. A
// mismatch or an unknown code breaks out to a FAILED status reply.
void SimBoard::Handle(uint8_t code, const uint8_t* payload, uint32_t n) {
    switch (code) {
    case 0x00: // board name
        if (n != 0)
            break;
        {
            // The name fills up to 32 bytes and the rest stays zero; a longer name is cut with no
            // terminator.
            uint8_t* reply = BeginReply(code, 1 + NAME_FIELD);
            reply[0] = OK;
            std::memcpy(reply + 1, name_.data(), std::min<std::size_t>(name_.size(), NAME_FIELD));
            FinishReply();
        }
        return;
    case 0x05: // LEDs
        if (n != 4)
            break;
        leds_ = U32(payload);
        ReplyStatus(code, OK);
        return;
    case 0x06: // keys and switches
        if (n != 0)
            break;
        {
            uint8_t* reply = BeginReply(code, 13);
            reply[0] = OK;
            PutU32(reply + 1, state_.Keys());
            PutU32(reply + 5, state_.Switches());
            FinishReply();
        }
        return;
    case 0x07: // 7-segment digits
        if (n != 5)
            break;
        seg7_ = U32(payload);
        ReplyStatus(code, OK);
        return;
    case 0x0C: // memory write
        // Payload: memory number, 4-byte address, then 1 to 2023 data bytes.
        if (n < 6 || n > 5 + WRITE_CHUNK || payload[0] != SDRAM)
            break;
        ReplyStatus(code, memory_.Write(U32(payload + 1), payload + 5, n - 5) ? OK : FAILED);
        return;
    case 0x0D: { // memory read
        if (n != 9 || payload[0] != SDRAM)
            break;
        uint32_t address = U32(payload + 1);
        uint32_t k = U32(payload + 5);
        // A count of 0, or one over 2027, would not fit a single reply.
        if (k == 0 || k > READ_CHUNK)
            break;
        uint8_t* reply = BeginReply(code, 1 + k);
        reply[0] = memory_.Read(address, reply + 1, k) ? OK : FAILED;
        if (reply[0] != OK) {
            out_.resize(replyStart_); // no data to send: a status reply alone
            break;
        }
        FinishReply();
        return;
    }
    case 0x11: // accelerometer
        if (n != 0)
            break;
        {
            int16_t x = 0, y = 0, z = 0;
            state_.GSensor(x, y, z);
            uint8_t* reply = BeginReply(code, 7);
            reply[0] = OK;
            PutI16(reply + 1, x);
            PutI16(reply + 3, y);
            PutI16(reply + 5, z);
            FinishReply();
        }
        return;
    case 0x15: // device control
        if (n != 3 || payload[0] != VGA)
            break;
        // A probe answers OK, and set-pattern accepts patterns 0 to 8; any other operation fails.
        if (payload[1] == VGA_PROBE) {
            ReplyStatus(code, OK);
            return;
        }
        if (payload[1] == VGA_SET_PATTERN && payload[2] <= VGA_LAST_PATTERN) {
            vgaPattern_ = payload[2];
            ReplyStatus(code, OK);
            return;
        }
        break;
    default:
        break;
    }
    ReplyStatus(code, FAILED);
}

// One line per frame, flushed at once so a test can read it while the board runs.
void SimBoard::Log(const uint8_t* frame, uint32_t n) {
    if (log_ == nullptr)
        return;
    static const char HEX[] = "0123456789ABCDEF";
    std::string line;
    line.reserve(n * 3);
    for (uint32_t i = 0; i < n; ++i) {
        if (i > 0)
            line += ' ';
        line += HEX[frame[i] >> 4];
        line += HEX[frame[i] & 15];
    }
    line += '\n';
    std::fputs(line.c_str(), log_);
    std::fflush(log_);
}
