#pragma once

#include <string>

#include "engine/grid.hpp"
#include "engine/value.hpp"

// The game's global state: one object, made fresh by scr_declare_globals at every start-up (and by
// each test). Fields keep the names the game's scripts use for them. Each subsystem keeps its
// fields in its own section below.
struct Globals {
    // ---- edition and platform ----
    std::string game_version = "1.3.0";

    // ---- world, grids and files ----
};

Globals& globals();
// Replaces the global state with a fresh one (start-up and tests).
void reset_globals();
