#pragma once
// The control panel's connection to the board: the cable policy on top of the library
// binding, and the framing of the command protocol (one request frame, one reply frame).

#include "AnswerScanner.h"
#include "JtagAtlantic.h"

#include <cstddef>
#include <cstdint>

class CJtagLink : public CJtagAtlantic {
public:
    // A question of the link's own reads up to as many bytes as the longest reply the line has
    // carried within its time-out (since the connection opened, or since an answer did not come
    // in time), and up to this many on any line: its answer comes on a line too slow for the
    // longest reply, and the more it may read, the less data can guess it.
    static constexpr uint32_t QUESTION_ANY_LINE = 255;

    CJtagLink() = default;
    ~CJtagLink();

    // True when a connection over a USB-Blaster cable is open. Another cable leaves its
    // connection open for the caller to close.
    bool Open();
    bool Close();
    bool IsOpen() const;

    // One exchange: on success the reply payload (exactly replyLength bytes, status first)
    // is in reply. Beeps on a short write and on an incomplete or corrupt reply body. After
    // an exchange that failed because of its reply, each next one first asks a question of
    // the link's own and looks for its answer behind what the failed reply still sends;
    // without it in time it fails unsent.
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
    // The bytes that came of n within the time-out.
    uint32_t ReadUpTo(uint8_t* buffer, uint32_t n, uint32_t timeoutMs);
    // The failed reply still owes that many bytes (CAnswerScanner::UNKNOWN: nobody knows).
    void LoseStep(uint64_t owed);
    // The link's own question, whose answer no request waits for: a read of the memory's first
    // bytes, as many as drawn at random when it is asked (QUESTION_ANY_LINE). Reading changes
    // nothing on the board.
    bool Ask();
    // The board answers in order on one stream: once the answer to the last question has come,
    // all that came before it belonged to earlier requests, and nothing is still to come.
    bool Resynchronise(uint32_t timeoutMs);

    // The reply of a failed exchange, or its rest, may still come; the question that confirms
    // an answer found since went out.
    bool m_bOutOfStep = false;
    bool m_bConfirmAsked = false;
    CAnswerScanner m_Scanner;
    // The longest reply data the line carried within its time-out.
    uint32_t m_nLongestCarried = 0;
};
