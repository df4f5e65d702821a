#pragma once

// Stable sprite numbers, by block (see sprite_defs.hpp for the ranges).
#include "data/sprite_ids/creatures.hpp"
#include "data/sprite_ids/effects.hpp"
#include "data/sprite_ids/interface.hpp"
#include "data/sprite_ids/items.hpp"
#include "data/sprite_ids/terrain.hpp"
#include "data/sprite_ids/world.hpp"
