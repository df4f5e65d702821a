// The character's scenes in the camp and objects test worlds: the opening on a first entry, a night
// in a bed, the death with its score screen, and the revive through the screen's button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/handle_vitals.hpp"
#include "core/player_file.hpp"
#include "core/player_scenes.hpp"
#include "core/records.hpp"
#include "crafting/handle_interact.hpp"
#include "crafting/placed_objects.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/score_screen.hpp"
#include "interface/speech_bubble.hpp"
#include "items/drop_item.hpp"
#include "items/equipment.hpp"
#include "items/inventory.hpp"
#include "tests/hud_fixture.hpp"

namespace {

using engine::runtime;

constexpr int frames_per_s = engine::room_speed;
// Two frames to spare, so what follows the rebuild has begun by the time a test looks.
constexpr int rebuild_frames = 45;  // the surfaces' rebuild: 43 frames
constexpr double bow = 1, leather_shoes = 59;  // leather shoes: movement bonus 1

// Hands out a reference into the shared player record, so tests both read the game's state and
// change it through this.
engine::Value& field(int f) {
    return globals().player_array[static_cast<std::size_t>(f)];
}

// The lookup goes by id each time, because a button may be gone after frames have run. Callers
// that expect one check for null first.
obj_dynamic_button* screen_button(engine::InstanceId id) {
    return runtime().find<obj_dynamic_button>(id);
}

class Scenes : public HudTest {
protected:
    // Every part at 0: the game loop's next check starts the death scene.
    static void die() {
        for (int limb = 0; limb < limb_count; ++limb) field(pa::limb_health)[static_cast<std::size_t>(limb)] = 0;
        field(pa::overall_health) = 0;
        // The running game notices the zeroes, not the assignments, so frames must pass before a
        // caller looks for the death scene.
        frames(2);
    }
    // Null until the screen exists. Ask again after frames that may replace it instead of keeping
    // the pointer.
    static obj_score_screen* screen() { return runtime().first<obj_score_screen>(); }
    // Dead, the score screen up and faded in.
    static obj_score_screen* dead_with_score_screen() {
        die();
        // The delay is counted from the death, and the 25 frames on top cover the screen's
        // creation and its fade to full opacity.
        frames(static_cast<int>(death_score_screen_s * frames_per_s) + 25);
        return screen();
    }
    // Aims at the middle of the button, using the final size and not one it may have on the way
    // there.
    static void press(const obj_dynamic_button& b) { tap(b.x + b.final_width / 2, b.y + b.final_height / 2, 2); }
};

TEST_F(Scenes, DeathScattersEachUsedSlotAsWornAsItWasAndLeavesTheEquipmentOn) {
    // The bows sit in the first and the last slot, so a scatter that misses either end of the
    // range is caught. Their durabilities, 37 and 12, tell the two drops apart.
    inventory_set_stack(inventory_first_slot, {bow, 1, 37});
    inventory_set_stack(inventory_last_slot, {bow, 1, 12});
    const double shoes = leather_shoes;
    inventory_set_stack(5, {shoes, 1, 40});
    ASSERT_TRUE(equip_item(data::slot_feet, shoes, 1, 40));
    die();
    ASSERT_NE(runtime().first<obj_player_death>(), nullptr);
    EXPECT_EQ(field(pa::life_state).real(), life_dead);
    EXPECT_EQ(globals().cut_scene, 1);
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot)
        EXPECT_TRUE(inventory_stack(slot).empty()) << slot;
    std::vector<double> landing;
    runtime().each<obj_drop_item>([&](obj_drop_item& d) { landing.push_back(d.landing_durability()); });
    // The order in which the drops are visited is of no interest, so the list is sorted before
    // comparing. A 40 in it would mean that the worn shoes had been scattered as well.
    std::sort(landing.begin(), landing.end());
    EXPECT_EQ(landing, (std::vector<double>{12, 37}));
    EXPECT_EQ(equipment_stack(data::slot_feet).item, shoes);
    // The slot already holds a dead character, and the vitals no longer run.
    EXPECT_EQ(scan_save_slot(globals().player_slot).life_state, life_dead);
    EXPECT_EQ(runtime().first<obj_handle_vitals>(), nullptr);
}

TEST_F(Scenes, TheScoreScreenComesTwoAndAHalfSecondsLaterWithTheRunAndItsButtonsShown) {
    // An easily recognised number that has to turn up again in the first counter line.
    globals().statistics[st::seconds_alive] = 95;
    die();
    // die() has already run 2 frames, so this stops 2 short of the delay, and the 4 frames after
    // it end 2 past it. The screen must appear within that window.
    frames(static_cast<int>(death_score_screen_s * frames_per_s) - 4);
    EXPECT_EQ(screen(), nullptr);
    frames(4);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(score_screen_exists());
    frames(25);
    const obj_score_screen& s = *screen();
    EXPECT_EQ(s.opacity, 1);
    EXPECT_EQ(s.character_name, "Tester");
    // The epitaph may be any entry of the list, so only membership is checked.
    EXPECT_NE(std::find(score_epitaphs.begin(), score_epitaphs.end(), s.epitaph), score_epitaphs.end());
    EXPECT_EQ(s.counter_line(1), "Time survived - 95");
    EXPECT_EQ(s.counter_line(8), "Potions drunk - 0");
    // The HUD stays hidden, the screen's own way out does not.
    EXPECT_FALSE(bar()->visible);
    for (engine::InstanceId id : {s.button_menu, s.button_revive}) {
        ASSERT_NE(screen_button(id), nullptr);
        EXPECT_TRUE(screen_button(id)->visible);
        // Both buttons start exactly at the screen's lower edge, so they move with its height.
        EXPECT_EQ(screen_button(id)->y, s.y + s.height);
    }
    EXPECT_EQ(screen_button(s.button_menu)->message, "Menu");
    EXPECT_EQ(screen_button(s.button_revive)->message, "Revive");
}

TEST_F(Scenes, APauseTakesTheMenuButtonAndTheScreenComesBackAnewWhenItRunsAgain) {
    obj_score_screen* s = dead_with_score_screen();
    ASSERT_NE(s, nullptr);
    // The id is copied before the sleep, because the screen that comes back is another instance
    // and s must not be used after that.
    const engine::InstanceId first = s->id();
    score_screen_sleep();
    // A sleeping screen still counts as existing, so code asking during the pause does not take
    // the death for finished.
    EXPECT_TRUE(score_screen_exists());
    runtime().activate_all();
    frames(1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(screen()->id(), first);
    // The new screen fades in from the start, so one frame after waking it cannot be fully opaque
    // yet.
    EXPECT_LT(screen()->opacity, 1);
    EXPECT_EQ(runtime().count<obj_score_screen>(), 1);
}

TEST_F(Scenes, ReviveThroughTheScreensButtonBringsTheCharacterBackWhereItLay) {
    const double shoes = leather_shoes;
    inventory_set_stack(5, {shoes, 1, 40});
    ASSERT_TRUE(equip_item(data::slot_feet, shoes, 1, 40));
    // Read after equipping, so the shoes' movement bonus is part of the value the revive has to
    // restore.
    const double worn_move_penalty = field(pa::move_penalty).real();
    const double base_damage = field(pa::attack_damage).real();
    inventory_set_stack(inventory_first_slot, {bow, 1, 37});
    // The position is kept in plain numbers, since the player moves on and the end of the test
    // compares against where the body lay.
    const double lay_x = player()->x, lay_y = player()->y;
    obj_score_screen* s = dead_with_score_screen();
    ASSERT_NE(s, nullptr);
    // Effects that ended with the death left their penalties behind.
    field(pa::move_penalty) = worn_move_penalty + 2.5;
    // Both leftovers are set while the character is still dead, just before the button is pressed,
    // so it is the revive that has to clear them.
    field(pa::attack_damage) = base_damage - 3;
    press(*screen_button(s->button_revive));
    // The character's pictures are rebuilt first, with everything else standing still.
    frames(rebuild_frames);
    EXPECT_EQ(field(pa::life_state).real(), life_alive);
    EXPECT_EQ(runtime().first<obj_player_death>(), nullptr);
    EXPECT_FALSE(score_screen_exists());
    EXPECT_NE(runtime().first<obj_handle_vitals>(), nullptr);
    for (int f : {pa::hunger, pa::energy, pa::warmth}) EXPECT_EQ(field(f).real(), 100) << f;
    // The added 2.5 is gone while the shoes' own share is kept: resetting the penalty to a bare
    // character's value would not pass.
    EXPECT_EQ(field(pa::move_penalty).real(), worn_move_penalty);
    EXPECT_EQ(field(pa::attack_damage).real(), base_damage);
    // The character is alive again, but the revive scene holds the controls until its waking and
    // ending times have both passed.
    EXPECT_EQ(globals().cut_scene, 1);
    frames(static_cast<int>((revive_wake_s + revive_end_s) * frames_per_s));
    EXPECT_EQ(runtime().first<obj_player_revive>(), nullptr);
    EXPECT_EQ(globals().cut_scene, 0);
    EXPECT_TRUE(bar()->visible);
    EXPECT_EQ(player()->x, lay_x);
    EXPECT_EQ(player()->y, lay_y);
    // The drop flew back to the character.
    EXPECT_EQ(inventory_number(bow), 1);
    // The save slot was written as dead at the death, so the revive has to write it again, or the
    // character would load as dead.
    EXPECT_EQ(scan_save_slot(globals().player_slot).life_state, life_alive);
}

TEST_F(Scenes, AFirstEntryPlaysTheOpeningSceneOnceAndHandsControlBackAfterThreeSeconds) {
    // The camp entered anew, as a character that has never been there.
    ASSERT_EQ(test_world::enter_named("camp"), "");
    // Cleared after the entry but before any frame runs, since the opening scene is only created
    // while frames run.
    field(pa::intro_seen) = 0;
    int waited = 0;
    // The scene appears after a varying number of frames, so the loop stops on the frame it shows
    // up and the times below count from there. The limit of 90 turns a missing scene into a
    // failure instead of an endless loop.
    while (!runtime().first<obj_opening_scene>() && waited < 90) {
        frames(1);
        ++waited;
    }
    ASSERT_NE(runtime().first<obj_opening_scene>(), nullptr);
    EXPECT_EQ(field(pa::intro_seen).real(), 1);
    EXPECT_EQ(globals().cut_scene, 1);
    // Stops 10 frames before control returns; the 12 frames further down then end 2 past it.
    frames(static_cast<int>(opening_wake_s * frames_per_s) - 10);
    EXPECT_EQ(globals().cut_scene, 1);
    EXPECT_FALSE(bar()->visible);
    frames(12);
    EXPECT_EQ(globals().cut_scene, 0);
    EXPECT_TRUE(bar()->visible);
    frames(static_cast<int>(opening_tutorial_s * frames_per_s) + 2);
    EXPECT_EQ(runtime().first<obj_opening_scene>(), nullptr);
    EXPECT_EQ(runtime().count(kinds::obj_activate_tutorial), 1);  // it ends on the tutorial question
    // Seen once: the next entry has none.
    ASSERT_EQ(test_world::enter_named("camp"), "");
    field(pa::intro_seen) = 1;
    frames(60);
    EXPECT_EQ(runtime().first<obj_opening_scene>(), nullptr);
}

// The objects world, whose built bed stands in terrain cell (7, 8).
class BedNight : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Tiles are dropped before the world is entered and again in TearDown, so none carry over
        // from one test to the next.
        engine::tile_delete_all();
        register_map_kinds();
        register_player_kinds();
        ASSERT_EQ(test_world::enter_named("objects"), "");
        frames(40);
        // The bed counts in half cells: terrain cell (7, 8) is grid position (14, 16).
        for (engine::Instance* inst : runtime().all(kinds::obj_bed))
            if (static_cast<obj_bed*>(inst)->grid_x == 14 && static_cast<obj_bed*>(inst)->grid_y == 16)
                bed = static_cast<obj_bed*>(inst);
        // A fatal failure here ends SetUp before the missing bed is dereferenced, and the test
        // body is then not run.
        ASSERT_NE(bed, nullptr);
        player = runtime().first(kinds::obj_player);
        player->x = bed->x + 20;
        player->y = bed->y + 20;
    }
    void TearDown() override {
        engine::tile_delete_all();
        GameTest::TearDown();
    }
    obj_bed* bed = nullptr;
    engine::Instance* player = nullptr;
};

TEST_F(BedNight, SleepingInTheBedPassesTheNightInNineSecondsAndWakesRested) {
    // Night has to be set before the interaction, and the value is the baseline for the check that
    // it gets darker still.
    globals().world_data[wd::darkness] = 0.8;
    const double energy = field(pa::energy).real();
    scr_handle_interact(interact_sleep, bed->id());
    frames(1);
    const auto* scene = runtime().first<obj_player_sleep>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->bed, bed->id());
    EXPECT_EQ(globals().cut_scene, 1);
    frames(2);
    EXPECT_EQ(player->x, scene->lie_x);
    EXPECT_EQ(player->y, bed->y + obj_player_sleep::lying_below_bed_px);
    EXPECT_GT(globals().world_data[wd::darkness].real(), 0.8);
    // Three frames have passed since the interaction, so this ends 3 frames before the full length
    // of the sleep. The 4 frames after it end 1 past, which pins the wake-up to a narrow window.
    frames(static_cast<int>((sleep_fall_asleep_s + sleep_wake_s) * frames_per_s) - 6);
    EXPECT_NE(runtime().first<obj_player_sleep>(), nullptr);
    frames(4);
    EXPECT_EQ(runtime().first<obj_player_sleep>(), nullptr);
    EXPECT_EQ(globals().cut_scene, 0);
    EXPECT_EQ(globals().world_data[wd::darkness].real(), 0);
    // Not strictly greater, as the energy may have been full before the sleep.
    EXPECT_GE(field(pa::energy).real(), energy);
    // The timer is kept in frames, and the 5 leave room for those that pass between waking and
    // this check.
    EXPECT_GT(field(pa::rested_timer).real(), rested_after_sleep_s * frames_per_s - 5);
    // Rested: the bed refuses for now.
    globals().world_data[wd::darkness] = 0.8;
    // The night left the darkness at 0, so it was raised again first: what is left to make the bed
    // refuse is the rest just taken.
    scr_handle_interact(interact_sleep, bed->id());
    frames(1);
    EXPECT_EQ(runtime().first<obj_player_sleep>(), nullptr);
}

TEST_F(BedNight, DyingInTheNightEndsTheSleepAndKeepsTheCharacterDown) {
    globals().world_data[wd::darkness] = 0.8;
    scr_handle_interact(interact_sleep, bed->id());
    frames(30);
    ASSERT_NE(runtime().first<obj_player_sleep>(), nullptr);
    for (int limb = 0; limb < limb_count; ++limb) field(pa::limb_health)[static_cast<std::size_t>(limb)] = 0;
    field(pa::overall_health) = 0;
    frames(2);
    EXPECT_EQ(runtime().first<obj_player_sleep>(), nullptr);
    ASSERT_NE(runtime().first<obj_player_death>(), nullptr);
    // Waits out the whole length of the night, so a wake-up still pending from the ended sleep
    // would show by freeing the controls or raising the character.
    frames(static_cast<int>((sleep_fall_asleep_s + sleep_wake_s) * frames_per_s));
    EXPECT_EQ(globals().cut_scene, 1);
    EXPECT_EQ(field(pa::life_state).real(), life_dead);
}

// The objects world has a lit campfire.
class Facilities : public BedNight {};

TEST_F(Facilities, TheSpeechSaysTheLineOfAKindInTheWorldAndEnds) {
    // The line spoken depends on what stands in the world, so the campfire is a precondition for
    // the text expected below.
    ASSERT_GT(runtime().count(kinds::obj_campfire), 0);
    runtime().create<obj_player_speech>(0, 0);
    frames(2);
    const auto* bubble = runtime().first<obj_speech_bubble>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->text, "Warm at last");
    frames(static_cast<int>(obj_player_speech::pause_s * frames_per_s) + 2);
    EXPECT_EQ(runtime().first<obj_player_speech>(), nullptr);
}

TEST_F(Facilities, TheSpinAttackTurnsAQuarterAtATimeFromTheRoundedFacingBackToIt) {
    // Deliberately off a quarter turn: 100 rounds to 90, then come 180, 270, 360 wrapped to 0, and
    // 90 again.
    player->set_direction(100);
    const auto* spin = runtime().create<obj_player_spin_attack>(0, 0);
    // The whole plan is there right after creation, before a frame has run.
    EXPECT_EQ(spin->facings, (std::vector<double>{90, 180, 270, 0, 90}));
    std::vector<double> turned{player->direction()};
    int attacks = 0;
    // Each turn waits for the swing of the one before to play out.
    for (int f = 0; f < 600 && runtime().first<obj_player_spin_attack>(); ++f) {
        frames(1);
        // Sampled once a frame and recorded on change only, which works because neighbouring
        // facings in the plan always differ.
        if (turned.back() != player->direction()) {
            turned.push_back(player->direction());
            // The condition adds 1 or 0 per turn: a swing counts if its handler exists or the
            // acting flag is set in the frame of the turn.
            attacks += runtime().count(kinds::obj_handle_attack) > 0 || globals().player_array[pa::action_flags][af::is_acting].real() == 1;
        }
    }
    EXPECT_EQ(runtime().first<obj_player_spin_attack>(), nullptr);
    EXPECT_EQ(turned, (std::vector<double>{100, 90, 180, 270, 0, 90}));
    // The first four steps strike; the last only turns back.
    EXPECT_GE(attacks, 4);
}

}  // namespace
