/*
 * Turns sprite definitions into painted strips and writes images to disk. A strip comes from the
 * painter registered under the sprite's name, or from the fallback, and is then adjusted at its
 * bottom edge. The sink saves images one at a time or as a parallel batch, and keeps the names
 * written and a count of failures; the batch touches that record only after its threads have
 * finished.
 */
#include "tools/artgen/registry.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/png.hpp"

namespace artgen {

Painter half_scale(HalfFramePainter paint) {
    return [paint = std::move(paint)](const data::SpriteDef& def, Canvas& strip) {
        for (int f = 0; f < def.frames; ++f) {
            Canvas half((def.width + 1) / 2, (def.height + 1) / 2);
            // The seed depends only on name and frame number, so a frame comes out the same
            // whichever frames were painted before it.
            Rng rng(seed_of(def.name) + static_cast<std::uint32_t>(f) * 0x9e3779b9u);
            paint(half, f, def, rng);
            put_frame(strip, f, def.width, half.scaled2());
        }
    };
}

namespace {

// Things that stand in the world (resources, details, objects, creatures and effects) keep a clear
// row under them: a shadow or a foot on the frame's last row is cut flat there. A strip that touches
// its bottom edge with room above moves up one art pixel.
void keep_clear_of_the_bottom(const data::SpriteDef& def, Canvas& strip) {
    // Lets through ids 300 to 999 and 1300 to 1499; other sprites may fill their last row.
    if (def.id < 300 || def.id >= 1500 || (def.id >= 1000 && def.id < 1300)) return;
    bool bottom = false, room = true;
    for (int x = 0; x < strip.width(); ++x) {
        bottom = bottom || strip.get(x, def.height - 1).a > 0;
        // Room means the top four rows are clear in all frames. The strip is judged and moved as a
        // whole, so frames do not shift against each other in an animation.
        for (int y = 0; y < 4; ++y) room = room && strip.get(x, y).a == 0;
    }
    if (!bottom || !room) return;
    Canvas lifted(strip.width(), strip.height());
    // Row 2 lands on row 0, two pixels being one art pixel, and the bottom two rows of the new
    // canvas receive nothing.
    lifted.blit_replace(strip.sub(0, 2, strip.width(), strip.height() - 2), 0, 0);
    strip = std::move(lifted);
}

}  // namespace

bool paint_strip(const data::SpriteDef& def, const PainterTable& painters, Canvas& strip) {
    const Painter* p = painters.find(def.name);
    if (p) (*p)(def, strip);
    else paint_fallback(def, strip);
    keep_clear_of_the_bottom(def, strip);
    return p != nullptr;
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

// Threads claim indices from one atomic counter, so a slow item does not hold up the others. An
// exception must not leave work: on a pool thread it would end the program.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    // hardware_concurrency may return 0 when unknown, which the clamp turns into 1. The calling
    // thread works too, so 16 cores give seven pool threads plus the caller.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
}

void FileSink::save_all(std::size_t count, const std::function<std::pair<std::string, Canvas>(std::size_t)>& paint) {
    // Sized before the threads start, so each worker writes its own slot and nothing reallocates
    // under them.
    std::vector<std::pair<std::string, std::string>> done(count);  // name, error
    parallel_for(count, [&](std::size_t i) {
        auto [name, image] = paint(i);
        done[i] = {name, write_png(asset_dir_ + "/" + name, image)};
    });
    for (const auto& [name, error] : done) {
        if (error.empty()) {
            written_.push_back(name);
            continue;
        }
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        ++failures_;
    }
}

// On an unknown name def and strip are left as they were. With no painter table the fallback runs
// directly, without the bottom-edge step of paint_strip.
bool FileSink::paint_sprite(const std::string& name, data::SpriteDef* def, Canvas* strip) const {
    for (const data::SpriteDef& d : data::all_sprite_defs()) {
        if (name != d.name) continue;
        *def = d;
        *strip = make_strip(d.frames, d.width, d.height);
        if (painters_) paint_strip(d, *painters_, *strip);
        else paint_fallback(d, *strip);
        return true;
    }
    return false;
}

Canvas FileSink::sprite_frame(const std::string& name, int frame) const {
    data::SpriteDef def{};
    Canvas strip;
    if (!paint_sprite(name, &def, &strip)) return {};
    // An out-of-range frame gives the nearest one: frame 9 of a four-frame sprite returns frame 3.
    return get_frame(strip, std::clamp(frame, 0, def.frames - 1), def.width);
}

Canvas paint_frame_of(const PainterTable& painters, const std::string& name, int frame) {
    // The empty folder is never used, because sprite_frame only paints.
    return FileSink("", &painters).sprite_frame(name, frame);
}

}  // namespace artgen
