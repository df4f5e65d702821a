/*
 * Fills and serves the id-indexed tables of sprites and sounds. load_manifest wraps read_manifest,
 * which passes each list entry through read_sprite or read_sound, gathers the results in a
 * separate table, and moves them into this one after the whole file has passed. A slot's position
 * gives its id, and a hole holds id -1, so a lookup compares the stored id with the one asked for.
 * Changes to sprites raise generation_, which SpatialIndex::sync compares to notice that an
 * instance was filed under old sprite data.
 */
#include "engine/sprites.hpp"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/files.hpp"

namespace engine {

// Answers from the mask alone and does not consult the bounding box. A sprite that is not precise
// has an empty mask after loading, so it gives false for every pixel.
bool SpriteInfo::mask_at(int frame, int px, int py) const {
    if (frame < 0 || frame >= frames || px < 0 || px >= width || py < 0 || py >= height) return false;
    // Frames follow one another, each stored row by row. With 64x96 frames, pixel (3, 2) of frame
    // 1 is at (1 * 96 + 2) * 64 + 3 = 6275. Casting frame first makes the whole sum run in size_t.
    const std::size_t at = (static_cast<std::size_t>(frame) * height + py) * width + px;
    return at < mask.size() && mask[at] != 0;
}

namespace {

// Bounds that keep one bad manifest line from asking for gigabytes.
constexpr int max_frames = 4096;
// Limits the origin too, in both directions, since an origin may lie outside the frame.
constexpr int max_frame_side_px = 16384;
// The sound table grows to the highest id, so a single entry's id decides how much memory is
// taken. Both read_sound and add_sound apply this limit.
constexpr int max_sound_id = 100000;

using json = nlohmann::json;

// Checks the fields of one manifest entry and copies them out. It keeps a reference to the entry,
// which must outlive it. Callers chain the checks with ||, so the first failure stops the chain
// and its message is the one left in error.
struct Reader {
    const json& entry;
    std::string where;
    std::string error;

    // On failure out keeps its value and error is set. A missing key that is not required counts
    // as success and also leaves out alone, so the caller's default stands.
    bool whole(const char* key, int& out, int low, int high, bool required = true) {
        auto it = entry.find(key);
        if (it == entry.end()) {
            if (required) error = where + ": \"" + key + "\" is missing";
            return !required;
        }
        // A number written with a decimal point, such as 2.0, is stored by the JSON library as
        // floating point and is refused here.
        if (!it->is_number_integer()) {
            error = where + ": \"" + key + "\" must be a whole number";
            return false;
        }
        // The range is tested before narrowing to int, so 4294967297 is refused instead of
        // becoming 1.
        const auto v = it->get<long long>();
        if (v < low || v > high) {
            error = where + ": \"" + key + "\" is " + std::to_string(v) + ", outside " +
                    std::to_string(low) + ".." + std::to_string(high);
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }

    bool text(const char* key, std::string& out) {
        auto it = entry.find(key);
        if (it == entry.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
            error = where + ": \"" + key + "\" must be a non-empty text";
            return false;
        }
        out = it->get<std::string>();
        return true;
    }
};

// Returns "" on success, else a message. After a failure s may be partly filled, so the caller has
// to drop it.
std::string read_sprite(const json& entry, std::size_t index, const std::string& asset_dir,
                        SpriteInfo& s) {
    if (!entry.is_object()) return "sprites[" + std::to_string(index) + "] is not an object";
    Reader r{entry, "sprites[" + std::to_string(index) + "]", {}};
    // The upper limit of 99999 keeps manifest sprites out of the range where add would look for a
    // runtime slot.
    if (!r.whole("id", s.id, 0, SpriteTable::first_runtime_id - 1)) return r.error;
    // The label in messages improves as fields become known: "sprites[3]", then "sprites[3] (id
    // 412)", then the sprite's name.
    r.where += " (id " + std::to_string(s.id) + ")";
    if (!r.text("name", s.name) || !r.text("file", s.file)) return r.error;
    r.where = "sprite " + s.name;
    if (!r.whole("frames", s.frames, 1, max_frames) || !r.whole("width", s.width, 1, max_frame_side_px) ||
        !r.whole("height", s.height, 1, max_frame_side_px) ||
        !r.whole("xorigin", s.xorigin, -max_frame_side_px, max_frame_side_px) ||
        !r.whole("yorigin", s.yorigin, -max_frame_side_px, max_frame_side_px))
        return r.error;

    // The default box is the whole frame with inclusive edges, so a width of 64 gives a right edge
    // of 63. Width and height are at least 1 here, so the box is never inverted.
    s.bbox_left = 0;
    s.bbox_top = 0;
    s.bbox_right = s.width - 1;
    s.bbox_bottom = s.height - 1;
    if (auto it = entry.find("bbox"); it != entry.end()) {
        if (!it->is_array() || it->size() != 4) return r.where + ": \"bbox\" must be [left, top, right, bottom]";
        int v[4];
        for (int i = 0; i < 4; ++i) {
            const json& n = (*it)[i];
            if (!n.is_number_integer()) return r.where + ": \"bbox\" must hold whole numbers";
            const auto w = n.get<long long>();
            // Entries 0 and 2 are left and right, measured against the width; 1 and 3 are top and
            // bottom, measured against the height. In a 64x96 frame a bottom of 95 passes and 96
            // does not.
            const int side = (i % 2 == 0) ? s.width : s.height;
            if (w < 0 || w >= side) return r.where + ": \"bbox\" lies outside the frame";
            v[i] = static_cast<int>(w);
        }
        // Equal edges are allowed: as both are inclusive, they describe a box one pixel across.
        if (v[2] < v[0] || v[3] < v[1]) return r.where + ": \"bbox\" is inverted";
        s.bbox_left = v[0];
        s.bbox_top = v[1];
        s.bbox_right = v[2];
        s.bbox_bottom = v[3];
    }

    s.precise = false;
    if (auto it = entry.find("precise"); it != entry.end()) {
        if (!it->is_boolean()) return r.where + ": \"precise\" must be true or false";
        s.precise = it->get<bool>();
    }
    s.mask.clear();
    if (s.precise) {
        const std::string path = asset_dir + "/" + s.file + ".mask";
        std::string bytes;
        if (!read_file(path, bytes)) return r.where + ": cannot read its mask " + path;
        // Two frames of 64x96 need 12288 bytes. The largest sizes allowed give a product far
        // beyond int, hence the cast on the first factor.
        const std::size_t expected = static_cast<std::size_t>(s.frames) * s.width * s.height;
        // An exact match guarantees that mask_at finds a byte for every pixel inside every frame.
        if (bytes.size() != expected)
            return r.where + ": mask " + path + " holds " + std::to_string(bytes.size()) +
                   " bytes, expected " + std::to_string(expected);
        s.mask.assign(bytes.begin(), bytes.end());
        // The values are raw bytes, so a mask written as the text digits "0" and "1" (48 and 49)
        // is refused.
        for (std::uint8_t b : s.mask)
            if (b > 1) return r.where + ": mask " + path + " holds a byte other than 0 or 1";
    }
    return "";
}

std::string read_sound(const json& entry, std::size_t index, SoundInfo& s) {
    if (!entry.is_object()) return "sounds[" + std::to_string(index) + "] is not an object";
    Reader r{entry, "sounds[" + std::to_string(index) + "]", {}};
    if (!r.whole("id", s.id, 0, max_sound_id)) return r.error;
    r.where += " (id " + std::to_string(s.id) + ")";
    if (!r.text("name", s.name) || !r.text("file", s.file)) return r.error;
    return "";
}

}  // namespace

std::string SpriteTable::load_manifest(const std::string& asset_dir) {
    // The checks above leave the JSON library nothing to throw about; this is for running out of
    // memory on a hostile file.
    try {
        return read_manifest(asset_dir);
    } catch (const std::exception& e) {
        return asset_dir + "/manifest.json could not be read: " + e.what();
    }
}

std::string SpriteTable::read_manifest(const std::string& asset_dir) {
    const std::string path = asset_dir + "/manifest.json";
    std::string text;
    if (!read_file(path, text)) return "cannot read " + path;
    // The false argument turns off parse exceptions; a syntax error yields a discarded value
    // instead, tested on the next line.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return path + " is not valid JSON";
    if (!doc.is_object()) return path + ": the top level must be an object";

    // Everything is read into a fresh table first, so a bad manifest leaves the old one in use.
    SpriteTable fresh;
    // by_name returns the first match, so a second sprite with the same name could not be reached
    // through it.
    std::set<std::string> names;
    if (auto it = doc.find("sprites"); it != doc.end()) {
        if (!it->is_array()) return path + ": \"sprites\" must be a list";
        for (std::size_t i = 0; i < it->size(); ++i) {
            SpriteInfo s;
            if (std::string e = read_sprite((*it)[i], i, asset_dir, s); !e.empty()) return path + ": " + e;
            // Both duplicate checks must come before add, which would silently replace the earlier
            // sprite and which takes s by move.
            if (fresh.get(s.id)) return path + ": sprite id " + std::to_string(s.id) + " appears twice";
            if (!names.insert(s.name).second) return path + ": sprite name " + s.name + " appears twice";
            fresh.add(std::move(s));
        }
    }
    // Either list may be absent. That counts as success and leaves the matching table empty after
    // the load.
    if (auto it = doc.find("sounds"); it != doc.end()) {
        if (!it->is_array()) return path + ": \"sounds\" must be a list";
        for (std::size_t i = 0; i < it->size(); ++i) {
            SoundInfo s;
            if (std::string e = read_sound((*it)[i], i, s); !e.empty()) return path + ": " + e;
            if (fresh.sound(s.id)) return path + ": sound id " + std::to_string(s.id) + " appears twice";
            fresh.add_sound(std::move(s));
        }
    }
    // Only the manifest tables are replaced. Runtime sprites stay, so ids handed out by
    // add_runtime survive a reload, while pointers got earlier to manifest sprites or sounds no
    // longer hold.
    sprites_ = std::move(fresh.sprites_);
    sounds_ = std::move(fresh.sounds_);
    ++generation_;
    return "";
}

// Adds a sprite or replaces the one with the same id; a negative id is ignored. Growing the table
// can move its entries, so a pointer from get should not be kept across this call.
void SpriteTable::add(SpriteInfo info) {
    if (info.id < 0) return;
    std::vector<SpriteInfo>* table = &sprites_;
    std::size_t slot = static_cast<std::size_t>(info.id);
    if (info.id >= first_runtime_id) {
        // Runtime ids are handed out by add_runtime; add may only replace one of those.
        table = &runtime_sprites_;
        slot -= first_runtime_id;
        if (slot >= table->size()) return;
    }
    // Only manifest ids can get in here, as a runtime slot was checked above. Adding id 412 to an
    // empty table makes 413 slots, with 0 to 411 as holes.
    if (slot >= table->size()) {
        SpriteInfo hole;
        table->resize(slot + 1, hole);
    }
    (*table)[slot] = std::move(info);
    ++generation_;
}

// Whatever id the caller put in info is overwritten; the first runtime sprite gets 100000, the
// next 100001.
int SpriteTable::add_runtime(SpriteInfo info) {
    // Appending keeps runtime ids unique for the life of the table, even after removals.
    info.id = first_runtime_id + static_cast<int>(runtime_sprites_.size());
    const int id = info.id;
    runtime_sprites_.push_back(std::move(info));
    ++generation_;
    return id;
}

// The slot is overwritten and not erased, because erasing would shift every later sprite away from
// its id. An unknown id changes nothing, not even generation_.
void SpriteTable::remove(int id) {
    if (!get(id)) return;
    SpriteInfo hole;
    if (id >= first_runtime_id)
        runtime_sprites_[static_cast<std::size_t>(id - first_runtime_id)] = hole;
    else
        sprites_[static_cast<std::size_t>(id)] = hole;
    ++generation_;
}

const SpriteInfo* SpriteTable::get(int id) const {
    if (id < 0) return nullptr;
    const SpriteInfo* s = nullptr;
    if (id >= first_runtime_id) {
        const auto slot = static_cast<std::size_t>(id - first_runtime_id);
        if (slot < runtime_sprites_.size()) s = &runtime_sprites_[slot];
    } else if (static_cast<std::size_t>(id) < sprites_.size()) {
        s = &sprites_[static_cast<std::size_t>(id)];
    }
    // A hole's id of -1 cannot equal the non-negative id asked for, so removed and never-filled
    // slots give null.
    return s && s->id == id ? s : nullptr;
}

int SpriteTable::width(int id) const {
    const SpriteInfo* info = get(id);
    return info ? info->width : 0;
}

int SpriteTable::height(int id) const {
    const SpriteInfo* info = get(id);
    return info ? info->height : 0;
}

// A linear search, manifest sprites first, so a manifest sprite wins over a runtime one of the
// same name.
const SpriteInfo* SpriteTable::by_name(const std::string& name) const {
    for (const SpriteInfo& s : sprites_)
        if (s.id >= 0 && s.name == name) return &s;
    for (const SpriteInfo& s : runtime_sprites_)
        if (s.id >= 0 && s.name == name) return &s;
    return nullptr;
}

// An id out of range is dropped without notice. generation_ stays as it is, since it tracks
// sprites only.
void SpriteTable::add_sound(SoundInfo info) {
    if (info.id < 0 || info.id > max_sound_id) return;
    const auto slot = static_cast<std::size_t>(info.id);
    if (slot >= sounds_.size()) sounds_.resize(slot + 1);
    sounds_[slot] = std::move(info);
}

const SoundInfo* SpriteTable::sound(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sounds_.size()) return nullptr;
    const SoundInfo& s = sounds_[static_cast<std::size_t>(id)];
    return s.id == id ? &s : nullptr;
}

const SoundInfo* SpriteTable::sound_by_name(const std::string& name) const {
    for (const SoundInfo& s : sounds_)
        if (s.id >= 0 && s.name == name) return &s;
    return nullptr;
}

// The one shared table, built on the first call. Reloading changes it in place, so the pointer
// each SpatialIndex holds to it stays valid.
SpriteTable& sprites() {
    static SpriteTable table;
    return table;
}

}  // namespace engine
