#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The developer's log: each line goes to stderr and into a ring of the most recent lines that
// tests can read. Lines are for whoever debugs the game, so never log anything secret: no account
// tokens or keys, no file contents, nothing of the player's beyond what the game itself shows.
void debug_log(std::string_view text);

// How many lines the ring keeps, and how long a line may be before it is cut (with "...").
constexpr std::size_t debug_log_capacity = 256;
constexpr std::size_t debug_log_line_limit = 4096;

// The kept lines, oldest first.
std::vector<std::string> debug_log_recent();
void debug_log_clear();
// Tests that provoke many failures may silence stderr; the ring keeps recording.
void debug_log_set_echo(bool to_stderr);

}  // namespace engine
