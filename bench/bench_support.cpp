/*
 * Brings the real game into a known state for a benchmark and steps it from there. One static
 * session holds the frame count, the walk position and a marker instance; a set-up call returns at
 * once when that run is still alive and already in the wanted state. Otherwise the way leads
 * through the main menu, with the engine, globals and seeds reset first unless that menu already
 * shows, and play is reached by generating a world. The walking step works on whatever run is
 * current, so game_in_play has to succeed before it.
 */
#include "bench/bench_support.hpp"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>

#include "game/game_start.hpp"
#include "core/globals.hpp"
#include "core/key_bindings.hpp"
#include "core/records.hpp"
#include "core/scenes.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/screenshot.hpp"
#include "engine/tiles.hpp"
#include "frontend/menu_switch.hpp"
#include "frontend/splash_screen.hpp"
#include "world/generate_world.hpp"
#include "world/world_generation.hpp"

#ifndef QUORLAN_ASSET_DIR
#define QUORLAN_ASSET_DIR ""
#endif

namespace bench {

void start_headless_platform() {
    if (engine::platform_ready()) return;
    engine::PlatformOptions o;
    o.headless = true;
    o.width = 1280;
    o.height = 720;
    o.asset_dir = QUORLAN_ASSET_DIR;
    engine::platform_init(o);
}

TempFolder::TempFolder(const std::string& prefix) {
    // mkdtemp writes the chosen name over the six X's, so it needs a writable string; on failure
    // it returns null and path stays empty.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path = pattern;
}

TempFolder::~TempFolder() {
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

namespace {

constexpr long frames_to_main_menu_limit = 2000;
constexpr long frames_to_play_limit = 1000;
constexpr int settle_frames = 30;
constexpr int walk_leg_frames = 90;

struct Session {
    bool started = false;
    long frames = 0;
    long walk_frame = 0;
    engine::InstanceId marker = -4;  // an instance of this session: gone once the engine was reset
};

Session& session() {
    static Session s;
    return s;
}

const std::string& data_folder() {
    static const TempFolder folder("quorlan_bench_game_");
    return folder.path;
}

void frame() {
    engine::platform_frame();
    ++session().frames;
}

bool menu_shows() {
    const engine::Runtime& rt = engine::runtime();
    return rt.current_scene() == room_menu && globals().menu_state == menu_main && rt.count<obj_splash_screen>() == 0;
}

bool in_play() {
    const engine::Runtime& rt = engine::runtime();
    return rt.current_scene() == room_game && globals().ingame == 1 && rt.count(kinds::obj_player) > 0 &&
           rt.count(kinds::obj_enter_world) == 0 && rt.count(kinds::obj_load_game) == 0;
}

bool session_alive() {
    // The started flag stays true when another benchmark resets the engine; the marker's absence
    // is what reveals it.
    return session().started && engine::platform_ready() && engine::runtime().exists(session().marker);
}

std::string start_game() {
    start_headless_platform();
    if (!engine::platform_ready()) return "no platform";
    if (data_folder().empty()) return "no temporary folder";
    engine::reset_runtime();
    engine::tile_delete_all();
    engine::input_feed::reset();
    reset_globals();
    engine::debug_log_set_echo(false);
    // Saves of an earlier run would otherwise still be there for the new one. A folder that does
    // not exist yet is no error to remove_all.
    std::filesystem::remove_all(std::filesystem::path(data_folder()) / "save_data");
    engine::set_data_dir(data_folder());
    engine::rng().seed(1);
    engine::rng().pin_fresh_seeds(1);
    engine::particles_seed(1);
    if (!game_start()) return "the game did not start";
    Session& s = session();
    // Cleared before the first frame, which therefore counts as frame 1, and the walk starts again
    // at step 0.
    s = Session{};
    s.started = true;
    // Something that lives as long as this run of the game: the frame-time object persists.
    frame();
    if (const engine::Instance* keeper = engine::runtime().first(kinds::obj_handle_delta)) s.marker = keeper->id();
    return "";
}

void set_walk_keys(long step) {
    const int legs[4] = {gd::key_move_right, gd::key_move_down, gd::key_move_left, gd::key_move_up};
    // Steps 0 to 89 give leg 0 (right), 90 to 179 leg 1 (down), and step 360 is leg 0 again.
    const long leg = step / walk_leg_frames % 4;
    if (step % walk_leg_frames != 0) return;
    // Keys change only on the first step of a leg and stay held through it; releasing all four
    // first keeps the old direction from mixing with the new one.
    for (int k = 0; k < 4; ++k) engine::input_feed::key_up(bound_key(legs[k]));
    engine::input_feed::key_down(bound_key(legs[leg]));
}

// The platform's own frame with the two drawing passes left out: what the game's logic costs.
class LogicOnly : public engine::FrameHooks {
public:
    explicit LogicOnly(engine::FrameHooks* platform) : platform_(platform) {}
    void input_phase() override {
        if (platform_) platform_->input_phase();
    }
    bool pointer_pressed() const override { return platform_ && platform_->pointer_pressed(); }
    bool pointer_released() const override { return platform_ && platform_->pointer_released(); }
    void draw_world(std::span<engine::Instance* const>) override {}
    void draw_interface(std::span<engine::Instance* const>) override {}
    void end_of_frame() override {
        if (platform_) platform_->end_of_frame();
    }

private:
    // Not owned. Null when the runtime had no hooks: input and end of frame then do nothing and
    // the pointer reads as idle.
    engine::FrameHooks* platform_;
};

}  // namespace

std::string game_in_main_menu() {
    if (session_alive() && menu_shows()) return "";
    if (std::string error = start_game(); !error.empty()) return error;
    while (!menu_shows()) {
        if (session().frames > frames_to_main_menu_limit) return "the main menu never showed";
        frame();
    }
    return "";
}

std::string game_in_play() {
    if (session_alive() && in_play()) return "";
    if (std::string error = game_in_main_menu(); !error.empty()) return error;
    Globals& g = globals();
    g.player_slot = 0;
    g.creation_data[cd::chosen_name] = "Bench";
    scr_generate_world(world_large, 0, 0, "Bench");
    // The wait is measured from here, since a reused menu session may already have many frames
    // behind it.
    const long start = session().frames;
    while (!in_play()) {
        if (session().frames - start > frames_to_play_limit) return "the generated world was never entered";
        frame();
    }
    for (int i = 0; i < settle_frames; ++i) frame();
    return "";
}

long game_frames() { return session().frames; }

void walk_frame(double darkness, bool draw) {
    Session& s = session();
    set_walk_keys(s.walk_frame++);
    globals().world_data[wd::darkness] = darkness;
    if (draw) {
        frame();
        return;
    }
    logic_frame();
    ++s.frames;
}

void logic_frame() {
    engine::Runtime& rt = engine::runtime();
    engine::FrameHooks* platform = rt.hooks();
    LogicOnly logic(platform);
    // The replacement hooks live on this function's stack, so the platform's own must be back in
    // place before it returns.
    rt.set_hooks(&logic);
    rt.run_frame();
    rt.set_hooks(platform);
}

void shot(const std::string& name) {
    static std::set<std::string> taken;
    const char* folder = std::getenv("QUORLAN_BENCH_SHOTS");
    // The insert comes last, so a name is used up only when a folder is set; after that it stays
    // taken even if the save fails.
    if (!folder || !*folder || !taken.insert(name).second) return;
    std::filesystem::create_directories(folder);
    const std::string error = engine::save_screenshot(engine::path_join(folder, name + ".png"));
    if (!error.empty()) std::fprintf(stderr, "bench: shot %s: %s\n", name.c_str(), error.c_str());
}

double peak_resident_mb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        // The first word of each line is its key and the rest is skipped. The value is in kB, so
        // 153600 comes back as 150.
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

}  // namespace bench
