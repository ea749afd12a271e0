/*
 * Maps plain header values to colours, band limits and clock text. The functions keep no state and
 * do not call one another.
 */
#include "ui/header_text.h"

#include <algorithm>
#include <cmath>

namespace rangedrill {
namespace {

// Rating-box colours by band; the header's own table (its Master colour is brighter than the
// progress record's badge colour).
constexpr ImU32 kTierColours[] = {
    IM_COL32(128, 128, 140, 255), IM_COL32(205, 127, 50, 255),  IM_COL32(192, 192, 192, 255),
    IM_COL32(255, 215, 0, 255),   IM_COL32(185, 242, 255, 255), IM_COL32(155, 48, 255, 255),
};

}  // namespace

// A NaN rating fails every comparison, so it stays in band 0 and needs the isnan test, because
// clamp would let NaN through. A rating of 4210 gives band 4, limits 4000 and 5000, and progress
// 0.21. Negative ratings read as progress 0 and ratings above 6000 as progress 1.
RatingBand ratingBand(float r) {
    int band = 0;
    if (r >= 5000.0f) {
        band = 5;
    } else if (r >= 4000.0f) {
        band = 4;
    } else if (r >= 3000.0f) {
        band = 3;
    } else if (r >= 2000.0f) {
        band = 2;
    } else if (r >= 1000.0f) {
        band = 1;
    }
    RatingBand b{};
    b.lower = 1000.0f * static_cast<float>(band);
    b.upper = b.lower + 1000.0f;
    const float p = (r - b.lower) / (b.upper - b.lower);
    b.progress = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
    b.colour = kTierColours[band];
    return b;
}

ImU32 accuracyColour(float a) {
    if (a >= 80.0f) return IM_COL32(80, 200, 120, 255);
    if (a >= 60.0f) return IM_COL32(220, 180, 60, 255);
    return IM_COL32(200, 80, 80, 255);
}

// Negative and NaN times fail the comparison and read 0:00. Minutes are not split into hours, and
// snprintf cuts the text to the buffer.
void formatSessionClock(char* buf, int size, float seconds) {
    const long total = seconds > 0.0f ? static_cast<long>(std::floor(seconds)) : 0L;
    std::snprintf(buf, static_cast<std::size_t>(size), "%d:%02d", static_cast<int>(total / 60),
                  static_cast<int>(total % 60));
}

ImU32 depthSegmentColour(int depth) {
    switch (depth) {
        case 1:
            return IM_COL32(220, 160, 80, 255);
        case 2:
            return IM_COL32(100, 150, 220, 255);
        default:
            return IM_COL32(100, 180, 100, 255);
    }
}

}  // namespace rangedrill
