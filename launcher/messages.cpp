/*
 * Writes one escaped log line to stderr and flushes it at once.
 */
#include "messages.h"

#include <cstdio>

#include "text_rules.h"

namespace launcher {

void report(const std::string& line) {
    std::fprintf(stderr, "BWTrainer: %s\n", logEscaped(line).c_str());
    std::fflush(stderr);
}

}  // namespace launcher
