#pragma once
// The images built into the launcher (drawn by tools/assets/make_launcher_images and embedded by
// the build): PNG bytes of the two product tiles, the splash logo and the window icon.

#include <span>

namespace launcher::embedded {

std::span<const unsigned char> trainerTile();     // 601 x 601
std::span<const unsigned char> calculatorTile();  // 601 x 601
std::span<const unsigned char> splashLogo();      // 353 x 389
std::span<const unsigned char> icon();            // 64 x 64

}  // namespace launcher::embedded
