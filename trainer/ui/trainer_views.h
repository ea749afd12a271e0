#pragma once
// The frame loop's entry points into the training views: the header bar and the table grid drawn
// from the application's state, and the structural requests they raised applied afterwards.

#include "ui/table_grid_view.h"

namespace rangedrill {

class TrainerApp;

// The header bar for a frame of dt seconds (first among the loaded windows).
void drawHeaderBar(TrainerApp& app, ViewRequests& requests, float dt);

// The table grid with every table (after the header bar); sets the application's focused table.
void drawTableGrid(TrainerApp& app, ViewRequests& requests);

// Adds or removes tables as requested while drawing; call once all windows of the frame are
// drawn.
void applyViewRequests(TrainerApp& app, ViewRequests& requests);

}  // namespace rangedrill
