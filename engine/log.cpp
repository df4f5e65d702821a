#include "engine/log.hpp"

#include <cstdio>
#include <deque>

namespace engine {

namespace {

struct DebugLog {
    std::deque<std::string> lines;
    bool echo = true;
};

DebugLog& the_log() {
    static DebugLog log;
    return log;
}

}  // namespace

void debug_log(std::string_view text) {
    DebugLog& log = the_log();
    std::string line(text.substr(0, debug_log_line_limit));
    if (text.size() > debug_log_line_limit) line += "...";
    if (log.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (log.lines.size() == debug_log_capacity) log.lines.pop_front();
    log.lines.push_back(std::move(line));
}

std::vector<std::string> debug_log_recent() {
    const DebugLog& log = the_log();
    return {log.lines.begin(), log.lines.end()};
}

void debug_log_clear() {
    the_log().lines.clear();
}

void debug_log_set_echo(bool to_stderr) {
    the_log().echo = to_stderr;
}

}  // namespace engine
