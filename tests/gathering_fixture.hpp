#pragma once

// What the targeting, resource and gathering tests share: a small grass island of the test world
// entered on the headless platform with the generated assets (so every thing has its real image and
// box), the character's spawn done, and helpers that put map things, ground items and worn items
// where a test wants them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "data/creatures.hpp"
#include "data/map_records.hpp"
#include "engine/runtime.hpp"
#include "engine/tiles.hpp"
#include "game/game_start.hpp"
#include "interface/speech_bubble.hpp"
#include "items/ground_item.hpp"
#include "tests/game_environment.hpp"
#include "tests/support/test_world.hpp"
#include "world/map_streaming.hpp"
#include "world/map_thing.hpp"

namespace gathering_test {

constexpr int woodcutting_axe = 2, fishing_rod = 7, pickaxe = 8, wooden_hoe = 132, apple = 80;
constexpr int tree = 21, cactus = 2, iron_deposit = 3, stone = 13, tomato = 4;
constexpr int chest = 9, combat_dummy = 17;
constexpr int carrot_detail = 1, carrot = 40;

class GatherTest : public game_test::GameTest {
protected:
    static constexpr int max_settle_frames = 90;

    void SetUp() override {
        GameTest::SetUp();
        engine::tile_delete_all();
        register_map_kinds();
        register_player_kinds();
        ASSERT_EQ(test_world::enter({"~~~~~~~~~~",
                                     "~........~",
                                     "~........~",
                                     "~........~",
                                     "~...@....~",
                                     "~........~",
                                     "~........~",
                                     "~........~",
                                     "~~~~~~~~~~"}),
                  "");
        for (int waited = 0; !(player() && player()->visible) && waited < max_settle_frames; ++waited) frames(1);
        ASSERT_NE(player(), nullptr);
        ASSERT_TRUE(player()->visible);
        frames(2);
    }
    void TearDown() override {
        engine::tile_delete_all();
        GameTest::TearDown();
    }

    static obj_player* player() { return as_player(engine::runtime().first(kinds::obj_player)); }
    static double px() { return player()->x; }
    static double py() { return player()->y; }

    // A map thing of that cell kind and record standing at (x, y), built from a cell of its own.
    MapThing* place(int cell_kind, int record, double x, double y) {
        engine::Value cell = cell_kind == data::kind_resource ? data::scr_resource_template(record)
                             : cell_kind == data::kind_object ? data::scr_object_template(record)
                             : cell_kind == data::kind_detail ? data::scr_detail_template(record)
                                                              : data::scr_npc_template(record);
        cell[od::cell_pos_x] = x;
        cell[od::cell_pos_y] = y;
        const int cx = next_cell_++, cy = 0;
        globals().resource_grid.set(cx, cy, cell);
        scr_add_resource(cx, cy);
        return thing_at(cx, cy);
    }
    static MapThing* thing_at(int cx, int cy) {
        return dynamic_cast<MapThing*>(
            engine::runtime().find(globals().resource_grid.get(cx, cy)[od::live_instance].whole()));
    }
    static obj_ground_item* lay(double x, double y, int item = apple) { return add_ground_item(x, y, item, 1, 100, 0); }
    // Puts one fresh item into an equipment slot (0 the main hand).
    static void wear(int slot, int item) {
        globals().plr_eq[static_cast<std::size_t>(slot)] = engine::Row{static_cast<double>(item), 1.0, 100.0, -4.0, -4.0};
    }
    static double worn_durability(int slot) { return globals().plr_eq[static_cast<std::size_t>(slot)][2].real(); }
    // A swing is an attack under way (a melee one holds the key back once it ends) or one that
    // has ended and holds it back.
    static bool swung() {
        const bool attack = globals().action_wait > 0 || engine::runtime().count(kinds::obj_handle_attack) > 0;
        return attack && globals().player_array[pa::action_flags][af::is_acting].real() == 1;
    }
    static std::string speech() {
        const auto* bubble = engine::runtime().first<obj_speech_bubble>();
        return bubble ? bubble->text : "";
    }
    // The banner texts queued since the queue was last emptied.
    static std::vector<std::string> banners() {
        std::vector<std::string> texts;
        const Globals& g = globals();
        for (int k = 1; k <= g.text_index; ++k) texts.push_back(g.text_array[k][0].text());
        return texts;
    }
    static double gathered() { return globals().statistics[st::resources_gathered].real(); }

private:
    int next_cell_ = 0;  // things keep their cells along the top row, out of the way
};

}  // namespace gathering_test
