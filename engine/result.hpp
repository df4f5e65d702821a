#pragma once

#include <string>
#include <utility>

namespace engine {

// What a loader, parser or writer hands back instead of throwing: whether it worked and, when it
// did not, a message saying what went wrong and where, for the debug log. The caller decides what
// the player sees.
struct Result {
    bool ok = true;
    // Set by file reads when the file does not exist, which callers often treat as "use defaults"
    // rather than as damage.
    bool not_found = false;
    std::string error;

    explicit operator bool() const { return ok; }

    static Result success() { return {}; }
    static Result failure(std::string message) { return {false, false, std::move(message)}; }
    static Result missing(std::string message) { return {false, true, std::move(message)}; }
};

}  // namespace engine
