/*
 * Holds the music as scores written in code and renders the one asked for. compose_music looks up
 * the track's length and hands it to the piece for that id; the piece creates a Song with a metre
 * and a bar count, sets reverb, echo and loudness, adds instruments, places notes and returns
 * song.render(). add_track returns the number by which later calls name the instrument, so tracks
 * come before their notes. Sections are placed by bar number, counted from 0, and have to fit the
 * count given to Song.
 */
#include "tools/artgen/sound/music.hpp"

#include <cmath>

#include "data/sound_ids.hpp"
#include "data/tracks.hpp"
#include "tools/artgen/sound/sequencer.hpp"

namespace artgen::sound {

namespace {

using TS = Song::TrackSettings;

// Linear search in which the first matching record wins; 0 means there is none. Each id handled in
// the switch of compose_music needs a record with a real length, because the pieces pass the value
// straight on to Song.
double track_length_s(int id) {
    for (const data::TrackRecord& t : data::track_records())
        if (t.track_sound == id) return t.track_length_s;
    return 0;
}

// Warm, inviting: F major at 80 bpm, guitar arpeggios under a soft electric-piano tune.
Signal menu(int rate, double length_s) {
    // No tempo is written down: it follows from the length and the bar count. 28 bars of 4 beats
    // are 112 beats, which take 84 s at 80 bpm. Changing the bar count without the track's length
    // therefore changes the speed.
    Song song(rate, length_s, 4, 28, 0x6D656E75);
    // The root is a MIDI note number: 53 is the F below middle C.
    const Key key{53, major_scale};
    song.reverb = {.room = 0.84, .damp = 0.45, .size = 1.1, .warmup_s = 8};
    // Three quarters of a beat is 0.56 s at 80 bpm, so a repeat lands between the guitar's eighth
    // notes instead of on top of them.
    song.echo_beats = 0.75;
    song.target_rms_db = -20;

    const int pad = song.add_track(Pad{.detune_cents = 8,
                                       .cutoff_hz = 700,
                                       .cutoff_env_hz = 500,
                                       .lfo_cutoff_hz = 120,
                                       .lfo_rate_hz = 0.07,
                                       .env = {1.2, 1.5, 0.8, 1.6}},
                                   TS{.gain_db = -13, .reverb = 0.35, .humanise_s = 0, .velocity_spread = 0.05});
    const int guitar =
        song.add_track(Pluck{.brightness = 0.3, .ring_s = 2.6, .release_s = 0.2, .body_hz = 2200},
                       TS{.gain_db = 1, .reverb = 0.25, .echo = 0.12, .humanise_s = 0.008, .velocity_spread = 0.15});
    // With a ratio of 1 the modulator runs at the pitch itself, so the partials are whole
    // multiples of it and the tone is harmonic. Its brightness fades with a time constant of 0.35
    // s while the note rings on with 1.6 s.
    const int keys = song.add_track(
        FmBell{.ratio = 1.0, .index = 1.6, .index_decay_s = 0.35, .decay_s = 1.6, .attack_s = 0.004, .release_s = 0.4},
        TS{.gain_db = -7, .reverb = 0.3, .echo = 0.2, .humanise_s = 0.01});
    const int flute = song.add_track(Flute{.breath = 0.07, .vibrato_cents = 12, .env = {0.08, 0.3, 0.85, 0.25}},
                                     TS{.gain_db = -14, .reverb = 0.35, .echo = 0.15, .humanise_s = 0.01});
    const int bass = song.add_track(Bass{.saw_level = 0.15,
                                         .cutoff_hz = 300,
                                         .cutoff_env_hz = 300,
                                         .filter_decay_s = 0.2,
                                         .env = {0.01, 0.6, 0.7, 0.2}},
                                    TS{.gain_db = -13, .reverb = 0.1});
    const int shaker = song.add_track(Shaker{.centre_hz = 5500, .length_s = 0.08},
                                      TS{.gain_db = -8, .humanise_s = 0.006, .velocity_spread = 0.3});

    // Chord names count scale steps from 1, but the numbers in the tunes below count from 0. In F
    // major, chord 1 is built on F, and in a tune 0 is F, 2 is A and 4 is C.
    const std::string verse = "1 6m 4 5 1 6m 2m7 5";
    const std::string bridge = "4 5 3m 6m 4 1/3 2m7 5";
    // The last argument is the number of bars per chord, so four chords fill bars 0 to 3. Verse
    // and bridge have eight chords each and fill bars 4 to 11, 12 to 19 and 20 to 27.
    const auto intro = song.chords(key, 0, "1 6m 4 5", 1);
    const auto a = song.chords(key, 4, verse, 1);
    const auto b = song.chords(key, 12, bridge, 1);
    const auto a2 = song.chords(key, 20, verse, 1);
    // Looping over pointers avoids copying the chord lists and lets the bridge be told apart by
    // its address, which gives it its own guitar figure. Eight digits of half a beat make one bar.
    for (const auto* part : {&intro, &a, &b, &a2}) {
        song.pad(pad, *part, 62, 0.5);
        song.arpeggio(guitar, *part, part == &b ? "02454245" : "02425242", 53, 0.55, 0.5);
    }
    // The bass stays out for two bars and then joins on the last two intro chords, 4 and 5. It
    // needs its own chord list because the intro's starts at bar 0.
    song.bass(bass, song.chords(key, 2, "4 5", 1), "R-------5---R---");
    for (const auto* part : {&a, &b, &a2}) song.bass(bass, *part, "R-------5---R-5-");
    // Sixteen characters cover a bar of four beats, so one character is a sixteenth note. From bar
    // 12, 16 bars reach the end of the piece at 28.
    song.drums(shaker, 12, 16, "..x...x...x...o.");

    // The number after a colon is a length in beats; a note without one takes the default given to
    // melody, here 1. The first bar is 1.5 + 0.5 + 1 + 1 = 4 beats. Bars have to add up, or the
    // later notes drift off their chords.
    const std::string tune_a =
        "4:1.5 2:0.5 4 7 | 5:2 4 2 | 3:1.5 5:0.5 7 5 | 6 4 1:2 | "
        "2:1.5 4:0.5 7 9 | 8:2 7 5 | 5:1.5 4:0.5 3 1 | 4:3 r";
    const std::string tune_b =
        "7:2 5 7 | 8:2 6 4 | 6:1.5 4:0.5 2 4 | 5:3 r | "
        "3 5 7 8 | 9:2 7:2 | 8 7 5 3 | 4:2 6 8";
    // Tune A comes first on the keys and tune B on keys with a quiet flute in unison; then A
    // returns on the flute while the keys follow an octave lower and softer. The last chord is 5,
    // which leads back to chord 1 at bar 0 when the loop comes round.
    song.melody(keys, key, song.bar_beat(4), tune_a, 1, 1, 0.75);
    song.melody(keys, key, song.bar_beat(12), tune_b, 1, 1, 0.7);
    song.melody(flute, key, song.bar_beat(12), tune_b, 1, 1, 0.35);
    song.melody(flute, key, song.bar_beat(20), tune_a, 1, 1, 0.8);
    song.melody(keys, key, song.bar_beat(20), tune_a, 1, 0, 0.45);
    return song.render();
}

// Light and pastoral: G major in 3/4, harp, flute and glockenspiel over soft strings.
Signal day(int rate, double length_s) {
    // 144 bars of 3 beats are 432 beats. The section calls at the end of the function have to move
    // bar to exactly 144.
    Song song(rate, length_s, 3, 144, 0x646179);
    const Key key{55, major_scale};
    song.reverb = {.room = 0.82, .damp = 0.4, .size = 1.0, .warmup_s = 8};
    // Half of a three-beat bar, so the echo of a downbeat falls midway between the second and
    // third beats.
    song.echo_beats = 1.5;
    song.echo_feedback = 0.3;
    song.target_rms_db = -20;

    const int strings = song.add_track(Pad{.detune_cents = 7,
                                           .cutoff_hz = 900,
                                           .cutoff_env_hz = 600,
                                           .resonance = 0.6,
                                           .vibrato_cents = 6,
                                           .vibrato_hz = 4.5,
                                           .lfo_cutoff_hz = 150,
                                           .lfo_rate_hz = 0.05,
                                           .env = {1.0, 1.5, 0.85, 1.4}},
                                       TS{.gain_db = -15, .reverb = 0.4, .humanise_s = 0, .velocity_spread = 0.05});
    const int harp =
        song.add_track(Pluck{.brightness = 0.6, .ring_s = 3.2, .damping = 0.45, .release_s = 0.3, .body_hz = 4000},
                       TS{.gain_db = -1, .reverb = 0.3, .echo = 0.1, .humanise_s = 0.006, .velocity_spread = 0.15});
    const int flute = song.add_track(Flute{.breath = 0.09, .vibrato_cents = 15, .env = {0.07, 0.3, 0.85, 0.2}},
                                     TS{.gain_db = -8, .reverb = 0.35, .echo = 0.12, .humanise_s = 0.012});
    // FmBell's default ratio of 3.5 puts partials between the harmonics. The index fades with a
    // time constant of 0.15 s, so they are heard mainly in the strike, before a nearly pure tone.
    const int glock =
        song.add_track(FmBell{.index = 1.2, .index_decay_s = 0.15, .decay_s = 0.9, .attack_s = 0.001, .release_s = 0.5},
                       TS{.gain_db = -11, .reverb = 0.35, .echo = 0.2, .humanise_s = 0.006});
    // A plucked string serves as the bass: the low brightness makes a dull pick and the 900 Hz
    // body filter takes off what edge is left.
    const int bass =
        song.add_track(Pluck{.brightness = 0.25, .ring_s = 1.8, .body_hz = 900}, TS{.gain_db = -3, .reverb = 0.12});
    const int shaker =
        song.add_track(Shaker{.centre_hz = 6500}, TS{.gain_db = -7, .humanise_s = 0.006, .velocity_spread = 0.3});
    const int drum = song.add_track(Tom{.drop = 0.3, .decay_s = 0.35, .noise = 0.25},
                                    TS{.gain_db = -15, .reverb = 0.25, .velocity_spread = 0.2});

    const std::string arp = "023432";
    const std::string arp_busy = "024542";
    const std::string bass_line = "R-------5---";
    const std::string walk = "R---5---O---";
    // The two halves of tune A open with the same two bars. The first stops on notes of chord 5
    // and stays open; the second closes on 7, the key note an octave up, and rests for a bar.
    // prog_a1 ends on 5 and prog_a2 on two bars of 1 to match, so tune and chords must be changed
    // together.
    const std::string tune_a1 = "4:2 2 | 1 2 4 | 5:2 4 | 2:3 | 3 5 7 | 7:1.5 6:0.5 4 | 5 3 1 | -1 1:2";
    const std::string tune_a2 = "4:2 2 | 1 2 4 | 5 7 9 | 9:2 8 | 7:2 5 | 4 6 8 | 7:3 | r:3";
    // tune_b1 and tune_b2 differ only in their last bar: the first breaks off with a rest, the
    // second holds its note for the full three beats.
    const std::string tune_b1 = "7 5 3 | 4:2 2 | 3 5 7 | 8:2 6 | 9:1.5 8:0.5 7 | 6:2 4 | 5 3 1 | 1:2 r";
    const std::string tune_b2 = "7 5 3 | 4:2 2 | 3 5 7 | 8:2 6 | 9:1.5 8:0.5 7 | 6:2 4 | 5 3 1 | 4:3";
    const std::string tune_c = "2 4 5 | 7:2 5 | 4:2 2 | 1:3 | 2 4 5 | 7 8 9 | 8 7 5 | 6:3";

    const std::string prog_a1 = "1 5/3 6m 3m 4 1/3 2m 5";
    const std::string prog_a2 = "1 5/3 6m 3m 4 5 1 1";
    const std::string prog_b = "4 1/3 4 5 6m 3m 2m 5";
    const std::string prog_c = "6m 4 1 5 6m 4 2m 5";
    const std::string prog_interlude = "1 4 6m 5 1 4 5 5";

    // Shared cursor. The lambdas capture bar by reference, place their parts from it and then move
    // it on by their own length, so the order of the calls further down is the form of the piece.
    int bar = 0;
    // A section is the two A phrases; which instruments join changes each time it comes back.
    auto section_a = [&](bool glock_doubles, bool busy) {
        // Two eight-bar halves with their own chords. busy swaps the harp and bass figures;
        // glock_doubles adds the tune an octave above the flute. Neither changes the length, so
        // bar moves by 16 in any case.
        const auto c1 = song.chords(key, bar, prog_a1, 1);
        const auto c2 = song.chords(key, bar + 8, prog_a2, 1);
        for (const auto* c : {&c1, &c2}) {
            song.pad(strings, *c, 64, 0.45);
            song.arpeggio(harp, *c, busy ? arp_busy : arp, 55, 0.5, 0.5);
            song.bass(bass, *c, busy ? walk : bass_line, -1);
        }
        song.melody(flute, key, song.bar_beat(bar), tune_a1, 1, 1, 0.8);
        song.melody(flute, key, song.bar_beat(bar + 8), tune_a2, 1, 1, 0.8);
        if (glock_doubles) {
            song.melody(glock, key, song.bar_beat(bar), tune_a1, 1, 2, 0.5);
            song.melody(glock, key, song.bar_beat(bar + 8), tune_a2, 1, 2, 0.5);
        }
        song.drums(shaker, bar, 16, "..x...x...x.");
        // 45 is the drum's pitch as a note number, A at 110 Hz. Tom plays the pitch of its note,
        // whereas Shaker ignores it and needs no such argument.
        song.drums(drum, bar, 16, "X...........", 45);
        bar += 16;
    };
    auto section_b = [&] {
        // Both halves run over the same chords. The tune passes from the glockenspiel to the
        // flute, and the glockenspiel then stays on quietly an octave above.
        const auto c1 = song.chords(key, bar, prog_b, 1);
        const auto c2 = song.chords(key, bar + 8, prog_b, 1);
        for (const auto* c : {&c1, &c2}) {
            song.pad(strings, *c, 65, 0.5);
            song.arpeggio(harp, *c, arp, 55, 0.45, 0.5);
            song.bass(bass, *c, walk, -1);
        }
        song.melody(glock, key, song.bar_beat(bar), tune_b1, 1, 1, 0.7);
        song.melody(flute, key, song.bar_beat(bar + 8), tune_b2, 1, 1, 0.75);
        song.melody(glock, key, song.bar_beat(bar + 8), tune_b2, 1, 2, 0.35);
        song.drums(shaker, bar, 16, "..x.o.x...x.");
        song.drums(drum, bar, 16, "X.....o.....", 45);
        bar += 16;
    };
    // Eight bars of harp and strings with neither tune nor drums, a rest between the 16-bar
    // sections.
    auto interlude = [&](bool with_bass) {
        const auto c = song.chords(key, bar, prog_interlude, 1);
        song.pad(strings, c, 62, 0.4);
        song.arpeggio(harp, c, arp_busy, 55, 0.55, 0.5);
        if (with_bass) song.bass(bass, c, bass_line, -1);
        bar += 8;
    };
    auto section_c = [&] {
        // Starts thin: the shaker waits for the second half, where the flute takes the tune over
        // from the glockenspiel an octave lower.
        const auto c1 = song.chords(key, bar, prog_c, 1);
        const auto c2 = song.chords(key, bar + 8, prog_c, 1);
        for (const auto* c : {&c1, &c2}) {
            song.pad(strings, *c, 63, 0.5);
            song.arpeggio(harp, *c, "0-2-4-", 55, 0.45, 0.5);
            song.bass(bass, *c, bass_line, -1);
        }
        song.melody(glock, key, song.bar_beat(bar), tune_c, 1, 1, 0.6);
        song.melody(flute, key, song.bar_beat(bar + 8), tune_c, 1, 0, 0.75);
        song.drums(shaker, bar + 8, 8, "..o...o...o.");
        bar += 16;
    };

    // The lengths are 8 + 16 + 16 + 8 + 16 + 16 + 8 + 16 + 16 + 16 + 8 = 144 bars. Adding or
    // dropping a call means changing the count given to Song as well. The closing interlude ends
    // with two bars of chord 5, which resolve to the chord 1 that opens the first one.
    interlude(false);
    section_a(false, false);
    section_b();
    interlude(true);
    section_a(true, false);
    section_c();
    interlude(false);
    section_a(false, true);
    section_b();
    section_a(true, true);
    interlude(true);
    return song.render();
}

// Sparse, tense and low: D minor at 62 bpm, a dark drone, far-off metallic bells and a slow pulse.
Signal night(int rate, double length_s) {
    // 48 bars of 4 beats are 192 beats, about 186 s at 62 bpm, split by the loop below into six
    // sections of eight bars.
    Song song(rate, length_s, 4, 48, 0x6E69676874);
    const Key key{50, minor_scale};
    song.reverb = {.room = 0.9, .damp = 0.5, .size = 1.25, .warmup_s = 12};
    song.echo_beats = 1.5;
    song.echo_feedback = 0.45;
    song.echo_tone_hz = 1800;
    song.target_rms_db = -23;

    // sub_level adds a sine an octave below each note. With the envelope the cutoff opens from 320
    // Hz to at most 570 Hz, before the LFO moves it by up to 120 Hz, so the sound stays dark
    // throughout.
    const int drone = song.add_track(Pad{.voices = 4,
                                         .detune_cents = 11,
                                         .sub_level = 0.5,
                                         .cutoff_hz = 320,
                                         .cutoff_env_hz = 250,
                                         .resonance = 0.9,
                                         .lfo_cutoff_hz = 120,
                                         .lfo_rate_hz = 0.04,
                                         .env = {3.0, 3.0, 0.9, 3.5}},
                                     TS{.gain_db = -15, .reverb = 0.35, .humanise_s = 0, .velocity_spread = 0.05});
    // A ratio of 1.41 gives partials near 0.41, 1, 2.41 and 3.82 times the pitch. They fit no
    // common harmonic series, which is what makes the tone metallic.
    const int bells =
        song.add_track(FmBell{.ratio = 1.41, .index = 2.2, .index_decay_s = 0.8, .decay_s = 2.6, .release_s = 1.0},
                       TS{.gain_db = -7, .reverb = 0.55, .echo = 0.35, .humanise_s = 0.02, .velocity_spread = 0.15});
    // Played at note 38, a D of 73 Hz, the drop of 0.25 lets each hit sink towards 55 Hz.
    const int pulse = song.add_track(Tom{.drop = 0.25, .decay_s = 0.45, .noise = 0.1},
                                     TS{.gain_db = -10, .reverb = 0.15, .humanise_s = 0.003});
    const int low_string =
        song.add_track(Pluck{.brightness = 0.18, .ring_s = 1.2, .release_s = 0.12, .body_hz = 600},
                       TS{.gain_db = -1, .reverb = 0.25, .echo = 0.1, .humanise_s = 0.006, .velocity_spread = 0.2});
    const int ticks =
        song.add_track(Hat{.decay_s = 0.025, .cutoff_hz = 6000},
                       TS{.gain_db = -8, .reverb = 0.3, .echo = 0.2, .humanise_s = 0.003, .velocity_spread = 0.3});
    const int flute = song.add_track(Flute{.breath = 0.14, .vibrato_cents = 8, .env = {0.4, 0.5, 0.8, 0.8}},
                                     TS{.gain_db = -7, .reverb = 0.5, .echo = 0.25, .humanise_s = 0.02});

    // Chords last two bars each here, so four of them fill a section. b2 is the chord a semitone
    // above the key's root: E flat in D minor.
    const std::string calm = "1m 6 4m 5";
    const std::string uneasy = "1m b2 1m 5";
    // In these phrases the bar lines set off eight beats, the two bars of one chord, and four
    // groups make the section's 32 beats. 6# is the raised seventh step, C sharp, which is the
    // third of the closing chord on 5.
    const std::string phrase_calm = "r:2 7:2 6:2 4:2 | 5:4 r:2 4 5 | 3:4 5:2 r:2 | 6#:4 4:4";
    const std::string phrase_uneasy = "r:4 7:2 8b:2 | 7:4 r:4 | r:2 4:2 5:2 4:2 | 6#:2 r:2 1:4";

    for (int section = 0; section < 6; ++section) {
        const int bar = section * 8;
        // Sections 2 and 4 are the uneasy ones, with a calm section before, between and after
        // them.
        const bool tense = section == 2 || section == 4;
        const auto c = song.chords(key, bar, tense ? uneasy : calm, 2);
        song.pad(drone, c, 50, 0.55, 3);
        // The same track carries both the chords and a low note held through each bar, so the
        // drone's settings shape the two together.
        song.bass(drone, c, "R---------------", -1);
        // The pulse plays only in sections 1 to 4, while the low string enters in section 1 and
        // stays to the end. The first section is left with drone and bells alone.
        if (section > 0 && section < 5) song.drums(pulse, bar, 8, "X..o............", 38);
        if (section >= 1) song.arpeggio(low_string, c, tense ? "0.0.0.1." : "0...0.2.", 38, 0.5, 0.5);
        if (tense) song.drums(ticks, bar, 8, "..o...o...o...o.");
        // The outer sections share one sparse line: two long notes in 32 beats. The loop therefore
        // joins two passages with the same tune and chords.
        if (section != 0 && section != 5)
            song.melody(bells, key, song.bar_beat(bar), tense ? phrase_uneasy : phrase_calm, 1, 1, 0.7);
        else
            song.melody(bells, key, song.bar_beat(bar), "r:8 7:8 r:8 4:8", 1, 1, 0.45);
        // Once only, the flute shadows the bells' phrase an octave below them.
        if (section == 3) song.melody(flute, key, song.bar_beat(bar), phrase_calm, 1, 0, 0.6);
    }
    return song.render();
}

// Driving and heroic, for the credits and for fights: A minor at 122 bpm.
Signal credits(int rate, double length_s) {
    // 64 bars are 256 beats, about 126 s at 122 bpm. The layout is intro 0 to 3, full band 4 to 19
    // and 20 to 35, breakdown 36 to 43, full band 44 to 59 and outro 60 to 63.
    Song song(rate, length_s, 4, 64, 0x63726564);
    const Key key{57, minor_scale};
    song.reverb = {.room = 0.78, .damp = 0.45, .size = 0.9, .warmup_s = 6};
    song.echo_beats = 0.75;
    song.echo_feedback = 0.3;
    song.target_rms_db = -17;

    const int kick = song.add_track(Kick{.start_hz = 130, .sweep_s = 0.045, .decay_s = 0.28, .click = 0.4},
                                    TS{.gain_db = -8, .reverb = 0.05, .humanise_s = 0.002});
    const int snare = song.add_track(Snare{.tone_hz = 190, .noise_hz = 3200, .decay_s = 0.14},
                                     TS{.gain_db = -3, .reverb = 0.25, .humanise_s = 0.003});
    const int hat = song.add_track(Hat{.decay_s = 0.03, .cutoff_hz = 7500},
                                   TS{.gain_db = -8, .reverb = 0.1, .humanise_s = 0.003, .velocity_spread = 0.25});
    const int toms =
        song.add_track(Tom{.decay_s = 0.35, .noise = 0.3}, TS{.gain_db = -8, .reverb = 0.3, .velocity_spread = 0.15});
    const int bass = song.add_track(Bass{.saw_level = 0.6,
                                         .cutoff_hz = 350,
                                         .cutoff_env_hz = 900,
                                         .filter_decay_s = 0.09,
                                         .env = {0.004, 0.25, 0.5, 0.05}},
                                    TS{.gain_db = -5, .reverb = 0.05, .humanise_s = 0.003});
    const int arps = song.add_track(Pluck{.brightness = 0.55, .ring_s = 1.2, .release_s = 0.08, .body_hz = 3500},
                                    TS{.gain_db = -3, .echo = 0.15, .humanise_s = 0.003, .velocity_spread = 0.15});
    const int pad = song.add_track(Pad{.detune_cents = 10,
                                       .cutoff_hz = 1100,
                                       .cutoff_env_hz = 1200,
                                       .lfo_cutoff_hz = 200,
                                       .env = {0.4, 1.0, 0.8, 0.8}},
                                   TS{.gain_db = -15, .reverb = 0.3, .humanise_s = 0, .velocity_spread = 0.05});
    // A Pad serves as the lead: two voices at plus and minus 6 cents with a 0.03 s attack. Pad
    // brings its vibrato in over 0.8 s, so a one-beat note of 0.49 s gets to about 60% of the
    // depth while held, and longer notes sing more.
    const int lead = song.add_track(Pad{.voices = 2,
                                        .detune_cents = 6,
                                        .cutoff_hz = 1400,
                                        .cutoff_env_hz = 2200,
                                        .resonance = 1.0,
                                        .vibrato_cents = 14,
                                        .vibrato_hz = 5.5,
                                        .env = {0.03, 0.4, 0.7, 0.15}},
                                    TS{.gain_db = -8, .reverb = 0.3, .echo = 0.18, .humanise_s = 0.006});
    const int bell =
        song.add_track(FmBell{.index = 1.5, .index_decay_s = 0.2, .decay_s = 1.2, .attack_s = 0.001, .release_s = 0.4},
                       TS{.gain_db = -11, .reverb = 0.35, .echo = 0.25, .humanise_s = 0.005});

    const std::string prog_a = "1m 6 3 7 1m 6 7 5";
    const std::string prog_b = "6 7 1m 1m 4m 5 1m 5";
    const std::string tune_a =
        "4:1.5 2:0.5 0 2 | 5:2 4 2 | 4:1.5 6:0.5 7 6 | 6:2 5 3 | "
        "4:1.5 2:0.5 0 2 | 5 7 9:2 | 8:1.5 7:0.5 6 8 | 6#:2 4:2";
    const std::string tune_b =
        "7:2 5 7 | 8:2 6 8 | 9:3 7 | 11:2 9 7 | 10:1.5 9:0.5 8 7 | 8:2 6# 4 | 7 4 2 0 | 1:2 6# 8";
    const std::string kicks = "X.....x.X.x.....";
    const std::string snares = "....X.......X..o";
    const std::string hats = "x.o.x.o.x.o.x.oo";

    // Intro: toms and the chords gather.
    const auto intro = song.chords(key, 0, "1m 6 3 5", 1);
    song.pad(pad, intro, 64, 0.45);
    // No step length is passed here, and 16 steps fill the bar, so the default step is a sixteenth
    // note. The guitar in the menu music passes 0.5 for eighths.
    song.arpeggio(arps, intro, "0234023402340234", 57, 0.4);
    song.drums(toms, 0, 3, "X..x..x.X.......", 45);
    song.drums(toms, 3, 1, "X.x.X.x.XxXxXXXX", 50);

    auto full = [&](int bar, const std::string& prog, const std::string& tune, int octave, bool counter) {
        // Sixteen bars are two passes over an eight-bar progression and tune. The bell counterpart
        // joins in the second pass only, an octave above the lead, which is why its position is a
        // plain bar + 8.
        for (int half = 0; half < 2; ++half) {
            const auto c = song.chords(key, bar + half * 8, prog, 1);
            song.pad(pad, c, 64, 0.45);
            song.bass(bass, c, "R.R.R.R.R.R.O.R.", -1);
            song.arpeggio(arps, c, "0234023402340234", 57, 0.35);
            song.melody(lead, key, song.bar_beat(bar + half * 8), tune, 1, octave, 0.75);
            if (counter && half == 1) song.melody(bell, key, song.bar_beat(bar + 8), tune, 1, octave + 1, 0.5);
        }
        song.drums(kick, bar, 16, kicks);
        // The regular pattern stops a bar early so that the fill in bar + 15 replaces it instead
        // of sounding on top of it.
        song.drums(snare, bar, 15, snares);
        song.drums(snare, bar + 15, 1, "....X...X.X.XXXX");
        song.drums(hat, bar, 16, hats);
    };
    full(4, prog_a, tune_a, 1, false);
    // Tune B climbs to step 11 where tune A stops at 9; it is played an octave lower, which keeps
    // the lead in a similar range.
    full(20, prog_b, tune_b, 0, true);

    // Breakdown: the credits' breath.
    const auto calm = song.chords(key, 36, "6 7 1m 1m 6 7 5 5", 1);
    song.pad(pad, calm, 62, 0.5);
    song.arpeggio(arps, calm, "0.2.4.5.4.2.4.2.", 57, 0.45);
    song.bass(bass, calm, "R-------R-------", -1);
    // Tune A is heard here over a different progression from the one in the full sections. With
    // snare, hat and lead resting, the bell carries it alone until the tom roll in bar 43 leads
    // back to the full band.
    song.melody(bell, key, song.bar_beat(36), tune_a, 1, 1, 0.6);
    song.drums(kick, 36, 8, "X.......X.......");
    song.drums(toms, 43, 1, "X.x.X.x.XxXxXXXX", 50);

    full(44, prog_a, tune_a, 1, true);

    // Outro turns back to the dominant for the loop.
    const auto outro = song.chords(key, 60, "1m 6 5 5", 1);
    song.pad(pad, outro, 64, 0.45);
    song.arpeggio(arps, outro, "0234023402340234", 57, 0.35);
    song.bass(bass, outro, "R.......R.......", -1);
    song.drums(toms, 60, 4, "X..x..x.X...x.x.", 45);
    // Kick, snare and lead are out for the last four bars, so the jump back to the toms of the
    // intro is a small one.
    song.drums(hat, 60, 4, "x.o.x.o.x.o.x.o.");
    return song.render();
}

// Driving percussion in E minor at 142 bpm: taiko drums, a bass ostinato, brass stabs.
Signal combat(int rate, double length_s) {
    // 112 bars are 448 beats, about 189 s at 142 bpm. The layout is intro 0 to 7, A from 8, B from
    // 24, tension from 40, A from 48, half time from 64, tension from 80, A from 88 and outro 104
    // to 111. The blocks below use fixed bar numbers, so lengthening one means moving those after
    // it.
    Song song(rate, length_s, 4, 112, 0x636F6D626174);
    const Key key{52, minor_scale};
    song.reverb = {.room = 0.76, .damp = 0.5, .size = 0.9, .warmup_s = 6};
    song.echo_beats = 0.5;
    song.echo_feedback = 0.25;
    song.target_rms_db = -16.5;

    const int kick = song.add_track(Kick{.start_hz = 150, .end_hz = 45, .sweep_s = 0.04, .decay_s = 0.3, .click = 0.5},
                                    TS{.gain_db = -7, .reverb = 0.05, .humanise_s = 0.002});
    const int snare =
        song.add_track(Snare{.tone_hz = 175, .noise_hz = 3000}, TS{.gain_db = -2, .reverb = 0.25, .humanise_s = 0.003});
    const int hat = song.add_track(Hat{.decay_s = 0.025, .cutoff_hz = 8000},
                                   TS{.gain_db = -9, .reverb = 0.1, .humanise_s = 0.002, .velocity_spread = 0.3});
    const int taiko = song.add_track(Tom{.drop = 0.4, .decay_s = 0.5, .noise = 0.35},
                                     TS{.gain_db = -11, .reverb = 0.35, .velocity_spread = 0.15});
    const int bass = song.add_track(Bass{.saw_level = 0.7,
                                         .cutoff_hz = 300,
                                         .cutoff_env_hz = 1100,
                                         .filter_decay_s = 0.07,
                                         .env = {0.003, 0.2, 0.4, 0.04}},
                                    TS{.gain_db = -4, .reverb = 0.05, .humanise_s = 0.002});
    // A sixteenth note lasts 0.106 s at this tempo. With a release of 0.06 s a string is silent
    // before the step after next, so quick repeats stay distinct.
    const int ostinato = song.add_track(Pluck{.ring_s = 0.8, .release_s = 0.06, .body_hz = 3000},
                                        TS{.gain_db = -5, .echo = 0.2, .humanise_s = 0.002});
    // Pad's filter follows its envelope, so the stab starts bright, near 3500 Hz, and within a
    // quarter of a second settles at a level of 0.3 with the cutoff near 1680 Hz. That turns a pad
    // into a brassy hit.
    const int stabs = song.add_track(Pad{.detune_cents = 12,
                                         .cutoff_hz = 900,
                                         .cutoff_env_hz = 2600,
                                         .resonance = 0.8,
                                         .env = {0.01, 0.25, 0.3, 0.12}},
                                     TS{.gain_db = -8, .reverb = 0.3, .humanise_s = 0.003});
    const int pad = song.add_track(Pad{.sub_level = 0.3,
                                       .cutoff_hz = 700,
                                       .cutoff_env_hz = 500,
                                       .lfo_cutoff_hz = 200,
                                       .lfo_rate_hz = 0.08,
                                       .env = {0.8, 1.2, 0.8, 1.0}},
                                   TS{.gain_db = -17, .reverb = 0.3, .humanise_s = 0, .velocity_spread = 0.05});
    const int lead = song.add_track(Pad{.voices = 2,
                                        .detune_cents = 7,
                                        .cutoff_hz = 1300,
                                        .cutoff_env_hz = 2600,
                                        .resonance = 1.1,
                                        .vibrato_cents = 16,
                                        .vibrato_hz = 5.8,
                                        .env = {0.02, 0.3, 0.75, 0.12}},
                                    TS{.gain_db = -9, .reverb = 0.3, .echo = 0.15, .humanise_s = 0.005});
    const int bell = song.add_track(FmBell{.index = 1.8, .index_decay_s = 0.25, .decay_s = 1.0, .attack_s = 0.001},
                                    TS{.gain_db = -10, .reverb = 0.35, .echo = 0.2});

    const std::string prog_a = "1m 1m 6 7 1m 1m 4m 5";
    const std::string prog_b = "4m 4m 6 7 4m 4m 5 5";
    const std::string prog_c = "6 3 7 1m 6 3 5 5";
    const std::string prog_tension = "1m b2 1m b2 1m b2 5 5";
    const std::string tune_a =
        "7 6:0.5 7:0.5 9 7 | 11:2 9 8 | 9:1.5 7:0.5 5 7 | 8:3 r | "
        "7 6:0.5 7:0.5 9 7 | 11 12 14:2 | 12:1.5 11:0.5 10 9 | 8:2 6# 4";
    const std::string tune_b =
        "3:2 5 7 | 10:1.5 9:0.5 7:2 | 9:2 7 5 | 8:2 10:2 | 10 9 7 5 | 7:2 3:2 | 4 6# 8 11 | 11:3 r";
    const std::string tune_c = "7:2 9:2 | 9 11 13:2 | 12:2 10:2 | 11:4 | 7:2 9:2 | 11:2 9:2 | 8:2 6#:2 | 4:4";
    // The 3s fall on steps 3, 7, 11, 14 and 16, all off the beat, and so push against the drums.
    const std::string ostinato_line = "0030003200300323";
    const std::string kicks = "X..x..X.X.x..x..";
    const std::string snares = "....X.......X...";
    const std::string hats = "xoxoXoxoxoxoXoxo";

    // The fill replaces the snare's last bar only; kick, hat and taiko keep their patterns through
    // it. The taiko marks each downbeat at note 40, the E that is the root of the key.
    auto groove = [&](int bar, int bars, bool fill) {
        song.drums(kick, bar, bars, kicks);
        song.drums(snare, bar, fill ? bars - 1 : bars, snares);
        if (fill) song.drums(snare, bar + bars - 1, 1, "....X..xX.xxXXXX");
        song.drums(hat, bar, bars, hats);
        song.drums(taiko, bar, bars, "X...............", 40);
    };
    auto section_a = [&](int bar, bool with_tune) {
        for (int half = 0; half < 2; ++half) {
            const auto c = song.chords(key, bar + half * 8, prog_a, 1);
            song.bass(bass, c, "R.RRR.RRR.RRO.RR", -1);
            song.arpeggio(ostinato, c, ostinato_line, 52, 0.5);
            song.pad(stabs, c, 64, 0.5);
            song.pad(pad, c, 59, 0.4);
            // Without with_tune the first eight bars are accompaniment alone and the lead enters
            // in the second half. That is how the section at bar 8 builds up; the later two have
            // the tune from their first bar.
            if (with_tune || half == 1) song.melody(lead, key, song.bar_beat(bar + half * 8), tune_a, 1, 0, 0.8);
        }
        groove(bar, 16, true);
    };

    // Intro: the taiko alone, then the ostinato.
    const auto intro = song.chords(key, 0, "1m 1m 1m 1m b2 b2 5 5", 1);
    // Taiko, ostinato and pad all begin at bar 0. The taiko switches to a denser, higher roll in
    // bar 7, leading into the full groove at bar 8.
    song.drums(taiko, 0, 7, "X..X..X.X.......", 40);
    song.drums(taiko, 7, 1, "X.X.X.X.XXXXXXXX", 45);
    song.arpeggio(ostinato, intro, ostinato_line, 52, 0.45);
    song.pad(pad, intro, 59, 0.45);

    section_a(8, false);
    {
        const int bar = 24;
        for (int half = 0; half < 2; ++half) {
            const auto c = song.chords(key, bar + half * 8, prog_b, 1);
            song.bass(bass, c, "R.RRR.RRR.RRO.RR", -1);
            song.arpeggio(ostinato, c, ostinato_line, 52, 0.45);
            song.pad(pad, c, 62, 0.45);
            song.melody(lead, key, song.bar_beat(bar + half * 8), tune_b, 1, 0, 0.8);
        }
        // The bell doubles the second pass of tune B an octave above the lead.
        song.melody(bell, key, song.bar_beat(bar + 8), tune_b, 1, 1, 0.45);
        groove(bar, 16, true);
    }
    {
        const int bar = 40;
        // Eight bars swing between the root chord and the one a semitone above it, then wait on 5.
        // Bass, kick, snare and lead are silent, so the section that follows at bar 48 comes in at
        // full weight.
        const auto c = song.chords(key, bar, prog_tension, 1);
        song.pad(pad, c, 59, 0.55);
        song.arpeggio(ostinato, c, "0.0.0.0.0.0.1.0.", 52, 0.5);
        song.drums(taiko, bar, 7, "X..x..x.X...x...", 40);
        song.drums(taiko, bar + 7, 1, "X.x.X.x.XxXxXXXX", 45);
    }
    section_a(48, true);
    {
        // Half time: the fight draws breath without stopping.
        const int bar = 64;
        // The tempo does not change; the drums give the slower feel. The kick plays on the first
        // beat only and the snare on the third, where the groove has it on the second and fourth.
        // The bell plays both passes of the tune and the lead joins it for the second.
        for (int half = 0; half < 2; ++half) {
            const auto c = song.chords(key, bar + half * 8, prog_c, 1);
            song.pad(pad, c, 64, 0.55);
            song.bass(bass, c, "R-------R---O---", -1);
            song.arpeggio(ostinato, c, "0.2.3.2.0.2.3.2.", 52, 0.4);
            song.melody(bell, key, song.bar_beat(bar + half * 8), tune_c, 1, 0, 0.65);
        }
        song.melody(lead, key, song.bar_beat(bar + 8), tune_c, 1, 0, 0.55);
        song.drums(kick, bar, 16, "X...............");
        song.drums(snare, bar, 16, "........X.......");
        song.drums(hat, bar, 16, "x.x.x.x.x.x.x.x.");
    }
    {
        const int bar = 80;
        const auto c = song.chords(key, bar, prog_tension, 1);
        song.pad(pad, c, 59, 0.5);
        song.arpeggio(ostinato, c, ostinato_line, 52, 0.5);
        song.bass(bass, c, "R.R.R.R.R.R.R.R.", -1);
        // The roll tightens in steps: four bars of quarter notes, three of eighths and one of
        // sixteenths, with the note rising from 40 to 42 to 45. It ends right where the last
        // section A begins.
        song.drums(taiko, bar, 4, "X...X...X...X...", 40);
        song.drums(taiko, bar + 4, 3, "X.X.X.X.X.X.X.X.", 42);
        song.drums(taiko, bar + 7, 1, "XxXxXxXxXXXXXXXX", 45);
    }
    section_a(88, true);
    {
        const int bar = 104;
        // Kick, snare and lead have gone and the bass plays twice a bar. The last two bars on 5
        // lead back to the E minor chord at bar 0.
        const auto c = song.chords(key, bar, "1m 1m 6 7 1m b2 5 5", 1);
        song.arpeggio(ostinato, c, ostinato_line, 52, 0.45);
        song.pad(pad, c, 59, 0.45);
        song.bass(bass, c, "R.......R.......", -1);
        song.drums(taiko, bar, 8, "X..X..X.X...X...", 40);
        song.drums(hat, bar, 8, "x.o.x.o.x.o.x.o.");
    }
    return song.render();
}

// Dark drones and water dripping in the dark: C minor, hardly moving, a cave-sized reverb.
Signal underground(int rate, double length_s) {
    // 50 bars are 200 beats. They match the ten chords of five bars each below, so either number
    // changes only with the other.
    Song song(rate, length_s, 4, 50, 0x63617665);
    const Key key{48, minor_scale};
    song.reverb = {.room = 0.92, .damp = 0.55, .size = 1.4, .warmup_s = 14};
    song.echo_beats = 1.5;
    song.echo_feedback = 0.5;
    song.echo_tone_hz = 2500;
    song.target_rms_db = -22;

    const int drone = song.add_track(Pad{.voices = 4,
                                         .detune_cents = 14,
                                         .sub_level = 0.6,
                                         .cutoff_hz = 260,
                                         .cutoff_env_hz = 200,
                                         .resonance = 1.0,
                                         .lfo_cutoff_hz = 140,
                                         .lfo_rate_hz = 0.03,
                                         .env = {4.0, 4.0, 0.9, 5.0}},
                                     TS{.gain_db = -12, .reverb = 0.4, .humanise_s = 0, .velocity_spread = 0.05});
    // A high resonance of 2 and an LFO depth of 350 Hz on a 600 Hz cutoff make the sweep itself
    // audible, like moving air. At 0.02 Hz one sweep takes 50 s.
    const int air = song.add_track(Pad{.detune_cents = 20,
                                       .cutoff_hz = 600,
                                       .cutoff_env_hz = 300,
                                       .resonance = 2.0,
                                       .lfo_cutoff_hz = 350,
                                       .lfo_rate_hz = 0.02,
                                       .env = {5.0, 4.0, 0.8, 6.0}},
                                   TS{.gain_db = -20, .reverb = 0.6, .humanise_s = 0, .velocity_spread = 0.05});
    const int drips =
        song.add_track(Drip{.rise = 1.9, .length_s = 0.045},
                       TS{.gain_db = -4, .reverb = 0.7, .echo = 0.5, .humanise_s = 0, .velocity_spread = 0.3});
    const int bell = song.add_track(
        FmBell{.ratio = 1.41, .index = 2.5, .index_decay_s = 1.2, .decay_s = 3.5, .attack_s = 0.003, .release_s = 1.5},
        TS{.gain_db = -7, .reverb = 0.6, .echo = 0.3, .humanise_s = 0.03, .velocity_spread = 0.2});
    const int rumble = song.add_track(Tom{.drop = 0.5, .decay_s = 0.9, .noise = 0.4},
                                      TS{.gain_db = -6, .reverb = 0.5, .humanise_s = 0.01, .velocity_spread = 0.2});
    const int flute = song.add_track(Flute{.breath = 0.2, .vibrato_cents = 6, .env = {0.6, 0.5, 0.8, 1.2}},
                                     TS{.gain_db = -15, .reverb = 0.6, .echo = 0.3, .humanise_s = 0.03});

    // Each chord stays for 20 beats, long enough for the slow attacks of the drone and the air to
    // open fully. Both sound from these chords, the drone around note 48 and the air around 67.
    const auto c = song.chords(key, 0, "1m 1m 6 1m b2 1m 4m 1m 6 5", 5);
    song.pad(drone, c, 48, 0.5, 2);
    song.bass(drone, c, "R---------------", -1);
    song.pad(air, c, 67, 0.4, 3);

    // Drops fall at uneven times, from a few heights: three pitches of a minor pentatonic.
    Rng rng(0xD819);
    const double total_beats = song.bar_beat(song.bars());
    // MIDI notes: C, E flat, G and B flat, then C and E flat an octave higher. The 6 passed to
    // below() has to match the number of entries.
    static constexpr int drop_notes[] = {84, 87, 91, 94, 96, 99};
    // The step is 1.2 to 4.7 beats, about 3 on average, so some 67 drops fall in the 200 beats.
    // Stopping a beat before the end leaves room for a second drop, which comes at most 0.55 beats
    // after its first.
    for (double beat = 1.3; beat < total_beats - 1;) {
        const int note = drop_notes[rng.below(6)];
        // Drip takes its duration from length_s and not from the gate, so the hold of 0.1 does not
        // shape the sound. About three drops in ten get a softer echo, five semitones higher.
        song.note(drips, beat, 0.1, note, 0.5 + 0.5 * rng.uniform());
        if (rng.chance(0.3)) song.note(drips, beat + 0.35 + 0.2 * rng.uniform(), 0.1, note + 5, 0.35);
        beat += 1.2 + 3.5 * rng.uniform();
    }
    for (int bar = 0; bar < song.bars(); bar += 2) {
        // Four motifs take turns, two bars each, so the pattern comes round every eight bars. Each
        // one adds up to eight beats, rests included, and enters at a different beat, which hides
        // the regular spacing. Bar 48 starts a new round that the end of the piece cuts short.
        const std::string motif = (bar / 2) % 4 == 0   ? "r:2 0:6"
                                  : (bar / 2) % 4 == 1 ? "r:4 4:4"
                                  : (bar / 2) % 4 == 2 ? "r:1 3:3 2:4"
                                                       : "r:6 -1:2";
        song.melody(bell, key, song.bar_beat(bar), motif, 1, 0, 0.45);
    }
    // Six hits, in bars 3, 11, 19, 27, 35 and 43. Note 31 is a G of 49 Hz, and the drop of 0.5
    // lets it sink towards half of that.
    for (int bar = 3; bar < song.bars(); bar += 8) song.drums(rumble, bar, 1, "X...............", 31);
    // The phrase lasts 48 beats, bars 20 to 31, and the one after it 44 beats, bars 36 to 46. Both
    // end on a long key note, and the flute is silent again before the loop point.
    song.melody(flute, key, song.bar_beat(20), "r:4 4:6 3:2 2:8 r:4 0:8 -1:4 0:12", 1, 0, 0.6);
    song.melody(flute, key, song.bar_beat(36), "r:4 7:6 6b:2 4:8 r:4 3:4 2:4 0:12", 1, 0, 0.6);
    return song.render();
}

// Slow and mournful: a lament over a falling bass in D minor.
Signal death(int rate, double length_s) {
    // Just eight bars of 4 beats, one chord to a bar, so chords, bass line and tune are each
    // written out once.
    Song song(rate, length_s, 4, 8, 0x6465617468);
    const Key key{50, minor_scale};
    song.reverb = {.room = 0.88, .damp = 0.5, .size = 1.2, .warmup_s = 10};
    song.echo_beats = 1;
    song.echo_feedback = 0.3;
    song.target_rms_db = -21;

    const int strings = song.add_track(Pad{.detune_cents = 8,
                                           .sub_level = 0.2,
                                           .cutoff_hz = 900,
                                           .cutoff_env_hz = 700,
                                           .vibrato_cents = 10,
                                           .vibrato_hz = 4.8,
                                           .lfo_cutoff_hz = 150,
                                           .env = {1.5, 1.5, 0.85, 2.0}},
                                       TS{.gain_db = -11, .reverb = 0.45, .humanise_s = 0, .velocity_spread = 0.05});
    // Another Pad, with two close voices and a half-second attack, plays the bass line and not
    // chords.
    const int cello = song.add_track(Pad{.voices = 2,
                                         .detune_cents = 5,
                                         .cutoff_hz = 600,
                                         .cutoff_env_hz = 400,
                                         .resonance = 0.8,
                                         .vibrato_cents = 12,
                                         .vibrato_hz = 4.5,
                                         .env = {0.5, 1.0, 0.85, 1.2}},
                                     TS{.gain_db = -13, .reverb = 0.35, .humanise_s = 0.01, .velocity_spread = 0.05});
    const int flute =
        song.add_track(Flute{.breath = 0.1, .vibrato_cents = 16, .env = {0.25, 0.5, 0.85, 0.6}},
                       TS{.gain_db = -7, .reverb = 0.45, .echo = 0.15, .humanise_s = 0.015, .velocity_spread = 0.08});
    const int harp =
        song.add_track(Pluck{.brightness = 0.35, .ring_s = 3.5, .release_s = 0.3, .body_hz = 2000},
                       TS{.gain_db = -5, .reverb = 0.4, .echo = 0.15, .humanise_s = 0.01, .velocity_spread = 0.15});

    // The slash puts the chord's third in the bass. The bass then steps down the scale, D, C, B
    // flat, A, G, F, E, before the chord on 5 brings back A.
    const auto c = song.chords(key, 0, "1m 7 6 5 4m 1m/3 2d 5", 1);
    song.pad(strings, c, 62, 0.5);
    song.bass(cello, c, "R-------------5-", -1);
    song.arpeggio(harp, c, "0.2.4.2.", 50, 0.4, 0.5);
    // The fourth bar and the last contain -1#, the raised step just below the key note, C sharp.
    // It belongs to the chord on 5 and, as the final note, pulls back towards D minor at bar 0.
    song.melody(flute, key, 0,
                "4:2 5 4 | 2:2 1:2 | 3:1.5 2:0.5 0:2 | -1#:2 1:2 | 3:2 5 7 | 7:2 6 5 | 5:2 4 3 | 1:3 -1#", 1, 1, 0.75);
    return song.render();
}

}  // namespace

Signal compose_music(int id, int rate) {
    // The lookup runs before the id is checked. An id that names no piece falls to the default
    // case and gets an empty Signal, whatever length was found.
    const double length_s = track_length_s(id);
    switch (id) {
        case snd::mus_menu: return menu(rate, length_s);
        case snd::mus_day: return day(rate, length_s);
        case snd::mus_night: return night(rate, length_s);
        case snd::mus_credits: return credits(rate, length_s);
        case snd::mus_combat: return combat(rate, length_s);
        case snd::mus_underground: return underground(rate, length_s);
        case snd::mus_death: return death(rate, length_s);
        default: return {};
    }
}

}  // namespace artgen::sound
