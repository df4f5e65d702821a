// Character select (the slot scan, the buttons each slot offers, deleting through the question,
// reviving, the card inside its frame) and character creation (the choices and their wrap, the
// preview, the labels between their arrows, the name in its box and its prompt, the refusal of a
// taken name and the hand-over to world generation).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/load_game.hpp"
#include "core/paperdoll.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_paths.hpp"
#include "data/sprite_ids/interface.hpp"
#include "core/settings_file.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/screenshot.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "engine/text_input.hpp"
#include "engine/textures.hpp"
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

// Creates the missing parent folders first, because an output stream does not create them. Binary
// mode keeps line ends as given, and the temporary stream closes at the end of the statement, so
// the file is complete for the next reader.
void put_file(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Fixture for both screens. Its helpers store characters on disk, open a screen and run the frames
// it needs, and act on buttons either by touch or by running a code directly.
class Characters : public GameTest {
protected:
    // The settings record is loaded here because store_character writes slot names into it. The
    // front-end object follows, since the screens are opened through the menu.
    void SetUp() override {
        GameTest::SetUp();
        scr_load_game_data();
        runtime().create<obj_menu_persistance>(0, 0);
    }

    // A character saved in a slot, its counters `first`, first + 1, ... and its name also the
    // slot's name in the settings record, as a full save leaves it.
    static void store_character(int slot, const std::string& name, int life_state, double first = 0) {
        // The character is built in the live globals and written from there, so after the call the
        // globals hold the character stored last. Tests that compare files with live state depend
        // on this.
        Globals& g = globals();
        engine::Row choices = new_creation_data();
        choices[cd::chosen_name] = name;
        g.player_array = Value(new_player_array(choices));
        g.player_array[pa::life_state] = life_state;
        g.world_data = Value(new_world_data());
        g.statistics = Value(new_statistics());
        // The score is left out because it is derived: the select screen has to work it out from
        // the counters before it. With first = 3 the counters are 3 to 11 and the score is 63.
        for (int k = 0; k < st::score; ++k) g.statistics[static_cast<std::size_t>(k)] = first + k;
        // The writer works on the slot in the globals, so the selected slot is switched for the
        // write and put back afterwards. player_file_slot stays on the stored slot.
        const int chosen = g.player_slot;
        g.player_slot = slot;
        g.player_file_slot = slot;
        ASSERT_TRUE(write_player_file());
        g.player_slot = chosen;
        g.game_data[gd::slot_name_0 + slot] = name;
    }

    // The result is null when no button has this id, which the check for the absent back button
    // relies on.
    static obj_dynamic_button* button(engine::InstanceId id) { return runtime().find<obj_dynamic_button>(id); }

    // A press and release on a button's middle.
    static void tap(const obj_dynamic_button* b) {
        // A failed check here returns from this helper alone, and the calling test goes on to its
        // own checks.
        ASSERT_NE(b, nullptr);
        // The middle depends on the final size, so the button must have been through a sizing
        // frame. A button at x = 100 that is 124 wide is tapped at 162.
        const double x = b->x + b->final_width / 2.0, y = b->y + b->final_height / 2.0;
        engine::input_feed::touch_down(0, x, y);
        frames(1);
        engine::input_feed::touch_up(0);
        frames(1);
    }

    // A press and release at an interface point.
    static void tap_at(double x, double y) {
        engine::input_feed::touch_down(0, x, y);
        frames(1);
        engine::input_feed::touch_up(0);
        frames(1);
    }

    static void key_tap(int code) {
        engine::input_feed::key_down(code);
        frames(1);
        engine::input_feed::key_up(code);
        frames(1);
    }

    // Runs a code without a touch, so neither position nor visibility matters. Tests use it for
    // codes that no visible button offers at that moment.
    static void run_code(int code) {
        obj_dynamic_button b;
        b.action = code;
        button_action_run(b);
    }

    // The returned pointer is good until the screen is built anew, as after a deletion or a
    // revival; tests then look the screen up again.
    static obj_character_select* open_select() {
        menu_switch(menu_character_select);
        frames(2);  // the scan, then the buttons' sizing
        return runtime().first<obj_character_select>();
    }

    static obj_character_creation* open_creation(int slot) {
        // The slot is chosen before the switch, because the creation screen works for the slot
        // that is current when it opens.
        globals().player_slot = slot;
        menu_switch(menu_character_creation);
        frames(2);  // the layout step, then the buttons' sizing
        return runtime().first<obj_character_creation>();
    }

    // The ids come in the runtime's own order, so comparing two of these lists also compares the
    // order of the buttons.
    static std::vector<engine::InstanceId> shown_buttons() {
        std::vector<engine::InstanceId> ids;
        runtime().each<obj_dynamic_button>([&](obj_dynamic_button& b) {
            if (b.visible) ids.push_back(b.id());
        });
        return ids;
    }
};

// The contrast of two colours as screens show it: 1 the same, 21 black on white.
double contrast(engine::Color a, engine::Color b) {
    // Relative luminance as WCAG defines it: each channel is made linear and then weighted, green
    // the most because the eye is most sensitive to it. A colour keeps red in its lowest byte,
    // then green, then blue.
    auto luminance = [](engine::Color c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel((c >> 16) & 0xFF);
    };
    // Taking the larger luminance as the numerator makes the argument order irrelevant. White on
    // black gives 1.05 / 0.05 = 21, and the added 0.05 also prevents a division by zero.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// ---- character select ----

class SlotOffer : public Characters, public ::testing::WithParamInterface<int> {};

// Runs once for each value of free_version and looks at three kinds of slot at once: empty, living
// and dead. The edition changes just the dead character's buttons and where its delete button
// stands.
TEST_P(SlotOffer, EachSlotShowsWhatItsCharacterAllows) {
    const int free_edition = GetParam();
    Globals& g = globals();
    g.free_version = free_edition;
    store_character(1, "Brannoc", life_alive, 3);
    store_character(2, "Ysolde", life_dead);
    g.player_slot = 0;
    // A row is put into each list so that the emptying on entry can be seen; lists that were empty
    // from the start would prove nothing.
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
    // Slot names count from 1, so slot 0 gets "account_1".
    EXPECT_EQ(g.game_data[gd::slot_name_0].text(), "account_1");

    // The living character: play, delete beside and below it, its name and counters.
    obj_dynamic_button* play = button(s->play_button[1]);
    obj_dynamic_button* del = button(s->delete_button[1]);
    EXPECT_EQ(play->action, act_play_slot_0 + 1);
    EXPECT_EQ(play->button_style, style_slot_play);
    // Buttons are placed relative to their slot's column and the panel, and the columns are 193
    // pixels apart, so these offsets hold for whichever slot is tested.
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
    // The file was stored without a computed score, so this total of 63 has to come from the scan
    // of the slot.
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
    // Delete stands 47 pixels below the lowest button shown. With the revive button that is 94
    // below the submit button, without it 47.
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
    // The file exists but holds no usable character, and the next line removes the backup so that
    // the loader has nothing to fall back on. The slot still counts as occupied, so it offers
    // deletion and not creation, which would meet the old file.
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
    // Covers each map location with its three columns, and a backup for each file, so a deletion
    // that forgets one kind of file leaves something behind for the empty-folder check.
    for (int location = loc_overworld; location <= loc_cave_last; ++location)
        for (int column = 0; column < 3; ++column) {
            put_file(table.map_file(location, column), "map");
            put_file(engine::backup_path(table.map_file(location, column)), "older map");
        }
    put_file(table.gui_file, "[hotbar]\n");
    // The neighbour's file is kept as text to show later that deleting slot 1 did not change it.
    const std::string other_slot = file_text(player_save_file_locations(2).player_file);

    obj_character_select* s = open_select();
    // Taken before the question opens, so that answering No can be checked to restore exactly the
    // same buttons.
    const std::vector<engine::InstanceId> shown = shown_buttons();
    tap(button(s->delete_button[1]));
    obj_alert_box* question = runtime().first<obj_alert_box>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->message, "Are you sure you want to remove that character?");
    // Tapping delete selects the slot, which tells the later Yes what to remove.
    EXPECT_EQ(globals().player_slot, 1);
    frames(1);
    // Only the answers are on show; the back button stays away too.
    EXPECT_EQ(shown_buttons(), (std::vector<engine::InstanceId>{question->yes_button, question->no_button}));

    // The No path comes first, because it must leave the character in place for the Yes path to
    // delete.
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
    // The earlier pointer belongs to the screen that was replaced, so the new one is looked up
    // before it is read.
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
    // The globals hold the character stored last, from slot 2. Its hunger is set to 5 so that a
    // revival that took the live record instead of the file of slot 0 would show up in the name or
    // the hunger.
    g.player_array[pa::hunger] = 5;  // the live record is another slot's

    obj_character_select* s = open_select();
    tap(button(s->revive_button[0]));
    PlayerFileData revived;
    // Read back from disk, since the revival has to change the saved file. Life state, hunger and
    // limb health are renewed while the name and the counters stay: the 2 nights stored above must
    // still be there.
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
    // With the folder gone, the second call meets an empty slot. The check after it shows that no
    // character file was made.
    std::filesystem::remove_all(save_slot_directory(1));
    run_code(act_revive_slot_0 + 1);
    EXPECT_FALSE(slot_occupied(1));
}

// Works on the pixels of the drawn screen, going down the card's middle to find the frame's wood
// and then back up to the card. This notices a card that covers the frame or whose edge blends
// into it.
TEST_F(Characters, TheCardStandsInsideItsSlotFrameWithItsBottomEdgeShowing) {
    store_character(0, "Brannoc", life_alive);
    obj_character_select* s = open_select();
    ASSERT_NE(s, nullptr);
    frames(1);
    const engine::Pixels shot = engine::screen_read_pixels();
    // The frame's colour is read from its sprite and not from the screen, so the comparison does
    // not depend on what was drawn over it.
    const engine::Pixels frame = engine::sprite_read_pixels(spr::character_slot_bg);
    // The frame's own inside, left of where the card stands.
    const engine::Color inside = engine::make_color_rgb(frame.red(10, 100), frame.green(10, 100), frame.blue(10, 100));
    auto at = [&](int x, int y) { return engine::make_color_rgb(shot.red(x, y), shot.green(x, y), shot.blue(x, y)); };
    // The middle column of the card, in screen pixels: the slot's column, the card's offset and
    // half the card's width.
    const int x = static_cast<int>(s->column_x(0) + obj_character_select::card_x_px +
                                   engine::sprites().width(spr::character_slot_card) / 2.0);
    // Down the card's middle, from below its last counter line to the frame's wood.
    int y = static_cast<int>(s->panel_y + obj_character_select::name_top_px + obj_character_select::stats_below_name_px +
                             10 * obj_character_select::stats_step_px);
    const int frame_bottom = static_cast<int>(s->panel_y + obj_character_select::slot_bg_top_px +
                                              engine::sprites().height(spr::character_slot_bg));
    int wood = -1;
    // Wood is recognised by red being well above blue: with blue at 40, red must be above 100. The
    // search ends at the bottom of the frame, and wood stays -1 when nothing matches, which the
    // assertion below catches.
    for (int row = y; row < frame_bottom; ++row)
        if (shot.red(x, row) > 2 * shot.blue(x, row) + 20) {
            wood = row;
            break;
        }
    ASSERT_GT(wood, y);
    // The frame's inside shows between the card and the wood, and the card's edge stands out from it.
    int gap = 0;
    // Goes up from the wood while the colour is exactly the frame's inside. The loop leaves y on
    // the first other pixel, which is the card's bottom edge, and the contrast check then uses it.
    for (y = wood - 1; y > 0 && at(x, y) == inside; --y) ++gap;
    EXPECT_GE(gap, 3);
    EXPECT_GE(contrast(at(x, y), inside), 1.5) << "the card's bottom edge";
}

// ---- character creation ----

struct Wrap {
    const char* name;
    int prev, next;
    int last;
    int look_field;  // -1: the world size, which has no look
};

class ChoiceWrap : public Characters, public ::testing::WithParamInterface<Wrap> {};

// Finds the chosen value from the code of the back arrow. World size is the default, so a new
// choice needs a case of its own here or the test would read the world size for it.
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

// Starts at 0 and crosses the end both ways before taking a normal step. For the nose the values
// are 20, 0, 1 and 0.
TEST_P(ChoiceWrap, StepsBothWaysAndWrapsAtEachEnd) {
    const Wrap& w = GetParam();
    obj_character_creation* c = open_creation(0);
    ASSERT_NE(c, nullptr);
    run_code(w.prev);
    frames(1);
    EXPECT_EQ(current(*c, w.prev), w.last);
    // A look must also reach the live player record, which supplies the preview. The world size
    // has no field there and is skipped.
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

// The last two rows lie just outside the range, body 10 after the last value 9 and nose -1 before
// the first, and must give an empty label. The lookup needs no runtime, so no fixture is used.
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
    // Swatches follow one another in the button list, so the offset from the first one is the
    // colour number, here 5.
    tap(button(c->button[obj_character_creation::first_swatch_button + 5]));
    frames(1);
    EXPECT_EQ(c->hair_index[3], 5);
    EXPECT_EQ(globals().player_array[pa::look_hair_color].real(), 5);
    const obj_dynamic_button* pink = button(c->button[obj_character_creation::first_swatch_button + 5]);
    // The chosen swatch keeps the pressed look after the touch has ended: state 2 and the third
    // frame of its strip. The first swatch is checked too, because just the chosen one may look
    // pressed.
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
    // Reports whether anything is drawn in one 64 x 64 cell of the sheet. Pixels are four bytes
    // each with alpha last, so the loop starts at byte 3 and goes on in steps of 4.
    auto opaque = [](int target) {
        const engine::Pixels cell = engine::target_read_pixels(target, 0, 640, 64, 64);
        for (std::size_t i = 3; i < cell.rgba.size(); i += 4)
            if (cell.rgba[i] > 0) return true;
        return false;
    };
    EXPECT_TRUE(opaque(body));
    // Leaving the screen must wipe the preview. The target is read again afterwards, so it is
    // cleared and not freed.
    menu_switch(menu_main);
    EXPECT_FALSE(opaque(body));
}

// A name so far, the text typed after it, and the name that should result.
struct Typing {
    const char* name;
    const char* typed;
    const char* result;
};

class NameTyping : public ::testing::TestWithParam<Typing> {};

// The function works on its arguments alone, so it is tested without a runtime. Disallowed
// characters are dropped one by one, and the rest is kept until the name has ten characters.
TEST_P(NameTyping, KeepsTheAllowedCharactersUpToTen) {
    EXPECT_EQ(character_name_typed(GetParam().name, GetParam().typed), GetParam().result);
}

// The first letter is made a capital after the dropping: "../save#x\y" loses its dots, slash, hash
// and backslash and becomes "Savexy". The two bytes of the UTF-8 letter are both dropped, so "Ed"
// followed by it and " ok" gives "Ed ok".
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
    // Four presses remove the four letters of the default name. Each is released before the next,
    // so they count as separate presses.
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
    // The name is full at ten characters, so another letter changes nothing and the typing cursor
    // is hidden. Backspace still works from there.
    engine::input_feed::text("z");
    frames(1);
    EXPECT_EQ(globals().creation_data[cd::chosen_name].text(), "Abcdefghij");
    EXPECT_EQ(c->character_name, "Abcdefghij");
    EXPECT_FALSE(c->flash_char.shown);
    engine::input_feed::key_down(engine::vk::backspace);
    frames(1);
    EXPECT_EQ(c->character_name, "Abcdefghi");
}

// A name to confirm, and whether the screen should refuse it.
struct NameCase {
    const char* name;
    bool refused;
};

class ConfirmName : public Characters, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ConfirmName, ATakenOrBlankNameIsRefusedWithTheErrorSign) {
    store_character(1, "Brannoc", life_alive);
    obj_character_creation* c = open_creation(0);
    // Set directly, without the typing rules, so that names with leading spaces or no letters
    // reach the confirmation.
    c->character_name = GetParam().name;
    // Confirmed twice in quick succession: one world is made.
    run_code(act_finish_creation);
    run_code(act_finish_creation);
    frames(1);
    const Globals& g = globals();
    if (GetParam().refused) {
        // The same object still being there shows that the screen was neither closed nor rebuilt
        // by the refusal.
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
        // The record gets the name without its outer spaces, so " Orm" is stored as "Orm".
        EXPECT_EQ(g.player_array[pa::player_name].text(), character_name_trimmed(GetParam().name));
        frames(2);
        // No back button while the new world is made.
        const auto* front = runtime().first<obj_menu_persistance>();
        ASSERT_NE(front, nullptr);
        // The id the front end keeps for its back button must no longer lead to a button.
        EXPECT_EQ(button(front->button_back), nullptr);
    }
}

// Names are compared without regard to case or outer spaces, so "bRANNOC" and " Brannoc " both
// count as the stored "Brannoc". A name of three spaces is blank once trimmed.
INSTANTIATE_TEST_SUITE_P(Characters, ConfirmName,
                         ::testing::Values(NameCase{"Brannoc", true}, NameCase{"bRANNOC", true},
                                           NameCase{" Brannoc ", true}, NameCase{"", true}, NameCase{"   ", true},
                                           // Slot folders are no characters' names.
                                           NameCase{"player_0", false}, NameCase{" Orm", false}));

TEST_F(Characters, AnOccupiedSlotIsNeverCreatedOver) {
    store_character(0, "Brannoc", life_alive);
    const std::string before = file_text(player_save_file_locations(0).player_file);
    obj_character_creation* c = open_creation(0);
    // "Orm" is not taken, so the refusal can come just from the slot being occupied.
    c->character_name = "Orm";
    run_code(act_finish_creation);
    frames(1);
    EXPECT_EQ(c->error_code, 1);
    EXPECT_EQ(globals().creation_handed_over, 0);
    EXPECT_EQ(file_text(player_save_file_locations(0).player_file), before);
}

TEST_F(Characters, ASlotWhoseFilesCannotBeWrittenIsRefusedBeforeAnythingIsWritten) {
    const std::string player = player_save_file_locations(0).player_file;
    // Folders stand where the player file and its backup belong. A file cannot be written over a
    // folder, so this makes both writes fail without depending on access rights.
    std::filesystem::create_directories(player);
    std::filesystem::create_directories(engine::backup_path(player));
    obj_character_creation* c = open_creation(0);
    c->character_name = "Orm";
    run_code(act_finish_creation);
    frames(1);
    EXPECT_EQ(runtime().first<obj_character_creation>(), c);
    EXPECT_EQ(globals().creation_handed_over, 0);
    EXPECT_EQ(runtime().count(kinds::obj_generate_world), 0);
    const auto* message = runtime().first<obj_save_message>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, slot_unwritable_text);
    // The slot holds the two folders and nothing the new world wrote.
    int entries = 0;
    // Counting the entries shows that the refusal came before any write: the two folders made
    // above are still the whole content of the slot.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(save_slot_directory(0))) ++entries;
    EXPECT_EQ(entries, 2);
}

// ---- the name box and its prompt ----

enum class PromptEnd { enter, escape, tap_elsewhere };

// One visit to the name box: where it is tapped, what is typed, how the prompt ends, and the name
// afterwards. When opened is false the test ends early, so typed, end and result are not used.
struct PromptCase {
    const char* name;
    double tap_dx;  // from the name box's left edge; 0 is the edge itself
    const char* typed;
    PromptEnd end;
    bool opened;
    const char* result;
};

class NamePrompt : public Characters, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(NamePrompt, ATapOnTheBoxAsksForTheNameAndTheAnswerBecomesIt) {
    const PromptCase& p = GetParam();
    obj_character_creation* c = open_creation(0);
    ASSERT_NE(c, nullptr);
    // Stopped here so that the later check for active text input can be met just by the prompt
    // starting it.
    engine::text_input_stop();  // as on a touch device, whose keyboard is down until asked for
    const obj_character_creation::Box& box = obj_character_creation::character_click;
    const double top = c->panel_y + box.top;
    tap_at(c->panel_x + box.left + p.tap_dx, top + box.height / 2);
    // A tap that misses the box must leave no prompt and no keyboard, and there is nothing further
    // to check.
    if (!p.opened) {
        EXPECT_EQ(c->query_name, 0);
        EXPECT_EQ(engine::text_prompt_current(), 0);
        EXPECT_FALSE(engine::text_input_active());
        return;
    }
    ASSERT_NE(c->query_name, 0);
    // query_name holds the id of the open prompt, so both must agree; 0 means there is none.
    EXPECT_EQ(engine::text_prompt_current(), c->query_name);
    EXPECT_EQ(engine::text_prompt_message(), "Give your character a name!");
    // The prompt starts empty and does not repeat the current name.
    EXPECT_EQ(engine::text_prompt_text(), "");
    EXPECT_TRUE(engine::text_input_active());

    engine::input_feed::text(p.typed);
    frames(1);
    EXPECT_EQ(c->character_name, "Vesk");  // the typing goes to the prompt alone
    switch (p.end) {
        case PromptEnd::enter: key_tap(engine::vk::enter); break;
        case PromptEnd::escape: key_tap(engine::vk::escape); break;
        // A tap outside the box ends the prompt as Enter does, with the typed text accepted.
        // Escape is the one way here that keeps the old name.
        case PromptEnd::tap_elsewhere: tap_at(10, 10); break;
    }
    EXPECT_EQ(c->query_name, 0);
    EXPECT_EQ(c->character_name, p.result);
    EXPECT_EQ(globals().creation_data[cd::chosen_name].text(), p.result);
    EXPECT_FALSE(engine::text_input_active());

    // The box can be tapped again.
    tap_at(c->panel_x + box.left + box.width / 2, top + box.height / 2);
    EXPECT_NE(c->query_name, 0);
    menu_switch(menu_main);
    EXPECT_EQ(engine::text_prompt_current(), 0);  // the screen took its prompt with it
}

// Unlike typing on the screen, the prompt does not capitalise, so the ten letters kept stay lower
// case. In the fourth row the literal is split before "d_1" because d is a hex digit and would
// otherwise be read as part of the escape. Offset 0 is the box's left edge, which does not count
// as inside.
INSTANTIATE_TEST_SUITE_P(
    Characters, NamePrompt,
    ::testing::Values(PromptCase{"FourteenAcceptedKeepTen", 5, "abcdefghijklmn", PromptEnd::enter, true, "abcdefghij"},
                      PromptCase{"CancelledKeepsTheName", 100, "Orm", PromptEnd::escape, true, "Vesk"},
                      PromptCase{"ATapElsewhereAccepts", 190, "Orm", PromptEnd::tap_elsewhere, true, "Orm"},
                      PromptCase{"OnlyAllowedCharacters", 50, "../\xc3\xa9" "d_1", PromptEnd::enter, true, "d_1"},
                      PromptCase{"TheEdgeIsNotInside", 0, "", PromptEnd::enter, false, "Vesk"}),
    [](const ::testing::TestParamInfo<PromptCase>& p) { return std::string(p.param.name); });

// The columns of an interface rectangle that hold near-white pixels (drawn text), left to right.
std::pair<int, int> white_columns(const engine::Pixels& shot, int left, int top, int width, int height) {
    // Scans column by column and leaves a column at its first near-white pixel, since one is
    // enough. Both ends are screen columns, and both stay -1 when nothing white is found.
    int first = -1, last = -1;
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y)
            if (shot.red(x, y) > 200 && shot.green(x, y) > 200 && shot.blue(x, y) > 200) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST_F(Characters, TheNameIsDrawnCentredInItsBox) {
    obj_character_creation* c = open_creation(0);
    for (const char* name : {"Vesk", "Brannoc", "Abcdefghij"}) {
        SCOPED_TRACE(name);
        c->character_name = name;
        // The typing cursor is hidden because its dots could be counted as part of the name and
        // shift the measured middle.
        c->flash_char.shown = false;
        frames(1);
        const obj_character_creation::Box& box = obj_character_creation::character_click;
        const int left = static_cast<int>(c->panel_x + box.left), top = static_cast<int>(c->panel_y + box.top);
        const engine::Pixels shot = engine::screen_read_pixels();
        const auto [first, last] = white_columns(shot, left, top, static_cast<int>(box.width), static_cast<int>(box.height));
        ASSERT_GE(first, 0);
        // The last column is included, so 1 is added: columns 10 to 19 cover 10 up to 20 and their
        // middle is 15. The tolerance of 1.5 pixels leaves room for rounding and for blank columns
        // at the letters' sides.
        EXPECT_NEAR((first + last + 1) / 2.0, left + box.width / 2, 1.5);
    }
}

class CursorPhase : public Characters, public ::testing::WithParamInterface<int> {};

TEST_P(CursorPhase, TheCursorsDotsReadOnTheNameBox) {
    obj_character_creation* c = open_creation(0);
    // Blink on until the cursor shows this phase's dots.
    const char* texts[] = {".", "..", "..."};
    // The cursor changes with the frames, so the test steps on until the wanted dots appear. The
    // limit of 200 frames keeps it from running for ever, and the assertion below reports a phase
    // that never came.
    for (int i = 0; i < 200 && c->flash_char.text != texts[GetParam()]; ++i) frames(1);
    ASSERT_EQ(c->flash_char.text, texts[GetParam()]);
    const engine::Pixels panel = engine::sprite_read_pixels(spr::character_creation_panel);
    const obj_character_creation::Box& box = obj_character_creation::character_click;
    // These coordinates are relative to the panel, because the colour is taken from the panel's
    // sprite, where no name or cursor is drawn over it.
    const int x = static_cast<int>(box.left + box.width / 2), y = static_cast<int>(box.top + box.height / 2);
    const engine::Color box_colour = engine::make_color_rgb(panel.red(x, y), panel.green(x, y), panel.blue(x, y));
    // 4.5 is the least contrast WCAG asks for in normal text.
    EXPECT_GE(contrast(c->flash_char.colour, box_colour), 4.5);
}

INSTANTIATE_TEST_SUITE_P(Characters, CursorPhase, ::testing::Values(0, 1, 2));

// Tries each value of the five looks, since the longest label is the one likely to touch an arrow.
// Labels are laid out by label_look, which picks the font, the centre and the horizontal squeeze.
TEST_F(Characters, EveryLabelStandsClearOfItsArrows) {
    obj_character_creation* c = open_creation(0);
    struct Row {
        LookChoice choice;
        int last;
        // The indices follow the order in which the screen makes its buttons, so a change there
        // has to be repeated in this table.
        int prev_button;  // the index of its prev arrow in the screen's buttons; the next follows
    };
    for (const Row& row : {Row{LookChoice::body, 9, 13}, Row{LookChoice::eyes, 7, 15}, Row{LookChoice::ears, 14, 17},
                           Row{LookChoice::nose, 20, 19}, Row{LookChoice::hair_style, 9, 1}}) {
        const obj_dynamic_button* prev = button(c->button[static_cast<std::size_t>(row.prev_button)]);
        const obj_dynamic_button* next = button(c->button[static_cast<std::size_t>(row.prev_button + 1)]);
        ASSERT_NE(prev, nullptr);
        ASSERT_NE(next, nullptr);
        for (int value = 0; value <= row.last; ++value) {
            const std::string_view text = character_look_label(row.choice, value);
            SCOPED_TRACE(std::string(text));
            const obj_character_creation::LabelLook look = c->label_look(row.choice, text);
            // The width has to be measured in the label's own font. The default is put back at
            // once so that later drawing and measuring do not use the label's font.
            engine::set_font(look.font);
            // Half the drawn width, squeeze included: a text 100 wide at a scale of 0.8 reaches 40
            // to each side of its centre.
            const double half = engine::text_width(text) * look.xscale / 2;
            engine::set_font(engine::Font::default_font);
            EXPECT_LE(prev->x + prev->final_width, look.centre_x - half);
            EXPECT_GE(next->x, look.centre_x + half);
            EXPECT_GT(look.centre_y, prev->y);
            EXPECT_LT(look.centre_y, prev->y + prev->final_height);
            // Squeezed only as a last resort, and never out of reading.
            EXPECT_GE(look.xscale, 0.8);
        }
    }
}

TEST_F(Characters, OpeningCreationLoadsOnePreviewImageAFrame) {
    // The screen is opened by hand because open_creation would run two frames before the counting
    // starts, and loads in those frames would be missed.
    globals().player_slot = 0;
    menu_switch(menu_character_creation);
    std::vector<engine::InstanceId> seen;
    std::vector<int> parts;
    int most_in_a_frame = 0;
    for (int frame = 0; frame < 12; ++frame) {
        frames(1);
        int fresh = 0;
        for (engine::Instance* i : runtime().all(kinds::obj_body_part_reinit)) {
            // A loader may live for several frames, so it is counted just in the frame where its
            // id first appears.
            if (std::find(seen.begin(), seen.end(), i->id()) != seen.end()) continue;
            seen.push_back(i->id());
            // The list holds instances of this one kind, which is what makes the cast valid.
            parts.push_back(static_cast<obj_body_part_reinit*>(i)->part);
            ++fresh;
        }
        most_in_a_frame = std::max(most_in_a_frame, fresh);
    }
    // Exactly one, not zero: the largest number of new loaders in a frame also shows that loading
    // took place within the 12 frames.
    EXPECT_EQ(most_in_a_frame, 1);
    // Sorted because the order of loading is not what is tested. The expected list must therefore
    // be in ascending order of the part numbers, with each part loaded once.
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, (std::vector<int>{part_body, part_hair, part_eyes, part_ears, part_nose}));
}

}  // namespace
