#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/sprite_defs.hpp"
#include "tools/artgen/canvas.hpp"

namespace artgen {

// Paints one sprite into `strip`: def.frames frames of def.width x def.height side by side, all
// transparent on entry. The generator measures the bbox and writes the PNG, mask and manifest entry.
using Painter = std::function<void(const data::SpriteDef& def, Canvas& strip)>;

// Paints one frame of an art-pixel canvas of half the frame's size (rounded up); the frame is that
// canvas doubled. `rng` is seeded from the sprite's name and frame, so frames are reproducible alone.
using HalfFramePainter = std::function<void(Canvas& half, int frame, const data::SpriteDef& def, Rng& rng)>;

// The common case: each frame painted at half size and scaled by two.
Painter half_scale(HalfFramePainter paint);

// Runs work(0) .. work(count - 1) on up to eight cores, each index once. A caller that stores each
// result in its own slot keeps its output order (and bytes) the same however the work is split.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& work);

class PainterTable {
public:
    void add(std::string name, Painter painter) { painters_[std::move(name)] = std::move(painter); }
    void add_half(std::string name, HalfFramePainter painter) { add(std::move(name), half_scale(std::move(painter))); }
    const Painter* find(std::string_view name) const {
        auto it = painters_.find(std::string(name));
        return it == painters_.end() ? nullptr : &it->second;
    }
    std::size_t size() const { return painters_.size(); }

private:
    std::map<std::string, Painter> painters_;
};

// Paints the sprite's strip (make_strip of its size) with its painter, or the fallback when it has
// none (then false), and applies the rules every sprite keeps.
bool paint_strip(const data::SpriteDef& def, const PainterTable& painters, Canvas& strip);

// Images the game loads by file name rather than as sprites (character sheets, the score screen,
// tutorial pictures). A writer saves each through the sink, which records it for the manifest.
class FileSink {
public:
    FileSink(std::string asset_dir, const PainterTable* painters = nullptr)
        : asset_dir_(std::move(asset_dir)), painters_(painters) {}
    // `relative` like "misc/score_screen.png". Returns false (and prints why) if it could not be written.
    bool save_png(const std::string& relative, const Canvas& image);
    // Paints and saves `count` images on all cores; paint(i) gives image i and its relative name.
    // They are recorded in index order, so the manifest is the same however the work is split.
    void save_all(std::size_t count, const std::function<std::pair<std::string, Canvas>(std::size_t)>& paint);
    const std::vector<std::string>& written() const { return written_; }
    const std::string& asset_dir() const { return asset_dir_; }
    int failures() const { return failures_; }
    // Paints a sprite of the definitions by name, for pictures that show sprites (the sample world,
    // tutorial pictures). False, and nothing painted, when no definition has that name.
    bool paint_sprite(const std::string& name, data::SpriteDef* def, Canvas* strip) const;
    // The sprite's frame, or an empty canvas.
    Canvas sprite_frame(const std::string& name, int frame) const;

private:
    std::string asset_dir_;
    const PainterTable* painters_;
    std::vector<std::string> written_;
    int failures_ = 0;
};

using FileWriter = std::function<void(FileSink& sink)>;

// Who paints what. Each painter family registers itself here; see painters/painters.hpp. It stays
// where it was made, so a painter may keep a pointer to the table to paint other sprites into its own
// (an item icon showing the object it places).
struct Registry {
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    PainterTable painters;
    std::vector<FileWriter> file_writers;
};

// Paints frame `frame` of the sprite `name` (as defined in data::all_sprite_defs()) with its painter,
// or the fallback. Returns an empty canvas for an unknown name.
Canvas paint_frame_of(const PainterTable& painters, const std::string& name, int frame);

}  // namespace artgen
