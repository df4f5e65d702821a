#include "tools/artgen/painters/painters.hpp"

namespace artgen {

void add_misc_files(Registry& r) {}

}  // namespace artgen
