#pragma once

// Stable sprite numbers of creature sheets (700-999).
namespace spr {
// Walk, attack and special sheets hold four blocks of four frames, one block per facing in the order
// up, left, down, right. A dead sheet is one block. Origins sit at the feet: the health bar, sinking
// and drawing order all measure from there.
constexpr int skelenton_walk = 700;
constexpr int skelenton_attack = 701;
// The butterfly's four looks: each fetch of its record picks one for walking, attacking and dying.
// They stay consecutive.
constexpr int butterfly_walk_0 = 702;
constexpr int butterfly_walk_1 = 703;
constexpr int butterfly_walk_2 = 704;
constexpr int butterfly_walk_3 = 705;
constexpr int rabbit_walk = 706;
constexpr int bee_walk = 707;
constexpr int bat_walk = 708;
constexpr int spider_walk = 709;
constexpr int spider_attack = 710;
constexpr int sheep_walk = 711;
constexpr int sheep_special = 712;
constexpr int chicken_walk = 713;
constexpr int chicken_special = 714;
constexpr int wolf_walk = 715;
constexpr int wolf_attack = 716;
constexpr int slime_walk = 717;
constexpr int ghost_walk = 718;
constexpr int worm_walk = 719;
constexpr int imp_walk = 720;
constexpr int imp_attack = 721;
constexpr int ice_beetle_walk = 722;
constexpr int fire_beetle_walk = 723;
constexpr int rat_walk = 724;
// The dummy has no facing: its sheet is one wobble, played once per strike. It is 32 px wide with its
// origin at 16, where its health bar is centred.
constexpr int combat_dummy_walk = 725;
constexpr int combat_dummy_dead = 726;
constexpr int cow_walk = 727;
constexpr int cow_special = 728;
constexpr int pig_walk = 729;
constexpr int pig_special = 730;
constexpr int golem_walk = 731;
constexpr int golem_attack = 732;
constexpr int golem_dead = 733;
// Shared by the sea snake and the pet.
constexpr int sea_snake_walk = 734;
}  // namespace spr
