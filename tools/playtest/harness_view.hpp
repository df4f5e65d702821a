#pragma once

#include <string>

namespace playtest {

// The harness's `look X Y WIDTH`: puts the character at world (X, Y), makes the view WIDTH px wide
// (the window's aspect, any width, beyond the zoom buttons' range too) centred on it within the
// scene, and builds the map all round that view, as the developer overlay's teleport does. For
// judging the look of a generated world from further out. "" on success, else why not.
std::string look_at(double x, double y, double width);

}  // namespace playtest
