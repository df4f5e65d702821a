#pragma once

#include <string>
#include <vector>

#include "tools/artgen/canvas.hpp"

namespace artgen {

struct SheetItem {
    std::string name;
    Canvas image;           // the sprite's first frame
    bool fallback = false;  // painted by the fallback: its label is red
};

// Every item at its own size (big ones shrunk by a whole factor to fit), its name under it, packed in
// rows on a dark checker so transparency shows.
Canvas contact_sheet(const std::vector<SheetItem>& items, const std::string& title);

}  // namespace artgen
