/*
 * Time for the simulated board in milliseconds: the test's installed function when one is set,
 * otherwise the steady clock cut to 32 bits.
 */
#include "SimClock.h"

#include <chrono>

namespace {

SimClockFn g_now = nullptr;
void* g_context = nullptr;

} // namespace

void SetSimClock(SimClockFn now, void* context) {
    g_now = now;
    g_context = context;
}

uint32_t SimNow() {
    if (g_now != nullptr)
        return g_now(g_context);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<uint32_t>(ms.count());
}
