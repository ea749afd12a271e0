/*
 * Picks both font families in one pass, each slot keeping its first match; the flags stop later
 * matches, and an unmatched slot stays "sans-serif".
 */
#include "font_choice.h"

namespace launcher {

FontFamilies chooseFamilies(const std::vector<std::string>& families) {
    FontFamilies chosen;
    bool uiFound = false;
    for (const std::string& family : families) {
        if (!uiFound && family.starts_with("Inter")) {
            chosen.ui = family;
            uiFound = true;
        }
        if (!chosen.titleFound && family.find("Sora") != std::string::npos) {
            chosen.title = family;
            chosen.titleFound = true;
        }
    }
    return chosen;
}

}  // namespace launcher
