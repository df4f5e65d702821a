#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/text.hpp"

// The dialogue box: what a creature says, or what the character thinks of a thing it examines,
// typed out box by box near the bottom of the interface with a voice blip, with the commands of
// its markup (interface/textbox_markup.hpp) run as the typing reaches them: speed, voice, pauses,
// a screen shake, values put into the text, and two-answer questions that lead on to another
// conversation. One box is open at a time; textbox_new_instance opens it. It removes itself when
// its last box has been tapped away, when the character walks more than 50 px from where it stood,
// and when another source is opened; the item panel and the interaction menu remove it as they
// open (textbox_remove).

// Where a box's text comes from: a dialogue file of the game's read-only data (one box per line),
// or the text itself (one box). Always said by the caller, never guessed from the text.
enum class TextboxSource { file, literal };

// Conversation targets, the data of "GP" and "QP" and the argument of textbox_question_pointer.
constexpr int tb_target_endings = 1;
constexpr int tb_target_test_0 = 2;
constexpr int tb_target_test_2 = 3;
constexpr int tb_target_test_8 = 4;

class obj_textbox : public engine::Instance {
    ENGINE_KIND(obj_textbox, engine::Instance, kinds::obj_textbox)
public:
    static constexpr int textbox_maxlines = 4;
    static constexpr int textbox_maxoptions = 6;
    // Frames per character of the three speeds.
    static constexpr int speed_normal = 1, speed_slow = 4, speed_slower = 12;
    static constexpr int voice_none = 0, voice_low = 1, voice_medium = 2, voice_high = 3, voice_thought = 4;
    static constexpr int test_level_at_opening = 32;
    static constexpr double walk_away_px = 50;
    static constexpr int step_lockout_frames = 2 * 30;
    static constexpr int lead_in_steps = 10;  // the lead-in rises by a tenth a frame up to 1
    static constexpr int arrow_blink_frames = 15;
    static constexpr double layer_depth = -20;  // over the HUD windows
    // Layout, from the box image's corner.
    static constexpr double margin_below_px = 65;
    static constexpr double text_left_px = 100, text_area_top_px = 5, text_area_margin_px = 10;
    static constexpr double wrap_px = 380, wrap_with_question_px = 120;
    static constexpr double arrow_x_px = 424, arrow_y_px = 82;
    static constexpr double answer_x_px = 287, answer_0_y_px = 31, answer_1_y_px = 57;
    // The dialogue font: the default font, which reads at a glance on a phone (the tiny font, the
    // number the dialogue font has in the scripts' list, would not).
    static constexpr engine::Font dialogue_font = engine::Font::default_font;
    static constexpr int answer_font = 3;

    // ---- the source and its boxes ----
    std::string temp_fname;
    TextboxSource source_kind = TextboxSource::literal;
    std::vector<std::string> input_text;  // the boxes as read, commands included
    int total_boxes = 0;                  // the number of the last box
    // Each box's characters without its commands (textbox_markup::Box::typed).
    std::vector<std::vector<std::string>> edited_text;
    int current_text = -1;
    int current_chr = 0;
    std::string output_text;  // what has been typed of the current box, as drawn
    std::array<std::string, textbox_maxlines> line_text{};
    std::array<int, textbox_maxlines> line_chr{};
    int current_line = 0;
    // The file and first line of the conversation loaded last ("" and 0 for a literal text).
    std::string loaded_file;
    int loaded_line = 0;
    // Bumped at every load, so a run of commands stops once one of them has loaded a conversation.
    int loads = 0;

    // ---- the command queues: each command's text and the position it runs at ----
    std::deque<std::string> cmd_data_queue;
    std::deque<int> cmd_pos_queue;
    int next_cmd_pos = -1;

    // ---- typing ----
    int text_draw_speed = speed_normal;
    int waiting_time = 1;
    int text_voice = voice_medium;
    int pause_time_to = -1;  // -1: no pause
    int pause_time_waited = 0;
    double textbox_shake = 0;
    int lead_in = 0;       // tenths, 0 to lead_in_steps
    int blips_played = 0;  // voice blips of this box's life

    // ---- the question ----
    int textbox_question_enabled = 0;
    std::array<std::string, textbox_maxoptions> textbox_question_text{"Yes", "No", "", "", "", ""};
    std::array<int, textbox_maxoptions> textbox_cursor_option_pointer{};
    int textbox_cursor_option = 0;
    std::array<engine::InstanceId, 2> question_button{engine::noone, engine::noone};

    // ---- dialogue variables ----
    double test_level = test_level_at_opening;
    // The speaker's name as the name command gave it; not shown.
    std::string speaker_name;

    // ---- the rest ----
    engine::InstanceId parent = engine::noone;
    int portrait = -4;
    double view_x = 0, view_y = 0;      // where the view stood at opening
    double player_x = 0, player_y = 0;  // where the character stood at opening
    bool has_player_position = false;
    bool view_shaken = false;  // the view stands off its place because of a shake
    int textbox_next_step = 0;
    int textbox_closing = 0;
    int activated = 0;
    int frames_shown = 0;  // the arrow's blink
    double box_x = 0, box_y = 0, box_w = 0, box_h = 0;

    static constexpr int load_timer = 0;
    static constexpr int step_timer = 3;  // the step; the answer codes start it too

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;

    // The current box's characters (none before loading).
    const std::vector<std::string>& current_box() const;
    bool arrow_contains(double gx, double gy) const;
    // The step that a tap on the arrow or an answer starts.
    void step();
    void remove_answer_buttons();

private:
    void type_or_run();
    void run_every_queued_command();
    void place_view();
};

// Opens the box on a source, said to be a file or a literal text, with the speaking instance (or
// engine::noone) and a portrait image (kept, not shown; -4 none). When a box of the same source is
// open nothing happens and the result is 0; otherwise the open box, if any, goes and the new box
// is the result. The name is not used. The source is a file name relative to the read-only data,
// a literal the text of one box.
int textbox_new_instance(std::string_view name, std::string_view source, TextboxSource kind, double speaker,
                         int portrait);
// A literal source that names its speaker: "[N:" name "]" text "[E:E]", the name escaped so that
// it is shown as it is and runs nothing. What the character says when it examines a thing.
std::string textbox_spoken_source(std::string_view speaker_name, std::string_view text);
// Removes the open box, if any (the item panel and the interaction menu as they open).
void textbox_remove();
// The open box, or null.
obj_textbox* textbox_open();

// The box's scripts, each acting on the box given.
void textbox_loadbox(obj_textbox& box, std::string_view source, TextboxSource kind, int skip);
int textbox_question_pointer(obj_textbox& box, int target);
// The box's text without its commands, as typed.
std::string textbox_cmd_delete(std::string_view text);
int textbox_cmd_load(obj_textbox& box, std::string_view text);
int textbox_cmd_execute(obj_textbox& box, std::string_view command);
void textbox_voice_play(obj_textbox& box, int voice);
int textbox_specialchar_check(std::string_view character);
std::string textbox_var_get(const obj_textbox& box, std::string_view name);
int textbox_var_set(obj_textbox& box, std::string_view name, double value);
int textbox_sfx_play(std::string_view effect, std::string_view which);
// All text is white.
int textbox_color_get(std::string_view number);

// What the state dump shows of the open box ("textbox").
void add_textbox_dump_section();
