// Where dialogs and message boxes go, how a message box is laid out at the launcher's scale, and
// which presses act on a window that something covered.

#include <gtest/gtest.h>

#include <vector>

#include "modal_rules.h"

namespace launcher {
namespace {

void expectInside(const Rect& r, const Rect& area) {
    EXPECT_GE(r.left, area.left);
    EXPECT_GE(r.top, area.top);
    EXPECT_LE(r.right, area.right);
    EXPECT_LE(r.bottom, area.bottom);
}

TEST(PlaceOverTest, CentredOverTheOwnerAndWholeOnTheScreen) {
    Rect screen{0, 0, 1920, 1080};
    struct Case {
        Rect owner;
        int w, h;
        Rect area;
        Rect expected;
    };
    const std::vector<Case> cases = {
        // The main window centred on a 1920 x 1080 screen, the help dialog over it.
        {{650, 375, 1270, 705}, 540, 190, screen, {690, 445, 1230, 635}},
        // A box wider than its owner still centred on it.
        {{650, 375, 1270, 705}, 900, 200, screen, {510, 440, 1410, 640}},
        // An owner near the right and bottom edges: the box moves in.
        {{1700, 950, 1900, 1070}, 500, 260, screen, {1420, 820, 1920, 1080}},
        // Near the top left of a second screen right of the first.
        {{1930, -50, 2030, 50}, 400, 200, {1920, 0, 3840, 1080}, {1920, 0, 2320, 200}},
        // Larger than the work area: cut to it.
        {{0, 0, 800, 600}, 1000, 700, {0, 0, 800, 560}, {0, 0, 800, 560}},
        // No owner: the work area itself.
        {screen, 460, 190, screen, {730, 445, 1190, 635}},
    };
    for (const Case& c : cases) {
        Rect r = placeOver(c.owner, c.w, c.h, c.area);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
        expectInside(r, c.area);
    }
}

TEST(MessageBoxLayoutTest, ScaledAndWithinTheScreen) {
    for (float a : {1.0f, 2.6f}) {
        int screenWidth = a > 1 ? 3840 : 1920;
        int wrap = messageTextWidth(a, screenWidth);
        EXPECT_EQ(wrap, static_cast<int>(460 * a));
        MessageBoxLayout box = messageBoxLayout(a, wrap, static_cast<int>(40 * a), 2000);
        EXPECT_EQ(box.width, static_cast<int>(22 * a) + static_cast<int>(32 * a) +
                                 static_cast<int>(16 * a) + wrap + static_cast<int>(22 * a));
        EXPECT_LE(box.width, screenWidth);
        EXPECT_EQ(box.button.width(), static_cast<int>(130 * a));
        EXPECT_EQ(box.button.height(), static_cast<int>(38 * a));
        EXPECT_EQ(box.button.left, (box.width - box.button.width()) / 2);
        EXPECT_GE(box.text.height(), static_cast<int>(40 * a));
        EXPECT_GE(box.text.top, static_cast<int>(52 * a));
        EXPECT_LE(box.text.bottom, box.button.top);
        // A short text: the box keeps its least width.
        EXPECT_EQ(messageBoxLayout(a, 50, 20, 2000).width, static_cast<int>(360 * a));
    }
    // A narrow screen narrows the text, so the box stays on it.
    int wrap = messageTextWidth(1.0f, 400);
    EXPECT_LE(messageBoxLayout(1.0f, wrap, 200, 1000).width, 400);
    // A text taller than the work area: the box is no taller than the area.
    EXPECT_EQ(messageBoxLayout(1.0f, 300, 5000, 700).height, 700);
}

TEST(PressGateTest, PressesWhileCoveredOrJustAfterDoNotAct) {
    PressGate gate(500);
    EXPECT_TRUE(gate.press(1000));  // nothing ever covered the window
    EXPECT_TRUE(gate.release());

    gate.covered();
    EXPECT_FALSE(gate.press(2000));  // the dialog is open
    EXPECT_FALSE(gate.release());    // and its release is not the window's either
    gate.uncovered(2100);
    // The second press of a double click that closed the dialog.
    EXPECT_FALSE(gate.press(2250));
    EXPECT_FALSE(gate.release());
    // A press stamped before the close (queued meanwhile) counts as within the time too.
    EXPECT_FALSE(gate.press(2050));
    EXPECT_FALSE(gate.release());
    EXPECT_FALSE(gate.press(2599));
    EXPECT_FALSE(gate.release());
    EXPECT_TRUE(gate.press(2600));  // the double-click time has passed
    EXPECT_TRUE(gate.release());

    // Two covers (a message box over a dialog): the window is covered until both closed.
    gate.covered();
    gate.covered();
    gate.uncovered(5000);
    EXPECT_FALSE(gate.press(6000));
    EXPECT_FALSE(gate.release());
    gate.uncovered(6100);
    EXPECT_TRUE(gate.press(6700));
    EXPECT_TRUE(gate.release());

    // A release whose press never reached the window acts (as on the Help button).
    EXPECT_TRUE(gate.release());

    // Across the wrap of the millisecond clock.
    PressGate wrap(500);
    wrap.covered();
    wrap.uncovered(0xFFFFFF00u);
    EXPECT_FALSE(wrap.press(0x00000010u));
    EXPECT_TRUE(wrap.press(0x00000200u));
}

}  // namespace
}  // namespace launcher
