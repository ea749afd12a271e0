#pragma once
// Headless frames of the real table grid in a 1920 x 1080 window over the records it draws from:
// one frame (of dt seconds) with the mouse at a point, and a click.
#include <gtest/gtest.h>

#include <imgui.h>

#include "ui/table_grid_view.h"
#include "unit/training/training_fixture.h"
#include "view/headless_imgui.h"
#include "view/view_records.h"

namespace rangedrill {

class GridFrames : public ::testing::Test, protected testing::ViewRecords {
  protected:
    void frame(ImVec2 mouse = ImVec2(-1, -1), bool down = false, float dt = 1.0f / 60.0f) {
        ctx.setMouse(mouse, down);
        ctx.newFrame(dt);
        GridViewContext grid = gridViewContext(ctx.gui);
        drawTableGrid(grid);
        ctx.endFrame();
    }

    // A press and release at p, with a hovering frame before.
    void click(ImVec2 p) {
        frame(p, false);
        frame(p, true);
        frame(p, false);
    }

    headless::Context ctx;
    fixture::ManualClock clock;
};

}  // namespace rangedrill
