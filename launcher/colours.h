#pragma once
// The launcher's colours by role (8-bit RGB, opaque unless drawn with an alpha), the same on
// every system it is painted on.

namespace launcher {

struct Rgb {
    int r, g, b;
};

// The colours by role (8-bit, opaque unless drawn with an alpha).
namespace colours {
constexpr Rgb background{10, 10, 16};
constexpr Rgb splashBackground{15, 14, 16};
constexpr Rgb splashText{95, 95, 115};
constexpr Rgb dialogTitleBar{14, 14, 22};
constexpr Rgb dialogBorder{105, 55, 175};
constexpr Rgb separator{105, 55, 175};  // title separator at alpha 160, footer at 80
constexpr int titleSeparatorAlpha = 160;
constexpr int footerSeparatorAlpha = 80;
constexpr Rgb white{255, 255, 255};
constexpr Rgb link{59, 130, 246};
constexpr Rgb highlight{16, 185, 129};
constexpr Rgb normalText{235, 235, 245};
constexpr Rgb hoveredText{200, 160, 70};
constexpr Rgb idleButtonText{172, 172, 192};
constexpr Rgb buttonFill{26, 26, 40};
constexpr Rgb buttonFillHovered{38, 38, 58};
constexpr Rgb buttonBorder{140, 85, 210};
constexpr int buttonBorderAlpha = 200;
constexpr Rgb tileFill{22, 22, 36};
constexpr Rgb tileFillHovered{32, 34, 52};
constexpr Rgb tileFillPressed{14, 14, 24};
constexpr Rgb tileBorder{105, 55, 175};
constexpr Rgb tileBorderHovered{160, 90, 240};
constexpr Rgb tileDivider{60, 60, 85};
constexpr Rgb tileVersion{140, 85, 210};
// The message boxes' icons: a disc in the colour of the kind with a white mark.
constexpr Rgb errorIcon{220, 60, 60};
constexpr Rgb warningIcon{230, 160, 40};
constexpr Rgb informationIcon{59, 130, 246};
}  // namespace colours

}  // namespace launcher
