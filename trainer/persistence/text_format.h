#pragma once
// Number formatting shared by the text writers: the classic locale, default general format with
// six significant digits (500 as "500", 1234.5678 as "1234.57").
#include <sstream>

namespace rangedrill {

// A fresh output stream in the classic ("C") locale with default float formatting.
inline std::ostringstream classicStream() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    return out;
}

}  // namespace rangedrill
