/*
 * Registers three scenes of 800 by 480 with the functions that fill them; room_game gets an empty
 * one, so nothing is created for it here.
 */
#include "game/scenes.hpp"

#include "frontend/menu_controller.hpp"
#include "frontend/menu_scenery.hpp"

void scr_add_scenes() {
    engine::Runtime& rt = engine::runtime();
    rt.add_scene({room_init, "room_init", 800, 480, [] { engine::runtime().create<obj_menu_controller>(0, 0); }});
    rt.add_scene({room_menu, "room_menu", 800, 480, [] {
                      engine::Runtime& r = engine::runtime();
                      // Replaces the view left by an earlier scene with a default one.
                      r.view() = engine::View{};
                      r.create<obj_menu_stars>(0, 0);
                      r.create<obj_sun_particle>(menu_sun_x, menu_sun_y);
                      r.create<obj_menu_controller>(0, 0);
                  }});
    rt.add_scene({room_game, "room_game", 800, 480, {}});
}
