/*
 * Loads the simulated board library and registers a callback that reads the test's fake clock; the
 * destructor unregisters it before unloading.
 */
#include "SimBoardClock.h"

#include <dlfcn.h>

namespace {

// Uses Peek rather than Now, so the library's readings let no time pass.
uint32_t PeekClock(void* clock) {
    return static_cast<FakeTickClock*>(clock)->Peek();
}

} // namespace

SimBoardClock::SimBoardClock(FakeTickClock& clock)
    : library_(dlopen(BOARDSIM_ROOT "/bin64/libjtag_atlantic.so", RTLD_NOW | RTLD_LOCAL)) {
    if (library_ == nullptr)
        return;
    setClock_ = reinterpret_cast<SetClock>(dlsym(library_, "boardsim_set_clock"));
    if (setClock_ != nullptr)
        setClock_(&PeekClock, &clock);
}

SimBoardClock::~SimBoardClock() {
    if (setClock_ != nullptr)
        setClock_(nullptr, nullptr);
    if (library_ != nullptr)
        dlclose(library_);
}
