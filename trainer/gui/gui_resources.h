#pragma once
// What every view draws with, made once at start-up by the application and read-only for the
// views afterwards: the 24 font slots, the textures, and the layout choice that picks the larger
// sizes and fonts; and the one thing every view may write, its requests for further frames.

#include "gui/font_set.h"
#include "gui/redraw_requests.h"
#include "gui/texture.h"

namespace rangedrill {

struct GuiResources {
    FontSet fonts;
    TextureSet textures;
    // The work area under the pointer at start-up is wider than 1920 pixels and the content
    // scale is at least 1.75: every view uses its large sizes and fonts.
    bool largeLayout = true;
    // The larger of the window's two content scales, unclamped.
    float contentScale = 1.0f;
    // What the views ask of the frame loop while they draw: the next frame for an animation
    // that runs, a frame at a deadline. Started afresh by the loop every frame.
    mutable RedrawRequests redraw;
};

}  // namespace rangedrill
