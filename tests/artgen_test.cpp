#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "data/sprite_defs.hpp"
#include "tools/artgen/canvas.hpp"
#include "tools/artgen/generator.hpp"

namespace fs = std::filesystem;

namespace {

const std::string built_assets = QUORLAN_ASSET_DIR;

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

nlohmann::json built_manifest() {
    const std::string text = read_file(built_assets + "/manifest.json");
    return nlohmann::json::parse(text, nullptr, false);
}

// Width and height from a PNG's header chunk, or -1, -1 if it is not a PNG.
std::pair<int, int> png_size(const fs::path& p) {
    const std::string bytes = read_file(p);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {-1, -1};
    auto be32 = [&](std::size_t at) {
        return static_cast<int>(static_cast<std::uint8_t>(bytes[at]) << 24 | static_cast<std::uint8_t>(bytes[at + 1]) << 16 |
                                static_cast<std::uint8_t>(bytes[at + 2]) << 8 | static_cast<std::uint8_t>(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

}  // namespace

TEST(ArtgenBuild, EveryFileTheManifestListsExists) {
    const nlohmann::json m = built_manifest();
    ASSERT_TRUE(m.is_object()) << "no readable manifest in " << built_assets;
    for (const char* section : {"sprites", "sounds", "files"}) ASSERT_TRUE(m[section].is_array()) << section;
    for (const auto& s : m["sprites"]) {
        EXPECT_TRUE(fs::is_regular_file(built_assets + "/" + s["file"].get<std::string>())) << s["name"];
        if (s["precise"].get<bool>()) {
            EXPECT_TRUE(fs::is_regular_file(built_assets + "/" + s["file"].get<std::string>() + ".mask")) << s["name"];
        }
    }
    for (const auto& s : m["sounds"]) EXPECT_TRUE(fs::is_regular_file(built_assets + "/" + s["file"].get<std::string>())) << s["name"];
    for (const auto& f : m["files"]) {
        const std::string name = f.get<std::string>();
        EXPECT_TRUE(fs::is_regular_file(built_assets + "/" + name)) << name;
        EXPECT_FALSE(fs::path(name).is_absolute() || name.find("..") != std::string::npos) << name;
    }
}

TEST(ArtgenBuild, ManifestAgreesWithTheSpriteDefinitions) {
    const nlohmann::json m = built_manifest();
    ASSERT_TRUE(m.is_object());
    std::map<int, nlohmann::json> by_id;
    for (const auto& s : m["sprites"]) {
        const int id = s["id"].get<int>();
        EXPECT_TRUE(by_id.emplace(id, s).second) << "id " << id << " listed twice";
    }
    const auto defs = data::all_sprite_defs();
    EXPECT_EQ(by_id.size(), defs.size());
    for (const data::SpriteDef& d : defs) {
        SCOPED_TRACE(d.name);
        auto it = by_id.find(d.id);
        ASSERT_NE(it, by_id.end());
        const nlohmann::json& s = it->second;
        EXPECT_EQ(s["name"], d.name);
        EXPECT_EQ(s["frames"], d.frames);
        EXPECT_EQ(s["width"], d.width);
        EXPECT_EQ(s["height"], d.height);
        EXPECT_EQ(s["xorigin"], d.xorigin);
        EXPECT_EQ(s["yorigin"], d.yorigin);
        EXPECT_EQ(s["precise"], d.precise);
        const auto& bbox = s["bbox"];
        ASSERT_EQ(bbox.size(), 4u);
        EXPECT_LE(0, bbox[0].get<int>());
        EXPECT_LE(bbox[0].get<int>(), bbox[2].get<int>());
        EXPECT_LT(bbox[2].get<int>(), d.width);
        EXPECT_LE(0, bbox[1].get<int>());
        EXPECT_LE(bbox[1].get<int>(), bbox[3].get<int>());
        EXPECT_LT(bbox[3].get<int>(), d.height);
        const std::string file = built_assets + "/" + s["file"].get<std::string>();
        EXPECT_EQ(png_size(file), std::make_pair(d.frames * d.width, d.height));
        if (d.precise) {
            EXPECT_EQ(fs::file_size(file + ".mask"), static_cast<std::uintmax_t>(d.frames) * d.width * d.height);
        }
    }
}

TEST(ArtgenRun, TwoRunsWriteTheSameBytes) {
    const fs::path root = fs::temp_directory_path() / ("quorlan_artgen_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    std::map<std::string, std::string> first;
    for (int run = 0; run < 2; ++run) {
        artgen::Options o;
        o.asset_dir = (root / std::to_string(run)).string();
        o.sprite_stride = 7;  // a spread of every block, cheap enough for the sanitizer build
        o.sounds = false;
        o.verbose = false;
        const artgen::Result r = artgen::generate(o);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.failures, 0);
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(o.asset_dir))
            if (e.is_regular_file()) files[fs::relative(e.path(), o.asset_dir).string()] = read_file(e.path());
        EXPECT_TRUE(files.count("manifest.json"));
        if (run == 0) {
            first = std::move(files);
            continue;
        }
        ASSERT_EQ(files.size(), first.size());
        for (const auto& [name, bytes] : files) EXPECT_TRUE(first[name] == bytes) << name << " differs between runs";
    }
    fs::remove_all(root);
}

TEST(ArtgenCanvas, TilingNoiseWrapsAtItsPeriod) {
    const artgen::Noise n(1234, 8);
    for (double y : {0.0, 1.5, 3.25, 7.9})
        for (double x : {0.0, 0.5, 2.75, 6.1}) {
            EXPECT_DOUBLE_EQ(n.fbm(x, y, 3), n.fbm(x + 8, y, 3));
            EXPECT_DOUBLE_EQ(n.fbm(x, y, 3), n.fbm(x, y - 8, 3));
        }
}
