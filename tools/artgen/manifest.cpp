/*
 * Builds the manifest text in memory, with sprites and sounds in the order they are passed in;
 * writing it to disk is left to the caller.
 */
#include "tools/artgen/manifest.hpp"

#include <nlohmann/json.hpp>

namespace artgen {

std::string manifest_json(const std::vector<SpriteEntry>& sprites, const std::vector<SoundEntry>& sounds,
                          const std::vector<std::string>& files) {
    // Insertion order keeps each entry readable as id, name, file, ... in a diff.
    nlohmann::ordered_json root;
    // The explicit array makes an empty list come out as [] and not null. ordered_json keeps its
    // keys in a vector, so adding "sounds" may move this element: sprite_list must not be used
    // after that.
    auto& sprite_list = root["sprites"] = nlohmann::ordered_json::array();
    for (const SpriteEntry& s : sprites) {
        nlohmann::ordered_json e;
        e["id"] = s.id;
        e["name"] = s.name;
        e["file"] = s.file;
        e["frames"] = s.frames;
        e["width"] = s.width;
        e["height"] = s.height;
        e["xorigin"] = s.xorigin;
        e["yorigin"] = s.yorigin;
        e["bbox"] = {s.bbox[0], s.bbox[1], s.bbox[2], s.bbox[3]};
        e["precise"] = s.precise;
        sprite_list.push_back(std::move(e));
    }
    auto& sound_list = root["sounds"] = nlohmann::ordered_json::array();
    for (const SoundEntry& s : sounds) {
        nlohmann::ordered_json e;
        e["id"] = s.id;
        e["name"] = s.name;
        e["file"] = s.file;
        sound_list.push_back(std::move(e));
    }
    root["files"] = files;
    return root.dump(1) + "\n";
}

}  // namespace artgen
