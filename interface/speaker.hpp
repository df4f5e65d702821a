#pragma once

#include "engine/instance.hpp"

// The scripts name the character by the number 8 wherever they take a speaker, actor, target or
// parent.
constexpr int speaker_player = 8;

// The instance such an argument names: 8 the character (null while there is none), an instance id,
// or a kind number (its oldest active instance). Null for anything that names nothing.
engine::Instance* resolve_speaker(double who);
// Whether the instance is the character.
bool is_player(const engine::Instance* inst);
