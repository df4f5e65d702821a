#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Metadata of one sprite: what collisions, drawing and the records need, without its pixels.
//
// The art generator writes assets/manifest.json, which is the only way the engine learns of
// sprites and sounds:
//   { "sprites": [ { "id": 412, "name": "spr_tree_evergreen", "file": "sprites/spr_tree_evergreen.png",
//                    "frames": 2, "width": 64, "height": 96, "xorigin": 32, "yorigin": 88,
//                    "bbox": [20, 70, 44, 95], "precise": false } ... ],
//     "sounds":  [ { "id": 7, "name": "snd_pickup", "file": "sounds/snd_pickup.wav" } ... ] }
// A sprite's PNG holds its frames side by side, left to right, each width x height. bbox is
// [left, top, right, bottom] in frame pixels, inclusive. A precise sprite's per-pixel mask comes
// from the alpha of its PNG (alpha above 0 is solid), one mask per frame; the art generator also
// writes it beside the PNG as "<file>.mask": frames x height x width bytes of 0 or 1, so that the
// engine's logic half can test masks without decoding images. "bbox" may be left out (the whole
// frame) and so may "precise" (false). Sprite ids lie in 0..99999, sound ids from 0.
struct SpriteInfo {
    int id = -1;
    std::string name;
    std::string file;  // relative to the asset directory
    int frames = 1;
    int width = 0, height = 0;
    int xorigin = 0, yorigin = 0;
    int bbox_left = 0, bbox_top = 0, bbox_right = -1, bbox_bottom = -1;
    bool precise = false;
    // frames x height x width, 1 = solid; empty unless precise.
    std::vector<std::uint8_t> mask;

    bool mask_at(int frame, int px, int py) const;
};

struct SoundInfo {
    int id = -1;
    std::string name;
    std::string file;
};

// The sprites and sounds known to the engine. Sprites added at run time (images loaded from files)
// take ids from 100000 upward so that they never meet a manifest number.
class SpriteTable {
public:
    // Reads manifest.json (and the masks beside precise sprites) from the asset directory.
    // Returns "" on success, else a message saying what was wrong and where.
    std::string load_manifest(const std::string& asset_dir);

    void add(SpriteInfo info);
    int add_runtime(SpriteInfo info);  // returns the new id
    void remove(int id);
    const SpriteInfo* get(int id) const;
    const SpriteInfo* by_name(const std::string& name) const;
    bool exists(int id) const { return get(id) != nullptr; }
    // A frame's size in pixels; 0 for a sprite that does not exist.
    int width(int id) const;
    int height(int id) const;

    void add_sound(SoundInfo info);
    const SoundInfo* sound(int id) const;
    const SoundInfo* sound_by_name(const std::string& name) const;

    // Manifest sprites indexed by id (an entry with id -1 is a hole); runtime sprites are not here.
    const std::vector<SpriteInfo>& all() const { return sprites_; }
    const std::vector<SoundInfo>& all_sounds() const { return sounds_; }

    // Changes whenever a sprite is added or removed, so that caches of sprite geometry can tell.
    unsigned generation() const { return generation_; }

    // Manifest ids lie below this; runtime sprites take this and upward.
    static constexpr int first_runtime_id = 100000;

private:
    std::string read_manifest(const std::string& asset_dir);

    std::vector<SpriteInfo> sprites_;  // indexed by id; id -1 marks a hole
    std::vector<SpriteInfo> runtime_sprites_;  // indexed by id - first_runtime_id
    std::vector<SoundInfo> sounds_;  // indexed by id; id -1 marks a hole
    unsigned generation_ = 1;
};

SpriteTable& sprites();

}  // namespace engine
