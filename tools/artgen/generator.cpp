/*
 * Runs the whole asset build: registers the painters, paints each chosen sprite on worker threads,
 * then writes the single files, the sounds, the contact sheet and finally the manifest, one after
 * the other. paint_one turns a definition into a PNG, an optional mask and a manifest entry, and
 * hands any error back as text, so the worker threads share no counters. generate() sums those
 * results up on its own thread. A sprite that fails is counted and left out of the manifest while
 * the run goes on; only an uncreatable directory ends it early.
 */
#include "tools/artgen/generator.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "data/sprite_defs.hpp"
#include "tools/artgen/contact_sheet.hpp"
#include "tools/artgen/manifest.hpp"
#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/png.hpp"
#include "tools/artgen/sound/sound_gen.hpp"
#include "tools/artgen/sound/wav.hpp"
#include "tools/artgen/text.hpp"

namespace artgen {

// generate() calls this before anything is painted. A sprite that no family here has a painter for
// still gets an image, the fallback, and is counted in Result::fallbacks.
void fill_registry(Registry& r) {
    add_terrain_painters(r);
    add_effect_painters(r);
    add_resource_painters(r);
    add_object_painters(r);
    add_creature_painters(r);
    add_item_painters(r);
    add_misc_files(r);
    add_character_files(r);
    add_sample_world(r);
    add_interface_menu_painters(r);
    add_interface_feedback_painters(r);
    add_interface_status_painters(r);
    add_interface_character_painters(r);
    add_interface_hud_painters(r);
    add_interface_crafting_painters(r);
}

namespace {

// Frames past the first that the contact sheet shows as well: the attacks in each facing and the
// late stages whose art matters as much as the first frame's.
const std::map<std::string, std::vector<int>>& frames_to_show() {
    // Built once on first use, which the language makes safe when several painting threads arrive
    // together; afterwards it is only read. An index beyond a sprite's frame count is skipped by
    // paint_one.
    static const std::map<std::string, std::vector<int>> frames = {
        {"spr_wolf_attack", {3, 6, 7, 11}},    {"spr_skelenton_attack", {1, 7, 11}}, {"spr_imp_attack", {1, 7, 11}},
        {"spr_golem_attack", {1, 7, 11}},      {"spr_spider_attack", {3, 7}},        {"spr_rat_walk", {4, 8}},
        {"spr_butterfly_walk_0", {4}},         {"spr_tree_forest", {1}},             {"spr_tree_bushy", {1}},
        {"spr_tree_banana", {1}},              {"spr_tree_blossom", {1}},            {"spr_crop_wheat", {3}},
        {"spr_crop_sweetcorn", {3}},           {"spr_combat_dummy_walk", {2}},       {"spr_combat_dummy_dead", {3}},
        {"spr_explosion", {4, 5}},             {"spr_fishing_float", {5, 6}},        {"spr_fence", {5, 4}},
        {"spr_crafting_menu_icons", {1, 2, 3, 4, 5}},
    };
    return frames;
}

struct Painted {
    SpriteEntry entry;
    Canvas first_frame;
    std::vector<std::pair<int, Canvas>> more_frames;
    bool fallback = false;
    std::string error;
};

// Union of the painted pixels over every frame; a sprite with nothing painted gets its whole frame,
// so a collision box is never empty.
void measure_bbox(const data::SpriteDef& def, const Canvas& strip, int bbox[4]) {
    // The box starts inside out (left at the width, right at -1), so the first painted pixel sets
    // all four sides and r < 0 afterwards means nothing was painted. Frames lie side by side in
    // the strip: with 8 px frames, x = 3 of frame 1 is read at column 11, but the box stays in
    // frame coordinates.
    int l = def.width, t = def.height, r = -1, b = -1;
    for (int f = 0; f < def.frames; ++f)
        for (int y = 0; y < def.height; ++y)
            for (int x = 0; x < def.width; ++x)
                if (strip.get(f * def.width + x, y).a > 0) {
                    l = std::min(l, x);
                    t = std::min(t, y);
                    r = std::max(r, x);
                    b = std::max(b, y);
                }
    if (r < 0) {
        l = t = 0;
        r = def.width - 1;
        b = def.height - 1;
    }
    bbox[0] = l;
    bbox[1] = t;
    bbox[2] = r;
    bbox[3] = b;
}

std::string write_mask(const std::string& path, const data::SpriteDef& def, const Canvas& strip) {
    // One byte per pixel, 1 where anything is painted, frame after frame and row by row within a
    // frame. There is no header, so a reader has to take the sizes from the manifest entry.
    std::vector<char> bytes;
    bytes.reserve(static_cast<std::size_t>(def.frames) * def.width * def.height);
    for (int f = 0; f < def.frames; ++f)
        for (int y = 0; y < def.height; ++y)
            for (int x = 0; x < def.width; ++x) bytes.push_back(strip.get(f * def.width + x, y).a > 0 ? 1 : 0);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes the buffer, so a disk that fills up only at the end is
    // reported as well.
    out.close();
    return out ? "" : "cannot write " + path;
}

Painted paint_one(const data::SpriteDef& def, const PainterTable& painters, const std::string& asset_dir) {
    Painted p;
    p.entry.id = def.id;
    p.entry.name = def.name;
    p.entry.file = std::string("sprites/") + def.name + ".png";
    p.entry.frames = def.frames;
    p.entry.width = def.width;
    p.entry.height = def.height;
    p.entry.xorigin = def.xorigin;
    p.entry.yorigin = def.yorigin;
    p.entry.precise = def.precise;
    // Checked before the strip is made, since the painting and measuring below need at least one
    // frame with an area.
    if (def.frames <= 0 || def.width <= 0 || def.height <= 0) {
        p.error = std::string("sprite ") + def.name + " has no frames or no size";
        return p;
    }
    Canvas strip = make_strip(def.frames, def.width, def.height);
    p.fallback = !paint_strip(def, painters, strip);
    measure_bbox(def, strip, p.entry.bbox);
    // The contact sheet shows the first frame with anything on it (wall pieces leave their first
    // frames empty); with nothing painted anywhere, any frame shows the same.
    for (int f = 0; f < def.frames; ++f) {
        p.first_frame = get_frame(strip, f, def.width);
        if (std::any_of(p.first_frame.pixels().begin(), p.first_frame.pixels().end(), [](Color c) { return c.a > 0; })) break;
    }
    // Runs on the painting threads, so the extra frames are kept in this sprite's own result and
    // reach the contact sheet later, in definition order.
    if (auto it = frames_to_show().find(def.name); it != frames_to_show().end())
        for (int f : it->second)
            if (f < def.frames) p.more_frames.push_back({f, get_frame(strip, f, def.width)});
    p.error = write_png(asset_dir + "/" + p.entry.file, strip);
    // The mask is tried only once the PNG is written, so an error about the image is not
    // overwritten by one about the mask.
    if (p.error.empty() && def.precise) p.error = write_mask(asset_dir + "/" + p.entry.file + ".mask", def, strip);
    return p;
}

// Sprites are independent, so they paint on all cores; each result lands in its own slot, which keeps
// the output order (and bytes) the same however the work is split.
std::vector<Painted> paint_all(const std::vector<data::SpriteDef>& defs, const PainterTable& painters,
                               const std::string& asset_dir) {
    // Sized up front: the vector must not grow while the threads write to its slots.
    std::vector<Painted> out(defs.size());
    parallel_for(defs.size(), [&](std::size_t i) { out[i] = paint_one(defs[i], painters, asset_dir); });
    return out;
}

}  // namespace

Result generate(const Options& options) {
    Result result;
    std::error_code ec;
    std::filesystem::create_directories(options.asset_dir + "/sprites", ec);
    if (ec) {
        result.error = "cannot create " + options.asset_dir + ": " + ec.message();
        return result;
    }
    // Loads the PNG codec once, before any thread saves.
    IMG_Init(IMG_INIT_PNG);

    Registry registry;
    fill_registry(registry);
    std::vector<data::SpriteDef> defs;
    {
        const auto all = data::all_sprite_defs();
        // A stride of 0 or less would never advance the loop, so it counts as 1. With 10
        // definitions and a stride of 3, sprites 0, 3, 6 and 9 are painted.
        const std::size_t stride = static_cast<std::size_t>(std::max(options.sprite_stride, 1));
        for (std::size_t i = 0; i < all.size(); i += stride) defs.push_back(all[i]);
    }

    std::vector<Painted> painted = paint_all(defs, registry.painters, options.asset_dir);
    std::vector<SpriteEntry> entries;
    std::vector<SheetItem> sheet;
    for (std::size_t i = 0; i < painted.size(); ++i) {
        Painted& p = painted[i];
        // A failed sprite adds no entry, so the manifest does not name it. The index i still fits
        // defs, because paint_all returns one result per definition in the same order.
        if (!p.error.empty()) {
            std::fprintf(stderr, "artgen: %s\n", p.error.c_str());
            ++result.failures;
            continue;
        }
        if (p.fallback) {
            ++result.fallbacks;
            if (options.verbose) std::fprintf(stderr, "artgen: warning: no painter for %s, fallback used\n", defs[i].name);
        }
        entries.push_back(p.entry);
        sheet.push_back({p.entry.name, std::move(p.first_frame), p.fallback});
    }
    // These go behind all the first frames, labelled like "spr_fence #5". They have no entry of
    // their own, so result.sprites does not count them.
    for (Painted& p : painted)
        for (auto& [f, frame] : p.more_frames) sheet.push_back({p.entry.name + " #" + std::to_string(f), std::move(frame), false});
    result.sprites = static_cast<int>(entries.size());

    FileSink sink(options.asset_dir, &registry.painters);
    if (options.files)
        for (const FileWriter& writer : registry.file_writers) writer(sink);
    result.failures += sink.failures();

    std::vector<SoundEntry> sounds;
    if (options.sounds) {
        try {
            // When this throws, the assignment never happens: sounds stays empty, the manifest
            // gets an empty sound list and the run continues with one more failure.
            sounds = write_sounds(options.asset_dir);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "artgen: sounds: %s\n", e.what());
            ++result.failures;
        }
    }

    if (options.contact_sheet) {
        const std::string title = std::to_string(result.sprites) + " sprites, " + std::to_string(result.fallbacks) +
                                  " without a painter (red)";
        const std::string error = write_png(options.asset_dir + "/contact_sheet.png", contact_sheet(sheet, title));
        if (!error.empty()) {
            std::fprintf(stderr, "artgen: %s\n", error.c_str());
            ++result.failures;
        }
    }
    // Comes after the contact sheet, whose title and captions are the last text drawn here.
    close_fonts();

    // The manifest goes last and through a temporary name, so a half-finished run never leaves a
    // manifest that names files which are not there.
    const std::string manifest = manifest_json(entries, sounds, sink.written());
    // Failures counted above do not hold the manifest back; it simply lists what succeeded. Only
    // an error from this write, or from creating the directory, ends up in result.error.
    result.error = sound::write_file_atomically(options.asset_dir + "/manifest.json", {manifest.begin(), manifest.end()});
    return result;
}

}  // namespace artgen
