#include "tools/artgen/registry.hpp"

#include <cstdio>

#include "tools/artgen/png.hpp"

namespace artgen {

Painter half_scale(HalfFramePainter paint) {
    return [paint = std::move(paint)](const data::SpriteDef& def, Canvas& strip) {
        for (int f = 0; f < def.frames; ++f) {
            Canvas half((def.width + 1) / 2, (def.height + 1) / 2);
            Rng rng(seed_of(def.name) + static_cast<std::uint32_t>(f) * 0x9e3779b9u);
            paint(half, f, def, rng);
            put_frame(strip, f, def.width, half.scaled2());
        }
    };
}

bool FileSink::save_png(const std::string& relative, const Canvas& image) {
    const std::string error = write_png(asset_dir_ + "/" + relative, image);
    if (!error.empty()) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        ++failures_;
        return false;
    }
    written_.push_back(relative);
    return true;
}

}  // namespace artgen
