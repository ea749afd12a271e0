// The keys that close a dialog, as the window system names them.

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "dialog.h"

namespace launcher {
namespace {

TEST(DialogTest, EscapeAndEnterClose) {
    EXPECT_TRUE(keyClosesDialog(SDLK_ESCAPE));
    EXPECT_TRUE(keyClosesDialog(SDLK_RETURN));
    EXPECT_TRUE(keyClosesDialog(SDLK_KP_ENTER));
    EXPECT_FALSE(keyClosesDialog(SDLK_SPACE));
    EXPECT_FALSE(keyClosesDialog(SDLK_q));
}

}  // namespace
}  // namespace launcher
