/*
 * Turns a slot number into the paths of its files, and wraps each file's text in a seal that shows
 * damage and names the save it came from. write_save_file seals a body and hands it to
 * engine::atomic_write; read_save_file loads the file and, if needed, its backup, unseals them and
 * picks one by seal, body check and serial. Serials tie the files of one save together:
 * new_save_serial makes them from the clock and the last value in the globals, and
 * keep_committed_copy compares them before a file is rewritten. The remaining functions delete or
 * probe a slot's files and bring stored numbers and names within their limits.
 */
#include "core/save_paths.hpp"

#include <dirent.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/globals.hpp"
#include "engine/files.hpp"
#include "engine/ini.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/strings.hpp"

namespace {

constexpr std::string_view save_folder = "save_data";
// Part of the file format. unseal_save_text recognises a sealed file by either seal line, so
// changing this prefix alone would get existing files refused as damaged: their check line would
// still mark them as sealed.
constexpr std::string_view header_prefix = "; save ";
constexpr std::string_view check_prefix = "; check ";
// Bounds both the serials accepted and the bytes header_serial_of reads. new_save_serial makes 16
// digits, so there is room to spare.
constexpr std::size_t serial_max_chars = 32;

// map_file returns a reference, so its "no such file" answer has to be an object that outlives the
// call.
const std::string no_path;

// K runs on from dungeons to caves and does not start again at 0: location 3 gives K = 0 and
// location 30, a cave, gives K = 27. The column indexes the name arrays unchecked, so callers must
// keep it within 0 to 2. The info column takes the data extension, the other two the text
// extension.
std::string map_file_name(int location, int column) {
    static constexpr std::array<const char*, 3> overworld{"world_data_map", "world_data_terrain", "world_data_resource"};
    static constexpr std::array<const char*, 3> dungeon{"dungeon_data_", "dungeon_data_terrain_", "dungeon_data_resource_"};
    static constexpr std::array<const char*, 3> cave{"cave_data_", "cave_data_terrain_", "cave_data_resource_"};
    const Globals& g = globals();
    const std::string& extension = column == map_info_column ? g.data_extension : g.text_extension;
    const auto c = static_cast<std::size_t>(column);
    if (location == loc_overworld) return overworld[c] + extension;
    const std::string k = std::to_string(location - 3);
    if (location <= loc_dungeon_last) return dungeon[c] + k + extension;
    return cave[c] + k + extension;
}

// A check of the file's bytes, eight at a time. It guards against damage, not against forgery.
std::uint64_t text_check(std::string_view text) {
    // The size goes into the start value because the tail is padded with zero bits: without it a
    // text ending in a zero byte could get the same check as the text without that byte.
    std::uint64_t h = 0x243F6A8885A308D3ull ^ text.size();
    std::size_t i = 0;
    // Each step can be undone (an xor, a multiplication by an odd number, an xor with a right
    // shift), so two different states stay different when the same words follow. Two texts of
    // equal size that differ within a single eight-byte word therefore always get different
    // checks.
    auto mix = [&](std::uint64_t w) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    };
    for (; i + 8 <= text.size(); i += 8) {
        // Copied with memcpy because the text need not be aligned for a 64-bit read.
        std::uint64_t w = 0;
        std::memcpy(&w, text.data() + i, 8);
        mix(w);
    }
    // The last 0 to 7 bytes, lowest byte first: "ab" gives 0x6261. The cast to unsigned char keeps
    // a byte of 0x80 or more from being sign-extended over the higher bytes. The tail is mixed
    // even when it is zero.
    std::uint64_t tail = 0;
    for (std::size_t k = 0; i + k < text.size(); ++k)
        tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i + k])) << (8 * k);
    mix(tail);
    mix(h >> 17);
    return h;
}

// Fills from the right, four bits at a time, always to 16 digits: 255 becomes "00000000000000ff".
// The fixed width and lower case let checks and serials be compared as text.
std::string hex64(std::uint64_t v) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = digits[v & 15];
    return out;
}

// Upper case is refused because serials are compared as text. An empty one is refused because ""
// stands for "no serial" everywhere else here.
bool serial_text_valid(std::string_view s) {
    if (s.empty() || s.size() > serial_max_chars) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Whether a line starts with `prefix` but for at most two bytes.
bool resembles(std::string_view line, std::string_view prefix) {
    if (line.size() < prefix.size()) return line.starts_with(prefix);
    // Counts differing positions, with no allowance for shifted text: "; sabe 1f" differs from ";
    // save " in one place and passes, while "[player]" differs in far more than two.
    int differences = 0;
    for (std::size_t i = 0; i < prefix.size(); ++i) differences += line[i] != prefix[i];
    return differences <= 2;
}

// Without a line break the whole text comes back, which is how header_serial_of notices that a
// line did not end within what it read.
std::string_view first_line(std::string_view text) {
    const auto end = text.find('\n');
    return end == std::string_view::npos ? text : text.substr(0, end);
}

// The serial in a file's first line, "" when the file is missing, unsealed or unreadable. Reads
// only as much of the file as a first line can hold, and nothing but a regular file.
std::string header_serial_of(const std::string& path) {
    std::string start;
    if (!engine::read_file_prefix(path, header_prefix.size() + serial_max_chars + 1, start)) return {};
    const std::string_view line = first_line(start);
    // A line as long as everything read has no line break in it: it is cut off or longer than a
    // valid first line, so its serial could be incomplete.
    if (!line.starts_with(header_prefix) || line.size() == start.size()) return {};
    const std::string_view serial = line.substr(header_prefix.size());
    return serial_text_valid(serial) ? std::string(serial) : std::string();
}

}  // namespace

// The reference points into this table (or to no_path), so a path taken from a temporary table
// must be copied before that table is gone.
const std::string& FileLocation::map_file(int location, int column) const {
    if (!location_valid(location) || column < 0 || column > map_resource_column) return no_path;
    return maps[static_cast<std::size_t>(location)][static_cast<std::size_t>(column)];
}

bool save_slot_valid(int slot) {
    return slot >= 0 && slot < save_slot_count;
}

const std::string& save_data_root() {
    return engine::data_dir();
}

std::string save_slot_directory(int slot) {
    if (!save_slot_valid(slot)) return {};
    return engine::path_join(save_data_root(), save_folder, "player_" + std::to_string(slot));
}

// Built anew on each call from the extensions in the globals; no file is touched, and a path in
// the table says nothing about whether the file exists.
FileLocation player_save_file_locations(int slot) {
    FileLocation table;
    if (!save_slot_valid(slot)) return table;
    table.slot_directory = save_slot_directory(slot);
    table.player_file = engine::path_join(table.slot_directory, "player_data" + globals().data_extension);
    table.gui_file = engine::path_join(table.slot_directory, "gui_data" + globals().data_extension);
    for (int location = loc_overworld; location <= loc_cave_last; ++location)
        for (int column = map_info_column; column <= map_resource_column; ++column)
            table.maps[static_cast<std::size_t>(location)][static_cast<std::size_t>(column)] =
                engine::path_join(table.slot_directory, map_file_name(location, column));
    return table;
}

bool slot_occupied(int slot) {
    if (!save_slot_valid(slot)) return false;
    const std::string player = player_save_file_locations(slot).player_file;
    return engine::file_exists(player) || engine::file_exists(engine::backup_path(player));
}

engine::Result ensure_slot_directory(int slot) {
    if (!save_slot_valid(slot)) return engine::Result::failure("no save slot " + std::to_string(slot));
    return engine::directory_create(save_slot_directory(slot));
}

engine::Result delete_slot_files(int slot) {
    // A slot number out of range also ends here as a success, since slot_occupied answers false
    // for it.
    if (!slot_occupied(slot)) return engine::Result::success();
    const FileLocation table = player_save_file_locations(slot);
    engine::Result result;
    auto remove = [&](const std::string& path) {
        const engine::Result r = engine::file_delete(path, true);
        // Keeps the first error but carries on, so one stubborn file does not leave the others
        // behind.
        if (!r && result) result = r;
    };
    // Every level's files go, whether or not its info file is there: a terrain or resource file
    // left behind would otherwise meet the next character of the slot.
    for (int location = loc_overworld; location <= loc_cave_last; ++location)
        for (int column = map_info_column; column <= map_resource_column; ++column)
            remove(table.map_file(location, column));
    remove(table.gui_file);
    // With anything left over, the player file must stay: without it slot_occupied would answer
    // false and a second attempt would return at the top without deleting the rest.
    if (!result) return result;
    remove(table.player_file);
    remove_stray_temporaries(table.slot_directory);
    return result;
}

void scr_delete_character() {
    const int slot = globals().player_slot;
    if (const engine::Result r = delete_slot_files(slot); !r)
        engine::log_warning("Slot " + std::to_string(slot) + " not deleted: " + r.error);
}

// Nanoseconds since the clock's epoch, pushed past the last serial when the clock has not advanced
// or was set back: with a last serial of 1000 and a clock reading of 990 the result is 1001. The
// new value is stored at once, so two calls in a row never give the same serial.
std::string new_save_serial() {
    Globals& g = globals();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    auto serial = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    if (serial <= g.last_save_serial) serial = g.last_save_serial + 1;
    g.last_save_serial = serial;
    return hex64(serial);
}

// A "" from here, passed to read_save_file as the expected serial, means that any sound copy will
// do.
std::string map_serial(const std::map<int, std::string>& serials, int location) {
    const auto found = serials.find(location);
    return found == serials.end() ? std::string() : found->second;
}

// Serial "1f" and body "a=1" give the lines "; save 1f", "a=1" and "; check " with 16 digits. The
// line break added after the body puts the check on a line of its own, so such a body reads back
// one line break longer. The serial is not examined here; write_save_file does that first.
std::string seal_save_text(std::string_view body, std::string_view serial) {
    std::string text;
    text.reserve(body.size() + 64);
    text += header_prefix;
    text += serial;
    text += '\n';
    text += body;
    if (!body.empty() && body.back() != '\n') text += '\n';
    // Taken before the check line is added, so it covers the first line and the body with its
    // final line break. unseal_save_text must hash exactly the same range.
    const std::uint64_t check = text_check(text);
    text += check_prefix;
    text += hex64(check);
    text += '\n';
    return text;
}

// body and serial are written only on success; after a refusal they hold what they held before.
engine::Result unseal_save_text(std::string_view text, std::string& body, std::string& serial) {
    // An empty file is refused rather than read as an unsealed empty text, so that read_save_file
    // goes on to the backup.
    if (text.empty()) return engine::Result::failure("empty file");
    // A file cut within its first few bytes, such as "; sa", is too short for resembles to
    // recognise and would otherwise pass as unsealed text.
    if (text.size() < header_prefix.size() && header_prefix.substr(0, text.size()) == text)
        return engine::Result::failure("cut off (no check line)");
    const std::string_view line = first_line(text);
    // Trailing line breaks are dropped only for this look at the last line; the seal itself is
    // tested on the untrimmed text further down.
    std::string_view trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.remove_suffix(1);
    const auto last_break = trimmed.rfind('\n');
    const std::string_view last_line = last_break == std::string_view::npos ? trimmed : trimmed.substr(last_break + 1);
    // A seal line with a byte or two damaged still marks a sealed file, which is then refused as
    // damaged rather than read as a text some other tool wrote.
    const bool sealed = resembles(line, header_prefix) || resembles(last_line, check_prefix);
    if (!sealed) {
        body.assign(text);
        serial.clear();
        return engine::Result::success();
    }
    if (!line.starts_with(header_prefix)) return engine::Result::failure("damaged first line");
    const std::string_view header_serial = line.substr(header_prefix.size());
    if (!serial_text_valid(header_serial)) return engine::Result::failure("damaged first line");
    // The check line is the last line, and ends the file.
    if (text.back() != '\n' || text.size() < 2) return engine::Result::failure("cut off (no check line)");
    // Starts before the final line break to find the one that opens the last line. In "ab\ncd\n"
    // (6 bytes) the search from index 4 finds index 2, and the last line is the 2 bytes from index
    // 3. The size test above keeps the subtraction from wrapping.
    const std::size_t last_start = text.rfind('\n', text.size() - 2);
    // Equality with line.size() is allowed: the break found is then the one ending the first line,
    // and the body is empty.
    if (last_start == std::string_view::npos || last_start < line.size())
        return engine::Result::failure("cut off (no check line)");
    const std::string_view last = text.substr(last_start + 1, text.size() - last_start - 2);
    if (!last.starts_with(check_prefix)) return engine::Result::failure("cut off (no check line)");
    const std::string_view sealed_part = text.substr(0, last_start + 1);
    // The whole rest of the line must match, so extra characters after the 16 digits fail as well.
    if (last.substr(check_prefix.size()) != hex64(text_check(sealed_part))) return engine::Result::failure("check failed");
    body.assign(sealed_part.substr(line.size() + 1));
    serial.assign(header_serial);
    return engine::Result::success();
}

engine::Result write_save_file(const std::string& path, std::string_view body, std::string_view serial,
                               bool keep_previous) {
    // Refused before anything is written, since unseal_save_text would reject a file with such a
    // serial.
    if (!serial_text_valid(serial)) return engine::Result::failure("no save serial for " + path);
    return engine::atomic_write(path, seal_save_text(body, serial), keep_previous);
}

engine::Result read_save_file(const std::string& path, std::string_view expected_serial, const SaveBodyCheck& check,
                              SaveFileRead& out, bool backup_only) {
    // One candidate on disk. `state` holds the outcome so far: first of reading, then of
    // unsealing, then of the caller's check. `tried` says the copy has already been through take.
    struct Copy {
        std::string name;
        bool backup = false;
        bool read = false, tried = false;
        engine::Result state;
        std::string body, serial;
    };
    std::array<Copy, 2> copies;
    copies[0].name = path;
    copies[1].name = engine::backup_path(path);
    copies[1].backup = true;
    auto load = [&](Copy& copy) {
        if (copy.read) return;
        copy.read = true;
        // Marking the file as missing keeps both loops and the error text below away from it, so
        // with backup_only a missing backup alone gives not_found.
        if (backup_only && !copy.backup) {
            copy.state = engine::Result::missing("passed over");
            return;
        }
        std::string text;
        copy.state = engine::read_file(copy.name, text);
        if (copy.state) copy.state = unseal_save_text(text, copy.body, copy.serial);
    };
    // Runs the caller's check and, if it accepts, fills `out`. A rejection replaces the copy's
    // state, so it is not chosen later and its reason reaches the final error.
    auto take = [&](Copy& copy) {
        copy.tried = true;
        if (check) {
            engine::Result accepted = check(copy.body);
            if (!accepted) {
                copy.state = engine::Result::failure(accepted.error);
                return false;
            }
        }
        // If the file's state is still good when the backup is taken, the file was sound but
        // carried another serial than the expected one, hence "of an unfinished save".
        if (copy.backup && !backup_only) {
            const Copy& file = copies[0];
            const std::string why = file.state.not_found ? std::string("missing")
                                    : file.state         ? std::string("of an unfinished save")
                                                         : "damaged (" + file.state.error + ")";
            // A crash leaves a missing or unfinished file by design; damage is worth a warning.
            const std::string line = "Save file " + path + " " + why + "; its backup was loaded";
            if (file.state.not_found || file.state) engine::debug_log(line);
            else engine::log_warning(line);
        }
        if (!expected_serial.empty() && copy.serial != expected_serial)
            engine::debug_log("Save file " + copy.name + " is not of the save the player file names; loaded as the best copy left");
        out.serial = copy.serial;
        out.used_backup = copy.backup;
        return true;
    };
    // An example of the choice: with "b" expected, a sound file of "c" and a backup of "b", the
    // file is skipped and the backup taken. Were the backup damaged, the second loop would return
    // to the file of "c".
    auto matches = [&](const Copy& copy) { return expected_serial.empty() || copy.serial == expected_serial; };

    // The committed copy first (the file, then its backup); then any sound copy.
    for (Copy& copy : copies) {
        load(copy);
        if (copy.state && matches(copy) && take(copy)) return engine::Result::success();
    }
    // Both copies have been loaded by now. Those left with a good state are sound but of another
    // save; `tried` keeps the check from running twice on one body.
    for (Copy& copy : copies)
        if (copy.state && !copy.tried && take(copy)) return engine::Result::success();
    if (copies[0].state.not_found && copies[1].state.not_found) return engine::Result::missing("no file " + path);
    std::string why;
    // A good copy would have returned above, so each copy named here has an error to show.
    for (const Copy& copy : copies)
        if (!copy.state.not_found) why += (why.empty() ? "" : "; ") + copy.name + ": " + copy.state.error;
    engine::debug_log("Save file " + path + " unreadable: " + why);
    return engine::Result::failure(why);
}

void keep_committed_copy(const std::string& path, std::string_view committed_serial) {
    // Without this an empty serial would equal the "" that header_serial_of gives for a missing or
    // unsealed file.
    if (committed_serial.empty()) return;
    if (header_serial_of(path) == committed_serial) return;
    // The file goes only when the backup is seen to carry the committed serial; otherwise it may
    // be the best copy left and stays. With "b" committed, a file of "c" over a backup of "b" is
    // removed, but over a backup of "a" it is kept.
    if (header_serial_of(engine::backup_path(path)) != committed_serial) return;
    if (const engine::Result r = engine::file_delete(path); !r) engine::debug_log("keep_committed_copy: " + r.error);
}

void remove_stray_temporaries(const std::string& directory) {
    DIR* dir = ::opendir(directory.c_str());
    if (!dir) return;
    // Names are gathered first and deleted after the folder is closed, so the listing is not
    // changed while it is being read.
    std::vector<std::string> stray;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // atomic_write's temporaries end in ".tmp.XXXXXX", its backup links in ".bak.tmp".
        const auto tmp = name.rfind(".tmp.");
        // The suffix must be exactly six characters and end the name: in "gui_data.ini.tmp.a1B2c3"
        // the mark starts at 12, and 12 + 5 + 6 is the full length of 23.
        const bool temporary = tmp != std::string_view::npos && tmp + 5 + 6 == name.size();
        const bool link = name.size() > 8 && name.ends_with(".bak.tmp");
        if (temporary || link) stray.emplace_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stray) engine::file_delete(engine::path_join(directory, name));
}

std::string shortest_text(double value) {
    char buffer[32];
    // to_chars ignores the locale, so the decimal mark is always a point. The shortest form of a
    // double takes at most 24 characters, which the buffer holds.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

// Rounds before clamping: under a whole-number rule of 0 to 10, 2.5 becomes 3 and 10.6 becomes 11,
// then 10. The fallback is taken as given and not clamped, so callers must pass one that obeys the
// rule; lo must not exceed hi.
bool fit_stored_number(double& value, const StoredNumber& rule, double fallback) {
    const double before = value;
    if (!std::isfinite(value)) value = fallback;
    else value = std::clamp(rule.whole ? std::round(value) : value, rule.lo, rule.hi);
    // -0 is stored as 0, so a rule that keeps to whole numbers never writes "-0".
    if (value == 0) value = 0;
    // The sign is compared too because -0 == 0 is true: turning -0 into 0 must count as a change.
    // A NaN equals nothing, so it always counts as one.
    return !(value == before && std::signbit(value) == std::signbit(before));
}

double read_stored_number(const engine::IniFile& ini, std::string_view section, std::string_view key,
                          const StoredNumber& rule, double fallback, std::string_view file, int& changes) {
    // A missing key is no damage: files other tools wrote may leave keys out.
    if (!ini.key_exists(section, key)) return fallback;
    // Starts as NaN so that, unless the conversion stores a number, fit_stored_number finds no
    // finite value and takes the fallback.
    double value = std::nan("");
    engine::real_from_text(ini.read_text(section, key, ""), value);
    const double stored = value;
    if (!fit_stored_number(value, rule, fallback)) return value;
    // Added to and never reset here, so a caller can run one counter through many keys.
    ++changes;
    const std::string what = std::isfinite(stored) ? "holds " + shortest_text(stored) : "holds no number";
    engine::debug_log(std::string(file) + ": " + std::string(section) + "." + std::string(key) + " " + what + "; " +
                      shortest_text(value) + " taken");
    return value;
}

// Plain byte ranges rather than isalnum, so the locale plays no part. Bytes of 0x80 and above
// match nothing, so a UTF-8 character outside ASCII disappears whole.
bool player_name_char_allowed(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == ' ' || c == '-' ||
           c == '_';
}

std::string player_name_filtered(std::string_view text) {
    std::string out;
    for (char c : text)
        if (player_name_char_allowed(c)) out += c;
    return out;
}

std::string player_name_from_file(std::string_view stored, std::string_view file) {
    std::string name;
    for (char c : stored) {
        // Spaces are dropped while the name is still empty, which also covers a space that follows
        // refused characters.
        if (!player_name_char_allowed(c) || (name.empty() && c == ' ')) continue;
        name += c;
        // Every allowed character is one byte; a few past the limit leave room for trailing spaces.
        if (name.size() > static_cast<std::size_t>(player_name_max_chars)) break;
    }
    // Cut first, trimmed after, because the cut can expose a space: "  Ann Marie Lee" is collected
    // up to "Ann Marie L" (11 characters), cut to "Ann Marie " and trimmed to "Ann Marie".
    if (name.size() > static_cast<std::size_t>(player_name_max_chars))
        name.resize(static_cast<std::size_t>(player_name_max_chars));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name != stored) {
        engine::debug_log(std::string(file) + ": a name of " + std::to_string(stored.size()) + " bytes " +
                          (name.empty() ? std::string("holds no allowed character; it is left empty")
                                        : "is cut to the " + std::to_string(name.size()) +
                                              " characters a name may hold"));
    }
    return name;
}

engine::Result slot_files_writable(int slot) {
    if (!save_slot_valid(slot)) return engine::Result::failure("no save slot " + std::to_string(slot));
    const FileLocation table = player_save_file_locations(slot);
    if (engine::Result r = ensure_slot_directory(slot); !r) return r;
    // Two files and three for each of the 29 locations make 89, and each is tested together with
    // its backup name.
    std::vector<std::string> files{table.player_file, table.gui_file};
    for (int location = loc_overworld; location <= loc_cave_last; ++location)
        for (int column = map_info_column; column <= map_resource_column; ++column)
            files.push_back(table.map_file(location, column));
    for (const std::string& file : files)
        for (const std::string& name : {file, engine::backup_path(file)}) {
            // lstat looks at a link itself, where stat would report the regular file it may point
            // to. A name that cannot be looked up is passed over, as in a new slot the files are
            // normally absent.
            struct stat st {};
            if (::lstat(name.c_str(), &st) != 0) continue;
            // The writes replace regular files only (never a link, a folder, a pipe or a device).
            if (!S_ISREG(st.st_mode))
                return engine::Result::failure("not a regular file: " + name);
        }
    // The folder must take new files: every save writes a temporary file beside its target.
    std::string probe = engine::path_join(table.slot_directory, ".write_test.XXXXXX");
    // mkstemp writes the name it chose into `probe`, so the unlink below removes exactly the file
    // made here.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return engine::Result::failure("cannot write in " + table.slot_directory);
    ::close(fd);
    ::unlink(probe.c_str());
    return engine::Result::success();
}
