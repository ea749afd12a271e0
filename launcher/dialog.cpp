/*
 * Builds the help and update dialogs as plain state and answers the mouse against it. helpDialog
 * and updateDialog both start from frame, which sets the size and the Close button, then add the
 * link rectangles of their own mode, which the hover and click tests read. A click yields a
 * DialogLink, which dialogLinkAddress turns into a checked address or nothing.
 */
#include "dialog.h"

#include "links.h"

namespace launcher {
namespace {

int px(float a, float units) {
    return static_cast<int>(units * a);
}

Rect scaled(float a, float l, float t, float r, float b) {
    return {px(a, l), px(a, t), px(a, r), px(a, b)};
}

// Centres a 130A x 38A Close button in the bottom 64A strip. At a = 1 a 500 x 260 dialog gets x =
// 185 and y = 260 - 64 + 13 = 209, so close is {185, 209, 315, 247}.
DialogState frame(float a, DialogMode mode, std::string title, int width, int height) {
    DialogState d;
    d.mode = mode;
    d.title = std::move(title);
    d.width = width;
    d.height = height;
    d.a = a;
    float w = 130 * a;
    float h = 38 * a;
    float x = (static_cast<float>(width) - w) / 2;
    float y = static_cast<float>(height) - 64 * a + (64 * a - h) / 2;
    d.close = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w),
               static_cast<int>(y + h)};
    return d;
}

bool track(bool& flag, bool inside) {
    bool changed = flag != inside;
    flag = inside;
    return changed;
}

}  // namespace

bool DialogState::mouseMove(int x, int y) {
    bool changed = track(closeHovered, close.contains(x, y));
    if (mode == DialogMode::Help) {
        // track stands left of || so that it runs even when changed is already true; the other way
        // round the flag would keep its old value.
        changed = track(manualHovered, manualLink.contains(x, y)) || changed;
    } else {
        changed = track(rowHovered, release.updateAvailable && rowLink.contains(x, y)) || changed;
        changed = track(footerHovered, footerLink.contains(x, y)) || changed;
    }
    return changed;
}

bool DialogState::handCursor() const {
    return closeHovered || manualHovered || rowHovered || footerHovered;
}

DialogLink DialogState::mouseDown(int x, int y) const {
    if (mode == DialogMode::Help) {
        return manualLink.contains(x, y) ? DialogLink::Manual : DialogLink::None;
    }
    if (release.updateAvailable && rowLink.contains(x, y)) return DialogLink::ReleaseDownload;
    if (footerLink.contains(x, y)) return DialogLink::DownloadPage;
    return DialogLink::None;
}

bool DialogState::mouseUpCloses(int x, int y) const {
    return close.contains(x, y);
}

DialogState helpDialog(float a) {
    DerivedSizes sizes = derivedSizes(a);
    DialogState d = frame(a, DialogMode::Help, "Help", sizes.helpWidth, sizes.helpHeight);
    d.manualLink = scaled(a, 108, 83, 275, 100);
    return d;
}

DialogState updateDialog(float a, ProductRelease release) {
    DerivedSizes sizes = derivedSizes(a);
    DialogState d = frame(a, DialogMode::Update, "New software version is available!",
                          sizes.updateWidth, sizes.updateHeight);
    d.release = std::move(release);
    // Spans the same 405 to 480 units as updateColumns::link, so the two must change together.
    d.rowLink = scaled(a, 405, 113, 480, 128);
    d.footerLink = scaled(a, 288, 155, 360, 170);
    return d;
}

std::optional<std::string> dialogLinkAddress(DialogLink link, std::string_view releaseLink,
                                             std::string_view contentServer,
                                             std::string_view webSite) {
    if (link == DialogLink::None) return std::nullopt;
    if (link == DialogLink::ReleaseDownload) return downloadLink(contentServer, releaseLink);
    std::string url = siteLink(webSite, link == DialogLink::Manual ? "/manual" : "/download");
    // The host to check against comes from the site address itself: if that is not https or has a
    // user part, no address comes back.
    std::optional<std::string> authority = httpsAuthority(webSite);
    if (!authority || !isSafeLink(url, *authority)) return std::nullopt;
    return url;
}

}  // namespace launcher
