#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.hpp"

namespace engine {

// The per-user writable folder that holds the settings and save slots, and the read-only folder
// of generated assets. The media layer sets both at start-up; tests and the harness point them at
// temporary folders. Both start empty, which means the current folder.
void set_data_dir(std::string path);
const std::string& data_dir();
void set_asset_dir(std::string path);
const std::string& asset_dir();

// Joins with exactly one separator between the parts; an empty part is skipped. A part's own
// leading separator does not make it absolute, so a joined name never escapes its folder root.
std::string path_join(std::string_view a, std::string_view b);
template <class... More>
std::string path_join(std::string_view a, std::string_view b, std::string_view c, More... more) {
    return path_join(path_join(a, b), c, more...);
}

// The name of a file's backup, kept beside it by atomic_write.
std::string backup_path(const std::string& path);

// Replaces the file at `path` so that a crash or power cut at any instant leaves a complete file:
// the bytes go to a temporary file in the same folder (every write checked, then flushed to disk),
// the current version is kept as backup_path(path), and the temporary file is renamed over the old
// one, after which the folder is flushed too. The target name always names either the old or the
// new contents. On failure the old file is left as it was and the temporary file is removed; a
// failure of the very last step (flushing the folder) is reported although the new contents are
// already in place. With keep_previous false the backup is left as it is and the current version
// is simply replaced (for a caller whose backup holds something older worth keeping).
Result atomic_write(const std::string& path, std::string_view bytes, bool keep_previous = true);

// The most any read takes in: far above the largest save (a 250-cell world's resource file is a
// few megabytes), far below what would exhaust memory.
constexpr std::size_t max_read_bytes = 256u << 20;

// Reads a whole file. A missing file gives a failure with not_found set. Only a regular file is
// read (a link is followed to what it names): a folder, a device or a named pipe is refused
// without waiting for a writer, and so is a file of more than `limit` bytes.
Result read_file(const std::string& path, std::string& bytes, std::size_t limit = max_read_bytes);
// At most the first `max_bytes` of a file, under the same rules; a longer file is not refused.
Result read_file_prefix(const std::string& path, std::size_t max_bytes, std::string& bytes);

// Decides whether a file's contents are usable (an INI or JSON parse, a size check).
using FileValidator = std::function<Result(std::string_view bytes)>;

// Reads `path`; when it is missing, unreadable or refused by `validate`, reads its backup instead.
// The debug log says which one was taken and why. `bytes` is set only on success; `used_backup`
// (when given) tells which file it came from. Fails with not_found set only when neither exists.
Result read_with_backup(const std::string& path, const FileValidator& validate, std::string& bytes,
                        bool* used_backup = nullptr);

// A text file read line by line; "\r\n" endings lose their '\r'; a final line without a line
// break counts, an empty file has no lines.
Result read_lines(const std::string& path, std::vector<std::string>& lines);

// True for regular files only.
bool file_exists(const std::string& path);
// Succeeds when the file is gone afterwards (also when it never existed). With `with_backup` its
// backup goes too, so that no load falls back to a file that was deleted on purpose.
Result file_delete(const std::string& path, bool with_backup = false);
bool directory_exists(const std::string& path);
// Creates the folder and any missing parents.
Result directory_create(const std::string& path);

// Tests only: makes a later step of atomic_write fail as if the system had refused it, to show
// what a full disk or a yanked card leaves behind.
namespace file_faults {
enum class Step { create_temp, write, sync_file, close_file, backup, replace, sync_folder };
// The `occurrence`-th time `step` is reached from now on (1 = the next time) fails, once.
// Data is written in chunks of write_chunk_bytes, so a large file reaches `write` several times.
void inject(Step step, int occurrence = 1);
void clear();
constexpr std::size_t write_chunk_bytes = 1 << 20;
}  // namespace file_faults

}  // namespace engine
