#include "engine/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log.hpp"

namespace engine {

namespace {

std::string& data_dir_storage() {
    static std::string dir;
    return dir;
}

std::string& asset_dir_storage() {
    static std::string dir;
    return dir;
}

constexpr char separator = '/';

std::string system_error_text(int error) {
    return std::error_code(error, std::generic_category()).message();
}

Result errno_failure(const std::string& what, const std::string& path) {
    return Result::failure(what + " " + path + ": " + system_error_text(errno));
}

struct InjectedFault {
    bool armed = false;
    file_faults::Step step{};
    int countdown = 0;
};

InjectedFault& injected_fault() {
    static InjectedFault fault;
    return fault;
}

// True when a test asked this step to fail now; sets errno as the system would.
bool fault_here(file_faults::Step step) {
    InjectedFault& f = injected_fault();
    if (!f.armed || f.step != step || --f.countdown > 0) return false;
    f.armed = false;
    errno = EIO;
    return true;
}

std::string parent_dir(const std::string& path) {
    const auto slash = path.find_last_of(separator);
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// 0 when nothing is there, 1 for a regular file, -1 for anything else (a folder, a device).
int file_kind(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    return S_ISREG(st.st_mode) ? 1 : -1;
}

// Writes everything, resuming after interruptions and short writes.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t chunk = std::min(bytes.size(), file_faults::write_chunk_bytes);
        if (fault_here(file_faults::Step::write)) return false;
        const ssize_t n = ::write(fd, bytes.data(), chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

Result sync_folder(const std::string& dir) {
    if (fault_here(file_faults::Step::sync_folder)) return errno_failure("cannot flush folder", dir);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno_failure("cannot open folder", dir);
    int rc = ::fsync(fd);
    // Some file systems cannot flush a folder at all; the rename is then as durable as it gets.
    if (rc != 0 && (errno == EINVAL || errno == ENOTSUP)) rc = 0;
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return rc == 0 ? Result::success() : errno_failure("cannot flush folder", dir);
}

// Makes backup_path(path) hold the current version of path, which must exist. A hard link keeps
// the target name in place throughout; where links are not supported the old file is renamed
// instead, leaving the target name briefly free while the backup is complete.
Result keep_backup(const std::string& path, bool& renamed_away) {
    renamed_away = false;
    const std::string backup = backup_path(path);
    const std::string linking = backup + ".tmp";
    if (fault_here(file_faults::Step::backup)) return errno_failure("cannot keep backup of", path);
    ::unlink(linking.c_str());
    if (::link(path.c_str(), linking.c_str()) == 0) {
        if (::rename(linking.c_str(), backup.c_str()) == 0) {
            // A backup that already is the same file (a write cut short after this step left the
            // two names on one file) makes the rename do nothing and leaves the link behind.
            ::unlink(linking.c_str());
            return Result::success();
        }
        Result r = errno_failure("cannot keep backup of", path);
        ::unlink(linking.c_str());
        return r;
    }
    if (::rename(path.c_str(), backup.c_str()) == 0) {
        renamed_away = true;
        return Result::success();
    }
    return errno_failure("cannot keep backup of", path);
}

}  // namespace

void set_data_dir(std::string path) {
    data_dir_storage() = std::move(path);
}

const std::string& data_dir() {
    return data_dir_storage();
}

void set_asset_dir(std::string path) {
    asset_dir_storage() = std::move(path);
}

const std::string& asset_dir() {
    return asset_dir_storage();
}

std::string path_join(std::string_view a, std::string_view b) {
    while (a.size() > 1 && a.back() == separator) a.remove_suffix(1);
    while (!b.empty() && b.front() == separator) b.remove_prefix(1);
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string joined(a);
    if (joined.back() != separator) joined += separator;
    joined += b;
    return joined;
}

std::string backup_path(const std::string& path) {
    return path + ".bak";
}

Result atomic_write(const std::string& path, std::string_view bytes, bool keep_previous) {
    using file_faults::Step;
    if (path.empty() || path.back() == separator) return Result::failure("no file name in '" + path + "'");
    const std::string dir = parent_dir(path);
    const int existing = file_kind(path);
    if (existing < 0) return Result::failure("not a regular file: " + path);

    std::string temp = path + ".tmp.XXXXXX";
    int fd = -1;
    if (!fault_here(Step::create_temp)) fd = ::mkstemp(temp.data());
    if (fd < 0) return errno_failure("cannot create a temporary file for", path);

    auto abandon = [&](const char* what) {
        Result r = errno_failure(what, path);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        debug_log("atomic_write: " + r.error);
        return r;
    };
    if (!write_all(fd, bytes)) return abandon("cannot write");
    if (fault_here(Step::sync_file) || ::fsync(fd) != 0) return abandon("cannot flush");
    const bool close_failed = fault_here(Step::close_file) || ::close(fd) != 0;
    fd = -1;
    if (close_failed) return abandon("cannot close");

    bool renamed_away = false;
    if (existing > 0 && keep_previous) {
        Result kept = keep_backup(path, renamed_away);
        if (!kept) {
            ::unlink(temp.c_str());
            debug_log("atomic_write: " + kept.error);
            return kept;
        }
    }
    if (fault_here(Step::replace) || ::rename(temp.c_str(), path.c_str()) != 0) {
        Result r = errno_failure("cannot replace", path);
        ::unlink(temp.c_str());
        if (renamed_away) ::rename(backup_path(path).c_str(), path.c_str());
        debug_log("atomic_write: " + r.error);
        return r;
    }
    Result synced = sync_folder(dir);
    if (!synced) {
        synced.error = "new contents of " + path + " are in place, but " + synced.error;
        debug_log("atomic_write: " + synced.error);
    }
    return synced;
}

namespace {

// Reads up to `limit` bytes of a regular file; `over_limit` tells whether there was more.
Result read_regular(const std::string& path, std::size_t limit, std::string& bytes, bool& over_limit) {
    over_limit = false;
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Result::missing("no file " + path);
        return errno_failure("cannot open", path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result::failure("not a regular file: " + path);
    }
    std::string data;
    data.reserve(std::min(static_cast<std::size_t>(st.st_size), limit));
    char buffer[1 << 16];
    // One byte past the limit tells a file that is too long from one that fits exactly; the size
    // stat gives is not trusted, since the file may grow while it is read.
    while (data.size() <= limit) {
        const std::size_t want = std::min(sizeof buffer, limit + 1 - data.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Result r = errno_failure("cannot read", path);
            ::close(fd);
            return r;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (data.size() > limit) {
        over_limit = true;
        data.resize(limit);
    }
    bytes = std::move(data);
    return Result::success();
}

}  // namespace

Result read_file(const std::string& path, std::string& bytes, std::size_t limit) {
    std::string data;
    bool over_limit = false;
    Result r = read_regular(path, limit, data, over_limit);
    if (!r) return r;
    if (over_limit) return Result::failure("larger than " + std::to_string(limit) + " bytes: " + path);
    bytes = std::move(data);
    return r;
}

Result read_file_prefix(const std::string& path, std::size_t max_bytes, std::string& bytes) {
    bool over_limit = false;
    return read_regular(path, max_bytes, bytes, over_limit);
}

Result read_with_backup(const std::string& path, const FileValidator& validate, std::string& bytes,
                        bool* used_backup) {
    auto attempt = [&](const std::string& name, std::string& out) {
        Result r = read_file(name, out);
        if (r && validate) {
            r = validate(out);
            if (!r) r.error = name + " refused: " + r.error;
        }
        return r;
    };
    std::string data;
    const Result first = attempt(path, data);
    if (first) {
        bytes = std::move(data);
        if (used_backup) *used_backup = false;
        return first;
    }
    const std::string backup = backup_path(path);
    const Result second = attempt(backup, data);
    if (second) {
        // A missing main file with a backup is a crash between the steps of a write without links.
        debug_log("read_with_backup: " + first.error + "; loaded " + backup);
        bytes = std::move(data);
        if (used_backup) *used_backup = true;
        return second;
    }
    if (first.not_found && second.not_found) return Result::missing("no file " + path);
    if (!first.not_found) debug_log("read_with_backup: " + first.error);
    if (!second.not_found) debug_log("read_with_backup: " + second.error);
    return Result::failure(first.not_found ? second.error : first.error);
}

Result read_lines(const std::string& path, std::vector<std::string>& lines) {
    std::string data;
    Result r = read_file(path, data);
    if (!r) return r;
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::size_t stop = end;
        if (stop > start && data[stop - 1] == '\r') --stop;
        out.emplace_back(data, start, stop - start);
        start = end + 1;
    }
    lines = std::move(out);
    return r;
}

bool file_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Result file_delete(const std::string& path, bool with_backup) {
    Result r;
    auto remove = [&](const std::string& name) {
        if (::unlink(name.c_str()) != 0 && errno != ENOENT && r.ok) r = errno_failure("cannot delete", name);
    };
    remove(path);
    if (with_backup) remove(backup_path(path));
    return r;
}

bool directory_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Result directory_create(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return Result::failure("cannot create folder " + path + ": " + ec.message());
    if (!directory_exists(path)) return Result::failure("not a folder: " + path);
    return Result::success();
}

namespace file_faults {

void inject(Step step, int occurrence) {
    injected_fault() = InjectedFault{true, step, occurrence < 1 ? 1 : occurrence};
}

void clear() {
    injected_fault() = InjectedFault{};
}

}  // namespace file_faults

}  // namespace engine
