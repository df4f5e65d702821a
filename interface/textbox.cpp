/*
 * Runs the dialogue box: a source text or a conversation read from a data file is split into
 * boxes, and each box into typed characters and commands tied to character positions. Creation
 * only arms a timer; when that fires, the box is measured and its source loaded, and from then on
 * each step either waits, runs one command or types one character. The command queue, current_text
 * and current_chr are the shared state that loading, typing, commands and drawing all work on. A
 * tap on the arrow moves to the next box or closes the last one, while a chosen answer or a goto
 * command loads another conversation into the same box.
 */
#include "interface/textbox.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/joystick.hpp"
#include "core/sound_controller.hpp"
#include "creatures/creature_parent.hpp"
#include "data/sound_ids.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/audio.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/dump.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/strings.hpp"
#include "engine/text.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/item_info.hpp"
#include "interface/speaker.hpp"
#include "interface/textbox_markup.hpp"

namespace {

using engine::runtime;
namespace markup = textbox_markup;

// The command types and their data.
constexpr std::string_view CMD_TEXTSPEED = "S";
// The same letter or digit may serve several commands, as S does for a type and for a speed. There
// is no clash, because textbox_cmd_execute matches the type first and compares the data only
// inside that branch.
constexpr std::string_view CMD_TEXTSPEED_NORMAL = "N", CMD_TEXTSPEED_SLOW = "S", CMD_TEXTSPEED_SLOWER = "R";
constexpr std::string_view CMD_TEXTVOICE = "V";
constexpr std::string_view CMD_TEXTVOICE_NULL = "0", CMD_TEXTVOICE_LOW = "L", CMD_TEXTVOICE_MED = "M",
                           CMD_TEXTVOICE_HIGH = "H", CMD_TEXTVOICE_THOUGHT = "T";
constexpr std::string_view CMD_TEXTPAUSE = "P";
constexpr std::string_view CMD_TEXTVARIABLE = "X";
// Types are compared as whole strings, so X does not also catch XS, and the order of the tests in
// textbox_cmd_execute does not matter.
constexpr std::string_view CMD_TEXTVARIABLESET = "XS";
constexpr std::string_view CMD_TEXTEFFECT = "F";
constexpr std::string_view CMD_TEXTEFFECT_SFX = "0", CMD_TEXTEFFECT_SFX_SHOCK = "0";
constexpr std::string_view CMD_TEXTCOLOR = "C";
constexpr std::string_view CMD_TEXTNAME = "N";
constexpr std::string_view CMD_TEXTNAME_NULL = "0";
constexpr std::string_view CMD_TEXTQUESTION = "Q";
constexpr std::string_view CMD_TEXTQUESTION_YN = "Y";
constexpr std::string_view CMD_TEXTQUESTIONTEXT = "QT";
constexpr std::string_view CMD_TEXTQUESTIONPOINTER = "QP";
constexpr std::string_view CMD_SCREEN_SHAKE = "SH";
constexpr std::string_view CMD_GOTO_POINTER = "GP";
constexpr std::string_view CMD_END = "E";

constexpr std::string_view TEXT_FILE_EXTENSION = ".txt";
// The line that ends a conversation of a file.
constexpr std::string_view conversation_end = "[E:0]";
constexpr const char* unknown_variable_text = "!ERROR!";
constexpr int last_ending_line = 3;

constexpr int voice_priority = 1;
constexpr int interface_sound_priority = 5;

// Where an answer or a goto command leads. The name has no extension; textbox_question_pointer
// adds it.
struct Target {
    int target;
    std::string_view base_name;
    int first_line;  // -1: one of lines 0 to last_ending_line, equally likely
};
constexpr Target targets[] = {
    {tb_target_endings, "dialog/conversion_endings", -1},
    {tb_target_test_0, "text_engine_test_final", 0},
    {tb_target_test_2, "text_engine_test_final", 2},
    {tb_target_test_8, "text_engine_test_final", 8},
};

// A whole number of the markup's data, or false.
bool whole_field(std::string_view text, int& out) {
    // The bound is tested before the cast because a double outside the range of int has no defined
    // conversion; 1e9 fits. On failure out keeps its old value.
    double v = 0;
    if (!engine::real_from_text(text, v) || !engine::is_whole(v) || std::abs(v) > 1e9) return false;
    out = static_cast<int>(v);
    return true;
}

// Unlike whole_field, this may already have written out when it returns false, as for 2e9, so
// callers must test the result before using the value. A NaN fails the comparison too.
bool real_field(std::string_view text, double& out) {
    return engine::real_from_text(text, out) && std::abs(out) <= 1e9;
}

// A dialogue file names a file under the read-only data and nothing else: a relative name of
// plain characters, without "..".
bool safe_dialogue_name(std::string_view name) {
    // A slash is refused only in front, where it would make the path absolute. Inside the name it
    // is allowed, since the conversations may lie in subfolders.
    if (name.empty() || name.front() == '/') return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.' || c == '/';
        if (!plain) return false;
    }
    // Two dots in a row are refused anywhere, so a name such as a..b fails as well as a step to
    // the parent folder.
    return name.find("..") == std::string_view::npos;
}

// The boxes of a conversation of a file: from line `skip` through the first line holding the end
// mark, or to the end of the file. False when there is no such file.
bool read_conversation(std::string_view name, int skip, std::vector<std::string>& boxes) {
    // Boxes are appended, so the caller clears the list first; on false nothing has been added. A
    // start past the last line still returns true, with no boxes.
    if (!safe_dialogue_name(name)) return false;
    const std::string path = engine::path_join(engine::asset_dir(), name);
    std::vector<std::string> lines;
    if (!engine::file_exists(path) || !engine::read_lines(path, lines)) return false;
    for (std::size_t i = static_cast<std::size_t>(std::max(skip, 0)); i < lines.size(); ++i) {
        boxes.push_back(lines[i]);
        if (lines[i].find(conversation_end) != std::string::npos) break;
    }
    return true;
}

// Interface sounds of the box: straight through the audio player.
void play_direct(int sound) {
    engine::audio_play_sound(sound, interface_sound_priority, false);
}

// Whether the voice sounds after the typed character: at the normal speed every fourth character,
// slow every second, slower every one but spaces.
bool voice_due(int speed, int typed, std::string_view character) {
    // The count already includes the character just typed, so a box of ten characters at normal
    // speed is voiced after the fourth and the eighth, even where one of those is a space.
    switch (speed) {
        case obj_textbox::speed_normal: return typed % 4 == 0;
        case obj_textbox::speed_slow: return typed % 2 == 0;
        case obj_textbox::speed_slower: return textbox_specialchar_check(character) == 0;
        default: return false;
    }
}

// Fills two parallel queues, where the same index means the same command, so they must be pushed,
// popped and cleared together. It appends and does not replace. next_cmd_pos mirrors the front
// position; with nothing queued it is -1, which no current_chr equals.
void queue_commands(obj_textbox& box, const markup::Box& parsed) {
    for (const markup::Command& c : parsed.commands) {
        box.cmd_data_queue.push_back(c.text);
        box.cmd_pos_queue.push_back(c.position);
    }
    box.next_cmd_pos = box.cmd_pos_queue.empty() ? -1 : box.cmd_pos_queue.front();
}

// The queue must not be empty; both callers test that. The command is copied out and removed
// before it runs, because running it can load another conversation, which clears the queues.
void pop_command(obj_textbox& box, std::string& command) {
    command = box.cmd_data_queue.front();
    box.cmd_data_queue.pop_front();
    box.cmd_pos_queue.pop_front();
    box.next_cmd_pos = box.cmd_pos_queue.empty() ? -1 : box.cmd_pos_queue.front();
}

// Earlier buttons go first, since their ids are about to be overwritten and nothing could remove
// them afterwards. The captions are read here, so QT commands have to run before Q, whereas the QP
// targets are read only when the question is answered.
void show_question(obj_textbox& box) {
    box.remove_answer_buttons();
    box.textbox_question_enabled = 1;
    const double ys[2] = {obj_textbox::answer_0_y_px, obj_textbox::answer_1_y_px};
    const int actions[2] = {act_dialogue_answer_0, act_dialogue_answer_1};
    for (int i = 0; i < 2; ++i) {
        auto* b = runtime().create<obj_dynamic_button>(box.box_x + obj_textbox::answer_x_px, box.box_y + ys[i]);
        b->depth = box.depth - 1;
        b->button_style = style_answer;
        b->font = obj_textbox::answer_font;
        b->message = box.textbox_question_text[static_cast<std::size_t>(i)];
        b->action = actions[i];
        b->visible = true;
        box.question_button[static_cast<std::size_t>(i)] = b->id();
    }
}

// Null is an ordinary result, for a box may have no speaker: textbox_var_get then reads chat_end
// as 0, and textbox_var_set drops the value but still returns 1.
obj_enemy_structure* speaking_creature(const obj_textbox& box) {
    return runtime().find<obj_enemy_structure>(box.parent);
}

}  // namespace

// ---- opening and the scripts ----

int textbox_new_instance(std::string_view, std::string_view source, TextboxSource kind, double speaker,
                         int portrait) {
    // Keeps a single box open. Asking again for the source already showing returns 0 and leaves
    // that box running where it is; another source replaces it. The fields can be filled in after
    // create because the source is first read when load_timer fires.
    if (obj_textbox* open = textbox_open()) {
        if (open->temp_fname == source && open->source_kind == kind) return 0;
        runtime().destroy(open);
    }
    engine::Instance* who = resolve_speaker(speaker);
    auto* box = runtime().create<obj_textbox>(0, 0);
    box->temp_fname = std::string(source);
    box->source_kind = kind;
    box->parent = who ? who->id() : engine::noone;
    box->portrait = portrait;
    return box->id();
}

// The name is escaped so that markup characters in it are shown and do not end the command early;
// the text is passed as it is, so its own commands work. Ann saying Hi becomes [N:Ann]Hi[E:E].
std::string textbox_spoken_source(std::string_view speaker_name, std::string_view text) {
    return "[N:" + markup::escape(speaker_name) + "]" + std::string(text) + "[E:E]";
}

// Destroys the box directly, without the textbox_closing step; on_destroy still clears away the
// answer buttons.
void textbox_remove() {
    for (engine::Instance* box : runtime().all(kinds::obj_textbox)) runtime().destroy(box);
}

obj_textbox* textbox_open() {
    return runtime().first<obj_textbox>();
}

// Starts a conversation from its first character, both for the first load and for a jump. Speed,
// voice and pause go back to their defaults, but the speaker name, answer texts and targets, shake
// and test_level carry over. The source must not be a view into input_text or loaded_file, which
// are cleared before it is read. Raising loads tells run_every_queued_command that the queue now
// belongs to another conversation.
void textbox_loadbox(obj_textbox& box, std::string_view source, TextboxSource kind, int skip) {
    ++box.loads;
    box.current_text = 0;
    box.current_chr = 0;
    box.output_text.clear();
    box.line_text.fill("");
    box.line_chr.fill(0);
    box.current_line = 0;
    box.waiting_time = 1;
    box.text_draw_speed = obj_textbox::speed_normal;
    box.text_voice = obj_textbox::voice_medium;
    box.pause_time_to = -1;
    box.pause_time_waited = 0;

    box.input_text.clear();
    box.loaded_file.clear();
    box.loaded_line = 0;
    if (kind == TextboxSource::file) {
        if (read_conversation(source, skip, box.input_text)) {
            box.loaded_file = std::string(source);
            box.loaded_line = skip;
        } else {
            engine::log_warning("Dialogue file " + std::string(source) + " cannot be read");
        }
        // A file without lines from there on shows one empty box.
        if (box.input_text.empty()) box.input_text.emplace_back();
    } else {
        box.input_text.emplace_back(source);
    }
    // The index of the last box, not their number: a single box gives 0. input_text is never empty
    // here, which front() below also relies on.
    box.total_boxes = static_cast<int>(box.input_text.size()) - 1;

    // Every box is parsed now, so edited_text and input_text share their indexes, but only the
    // first box's commands are queued; step queues those of each later box. Clearing the queues
    // also drops what was left of the conversation being replaced.
    box.edited_text.clear();
    for (const std::string& raw : box.input_text) box.edited_text.push_back(markup::parse_box(raw).typed);
    box.cmd_data_queue.clear();
    box.cmd_pos_queue.clear();
    box.next_cmd_pos = -1;
    textbox_cmd_load(box, box.input_text.front());
}

// Returns 0 for an unknown number and leaves the box untouched. A known number returns 1 even when
// its file cannot be read, in which case the box is loaded empty.
int textbox_question_pointer(obj_textbox& box, int target) {
    for (const Target& t : targets) {
        if (t.target != target) continue;
        const int line = t.first_line >= 0 ? t.first_line : engine::random_int(last_ending_line);
        textbox_loadbox(box, std::string(t.base_name) + std::string(TEXT_FILE_EXTENSION), TextboxSource::file, line);
        return 1;
    }
    return 0;
}

std::string textbox_cmd_delete(std::string_view text) {
    const markup::Box parsed = markup::parse_box(text);
    std::string out;
    for (const std::string& c : parsed.typed) out += c;
    return out;
}

int textbox_cmd_load(obj_textbox& box, std::string_view text) {
    const markup::Box parsed = markup::parse_box(text);
    queue_commands(box, parsed);
    return parsed.commands.empty() ? 0 : 1;
}

// Returns 1 when the command was understood and 0 when it was ignored; the typing goes on either
// way. The command must not be a view into the queue, because a goto clears that while this runs.
int textbox_cmd_execute(obj_textbox& box, std::string_view command) {
    const markup::Parts parts = markup::split_command(command);
    if (!parts.has_data) return 0;
    const std::string& type = parts.type;
    // A missing field reads as empty text instead of reaching past the end of the list. The views
    // point into parts, so whatever the box keeps is copied into a string.
    const auto field = [&](std::size_t i) -> std::string_view {
        return i < parts.fields.size() ? std::string_view(parts.fields[i]) : std::string_view();
    };
    if (type == CMD_TEXTSPEED) {
        if (field(0) == CMD_TEXTSPEED_NORMAL) box.text_draw_speed = obj_textbox::speed_normal;
        else if (field(0) == CMD_TEXTSPEED_SLOW) box.text_draw_speed = obj_textbox::speed_slow;
        else if (field(0) == CMD_TEXTSPEED_SLOWER) box.text_draw_speed = obj_textbox::speed_slower;
        else return 0;
        return 1;
    }
    if (type == CMD_TEXTVOICE) {
        if (field(0) == CMD_TEXTVOICE_NULL) box.text_voice = obj_textbox::voice_none;
        else if (field(0) == CMD_TEXTVOICE_LOW) box.text_voice = obj_textbox::voice_low;
        else if (field(0) == CMD_TEXTVOICE_MED) box.text_voice = obj_textbox::voice_medium;
        else if (field(0) == CMD_TEXTVOICE_HIGH) box.text_voice = obj_textbox::voice_high;
        else if (field(0) == CMD_TEXTVOICE_THOUGHT) box.text_voice = obj_textbox::voice_thought;
        else return 0;
        return 1;
    }
    if (type == CMD_TEXTPAUSE) {
        int frames = 0;
        if (!whole_field(field(0), frames)) return 0;
        // Negative lengths are raised to 0 because -1 in this field means that no pause is
        // running.
        box.pause_time_to = std::max(frames, 0);
        box.pause_time_waited = 0;
        return 1;
    }
    if (type == CMD_TEXTVARIABLE) {
        // Put in as typed characters, after those typed so far: a value's "#", "[" or "," is
        // shown as it is.
        const std::string value = textbox_var_get(box, field(0));
        auto& chars = box.edited_text[static_cast<std::size_t>(box.current_text)];
        std::vector<std::string> inserted;
        // Steps by at least one byte, so the loop ends even if a character's length came back as
        // 0.
        for (std::size_t i = 0; i < value.size(); i += std::max<std::size_t>(1, engine::utf8_char_bytes(value, i)))
            inserted.push_back(value.substr(i, engine::utf8_char_bytes(value, i)));
        // The characters go in at the typing position and are therefore typed next, at the current
        // speed: with six typed and the value 12, they become the seventh and eighth.
        const std::size_t at = std::min(chars.size(), static_cast<std::size_t>(box.current_chr));
        chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
        return 1;
    }
    if (type == CMD_TEXTVARIABLESET) {
        double value = 0;
        if (!real_field(field(1), value)) return 0;
        return textbox_var_set(box, field(0), value);
    }
    if (type == CMD_TEXTEFFECT) return textbox_sfx_play(field(0), field(1));
    if (type == CMD_TEXTCOLOR) return textbox_color_get(field(0));
    if (type == CMD_TEXTNAME) {
        box.speaker_name = field(0) == CMD_TEXTNAME_NULL ? "" : std::string(field(0));
        return 1;
    }
    if (type == CMD_TEXTQUESTION) {
        if (field(0) != CMD_TEXTQUESTION_YN) return 0;
        show_question(box);
        return 1;
    }
    if (type == CMD_TEXTQUESTIONTEXT || type == CMD_TEXTQUESTIONPOINTER) {
        int answer = 0;
        // The answer number becomes an array index below, so anything outside the slots is refused
        // here.
        if (!whole_field(field(0), answer) || answer < 0 || answer >= obj_textbox::textbox_maxoptions) return 0;
        const auto slot = static_cast<std::size_t>(answer);
        if (type == CMD_TEXTQUESTIONTEXT) {
            box.textbox_question_text[slot] = std::string(field(1));
            return 1;
        }
        int target = 0;
        if (!whole_field(field(1), target)) return 0;
        // The number is not looked up yet; an unknown one shows only when the answer is given,
        // where textbox_question_pointer returns 0.
        box.textbox_cursor_option_pointer[slot] = target;
        return 1;
    }
    if (type == CMD_SCREEN_SHAKE) {
        double strength = 0;
        if (!real_field(field(0), strength)) return 0;
        box.textbox_shake = std::max(strength, 0.0);
        return 1;
    }
    if (type == CMD_GOTO_POINTER) {
        int target = 0;
        if (!whole_field(field(0), target)) return 0;
        textbox_question_pointer(box, target);
        return 1;
    }
    // Accepted without effect: the box ends through step, when the last box is tapped away.
    if (type == CMD_END) return 1;
    return 0;
}

// Thoughts share the low voice's sound. The silent voice falls to the default branch and is not
// counted in blips_played.
void textbox_voice_play(obj_textbox& box, int voice) {
    int sound = -1;
    switch (voice) {
        case obj_textbox::voice_low:
        case obj_textbox::voice_thought: sound = snd::voicelow; break;
        case obj_textbox::voice_medium: sound = snd::voicemed; break;
        case obj_textbox::voice_high: sound = snd::voicehigh; break;
        default: return;
    }
    engine::audio_play_sound(sound, voice_priority, false);
    ++box.blips_played;
}

int textbox_specialchar_check(std::string_view character) {
    return character == " " ? 1 : 0;
}

// An unknown name gives a visible text, so a misspelt variable shows up in the dialogue.
// test_level is held by the box and goes with it.
std::string textbox_var_get(const obj_textbox& box, std::string_view name) {
    if (name == "test_level") return engine::number_to_text(box.test_level);
    if (name == "chat_end") {
        const obj_enemy_structure* creature = speaking_creature(box);
        return engine::number_to_text(creature ? creature->chat_state : 0);
    }
    return unknown_variable_text;
}

int textbox_var_set(obj_textbox& box, std::string_view name, double value) {
    if (name == "test_level") {
        box.test_level = value;
        return 1;
    }
    if (name == "chat_end") {
        if (obj_enemy_structure* creature = speaking_creature(box)) creature->chat_state = value;
        return 1;
    }
    return 0;
}

int textbox_sfx_play(std::string_view effect, std::string_view which) {
    if (effect != CMD_TEXTEFFECT_SFX || which != CMD_TEXTEFFECT_SFX_SHOCK) return 0;
    play_direct(snd::textbox_sfx_shock);
    return 1;
}

int textbox_color_get(std::string_view) {
    return 1;
}

// ---- the box ----

void obj_textbox::on_create() {
    // The view and the player's position are recorded as they are at opening: place_view shakes
    // around the one, and on_step measures the walking distance from the other. Without a player
    // the distance is not checked.
    depth = layer_depth;
    const engine::View& v = runtime().view();
    view_x = v.x;
    view_y = v.y;
    if (const engine::Instance* p = runtime().first(kinds::obj_player)) {
        player_x = p->x;
        player_y = p->y;
        has_player_position = true;
    }
    // The box and the item panel close each other: whichever opens last stays.
    item_info_close();
    set_timer(load_timer, 1);
}

void obj_textbox::on_timer(int n) {
    // The order matters: the sizes are needed for the position, and activated is set last, since
    // on_step and on_draw_gui rely on both the position and the loaded text. With an interface 480
    // wide and a box 300 wide, box_x would be 90.
    if (n == load_timer) {
        box_w = engine::sprites().width(spr::textbox);
        box_h = engine::sprites().height(spr::textbox);
        box_x = engine::round((engine::gui_width() - box_w) / 2);
        box_y = engine::round(engine::gui_height() - box_h - margin_below_px);
        textbox_loadbox(*this, temp_fname, source_kind, 0);
        activated = 1;
    } else if (n == step_timer) {
        step();
    }
}

// Gives an empty list before loading or for an index out of range, so callers can ask for its size
// at any time. The reference lasts only until edited_text is changed.
const std::vector<std::string>& obj_textbox::current_box() const {
    static const std::vector<std::string> none;
    if (current_text < 0 || current_text >= static_cast<int>(edited_text.size())) return none;
    return edited_text[static_cast<std::size_t>(current_text)];
}

bool obj_textbox::arrow_contains(double gx, double gy) const {
    const double ax = box_x + arrow_x_px, ay = box_y + arrow_y_px;
    return gx >= ax && gx <= ax + engine::sprites().width(spr::textbox_arrow) && gy >= ay &&
           gy <= ay + engine::sprites().height(spr::textbox_arrow);
}

// The ids are reset as well, so that no slot goes on naming a button that is gone.
void obj_textbox::remove_answer_buttons() {
    for (engine::InstanceId& b : question_button) {
        runtime().destroy(b);
        b = engine::noone;
    }
}

// Moves on by one tap, whether or not the current box has been typed out. With total_boxes 2, two
// calls lead to the boxes at 1 and 2; the third answers an open question or, with none, closes.
void obj_textbox::step() {
    textbox_next_step = step_lockout_frames;
    remove_answer_buttons();
    if (current_text < total_boxes) {
        // Only the text and the typing position restart. Speed, voice and a running pause carry
        // over into the next box, as textbox_loadbox alone resets them.
        output_text.clear();
        line_text.fill("");
        line_chr.fill(0);
        current_line = 0;
        current_chr = 0;
        ++current_text;
        // Queued behind the commands of a skipped box, which still stand ahead.
        textbox_cmd_load(*this, input_text[static_cast<std::size_t>(current_text)]);
        // A question asked before the last box of its conversation goes with its buttons: it could
        // no longer be answered, and its hidden arrow would take no tap.
        textbox_question_enabled = 0;
        textbox_cursor_option = 0;
    } else if (textbox_question_enabled == 1) {
        play_direct(snd::textbox_select);
        // The clamp keeps the chosen option within the array of targets.
        const auto answer = static_cast<std::size_t>(std::clamp(textbox_cursor_option, 0, textbox_maxoptions - 1));
        textbox_question_pointer(*this, textbox_cursor_option_pointer[answer]);
        // Loading does not clear the question, so it is cleared here. That cannot cancel a
        // question of the new conversation, whose commands are only queued so far. If the target
        // was unknown, the box stays, and the next tap on the arrow closes it.
        textbox_question_enabled = 0;
        textbox_cursor_option = 0;
    } else if (textbox_closing == 0) {
        play_direct(snd::textbox_close);
        // Only marks the box: drawing stops at once and on_step destroys it. The test above keeps
        // a repeated call from playing the sound again.
        textbox_closing = 1;
    }
}

// Runs what is left once a box is typed out, because on_step stops calling type_or_run then and a
// command behind the last character would never get its turn. It stops as soon as a command loads
// another conversation; otherwise that one's commands would all run before any of its text
// appeared.
void obj_textbox::run_every_queued_command() {
    const int loads_before = loads;
    std::string command;
    while (!cmd_data_queue.empty() && loads == loads_before) {
        pop_command(*this, command);
        textbox_cmd_execute(*this, command);
    }
}

// Does one thing per call: a frame of pause, a frame of waiting, one command or one character. The
// caller must make sure that current_chr is still inside the box, because the character is read
// without a check.
void obj_textbox::type_or_run() {
    // A pause of 2 takes three calls: two count up and the third ends it. A pause of 0 therefore
    // still costs one.
    if (pause_time_to >= 0) {
        if (pause_time_waited < pause_time_to) {
            ++pause_time_waited;
        } else {
            pause_time_to = -1;
            pause_time_waited = 0;
        }
        return;
    }
    // The speed is the number of frames per character, so it must not be 0. At a speed of 3,
    // waiting_time goes 1, 2, 3 and the third call types.
    if (waiting_time % text_draw_speed != 0) {
        ++waiting_time;
        return;
    }
    // A command at position 5 runs after five characters and before the sixth. waiting_time is
    // left alone, so several commands at one position run on successive frames unless one of them
    // pauses or changes the speed.
    if (!cmd_data_queue.empty() && next_cmd_pos == current_chr) {
        std::string command;
        pop_command(*this, command);
        textbox_cmd_execute(*this, command);
        return;
    }
    const std::vector<std::string>& chars = current_box();
    // Both references point into edited_text, which a command can lengthen or replace, so the
    // remaining commands run at the very end, when neither is used any more.
    const std::string& c = chars[static_cast<std::size_t>(current_chr)];
    ++current_chr;
    output_text = markup::drawn_text(chars, static_cast<std::size_t>(current_chr));
    if (c.size() == 1 && c.front() == markup::line_break) {
        // Lines beyond the last slot are gathered in that slot, so the index stays inside
        // line_text and line_chr.
        current_line = std::min(current_line + 1, textbox_maxlines - 1);
    } else {
        line_text[static_cast<std::size_t>(current_line)] += c;
        ++line_chr[static_cast<std::size_t>(current_line)];
    }
    waiting_time = 1;
    if (voice_due(text_draw_speed, current_chr, c)) textbox_voice_play(*this, text_voice);
    // A variable standing at the end lengthens the box here, and on_step then goes on typing the
    // inserted characters.
    if (current_chr == static_cast<int>(chars.size())) run_every_queued_command();
}

void obj_textbox::place_view() {
    engine::View& v = runtime().view();
    const bool typing = current_chr < static_cast<int>(current_box().size());
    if (textbox_shake > 0 && typing) {
        // Each frame's offset is added to the view saved at opening and not to the current one, so
        // the shaking does not drift. The strength stays set, so later boxes shake while they type
        // until a command sets it to 0.
        v.x = view_x + engine::round(engine::random_real(1) * textbox_shake);
        v.y = view_y + engine::round(engine::random_real(1) * textbox_shake);
        view_shaken = true;
    } else if (view_shaken) {
        // Put back once; from then on the camera has the view again.
        v.x = view_x;
        v.y = view_y;
        view_shaken = false;
    }
}

void obj_textbox::on_step() {
    ++frames_shown;
    if (activated == 1) {
        // A tap on the arrow; while a question is up the arrow is hidden and only the answers count.
        if (engine::touch_pressed(0) && textbox_next_step <= 0 && !timer_running(step_timer) &&
            textbox_question_enabled == 0 && arrow_contains(engine::touch_gui_x(0), engine::touch_gui_y(0))) {
            if (auto* stick = runtime().first<obj_joystick>()) stick->stick_active = -1;
            // The step comes through a timer, and the tap test above refuses another tap while
            // that is running, so one press moves on by one box only.
            set_timer(step_timer, 1);
        }
        if (textbox_next_step > 0) --textbox_next_step;
        if (textbox_closing == 1) {
            // Leaves at once, so that a box just destroyed neither types on nor reaches the second
            // destroy below.
            runtime().destroy(this);
            return;
        }
        // lead_in is tested before it is raised, so with lead_in_steps at 3 the first three active
        // frames type nothing and the fourth begins. It is not restarted for later boxes or
        // conversations.
        if (lead_in >= lead_in_steps && current_chr < static_cast<int>(current_box().size())) type_or_run();
        place_view();
        if (lead_in < lead_in_steps) ++lead_in;
    }
    // Also applies before the box is loaded. Each axis is tested separately: with a limit of 50, a
    // player 40 away on both axes keeps the box, and one 51 away on either loses it.
    if (has_player_position) {
        const engine::Instance* p = runtime().first(kinds::obj_player);
        if (p && (std::abs(p->x - player_x) > walk_away_px || std::abs(p->y - player_y) > walk_away_px))
            runtime().destroy(this);
    }
}

void obj_textbox::on_draw_gui() {
    if (activated == 0 || textbox_closing == 1) return;
    engine::draw_sprite_ext(spr::textbox, 0, box_x, box_y, 1, 1, 0, engine::c_white, 1);
    const double wrap = textbox_question_enabled == 1 ? wrap_with_question_px : wrap_px;
    engine::set_font(dialogue_font);
    engine::set_color(engine::c_white);
    engine::set_alpha(1);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    // The whole box's text, centred in the text area: typing fills it in without moving it.
    const std::string whole = markup::drawn_text(current_box(), current_box().size());
    const double middle = engine::round(engine::round(box_y + text_area_top_px) + (box_h - text_area_margin_px) / 2);
    // Height and drawing must use the same font, spacing and wrap, or the text would sit off
    // centre. A middle of 100 and a height of 40 give a top of 80; an empty box is measured as one
    // letter.
    const double top = engine::round(middle - engine::text_height_ext(whole.empty() ? "A" : whole, -1, wrap) / 2);
    engine::draw_text_ext(engine::round(box_x + text_left_px), top, output_text, -1, wrap);
    if (textbox_question_enabled == 0) {
        // Integer division makes the two pictures alternate: with arrow_blink_frames at 15, frames
        // 0 to 14 give picture 0 and 15 to 29 picture 1.
        const int frame = (frames_shown / arrow_blink_frames) % 2;
        engine::draw_sprite(spr::textbox_arrow, frame, box_x + arrow_x_px, box_y + arrow_y_px);
    }
    engine::set_font(engine::Font::default_font);
}

// The answer buttons are instances of their own and would stay on the screen if the box, however
// it ended, did not take them along.
void obj_textbox::on_destroy() {
    cmd_data_queue.clear();
    cmd_pos_queue.clear();
    remove_answer_buttons();
    src_sound_add(snd::textbox_close, 0, 0, 1, obj_sound_controller::channel_effects);
}

void add_textbox_dump_section() {
    engine::add_dump_section("textbox", [] {
        // The box is looked up anew at every dump, so the section can be registered before any box
        // exists; with none open it is null. Buttons that are gone are left out of the answers.
        const obj_textbox* box = textbox_open();
        if (!box) return nlohmann::json(nullptr);
        nlohmann::json answers = nlohmann::json::array();
        for (engine::InstanceId id : box->question_button)
            if (const auto* b = runtime().find<obj_dynamic_button>(id))
                answers.push_back({{"caption", b->message}, {"x", b->x}, {"y", b->y}, {"action", b->action}});
        return nlohmann::json{{"source", box->temp_fname},
                              {"source_is_file", box->source_kind == TextboxSource::file},
                              {"loaded_file", box->loaded_file},
                              {"loaded_line", box->loaded_line},
                              {"current_text", box->current_text},
                              {"total_boxes", box->total_boxes},
                              {"typed", box->current_chr},
                              {"box_length", box->current_box().size()},
                              {"output_text", box->output_text},
                              {"speed", box->text_draw_speed},
                              {"voice", box->text_voice},
                              {"blips_played", box->blips_played},
                              {"question", box->textbox_question_enabled},
                              {"answers", answers},
                              {"shake", box->textbox_shake},
                              {"closing", box->textbox_closing},
                              {"arrow", {{"x", box->box_x + obj_textbox::arrow_x_px},
                                         {"y", box->box_y + obj_textbox::arrow_y_px}}}};
    });
}
