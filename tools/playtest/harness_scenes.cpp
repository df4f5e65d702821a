/*
 * Finds a scene by name in a fixed table, registers it with the runtime if needed and asks the
 * runtime to go to it.
 */
#include "tools/playtest/harness_scenes.hpp"

#include <array>

#include "engine/runtime.hpp"
#include "tools/playtest/feedback_showcase.hpp"

namespace playtest {

namespace {

struct HarnessScene {
    const char* name;
    engine::SceneId id;
    void (*add)();
};

constexpr std::array<HarnessScene, 1> harness_scenes{{
    {"room_feedback_showcase", room_feedback_showcase, add_feedback_showcase_scene},
}};

}  // namespace

bool start_harness_scene(const std::string& name) {
    for (const HarnessScene& s : harness_scenes) {
        if (name != s.name) continue;
        // Starting the same scene again reuses the registered one.
        if (!engine::runtime().scene(s.id)) s.add();
        engine::runtime().goto_scene(s.id);
        return true;
    }
    return false;
}

}  // namespace playtest
