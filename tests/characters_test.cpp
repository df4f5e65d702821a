// Character select (the slot scan, the buttons each slot offers, deleting through the question,
// reviving) and character creation (the choices and their wrap, the preview, the name, the refusal
// of a taken name and the hand-over to world generation).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_paths.hpp"
#include "core/settings_file.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "frontend/character_creation.hpp"
#include "frontend/character_select.hpp"
#include "frontend/menu_persistance.hpp"
#include "frontend/menu_switch.hpp"
#include "game/button_action.hpp"
#include "interface/alert_box.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"
#include "tests/game_environment.hpp"
#include "tests/support/file_text.hpp"

namespace {

using engine::runtime;
using engine::Value;
using game_test::GameTest;
using test_support::file_text;

void put_file(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class Characters : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scr_load_game_data();
        runtime().create<obj_menu_persistance>(0, 0);
    }

    // A character saved in a slot, its counters `first`, first + 1, ... and its name also the
    // slot's name in the settings record, as a full save leaves it.
    static void store_character(int slot, const std::string& name, int life_state, double first = 0) {
        Globals& g = globals();
        engine::Row choices = new_creation_data();
        choices[cd::chosen_name] = name;
        g.player_array = Value(new_player_array(choices));
        g.player_array[pa::life_state] = life_state;
        g.world_data = Value(new_world_data());
        g.statistics = Value(new_statistics());
        for (int k = 0; k < st::score; ++k) g.statistics[static_cast<std::size_t>(k)] = first + k;
        const int chosen = g.player_slot;
        g.player_slot = slot;
        g.player_file_slot = slot;
        ASSERT_TRUE(write_player_file());
        g.player_slot = chosen;
        g.game_data[gd::slot_name_0 + slot] = name;
    }

    static obj_dynamic_button* button(engine::InstanceId id) { return runtime().find<obj_dynamic_button>(id); }

    // A press and release on a button's middle.
    static void tap(const obj_dynamic_button* b) {
        ASSERT_NE(b, nullptr);
        const double x = b->x + b->final_width / 2.0, y = b->y + b->final_height / 2.0;
        engine::input_feed::touch_down(0, x, y);
        frames(1);
        engine::input_feed::touch_up(0);
        frames(1);
    }

    static void run_code(int code) {
        obj_dynamic_button b;
        b.action = code;
        button_action_run(b);
    }

    static obj_character_select* open_select() {
        menu_switch(menu_character_select);
        frames(2);  // the scan, then the buttons' sizing
        return runtime().first<obj_character_select>();
    }

    static obj_character_creation* open_creation(int slot) {
        globals().player_slot = slot;
        menu_switch(menu_character_creation);
        frames(2);  // the layout step, then the buttons' sizing
        return runtime().first<obj_character_creation>();
    }

    static std::vector<engine::InstanceId> shown_buttons() {
        std::vector<engine::InstanceId> ids;
        runtime().each<obj_dynamic_button>([&](obj_dynamic_button& b) {
            if (b.visible) ids.push_back(b.id());
        });
        return ids;
    }
};

// ---- character select ----

class SlotOffer : public Characters, public ::testing::WithParamInterface<int> {};

TEST_P(SlotOffer, EachSlotShowsWhatItsCharacterAllows) {
    const int free_edition = GetParam();
    Globals& g = globals();
    g.free_version = free_edition;
    store_character(1, "Brannoc", life_alive, 3);
    store_character(2, "Ysolde", life_dead);
    g.player_slot = 0;
    g.spawn_list.push_back(Value(engine::Row{1.0}));
    g.temp_data.push_back(Value(engine::Row{1.0}));

    obj_character_select* s = open_select();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->loaded, 1);
    EXPECT_EQ(g.player_slot, 0);
    EXPECT_TRUE(g.spawn_list.empty());
    EXPECT_TRUE(g.temp_data.empty());

    // The empty slot: the create button alone, and the settings name of an empty slot.
    obj_dynamic_button* create = button(s->play_button[0]);
    EXPECT_EQ(create->action, act_create_slot_0);
    EXPECT_EQ(create->button_style, style_create);
    EXPECT_TRUE(create->visible);
    EXPECT_FALSE(button(s->delete_button[0])->visible);
    EXPECT_FALSE(button(s->revive_button[0])->visible);
    EXPECT_EQ(s->player_data[0].occupied, 0);
    EXPECT_EQ(g.game_data[gd::slot_name_0].text(), "account_1");

    // The living character: play, delete beside and below it, its name and counters.
    obj_dynamic_button* play = button(s->play_button[1]);
    obj_dynamic_button* del = button(s->delete_button[1]);
    EXPECT_EQ(play->action, act_play_slot_0 + 1);
    EXPECT_EQ(play->button_style, style_slot_play);
    EXPECT_EQ(play->x, s->column_x(1) + 37);
    EXPECT_EQ(play->y, s->panel_y + 251);
    EXPECT_EQ(s->column_x(1) - s->column_x(0), 193);
    EXPECT_TRUE(del->visible);
    EXPECT_EQ(del->action, act_delete_slot_0 + 1);
    EXPECT_EQ(del->x, play->x + 47);
    EXPECT_EQ(del->y, play->y + 47);
    EXPECT_FALSE(button(s->revive_button[1])->visible);
    EXPECT_EQ(s->player_data[1].name, "Brannoc");
    EXPECT_EQ(s->player_store[1][st::nights_survived], 3);
    EXPECT_EQ(s->player_store[1][st::score], 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11);
    EXPECT_EQ(character_stat_line(st::nights_survived, 3), "Days survived - 3");
    EXPECT_EQ(character_stat_line(st::seconds_in_water, 12), "Steps swam - 12");

    // The dead character: its score to submit, the revive in the free edition only, and delete.
    obj_dynamic_button* submit = button(s->play_button[2]);
    obj_dynamic_button* revive = button(s->revive_button[2]);
    EXPECT_EQ(submit->action, act_submit_score_0 + 2);
    EXPECT_EQ(submit->message, "Submit score");
    EXPECT_EQ(submit->button_style, style_text);
    EXPECT_EQ(revive->visible, free_edition == 1);
    const obj_dynamic_button* above = free_edition == 1 ? revive : submit;
    if (free_edition == 1) {
        EXPECT_EQ(revive->action, act_revive_slot_0 + 2);
        EXPECT_EQ(revive->message, "Revive");
        EXPECT_EQ(revive->y, submit->y + 47);
    }
    EXPECT_TRUE(button(s->delete_button[2])->visible);
    EXPECT_EQ(button(s->delete_button[2])->y, above->y + 47);
}

INSTANTIATE_TEST_SUITE_P(Characters, SlotOffer, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param ? "Free" : "Paid"; });

TEST_F(Characters, AFileNothingCanBeReadFromOffersOnlyItsDeletion) {
    store_character(0, "Brannoc", life_alive);
    const std::string path = player_save_file_locations(0).player_file;
    put_file(path, "; save 1\n[player]\nplayer_0=1\n; check 0\n");
    engine::file_delete(engine::backup_path(path));
    obj_character_select* s = open_select();
    EXPECT_EQ(s->player_data[0].occupied, 1);
    EXPECT_EQ(button(s->play_button[0])->action, act_delete_slot_0);
    EXPECT_EQ(button(s->play_button[0])->message, "Delete");
    EXPECT_TRUE(button(s->delete_button[0])->visible);
}

TEST_F(Characters, DeletingAsksFirstAndThenRemovesEveryFileOfTheSlot) {
    store_character(1, "Brannoc", life_alive);
    store_character(2, "Ysolde", life_alive);
    // Files of every map the character could have visited, each with a backup.
    const FileLocation table = player_save_file_locations(1);
    for (int location = loc_overworld; location <= loc_cave_last; ++location)
        for (int column = 0; column < 3; ++column) {
            put_file(table.map_file(location, column), "map");
            put_file(engine::backup_path(table.map_file(location, column)), "older map");
        }
    put_file(table.gui_file, "[hotbar]\n");
    const std::string other_slot = file_text(player_save_file_locations(2).player_file);

    obj_character_select* s = open_select();
    const std::vector<engine::InstanceId> shown = shown_buttons();
    tap(button(s->delete_button[1]));
    obj_alert_box* question = runtime().first<obj_alert_box>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->message, "Are you sure you want to remove that character?");
    EXPECT_EQ(globals().player_slot, 1);
    frames(1);
    // Only the answers are on show; the back button stays away too.
    EXPECT_EQ(shown_buttons(), (std::vector<engine::InstanceId>{question->yes_button, question->no_button}));

    tap(button(question->no_button));
    EXPECT_EQ(runtime().count<obj_alert_box>(), 0);
    frames(1);
    EXPECT_EQ(shown_buttons(), shown);
    EXPECT_TRUE(slot_occupied(1));

    tap(button(s->delete_button[1]));
    tap(button(runtime().first<obj_alert_box>()->yes_button));
    EXPECT_EQ(runtime().count<obj_alert_box>(), 0);
    EXPECT_TRUE(std::filesystem::exists(table.slot_directory));
    EXPECT_TRUE(std::filesystem::is_empty(table.slot_directory));
    EXPECT_EQ(file_text(player_save_file_locations(2).player_file), other_slot);
    // The screen is built anew, with the slot empty.
    frames(2);
    s = runtime().first<obj_character_select>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->player_data[1].occupied, 0);
    EXPECT_EQ(button(s->play_button[1])->action, act_create_slot_0 + 1);
    EXPECT_EQ(s->player_data[2].occupied, 1);
}

TEST_F(Characters, ReviveBringsBackOnlyTheCharacterOfItsSlot) {
    Globals& g = globals();
    g.free_version = 1;
    store_character(0, "Brannoc", life_dead, 2);
    store_character(1, "Ysolde", life_alive);
    store_character(2, "Orm", life_alive);
    const std::string slot_1 = file_text(player_save_file_locations(1).player_file);
    const std::string slot_2 = file_text(player_save_file_locations(2).player_file);
    g.player_array[pa::hunger] = 5;  // the live record is another slot's

    obj_character_select* s = open_select();
    tap(button(s->revive_button[0]));
    PlayerFileData revived;
    ASSERT_TRUE(read_player_file(0, revived));
    EXPECT_EQ(revived.player_array[pa::life_state].real(), life_alive);
    EXPECT_EQ(revived.player_array[pa::player_name].text(), "Brannoc");
    EXPECT_EQ(revived.player_array[pa::hunger].real(), 100);
    EXPECT_EQ(revived.player_array[pa::limb_health], Value(engine::make_row(limb_count, 20)));
    EXPECT_EQ(revived.statistics[st::nights_survived].real(), 2);
    EXPECT_EQ(file_text(player_save_file_locations(1).player_file), slot_1);
    EXPECT_EQ(file_text(player_save_file_locations(2).player_file), slot_2);
    frames(2);
    s = runtime().first<obj_character_select>();
    EXPECT_EQ(button(s->play_button[0])->action, act_play_slot_0);

    // An empty slot has nobody to revive: no character is made for it.
    run_code(act_revive_slot_0 + 1);
    std::filesystem::remove_all(save_slot_directory(1));
    run_code(act_revive_slot_0 + 1);
    EXPECT_FALSE(slot_occupied(1));
}

// ---- character creation ----

struct Wrap {
    const char* name;
    int prev, next;
    int last;
    int look_field;  // -1: the world size, which has no look
};

class ChoiceWrap : public Characters, public ::testing::WithParamInterface<Wrap> {};

int current(const obj_character_creation& c, int prev_code) {
    switch (prev_code) {
        case act_body_prev: return c.body_index[0];
        case act_eyes_prev: return c.eye_index[0];
        case act_ears_prev: return c.ear_index[0];
        case act_nose_prev: return c.nose_index[0];
        case act_hair_style_prev: return c.hair_index[0];
        default: return c.world_index;
    }
}

TEST_P(ChoiceWrap, StepsBothWaysAndWrapsAtEachEnd) {
    const Wrap& w = GetParam();
    obj_character_creation* c = open_creation(0);
    ASSERT_NE(c, nullptr);
    run_code(w.prev);
    frames(1);
    EXPECT_EQ(current(*c, w.prev), w.last);
    if (w.look_field >= 0) {
        EXPECT_EQ(globals().player_array[static_cast<std::size_t>(w.look_field)].real(), w.last);
    }
    run_code(w.next);
    frames(1);
    EXPECT_EQ(current(*c, w.prev), 0);
    run_code(w.next);
    frames(1);
    EXPECT_EQ(current(*c, w.prev), 1);
    run_code(w.prev);
    frames(1);
    EXPECT_EQ(current(*c, w.prev), 0);
}

INSTANTIATE_TEST_SUITE_P(Characters, ChoiceWrap,
                         ::testing::Values(Wrap{"body", act_body_prev, act_body_next, 9, pa::look_body},
                                           Wrap{"eyes", act_eyes_prev, act_eyes_next, 7, pa::look_eyes},
                                           Wrap{"ears", act_ears_prev, act_ears_next, 14, pa::look_ears},
                                           Wrap{"nose", act_nose_prev, act_nose_next, 20, pa::look_nose},
                                           Wrap{"hair_style", act_hair_style_prev, act_hair_style_next, 9,
                                                pa::look_hair_style},
                                           Wrap{"world_size", act_world_size_prev, act_world_size_next, 2, -1}),
                         [](const ::testing::TestParamInfo<Wrap>& p) { return std::string(p.param.name); });

TEST(CharacterLook, EachChoiceIsShownByItsName) {
    struct Case {
        LookChoice choice;
        int value;
        const char* label;
    };
    for (const Case& c : {Case{LookChoice::body, 0, "Light"}, Case{LookChoice::body, 9, "tanned 2"},
                          Case{LookChoice::eyes, 7, "Yellow"}, Case{LookChoice::ears, 14, "Big tanned 2"},
                          Case{LookChoice::nose, 20, "Straight dark 3"}, Case{LookChoice::hair_style, 9, "Bald"},
                          Case{LookChoice::body, 10, ""}, Case{LookChoice::nose, -1, ""}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(character_look_label(c.choice, c.value), c.label);
    }
}

TEST_F(Characters, ASwatchSetsTheHairColourAndStaysPressed) {
    obj_character_creation* c = open_creation(0);
    tap(button(c->button[obj_character_creation::first_swatch_button + 5]));
    frames(1);
    EXPECT_EQ(c->hair_index[3], 5);
    EXPECT_EQ(globals().player_array[pa::look_hair_color].real(), 5);
    const obj_dynamic_button* pink = button(c->button[obj_character_creation::first_swatch_button + 5]);
    EXPECT_EQ(pink->state, 2);
    EXPECT_EQ(pink->left, pink->width * 2);
    EXPECT_EQ(button(c->button[obj_character_creation::first_swatch_button])->state, 0);
    EXPECT_EQ(globals().creation_data[cd::chosen_hair_color].real(), 5);
    EXPECT_EQ(globals().creation_data[cd::chosen_starting_item].real(), 0);
}

TEST_F(Characters, ThePreviewShowsTheChosenLooksAndIsClearedWithTheScreen) {
    open_creation(0);
    frames(6);  // the layers are drawn over a few frames
    const int body = globals().player_paperdoll[part_body][paperdoll_worn];
    ASSERT_TRUE(engine::target_exists(body));
    EXPECT_EQ(engine::target_width(body), sheet_width_px);
    auto opaque = [](int target) {
        const engine::Pixels cell = engine::target_read_pixels(target, 0, 640, 64, 64);
        for (std::size_t i = 3; i < cell.rgba.size(); i += 4)
            if (cell.rgba[i] > 0) return true;
        return false;
    };
    EXPECT_TRUE(opaque(body));
    menu_switch(menu_main);
    EXPECT_FALSE(opaque(body));
}

struct Typing {
    const char* name;
    const char* typed;
    const char* result;
};

class NameTyping : public ::testing::TestWithParam<Typing> {};

TEST_P(NameTyping, KeepsTheAllowedCharactersUpToTen) {
    EXPECT_EQ(character_name_typed(GetParam().name, GetParam().typed), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, NameTyping,
    ::testing::Values(Typing{"", "brannoc", "Brannoc"}, Typing{"Vesk", "a", "Veska"},
                      Typing{"", "abcdefghijklmn", "Abcdefghij"}, Typing{"Abcdefghij", "k", "Abcdefghij"},
                      // Nothing that could reach a path or break a drawn line gets in.
                      Typing{"", "../save#x\\y", "Savexy"}, Typing{"Ed", "\xc3\xa9 ok", "Ed ok"},
                      Typing{"", "-_ 9", "-_ 9"}));

TEST_F(Characters, TheKeyboardTypesTheNameAndBackspaceTakesItBack) {
    obj_character_creation* c = open_creation(0);
    EXPECT_EQ(c->character_name, "Vesk");
    for (int i = 0; i < 4; ++i) {
        engine::input_feed::key_down(engine::vk::backspace);
        frames(1);
        engine::input_feed::key_up(engine::vk::backspace);
        frames(1);
    }
    EXPECT_EQ(c->character_name, "");
    engine::input_feed::text("abcdefghijklmn");
    frames(1);
    EXPECT_EQ(c->character_name, "Abcdefghij");
    engine::input_feed::text("z");
    frames(1);
    EXPECT_EQ(globals().creation_data[cd::chosen_name].text(), "Abcdefghij");
    EXPECT_EQ(c->character_name, "Abcdefghij");
    EXPECT_FALSE(c->flash_char.shown);
    engine::input_feed::key_down(engine::vk::backspace);
    frames(1);
    EXPECT_EQ(c->character_name, "Abcdefghi");
}

struct NameCase {
    const char* name;
    bool refused;
};

class ConfirmName : public Characters, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ConfirmName, ATakenOrBlankNameIsRefusedWithTheErrorSign) {
    store_character(1, "Brannoc", life_alive);
    obj_character_creation* c = open_creation(0);
    c->character_name = GetParam().name;
    // Confirmed twice in quick succession: one world is made.
    run_code(act_finish_creation);
    run_code(act_finish_creation);
    frames(1);
    const Globals& g = globals();
    if (GetParam().refused) {
        ASSERT_EQ(runtime().first<obj_character_creation>(), c);
        EXPECT_EQ(c->error_code, 1);
        EXPECT_EQ(g.creation_handed_over, 0);
        // The sign stays after the name changes.
        c->character_name = "Orm";
        frames(1);
        EXPECT_EQ(c->error_code, 1);
    } else {
        EXPECT_EQ(g.creation_handed_over, 1);
        EXPECT_EQ(runtime().count(kinds::obj_generate_world), 1);
        // The generator ended the screen with everything else in the scene.
        EXPECT_EQ(runtime().count<obj_character_creation>(), 0);
        EXPECT_EQ(g.player_array[pa::player_name].text(), character_name_trimmed(GetParam().name));
        frames(2);
        // No back button while the new world is made.
        const auto* front = runtime().first<obj_menu_persistance>();
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(button(front->button_back), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, ConfirmName,
                         ::testing::Values(NameCase{"Brannoc", true}, NameCase{"bRANNOC", true},
                                           NameCase{" Brannoc ", true}, NameCase{"", true}, NameCase{"   ", true},
                                           // Slot folders are no characters' names.
                                           NameCase{"player_0", false}, NameCase{" Orm", false}));

TEST_F(Characters, AnOccupiedSlotIsNeverCreatedOver) {
    store_character(0, "Brannoc", life_alive);
    const std::string before = file_text(player_save_file_locations(0).player_file);
    obj_character_creation* c = open_creation(0);
    c->character_name = "Orm";
    run_code(act_finish_creation);
    frames(1);
    EXPECT_EQ(c->error_code, 1);
    EXPECT_EQ(globals().creation_handed_over, 0);
    EXPECT_EQ(file_text(player_save_file_locations(0).player_file), before);
}

}  // namespace
