#pragma once

// A scene only the harness knows (--scene room_feedback_showcase): it calls every feedback script
// on a timeline so that a scenario can take pictures of them (tests/scenarios/feedback_showcase.txt
// says when). Its director counts frames from 0 in its first step:
//
//   0-4   five messages to the log (two in frame 4), so the oldest scrolls out in frame 5
//   0     a banner (shown from frame 1, fading from frame 31), a speech bubble over the creature,
//         a power bar filling over 120 frames above the character
//   10    a damage number rising from the creature
//   230   a speech bubble over the character; 250 an item bubble that replaces it
//   300   a six-stage loading screen at stage 2; 320 stage 5; 340 done
//
// The dump's "feedback" section tells where everything is.

#include "engine/runtime.hpp"

constexpr engine::SceneId room_feedback_showcase = 900;

void add_feedback_showcase_scene();
