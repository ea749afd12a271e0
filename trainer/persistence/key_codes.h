#pragma once
// The keys the trainer names, by the numbers settings.dat stores. The numbers are the GUI
// library's key enumeration, written out once here so that the core names keys without the GUI;
// the GUI side checks every row against the enumeration it is built with (gui/gui_keys.h), so a
// library whose numbering moved cannot read the users' stored keys as other keys.
//
// Each row: the constant's name (kKey<name>), the enumeration's name (ImGuiKey_<name>), the key's
// text and its code.
#define RANGEDRILL_KEY_TABLE(ROW)                \
    ROW(Tab, Tab, "Tab", 512)                    \
    ROW(Space, Space, "Space", 524)              \
    ROW(Escape, Escape, "Escape", 526)           \
    ROW(Digit0, 0, "0", 536)                     \
    ROW(LetterA, A, "A", 546)                    \
    ROW(C, C, "C", 548)                          \
    ROW(F, F, "F", 551)                          \
    ROW(L, L, "L", 557)                          \
    ROW(R, R, "R", 563)                          \
    ROW(T, T, "T", 565)                          \
    ROW(X, X, "X", 569)                          \
    ROW(LetterZ, Z, "Z", 571)                    \
    ROW(MouseFirst, MouseLeft, "MouseLeft", 656) \
    ROW(MouseLast, MouseWheelY, "MouseWheelY", 662)

namespace rangedrill {

#define RANGEDRILL_KEY_CONSTANT(name, guiName, text, code) inline constexpr int kKey##name = code;
RANGEDRILL_KEY_TABLE(RANGEDRILL_KEY_CONSTANT)
#undef RANGEDRILL_KEY_CONSTANT

// The named keys run from Tab to the last one the GUI library names; the mouse buttons and the
// wheel among them are never a hotkey.
inline constexpr int kKeyNamedFirst = kKeyTab;
inline constexpr int kKeyNamedLast = 666;

constexpr bool isNamedKey(int code) {
    return code >= kKeyNamedFirst && code <= kKeyNamedLast;
}

}  // namespace rangedrill
