// Where the trainer's window opens: the work area's size against 1920 x 1080 with the frame, the
// kept place brought back onto a monitor, fitted and moved inside it.
#include <gtest/gtest.h>

#include <vector>

#include "app/window_placement.h"

namespace rangedrill {
namespace {

constexpr FrameExtents kNoFrame{};
constexpr FrameExtents kWineFrame{4, 23, 4, 4};  // a title bar and thin borders

TEST(WindowPlacement, OpensOnTheWorkAreaOrCentredAtTheDesignSize) {
    struct Case {
        ScreenRect work;
        FrameExtents frame;
        ScreenRect client;
    };
    const Case cases[] = {
        // Smaller than 1920 x 1080: the whole work area, frame included.
        {{0, 0, 1280, 720}, kNoFrame, {0, 0, 1280, 720}},
        {{0, 0, 1366, 728}, kWineFrame, {4, 23, 1358, 701}},
        {{0, 0, 1536, 824}, kWineFrame, {4, 23, 1528, 797}},
        // Exactly 1920 x 1080 without a frame fits; with the title bar it does not.
        {{0, 0, 1920, 1080}, kNoFrame, {0, 0, 1920, 1080}},
        {{0, 0, 1920, 1080}, kWineFrame, {4, 23, 1912, 1053}},
        {{0, 0, 1920, 1040}, kWineFrame, {4, 23, 1912, 1013}},  // a task bar below
        // Larger: 1920 x 1080 with its frame, centred.
        {{0, 0, 2560, 1440}, kNoFrame, {320, 180, 1920, 1080}},
        {{0, 0, 3840, 2160}, kWineFrame, {956 + 4, 526 + 23, 1920, 1080}},
        {{1920, 0, 2560, 1400}, kNoFrame, {1920 + 320, 160, 1920, 1080}},  // a second monitor
    };
    for (const Case& c : cases) {
        const WindowPlacement p = defaultPlacement(c.work, c.frame);
        EXPECT_EQ(p.client, c.client) << c.work.w << " x " << c.work.h << " at " << c.work.x;
        EXPECT_FALSE(p.maximized);
        // The window with its frame is whole inside the work area.
        EXPECT_GE(p.client.x - c.frame.left, c.work.x);
        EXPECT_GE(p.client.y - c.frame.top, c.work.y);
        EXPECT_LE(p.client.x + p.client.w + c.frame.right, c.work.x + c.work.w);
        EXPECT_LE(p.client.y + p.client.h + c.frame.bottom, c.work.y + c.work.h);
    }
}

TEST(WindowPlacement, KeptPlaceComesBackFittedOntoItsMonitor) {
    const std::vector<ScreenRect> monitors = {{0, 0, 1920, 1040}, {1920, 0, 1280, 720}};
    const ScreenRect pointer = monitors[0];
    struct Case {
        const char* what;
        WindowPlacement saved;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {"a place that fits stays", {{100, 80, 1280, 720}, false}, {{100, 80, 1280, 720}, false}},
        {"maximized stays maximized", {{100, 80, 1280, 720}, true}, {{100, 80, 1280, 720}, true}},
        {"on the second monitor", {{2000, 40, 1000, 600}, false}, {{2000, 40, 1000, 600}, false}},
        {"too large for the second monitor: fitted and moved in",
         {{1950, 30, 1920, 1080}, false},
         {{1924, 23, 1272, 693}, false}},
        {"partly off the right edge: moved back in",
         {{1000, 100, 1280, 720}, false},
         {{636, 100, 1280, 720}, false}},
        {"the title bar partly above the top: moved down",
         {{100, 10, 1280, 720}, false},
         {{100, 23, 1280, 720}, false}},
        {"most of the title bar on the second monitor: fitted to that one",
         {{1500, 100, 1280, 720}, false},
         {{1924, 23, 1272, 693}, false}},
        {"the title bar wholly above the top, out of reach: the default",
         {{100, -200, 1280, 720}, false},
         {{4, 23, 1912, 1013}, false}},
        {"on no monitor (one unplugged): the default on the pointer's",
         {{5000, 100, 1280, 720}, false},
         {{4, 23, 1912, 1013}, false}},
        {"far below every monitor: the default",
         {{100, 1500, 800, 600}, true},
         {{4, 23, 1912, 1013}, true}},
    };
    for (const Case& c : cases) {
        const WindowPlacement p = startPlacement(&c.saved, monitors, pointer, kWineFrame);
        EXPECT_EQ(p, c.expected) << c.what << ": " << p.client.x << "," << p.client.y << " "
                                 << p.client.w << " x " << p.client.h;
    }
    EXPECT_EQ(startPlacement(nullptr, monitors, pointer, kWineFrame),
              defaultPlacement(pointer, kWineFrame))
        << "nothing kept";
    const WindowPlacement empty{{0, 0, 0, 0}, false};
    EXPECT_EQ(startPlacement(&empty, monitors, pointer, kWineFrame),
              defaultPlacement(pointer, kWineFrame))
        << "a kept size of nothing";
}

}  // namespace
}  // namespace rangedrill
