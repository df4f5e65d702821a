/*
 * Cuts each logged line to length, writes it to the open log file if there is one, and keeps it in
 * a bounded queue in memory. Warnings take the same path with a prefix in the file and an optional
 * copy on stderr. All functions share one state object, and opening a file replays the queue into
 * it, so lines logged earlier are not lost.
 */
#include "engine/log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <deque>

#include "engine/files.hpp"

namespace engine {

namespace {

constexpr std::string_view warning_prefix = "warning: ";
constexpr std::string_view file_full_line = "(the debug log is full; later lines are left out)\n";

// A negative fd means no file is open. Once full is set, to_file drops every line, even one short
// enough to fit, until the next successful debug_log_open.
struct DebugLog {
    std::deque<std::string> lines;
    bool echo = true;
    int fd = -1;
    std::string path;
    std::size_t written = 0;
    bool full = false;
};

// Built on first use, so code that logs during static initialisation finds it ready.
DebugLog& the_log() {
    static DebugLog log;
    return log;
}

// A write may take only part of the bytes, so the loop goes on with the rest and retries when a
// signal interrupts it. Any other failure drops what remains without telling the caller.
void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// One line into the file, unbuffered, so that a crash loses nothing already logged.
void to_file(DebugLog& log, std::string_view prefix, std::string_view line) {
    if (log.fd < 0 || log.full) return;
    std::string text;
    text.reserve(prefix.size() + line.size() + 1);
    text += prefix;
    text += line;
    text += '\n';
    if (log.written + text.size() > debug_log_file_limit) {
        log.full = true;
        write_all(log.fd, file_full_line);
        return;
    }
    write_all(log.fd, text);
    log.written += text.size();
}

// A text of exactly 4096 bytes stays whole; a longer one becomes 4096 bytes plus the three dots.
std::string cut(std::string_view text) {
    std::string line(text.substr(0, debug_log_line_limit));
    if (text.size() > debug_log_line_limit) line += "...";
    return line;
}

void keep(DebugLog& log, std::string line) {
    if (log.lines.size() == debug_log_capacity) log.lines.pop_front();
    log.lines.push_back(std::move(line));
}

}  // namespace

void debug_log(std::string_view text) {
    DebugLog& log = the_log();
    std::string line = cut(text);
    // The file comes first because keep takes the line by move.
    to_file(log, {}, line);
    keep(log, std::move(line));
}

void log_warning(std::string_view text) {
    DebugLog& log = the_log();
    std::string line = cut(text);
    if (log.echo) {
        std::string out = "quorlan: ";
        out += warning_prefix;
        out += line;
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stderr);
    }
    to_file(log, warning_prefix, line);
    keep(log, std::move(line));
}

bool debug_log_open(const std::string& folder) {
    debug_log_close();
    DebugLog& log = the_log();
    const std::string path = path_join(folder, debug_log_file_name);
    struct stat st {};
    // lstat looks at the entry itself, so a link is not renamed. The old file must leave this
    // path, by rename or else by unlink, because O_EXCL refuses an existing name.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::rename(path.c_str(), path_join(folder, debug_log_previous_name).c_str()) != 0)
        ::unlink(path.c_str());
    // O_NOFOLLOW and O_NONBLOCK: a link or a pipe put in the file's place is never written through
    // or waited on; O_EXCL makes sure the file is the new one made here.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    log.fd = fd;
    log.path = path;
    log.written = 0;
    log.full = false;
    // The fields above must be set first, since to_file reads them. It leaves the queue alone, so
    // this iteration stays valid.
    for (const std::string& line : log.lines) to_file(log, {}, line);
    return true;
}

// Resetting fd makes a second call harmless and turns to_file into a no-op; the kept lines stay.
void debug_log_close() {
    DebugLog& log = the_log();
    if (log.fd >= 0) ::close(log.fd);
    log.fd = -1;
    log.path.clear();
}

const std::string& debug_log_path() {
    return the_log().path;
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
