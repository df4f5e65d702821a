// The sound controller: the music chosen for each situation and changed with fades, fades that end
// in silence, the footsteps and the heartbeat, and the settings' three volumes as the channels'
// gains.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/settings_file.hpp"
#include "core/sound_controller.hpp"
#include "data/sound_ids.hpp"
#include "data/tracks.hpp"
#include "engine/audio.hpp"
#include "engine/dump.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "game/vitals_dump.hpp"
#include "tests/vitals_fixture.hpp"

namespace {

using engine::runtime;
using vitals_test::VitalsTest;

// Steps in one second of game time, so waits can be written as durations: frames(3 * second) runs
// three seconds.
constexpr int second = engine::room_speed;

class Sound : public VitalsTest {
protected:
    // The base fixture runs first because ingame and the player's fields belong to the state it
    // prepares. ingame is set before the controller exists, so tests start from the music of a
    // running game instead of the credits or menu.
    void SetUp() override {
        VitalsTest::SetUp();
        globals().ingame = 1;
        controller = runtime().create<obj_sound_controller>(0, 0);
    }
    // Counts on the music channel's emitter, so both tracks of a change are included while the old
    // one fades. It reads through controller and must not be called once that instance is
    // destroyed.
    int music_playbacks() const {
        return engine::audio_emitter_playing_count(controller->emitters[obj_sound_controller::channel_music]);
    }
    // Destroying the instance does not clear this pointer. A test that does so has to store a new
    // controller here or leave the pointer alone for the rest of its body.
    obj_sound_controller* controller = nullptr;
};

// ---- the choice ----

struct Situation {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    // The rows below fill these fields by position, so a new or moved field means editing each
    // row. In "night" the last two numbers before the state are location 2 and darkness 0.8.
    int ingame, menu_state, life_state, death_sound, in_combat, location;
    double darkness;
    int state;
    std::set<int> tracks;  // the records that may start
};

// Takes its parameter through WithParamInterface because Sound already brings in testing::Test;
// TestWithParam would bring in a second one.
class TrackChoice : public Sound, public ::testing::WithParamInterface<Situation> {};

TEST_P(TrackChoice, PicksTheStateAndStartsItsPiece) {
    const Situation& s = GetParam();
    Globals& g = globals();
    g.ingame = s.ingame;
    g.menu_state = s.menu_state;
    g.death_sound = s.death_sound;
    field(pa::life_state) = s.life_state;
    field(pa::in_combat) = s.in_combat;
    field(pa::location) = s.location;
    g.world_data[wd::darkness] = s.darkness;
    // Called directly, with no frame run, so the state, the record number and the playing handle
    // must all be in place when it returns.
    controller->choose_music();
    EXPECT_EQ(controller->music_state, s.state);
    EXPECT_TRUE(s.tracks.count(controller->current_track)) << controller->current_track;
    EXPECT_TRUE(engine::audio_is_playing(controller->current_index));
}

// Several rows pin which condition wins. "death" has in_combat set and still expects the death
// piece. Once death_sound is 1 the same life_state gives the day piece. "underground" beats a
// darkness of 0.9, which would otherwise mean night.
INSTANTIATE_TEST_SUITE_P(
    Situations, TrackChoice,
    ::testing::Values(Situation{"credits", 0, 1, 0, 0, 0, 2, 0, obj_sound_controller::music_credits, {4}},
                      Situation{"menu", 0, 2, 0, 0, 0, 2, 0, obj_sound_controller::music_menu, {0, 2}},
                      Situation{"death", 1, 0, 1, 0, 1, 5, 0, obj_sound_controller::music_death, {7}},
                      Situation{"dead_after_the_death_piece", 1, 0, 1, 1, 0, 2, 0, obj_sound_controller::music_day, {2}},
                      Situation{"underground", 1, 0, 0, 0, 0, 21, 0.9, obj_sound_controller::music_underground, {6}},
                      Situation{"day", 1, 0, 0, 0, 0, 2, 0.2, obj_sound_controller::music_day, {2}},
                      Situation{"night", 1, 0, 0, 0, 0, 2, 0.8, obj_sound_controller::music_night, {3}}),
    [](const auto& p) { return std::string(p.param.name); });

// The choice is random, so it is repeated for 40 fixed seeds, which give the same count on each
// run. About 20 kept day pieces are expected, and 11 to 29 pass.
TEST_F(Sound, CombatAtDayKeepsTheDayPieceInHalfTheCases) {
    int kept = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        engine::rng().seed(seed);
        // Record and state go back to day in each round; otherwise a round would start from the
        // piece chosen in the one before.
        controller->sound_data = scr_sound_data_get(2);
        controller->music_state = obj_sound_controller::music_day;
        field(pa::in_combat) = 1;
        controller->choose_music();
        EXPECT_EQ(controller->music_state == obj_sound_controller::music_combat ||
                      controller->music_state == obj_sound_controller::music_none,
                  true);
        // Record 2 is the day piece kept, while 4 and 5 are the pieces that may replace it.
        const int chosen = controller->sound_data[td::track_index].whole();
        EXPECT_TRUE(chosen == 2 || chosen == 4 || chosen == 5) << chosen;
        kept += chosen == 2 ? 1 : 0;
    }
    EXPECT_GT(kept, 10);
    EXPECT_LT(kept, 30);
}

// Darkness 0.2 selects day and 0.8 night, and 0.5 must switch to neither. Comparing handles as
// well as the state shows that the piece was not restarted.
TEST_F(Sound, AtHalfDarknessTheMusicThatPlaysGoesOn) {
    frames(2);
    const engine::SoundHandle day = controller->current_index;
    ASSERT_EQ(controller->current_track, 2);
    globals().world_data[wd::darkness] = 0.5;
    frames(3 * second);
    EXPECT_EQ(controller->current_index, day);
    EXPECT_EQ(controller->music_state, obj_sound_controller::music_day);
}

TEST_F(Sound, TheCreditsPieceStartsASecondAfterTheMenuPieceStopsAtFullGain) {
    Globals& g = globals();
    g.ingame = 0;
    g.menu_state = 0;
    // The menu may start record 0 or 2, so the record and state are set by hand to make the
    // starting point certain.
    controller->sound_data = scr_sound_data_get(0);
    controller->music_state = obj_sound_controller::music_menu;
    frames(2);
    ASSERT_EQ(controller->current_track, 0);
    g.menu_state = 1;
    frames(second);
    // After one second the menu piece is gone and nothing has replaced it, which is the gap the
    // credits wait for.
    EXPECT_EQ(controller->current_track, -1);
    frames(second);
    EXPECT_EQ(controller->current_track, 4);
    EXPECT_DOUBLE_EQ(engine::audio_sound_get_gain(controller->current_index), 1);
}

// ---- fades ----

TEST_F(Sound, ATrackFadedByTheTeardownStopsThoughTheSceneChanges) {
    engine::Scene next;
    next.id = 7;
    next.name = "elsewhere";
    runtime().add_scene(next);
    frames(2);
    const engine::SoundHandle looped_day = controller->current_index;
    ASSERT_TRUE(engine::audio_is_playing(looped_day));
    controller->set_timer(obj_sound_controller::teardown_timer, 1);
    // Two frames let the timer of 1 run out and the fade begin before the scene is changed.
    frames(2);
    // The load that follows the teardown goes to the game scene while the fade runs.
    runtime().goto_scene(7);
    frames(3 * second);
    EXPECT_FALSE(engine::audio_is_playing(looped_day));
    EXPECT_LE(music_playbacks(), 1);
}

// The first wait has to end inside the fade and the second after it: at two seconds night and day
// both play, at four only one playback is left.
TEST_F(Sound, AChangeOfMusicLeavesOneTrackOnceTheFadeIsOver) {
    frames(2);
    const engine::SoundHandle day = controller->current_index;
    globals().world_data[wd::darkness] = 0.8;
    frames(2 * second);
    EXPECT_EQ(controller->current_track, 3);
    EXPECT_EQ(music_playbacks(), 2);  // the day piece is still fading
    frames(2 * second);
    EXPECT_FALSE(engine::audio_is_playing(day));
    EXPECT_EQ(music_playbacks(), 1);
}

TEST_F(Sound, AFadeOfNoSoundDoesNothing) {
    scr_sound_fade(-1, 3);
    scr_sound_fade(engine::no_sound, 3);
    // A fade that had been started would show up as an obj_sound_remove instance.
    EXPECT_EQ(runtime().count<obj_sound_remove>(), 0);
}

// ---- footsteps and the heartbeat ----

TEST_F(Sound, AWalkingCharacterStepsOnceASecond) {
    engine::Instance* p = put_player();
    frames(2 * second);
    // Standing still for two seconds must not build up steps that are released later, or the count
    // after three seconds of walking would exceed 3.
    EXPECT_EQ(controller->footsteps, 0);
    p->set_speed(3);
    frames(3 * second);
    EXPECT_EQ(controller->footsteps, 3);
}

TEST_F(Sound, LowHealthBeatsTheHeartAgainOnlyOnceTheLastBeatHasEnded) {
    EXPECT_EQ(globals().heart_beat, engine::no_sound);
    put_player();
    globals().player_health[ph::health_percent] = 5;
    frames(3 * second);
    const engine::SoundHandle first = globals().heart_beat;
    ASSERT_TRUE(engine::audio_is_playing(first));
    // The handle must not change while its sound plays. The loops that follow advance only the
    // audio, so the controller gets no frame in which to start a beat by itself.
    controller->heartbeat();
    EXPECT_EQ(globals().heart_beat, first);
    while (engine::audio_is_playing(first)) engine::audio_step(100);
    controller->heartbeat();
    EXPECT_NE(globals().heart_beat, first);
    EXPECT_TRUE(engine::audio_is_playing(globals().heart_beat));

    const engine::SoundHandle second_beat = globals().heart_beat;
    while (engine::audio_is_playing(second_beat)) engine::audio_step(100);
    // At 11 percent no new beat starts although the last one has ended, so the old handle stays.
    globals().player_health[ph::health_percent] = 11;
    controller->heartbeat();
    EXPECT_EQ(globals().heart_beat, second_beat);
}

// ---- volumes ----

TEST_F(Sound, TheSettingsVolumesAreTheChannelsGainsAndTheMusicVolumeSilencesOnlyTheMusic) {
    // The settings are written and loaded before a new controller is created. The three volumes
    // differ, so gains given to the wrong channel would show.
    runtime().destroy(controller);
    ASSERT_TRUE(engine::atomic_write(settings_file_path(),
                                   "[music_data]\nvolume_music=0.25\nvolume_sfx=0.5\nvolume_misc=0.75\n"));
    scr_load_game_data();
    controller = runtime().create<obj_sound_controller>(0, 0);
    add_vitals_dump_sections();
    EXPECT_EQ(engine::dump_state()["sound"]["emitter_gains"], (nlohmann::json{0.25, 0.5, 0.75}));
    scr_update_volume(obj_sound_controller::channel_music, 0);
    EXPECT_EQ(engine::dump_state()["sound"]["emitter_gains"], (nlohmann::json{0.0, 0.5, 0.75}));
    // The sections are registered with the engine and not with the fixture, so the test removes
    // them itself.
    engine::remove_dump_section("sound");
    engine::remove_dump_section("vitals");
}

TEST_F(Sound, WithoutAControllerNothingPlays) {
    runtime().destroy(controller);
    // Counted after the controller is destroyed, so sounds that stop or remain because of that do
    // not affect the comparison.
    const int before = engine::audio_playing_count();
    EXPECT_EQ(src_sound_add(snd::hurt, 0, 0, 1, obj_sound_controller::channel_effects), engine::no_sound);
    EXPECT_EQ(engine::audio_playing_count(), before);
}

}  // namespace
