// The combat dummy's wobble, death and standing up again, and the pet following its owner.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/damage.hpp"
#include "data/creatures.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "tests/creature_test_support.hpp"

namespace {

using creature_test::CreatureTest;
using engine::runtime;
namespace kind = data::creature_kind;

constexpr int R = engine::room_speed;

class Dummy : public CreatureTest {
protected:
    ai_combat_dummy* dummy() {
        auto* d = dynamic_cast<ai_combat_dummy*>(spawn(kind::combat_dummy, 640, 640));
        EXPECT_NE(d, nullptr);
        return d;
    }
    // The player's strike: it arms the dummy's timer 0.
    static void strike(ai_combat_dummy& d) { d.set_timer(ai_combat_dummy::wobble_timer, 1); }
};

TEST_F(Dummy, TwoStrikesWithinOneWobblePlayItOnce) {
    ai_combat_dummy* d = dummy();
    ASSERT_GT(d->index_count, 0);
    // The timer is set to 1, so it goes off within the next two frames and the wobble is running
    // before the second strike.
    strike(*d);
    frames(2);
    EXPECT_EQ(d->activated, 1);
    strike(*d);
    // Starts at 2 for the frames already run. The limit of 10 * R makes a wobble that never ends
    // fail the test instead of hanging it.
    int frames_played = 2;
    while (d->activated == 1 && frames_played < 10 * R) {
        frames(1);
        ++frames_played;
    }
    // The second strike must not restart the pass: the wobble ends by itself with the image back
    // at 0.
    EXPECT_EQ(d->activated, 0);
    EXPECT_EQ(d->image_index, 0);
    // One pass through the sheet at the wobble speed, not two.
    EXPECT_LE(frames_played, static_cast<int>(d->index_count / d->npc(data::nd::npc_anim_walk)) + 4);
}

TEST_F(Dummy, StruckDownItStaysAndStandsAgainAfterItsRespawnTime) {
    ai_combat_dummy* d = dummy();
    const double full = d->npc(data::nd::npc_max_health);
    EXPECT_EQ(full, 1000);
    // A blow of the full 1000 kills, yet the instance must survive, since it is the same one that
    // stands up later.
    scr_damage_npc(*d, full);
    ASSERT_TRUE(runtime().exists(d->id()));
    EXPECT_EQ(d->activity(), data::activity_dead);
    EXPECT_TRUE(d->visible);
    frames(R);
    scr_damage_npc(*d, 5);  // a corpse takes no blow
    EXPECT_LE(d->cell(od::current_health), 0);
    // Together with the R frames above, 5 * R + 5 frames have passed since the death, and the blow
    // on the corpse must not have delayed the return.
    frames(4 * R + 5);
    EXPECT_EQ(d->cell(od::current_health), full);
    EXPECT_NE(d->activity(), data::activity_dead);
    // Standing again, it takes damage as before: 1000 - 5 = 995.
    scr_damage_npc(*d, 5);
    EXPECT_EQ(d->cell(od::current_health), full - 5);
}

class Pet : public CreatureTest {};

TEST_F(Pet, InFleeItRunsToItsOwnerRenewingItsPath) {
    engine::Instance* owner = player_at(900, 640);
    auto* pet = dynamic_cast<ai_type_pet*>(spawn(kind::pet, 640, 640));
    ASSERT_NE(pet, nullptr);
    pet->owner = owner->id();
    pet->state = data::ai_flee;
    // The pet starts about 260 away, so it must come within about 87. Getting there must not
    // change its state either.
    const double start = engine::point_distance(pet->x, pet->y, owner->x, owner->y);
    frames(10 * R);
    EXPECT_LT(engine::point_distance(pet->x, pet->y, owner->x, owner->y), start / 3);
    EXPECT_EQ(pet->state, data::ai_flee);
}

TEST_F(Pet, ANewPetBelongsToThePlayer) {
    // The player is made before the pet, because the owner is checked right after the spawn, with
    // no frame run in between.
    engine::Instance* owner = player_at(900, 640);
    auto* pet = dynamic_cast<ai_type_pet*>(spawn(kind::pet, 640, 640));
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->owner, owner->id());
}

}  // namespace
