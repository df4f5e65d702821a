/*
 * Keeps named section makers in one shared map and, on each dump, runs them after the engine's own
 * fields are filled in, so every section reflects the state at that moment.
 */
#include "engine/dump.hpp"

#include <map>

#include "engine/runtime.hpp"

namespace engine {

namespace {

// Being a local static, the map exists by the first call, even one from another file's static
// initialiser.
std::map<std::string, std::function<nlohmann::json()>>& sections() {
    static std::map<std::string, std::function<nlohmann::json()>> s;
    return s;
}

bool reserved(const std::string& name) {
    return name == "frame" || name == "scene" || name == "scene_id" || name == "instances";
}

}  // namespace

bool add_dump_section(const std::string& name, std::function<nlohmann::json()> make) {
    if (reserved(name) || !make) return false;
    sections()[name] = std::move(make);
    return true;
}

void remove_dump_section(const std::string& name) { sections().erase(name); }

nlohmann::json dump_state() {
    Runtime& rt = runtime();
    nlohmann::json out;
    out["frame"] = rt.frame_number();
    const Scene* scene = rt.scene(rt.current_scene());
    out["scene"] = scene ? scene->name : "";
    out["scene_id"] = rt.current_scene();
    std::map<std::string, int> counts;
    for (Instance* inst : rt.all_including_suspended(Instance::kind_id)) {
        const KindInfo* info = rt.kind_info(inst->kind());
        // Kinds without info are counted under their number as text, so kind 7 becomes "7".
        ++counts[info ? info->name : std::to_string(inst->kind())];
    }
    out["instances"] = counts;
    // Makers run in name order and must not remove their own section, which would invalidate this
    // iteration.
    for (const auto& [name, make] : sections()) {
        try {
            out[name] = make();
        } catch (const std::exception& e) {
            out[name] = {{"error", e.what()}};
        }
    }
    return out;
}

}  // namespace engine
