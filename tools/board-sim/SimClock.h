#pragma once
// The simulated board's millisecond clock, by which late replies come: the system's steady
// clock, or the clock a test installs so that the board keeps the test's time.

#include <cstdint>

using SimClockFn = uint32_t (*)(void* context);

// Installs now (called with context; null for the steady clock).
void SetSimClock(SimClockFn now, void* context);
// Milliseconds since some fixed point; wraps around at 2^32.
uint32_t SimNow();
