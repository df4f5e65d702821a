#include "engine/input.hpp"

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/display.hpp"
#include "engine/keys.hpp"
#include "engine/media_internal.hpp"

namespace engine {

namespace {

struct Event {
    enum Type { key_down, key_up, touch_down, touch_move, touch_up, wheel, text, focus, paused };
    Event(Type t, int a_ = 0, double x_ = 0, double y_ = 0, std::string typed_ = {})
        : type(t), a(a_), x(x_), y(y_), typed(std::move(typed_)) {}
    Type type;
    int a;
    double x, y;  // window pixels
    std::string typed;
};

struct Touch {
    bool held = false, pressed = false, released = false;
    double x = 0, y = 0;
};

struct VirtualKey {
    double x, y, width, height;
    int code;
};

struct Input {
    using Keys = std::array<bool, key_code_count>;
    Keys real{}, program{}, virtual_held{}, before{}, pressed{}, released{}, tapped{};
    int last_key = 0;
    std::array<Touch, max_touches> touches{};
    std::array<SDL_FingerID, max_touches> fingers{};
    std::array<bool, max_touches> finger_used{};
    int wheel = 0;
    std::string typed, running;
    bool focus = true, paused = false;
    // What the platform reported of a physical keyboard: -1 nothing yet, 0 none, 1 one.
    int keyboard = -1;
    std::vector<Event> queue;
    std::map<int, VirtualKey> virtual_keys;
    int next_virtual_key = 1;
};

Input& in() {
    static Input i;
    return i;
}

bool valid_key(int code) { return code >= 0 && code < key_code_count; }
bool valid_touch(int t) { return t >= 0 && t < max_touches; }

bool held_now(int code) {
    const Input& i = in();
    return i.real[code] || i.program[code] || i.virtual_held[code];
}

double window_w() { return std::max(1, media::context().width); }
double window_h() { return std::max(1, media::context().height); }

constexpr size_t running_text_limit = 1024;

void apply(const Event& e) {
    Input& i = in();
    switch (e.type) {
        case Event::key_down:
            if (!valid_key(e.a)) break;
            if (!i.real[e.a]) i.tapped[e.a] = true;
            i.real[e.a] = true;
            i.last_key = e.a;
            i.keyboard = 1;  // whatever was reported before, a key came from somewhere
            break;
        case Event::key_up:
            if (valid_key(e.a)) i.real[e.a] = false;
            break;
        case Event::touch_down: {
            Touch& t = i.touches[static_cast<size_t>(e.a)];
            t.held = t.pressed = true;
            t.x = e.x;
            t.y = e.y;
            break;
        }
        case Event::touch_move: {
            Touch& t = i.touches[static_cast<size_t>(e.a)];
            t.x = e.x;
            t.y = e.y;
            break;
        }
        case Event::touch_up: {
            Touch& t = i.touches[static_cast<size_t>(e.a)];
            if (t.held) t.released = true;
            t.held = false;
            break;
        }
        case Event::wheel: i.wheel += e.a; break;
        case Event::text:
            if (media::prompt_take_typed(e.typed)) break;
            i.typed += e.typed;
            i.running += e.typed;
            if (i.running.size() > running_text_limit) i.running.erase(0, i.running.size() - running_text_limit);
            break;
        case Event::focus:
            i.focus = e.a != 0;
            // Keys held while the window loses focus never report their release.
            if (!i.focus) i.real.fill(false);
            break;
        case Event::paused: i.paused = e.a != 0; break;
    }
}

void queue(Event e) { in().queue.push_back(std::move(e)); }

int vk_from_sdl(const SDL_Keysym& key) {
    SDL_Keycode k = key.sym;
    if (k >= SDLK_a && k <= SDLK_z) return vk::letter_a + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return vk::digit_0 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return vk::f1 + (k - SDLK_F1);
    SDL_Scancode s = key.scancode;
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return vk::letter_a + (s - SDL_SCANCODE_A);
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return vk::numpad_0 + 1 + (s - SDL_SCANCODE_KP_1);
    switch (s) {
        case SDL_SCANCODE_KP_0: return vk::numpad_0;
        case SDL_SCANCODE_KP_MULTIPLY: return vk::multiply;
        case SDL_SCANCODE_KP_PLUS: return vk::add;
        case SDL_SCANCODE_KP_MINUS: return vk::subtract;
        case SDL_SCANCODE_KP_PERIOD: return vk::decimal;
        case SDL_SCANCODE_KP_DIVIDE: return vk::divide;
        case SDL_SCANCODE_KP_ENTER: return vk::enter;
        case SDL_SCANCODE_RETURN: return vk::enter;
        case SDL_SCANCODE_BACKSPACE: return vk::backspace;
        case SDL_SCANCODE_TAB: return vk::tab;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return vk::shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return vk::control;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return vk::alt;
        case SDL_SCANCODE_PAUSE: return vk::pause;
        case SDL_SCANCODE_CAPSLOCK: return vk::caps_lock;
        case SDL_SCANCODE_ESCAPE: return vk::escape;
        case SDL_SCANCODE_SPACE: return vk::space;
        case SDL_SCANCODE_PAGEUP: return vk::page_up;
        case SDL_SCANCODE_PAGEDOWN: return vk::page_down;
        case SDL_SCANCODE_END: return vk::end;
        case SDL_SCANCODE_HOME: return vk::home;
        case SDL_SCANCODE_LEFT: return vk::left;
        case SDL_SCANCODE_UP: return vk::up;
        case SDL_SCANCODE_RIGHT: return vk::right;
        case SDL_SCANCODE_DOWN: return vk::down;
        case SDL_SCANCODE_PRINTSCREEN: return vk::print_screen;
        case SDL_SCANCODE_INSERT: return vk::insert;
        case SDL_SCANCODE_DELETE: return vk::delete_key;
        case SDL_SCANCODE_LGUI: return 91;
        case SDL_SCANCODE_RGUI: return 92;
        case SDL_SCANCODE_APPLICATION: return 93;
        case SDL_SCANCODE_NUMLOCKCLEAR: return vk::num_lock;
        case SDL_SCANCODE_SCROLLLOCK: return vk::scroll_lock;
        case SDL_SCANCODE_SEMICOLON: return vk::oem_1;
        case SDL_SCANCODE_EQUALS: return vk::oem_plus;
        case SDL_SCANCODE_COMMA: return vk::oem_comma;
        case SDL_SCANCODE_MINUS: return vk::oem_minus;
        case SDL_SCANCODE_PERIOD: return vk::oem_period;
        case SDL_SCANCODE_SLASH: return vk::oem_2;
        case SDL_SCANCODE_GRAVE: return vk::oem_3;
        case SDL_SCANCODE_LEFTBRACKET: return vk::oem_4;
        case SDL_SCANCODE_BACKSLASH:
        case SDL_SCANCODE_NONUSHASH: return vk::oem_5;
        case SDL_SCANCODE_RIGHTBRACKET: return vk::oem_6;
        case SDL_SCANCODE_APOSTROPHE: return vk::oem_7;
        case SDL_SCANCODE_NONUSBACKSLASH: return vk::oem_102;
        default: return -1;
    }
}

int finger_slot(SDL_FingerID id, bool take) {
    Input& i = in();
    for (int s = 0; s < max_touches; ++s)
        if (i.finger_used[static_cast<size_t>(s)] && i.fingers[static_cast<size_t>(s)] == id) return s;
    if (!take) return -1;
    // A new finger takes the lowest free touch, so the first finger on a phone is touch 0.
    for (int s = 0; s < max_touches; ++s) {
        if (!i.finger_used[static_cast<size_t>(s)] && !i.touches[static_cast<size_t>(s)].held) {
            i.finger_used[static_cast<size_t>(s)] = true;
            i.fingers[static_cast<size_t>(s)] = id;
            return s;
        }
    }
    return -1;
}

}  // namespace

namespace media {

bool input_handle_sdl(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;
            int code = vk_from_sdl(e.key.keysym);
            if (code >= 0) queue(Event{e.type == SDL_KEYDOWN ? Event::key_down : Event::key_up, code});
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                queue(Event{Event::touch_move, 0, double(e.motion.x), double(e.motion.y)});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                queue(Event{e.type == SDL_MOUSEBUTTONDOWN ? Event::touch_down : Event::touch_up, 0, double(e.button.x),
                            double(e.button.y)});
            return true;
        case SDL_MOUSEWHEEL: {
            int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (steps) queue(Event{Event::wheel, steps});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int slot = finger_slot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) return true;
            double x = e.tfinger.x * window_w(), y = e.tfinger.y * window_h();
            Event::Type type = e.type == SDL_FINGERDOWN ? Event::touch_down
                               : e.type == SDL_FINGERUP ? Event::touch_up
                                                        : Event::touch_move;
            if (type != Event::touch_up) queue(Event{Event::touch_move, slot, x, y});
            queue(Event{type, slot, x, y});
            if (type == Event::touch_up) in().finger_used[static_cast<size_t>(slot)] = false;
            return true;
        }
        case SDL_TEXTINPUT: queue(Event{Event::text, 0, 0, 0, e.text.text}); return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: queue(Event{Event::focus, 1}); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: queue(Event{Event::focus, 0}); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: queue(Event{Event::paused, 1}); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: queue(Event{Event::paused, 0}); break;
                default: break;
            }
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: queue(Event{Event::paused, 1}); return true;
        case SDL_APP_DIDENTERFOREGROUND: queue(Event{Event::paused, 0}); return true;
        default: return false;
    }
}

void input_begin_frame() {
    Input& i = in();
    for (Touch& t : i.touches) t.pressed = t.released = false;
    i.tapped.fill(false);
    i.wheel = 0;
    i.typed.clear();
    std::vector<Event> events;
    events.swap(i.queue);
    for (const Event& e : events) apply(e);
    i.virtual_held.fill(false);
    for (const auto& [handle, v] : i.virtual_keys) {
        if (!valid_key(v.code)) continue;
        for (int t = 0; t < max_touches; ++t) {
            double gx = touch_gui_x(t), gy = touch_gui_y(t);
            if (i.touches[static_cast<size_t>(t)].held && gx >= v.x && gy >= v.y && gx <= v.x + v.width &&
                gy <= v.y + v.height)
                i.virtual_held[static_cast<size_t>(v.code)] = true;
        }
    }
    for (int code = 0; code < key_code_count; ++code) {
        bool now = held_now(code), was = i.before[code], tap = i.tapped[code];
        i.pressed[code] = !was && (now || tap);
        i.released[code] = !now && (was || tap);
        i.before[code] = now;
    }
    prompt_take_keys();
}

}  // namespace media

void input_step() {
    SDL_Event e;
    if (SDL_WasInit(SDL_INIT_EVENTS))
        while (SDL_PollEvent(&e)) media::handle_platform_event(e);
    media::input_begin_frame();
}

bool key_held(int code) { return valid_key(code) && held_now(code); }
bool key_pressed(int code) { return valid_key(code) && in().pressed[code]; }
bool key_released(int code) { return valid_key(code) && in().released[code]; }

bool key_any_held() {
    for (int c = 2; c < key_code_count; ++c)
        if (held_now(c)) return true;
    return false;
}

bool key_any_pressed() {
    for (int c = 2; c < key_code_count; ++c)
        if (in().pressed[c]) return true;
    return false;
}

int last_key() { return in().last_key; }
void set_last_key(int code) { in().last_key = code; }

void key_press(int code) {
    if (valid_key(code)) in().program[code] = true;
}

void key_release(int code) {
    if (valid_key(code)) in().program[code] = false;
}

void key_release_all() { in().program.fill(false); }

bool touch_held(int t) { return valid_touch(t) && in().touches[static_cast<size_t>(t)].held; }
bool touch_pressed(int t) { return valid_touch(t) && in().touches[static_cast<size_t>(t)].pressed; }
bool touch_released(int t) { return valid_touch(t) && in().touches[static_cast<size_t>(t)].released; }
double touch_x(int t) { return valid_touch(t) ? in().touches[static_cast<size_t>(t)].x : 0; }
double touch_y(int t) { return valid_touch(t) ? in().touches[static_cast<size_t>(t)].y : 0; }
double touch_gui_x(int t) { return gui_width() * touch_x(t) / window_w(); }
double touch_gui_y(int t) { return gui_height() * touch_y(t) / window_h(); }

double touch_world_x(int t) {
    const media::Context& c = media::context();
    return c.view_x + touch_x(t) * c.view_width / window_w();
}

double touch_world_y(int t) {
    const media::Context& c = media::context();
    return c.view_y + touch_y(t) * c.view_height / window_h();
}

int mouse_wheel() { return in().wheel; }

int virtual_key_add(double x, double y, double width, double height, int code) {
    int handle = in().next_virtual_key++;
    in().virtual_keys[handle] = VirtualKey{x, y, width, height, code};
    return handle;
}

void virtual_key_delete(int handle) { in().virtual_keys.erase(handle); }
bool virtual_key_exists(int handle) { return in().virtual_keys.count(handle) > 0; }
void virtual_key_delete_all() { in().virtual_keys.clear(); }

const std::string& typed_text() { return in().typed; }
const std::string& keyboard_string() { return in().running; }

void set_keyboard_string(std::string text) {
    if (text.size() > running_text_limit) text.erase(0, text.size() - running_text_limit);
    in().running = std::move(text);
}

bool window_has_focus() { return in().focus; }

bool keyboard_present() {
    const int reported = in().keyboard;
    if (reported >= 0) return reported == 1;
    // Phones and tablets have none of their own until one is attached and used; every desktop has.
    const std::string_view platform = SDL_GetPlatform();
    return platform != "Android" && platform != "iOS";
}
bool os_paused() { return in().paused; }

namespace input_feed {

namespace {
double to_window_x(double gx) { return gx * window_w() / gui_width(); }
double to_window_y(double gy) { return gy * window_h() / gui_height(); }
}  // namespace

void key_down(int code) { queue(Event{Event::key_down, code}); }
void key_up(int code) { queue(Event{Event::key_up, code}); }

void touch_down(int touch, double gui_x, double gui_y) {
    if (!valid_touch(touch)) return;
    queue(Event{Event::touch_down, touch, to_window_x(gui_x), to_window_y(gui_y)});
}

void touch_move(int touch, double gui_x, double gui_y) {
    if (!valid_touch(touch)) return;
    queue(Event{Event::touch_move, touch, to_window_x(gui_x), to_window_y(gui_y)});
}

void touch_up(int touch) {
    if (!valid_touch(touch)) return;
    const Touch& t = in().touches[static_cast<size_t>(touch)];
    queue(Event{Event::touch_up, touch, t.x, t.y});
}

void wheel(int steps) { queue(Event{Event::wheel, steps}); }
void text(const std::string& typed) { queue(Event{Event::text, 0, 0, 0, typed}); }
void focus(bool has_focus) { queue(Event{Event::focus, has_focus ? 1 : 0}); }
void paused(bool is_paused) { queue(Event{Event::paused, is_paused ? 1 : 0}); }

namespace {
void push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_PushEvent(&e);
}
}  // namespace

void close_window() { push(SDL_QUIT); }
void renderer_reset(bool device) { push(device ? SDL_RENDER_DEVICE_RESET : SDL_RENDER_TARGETS_RESET); }
void keyboard(bool present) { in().keyboard = present ? 1 : 0; }

void reset() {
    in() = Input{};
    media::prompt_reset();
}

}  // namespace input_feed

}  // namespace engine
