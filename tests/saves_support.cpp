#include "tests/saves_support.hpp"

#include <fstream>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/settings_file.hpp"
#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"

namespace engine {
void PrintTo(const Value& v, std::ostream* os) {
    *os << value_to_json(v);
}
}  // namespace engine

namespace saves_test {

void put_file(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

void SavesTest::SetUp() {
    WorldTest::SetUp();
    engine::set_data_dir(dir);
    engine::debug_log_clear();
}

void SavesTest::make_character(int width, int height) {
    Globals& g = globals();
    g.player_slot = 0;
    g.player_file_slot = 0;
    g.game_data = new_game_data();
    engine::Row creation = new_creation_data();
    creation[cd::chosen_name] = "Mira";
    g.player_array = new_player_array(creation);
    g.world_data = new_world_data();
    g.statistics = new_statistics();
    world_test::build_test_world(world_test::grass_map(width, height));
}

}  // namespace saves_test
