/*
 * Plain functions that turn header values into colours, fractions and text. Thresholds are tested
 * from the top down, so the first match wins, and a NaN fails each test and gets the lowest
 * result.
 */
#include "ui/header_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "gui/theme.h"

namespace rangedrill {
namespace {

// Rating-box colours by band; the header's own table (its Master colour is brighter than the
// progress record's badge colour).
static_assert(std::size(theme::ratingBands) == 6);

}  // namespace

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
    // A rating of 4210 gives band 4 and 210 / 1000 = 0.21. Above 6000 or below 0 the clamp holds
    // the bar full or empty; it would let a NaN through, so that is caught first.
    const float p = (r - b.lower) / (b.upper - b.lower);
    b.progress = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
    b.colour = theme::ratingBands[band];
    return b;
}

ImU32 accuracyColour(float a) {
    if (a >= 80.0f) return theme::accuracyHigh;
    if (a >= 60.0f) return theme::accuracyMid;
    return theme::accuracyLow;
}

void formatSessionClock(char* buf, int size, float seconds) {
    // Zero, negative and NaN input reads 0:00.
    const long total = seconds > 0.0f ? static_cast<long>(std::floor(seconds)) : 0L;
    std::snprintf(buf, static_cast<std::size_t>(size), "%d:%02d", static_cast<int>(total / 60),
                  static_cast<int>(total % 60));
}

ImU32 depthSegmentColour(StackDepth depth) {
    switch (depth) {
        case StackDepth::Short50:
            return theme::depthShallow;
        case StackDepth::Ante:
            return theme::depthMiddle;
        default:
            return theme::depthDeep;
    }
}

}  // namespace rangedrill
