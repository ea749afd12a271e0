#pragma once
// The hand lookup: a field that takes any six cards and, on Enter, shows the hand's class in the
// data file's notation, its percentile, its equity (when the equity side file is there), and for
// every spot of the current mode the correct answer and the hand's distance from the nearest
// threshold, grouped by spot type. Opened by the header's button, the Lookup key, and the hand
// line of a table's feedback.

#include <imgui.h>

#include <string_view>

#include "gui/gui_resources.h"
#include "gui/theme.h"
#include "poker/hand_lookup.h"
#include "training/session_state.h"
#include "ui/review/review_rules.h"
#include "ui/review/review_style.h"
#include "ui/window_list.h"

namespace rangedrill {

// The window's own state, kept by the application so that a feedback line (through a request)
// can hand it a hand to look up.
struct HandLookupView {
    char input[64] = {};
    bool runPending = false;   // look the input up in the next frame
    bool focusPending = true;  // give the field the keyboard in the next frame
    bool haveResult = false;
    LookupResult result;
    GameMode resultMode = GameMode::SixMax;  // the mode and depth the result's spots are of
    StackDepth resultDepth = StackDepth::Deep100;

    // Puts the hand's cards into the field ("As Kh Qd Jc Ts 9h") and asks for its lookup.
    void lookUpCards(const Hand& cards);
};

// Colours, by role; all from the review's palette.
struct HandLookupPalette {
    ImU32 text = theme::reviewText;
    ImU32 muted = theme::reviewMutedText;
    ImVec4 heading = theme::heading;
    ImVec4 label = theme::secondaryText;
    ImU32 error = theme::previewThreeBet;
};
inline constexpr HandLookupPalette kHandLookupPalette{};

struct HandLookupSizes {
    ImVec2 window;  // at most; smaller where the trainer's window is
    ImVec2 minWindow;
    int bodySlot;   // the window's font
    int titleSlot;  // the class line
};
HandLookupSizes handLookupSizes(bool largeLayout);

// "6-Max 100bb", "6-Max 50bb", "6-Max 100bb Ante", "Heads-Up".
const char* lookupModeLabel(GameMode mode, StackDepth depth);
// "3-Bet / Call": the hand's zone and the zone across its nearest threshold.
void formatThresholdSides(const SpotVerdict& v, char* out, std::size_t size);
// The answer column: the recommended action, "Call/3B" in a mixed zone.
const char* verdictAnswer(const SpotVerdict& v);

class HandLookupWindow : public TrainerWindow {
  public:
    HandLookupWindow(HandLookupView& view, HandLookup& lookup, const SessionState& session,
                     const GuiResources& gui)
        : view_(view), lookup_(lookup), session_(session), gui_(gui) {}
    WindowSpec spec() const override;
    void drawContent(ViewRequests& requests) override;

  private:
    void drawResult();

    HandLookupView& view_;
    HandLookup& lookup_;
    const SessionState& session_;
    const GuiResources& gui_;
};

}  // namespace rangedrill
