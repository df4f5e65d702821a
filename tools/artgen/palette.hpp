/*
 * Holds the fixed colours the painters share, as single colours and as ramps of six steps, index 0
 * to 5. The four single colours are constexpr and so can be used in constant expressions; the
 * ramps are only const. Since both are inline, the including sources share one object of each
 * instead of making copies. An index means a shade within its own ramp, not a fixed brightness, so
 * changing a painter's ramp while keeping its index can shift the contrast.
 */
#pragma once

#include "tools/artgen/canvas.hpp"

// One palette per region, so a biome reads as one place: temperate greens and browns, snow blues and
// whites, fire reds, oranges and dark greys. Ramps run dark to light; painters pick steps by index.
namespace artgen::pal {

// Slightly violet rather than pure black, so an outline can still be told apart from the black
// entry below.
inline constexpr Color outline_dark = Color::hex(0x1a1420);
// The one colour here given a second argument, 80; the others leave it at its default.
inline constexpr Color shadow = Color::hex(0x000000, 80);
// The same value as step 5 of the snow ramp, so a white highlight disappears on the lightest snow.
inline constexpr Color white = Color::hex(0xffffff);
inline constexpr Color black = Color::hex(0x000000);

// Temperate
inline const Ramp grass{{Color::hex(0x1f4a2a), Color::hex(0x2f6b32), Color::hex(0x41873a), Color::hex(0x5aa344),
                         Color::hex(0x7cbf52), Color::hex(0xa4d46a)}};
// Darker than grass in all three channels at each index, so foliage painted with the same step as
// the ground still stands out from it.
inline const Ramp leaf{{Color::hex(0x16331f), Color::hex(0x22502a), Color::hex(0x2f6e33), Color::hex(0x468c3c),
                        Color::hex(0x64aa48), Color::hex(0x8fc95c)}};
// Less red and green but more blue than leaf at each index, which makes conifers darker and cooler
// without a different choice of steps.
inline const Ramp pine{{Color::hex(0x0e2622), Color::hex(0x17392f), Color::hex(0x22503c), Color::hex(0x2f6847),
                        Color::hex(0x458253), Color::hex(0x63a063)}};
inline const Ramp wood{{Color::hex(0x2b1a12), Color::hex(0x4a2e1c), Color::hex(0x6b4328), Color::hex(0x8c5c36),
                        Color::hex(0xad7a48), Color::hex(0xcf9f66)}};
// Spans less than wood: it starts lighter and ends darker, so timber keeps the stronger contrast
// on bare earth.
inline const Ramp dirt{{Color::hex(0x3a2617), Color::hex(0x55381f), Color::hex(0x6f4c2b), Color::hex(0x8a6238),
                        Color::hex(0xa57c4b), Color::hex(0xc09a66)}};
// Starts about where dirt has its step 3 (0x8a6a3e against 0x8a6238), so the same index gives a
// much lighter result here.
inline const Ramp sand{{Color::hex(0x8a6a3e), Color::hex(0xa8864f), Color::hex(0xc4a263), Color::hex(0xd8bb7a),
                        Color::hex(0xe8d196), Color::hex(0xf4e6b8)}};
inline const Ramp water{{Color::hex(0x0f2a4a), Color::hex(0x17406a), Color::hex(0x1f5a8a), Color::hex(0x2e78a8),
                         Color::hex(0x4e9cc6), Color::hex(0x8cd0e6)}};
inline const Ramp stone{{Color::hex(0x26242c), Color::hex(0x3c3a44), Color::hex(0x56545e), Color::hex(0x73717a),
                         Color::hex(0x949199), Color::hex(0xbab6bb)}};
// Warm and low in contrast: its lightest step, 0x726466, is still below step 3 of stone, 0x73717a,
// in each channel. Stone painted with its top two steps therefore stands clear of the floor.
inline const Ramp cave_floor{{Color::hex(0x1e1a1c), Color::hex(0x2c2628), Color::hex(0x3b3335), Color::hex(0x4b4143),
                              Color::hex(0x5d5153), Color::hex(0x726466)}};

// Snow
inline const Ramp snow{{Color::hex(0x5d6f96), Color::hex(0x8294bb), Color::hex(0xa6b6d6), Color::hex(0xc8d4ea),
                        Color::hex(0xe4ecf7), Color::hex(0xffffff)}};
// Its darkest step is close to step 2 of water (0x2a5a86 against 0x1f5a8a), so ice stays lighter
// than deep water.
inline const Ramp ice{{Color::hex(0x2a5a86), Color::hex(0x3f7aa8), Color::hex(0x62a0c8), Color::hex(0x8cc2de),
                       Color::hex(0xb8e0f0), Color::hex(0xe6f8ff)}};

// Fire
inline const Ramp lava{{Color::hex(0x4a0c0c), Color::hex(0x8a1a10), Color::hex(0xc8361a), Color::hex(0xee6a1e),
                        Color::hex(0xffa832), Color::hex(0xffe27a)}};
inline const Ramp ash{{Color::hex(0x141214), Color::hex(0x221e20), Color::hex(0x302a2a), Color::hex(0x403836),
                       Color::hex(0x524844), Color::hex(0x685a52)}};
// Starts at step 1 of lava, 0x8a1a10, and ends paler, so fire shows up against molten ground.
inline const Ramp flame{{Color::hex(0x8a1a10), Color::hex(0xd23a14), Color::hex(0xf26a1a), Color::hex(0xffa02a),
                         Color::hex(0xffd454), Color::hex(0xfff4b0)}};

// Materials
inline const Ramp iron{{Color::hex(0x2a2e36), Color::hex(0x464c58), Color::hex(0x66707e), Color::hex(0x8a96a4),
                        Color::hex(0xb4bec8), Color::hex(0xe2e8ee)}};
inline const Ramp gold{{Color::hex(0x5a3a0a), Color::hex(0x8a5e12), Color::hex(0xbc8a1e), Color::hex(0xe2b430),
                        Color::hex(0xf6d656), Color::hex(0xfff2a0)}};
inline const Ramp copper{{Color::hex(0x4a2010), Color::hex(0x74361a), Color::hex(0xa05226), Color::hex(0xc87038),
                          Color::hex(0xe49458), Color::hex(0xf6bc88)}};
inline const Ramp adamant{{Color::hex(0x0a3a34), Color::hex(0x12604e), Color::hex(0x1e8a6a), Color::hex(0x36b48a),
                           Color::hex(0x6adcb0), Color::hex(0xb4ffe0)}};
// Iron ore's rusty seams.
inline const Ramp rust{{Color::hex(0x3a1a0c), Color::hex(0x62301a), Color::hex(0x8a4a26), Color::hex(0xb06838),
                        Color::hex(0xcc8a52), Color::hex(0xe8b07a)}};
// The first five steps stay dark and the last one jumps, red going from 0x50 to 0x8a, which leaves
// a single step for a glint.
inline const Ramp coal{{Color::hex(0x08080a), Color::hex(0x141418), Color::hex(0x22222a), Color::hex(0x34343e),
                        Color::hex(0x50505c), Color::hex(0x8a8a9a)}};
inline const Ramp crystal{{Color::hex(0x2a1a5a), Color::hex(0x44308a), Color::hex(0x6650b8), Color::hex(0x8a7ad8),
                           Color::hex(0xb4aaee), Color::hex(0xe2dcff)}};
inline const Ramp blood{{Color::hex(0x3a0608), Color::hex(0x5e0a0e), Color::hex(0x861216), Color::hex(0xac1e20),
                         Color::hex(0xcc3a34), Color::hex(0xe6645a)}};
inline const Ramp poison{{Color::hex(0x1e3a0a), Color::hex(0x2f5a10), Color::hex(0x4a8416), Color::hex(0x6cae22),
                          Color::hex(0x98d43a), Color::hex(0xccf070)}};
// The middle state of health in the interface's figures, between the grass green and the blood red.
inline const Ramp health_yellow{{Color::hex(0x5a4a08), Color::hex(0x8a7212), Color::hex(0xb89a1e), Color::hex(0xdcc030),
                                 Color::hex(0xf2dc4a), Color::hex(0xfff07a)}};
// Lighter than wood in each channel at the same index, so fabric and timber stay distinct.
inline const Ramp cloth{{Color::hex(0x3a2a22), Color::hex(0x5a4434), Color::hex(0x7c624a), Color::hex(0x9e8262),
                         Color::hex(0xbea47e), Color::hex(0xdcc8a2)}};
// Close to neutral grey and ends at 0xe4e4e4, short of white.
inline const Ramp smoke{{Color::hex(0x3a3a40), Color::hex(0x58585e), Color::hex(0x78787e), Color::hex(0x9a9a9e),
                         Color::hex(0xbebec0), Color::hex(0xe4e4e4)}};

}  // namespace artgen::pal
