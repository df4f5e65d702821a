#pragma once

// The derived vitals the interface shows (player_health): the overall health as the mean of the six
// body parts, each part clamped to 0 .. limb_max_health, the health and the three vitals as whole
// percentages, and each part's share of its maximum. The vitals bar reads them; whatever changes
// the character's health or vitals runs the refresh afterwards.
void scr_update_player_health();
