/*
 * Helpers for the simulated-board tests: an environment override that is undone on destruction, a
 * check that a logged frame is the link's own read of memory's first bytes, and fixture methods
 * that write board state files and read back the request log.
 */
#include "SimBoardFixture.h"

#include "control_panel/link/BoardProtocol.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

// The previous value is remembered first, so the destructor can restore it or remove a variable
// that did not exist.
ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name))
        previous_ = old;
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (previous_)
        setenv(name_.c_str(), previous_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

bool IsQuestion(const std::string& frame) {
    std::istringstream hex(frame);
    std::vector<uint32_t> bytes;
    for (std::string byte; hex >> byte;)
        bytes.push_back(static_cast<uint32_t>(std::stoul(byte, nullptr, 16)));
    // The first nine bytes must match an SDRAM read from address 0, and bytes 9 to 12 hold the
    // count, little-endian.
    const std::vector<uint32_t> head = {FRAME_HEAD, CMD_READ_MEMORY, 9, 0, MEMORY_ID_SDRAM, 0, 0, 0, 0};
    if (bytes.size() != 15 || !std::equal(head.begin(), head.end(), bytes.begin()))
        return false;
    const uint32_t count = bytes[9] | bytes[10] << 8 | bytes[11] << 16 | bytes[12] << 24;
    return count >= 1 && count <= MEM_READ_CHUNK;
}

SimBoardTest::SimBoardTest() {
    // The state folder must exist before SetState writes into it.
    std::filesystem::create_directories(StateFolder());
    seam.SetProgramPath(temp.File("lumastat"));
}

void SimBoardTest::SetState(const std::string& item, const std::string& text) const {
    testsupport::WriteFile(StateFolder() + "/" + item, text);
}

std::vector<std::string> SimBoardTest::Requests() const {
    std::istringstream in(testsupport::ReadFile(temp.File("requests.log")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
