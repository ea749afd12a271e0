// The tolerance of the reference pictures: rounding noise passes, a changed line of text, a moved
// shape or a different size fails.
#include "view/image_compare.h"

#include <gtest/gtest.h>

namespace {

using gallery::compareImages;
using gallery::RgbImage;

// A dark picture with a light "line of text": a band of pixels at the given rows.
RgbImage picture(int textTop, std::uint8_t ink = 200) {
    RgbImage image(120, 40, 20);
    for (int y = textTop; y < textTop + 8; ++y) {
        for (int x = 10; x < 110; x += 2) image.at(x, y)[0] = image.at(x, y)[1] = ink;
    }
    return image;
}

TEST(ImageCompare, NoiseWithinTheToleranceMatches) {
    const RgbImage reference = picture(10);
    RgbImage noisy = reference;
    for (std::size_t i = 0; i < noisy.pixels.size(); i += 7) noisy.pixels[i] += 8;
    const auto cmp = compareImages(reference, noisy);
    EXPECT_TRUE(cmp.matches());
    EXPECT_EQ(cmp.differingPixels, 0);
    EXPECT_EQ(cmp.largestChannelDifference, 8);

    // A few stray pixels beyond the tolerance still match; one more does not.
    RgbImage stray = reference;
    for (int i = 0; i < gallery::kAllowedDifferingPixels; ++i) stray.at(i, 39)[2] = 255;
    EXPECT_TRUE(compareImages(reference, stray).matches());
    stray.at(gallery::kAllowedDifferingPixels, 39)[2] = 255;
    EXPECT_FALSE(compareImages(reference, stray).matches());
}

TEST(ImageCompare, MovedRecolouredOrResizedPicturesDiffer) {
    const RgbImage reference = picture(10);
    const struct {
        const char* what;
        RgbImage drawn;
    } cases[] = {
        {"the line two pixels lower", picture(12)},
        {"the line greyer", picture(10, 140)},
        {"the line missing", RgbImage(120, 40, 20)},
    };
    for (const auto& c : cases) {
        const auto cmp = compareImages(reference, c.drawn);
        EXPECT_FALSE(cmp.matches()) << c.what;
        EXPECT_GT(cmp.differingPixels, 100) << c.what;
    }
    EXPECT_FALSE(compareImages(reference, RgbImage(120, 41, 20)).matches());
    EXPECT_FALSE(compareImages(reference, RgbImage(120, 41, 20)).sameSize);
}

TEST(ImageCompare, ReviewPicturesMarkTheDifferencesAndSitSideBySide) {
    const RgbImage reference = picture(10);
    RgbImage drawn = reference;
    drawn.at(5, 5)[1] = 200;
    const RgbImage marked = gallery::differenceImage(reference, drawn);
    EXPECT_EQ(marked.at(5, 5)[0], 255);
    EXPECT_EQ(marked.at(5, 5)[1], 0);
    EXPECT_LT(marked.at(6, 5)[0], 20) << "unchanged pixels are dimmed";
    const RgbImage review = gallery::sideBySide({&reference, &drawn, &marked});
    EXPECT_EQ(review.width, 120) << "wider than tall: top to bottom";
    EXPECT_EQ(review.height, 3 * 40 + 2 * 8);
    EXPECT_EQ(review.at(5, 48 + 5)[1], 200) << "the new picture is the second one";
    const RgbImage tall(30, 50, 1);
    const RgbImage tallReview = gallery::sideBySide({&tall, &tall});
    EXPECT_EQ(tallReview.width, 2 * 30 + 8) << "taller than wide: left to right";
    EXPECT_EQ(tallReview.height, 50);
}

}  // namespace
