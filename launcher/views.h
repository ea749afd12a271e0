#pragma once
// What each launcher window shows: the splash, the main window with its tiles and Help button,
// and the two dialogs on their common frame. Each painter draws the whole window into cr.

#include <cairo.h>

#include <string>

#include "dialog.h"
#include "layout.h"
#include "modal_rules.h"
#include "toolkit.h"

namespace launcher {

// Images and fonts loaded once at start-up; a null image is skipped.
struct Resources {
    cairo_surface_t* trainerTile = nullptr;
    cairo_surface_t* calculatorTile = nullptr;
    cairo_surface_t* splashLogo = nullptr;
    FontFamilies fonts;
};

void paintSplash(cairo_t* cr, const Resources& res, int side, float s, int dots);

void paintMainWindow(cairo_t* cr, const Resources& res, const MainWindowState& state,
                     const TileTexts& texts, float a);

void paintDialog(cairo_t* cr, const Resources& res, const DialogState& dialog,
                 const std::string& supportEmail);

// A message box: its kind, title and text (lines broken at "\n"), its layout and whether the
// pointer is over its OK button.
struct MessageBoxView {
    MessageKind kind = MessageKind::Information;
    std::string title;
    std::string text;
    MessageBoxLayout layout;
    float a = 1.0f;
    bool okHovered = false;
};

// The box for a message at scale A on a work area of this size: the text wrapped at
// messageTextWidth and measured in the message font, the box laid out around it.
MessageBoxView messageBox(const FontFamilies& fonts, MessageKind kind, std::string title,
                          std::string text, float a, int workAreaWidth, int workAreaHeight);

void paintMessageBox(cairo_t* cr, const Resources& res, const MessageBoxView& box);

}  // namespace launcher
