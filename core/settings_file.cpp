#include "core/settings_file.hpp"

#include <array>
#include <string_view>

#include "core/display_scaling.hpp"
#include "core/globals.hpp"
#include "core/key_bindings.hpp"
#include "core/records.hpp"
#include "core/save_paths.hpp"
#include "engine/files.hpp"
#include "engine/ini.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/strings.hpp"

using engine::Row;
using engine::Value;

namespace {

// What a stored number may be; anything else is taken as the field's new value.
enum class Check { text, name, unit, window, flag, aa_choice, key };

struct SettingsField {
    int field;
    const char* section;
    const char* key;
    Check check;
    double fresh;    // written when the section is missing (texts: see fresh_text)
    double missing;  // read when the section exists without the key
    const char* fresh_text = "";
};

constexpr double max_aa_choice = 3;

// In file order. The movement keys are read by what they do: "up" holds the up binding and "left"
// the left one, so W walks up and A walks left on a first start, and a file that older versions
// wrote with A and W swapped under these names reads the same way.
constexpr std::array<SettingsField, 24> fields{{
    {gd::saved_version, "game_data", "version", Check::text, 0, 0, nullptr},
    {gd::welcome_text, "game_data", "welcome", Check::text, 0, 0, "This is a test"},
    {gd::misc_text, "game_data", "misc", Check::text, 0, 0, ""},
    {gd::slot_name_0, "player_data", "account_0", Check::name, 0, 0, "account_0"},
    {gd::slot_name_1, "player_data", "account_1", Check::name, 0, 0, "account_1"},
    {gd::slot_name_2, "player_data", "account_2", Check::name, 0, 0, "account_2"},
    {gd::music_volume, "music_data", "volume_music", Check::unit, 1, 1},
    {gd::sfx_volume, "music_data", "volume_sfx", Check::unit, 1, 1},
    {gd::misc_volume, "music_data", "volume_misc", Check::unit, 1, 1},
    {gd::window_mode, "option_data", "resolution_", Check::window, res_auto, res_fullscreen},
    {gd::gore_enabled, "option_data", "gore_", Check::flag, 1, 0},
    {gd::keybindings_flag, "option_data", "keybindings_", Check::flag, 0, 0},
    {gd::vsync_off, "option_data", "v_sync", Check::flag, 0, 0},
    {gd::antialias_choice, "option_data", "anti_aliasing", Check::aa_choice, 0, 0},
    {gd::power_save_enabled, "option_data", "power_save", Check::flag, 0, 0},
    {gd::weather_enabled, "option_data", "weather_effects", Check::flag, 1, 0},
    {gd::key_move_left, "keybinding", "left", Check::key, 65, 65},
    {gd::key_move_down, "keybinding", "down", Check::key, 83, 83},
    {gd::key_move_right, "keybinding", "right", Check::key, 68, 68},
    {gd::key_move_up, "keybinding", "up", Check::key, 87, 87},
    {gd::key_attack, "keybinding", "attack", Check::key, 17, 17},
    {gd::key_run, "keybinding", "run", Check::key, 16, 16},
    {gd::key_hide_interface, "keybinding", "hide", Check::key, 72, 72},
    {gd::key_pause, "keybinding", "escape", Check::key, 27, 27},
}};

constexpr std::array<const char*, 5> sections{"game_data", "player_data", "music_data", "option_data", "keybinding"};

constexpr const char* file_label = "Settings file";

bool is_text(const SettingsField& f) {
    return f.check == Check::text || f.check == Check::name;
}

bool acceptable(const SettingsField& f, double v) {
    switch (f.check) {
        case Check::text:
        case Check::name: return true;
        case Check::unit: return v >= 0 && v <= 1;
        case Check::window: return engine::whole_in(v, res_auto, res_last);
        case Check::flag: return engine::whole_in(v, 0, 1);
        case Check::aa_choice: return engine::whole_in(v, 0, max_aa_choice);
        case Check::key: return key_binding_valid(v);
    }
    return false;
}

Value fresh_value(const SettingsField& f) {
    if (!is_text(f)) return f.fresh;
    return f.fresh_text ? Value(f.fresh_text) : Value(globals().game_version);
}

Value read_field(const engine::IniFile& ini, const SettingsField& f) {
    if (!ini.key_exists(f.section, f.key)) return is_text(f) ? Value("") : Value(f.missing);
    const std::string stored = ini.read_text(f.section, f.key, "");
    if (f.check == Check::name) return player_name_from_file(stored, file_label);
    if (f.check == Check::text) return stored;
    double v = 0;
    if (engine::real_from_text(stored, v) && acceptable(f, v)) return v;
    engine::debug_log(std::string(file_label) + ": " + f.section + "." + f.key + " out of range, default used");
    return f.fresh;
}

// What is written keeps to what a read would accept.
void write_field(engine::IniFile& ini, const SettingsField& f, const Value& v) {
    if (f.check == Check::text) ini.write_text(f.section, f.key, v.text());
    else if (f.check == Check::name) ini.write_text(f.section, f.key, player_name_from_file(v.text(), file_label));
    else ini.write_real(f.section, f.key, acceptable(f, v.real()) ? v.real() : fresh_value(f).real());
}

// game_data from an open file, section by section; a missing section gets its new values, which
// are also written into `ini`.
Row read_game_data(engine::IniFile& ini, bool& added) {
    Row g = engine::make_row(gd::count);
    added = false;
    for (const char* section : sections) {
        const bool present = ini.section_exists(section);
        for (const SettingsField& f : fields) {
            if (std::string_view(f.section) != section) continue;
            Value& slot = g[static_cast<std::size_t>(f.field)];
            if (present) {
                slot = read_field(ini, f);
            } else {
                slot = fresh_value(f);
                write_field(ini, f, slot);
                added = true;
            }
        }
    }
    return g;
}

engine::IniFile open_settings() {
    engine::IniFile ini;
    if (const engine::Result r = ini.open(settings_file_path(), engine::IniParse::lenient); !r)
        engine::debug_log("Settings file unreadable (" + r.error + "); defaults used");
    if (ini.dropped_lines() > 0)
        engine::debug_log("Settings file damaged: " + std::to_string(ini.dropped_lines()) + " lines skipped");
    return ini;
}

void save(const engine::IniFile& ini) {
    if (const engine::Result r = ini.save(); !r) engine::log_warning("Settings file not written: " + r.error);
}

}  // namespace

std::string settings_file_path() {
    return engine::path_join(engine::data_dir(), settings_file);
}

Row new_game_data() {
    Row g = engine::make_row(gd::count);
    for (const SettingsField& f : fields) g[static_cast<std::size_t>(f.field)] = fresh_value(f);
    return g;
}

void scr_load_game_data() {
    engine::IniFile ini = open_settings();
    bool added = false;
    globals().game_data = Value(read_game_data(ini, added));
    if (added) save(ini);
}

void scr_save_game_data() {
    engine::IniFile ini = open_settings();
    Row& g = globals().game_data.row_mut();
    // A record never loaded (or cut short) is completed from the file first, so that saving it
    // can never put zeros or defaults over the player's settings.
    if (g.size() < static_cast<std::size_t>(gd::count)) {
        bool added = false;
        const Row stored = read_game_data(ini, added);
        for (std::size_t i = g.size(); i < stored.size(); ++i) g.push_back(stored[i]);
    }
    for (const SettingsField& f : fields) write_field(ini, f, g[static_cast<std::size_t>(f.field)]);
    save(ini);
}
