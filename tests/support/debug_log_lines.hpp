#pragma once

// What the recent lines of the debug log say, for tests that check a message was (or was not)
// written.

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/log.hpp"

namespace test_support {

// One recent line is exactly `line`.
inline bool logged(std::string_view line) {
    const auto lines = engine::debug_log_recent();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One recent line contains `text`.
inline bool log_mentions(std::string_view text) {
    for (const std::string& line : engine::debug_log_recent())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace test_support
