#pragma once
// The arithmetic of a protocol frame, shared by the link and the search for a name reply.

#include <cstddef>
#include <cstdint>

// The low byte of the sum of the bytes.
uint8_t FrameChecksum(const uint8_t* bytes, std::size_t n);
// A whole frame: head byte, tail byte, and the checksum of the command, length and payload.
bool IsWholeFrame(const uint8_t* frame, std::size_t length);
