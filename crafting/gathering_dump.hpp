#pragma once

// The state dump's "gathering" section: the action flags of the character (action_active,
// action_wait in frames), the resources gathered, the running gathering attempt (or null), the
// debris pieces in the air, the main hand's stack, the feedback shown (the log's four lines, the
// speech bubbles, the banner texts queued), and every live resource: its cell, record, state, frame, hit points,
// regrow timer and opacity, beside what its grid cell holds.
void add_gathering_dump_section();
