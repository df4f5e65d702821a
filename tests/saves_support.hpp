#pragma once

// Save and load tests: a world test (headless platform, the game's kinds) whose data folder is a
// fresh temporary folder, with a character in slot 0 standing on a small grass map.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/support/file_text.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/world_test_support.hpp"

namespace engine {
// Values in the saves' failure messages read as their JSON.
void PrintTo(const Value& v, std::ostream* os);
}  // namespace engine

namespace saves_test {

// Reads or replaces a whole file; "" when it cannot be read.
using test_support::file_text;
void put_file(const std::string& path, std::string_view text);

// Rewrites a sealed file's body and seals it again under its own serial, as a tool that knows the
// seal would: the load sees a sound file of the same save holding what `edit` made of it.
void reseal(const std::string& path, const std::function<std::string(const std::string& body)>& edit);
// A body with the value of `key` (the first line "key=...") replaced.
std::string with_value(const std::string& body, std::string_view key, std::string_view value);

// Runs `step`, which must not wait on anything: false when it has not finished within a few
// seconds. A named pipe at `fifo` (when given) is then opened for writing and closed again, which
// ends a read that waits on it, so a failing test ends too.
bool finishes_promptly(const std::function<void()>& step, const std::string& fifo = "");

class SavesTest : public world_test::WorldTest {
protected:
    void SetUp() override;

    // A named character in slot 0 on a width x height grass map of the overworld, the map loaded
    // as location 2.
    void make_character(int width = 6, int height = 4);

private:
    test_support::TempDir temp_{"quorlan_saves"};

protected:
    const std::string& dir = temp_.path();
};

}  // namespace saves_test
