// The modal dialogs' geometry and rules: Close button and links.

#include <gtest/gtest.h>

#include "dialog.h"

namespace launcher {
namespace {

// Builds dialog states without opening a window and checks them as plain data. The first test pins
// the layout at two scales, the second sends mouse points to those rectangles and reads back hover
// flags and links, and the third turns a link into an address or nullopt. Moving a rectangle can
// therefore also break the literal points of the mouse test.
TEST(DialogTest, FrameGeometryAtScaleOne) {
    DialogState help = helpDialog(1.0f);
    EXPECT_EQ(help.title, "Help");
    EXPECT_EQ(help.width, 540);
    EXPECT_EQ(help.height, 190);
    EXPECT_EQ(help.close.left, 205);  // (540 - 130) / 2
    EXPECT_EQ(help.close.top, 139);   // 190 - 64 + 13
    EXPECT_EQ(help.close.width(), 130);
    EXPECT_EQ(help.close.height(), 38);
    EXPECT_EQ(help.manualLink.left, 108);
    EXPECT_EQ(help.manualLink.bottom, 100);

    DialogState update = updateDialog(2.0f, ProductRelease{});
    EXPECT_EQ(update.title, "New software version is available!");
    EXPECT_EQ(update.width, 1000);
    EXPECT_EQ(update.height, 520);
    // Every part doubles with the scale: (1000 - 260) / 2 = 370 across, and 520 - 128 + 26 = 418
    // down.
    EXPECT_EQ(update.close.left, 370);
    EXPECT_EQ(update.close.top, 418);
    EXPECT_EQ(update.rowLink.left, 810);
    EXPECT_EQ(update.rowLink.top, 226);
    EXPECT_EQ(update.footerLink.right, 720);
}

// Hover state carries over from one mouseMove to the next, so the order of the moves matters:
// going from the link to the button must set one flag and clear the other.
TEST(DialogTest, LinksAndCloseButton) {
    DialogState help = helpDialog(1.0f);
    EXPECT_EQ(help.mouseDown(108, 83), DialogLink::Manual);
    EXPECT_EQ(help.mouseDown(275, 90), DialogLink::None);
    EXPECT_TRUE(help.mouseMove(150, 90));
    EXPECT_TRUE(help.handCursor());
    EXPECT_TRUE(help.mouseMove(help.close.left, help.close.top));
    EXPECT_TRUE(help.closeHovered);
    EXPECT_FALSE(help.manualHovered);
    EXPECT_TRUE(help.mouseUpCloses(help.close.left, help.close.top));
    // The right edge is outside the button: it spans 205 to 335, so x = 205 closes and x = 335
    // does not.
    EXPECT_FALSE(help.mouseUpCloses(help.close.right, help.close.top));

    ProductRelease newer;
    newer.updateAvailable = true;
    DialogState offer = updateDialog(1.0f, newer);
    // At scale 1 the row link starts at 405, 113, half its place at scale 2, so this point is just
    // inside.
    EXPECT_EQ(offer.mouseDown(410, 120), DialogLink::ReleaseDownload);
    EXPECT_EQ(offer.mouseDown(300, 160), DialogLink::DownloadPage);
    EXPECT_TRUE(offer.mouseMove(410, 120));
    EXPECT_TRUE(offer.rowHovered);

    // Without an update the row link is neither drawn nor live; the footer link still is.
    DialogState same = updateDialog(1.0f, ProductRelease{});
    EXPECT_EQ(same.mouseDown(410, 120), DialogLink::None);
    EXPECT_FALSE(same.mouseMove(410, 120));
    EXPECT_FALSE(same.handCursor());
    EXPECT_EQ(same.mouseDown(300, 160), DialogLink::DownloadPage);
}

// The release path matters only for ReleaseDownload, which joins it to the content address; Manual
// and DownloadPage use the site address and work with an empty path.
TEST(DialogTest, LinksLeadOnlyToSafeAddresses) {
    const std::string content = "https://content.brasswick.example";
    const std::string site = "https://www.brasswick.example";
    EXPECT_EQ(dialogLinkAddress(DialogLink::ReleaseDownload, "2025/setup.exe", content, site),
              content + "/wp-content/uploads/2025/setup.exe");
    EXPECT_EQ(dialogLinkAddress(DialogLink::Manual, "", content, site), site + "/manual");
    EXPECT_EQ(dialogLinkAddress(DialogLink::DownloadPage, "", content, site), site + "/download");
    EXPECT_EQ(dialogLinkAddress(DialogLink::None, "2025/setup.exe", content, site), std::nullopt);
    // A download path that climbs out, and a web site that is not https, lead nowhere.
    EXPECT_EQ(dialogLinkAddress(DialogLink::ReleaseDownload, "../x", content, site), std::nullopt);
    EXPECT_EQ(dialogLinkAddress(DialogLink::Manual, "", content, "http://www.brasswick.example"),
              std::nullopt);
}

}  // namespace
}  // namespace launcher
