/*
 * Stages the game's feedback effects on a fixed timeline and reports where they are. Starting the
 * scene creates a player, a creature and a director, then registers the dump section. The
 * director's step counter triggers the effects, while state reads the live instances back from the
 * runtime whenever a dump is made. The loading screen is shared through its id in globals.
 */
#include "tools/playtest/feedback_showcase.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "data/kind_numbers.hpp"
#include "data/sprite_ids.hpp"
#include "engine/draw.hpp"
#include "engine/dump.hpp"
#include "interface/action_bubble.hpp"
#include "interface/action_text.hpp"
#include "interface/damage_text.hpp"
#include "interface/image_burst.hpp"
#include "interface/loading_bar.hpp"
#include "interface/power_bar.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"

namespace showcase {

// Adds no behaviour of its own: a body for the speech bubble and the damage number to refer to.
class obj_showcase_creature : public engine::Instance {
    ENGINE_KIND(obj_showcase_creature, engine::Instance, kinds::obj_showcase_creature)
};

constexpr double player_x = 250, player_y = 330;
constexpr double creature_x = 520, creature_y = 330;
constexpr double burst_x = 680, burst_y = 420;
constexpr engine::Color ground_color = 0x2E5A36;  // dark grass (blue high, red low)
// Far above the bodies' depths, which are -y (here -330), so the ground keeps to the other end of
// the depth order.
constexpr double ground_depth = 1000000;
constexpr int rock_item = 20;

// Draws the ground and runs the timeline, one case per frame number; frames without a case do
// nothing.
class obj_feedback_showcase : public engine::Instance {
    ENGINE_KIND(obj_feedback_showcase, engine::Instance, kinds::obj_feedback_showcase)

public:
    // Filled in by the scene's start once both bodies exist. The first step already passes
    // creature on, so it must be set before then.
    engine::InstanceId player = engine::noone, creature = engine::noone;

    void on_create() override { depth = ground_depth; }

    void on_step() override {
        // The old value is used, so the first step is frame 0 and the case labels are plain frame
        // numbers.
        const long now = age_++;
        switch (now) {
            case 0:
                scr_text_log_add("You picked up 3 Wood", font_default_tiny, color_positive);
                action_text("You are too hungry to run!", 1, color_alert);
                scr_speech_bubble("I have already finished building that!", creature, color_banner_plain, 2);
                scr_create_power_bar(120, speaker_player, 1, 0);
                break;
            case 1: scr_text_log_add("Your axe is about to break", font_default_tiny, color_alert); break;
            case 2: scr_text_log_add("You took 4 damage to the torso", font_default_tiny, color_damage_taken); break;
            case 3: scr_text_log_add("Game saved", font_default_tiny, color_positive); break;
            case 4:
                scr_text_log_add("You deal a critical hit to the wolf", font_default_tiny, color_critical_hit);
                scr_text_log_add("You deal 12 damage", font_default_tiny, color_damage_dealt);
                break;
            case 5:
                // Set before the burst is made, so the setting is already on when the script runs.
                globals().game_data[gd::gore_enabled] = 1;
                scr_create_image_bust(burst_x, burst_y, burst_blood);
                break;
            case 10: scr_create_damage_text(12.0, creature, color_alert, font_default); break;
            case 230: scr_speech_bubble("I dont have enough space!", speaker_player, color_banner_plain, 0); break;
            case 250: action_bubble(rock_item, speaker_player, 1); break;
            case 300:
                // The id is kept in globals because set_stage looks the screen up there on later
                // frames. The six captions go with the stages up to 6.
                globals().loading_bar = scr_create_loading_bar(
                    300, 20, 0, 16777215, 6,
                    {"Generating terrain", "Populating world", "Asking wizards for help", "Storing world data",
                     "Verifying game world", "Loading the loading bars"});
                set_stage(2);
                break;
            case 320: set_stage(5); break;
            case 340:
                // The last stage is set before the id is dropped; the other way round set_stage
                // would no longer have the screen's id.
                set_stage(6);
                globals().loading_bar = engine::noone;
                break;
            default: break;
        }
    }

    void on_draw() override {
        engine::set_color(ground_color);
        engine::set_alpha(1);
        engine::draw_rectangle(0, 0, engine::runtime().scene_width(), engine::runtime().scene_height(), false);
    }

private:
    // Does nothing if the stored id no longer finds a loading bar.
    static void set_stage(int stage) {
        if (auto* screen = engine::runtime().find<obj_loading_bar>(globals().loading_bar)) screen->stage = stage;
    }

    long age_ = 0;
};

// Builds the dump section afresh from the live instances. The lists and "player" are present in
// every dump; "banner" and "loading" appear only while such an instance exists, so a reader must
// allow for missing keys.
nlohmann::json state() {
    auto& rt = engine::runtime();
    nlohmann::json j;
    // Made an array explicitly: a json value left untouched is null, and an empty log would not
    // read as a list.
    j["log"] = nlohmann::json::array();
    if (auto* log = rt.first<obj_text_log>())
        for (const auto& line : log->text_data) j["log"].push_back(line.text);
    if (auto* banner = rt.first<obj_action_text>()) j["banner"] = {{"text", banner->text}, {"alpha", banner->alpha}};
    j["speech_bubbles"] = nlohmann::json::array();
    rt.each<obj_speech_bubble>([&](obj_speech_bubble& b) {
        j["speech_bubbles"].push_back({{"speaker", b.speaker}, {"shown", b.shown}, {"wrapped", b.wrapped},
                                       {"fade", b.fade}, {"x", b.x}, {"y", b.y}, {"w", b.text_w}, {"h", b.text_h}});
    });
    j["item_bubbles"] = nlohmann::json::array();
    rt.each<obj_action_bubble>([&](obj_action_bubble& b) {
        j["item_bubbles"].push_back({{"actor", b.actor}, {"item", b.item}, {"x", b.x}, {"y", b.y}, {"alpha", b.alpha}});
    });
    j["combat_texts"] = nlohmann::json::array();
    rt.each<obj_combat_text>([&](obj_combat_text& t) {
        j["combat_texts"].push_back({{"text", t.text}, {"x", t.x}, {"y", t.y}, {"alpha", t.alpha}});
    });
    j["power_bars"] = nlohmann::json::array();
    rt.each<obj_power_bar>([&](obj_power_bar& b) {
        j["power_bars"].push_back({{"x", b.x}, {"y", b.y}, {"progress", b.progress}, {"width", b.image_width()},
                                   {"height", b.image_height()}});
    });
    if (auto* screen = rt.first<obj_loading_bar>())
        j["loading"] = {{"stage", screen->stage}, {"stages", screen->stages}, {"fill", screen->fill_width()},
                        {"bar_width", screen->bar_width}, {"bar_height", screen->bar_height},
                        {"bar_left", screen->bar_left()}, {"bar_top", screen->bar_top()}, {"caption", screen->caption()}};
    // Falls back to noone, so the key is there even without a player.
    j["player"] = rt.first(kinds::obj_player) ? rt.first(kinds::obj_player)->id() : engine::noone;
    return j;
}

}  // namespace showcase

// Only registers the scene; the lambda does its work when the scene starts.
void add_feedback_showcase_scene() {
    engine::Scene scene;
    scene.id = room_feedback_showcase;
    scene.name = "room_feedback_showcase";
    scene.width = 800;
    scene.height = 480;
    scene.on_start = [] {
        auto& rt = engine::runtime();
        // The view covers the whole 800 by 480 scene from its origin, so scene and view
        // coordinates are the same.
        rt.view() = engine::View{0, 0, 800, 480};
        // A stand for the feedback, not a first entry: no opening scene.
        globals().player_array[pa::intro_seen] = 1;
        auto* player = rt.create<obj_player>(showcase::player_x, showcase::player_y);
        player->sprite_index = spr::combat_dummy_walk;
        auto* creature = rt.create<showcase::obj_showcase_creature>(showcase::creature_x, showcase::creature_y);
        creature->sprite_index = spr::sheep_walk;
        // Both pointers are cast to the base type because a braced list needs a single element
        // type. Zero image speed stops the animation, so pictures do not depend on the frame they
        // are taken in.
        for (engine::Instance* body : {static_cast<engine::Instance*>(player), static_cast<engine::Instance*>(creature)}) {
            body->image_speed = 0;
            body->depth = -body->y;
        }
        // Comes after the two bodies because it needs their ids.
        auto* director = rt.create<showcase::obj_feedback_showcase>(0, 0);
        director->player = player->id();
        director->creature = creature->id();
        engine::add_dump_section("feedback", showcase::state);
    };
    engine::runtime().add_scene(scene);
}
