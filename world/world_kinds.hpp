#pragma once

// Makes every world kind known by number (create_kind): resources, details, passages, wall pieces
// and the lighting controller.
void register_world_kinds();
