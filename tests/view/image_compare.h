#pragma once
// Comparing a drawn picture with its reference picture: 8-bit RGB images, a per-channel
// tolerance for rounding noise and a small number of pixels allowed beyond it, so that a changed
// line of text, a moved badge or a recoloured shape fails while a one-pixel anti-aliasing change
// does not. Also the pictures a reviewer looks at: the differences marked, and old, new and
// differences side by side.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace gallery {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, three bytes a pixel

    RgbImage() = default;
    RgbImage(int w, int h, std::uint8_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 3, fill) {}

    std::uint8_t* at(int x, int y) {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
    }
    const std::uint8_t* at(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
    }
};

// A pixel differs when one of its channels differs by more than this.
inline constexpr int kChannelTolerance = 8;
// A picture matches its reference when no more pixels than this differ.
inline constexpr int kAllowedDifferingPixels = 16;

struct ImageComparison {
    bool sameSize = false;
    int differingPixels = 0;
    int largestChannelDifference = 0;

    bool matches() const { return sameSize && differingPixels <= kAllowedDifferingPixels; }
};

inline int channelDifference(const std::uint8_t* a, const std::uint8_t* b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

inline ImageComparison compareImages(const RgbImage& reference, const RgbImage& actual) {
    ImageComparison out;
    out.sameSize = reference.width == actual.width && reference.height == actual.height;
    if (!out.sameSize) return out;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const int d = channelDifference(reference.at(x, y), actual.at(x, y));
            out.largestChannelDifference = std::max(out.largestChannelDifference, d);
            out.differingPixels += d > kChannelTolerance;
        }
    }
    return out;
}

// The actual picture dimmed, with every pixel beyond the tolerance in magenta. Pictures of
// different sizes give the actual one dimmed.
inline RgbImage differenceImage(const RgbImage& reference, const RgbImage& actual) {
    RgbImage out = actual;
    const bool comparable = reference.width == actual.width && reference.height == actual.height;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            std::uint8_t* p = out.at(x, y);
            if (comparable &&
                channelDifference(reference.at(x, y), actual.at(x, y)) > kChannelTolerance) {
                p[0] = 255;
                p[1] = 0;
                p[2] = 255;
            } else {
                for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] / 3);
            }
        }
    }
    return out;
}

// The pictures one after another, 8 grey pixels apart: left to right, or top to bottom for
// pictures wider than tall (so that a reviewer sees them large enough).
inline RgbImage sideBySide(const std::vector<const RgbImage*>& images) {
    const bool downwards = !images.empty() && images.front()->width > images.front()->height;
    int width = 0;
    int height = 0;
    for (const RgbImage* image : images) {
        if (downwards) {
            width = std::max(width, image->width);
            height += image->height + 8;
        } else {
            width += image->width + 8;
            height = std::max(height, image->height);
        }
    }
    RgbImage out(downwards ? width : std::max(0, width - 8),
                 downwards ? std::max(0, height - 8) : height, 96);
    int offset = 0;
    for (const RgbImage* image : images) {
        for (int y = 0; y < image->height; ++y) {
            std::copy_n(image->at(0, y), static_cast<std::size_t>(image->width) * 3,
                        downwards ? out.at(0, offset + y) : out.at(offset, y));
        }
        offset += (downwards ? image->height : image->width) + 8;
    }
    return out;
}

}  // namespace gallery
