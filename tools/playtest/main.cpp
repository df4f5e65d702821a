// quorlan-playtest SCRIPT [--size WxH] [--frame-timeout SECONDS] [--scene NAME] [--developer]
//
// Runs the real game headless: the software renderer composes each frame off screen, audio is
// silent, every frame lasts 1/30 s, the random seed is fixed (world, cave and dungeon generation
// included: their fresh seeds are pinned to it, see `seed` in script.hpp) and the data directory is a fresh
// temporary folder (removed afterwards) unless the script names one. Exit status: 0 when the
// script ran to its end (or the game quit), 1 when the game crashed or hung or an output file
// could not be written, 2 for a bad script or bad arguments. --scene starts another scene than the
// game's first (the placeholder scene of the media layer's scenarios, "room_placeholder"), or one
// that only the harness has (harness_scenes.hpp: "room_feedback_showcase"). --developer is the
// game's developer option.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/player_file.hpp"
#include "core/settings_file.hpp"
#include "core/records.hpp"
#include "engine/dump.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/screenshot.hpp"
#include "game/button_action.hpp"
#include "game/game_start.hpp"
#include "interface/button_style.hpp"
#include "game/startup.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/speaker.hpp"
#include "interface/textbox.hpp"
#include "interface/tutorial.hpp"
#include "tests/support/test_world.hpp"
#include "tools/playtest/harness_scenes.hpp"
#include "tools/playtest/harness_view.hpp"
#include "tools/playtest/script.hpp"
#include "world/generate_world.hpp"
#include "world/weather.hpp"

#ifndef QUORLAN_ASSET_DIR
#define QUORLAN_ASSET_DIR ""
#endif

namespace {

constexpr std::uint64_t default_seed = 1;
constexpr double default_frame_timeout_s = 60;

std::atomic<long> frames_done{0};
// Bumped by every frame and every command: while it stands still the game is stuck.
std::atomic<long> progress{0};
std::atomic<int> script_line{0};
// Removed however the run ends. The watchdog thread may end the run through fail(), so the name is
// only touched under its lock.
std::mutex temporary_data_dir_lock;
std::string temporary_data_dir;

void set_temporary_data_dir(const std::string& path) {
    std::lock_guard<std::mutex> hold(temporary_data_dir_lock);
    temporary_data_dir = path;
}

void remove_temporary_data_dir() {
    std::lock_guard<std::mutex> hold(temporary_data_dir_lock);
    if (temporary_data_dir.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(temporary_data_dir, ignored);
    temporary_data_dir.clear();
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "quorlan-playtest: %s\n", message.c_str());
    std::fflush(stderr);
    remove_temporary_data_dir();
    std::_Exit(1);
}

// A command of the script that could not be carried out.
[[noreturn]] void fail_at(int line, const std::string& why) {
    fail("line " + std::to_string(line) + ": " + why);
}

[[maybe_unused]] void on_crash(int signal) {
    // Only async-signal-safe calls here.
    char message[160];
    int n = std::snprintf(message, sizeof message, "quorlan-playtest: the game crashed (signal %d) at frame %ld, script line %d\n",
                          signal, frames_done.load(), script_line.load());
    if (n > 0) {
        ssize_t ignored = write(2, message, static_cast<size_t>(n));
        (void)ignored;
    }
    std::_Exit(1);
}

void install_crash_handlers() {
#if !defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers their own reports say more; they exit non-zero themselves.
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(s, on_crash);
#endif
}

// The game's random seed, the fresh seeds of world, cave and dungeon generation and the particles'.
void seed_all(std::uint64_t seed) {
    engine::rng().seed(seed);
    engine::rng().pin_fresh_seeds(seed);
    engine::particles_seed(static_cast<unsigned>(seed));
}

// A frame that makes no progress for this long is a hang.
void start_watchdog(double timeout_s) {
    std::thread([timeout_s] {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (true) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            long now_progress = progress.load();
            auto now = std::chrono::steady_clock::now();
            if (now_progress != seen) {
                seen = now_progress;
                since = now;
            } else if (std::chrono::duration<double>(now - since).count() > timeout_s) {
                fail("frame " + std::to_string(frames_done.load()) + " made no progress for " +
                     std::to_string(static_cast<int>(timeout_s)) + " seconds (script line " +
                     std::to_string(script_line.load()) + "): the game hangs");
            }
        }
    }).detach();
}

// What the game's input saw, frame by frame: the dump's "input" section.
struct InputSeen {
    std::map<int, int> presses;  // key code: frames in which it was pressed

    void after_frame() {
        for (int code = 0; code < engine::key_code_count; ++code)
            if (engine::key_pressed(code)) ++presses[code];
    }

    nlohmann::json dump() const {
        nlohmann::json counted = nlohmann::json::object();
        for (const auto& [code, n] : presses) counted[engine::key_name(code)] = n;
        nlohmann::json held = nlohmann::json::array();
        for (int code = 0; code < engine::key_code_count; ++code)
            if (engine::key_held(code)) held.push_back(engine::key_name(code));
        return {{"presses", counted},
                {"held", held},
                {"typed", engine::keyboard_string()},
                {"focus", engine::window_has_focus()}};
    }
};

struct Run {
    bool started = false;
    InputSeen input;
    std::string data_dir;
    bool game_quit = false;
    std::string first_scene;

    void start() {
        if (started) return;
        started = true;
        if (data_dir.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "quorlan-playtest-XXXXXX").string();
            if (!mkdtemp(pattern.data())) fail("cannot make a temporary data directory");
            data_dir = pattern;
            set_temporary_data_dir(pattern);
            engine::set_data_dir(data_dir);
            engine::debug_log_open(data_dir);
        }
        engine::add_dump_section("input", [this] { return input.dump(); });
        // A scene only the harness knows starts alone, without the game's scenes.
        if (playtest::start_harness_scene(first_scene)) return;
        if (!game_start(first_scene)) fail("there is no scene " + first_scene);
    }

    // Runs frames; false once the game has asked to quit.
    bool frames(long n) {
        for (long i = 0; i < n && !game_quit; ++i) {
            engine::platform_frame();
            input.after_frame();
            ++frames_done;
            ++progress;
            if (engine::runtime().quit_requested()) {
                engine::runtime().end_application();
                game_quit = true;
            }
        }
        return !game_quit;
    }

    ~Run() { remove_temporary_data_dir(); }
};

std::string read_all(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A slot's player file as a death leaves it, written by the game's own writer.
std::string store_dead_character(int slot, const std::vector<long>& counts, const std::string& name) {
    Globals& g = globals();
    engine::Row choices = new_creation_data();
    choices[cd::chosen_name] = name;
    g.player_array = engine::Value(new_player_array(choices));
    g.player_array[pa::life_state] = life_dead;
    g.world_data = engine::Value(new_world_data());
    g.statistics = engine::Value(new_statistics());
    g.statistics[st::nights_survived] = static_cast<double>(counts[0]);
    g.statistics[st::creatures_killed] = static_cast<double>(counts[1]);
    g.statistics[st::fires_lit] = static_cast<double>(counts[2]);
    scr_update_score();
    g.player_slot = slot;
    g.player_file_slot = slot;
    if (const engine::Result r = write_player_file(); !r) return "cannot write the player file: " + r.error;
    g.game_data[gd::slot_name_0 + slot] = name;
    scr_save_game_data();
    return "";
}

int usage(const char* why) {
    std::fprintf(stderr, "quorlan-playtest: %s\nusage: quorlan-playtest SCRIPT [--size WxH] [--frame-timeout SECONDS] [--scene NAME] [--developer]\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script_path;
    int width = 800, height = 480;
    double frame_timeout = default_frame_timeout_s;
    std::string first_scene;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1 || width > 8192 ||
                height > 8192)
                return usage("--size takes WIDTHxHEIGHT");
        } else if (a == "--frame-timeout" && i + 1 < argc) {
            frame_timeout = std::atof(argv[++i]);
            if (!(frame_timeout > 0)) return usage("--frame-timeout takes a number of seconds above 0");
        } else if (a == "--developer") {
            set_developer_option(true);
        } else if (a == "--scene" && i + 1 < argc) {
            first_scene = argv[++i];
        } else if (script_path.empty() && !a.starts_with("--")) {
            script_path = a;
        } else {
            return usage(("unexpected argument " + a).c_str());
        }
    }
    if (script_path.empty()) return usage("no script given");
    bool readable = false;
    std::string text = read_all(script_path, readable);
    if (!readable) return usage(("cannot read " + script_path).c_str());
    playtest::Script script = playtest::parse_script(text);
    if (script.error_line) {
        std::fprintf(stderr, "%s:%d: %s\n", script_path.c_str(), script.error_line, script.error.c_str());
        return 2;
    }

    install_crash_handlers();
    engine::PlatformOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.asset_dir = QUORLAN_ASSET_DIR;
    if (std::string error = engine::platform_init(options); !error.empty()) fail("cannot start headless: " + error);
    seed_all(default_seed);
    start_watchdog(frame_timeout);

    int status = 0;
    try {
        Run run;
        run.first_scene = first_scene;
        for (const playtest::Command& c : script.commands) {
            script_line = c.line;
            using C = playtest::Command;
            if (c.type != C::seed && c.type != C::data_dir) run.start();
            if (run.game_quit) break;
            switch (c.type) {
                case C::wait: run.frames(c.count); break;
                case C::tap:
                    engine::input_feed::touch_down(0, c.x, c.y);
                    run.frames(1);
                    engine::input_feed::touch_up(0);
                    break;
                case C::touch_down: engine::input_feed::touch_down(c.touch, c.x, c.y); break;
                case C::touch_move: engine::input_feed::touch_move(c.touch, c.x, c.y); break;
                case C::touch_up: engine::input_feed::touch_up(c.touch); break;
                case C::press: engine::input_feed::key_down(c.key); break;
                case C::release: engine::input_feed::key_up(c.key); break;
                case C::hold:
                    engine::input_feed::key_down(c.key);
                    run.frames(c.count);
                    // The release gets a frame of its own, so a hold right after this one is a
                    // press of its own too.
                    engine::input_feed::key_up(c.key);
                    run.frames(1);
                    break;
                case C::text: engine::input_feed::text(c.arg); break;
                case C::seed: seed_all(static_cast<std::uint64_t>(c.count)); break;
                case C::data_dir: {
                    if (engine::Result r = engine::directory_create(c.arg); !r)
                        fail_at(c.line, r.error);
                    run.data_dir = c.arg;
                    engine::set_data_dir(c.arg);
                    engine::debug_log_open(c.arg);
                    break;
                }
                case C::focus: engine::input_feed::focus(c.flag); break;
                case C::shot:
                    if (std::string error = engine::save_screenshot(c.arg); !error.empty())
                        fail_at(c.line, error);
                    break;
                case C::dump: {
                    std::ofstream out(c.arg);
                    out << engine::dump_state().dump(2) << '\n';
                    if (!out.flush()) fail_at(c.line, "cannot write " + c.arg);
                    break;
                }
                case C::test_world:
                    if (std::string error = test_world::enter_named(c.arg); !error.empty())
                        fail_at(c.line, error);
                    break;
                case C::button: {
                    if (c.flag) {
                        auto* placed = engine::runtime().create<obj_dynamic_button>(c.x, c.y);
                        placed->action = static_cast<int>(c.count);
                        placed->button_style = style_text;
                        placed->message = "Test";
                        break;
                    }
                    obj_dynamic_button pressed;
                    pressed.action = static_cast<int>(c.count);
                    button_action_run(pressed);
                    break;
                }
                case C::generate_world: {
                    Globals& g = globals();
                    g.player_slot = 0;
                    g.creation_data[cd::chosen_name] = c.arg;
                    scr_generate_world(static_cast<int>(c.count), 0, 0, c.arg);
                    break;
                }
                case C::dialogue:
                    textbox_new_instance("", c.arg, c.flag ? TextboxSource::file : TextboxSource::literal,
                                         speaker_player, -4);
                    break;
                case C::tutorial: ask_tutorial_question(); break;
                case C::dead_character:
                    if (std::string error = store_dead_character(static_cast<int>(c.count), c.numbers, c.arg);
                        !error.empty())
                        fail_at(c.line, error);
                    break;
                case C::look:
                    if (std::string error = playtest::look_at(c.x, c.y, c.width); !error.empty())
                        fail_at(c.line, error);
                    break;
                case C::clock: {
                    engine::Value& w = globals().world_data;
                    w[wd::hour] = static_cast<double>(c.count);
                    w[wd::minute] = static_cast<double>(c.numbers[0]);
                    break;
                }
                case C::weather: {
                    auto* controller = engine::runtime().first<obj_weather_controller>();
                    if (!controller) fail_at(c.line, "no weather controller: not in a world, or weather is off");
                    controller->start_weather(weather_variant(c.flag, 0));
                    break;
                }
                case C::quit:
                    engine::runtime().end_application();
                    run.game_quit = true;
                    break;
            }
            ++progress;
            if (run.game_quit) break;
        }
        if (!run.started) run.start();
        if (!run.game_quit) engine::runtime().end_application();
    } catch (const std::exception& e) {
        fail(std::string("the game threw: ") + e.what());
    }
    engine::platform_shutdown();
    return status;
}
