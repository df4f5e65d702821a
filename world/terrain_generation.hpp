#pragma once

#include "engine/grid.hpp"

// The overworld's terrain: three passes of one region algorithm over terrain_grid, run in this order
// by the terrain stage of world generation. Each pass reads world_width and world_height and needs
// terrain_grid made for them (scr_create_grids). The temperate pass covers the whole map, the snow
// pass then rewrites the bottom-right quadrant and the fire pass the bottom-left one; the finished
// map is framed by three cells of shallow water. Every draw comes from engine::rng(), so a seeded
// generator gives the same map cell for cell.
void scr_generate_greenlands();
void scr_generate_snowlands();
void scr_generate_firelands();

// The ground cover a land cell takes from its temperature and fertility (the last step of a pass):
// infertile shore becomes shore grass; ground, inland and shore become tall grass or forest when hot,
// grass when warm or mild, and otherwise keep their code. Any other code is kept.
int ground_cover_code(int code, double temperature, double fertility);

// Grid operations of the passes. They work in place on the grid given; x2 and y2 are exclusive end
// coordinates, clipped to the grid. A disk of radius r is every cell whose centre lies within r of
// the cell's centre, clipped to the grid.

// repeats + 1 sweeps; each sets every cell of the rectangle, column by column from the left and top
// down within a column, to the mean of its disk. Cells already visited in a sweep count with their
// new value.
void scr_smooth(engine::Grid<double>& grid, double radius, int repeats, int x1, int y1, int x2, int y2);
// As scr_smooth, but each cell becomes U(noise) - noise / 2 plus its disk mean (one draw per cell,
// in visiting order).
void scr_diffuse(engine::Grid<double>& grid, double radius, double noise, int repeats, int x1, int y1,
                 int x2, int y2);
// Clamps every cell of the rectangle to 0 .. 1.
void scr_level(engine::Grid<double>& grid, int x1, int y1, int x2, int y2);
// For i = 0 to length, with probability chance, the cell under (x + i cos d, y - i sin d) gets the
// value added (mode 0) or set (mode 1). Real coordinates address the cell of their whole part. A
// chance of 1 or more draws nothing.
void scr_plot_line(engine::Grid<double>& grid, double x, double y, double direction, double length,
                   double value, int mode, double chance);
