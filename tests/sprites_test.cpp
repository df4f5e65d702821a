/*
 * Exercises SpriteTable with manifests and masks written to a temporary folder, and with sprites
 * added at run time. A load answers with an empty string when it succeeds and with a message when
 * it is refused, and a refused load leaves the table as it was. The faulty cases therefore load a
 * good manifest first, overwrite its files and load again into the same table. Runtime sprites
 * have their own range of ids and must outlast a manifest load.
 */
#include "engine/sprites.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The evergreen gives a bbox and precise, while the rock leaves both out to show the defaults. No
// test writes the image files, so a load has to succeed without them.
const char* good_manifest = R"({
  "sprites": [
    { "id": 412, "name": "spr_tree_evergreen", "file": "sprites/spr_tree_evergreen.png",
      "frames": 2, "width": 4, "height": 3, "xorigin": 2, "yorigin": 2,
      "bbox": [1, 0, 2, 2], "precise": true },
    { "id": 5, "name": "spr_rock", "file": "sprites/spr_rock.png",
      "frames": 1, "width": 8, "height": 6, "xorigin": 0, "yorigin": 0 }
  ],
  "sounds": [ { "id": 7, "name": "snd_pickup", "file": "sounds/snd_pickup.wav" } ]
})";

// Frame 0 then frame 1 of the evergreen, rows top to bottom.
const std::string good_mask = std::string("\0\1\1\0" "\0\1\1\0" "\0\0\1\0", 12) + std::string(12, '\1');

class ManifestTest : public ::testing::Test {
protected:
    // Opening a file for writing does not create its folder, so without this the masks would
    // silently not be written.
    void SetUp() override { fs::create_directories(dir / "sprites"); }

    // Replaces a file that is already there. Binary mode and the string's own length carry mask
    // bytes through unchanged, zeros included.
    void write(const std::string& relative, const std::string& bytes) {
        std::ofstream out(dir / relative, std::ios::binary);
        out << bytes;
    }
    std::string load() { return table.load_manifest(dir.path()); }

    test_support::TempDir dir{"quorlan_manifest"};
    SpriteTable table;
};

TEST_F(ManifestTest, ReadsSpritesMasksAndSounds) {
    write("manifest.json", good_manifest);
    // Two frames of 4 by 3 take 24 bytes, one for each pixel, and the byte for a pixel is at frame
    // * 12 + y * 4 + x.
    write("sprites/spr_tree_evergreen.png.mask", good_mask);
    ASSERT_EQ(load(), "");

    const SpriteInfo* tree = table.get(412);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->name, "spr_tree_evergreen");
    EXPECT_EQ(tree->frames, 2);
    EXPECT_EQ(tree->xorigin, 2);
    EXPECT_EQ(tree->bbox_left, 1);
    EXPECT_EQ(tree->bbox_bottom, 2);
    EXPECT_TRUE(tree->precise);
    EXPECT_TRUE(tree->mask_at(0, 1, 0));
    EXPECT_FALSE(tree->mask_at(0, 0, 0));
    // Column 1 of row 2 is byte 9, which is 0. With x and y swapped, byte 6 would be read, which
    // is 1, so this line catches that mistake.
    EXPECT_FALSE(tree->mask_at(0, 1, 2));
    EXPECT_TRUE(tree->mask_at(0, 2, 2));
    EXPECT_TRUE(tree->mask_at(1, 0, 0));
    EXPECT_FALSE(tree->mask_at(2, 0, 0)) << "outside the frames";
    EXPECT_FALSE(tree->mask_at(0, 4, 0)) << "outside the frame";

    const SpriteInfo* rock = table.by_name("spr_rock");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->id, 5);
    // The right and bottom edges are inclusive, so a width of 8 ends at 7 and a height of 6 at 5.
    EXPECT_EQ(rock->bbox_right, 7) << "no bbox means the whole frame";
    EXPECT_EQ(rock->bbox_bottom, 5);
    EXPECT_FALSE(rock->precise);
    // A sprite that is not precise has no mask, and asking for a pixel gives false.
    EXPECT_FALSE(rock->mask_at(0, 0, 0));
    EXPECT_EQ(table.get(6), nullptr);

    ASSERT_NE(table.sound(7), nullptr);
    EXPECT_EQ(table.sound_by_name("snd_pickup")->file, "sounds/snd_pickup.wav");
}

struct BadManifest {
    const char* name;
    std::string manifest;
    // The word "none" has the mask deleted instead. Empty keeps the good mask, so the manifest is
    // then the only thing wrong.
    std::string mask;      // written as the evergreen's mask unless empty
    std::string mentions;  // the message names this
};

// Adds only the parameter, so the folder, the table and the helpers are those of ManifestTest.
class BadManifestTest : public ManifestTest, public ::testing::WithParamInterface<BadManifest> {};

TEST_P(BadManifestTest, IsRefusedWithAMessageAndTheOldTableStays) {
    write("manifest.json", good_manifest);
    write("sprites/spr_tree_evergreen.png.mask", good_mask);
    // Must succeed, since the checks at the end look for sprites that only this first load puts
    // into the table.
    ASSERT_EQ(load(), "");

    const BadManifest& c = GetParam();
    write("manifest.json", c.manifest);
    if (c.mask == "none")
        fs::remove(dir / "sprites/spr_tree_evergreen.png.mask");
    else if (!c.mask.empty())
        write("sprites/spr_tree_evergreen.png.mask", c.mask);
    const std::string message = load();
    EXPECT_NE(message, "");
    // A refusal for another reason would also give a message, so the text has to name the expected
    // cause.
    EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    EXPECT_NE(table.get(412), nullptr);
    EXPECT_NE(table.get(5), nullptr);
}

// Builds a manifest with a single sprite. The fields are placed after a comma and before the
// closing brace, so they must not begin or end with a comma.
std::string sprite(const std::string& fields) {
    return R"({"sprites": [ { "id": 412, "name": "spr_tree_evergreen", "file": "sprites/spr_tree_evergreen.png", )" +
           fields + "} ]}";
}
// Valid by itself, so a case that appends to it or changes the id has a single fault.
const std::string sized = R"("frames": 2, "width": 4, "height": 3, "xorigin": 2, "yorigin": 2)";

// In "NameEmpty" the 19 characters are the 18 of the name and its closing quote, which skips the
// file path, where the name is followed by ".png". A bbox ending at 4 is outside because the last
// of four columns is 3. The short mask has 23 bytes where 2 * 4 * 3 = 24 are needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadManifestTest,
    ::testing::Values(
        BadManifest{"NotJson", "{ \"sprites\": [ ", "", "not valid JSON"},
        BadManifest{"NotAnObject", "[1, 2]", "", "top level"},
        BadManifest{"SpritesNotAList", R"({"sprites": 4})", "", "\"sprites\""},
        BadManifest{"EntryNotAnObject", R"({"sprites": [ 3 ]})", "", "sprites[0]"},
        BadManifest{"IdMissing", R"({"sprites": [ { "name": "x" } ]})", "", "\"id\""},
        BadManifest{"IdNotWhole", sprite(sized).replace(sprite(sized).find("412"), 3, "4.5"), "", "\"id\""},
        BadManifest{"IdInRuntimeRange", sprite(sized).replace(sprite(sized).find("412"), 3, "100000"), "", "\"id\""},
        BadManifest{"NameEmpty", sprite(sized).replace(sprite(sized).find("spr_tree_evergreen\""), 19, "\""), "", "\"name\""},
        BadManifest{"NoFrames", sprite(R"("frames": 0, "width": 4, "height": 3, "xorigin": 2, "yorigin": 2)"), "",
                    "\"frames\""},
        BadManifest{"HugeFrame", sprite(R"("frames": 1, "width": 99999999, "height": 3, "xorigin": 2, "yorigin": 2)"), "",
                    "\"width\""},
        BadManifest{"BboxOutsideFrame", sprite(sized + R"(, "bbox": [0, 0, 4, 2])"), "", "outside the frame"},
        BadManifest{"BboxInverted", sprite(sized + R"(, "bbox": [2, 0, 1, 2])"), "", "inverted"},
        BadManifest{"BboxShort", sprite(sized + R"(, "bbox": [0, 0, 1])"), "", "\"bbox\""},
        BadManifest{"PreciseNotBool", sprite(sized + R"(, "precise": 1)"), "", "\"precise\""},
        BadManifest{"MaskMissing", sprite(sized + R"(, "precise": true)"), "none", "cannot read"},
        BadManifest{"MaskTooShort", sprite(sized + R"(, "precise": true)"), std::string(23, '\1'), "expected 24"},
        BadManifest{"MaskNotZeroOrOne", sprite(sized + R"(, "precise": true)"), std::string(23, '\1') + "\2",
                    "other than 0 or 1"},
        BadManifest{"DuplicateId",
                    R"({"sprites": [ {"id": 1, "name": "a", "file": "a", "frames": 1, "width": 1, "height": 1, "xorigin": 0, "yorigin": 0},
                                     {"id": 1, "name": "b", "file": "b", "frames": 1, "width": 1, "height": 1, "xorigin": 0, "yorigin": 0} ]})",
                    "", "appears twice"},
        BadManifest{"DuplicateName",
                    R"({"sprites": [ {"id": 1, "name": "a", "file": "a", "frames": 1, "width": 1, "height": 1, "xorigin": 0, "yorigin": 0},
                                     {"id": 2, "name": "a", "file": "b", "frames": 1, "width": 1, "height": 1, "xorigin": 0, "yorigin": 0} ]})",
                    "", "appears twice"},
        BadManifest{"SoundWithoutFile", R"({"sounds": [ {"id": 1, "name": "snd_x"} ]})", "", "\"file\""}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(ManifestTest, MissingManifestIsAMessage) {
    // SetUp creates only the sprites folder, so there is no manifest to open.
    EXPECT_NE(load().find("cannot read"), std::string::npos);
}

TEST_F(ManifestTest, RuntimeSpritesTakeIdsFrom100000AndNeverReuseThem) {
    SpriteInfo shot;
    shot.name = "screenshot";
    shot.width = shot.height = 2;
    const int first = table.add_runtime(shot);
    // The same name is accepted twice here, whereas a manifest that repeats a name is refused.
    const int second = table.add_runtime(shot);
    EXPECT_EQ(first, 100000);
    EXPECT_EQ(second, 100001);
    ASSERT_NE(table.get(first), nullptr);
    const unsigned before = table.generation();
    table.remove(first);
    // A removal has to change the generation, which lets other code notice that the table is no
    // longer the same.
    EXPECT_NE(table.generation(), before);
    EXPECT_EQ(table.get(first), nullptr);
    // The count goes on to 100002 although 100000 is free again, so an old id kept somewhere
    // cannot come to mean a different sprite.
    EXPECT_EQ(table.add_runtime(shot), 100002);

    shot.id = 100050;  // not handed out: refused
    table.add(shot);
    EXPECT_EQ(table.get(100050), nullptr);

    // Loaded while a runtime sprite is present, to show that a successful load does not clear it.
    write("manifest.json", good_manifest);
    write("sprites/spr_tree_evergreen.png.mask", good_mask);
    ASSERT_EQ(load(), "");
    EXPECT_NE(table.get(second), nullptr) << "loading the manifest keeps runtime sprites";
}

}  // namespace
