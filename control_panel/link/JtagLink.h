#pragma once
// The control panel's connection to the board: the cable policy on top of the library
// binding, and the framing of the command protocol (one request frame, one reply frame).

#include "JtagAtlantic.h"
#include "NameReplyScanner.h"

#include <cstddef>
#include <cstdint>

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
    // an exchange that failed because of its reply, the next one first asks the board's name
    // (unless a question is still unanswered) and takes all that comes until its answer;
    // without that answer in time it fails unsent.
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
    // A read call; when it brings nothing, lets a moment pass before the caller asks again.
    int Poll(uint8_t* buffer, uint32_t size);
    // The board answers in order on one stream: once the reply to a name question has come,
    // all that came before it belonged to earlier requests.
    bool Resynchronise(uint32_t timeoutMs);

    // The reply of a failed exchange, or its rest, may still come.
    bool m_bOutOfStep = false;
    // A name question whose answer has not come yet, and what came since it was asked.
    bool m_bNameAsked = false;
    CNameReplyScanner m_NameScanner;
};
