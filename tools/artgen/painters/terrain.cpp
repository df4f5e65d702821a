#include "tools/artgen/painters/painters.hpp"

namespace artgen {

void add_terrain_painters(Registry& r) {}

}  // namespace artgen
