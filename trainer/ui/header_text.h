#pragma once
// The header bar's rules that do not need the GUI: the rating box's band, progress, colours and
// text fallbacks, the accuracy colour, the session clock.

#include <imgui.h>

#include <cstdio>

#include "poker/scenarios.h"

namespace rangedrill {

struct RatingBand {
    float lower;
    float upper;
    float progress;  // (R - lower) / (upper - lower) clamped to 0..1
    ImU32 colour;    // tier colour of the rating
};

// The band of a rating: lower 0, 1000, ... 5000; upper lower + 1000 (6000 for the top band).
RatingBand ratingBand(float rating);

// (80,200,120) from 80 %, (220,180,60) from 60 %, else (200,80,80).
ImU32 accuracyColour(float accuracyPercent);

// "%d:%02d" with whole minutes and seconds of floor(seconds) (3725 s reads 62:05).
void formatSessionClock(char* buf, int size, float seconds);

// Selected colour of a depth segment: 100 green, 50 orange, A blue.
ImU32 depthSegmentColour(StackDepth depth);

// The rating box text: "%.0f %s" with the rating and tier name; when wider than maxWidth the tier
// name cut to three letters and a point ("4210 Dia."); when still too wide the number alone.
// measure(text) gives the text's width in the box's font.
template <class Measure>
const char* formatRatingText(char* buf, int size, float rating, const char* tierName,
                             float maxWidth, Measure&& measure) {
    const auto n = static_cast<std::size_t>(size);
    std::snprintf(buf, n, "%.0f %s", rating, tierName);
    if (measure(buf) <= maxWidth) return buf;
    char shortName[8];
    std::snprintf(shortName, sizeof shortName, "%.3s.", tierName);
    std::snprintf(buf, n, "%.0f %s", rating, shortName);
    if (measure(buf) <= maxWidth) return buf;
    std::snprintf(buf, n, "%.0f", rating);
    return buf;
}

}  // namespace rangedrill
