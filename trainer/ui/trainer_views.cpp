/*
 * Connects the application object to the views that draw it. The two draw functions each gather
 * the members a view needs into a context on the stack, then pass it to the overload of the same
 * name that takes a context. Both contexts carry the caller's request queue, so a view can ask for
 * changes while it draws.
 */
#include "ui/trainer_views.h"

#include "app/trainer_app.h"
#include "ui/header_bar.h"

namespace rangedrill {

void drawHeaderBar(TrainerApp& app, ViewRequests& requests, float dt) {
    // The values are matched by position alone, so their order must follow HeaderContext's own;
    // two swapped neighbours of the same type would still compile.
    HeaderContext c{app.gui.largeLayout,
                    app.gui.fonts,
                    app.gui.textures.largeLogo,
                    app.gameMode,
                    app.stackDepth,
                    app.tables,
                    app.tableCount,
                    app.settings,
                    app.progress,
                    app.stats,
                    app.activity.sessionActive,
                    app.sessionPaused,
                    app.sessionTimer,
                    app.showAnalytics,
                    app.showSettings,
                    app.showHandHistory,
                    app.showMistakeReview,
                    app.ratingFlash,
                    app.lastShownRating,
                    app.streakPreview,
                    app.streakDisplay,
                    app.themeBlender,
                    requests};
    drawHeaderBar(c, dt);
}

void drawTableGrid(TrainerApp& app, ViewRequests& requests) {
    GridViewContext c{app.tables,          app.tableCount, app.focusedTable, app.sessionPaused,
                      app.gui.largeLayout, app.gui.fonts,  app.gui.textures, &app.themeBlender,
                      app.stats,           requests};
    drawTableGrid(c);
}

void applyViewRequests(TrainerApp& app, ViewRequests& requests) {
    if (!requests.any()) return;
    TableGridContext grid = app.gridContext();
    applyViewRequests(requests, grid);
}

}  // namespace rangedrill
