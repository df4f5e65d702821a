#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "data/items.hpp"
#include "tests/support/file_text.hpp"
#include "tools/artgen/character/skeleton.hpp"

namespace fs = std::filesystem;
namespace ch = artgen::character;

namespace {

const std::string built_assets = QUORLAN_ASSET_DIR;

// The look-part files character creation can name (the ear and nose tables name some twice).
const std::vector<std::string>& look_files() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> f;
        for (const char* b : {"light", "dark", "dark2", "darkelf", "darkelf2", "orc", "red_orc", "skeleton", "tanned", "tanned2"})
            f.push_back(std::string("body/") + b);
        for (const char* s : {"long", "bangs", "bedhead", "longhawk", "messy1", "messy2", "mohawk", "parted", "plain"})
            for (const char* c : {"blonde", "raven", "white-blonde", "redhead", "brunette", "pink", "blue", "green"})
                f.push_back(std::string("hair/") + s + "/" + c);
        for (const char* e : {"blue", "brown", "gray", "green", "orange", "purple", "red", "yellow"}) f.push_back(std::string("eyes/") + e);
        for (const char* e : {"elvenears_dark", "elvenears_darkelf", "elvenears_tanned", "bigears_light", "bigears_dark2",
                              "bigears_darkelf", "elvenears_dark2", "elvenears_darkelf2", "bigears_darkelf2", "bigears_tanned",
                              "bigears_dark", "elvenears_light", "elvenears_light", "bigears_tanned2"})
            f.push_back(std::string("ears/") + e);
        for (const char* n : {"bignose_dark", "bignose_dark2", "bignose_darkelf", "straightnose_light", "bignose_light",
                              "straightnose_tanned", "bignose_tanned", "buttonnose_tanned2", "straightnose_tanned2",
                              "bignose_darkelf2", "bignose_darkelf2", "buttonnose_darkelf", "buttonnose_dark",
                              "buttonnose_darkelf2", "buttonnose_light", "buttonnose_tanned", "buttonnose_dark2",
                              "straightnose_darkelf", "straightnose_dark2", "straightnose_darkelf2"})
            f.push_back(std::string("nose/") + n);
        return f;
    }();
    return files;
}

// Decoded RGBA pixels of a built image.
struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
    bool opaque(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && at(x, y)[3] > 0; }
};

Image load(const std::string& relative) {
    Image img;
    SDL_Surface* raw = IMG_Load((built_assets + "/" + relative).c_str());
    if (!raw) return img;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return img;
    img.w = s->w;
    img.h = s->h;
    img.rgba.resize(static_cast<std::size_t>(img.w) * img.h * 4);
    for (int y = 0; y < img.h; ++y)
        std::memcpy(&img.rgba[static_cast<std::size_t>(y) * img.w * 4], static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(img.w) * 4);
    SDL_FreeSurface(s);
    return img;
}

std::set<std::string> manifest_files() {
    const std::string text = test_support::file_text(built_assets + "/manifest.json");
    const nlohmann::json m = nlohmann::json::parse(text, nullptr, false);
    std::set<std::string> files;
    if (m.is_object() && m["files"].is_array())
        for (const auto& f : m["files"]) files.insert(f.get<std::string>());
    return files;
}

// The attack images the item table names (field 26), which the game cuts by their own cell size.
std::set<std::string> attack_paths() {
    std::set<std::string> out;
    for (int id = 1; id <= 200; ++id)
        if (const data::ItemRecord* r = data::item_record(id))
            if (!r->paperdoll_attack_image.empty()) out.insert(std::string(r->paperdoll_attack_image));
    return out;
}

// A point of a cell's pose in sheet pixels.
std::pair<int, int> sheet_point(int column, int row, const ch::CellPose& cp, ch::Joint j) {
    const ch::Joint p = ch::place(cp.frame, j);
    return {column * ch::cell_px + static_cast<int>(std::floor(p.x * 2)), row * ch::cell_px + static_cast<int>(std::floor(p.y * 2))};
}

bool opaque_near(const Image& img, std::pair<int, int> at, int reach) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (img.opaque(at.first + dx, at.second + dy)) return true;
    return false;
}

class CharacterSheets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
};

}  // namespace

TEST_F(CharacterSheets, EveryLookPartIsASheetWithAKeyFreeBottomLeft) {
    const std::set<std::string> listed = manifest_files();
    for (const std::string& f : look_files()) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(listed.count(f + ".png"));
        const Image img = load(f + ".png");
        ASSERT_EQ(img.w, ch::sheet_width);
        ASSERT_EQ(img.h, ch::sheet_height);
        // The game keys out the colour of the bottom-left pixel: it must be clear, and no painted
        // pixel may share its colour, or keying would punch holes in the sheet.
        const std::uint8_t* key = img.at(0, img.h - 1);
        EXPECT_EQ(key[3], 0);
        bool clash = false;
        for (int y = 0; y < img.h && !clash; ++y)
            for (int x = 0; x < img.w; ++x) {
                const std::uint8_t* p = img.at(x, y);
                if (p[3] && p[0] == key[0] && p[1] == key[1] && p[2] == key[2]) {
                    clash = true;
                    break;
                }
            }
        EXPECT_FALSE(clash);
    }
}

TEST_F(CharacterSheets, EveryPaperdollImageOfTheCatalogueHasTheGameGrid) {
    const std::set<std::string> listed = manifest_files();
    const std::set<std::string> attacks = attack_paths();
    const std::vector<std::string> paths = data::item_paperdoll_paths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(listed.count(path + ".png"));
        const Image img = load(path + ".png");
        ASSERT_GT(img.w, 0) << "missing or unreadable";
        if (!attacks.count(path)) {
            EXPECT_EQ(img.w, ch::sheet_width);
            EXPECT_EQ(img.h, ch::sheet_height);
            continue;
        }
        // Attack poses are slashes: one column per frame, one row per facing, square cells of a
        // size the game has an anchor for.
        const int columns = ch::band_of(ch::Action::slash).frames + 1;
        ASSERT_EQ(img.w % columns, 0);
        const int cell = img.w / columns;
        EXPECT_EQ(img.h, 4 * cell);
        EXPECT_TRUE(cell == 64 || cell == 96 || cell == 128 || cell == 192) << cell;
    }
}

// Every layer is painted from the pose of its cell: the body and a full helmet both cover the head
// centre wherever there is a frame, and nothing is painted where there is none.
TEST_F(CharacterSheets, HeadsOfEveryLayerSitOnTheBodysHead) {
    const Image body = load("body/light.png"), helmet = load("paperdoll/iron/armor_plate_head.png"),
                hair = load("hair/plain/raven.png");
    ASSERT_EQ(body.w, ch::sheet_width);
    ASSERT_EQ(helmet.w, ch::sheet_width);
    ASSERT_EQ(hair.w, ch::sheet_width);
    int posed = 0;
    for (int row = 0; row < ch::sheet_rows; ++row)
        for (int col = 0; col < ch::sheet_columns; ++col) {
            SCOPED_TRACE(testing::Message() << "cell " << col << ", " << row);
            const auto cp = ch::pose_for_cell(col, row);
            if (!cp) {
                for (int y = row * ch::cell_px; y < (row + 1) * ch::cell_px; y += 3)
                    for (int x = col * ch::cell_px; x < (col + 1) * ch::cell_px; x += 3) ASSERT_FALSE(body.opaque(x, y));
                continue;
            }
            ++posed;
            const auto head = sheet_point(col, row, *cp, cp->pose.head);
            EXPECT_TRUE(body.opaque(head.first, head.second));
            EXPECT_TRUE(helmet.opaque(head.first, head.second));
            // The helmet lies around the head box, not somewhere else in the cell.
            const ch::PixelBox box = ch::head_box_px(col, row);
            int top = 1 << 20, bottom = -1;
            for (int y = row * ch::cell_px; y < (row + 1) * ch::cell_px; ++y)
                for (int x = col * ch::cell_px; x < (col + 1) * ch::cell_px; ++x)
                    if (helmet.opaque(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
            EXPECT_NEAR(top, box.y0, 6);
            EXPECT_NEAR(bottom, box.y1, 12);
            EXPECT_TRUE(opaque_near(hair, head, 10));
        }
    EXPECT_GT(posed, 150);
}

// Hair lies under headgear: the tallest styles stay inside every helmet's, hood's and cap's outline
// above the head, in every cell (the headgear layer is drawn over the body sheet, which holds the
// hair, so hair reaching past its outline would show through).
TEST_F(CharacterSheets, TallHairStaysUnderEveryHeadgear) {
    const char* headgear[] = {"paperdoll/iron/armor_plate_head.png", "paperdoll/adamantite/armor_plate_head.png",
                              "paperdoll/golden/golden_head.png",    "paperdoll/chain_head.png",
                              "paperdoll/chain_hood.png",            "paperdoll/cloth/cloth_hood.png",
                              "paperdoll/leather/leather_cap_male.png"};
    for (const char* style : {"hair/mohawk/raven.png", "hair/longhawk/raven.png"}) {
        const Image hair = load(style);
        ASSERT_EQ(hair.w, ch::sheet_width) << style;
        for (const char* gear : headgear) {
            const Image head = load(gear);
            ASSERT_EQ(head.w, ch::sheet_width) << gear;
            int through = 0;
            for (int row = 0; row < ch::sheet_rows; ++row)
                for (int col = 0; col < ch::sheet_columns; ++col) {
                    const auto cp = ch::pose_for_cell(col, row);
                    if (!cp) continue;
                    const auto centre = sheet_point(col, row, *cp, cp->pose.head);
                    // The crown, above the brim of the lowest cap (hair may show under a brim).
                    for (int y = row * ch::cell_px; y < centre.second - 5; ++y)
                        for (int x = col * ch::cell_px; x < (col + 1) * ch::cell_px; ++x)
                            through += hair.opaque(x, y) && !head.opaque(x, y);
                }
            EXPECT_EQ(through, 0) << style << " under " << gear;
        }
    }
}

// Held things are painted at the hand of each frame, in the worn sheet and in the attack image.
TEST_F(CharacterSheets, WeaponsSitInTheMainHand) {
    const Image sword = load("paperdoll/longsword/weapon_longsword.png");
    ASSERT_EQ(sword.w, ch::sheet_width);
    for (int row = 0; row < ch::sheet_rows; ++row)
        for (int col = 0; col < ch::sheet_columns; ++col)
            if (const auto cp = ch::pose_for_cell(col, row)) {
                SCOPED_TRACE(testing::Message() << "cell " << col << ", " << row);
                // From behind, a hand in front of the body hides the hilt; the hand is then hidden too.
                if (cp->pose.arm[0].depth == ch::Depth::behind_torso) continue;
                EXPECT_TRUE(opaque_near(sword, sheet_point(col, row, *cp, cp->pose.arm[0].end), 4));
            }
    const Image attack = load("paperdoll/longsword/weapon_longsword_attack.png");
    ASSERT_GT(attack.w, 0);
    const int columns = ch::band_of(ch::Action::slash).frames + 1, cell = attack.w / columns;
    // Where the game puts the body cell inside an item cell of this size (its anchor table).
    const int body_x = 92 - 30, body_y = 124 - 60;
    ASSERT_EQ(cell, 192);
    for (int facing = 0; facing < 4; ++facing)
        for (int frame = 0; frame < columns; ++frame) {
            SCOPED_TRACE(testing::Message() << "facing " << facing << ", frame " << frame);
            const ch::CellPose cp = ch::pose_of(ch::Action::slash, static_cast<ch::Facing>(facing), frame);
            if (cp.pose.arm[0].depth == ch::Depth::behind_torso) continue;
            const ch::Joint hand = ch::place(cp.frame, cp.pose.arm[0].end);
            const std::pair<int, int> at{frame * cell + body_x + static_cast<int>(std::floor(hand.x * 2)),
                                         facing * cell + body_y + static_cast<int>(std::floor(hand.y * 2))};
            EXPECT_TRUE(opaque_near(attack, at, 4));
        }
}

TEST(CharacterSkeleton, EveryBandHasItsFramesInSheetOrder) {
    struct Case {
        ch::Action action;
        int first_row, frames;
    };
    // Bands top to bottom, and the columns the game reads: frames + 1 per row.
    const Case cases[] = {{ch::Action::spellcast, 0, 6}, {ch::Action::thrust, 4, 6}, {ch::Action::walk, 8, 8},
                          {ch::Action::slash, 12, 5},    {ch::Action::shoot, 16, 12}, {ch::Action::lie, 20, 5}};
    for (const Case& c : cases) {
        const ch::Band& b = ch::band_of(c.action);
        EXPECT_EQ(b.first_row, c.first_row);
        EXPECT_EQ(b.frames, c.frames);
        for (int col = 0; col <= c.frames; ++col) {
            const auto cp = ch::pose_for_cell(col, c.first_row);
            ASSERT_TRUE(cp) << c.first_row << " " << col;
            EXPECT_EQ(cp->pose.action, c.action);
        }
    }
    // Rows within a band: up, left, down, right; left is the right pose mirrored.
    const auto left = ch::pose_for_cell(3, 9), right = ch::pose_for_cell(3, 11);
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->frame.mirrored);
    EXPECT_FALSE(right->frame.mirrored);
    EXPECT_DOUBLE_EQ(ch::place(left->frame, left->pose.head).x, 2 * ch::body_centre_x - ch::place(right->frame, right->pose.head).x);
    EXPECT_EQ(ch::pose_for_cell(0, 10)->pose.facing, ch::Facing::down);
    EXPECT_EQ(ch::pose_for_cell(0, 8)->pose.facing, ch::Facing::up);
    EXPECT_FALSE(ch::pose_for_cell(12, 12));
    EXPECT_FALSE(ch::pose_for_cell(13, 0));
}
