#pragma once

// The base fixture of every test: a fixed seed for the program's generator and a recording
// message box, so no test leaks draws or messages into the next.

#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace marovin::test {

inline constexpr std::uint32_t kSeed = 20261213;

class MarovinTest : public ::testing::Test {
protected:
    MarovinTest() { SeedRandom(kSeed); }
    ~MarovinTest() override { SeedRandom(kSeed); }

    RecordingDialogs dialogs;

private:
    ScopedDialogs m_dialogsGuard{dialogs};
};

inline std::filesystem::path DataPath(const std::string& relative) {
    return std::filesystem::path(MAROVIN_TEST_DATA_DIR) / relative;
}

} // namespace marovin::test
