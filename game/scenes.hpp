#pragma once

#include "core/scenes.hpp"

// Adds the scenes with their layouts to the runtime.
void scr_add_scenes();
