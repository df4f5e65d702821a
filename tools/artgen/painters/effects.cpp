#include "tools/artgen/painters/painters.hpp"

namespace artgen {

void add_effect_painters(Registry& r) {}

}  // namespace artgen
