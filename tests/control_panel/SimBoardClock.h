#pragma once
// Gives the simulated board a test's clock, so that its late replies come by the test's
// time, which never waits. Keeps the simulated library loaded meanwhile, and with it the
// board's memory from one connection to the next.

#include "SimBoardFixture.h"

class SimBoardClock {
public:
    explicit SimBoardClock(FakeTickClock& clock);
    ~SimBoardClock();
    SimBoardClock(const SimBoardClock&) = delete;
    SimBoardClock& operator=(const SimBoardClock&) = delete;

    bool Installed() const { return setClock_ != nullptr; }

private:
    using SetClock = void (*)(uint32_t (*now)(void*), void* context);

    void* library_ = nullptr;
    SetClock setClock_ = nullptr;
};
