#pragma once
// What each launcher window shows: the splash, the main window with its tiles and Help button,
// and the two dialogs on their common frame. Each painter draws the whole window into cr.

#include <cairo.h>

#include <string>

#include "dialog.h"
#include "layout.h"
#include "toolkit.h"

namespace launcher {

// Images and fonts loaded once at start-up; a null image is skipped.
struct Resources {
    cairo_surface_t* trainerTile = nullptr;
    cairo_surface_t* calculatorTile = nullptr;
    cairo_surface_t* splashLogo = nullptr;
    FontFamilies fonts;
};

// The two tiles' texts, calculator first.
struct TileTexts {
    std::string title[2] = {"Rangedock", "Rangedrill"};
    std::string version[2] = {"v", "v"};
};

void paintSplash(cairo_t* cr, const Resources& res, int side, float s, int dots);

void paintMainWindow(cairo_t* cr, const Resources& res, const MainWindowState& state,
                     const TileTexts& texts, float a);

void paintDialog(cairo_t* cr, const Resources& res, const DialogState& dialog,
                 const std::string& supportEmail);

}  // namespace launcher
