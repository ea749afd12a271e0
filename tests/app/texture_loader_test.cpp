// The mipmap chains built on the CPU: their sizes down to 1 x 1 and their texels, against a
// plain per-texel reference of the fixed-point bilinear sample at a texel's centre (horizontal,
// then vertical, each rounded to nearest with ties up).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "app/texture_loader.h"

namespace rangedrill {
namespace {

std::vector<unsigned char> randomImage(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w * h * 4));
    for (auto& p : pixels) p = static_cast<unsigned char>(rng() & 0xFF);
    return pixels;
}

TEST(MipLevels, HalveDownToOneByOne) {
    struct Case {
        int w, h;
        std::vector<std::pair<int, int>> sizes;
    };
    const Case cases[] = {
        {1, 1, {}},
        {2, 2, {{1, 1}}},
        {160, 224, {{80, 112}, {40, 56}, {20, 28}, {10, 14}, {5, 7}, {2, 3}, {1, 1}}},
        {5, 1, {{2, 1}, {1, 1}}},
        {1, 6, {{1, 3}, {1, 1}}},
        {512,
         512,
         {{256, 256}, {128, 128}, {64, 64}, {32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> image = randomImage(c.w, c.h, 1);
        std::vector<MipLevel> levels = buildMipLevels(image.data(), c.w, c.h);
        ASSERT_EQ(levels.size(), c.sizes.size()) << c.w << " x " << c.h;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].width, c.sizes[i].first) << c.w << " x " << c.h << " level " << i;
            EXPECT_EQ(levels[i].height, c.sizes[i].second) << c.w << " x " << c.h << " level " << i;
            EXPECT_EQ(levels[i].pixels.size(),
                      static_cast<std::size_t>(levels[i].width * levels[i].height * 4));
        }
    }
}

TEST(MipLevels, EvenSizesAverageRowPairsThenColumnPairsRoundingUp) {
    const int w = 8, h = 6;
    std::vector<unsigned char> image = randomImage(w, h, 7);
    std::vector<MipLevel> levels = buildMipLevels(image.data(), w, h);
    ASSERT_FALSE(levels.empty());
    const MipLevel& half = levels[0];
    for (int y = 0; y < h / 2; ++y) {
        for (int x = 0; x < w / 2; ++x) {
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int sx, int sy) { return image[((sy * w) + sx) * 4 + c]; };
                int top = (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + 1) / 2;
                int bottom = (at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) + 1) / 2;
                int want = (top + bottom + 1) / 2;
                int got = half.pixels[static_cast<std::size_t>(((y * half.width) + x) * 4 + c)];
                EXPECT_EQ(got, want) << "texel " << x << "," << y << " channel " << c;
            }
        }
    }
}

TEST(MipLevels, OddSizesTakeTheBilinearSampleAtTheTexelCentre) {
    // A 5 x 1 ramp: the two texels of the next level sit at 1.25 and 3.75 texels of this one,
    // i.e. between texels 0 and 1 (weight 192/256 on 1) and between 3 and 4 (64/256 on 4).
    std::vector<unsigned char> image;
    for (int v : {0, 100, 200, 40, 80}) {
        image.insert(image.end(), {static_cast<unsigned char>(v), 0, 0, 255});
    }
    std::vector<MipLevel> levels = buildMipLevels(image.data(), 5, 1);
    ASSERT_EQ(levels[0].width, 2);
    EXPECT_EQ(levels[0].pixels[0], 75);  // (0 * 64 + 100 * 192 + 128) >> 8
    EXPECT_EQ(levels[0].pixels[4], 50);  // (40 * 192 + 80 * 64 + 128) >> 8
    EXPECT_EQ(levels[0].pixels[3], 255);
    EXPECT_EQ(levels[1].pixels[0], 63);  // the middle of 75 and 50, 62.5, rounds up
}

TEST(MipLevels, AnUnreadableFileDecodesToNothing) {
    DecodedTexture decoded = decodeTexture("/nonexistent/cards/As.png");
    EXPECT_FALSE(decoded.valid());
    EXPECT_TRUE(decoded.mips.empty());
}

}  // namespace
}  // namespace rangedrill
