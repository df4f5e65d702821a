#pragma once

#include <string>

#include "tools/artgen/registry.hpp"

namespace artgen {

struct Options {
    std::string asset_dir;
    // Paint only every n-th sprite of the definitions (1: all). Tests use it to stay cheap; the
    // manifest then lists only the painted ones.
    int sprite_stride = 1;
    bool sounds = true;
    bool files = true;          // the images loaded by file name
    bool contact_sheet = true;  // contact_sheet.png, every sprite's first frame with its name
    bool verbose = true;        // warnings and the summary on stderr
};

struct Result {
    int sprites = 0;
    int fallbacks = 0;  // sprites without a painter, painted with the marked fallback
    int failures = 0;   // files that could not be written
    std::string error;  // "" unless the run could not complete
};

// Registers every painter family.
void fill_registry(Registry& r);

// Paints every sprite of data::all_sprite_defs(), the file images and the sounds into the asset
// directory and writes manifest.json last, so a manifest never lists a file that was not written.
Result generate(const Options& options);

}  // namespace artgen
