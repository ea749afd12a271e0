#pragma once
// One poker table for the current hand, drawn with draw-list primitives only: the felt with its
// rail, the pot, the opponents' seats (plates, stacks, bets, card backs), the dealer button, the
// user's six cards with position, stack and blind, and the result frame after an answer.

#include <imgui.h>

#include <array>
#include <cstdint>

#include "gui/font_set.h"
#include "gui/texture.h"
#include "poker/cards.h"
#include "poker/scenarios.h"

namespace rangedrill {

class ThemeBlender;

// Everything one drawing of a table needs; filled by the caller (the live tables of the grid and
// the scenario preview), with its own geometry. Sizes are screen pixels, s is the view scale.
struct TableViewContext {
    ImDrawList* drawList = nullptr;
    const FontSet* fonts = nullptr;
    const ScenarioDef* scenario = &scenarioCatalogue[0];
    Hand cards{};
    float s = 1.0f;
    float centreX = 0.0f;
    float centreY = 0.0f;
    float radiusX = 0.0f;
    float radiusY = 0.0f;
    float rail = 8.0f;
    float cardWidth = 40.0f;
    float cardHeight = 56.0f;
    std::uint32_t cardBackImage = 0;       // 0 = none
    Texture feltImage;                     // id 0 = none
    const CardFaces* cardFaces = nullptr;  // none, or a face with id 0: drawn as a rectangle
    bool headsUp = false;
    StackDepth stackDepth = StackDepth::Deep100;
    const ThemeBlender* themeBlender = nullptr;  // table colours and the hot flag; may be none
};

// The geometry of a live table in its child window: free size (availW, availH), cursor
// (left, top) and view scale s; manual advance leaves a taller action area under the table.
struct LiveTableGeometry {
    float centreX, centreY, radiusX, radiusY, rail, cardWidth, cardHeight;
    float cursorAfterY;  // where the action bar or the feedback continues
};
LiveTableGeometry liveTableGeometry(float availW, float availH, float left, float top, float s,
                                    bool manualAdvance);

// Puts the table of `c` where the geometry says: centre, radii, rail and card size.
void placeTable(TableViewContext& c, const LiveTableGeometry& g);

enum class SeatRole : std::uint8_t { Neutral, Opener, Caller };

// One opponent seat as drawn: where it sits, what it shows.
struct SeatView {
    Position seat = Position::UTG;
    float angle = 0.0f;  // radians, positive below the centre
    ImVec2 point{};      // the seat point on the rail
    bool top = false;    // angle < 0
    SeatRole role = SeatRole::Neutral;
    float stack = 0.0f;
    bool cardBacks = false;
    bool hasBet = false;  // a bet label of its own (the BTN's comes from the button-seat rule)
    float bet = 0.0f;
    ImU32 betColour = 0;
    ImVec2 betAt{};  // centre of the bet label
};

// The table's layout computed outside the draw calls, so its rules are testable.
struct TableLayout {
    std::array<SeatView, 5> seats{};
    int seatCount = 0;
    float pot = 0.0f;
    ImVec2 potCentre{};
    bool dealerShown = false;
    ImVec2 dealer{};
    bool buttonSeatBet = false;  // "3.5" beside the dealer button for an opener or caller on BTN
    ImU32 buttonSeatBetColour = 0;
    ImVec2 buttonSeatBetAt{};
    float heroStack = 0.0f;
    float heroBlind = 0.0f;  // 0.5 on the SB, 1 on the BB, else 0 (not drawn)
    float handLeft = 0.0f;   // L and T of the user's cards
    float handTop = 0.0f;

    const SeatView* find(Position p) const {
        for (int i = 0; i < seatCount; ++i) {
            if (seats[static_cast<std::size_t>(i)].seat == p)
                return &seats[static_cast<std::size_t>(i)];
        }
        return nullptr;
    }
};

TableLayout layoutTable(const TableViewContext& ctx);

// "%s  %.0f", or "%s  %.1f" when the stack is not whole, into buf.
void formatSeatLabel(char* buf, int size, const char* name, float stack);

// Draws the table. showingResult: the feedback of an answer is showing; resultCountdown: the
// advance countdown in seconds (from 1.5); displayCorrect frames the hand green, else red.
void drawTable(const TableViewContext& ctx, bool showingResult, float resultCountdown,
               bool displayCorrect);

}  // namespace rangedrill
