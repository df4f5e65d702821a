#pragma once

#include <string>

#include "tools/artgen/canvas.hpp"

namespace artgen {

// Writes `image` as an RGBA PNG, creating missing folders. Returns "" or what went wrong.
std::string write_png(const std::string& path, const Canvas& image);

// Reads a PNG into a canvas (RGBA); an empty canvas when it cannot.
Canvas read_png(const std::string& path);

}  // namespace artgen
