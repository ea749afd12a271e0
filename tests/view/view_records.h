#pragma once
// What the header bar and the table grid draw from, held as the application holds it: the
// records and tables (TableRecords) and what the views keep between frames, with the two views'
// contexts over them. The headless tests, the view gallery and the frame benchmark draw from one.

#include "gui/gui_resources.h"
#include "support/table_records.h"
#include "ui/header_bar.h"
#include "ui/streak_display.h"
#include "ui/table_grid_view.h"
#include "ui/table_view_state.h"
#include "ui/theme_blender.h"
#include "ui/trainer_windows.h"
#include "ui/view_requests.h"

namespace rangedrill::testing {

struct ViewRecords : TableRecords {
    TableViews views;
    int focused = -1;  // the table under the mouse, set by the grid
    WindowOpenFlags windows;
    int streakPreview = 0;
    StreakDisplay streak;
    ThemeBlender blender;
    ViewRequests requests;

    HeaderContext headerContext(const GuiResources& gui) {
        return HeaderContext{.gui = gui,
                             .session = session,
                             .settings = settings,
                             .progress = progress,
                             .stats = stats,
                             .tableCount = tableCount,
                             .windows = windows,
                             .streakPreview = streakPreview,
                             .streakDisplay = streak,
                             .themeBlender = blender,
                             .requests = requests};
    }

    GridViewContext gridViewContext(const GuiResources& gui) {
        return GridViewContext{.tables = tables,
                               .views = views,
                               .tableCount = tableCount,
                               .focusedTable = focused,
                               .sessionPaused = session.paused,
                               .gui = gui,
                               .themeBlender = &blender,
                               .stats = stats,
                               .requests = requests};
    }
};

}  // namespace rangedrill::testing
