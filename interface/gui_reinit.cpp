#include "interface/gui_reinit.hpp"

#include "engine/runtime.hpp"
#include "frontend/settings_screen.hpp"

// No window of the game keeps a position of its own yet.
void scr_reset_gui_positions() {}

void scr_gui_reinit() {
    engine::Runtime& rt = engine::runtime();
    for (engine::Instance* old : rt.all(kinds::obj_settings)) {
        const bool shown = old->visible;
        rt.destroy(old);
        rt.create<obj_settings>(0, 0)->visible = shown;
    }
}
