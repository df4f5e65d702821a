#include "engine/log.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DebugLog, KeepsTheMostRecentLinesCut) {
    engine::debug_log_set_echo(false);
    engine::debug_log_clear();
    for (std::size_t i = 0; i < engine::debug_log_capacity + 5; ++i) engine::debug_log("line " + std::to_string(i));
    engine::debug_log(std::string(engine::debug_log_line_limit + 100, 'x'));
    const auto lines = engine::debug_log_recent();
    ASSERT_EQ(lines.size(), engine::debug_log_capacity);
    EXPECT_EQ(lines.front(), "line 6");
    EXPECT_EQ(lines.back(), std::string(engine::debug_log_line_limit, 'x') + "...");
    engine::debug_log_clear();
    EXPECT_TRUE(engine::debug_log_recent().empty());
    engine::debug_log_set_echo(true);
}

}  // namespace
