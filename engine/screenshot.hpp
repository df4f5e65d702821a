#pragma once

// The composed frame as a picture: saved to PNG, or read back for tests.
//
//   engine::request_screenshot("shot.png");           // taken when the frame is complete
//   std::string error = engine::save_screenshot(path); // now: the frame drawn so far
//
// In a window the picture is complete only between the interface pass and presentation, so a key
// handler asks with request_screenshot; headless runs keep the last frame, so save_screenshot
// after a frame gives exactly that frame.

#include <string>

#include "engine/textures.hpp"

namespace engine {

// Writes the frame's picture as a PNG. Returns "" on success, else why it failed.
std::string save_screenshot(const std::string& path);
// Saves the next composed frame, before it is shown.
void request_screenshot(const std::string& path);
// The frame's picture as RGBA pixels.
Pixels screen_read_pixels();

}  // namespace engine
