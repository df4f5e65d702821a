#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artgen/canvas.hpp"
#include "tools/artgen/registry.hpp"

// The character's image files: the look parts the body sheet is composed from and the worn and
// attack images of every wearable item.
namespace artgen::character {

// A colour by its name in the file names, as the dark, middle and light steps of its ramp.
struct Tone {
    std::string_view name;
    std::uint32_t dark, mid, light;
};

// In the order of the hair images; the creation screen's colour swatches show the same colours.
inline constexpr std::array<Tone, 8> hair_colours{{
    {"blonde", 0x8a6018, 0xe0b040, 0xfff0a0},
    {"raven", 0x100e18, 0x2c2a3c, 0x5e5e7c},
    {"white-blonde", 0x9c9476, 0xe8e0c2, 0xffffff},
    {"redhead", 0x6a1e0c, 0xc84a1c, 0xf08a4a},
    {"brunette", 0x34200e, 0x6a4224, 0xa07040},
    {"pink", 0x8a2a60, 0xe070a8, 0xffb4da},
    {"blue", 0x1a2a72, 0x3a68d0, 0x84b2ff},
    {"green", 0x14501e, 0x3a9a40, 0x8ad87a},
}};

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
