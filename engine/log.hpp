#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The developer's log. Every line goes into a ring of the most recent lines that tests can read
// and, once debug_log_open has named a folder, into the log file there. Only warnings reach the
// terminal as well, so a game that runs as it should leaves the terminal quiet. Lines are for
// whoever debugs the game, so never log anything secret: no account tokens or keys, no file
// contents, nothing of the player's beyond what the game itself shows.
void debug_log(std::string_view text);
// Something went wrong that whoever runs the game should hear of (a save that failed, an image that
// did not load): logged as above and also written to stderr.
void log_warning(std::string_view text);

// How many lines the ring keeps, and how long a line may be before it is cut (with "...").
constexpr std::size_t debug_log_capacity = 256;
constexpr std::size_t debug_log_line_limit = 4096;

// The log file: debug_log.txt in the given folder (the data folder), started afresh by every run;
// the previous run's file is kept beside it as debug_log_previous.txt. The lines logged before it
// was opened come first. A run writes at most debug_log_file_limit bytes to it. Only a regular
// file is written (never through a link or into a pipe); false when none can be opened, and the
// log then goes on without a file.
constexpr const char* debug_log_file_name = "debug_log.txt";
constexpr const char* debug_log_previous_name = "debug_log_previous.txt";
constexpr std::size_t debug_log_file_limit = 4u << 20;
bool debug_log_open(const std::string& folder);
void debug_log_close();
// The log file's path, "" while there is none.
const std::string& debug_log_path();

// The kept lines, oldest first.
std::vector<std::string> debug_log_recent();
void debug_log_clear();
// Tests that provoke many warnings may silence stderr; the ring and the file keep recording.
void debug_log_set_echo(bool to_stderr);

}  // namespace engine
