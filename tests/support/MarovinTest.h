#pragma once

// The base fixture of every test: a fixed seed for the program's generator and a recording
// message box, so no test leaks draws or messages into the next. Also the table of figures a
// procedure gives beside those worked by hand, which the procedure tests share.

#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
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

// A figure a procedure gives, `what` it is, the figure worked by hand and how near it must come.
struct HandFigure {
    const char* what;
    double actual;
    double expected;
    double tolerance;
};

inline void ExpectHandFigures(std::span<const HandFigure> figures) {
    for (const HandFigure& f : figures) {
        SCOPED_TRACE(f.what);
        EXPECT_NEAR(f.actual, f.expected, f.tolerance);
    }
}

} // namespace marovin::test
