#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/canvas.hpp"
#include "tools/artgen/registry.hpp"

// The character's image files: the look parts the body sheet is composed from and the worn and
// attack images of every wearable item.
namespace artgen::character {

struct SheetJob {
    std::string file;  // relative to the asset directory, ".png" included
    std::function<Canvas()> paint;
};

// body/, hair/, eyes/, ears/, nose/
void add_look_sheets(std::vector<SheetJob>& jobs);
// paperdoll/, one job per path the item table names
void add_equipment_sheets(std::vector<SheetJob>& jobs);

// Cell size of the attack image of an item image path (without ".png"), 0 for worn images.
int attack_cell_px(const std::string& path);

}  // namespace artgen::character
