#pragma once

// The state dump's "items" section: the twenty inventory slots as [item, count, durability], the
// hotbar's six ids, the held and selected slots, and every ground item (position, stack, flying).
void add_items_dump_section();
