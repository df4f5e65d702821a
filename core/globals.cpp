/*
 * Owns the one Globals object; reset_globals destroys it, invalidating references taken earlier.
 */
#include "core/globals.hpp"

#include <memory>

namespace {
std::unique_ptr<Globals> current = std::make_unique<Globals>();
}  // namespace

Globals& globals() {
    return *current;
}

void reset_globals() {
    current = std::make_unique<Globals>();
}
