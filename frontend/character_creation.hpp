#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/instance.hpp"
#include "engine/text.hpp"
#include "frontend/front_screens.hpp"

// The choices shown by name.
enum class LookChoice { body, eyes, ears, nose, hair_style };

// Character creation: the new character of the slot chosen on character select (player_slot) takes
// its looks, each shown by name and in a live preview drawn from the look-part images, its name and
// the size of its world. Confirming refuses a name that is blank or already a slot's, and otherwise
// hands the character over to world generation, which ends this screen with everything else in the
// scene. Made by menu_switch; it owns its 21 buttons, the five preview layers (rows 0 to 4 of
// player_paperdoll, layer 0), which it clears when it ends, and the name prompt a tap on the name
// box opens, which it cancels when it ends.
class obj_character_creation : public FrontScreen {
    ENGINE_KIND(obj_character_creation, engine::Instance, kinds::obj_character_creation)
public:
    obj_character_creation() : FrontScreen("Character creation") {}

    static constexpr int last_body = 9, last_hair_style = 9, last_hair_color = 7, last_eyes = 7, last_ears = 14,
                         last_nose = 20, last_world_size = 2;
    static constexpr const char* default_name = "Vesk";
    static constexpr int max_length = 10;
    static constexpr int button_count = 21;
    static constexpr int first_swatch_button = 5;

    static constexpr int layout_timer = 0;
    static constexpr int finish_timer = 1;
    static constexpr int preview_timer = 2;
    static constexpr const char* name_prompt_message = "Give your character a name!";

    // Places relative to the panel's top-left corner, interface px.
    static constexpr double preview_frame_x_px = 483, preview_frame_y_px = 46;
    static constexpr double preview_x_px = 483, preview_y_px = 40, preview_scale = 2;
    // The name box, where a tap opens the name prompt and the name is drawn centred.
    struct Box {
        double left, top, width, height;
    };
    static constexpr Box character_click{268, 58, 195, 33};
    static constexpr double prompt_message_below_box_px = 4;
    static constexpr double world_size_x_px = 310, world_size_y_px = 327;
    static constexpr double error_sign_x_px = 450, error_sign_y_px = 75;
    static constexpr double confirm_right_of_centre_px = 115;
    // A label keeps this far from each of its arrows.
    static constexpr double label_margin_px = 3;

    // [0] the current choice, [1] the choice last applied to the preview.
    std::array<int, 2> body_index{}, eye_index{}, ear_index{}, nose_index{};
    // [0] style, [1] style applied, [3] colour, [4] colour applied; [2] is not used (the image
    // paths of every part are in part_path).
    std::array<int, 5> hair_index{};
    int world_index = 0;  // world_small, world_medium, world_large
    int starting_item_index = 0;
    std::array<std::string, 5> part_path;  // by look part

    std::string character_name = default_name;
    int query_name = 0;  // the pending name prompt, 0 when none
    // The cursor after the name: its text, a frame counter, its period, its phase, its colour, shown.
    struct Cursor {
        std::string text;
        int counter = 0;
        int period = 15;  // half a second
        int phase = 0;
        int colour = 0;
        bool shown = true;
    } flash_char;
    int error_code = 0;  // 1 once a confirmation was refused: the error sign shows from then on
    int focus_lost = 0;
    int handed_over = 0;  // 1 once world generation has the character
    std::array<engine::InstanceId, button_count> button{};
    double panel_x = 0, panel_y = 0, panel_width = 0, panel_height = 0;
    int next_preview_part = 0;  // the preview layers are rebuilt one a frame, this one next

    // Where and in which font a choice's label is drawn: centred between its arrows (and level
    // with them), in the largest font that keeps it clear of both, squeezed if none does.
    struct LabelLook {
        double centre_x, centre_y;
        engine::Font font;
        double xscale;
    };
    LabelLook label_look(LookChoice choice, std::string_view text) const;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_pointer_release() override;
    void on_draw_gui() override;
    void on_destroy() override;

    // The buttons placed and shown, the preview layers rebuilt (one a frame, from this one on).
    void layout_step();
    void rebuild_next_preview_part();
    // The name prompt's answer, once it has come.
    void take_prompt_answer();
    // One frame after the confirm code: refuses the name or hands over to world generation.
    void confirm();
    // The keyboard's text and Backspace of this frame.
    void take_typing();
    void blink_cursor();
    // The name (or, while the prompt is open, what is typed into it) centred in its box.
    void draw_name() const;
};

// What a player may name a character: ASCII letters, digits, space, '-' and '_'. The name is shown
// and saved as text only, never put into a path.
bool character_name_char_allowed(char c);
// The typed text kept to the allowed characters.
std::string character_name_filtered(std::string_view typed);
// The name after typing: the allowed characters of `typed` appended (the first upper-cased when
// the name was empty), cut to max_length characters.
std::string character_name_typed(std::string_view name, std::string_view typed);
// The name prompt's answer as a name: the allowed characters, cut to max_length.
std::string character_name_answered(std::string_view answer);
// The name as stored: without spaces at its ends.
std::string character_name_trimmed(std::string_view name);
// Whether a character of another slot already has the name (letter case aside), read from their
// player files. A blank name counts as taken: it can never be confirmed.
bool character_name_taken(std::string_view name);

// The name shown for each value of a look choice; "" outside the range.
std::string_view character_look_label(LookChoice choice, int value);
