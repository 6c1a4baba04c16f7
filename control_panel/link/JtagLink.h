#pragma once
// The control panel's connection to the board: the cable policy on top of the library
// binding, and the framing of the command protocol (one request frame, one reply frame).

#include "JtagAtlantic.h"
#include "NameReplyScanner.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CJtagLink : public CJtagAtlantic {
public:
    CJtagLink() = default;
    ~CJtagLink();

    // True when a connection over a USB-Blaster cable is open. Another cable leaves its
    // connection open for the caller to close.
    bool Open();
    bool Close();
    bool IsOpen() const;

    // One exchange: on success the reply payload (exactly replyLength bytes, status first)
    // is in reply. Beeps on a short write and on an incomplete or corrupt reply body. After
    // an exchange that failed because of its reply, each next one first asks the board's name
    // and looks for the answer behind what the failed reply still sends; without it in time it
    // fails unsent.
    bool Transact(uint8_t command, uint8_t* reply, uint16_t replyLength, const uint8_t* payload,
                  uint16_t payloadLength, uint32_t timeoutMs);
    // Throws away whatever the board sent that nobody read.
    void Drain();
    bool ReadExact(uint8_t* buffer, uint32_t n, uint32_t timeoutMs);
    static uint8_t Checksum(const uint8_t* bytes, std::size_t n);
    static bool VerifyFrame(const uint8_t* frame, std::size_t length);

private:
    // One request frame in one write call.
    bool SendFrame(uint8_t command, const uint8_t* payload, uint16_t payloadLength);
    // A read call, served first from what the link read ahead; when it brings nothing, lets a
    // moment pass before the caller asks again.
    int Poll(uint8_t* buffer, uint32_t size);
    // The bytes that came of n within the time-out.
    uint32_t ReadUpTo(uint8_t* buffer, uint32_t n, uint32_t timeoutMs);
    // The reply's head within the time-out, true when it is the command's.
    bool ReadHead(uint8_t command, uint8_t* head, uint32_t timeoutMs);
    // The failed reply still owes that many bytes (CNameReplyScanner::UNKNOWN: nobody knows).
    void LoseStep(uint64_t owed);
    // The link's own question: the board's name, whose answer no request waits for.
    bool AskName();
    // The board answers in order on one stream: once the answer to a name question has come,
    // all that came before it belonged to earlier requests.
    bool Resynchronise(uint32_t timeoutMs);

    // The reply of a failed exchange, or its rest, may still come; the question that confirms
    // an answer found since went out.
    bool m_bOutOfStep = false;
    bool m_bConfirmAsked = false;
    // Name questions asked whose answers the link has not taken: they may still come, before
    // the next reply.
    uint32_t m_nUnanswered = 0;
    // Bytes read ahead of the reply being waited for.
    std::vector<uint8_t> m_Held;
    CNameReplyScanner m_NameScanner;
};
