#include "interface/gui_reinit.hpp"

#include "data/kind_numbers.hpp"
#include "engine/runtime.hpp"

// No window of the game keeps a position of its own yet.
void scr_reset_gui_positions() {}

void scr_gui_reinit() {
    engine::Runtime& rt = engine::runtime();
    for (engine::Instance* old : rt.all(kinds::obj_settings)) {
        const bool shown = old->visible;
        rt.destroy(old);
        // By number: the settings screen is the front end's, which the interface does not reach.
        // Its kind is known, since one was there.
        rt.create_kind(kinds::obj_settings, 0, 0)->visible = shown;
    }
}
