#pragma once
// Which of the launcher's own font families its text is drawn in; the same rule on every system.

#include <string>
#include <vector>

namespace launcher {

// The two families text is drawn in: the UI family (Inter) and the title family (an expanded
// semibold face). Either falls back to the generic "sans-serif" when its face was not found
// among the launcher's own font files.
struct FontFamilies {
    std::string ui = "sans-serif";
    std::string title = "sans-serif";
    bool titleFound = false;
};

// From the families of the launcher's fonts, in their order: the UI family is the first whose
// name begins with "Inter", the title family the first whose name contains "Sora".
FontFamilies chooseFamilies(const std::vector<std::string>& families);

}  // namespace launcher
