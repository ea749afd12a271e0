#pragma once
// What each launcher window shows, painted with GDI+ (the Windows build's counterpart of
// views.h): the splash, the main window with its tiles and Help button, and the two dialogs on
// their common frame. Each painter draws the whole window into g.

#include <windows.h>
// After windows.h, which they need:
#include <objidl.h>
// After objidl.h (IStream), which GDI+ needs:
#include <gdiplus.h>

#include <memory>
#include <string>

#include "dialog.h"
#include "font_choice.h"
#include "layout.h"

namespace launcher {

// Images and fonts loaded once at start-up; a missing image is skipped, a missing family drawn
// in the generic sans-serif family.
struct Win32Resources {
    std::unique_ptr<Gdiplus::Image> trainerTile;
    std::unique_ptr<Gdiplus::Image> calculatorTile;
    std::unique_ptr<Gdiplus::Image> splashLogo;
    std::unique_ptr<Gdiplus::PrivateFontCollection> fonts;  // the launcher's own faces
    FontFamilies families;
};

// Anti-aliased shapes, high-quality images, anti-aliased text at the faces' own widths (grid
// fitting rounds each advance of the unhinted faces up and spreads the letters), pixel centres at
// half coordinates (a 1-pixel rectangle at a whole coordinate covers exactly one row).
void setUpGraphics(Gdiplus::Graphics& g);

void paintSplash(Gdiplus::Graphics& g, const Win32Resources& res, int side, float s, int dots);

void paintMainWindow(Gdiplus::Graphics& g, const Win32Resources& res, const MainWindowState& state,
                     const TileTexts& texts, float a);

void paintDialog(Gdiplus::Graphics& g, const Win32Resources& res, const DialogState& dialog,
                 const std::string& supportEmail);

}  // namespace launcher
