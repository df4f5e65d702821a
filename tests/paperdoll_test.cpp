// The character's sheets: look-part paths, the body sheet composed part by part, the creation
// previews, the equipment layers sized by their images, and the rebuild after lost targets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/paperdoll.hpp"
#include "items/equipment.hpp"
#include "items/inventory.hpp"
#include "core/records.hpp"
#include "data/item_codes.hpp"
#include "engine/files.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/screenshot.hpp"
#include "engine/textures.hpp"
#include "tests/media_environment.hpp"
#include "tests/support/player_scene.hpp"
#include "tools/artgen/png.hpp"
#include "world/lighting.hpp"

using player_test::PlayerScene;

namespace {

// An image in the asset folder: transparent (the bottom-left pixel is the background the loader
// removes), with one colour over a rectangle.
void write_image(const std::string& relative, int w, int h, artgen::Color c, int rx, int ry, int rw, int rh) {
    artgen::Canvas canvas(w, h);
    canvas.rect(rx, ry, rw, rh, c);
    // write_png returns an error text, empty on success. A failed assertion leaves only this
    // helper; the calling test runs on.
    ASSERT_EQ(artgen::write_png(engine::path_join(engine::asset_dir(), relative), canvas), "");
}

void remove_image(const std::string& relative) {
    // Removing a file that does not exist is no error, so this also works after a failed write.
    std::filesystem::remove(engine::path_join(engine::asset_dir(), relative));
}

const artgen::Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};

engine::Color sheet_pixel(int target, int x, int y) {
    // Reads a region of one pixel, which is why it is then looked up at (0, 0). A fully
    // transparent pixel gives -1 whatever colour it holds.
    const engine::Pixels p = engine::target_read_pixels(target, x, y, 1, 1);
    return p.alpha(0, 0) == 0 ? -1 : media_test::pixel(p, 0, 0);
}

class Paperdoll : public PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        build(std::vector<std::string>(4, "...."));
    }
    void TearDown() override {
        // The images are real files and would outlast the test. Others count on their absence,
        // such as the hair path that must be empty before its file is written.
        for (const char* f : written) remove_image(f);
        PlayerScene::TearDown();
    }
    void image(const char* relative, int w, int h, artgen::Color c, int rx, int ry, int rw, int rh) {
        write_image(relative, w, h, c, rx, ry, rw, rh);
        written.push_back(relative);
    }
    // Holds the pointers and not copies of the text, so image must be given string literals or
    // names that live until TearDown.
    std::vector<const char*> written;
};

TEST_F(Paperdoll, LookPartPathsByIndex) {
    const std::string assets = engine::asset_dir();
    EXPECT_EQ(scr_player_body_sprite(3), engine::path_join(assets, "body", "darkelf.png"));  // never tested
    // An unknown body index falls back to the light body, whereas the other parts answer an
    // unusable index with an empty path.
    EXPECT_EQ(scr_player_body_sprite(99), engine::path_join(assets, "body", "light.png"));
    EXPECT_EQ(scr_player_hair_sprite(9, 0), "");
    EXPECT_EQ(scr_player_hair_sprite(0, 3), "");  // its file is missing
    image("hair/long/redhead.png", 4, 4, red, 1, 1, 1, 1);
    image("eyes/yellow.png", 4, 4, red, 1, 1, 1, 1);
    image("ears/elvenears_light.png", 4, 4, red, 1, 1, 1, 1);
    image("nose/bignose_light.png", 4, 4, red, 1, 1, 1, 1);
    // The same call gave an empty path above. Only the file is new, so the lookup must ask the
    // disk again each time.
    EXPECT_EQ(scr_player_hair_sprite(0, 3), engine::path_join(assets, "hair", "long", "redhead.png"));
    EXPECT_EQ(spr_player_eye_sprite(7), engine::path_join(assets, "eyes", "yellow.png"));
    EXPECT_EQ(spr_player_ear_sprite(13), engine::path_join(assets, "ears", "elvenears_light.png"));
    EXPECT_EQ(spr_player_nose_sprite(5), engine::path_join(assets, "nose", "bignose_light.png"));
    EXPECT_EQ(spr_player_nose_sprite(0), "");
    EXPECT_EQ(spr_player_ear_sprite(0), "");
    EXPECT_EQ(spr_player_nose_sprite(21), "");
    EXPECT_EQ(spr_player_eye_sprite(-1), "");
}

TEST_F(Paperdoll, TheBodySheetTakesOnePartEveryThreeFramesNoseLast) {
    engine::Value& pa = globals().player_array;
    pa[pa::look_body] = 0;
    pa[pa::look_hair_style] = 9;  // no hair
    pa[pa::look_eyes] = 0;
    pa[pa::look_ears] = 4;
    pa[pa::look_nose] = 5;
    // The rectangles overlap on purpose. Pixel (40, 40) is body only, (11, 11) is covered by the
    // eyes, (21, 21) by the ears alone, (26, 26) by ears and nose, and (100, 100) by nothing.
    image("body/light.png", 832, 1344, white, 0, 0, 64, 64);
    image("eyes/blue.png", 832, 1344, blue, 10, 10, 4, 4);
    image("ears/bigears_light.png", 832, 1344, red, 20, 20, 8, 8);
    image("nose/bignose_light.png", 832, 1344, green, 24, 24, 8, 8);
    scr_handle_player_sprite();
    // The sheet must exist at its full size at once, before a frame has drawn any part on it.
    const int sheet = globals().player_sprite;
    ASSERT_TRUE(engine::target_exists(sheet));
    EXPECT_EQ(engine::target_width(sheet), 832);
    EXPECT_EQ(engine::target_height(sheet), 1344);
    frames(1);
    EXPECT_EQ(sheet_pixel(sheet, 40, 40), engine::c_white);
    EXPECT_EQ(sheet_pixel(sheet, 11, 11), engine::c_white);  // the eyes are two parts later
    // With a part every third frame the body comes in frame 1, the hair's turn in 4, the eyes in
    // 7, the ears in 10 and the nose in 13, which is 1 + 12. The style without hair still uses up
    // its turn.
    frames(12);
    EXPECT_EQ(sheet_pixel(sheet, 11, 11), engine::c_blue);
    EXPECT_EQ(sheet_pixel(sheet, 21, 21), engine::c_red);
    EXPECT_EQ(sheet_pixel(sheet, 26, 26), engine::c_lime);  // the nose over the ears
    EXPECT_EQ(sheet_pixel(sheet, 100, 100), -1);
    // The composing task must have removed itself after the last part.
    EXPECT_EQ(engine::runtime().count<obj_body_reinit>(), 0);
}

TEST_F(Paperdoll, ACreationPreviewGrowsItsPlaceholderToTheSheet) {
    globals().player_array[pa::look_eyes] = 2;
    // Inside the one cell the preview shows (the walk row facing down, first frame).
    image("eyes/gray.png", 832, 1344, blue, preview_cell_x + 10, preview_cell_y + 10, 2, 2);
    // A reference into the global table, so the checks below read whichever target the slot holds
    // after the rebuild.
    int& preview = globals().player_paperdoll[part_eyes][paperdoll_worn];
    preview = engine::target_create(1, 1);
    scr_handle_body_part_reinit(part_eyes);
    frames(4);
    EXPECT_EQ(engine::target_width(preview), 832);
    EXPECT_EQ(engine::target_height(preview), 1344);
    EXPECT_EQ(sheet_pixel(preview, preview_cell_x + 10, preview_cell_y + 10), engine::c_blue);
    EXPECT_EQ(sheet_pixel(preview, preview_cell_x + 20, preview_cell_y + 20), -1);
    EXPECT_EQ(engine::runtime().count<obj_body_part_reinit>(), 0);
}

// Covers a full set, a low image, a separate attack image and a missing file in one go. The
// rebuild runs over several frames, so the sizes are read only after it has finished.
TEST_F(Paperdoll, EquipmentLayersTakeTheirImagesSizes) {
    image("paperdoll/leather/leather_armor_chest.png", 1024, 512, red, 0, 0, 4, 4);
    image("paperdoll/blunt/weapon_stick.png", 832, 100, green, 0, 0, 4, 4);
    image("paperdoll/axes/weapon_axe.png", 832, 1344, green, 0, 0, 4, 4);
    image("paperdoll/axes/weapon_axe_attack.png", 1152, 768, blue, 0, 0, 4, 4);
    // Equipping takes each item out of the inventory.
    for (int item : {17, 15, 2, 5}) inventory_add(item, 1, 100);
    equip_item(data::slot_chest, 17, 1, 100);
    equip_item(data::slot_off_hand, 15, 1, 100);
    equip_item(data::slot_main_hand, 2, 1, 100);
    equip_item(data::slot_head, 5, 1, 100);  // its image is missing
    frames(5);
    const auto& layers = globals().player_paperdoll;
    EXPECT_EQ(engine::target_width(layers[data::slot_chest][paperdoll_worn]), 1024);
    EXPECT_EQ(engine::target_height(layers[data::slot_chest][paperdoll_worn]), 512);
    EXPECT_EQ(engine::target_width(layers[data::slot_off_hand][paperdoll_worn]), 832);
    // The stick's image is only 100 high, yet its layer has the full 1344. The chest image with
    // 512 keeps its own height.
    EXPECT_EQ(engine::target_height(layers[data::slot_off_hand][paperdoll_worn]), 1344);
    EXPECT_EQ(engine::target_width(layers[data::slot_main_hand][paperdoll_attack]), 1152);
    EXPECT_EQ(engine::target_height(layers[data::slot_main_hand][paperdoll_attack]), 768);
    EXPECT_EQ(sheet_pixel(layers[data::slot_main_hand][paperdoll_attack], 1, 1), engine::c_blue);
    // Here -4 means that there is no target. The head has no image at all and the chest has none
    // for the attack, so neither may get an empty layer.
    EXPECT_EQ(layers[data::slot_head][paperdoll_worn], -4);
    EXPECT_EQ(layers[data::slot_chest][paperdoll_attack], -4);
    EXPECT_EQ(globals().plr_eq[data::slot_head][3].real(), -4);
    EXPECT_EQ(globals().active_item, data::item_type_hatchet);
    EXPECT_EQ(engine::runtime().count<obj_equipment_reinit>(), 0);
}

TEST_F(Paperdoll, EquipmentReinitRebuildsEveryFilledSlot) {
    image("paperdoll/leather/leather_armor_chest.png", 832, 1344, red, 0, 0, 4, 4);
    // The fields are item, count, durability and image path, followed by one more. The path is -1
    // here and has to be found again from the item, while the durability of 60 must survive.
    globals().plr_eq[data::slot_chest] = engine::Row{17.0, 1.0, 60.0, -1.0, -1.0};  // as a load leaves it
    equipment_reinit();
    EXPECT_EQ(globals().plr_eq[data::slot_chest][2].real(), 60);
    EXPECT_EQ(globals().plr_eq[data::slot_chest][3].text(),
              engine::path_join(engine::asset_dir(), "paperdoll/leather/leather_armor_chest.png"));
    frames(5);
    EXPECT_EQ(sheet_pixel(globals().player_paperdoll[data::slot_chest][paperdoll_worn], 2, 2), engine::c_red);
}

TEST_F(Paperdoll, AnAllSlotsRequestEndsARunningAllSlotsRebuild) {
    // A slot of -1 asks for all slots. The second request replaces the first task, so one is left.
    // The request for slot 3 ends that one and adds its own, again one; slot 4 then joins it and
    // makes two.
    scr_handle_player_equipment(-1);
    scr_handle_player_equipment(-1);
    EXPECT_EQ(engine::runtime().count<obj_equipment_reinit>(), 1);
    scr_handle_player_equipment(3);  // the first running task is an all-slots one: it goes too
    EXPECT_EQ(engine::runtime().count<obj_equipment_reinit>(), 1);
    scr_handle_player_equipment(4);  // single-slot tasks run side by side
    EXPECT_EQ(engine::runtime().count<obj_equipment_reinit>(), 2);
}

// Counts its steps, which shows whether the world is running. Its empty on_draw keeps it out of
// the screen pixels that the test counts.
struct Ticker : engine::Instance {
    ENGINE_KIND(Ticker, engine::Instance, 7301)
    int steps = 0;
    void on_step() override { ++steps; }
    void on_draw() override {}
};

TEST_F(Paperdoll, TheRebuildStopsTheWorldFor43FramesThenShowsTheInterface) {
    Ticker* ticker = engine::runtime().create<Ticker>(0, 0);
    obj_joystick* stick = engine::runtime().create<obj_joystick>(0, 0);
    frames(1);
    engine::lose_render_targets();
    engine::runtime().create<obj_reinit_surfaces>(0, 0);
    // The pause must take hold on creation, before another frame has run.
    EXPECT_TRUE(stick->suspended());
    frames(20);
    // The single step comes from the frame before the rebuild; the 20 frames since must have added
    // none.
    EXPECT_EQ(ticker->steps, 1);
    EXPECT_TRUE(ticker->suspended());
    EXPECT_TRUE(engine::target_exists(globals().player_sprite));
    // The message stands over the middle of the screen.
    const engine::Pixels screen = engine::screen_read_pixels();
    // Counts light pixels in the eight rows around the middle of the screen, which is enough to
    // tell that text is there without fixing its wording or font.
    int bright = 0;
    for (int y = screen.height / 2 - 4; y < screen.height / 2 + 4; ++y)
        for (int x = 0; x < screen.width; ++x) bright += screen.red(x, y) > 150 && screen.blue(x, y) > 150;
    EXPECT_GT(bright, 10);
    // Completes the 43 frames, 20 + 23. The task must be gone at exactly this point, and the
    // ticker gets its next step in the frame that follows.
    frames(23);
    EXPECT_EQ(engine::runtime().count<obj_reinit_surfaces>(), 0);
    EXPECT_FALSE(stick->suspended());
    EXPECT_TRUE(stick->visible);
    EXPECT_EQ(globals().gui_draw, 1);
    frames(1);
    EXPECT_GT(ticker->steps, 1);
}

// The world stands still behind the rebuild as the pause left it: its picture, darkened by the
// light map as the stopped lighting left it.
TEST_F(Paperdoll, TheRebuildShowsThePausePictureUnderTheLightMap) {
    Globals& g = globals();
    const engine::View& view = engine::runtime().view();
    const int picture = engine::target_create(static_cast<int>(view.width), static_cast<int>(view.height));
    // Leaving here on failure is harmless to the lighting, which is set up only further down.
    ASSERT_TRUE(engine::target_set(picture));
    engine::draw_clear(engine::c_white);
    engine::target_reset();
    g.pause_sprite = engine::sprite_create_from_target(picture, 0, 0, engine::target_width(picture),
                                                       engine::target_height(picture), 0, 0);
    // The sprite keeps the picture from here on, so the target it was made from can go.
    engine::target_free(picture);
    lsys_init(g.light_quality);
    lsys_update(0.9);  // no light anywhere: a tenth of the picture shows
    engine::runtime().create<obj_reinit_surfaces>(0, 0);
    frames(2);
    const engine::Pixels screen = engine::screen_read_pixels();
    // A corner is read because the message stands in the middle. A white picture at a tenth gives
    // about 25 per channel, near 77 in sum: above 0, and far below both the limit of 180 and the
    // 765 of an undarkened picture.
    const int corner = screen.red(4, 4) + screen.green(4, 4) + screen.blue(4, 4);
    EXPECT_GT(corner, 0) << "the picture is drawn";
    EXPECT_LT(corner, 3 * 60) << "the light map lies over it";
    // Pairs with lsys_init. The checks above do not end the test on failure, so this line is still
    // reached.
    lsys_free();
}

}  // namespace
