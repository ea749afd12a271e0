#include "persistence/freq_file.h"

#include <algorithm>

#include "persistence/text_format.h"
#include "persistence/text_scan.h"

namespace rangedrill {

std::optional<FrequencyTable> decodeFrequencies(std::string_view text) {
    TextScanner in(text);
    std::string first;
    if (!in.readToken(first)) return std::nullopt;

    uint32_t rowCount = 0;
    size_t columns = 4;  // every layout before v4 lacked the correct count
    if (first == "PLO6FRQ4") {
        columns = frequencyColumns;
        if (!in.readUInt32(rowCount)) return std::nullopt;
    } else if (first == "PLO6FRQ3") {
        if (!in.readUInt32(rowCount)) return std::nullopt;
    } else {
        std::optional<int32_t> version = stringToInt(first);
        if (version == 2) {
            if (!in.readUInt32(rowCount)) return std::nullopt;
        } else if (version == 1) {
            rowCount = 27;  // the catalogue of that time
        } else {
            return std::nullopt;
        }
    }
    if (rowCount > maxFrequencyRowCount) return std::nullopt;

    FrequencyTable table{};
    size_t rows = std::min<size_t>(rowCount, frequencyRows);
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < columns; ++c) {
            if (!in.readUInt32(table[r][c])) return std::nullopt;
        }
    }
    // Rows beyond the catalogue (a count above 68) are read, as far as the file holds them, and
    // ignored.
    uint32_t ignored = 0;
    for (size_t r = rows; r < rowCount && !in.atEnd(); ++r) {
        for (size_t c = 0; c < columns; ++c) {
            if (!in.readUInt32(ignored)) return std::nullopt;
        }
    }
    // More numbers behind the counted rows mean a count that is too small: reading only the
    // rows it names would zero the others at the next save. A current file cut inside its last
    // number does not end with its line end.
    if (!in.atEnd()) return std::nullopt;
    if (first == "PLO6FRQ4" && !endsWithLineEnd(text)) return std::nullopt;
    return table;
}

std::string encodeFrequencies(const FrequencyTable& table) {
    std::ostringstream out = classicStream();
    out << "PLO6FRQ4 " << frequencyRows << '\n';
    for (const FrequencyRow& row : table) {
        for (size_t c = 0; c < frequencyColumns; ++c) out << (c ? " " : "") << row[c];
        out << '\n';
    }
    return out.str();
}

}  // namespace rangedrill
