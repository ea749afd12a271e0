#pragma once
// Headless frames of the real table grid in a 1920 x 1080 window: the records the grid draws
// from, one frame (of dt seconds) with the mouse at a point, and a click.
#include <gtest/gtest.h>

#include <imgui.h>

#include <memory>

#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "training/table_grid.h"
#include "ui/table_grid_view.h"
#include "ui/theme_blender.h"
#include "ui/view_requests.h"
#include "unit/training/training_fixture.h"
#include "view/headless_imgui.h"

namespace rangedrill {

class GridFrames : public ::testing::Test {
  protected:
    void frame(ImVec2 mouse = ImVec2(-1, -1), bool down = false, float dt = 1.0f / 60.0f) {
        ctx.setMouse(mouse, down);
        ctx.newFrame(dt);
        GridViewContext grid{.tables = tables,
                             .views = views,
                             .tableCount = tableCount,
                             .focusedTable = focused,
                             .sessionPaused = false,
                             .gui = ctx.gui,
                             .themeBlender = &blender,
                             .stats = stats,
                             .requests = requests};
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
    std::unique_ptr<HandRankTable> rankTable;
    StatsRecord stats;
    ProgressRecord progress;
    TableList tables;
    TableViews views;
    int tableCount = 1;
    int focused = -1;
    ThemeBlender blender;
    ViewRequests requests;
};

}  // namespace rangedrill
