// Stands in for the sprite table until the runtime's own lands; only what the media layer needs.
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/sprites.hpp"

namespace engine {

// A sprite that is not precise is solid throughout its inclusive bounding box, whatever the frame.
// Only a precise one is looked up in its mask.
bool SpriteInfo::mask_at(int frame, int px, int py) const {
    if (!precise) return px >= bbox_left && px <= bbox_right && py >= bbox_top && py <= bbox_bottom;
    // Frames lie one after another, so with 64x96 frames, frame 1 starts at byte 6144.
    size_t i = (static_cast<size_t>(frame) * height + py) * width + px;
    return i < mask.size() && mask[i];
}

// Entries go straight into this table. A second load overwrites matching ids and keeps those the
// new manifest does not mention. The bounding box, precise flag and mask are not read and keep
// SpriteInfo's defaults.
std::string SpriteTable::load_manifest(const std::string& asset_dir) {
    std::ifstream in(asset_dir + "/manifest.json");
    if (!in) return "no manifest.json in " + asset_dir;
    // With exceptions turned off, a syntax error gives a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return "manifest.json is not JSON";
    for (const auto& s : j.value("sprites", nlohmann::json::array())) {
        SpriteInfo info;
        info.id = s.value("id", -1);
        info.name = s.value("name", "");
        info.file = s.value("file", "");
        info.frames = s.value("frames", 1);
        info.width = s.value("width", 0);
        info.height = s.value("height", 0);
        info.xorigin = s.value("xorigin", 0);
        info.yorigin = s.value("yorigin", 0);
        // An entry without an id reads as -1 and is skipped.
        if (info.id >= 0) add(std::move(info));
    }
    for (const auto& s : j.value("sounds", nlohmann::json::array()))
        add_sound(SoundInfo{s.value("id", -1), s.value("name", ""), s.value("file", "")});
    return "";
}

void SpriteTable::add(SpriteInfo info) {
    if (info.id < 0) return;
    // Slots created by growing hold default sprites with id -1, which get and by_name treat as
    // absent.
    if (static_cast<size_t>(info.id) >= sprites_.size()) sprites_.resize(static_cast<size_t>(info.id) + 1);
    sprites_[static_cast<size_t>(info.id)] = std::move(info);
}

int SpriteTable::add_runtime(SpriteInfo info) {
    // The id follows from the slot, and slots are never erased, so a removed sprite's id is not
    // handed out again.
    info.id = 100000 + static_cast<int>(runtime_sprites_.size());
    runtime_sprites_.push_back(std::move(info));
    return runtime_sprites_.back().id;
}

// Only the id is cleared; the name and sizes stay in the slot, so lookups must test the id before
// trusting the rest.
void SpriteTable::remove(int id) {
    if (id >= 100000) {
        size_t i = static_cast<size_t>(id - 100000);
        if (i < runtime_sprites_.size()) runtime_sprites_[i].id = -1;
    } else if (id >= 0 && static_cast<size_t>(id) < sprites_.size()) {
        sprites_[static_cast<size_t>(id)].id = -1;
    }
}

const SpriteInfo* SpriteTable::get(int id) const {
    const SpriteInfo* s = nullptr;
    if (id >= 100000) {
        size_t i = static_cast<size_t>(id - 100000);
        if (i < runtime_sprites_.size()) s = &runtime_sprites_[i];
    } else if (id >= 0 && static_cast<size_t>(id) < sprites_.size()) {
        s = &sprites_[static_cast<size_t>(id)];
    }
    return s && s->id == id ? s : nullptr;
}

const SpriteInfo* SpriteTable::by_name(const std::string& name) const {
    for (const auto& s : sprites_)
        if (s.id >= 0 && s.name == name) return &s;
    for (const auto& s : runtime_sprites_)
        if (s.id >= 0 && s.name == name) return &s;
    return nullptr;
}

// Sounds form a plain list in order of arrival, not indexed by id. A known id is replaced in
// place, so it keeps its position.
void SpriteTable::add_sound(SoundInfo info) {
    for (auto& s : sounds_)
        if (s.id == info.id) {
            s = std::move(info);
            return;
        }
    sounds_.push_back(std::move(info));
}

const SoundInfo* SpriteTable::sound(int id) const {
    // Sounds without an id are stored under -1; the second test keeps sound(-1) from finding one.
    for (const auto& s : sounds_)
        if (s.id == id && id >= 0) return &s;
    return nullptr;
}

const SoundInfo* SpriteTable::sound_by_name(const std::string& name) const {
    for (const auto& s : sounds_)
        if (s.name == name) return &s;
    return nullptr;
}

SpriteTable& sprites() {
    static SpriteTable table;
    return table;
}

}  // namespace engine
