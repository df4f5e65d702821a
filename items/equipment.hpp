#pragma once

// What the character wears, as gathering asks of it. The equipment's own code joins here with
// equipping, unequipping and the bonuses.

// The tool test of gathering: 1 when the type is 0 or less (no tool needed) or an item of that
// item_type is worn in any of the seven equipment slots, else 0.
int is_required_equipt(int type);
