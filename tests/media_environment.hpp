#pragma once

// Every media test runs against one headless platform: a 200 x 120 frame from the software
// renderer, silent audio. Tests start from a clean frame and world layer through MediaTest.

#include <gtest/gtest.h>

#include <string>

#include "engine/draw.hpp"
#include "engine/screenshot.hpp"
#include "engine/textures.hpp"

namespace media_test {

constexpr int frame_width = 200;
constexpr int frame_height = 120;

// A temporary folder of its own for the test binary, removed at exit.
const std::string& temp_dir();

// The colour of a frame pixel, as the game writes colours (blue high, red low).
engine::Color pixel(const engine::Pixels& p, int x, int y);

// A one-colour sprite of w x h with its origin, opaque.
int solid_sprite(int w, int h, engine::Color c, int xorigin = 0, int yorigin = 0, int frames = 1);

class MediaTest : public ::testing::Test {
protected:
    void SetUp() override;
};

}  // namespace media_test
