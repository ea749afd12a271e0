#pragma once
// The key table's codes as the GUI library's keys. Every row of the table is checked here against
// the enumeration this build uses.

#include <imgui.h>

#include "persistence/key_codes.h"

namespace rangedrill {

#define RANGEDRILL_CHECK_KEY(name, guiName, text, code) \
    static_assert(ImGuiKey_##guiName == (code), "settings.dat stores " text " as " #code);
RANGEDRILL_KEY_TABLE(RANGEDRILL_CHECK_KEY)
#undef RANGEDRILL_CHECK_KEY
static_assert(kKeyNamedFirst == ImGuiKey_NamedKey_BEGIN &&
              kKeyNamedLast + 1 == ImGuiKey_NamedKey_END);

// A stored key code as the GUI library's key; ImGuiKey_None for a code it does not name.
inline ImGuiKey guiKey(int code) {
    return isNamedKey(code) ? static_cast<ImGuiKey>(code) : ImGuiKey_None;
}

}  // namespace rangedrill
