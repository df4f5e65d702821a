#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "data/sound_ids.hpp"
#include "data/sprite_defs.hpp"
#include "data/tracks.hpp"
#include "tests/support/file_text.hpp"
#include "tools/artgen/generator.hpp"
#include "tools/artgen/png.hpp"

// Checks on what the generator wrote into the build's assets: the pictures and sounds as the game
// will load them.
namespace {

const std::string built_assets = QUORLAN_ASSET_DIR;

struct BuiltSprite {
    std::string name;
    int id = 0, frames = 0, width = 0, height = 0;
};

std::vector<BuiltSprite> built_sprites() {
    const nlohmann::json m = nlohmann::json::parse(test_support::file_text(built_assets + "/manifest.json"), nullptr, false);
    std::vector<BuiltSprite> out;
    if (!m.is_object() || !m["sprites"].is_array()) return out;
    for (const auto& s : m["sprites"])
        out.push_back({s["name"].get<std::string>(), s["id"].get<int>(), s["frames"].get<int>(), s["width"].get<int>(),
                       s["height"].get<int>()});
    return out;
}

artgen::Canvas sprite_strip(const BuiltSprite& s) {
    static const bool png_ready = IMG_Init(IMG_INIT_PNG) != 0;
    (void)png_ready;
    return artgen::read_png(built_assets + "/sprites/" + s.name + ".png");
}

// The trees, rocks, cactus and crops, the creatures, the explosion, the float and the sun's glow stand
// alone in the world: a pixel on their frame's edge is a shape cut flat there. (Terrain, walls and
// fences join their neighbours, and panels fill their rectangle, by design.)
bool stands_alone(const BuiltSprite& s) {
    if ((s.id >= 300 && s.id < 400) || (s.id >= 700 && s.id < 1000)) return true;
    static const std::set<std::string> effects = {"spr_explosion", "spr_fishing_float", "spr_sun_puff", "spr_cloud", "spr_sun"};
    return effects.count(s.name) > 0;
}

}  // namespace

TEST(ArtgenCoverage, EverySpriteOfTheDefinitionsHasAPainter) {
    artgen::Registry registry;
    artgen::fill_registry(registry);
    int without = 0;
    for (const data::SpriteDef& d : data::all_sprite_defs())
        if (!registry.painters.find(d.name)) {
            ADD_FAILURE() << d.name << " has no painter";
            ++without;
        }
    EXPECT_EQ(without, 0);
}

TEST(ArtgenSprites, NoStandingSpriteIsCutAtItsFrameEdge) {
    const std::vector<BuiltSprite> sprites = built_sprites();
    ASSERT_FALSE(sprites.empty());
    int checked = 0;
    for (const BuiltSprite& s : sprites) {
        if (!stands_alone(s)) continue;
        const artgen::Canvas strip = sprite_strip(s);
        ASSERT_EQ(strip.width(), s.frames * s.width) << s.name;
        ++checked;
        for (int f = 0; f < s.frames; ++f) {
            const int x0 = f * s.width;
            int top = 0, bottom = 0, left = 0, right = 0;
            for (int i = 0; i < s.width; ++i) top += strip.get(x0 + i, 0).a > 0;
            for (int i = 0; i < s.width; ++i) bottom += strip.get(x0 + i, s.height - 1).a > 0;
            for (int i = 0; i < s.height; ++i) left += strip.get(x0, i).a > 0;
            for (int i = 0; i < s.height; ++i) right += strip.get(x0 + s.width - 1, i).a > 0;
            EXPECT_EQ(top + bottom + left + right, 0)
                << s.name << " frame " << f << ": " << top << " on top, " << bottom << " at the bottom, " << left << " left, " << right << " right";
        }
    }
    EXPECT_GT(checked, 60);
}

// Creatures are shaded in the palette's steps like everything else; smooth gradients show up as
// hundreds of colours in a sheet.
TEST(ArtgenSprites, CreatureSheetsKeepToFewColours) {
    int checked = 0;
    for (const BuiltSprite& s : built_sprites()) {
        if (s.id < 700 || s.id >= 1000) continue;
        const artgen::Canvas strip = sprite_strip(s);
        ASSERT_GT(strip.width(), 0) << s.name;
        std::set<std::uint32_t> colours;
        for (const artgen::Color& c : strip.pixels())
            if (c.a > 0) colours.insert(static_cast<std::uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
        EXPECT_LE(colours.size(), 40u) << s.name;
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

// An attack is told from a walk in every facing: in each facing's block, a good share of the shape
// differs from the walk's frame at the same step.
TEST(ArtgenSprites, EveryAttackDiffersFromItsWalkInEveryFacing) {
    const std::vector<BuiltSprite> sprites = built_sprites();
    int checked = 0;
    for (const BuiltSprite& attack : sprites) {
        const std::size_t at = attack.name.rfind("_attack");
        if (at == std::string::npos || at + 7 != attack.name.size()) continue;
        const std::string walk_name = attack.name.substr(0, at) + "_walk";
        const auto walk = std::find_if(sprites.begin(), sprites.end(), [&](const BuiltSprite& s) { return s.name == walk_name; });
        ASSERT_NE(walk, sprites.end()) << walk_name;
        const artgen::Canvas a = sprite_strip(attack), w = sprite_strip(*walk);
        const int per_block = attack.frames / 4;
        for (int block = 0; block < 4; ++block) {
            int differing = 0, shape = 0;
            for (int f = block * per_block; f < (block + 1) * per_block; ++f)
                for (int y = 0; y < attack.height; ++y)
                    for (int x = 0; x < attack.width; ++x) {
                        const artgen::Color p = a.get(f * attack.width + x, y), q = w.get(f * attack.width + x, y);
                        if (p.a == 0 && q.a == 0) continue;
                        ++shape;
                        differing += p != q;
                    }
            EXPECT_GT(differing, shape / 10) << attack.name << " facing " << block << ": " << differing << " of " << shape;
        }
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

// Items that share an icon share one sprite (the catalogue gives all seeds one, and so on); no two
// icon sprites look alike, and things that are easily mixed up have shapes of their own.
TEST(ArtgenSprites, ItemIconsAreToldApart) {
    std::vector<std::pair<std::string, artgen::Canvas>> icons;
    for (const BuiltSprite& s : built_sprites())
        if (s.id >= 1000 && s.id < 1300) icons.push_back({s.name, sprite_strip(s)});
    ASSERT_GT(icons.size(), 100u);
    auto share = [](const artgen::Canvas& a, const artgen::Canvas& b, bool shape_only) {
        int differing = 0, shape = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const artgen::Color p = a.get(x, y), q = b.get(x, y);
                if (p.a == 0 && q.a == 0) continue;
                ++shape;
                differing += shape_only ? (p.a > 0) != (q.a > 0) : p != q;
            }
        return shape ? static_cast<double>(differing) / shape : 0.0;
    };
    for (std::size_t i = 0; i < icons.size(); ++i)
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_GT(share(icons[i].second, icons[j].second, false), 0.1) << icons[i].first << " and " << icons[j].first;
    auto icon = [&](const std::string& name) {
        for (const auto& [n, c] : icons)
            if (n == "spr_item_" + name) return c;
        ADD_FAILURE() << "no icon " << name;
        return artgen::Canvas(32, 32);
    };
    static const std::pair<const char*, const char*> mistaken[] = {
        {"apple", "tomato"},       {"apple", "orange"},       {"tomato", "orange"},    {"arrow", "bone_arrow"},
        {"cooked_meat", "cooked_pork"}, {"raw_meat", "raw_pork"}, {"agate", "amethyst"}, {"agate", "jade"},
        {"agate", "ruby"},         {"amethyst", "jade"},      {"amethyst", "ruby"},    {"jade", "ruby"},
    };
    for (const auto& [a, b] : mistaken) EXPECT_GT(share(icon(a), icon(b), true), 0.1) << a << " and " << b << " share an outline";
}

// One art pixel is two world pixels: every sprite is made of whole 2 x 2 blocks, so nothing is
// blurred or offset by a single pixel.
TEST(ArtgenSprites, EverySpriteKeepsTheTwoPixelGrid) {
    for (const BuiltSprite& s : built_sprites()) {
        // The speech bubble's corners and tail meet the 3-px edges the game draws round the text.
        if (s.name == "spr_spch_corner" || s.name == "spr_spch_left_flick") continue;
        const artgen::Canvas strip = sprite_strip(s);
        int off = 0;
        for (int f = 0; f < s.frames; ++f)
            for (int y = 0; y + 1 < s.height; y += 2)
                for (int x = 0; x + 1 < s.width; x += 2) {
                    const int px = f * s.width + x;
                    const artgen::Color c = strip.get(px, y);
                    off += strip.get(px + 1, y) != c || strip.get(px, y + 1) != c || strip.get(px + 1, y + 1) != c;
                }
        EXPECT_EQ(off, 0) << s.name;
    }
}

// --- Sounds -----------------------------------------------------------------------------------

namespace {

struct Wav {
    int rate = 0;
    std::vector<double> samples;  // -1 .. 1
};

// The generator's own format: 16-bit mono PCM with a 44-byte header.
Wav read_wav(const std::string& name) {
    const std::string bytes = test_support::file_text(built_assets + "/sounds/" + name + ".wav");
    Wav w;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return w;
    auto le32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>(bytes[at + k]);
        return v;
    };
    w.rate = static_cast<int>(le32(24));
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
        w.samples.push_back(v / 32768.0);
    }
    return w;
}

double rms_db(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double e = 0;
    for (std::size_t i = from; i < to; ++i) e += s[i] * s[i];
    return 10 * std::log10(e / static_cast<double>(std::max<std::size_t>(to - from, 1)) + 1e-12);
}

}  // namespace

TEST(ArtgenSounds, EffectsPlayAtOneLoudness) {
    std::vector<std::pair<double, std::string>> levels;
    for (const snd::SoundName& s : snd::all_sound_names()) {
        if (snd::is_music(s.id)) continue;
        const Wav w = read_wav(s.name);
        ASSERT_GT(w.samples.size(), 100u) << s.name;
        levels.push_back({rms_db(w.samples, 0, w.samples.size()), s.name});
    }
    std::vector<std::pair<double, std::string>> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2].first;
    for (const auto& [db, name] : levels) EXPECT_NEAR(db, median, 3.0) << name << " against the median " << median << " dB";
}

// A piece that does not loop ends: its last moments fall well under its level, instead of stopping
// mid-phrase at full level.
TEST(ArtgenSounds, MusicThatDoesNotLoopEndsQuietly) {
    int checked = 0;
    for (const data::TrackRecord& t : data::track_records()) {
        if (t.track_loop != 0) continue;
        const char* name = nullptr;
        for (const snd::SoundName& s : snd::all_sound_names())
            if (s.id == t.track_sound) name = s.name;
        if (!name) continue;
        const Wav w = read_wav(name);
        ASSERT_GT(w.samples.size(), static_cast<std::size_t>(w.rate)) << name;
        const std::size_t n = w.samples.size(), tail = static_cast<std::size_t>(w.rate * 0.25);
        const double body = rms_db(w.samples, 0, n), last = rms_db(w.samples, n - tail, n);
        EXPECT_LT(last, body - 24) << name << ": the last quarter second at " << last << " dB, the piece at " << body;
        EXPECT_NEAR(static_cast<double>(n) / w.rate, t.track_length_s, 1.0) << name;
        ++checked;
    }
    EXPECT_EQ(checked, 5);
}

// --- Terrain ----------------------------------------------------------------------------------

namespace {

// The largest difference in mean brightness between 16-px windows anywhere on a tile that repeats.
// A texture with a patch bright or dark enough to catch the eye shows its period across a field as a
// grid of such patches; an even grain does not.
double window_spread(const artgen::Canvas& tile) {
    const int n = tile.width(), win = 16;
    double lo = 1e9, hi = -1e9;
    for (int oy = 0; oy < n; oy += 4)
        for (int ox = 0; ox < n; ox += 4) {
            double sum = 0;
            for (int j = 0; j < win; ++j)
                for (int i = 0; i < win; ++i) {
                    const artgen::Color c = tile.get((ox + i) % n, (oy + j) % n);
                    sum += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
                }
            lo = std::min(lo, sum / (win * win));
            hi = std::max(hi, sum / (win * win));
        }
    return hi - lo;
}

BuiltSprite built(const std::string& name) {
    for (const BuiltSprite& s : built_sprites())
        if (s.name == name) return s;
    return {};
}

}  // namespace

TEST(ArtgenTerrain, FieldsShowNoRepeatingPatch) {
    // The full quarter of a corner sheet is one period of its texture.
    for (const char* name : {"spr_terrain_snow", "spr_terrain_snow_rim", "spr_terrain_lava", "spr_terrain_lava_rim"}) {
        const artgen::Canvas sheet = sprite_strip(built(name));
        ASSERT_GT(sheet.width(), 0) << name;
        EXPECT_LE(window_spread(sheet.sub(36 * 2 + 2, 36 * 4 + 2, 32, 32)), 15.0) << name;
    }
    // A wall's texture repeats once a cell: its four full quarters side by side.
    for (const char* name : {"spr_wall_cave", "spr_wall_cliff"}) {
        const artgen::Canvas strip = sprite_strip(built(name));
        ASSERT_GT(strip.width(), 0) << name;
        artgen::Canvas cell(64, 64);
        const int frames[4] = {18, 17, 14, 13};  // full nw, ne, sw, se
        for (int q = 0; q < 4; ++q) cell.blit(strip.sub(frames[q] * 32, 0, 32, 32), (q % 2) * 32, (q / 2) * 32);
        EXPECT_LE(window_spread(cell), 15.0) << name;
    }
}
