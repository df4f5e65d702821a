#pragma once

// The damage of one blow of base b: b plus a uniform draw from 0 to b less another such draw, at
// least 1.
double calculate_damage(double base);
