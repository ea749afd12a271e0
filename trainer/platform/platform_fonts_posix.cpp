// The two UI faces: a Windows font folder when one is given, otherwise fontconfig. ImGui's
// rasteriser only reads TrueType (glyf) outlines, so CFF-flavoured OpenType files are skipped.

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/platform.h"

namespace rangedrill {
namespace {

// "Segoe UI" first; then humanist sans families that look close to it.
constexpr std::array<const char*, 4> fontFamilies = {"Segoe UI", "Open Sans", "Noto Sans",
                                                     "DejaVu Sans"};

// The error_code overload makes an unreadable path count as no file instead of throwing.
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only: 'S' (83) becomes 's' (115), while bytes of multi-byte UTF-8
        // characters are compared unchanged.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A font can list several family names, for instance localised ones, so each index is tried until
// fontconfig reports no further value.
bool hasFamily(FcPattern* font, const char* family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (equalsIgnoringCase(reinterpret_cast<const char*>(value), family)) return true;
    }
    return false;
}

// A property that is absent or not stored as a number yields the fallback. A font without a weight
// thus counts as regular: it can serve the regular face but not the bold one.
int intValue(FcPattern* font, const char* object, int fallback) {
    int value = fallback;
    if (FcPatternGetInteger(font, object, 0, &value) != FcResultMatch) return fallback;
    return value;
}

// The upright, normal-width TrueType file of family at the wanted weight, or "".
std::string findFace(FcConfig* config, const char* family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    // Both substitutions must run before the sort: they apply the configured rules and fill in the
    // properties that matching expects.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps the list untrimmed; trimming would drop fonts that add no new characters,
    // possibly the very face wanted here.
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    std::string found;
    for (int i = 0; sorted != nullptr && i < sorted->nfont && found.empty(); ++i) {
        FcPattern* font = sorted->fonts[i];
        FcChar8* format = nullptr;
        FcChar8* file = nullptr;
        // The sort ranks near matches from other families as well, so the family has to be checked
        // on each font.
        if (!hasFamily(font, family)) continue;
        if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch ||
            std::strcmp(reinterpret_cast<const char*>(format), "TrueType") != 0) {
            continue;
        }
        if (intValue(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN) continue;
        if (intValue(font, FC_WIDTH, FC_WIDTH_NORMAL) != FC_WIDTH_NORMAL) continue;
        int weight = intValue(font, FC_WEIGHT, FC_WEIGHT_REGULAR);
        // Accepts a band around the wanted weight: a demibold font passes as bold and a medium one
        // as regular. The bands do not overlap, so one weight cannot satisfy both requests.
        bool weightFits = bold ? weight >= FC_WEIGHT_DEMIBOLD && weight <= FC_WEIGHT_EXTRABOLD
                               : weight >= FC_WEIGHT_BOOK && weight <= FC_WEIGHT_MEDIUM;
        if (!weightFits) continue;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        std::string path = reinterpret_cast<const char*>(file);
        // A listed file that is no longer on disk leaves found empty, and the loop goes on to the
        // next font.
        if (isRegularFile(path)) found = path;
    }
    // The strings read above belong to the font patterns; found is a copy and stays valid after
    // this release.
    if (sorted != nullptr) FcFontSetSortDestroy(sorted);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

FontFiles findFontFiles(const char* windir) {
    if (windir != nullptr && *windir != '\0') {
        std::string folder = std::string(windir) + "/Fonts/";
        FontFiles windows{folder + "segoeui.ttf", folder + "segoeuib.ttf"};
        // One Windows face alone is not enough here; the search then moves on to fontconfig.
        if (isRegularFile(windows.regular) && isRegularFile(windows.bold)) return windows;
    }
    FontFiles files;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return files;
    // Both faces come from the same family, so regular and bold text match each other.
    for (const char* family : fontFamilies) {
        std::string regular = findFace(config, family, false);
        std::string bold = findFace(config, family, true);
        if (!regular.empty() && !bold.empty()) {
            files = {regular, bold};
            break;
        }
        // Remembers the first family that has at least one face. If that family has only a regular
        // face and a later one has both, the complete pair replaces it; without any complete pair,
        // the remembered face is returned with the other path empty.
        if (files.regular.empty() && files.bold.empty()) files = {regular, bold};
    }
    FcConfigDestroy(config);
    return files;
}

}  // namespace rangedrill
