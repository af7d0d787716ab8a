#include "shell/frmMain.h"

#include <gtest/gtest.h>

namespace marovin {
namespace {

TEST(frmMain, IsTitledWithTheProgramName) {
    frmMain window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Marovin"));
}

} // namespace
} // namespace marovin
