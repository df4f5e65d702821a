/*
 * Sets up and tampers with the files and globals that the save tests work on. The fixture points
 * the engine's data folder at the test's own temporary folder before the test body runs, so save
 * paths asked for afterwards resolve there. Files are edited as text, with or without a seal, and
 * a step that may block runs on a thread of its own.
 */
#include "tests/saves_support.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/save_paths.hpp"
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

void reseal(const std::string& path, const std::function<std::string(const std::string& body)>& edit) {
    std::string body, serial;
    ASSERT_TRUE(unseal_save_text(file_text(path), body, serial)) << path;
    put_file(path, seal_save_text(edit(body), serial));
}

// The line break put in front lets a key on the first line match too. It shifts positions by one,
// so `at` is also where the key starts in `body`: in "[p]\na=1\n" the key a gives 4, and its value
// starts at 4 + 1 + 1 = 6.
std::string with_value(const std::string& body, std::string_view key, std::string_view value) {
    const std::string line_start = "\n" + std::string(key) + "=";
    const auto at = ("\n" + body).find(line_start);
    EXPECT_NE(at, std::string::npos) << key;
    if (at == std::string::npos) return body;
    const std::size_t value_start = at + key.size() + 1;
    const std::size_t end = body.find('\n', value_start);
    return body.substr(0, value_start) + std::string(value) + (end == std::string::npos ? "" : body.substr(end));
}

bool finishes_promptly(const std::function<void()>& step, const std::string& fifo) {
    auto done = std::async(std::launch::async, step);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    if (!fifo.empty()) {
        // Without O_NONBLOCK this open would itself hang when no reader has the pipe open.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    done.wait();
    return false;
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
