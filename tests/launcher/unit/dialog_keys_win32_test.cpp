// The keys that close a dialog, as the window system names them.

#include <gtest/gtest.h>
#include <windows.h>

#include "dialog.h"

namespace launcher {
namespace {

TEST(DialogTest, EscapeAndEnterClose) {
    EXPECT_TRUE(keyClosesDialog(VK_ESCAPE));
    EXPECT_TRUE(keyClosesDialog(VK_RETURN));
    EXPECT_FALSE(keyClosesDialog(VK_SPACE));
    EXPECT_FALSE(keyClosesDialog('Q'));
    EXPECT_FALSE(keyClosesDialog(VK_TAB));
}

}  // namespace
}  // namespace launcher
