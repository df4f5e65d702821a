#pragma once

// What the feedback tests share: a fresh runtime and globals, the game's real sprite manifest (so
// bars and bubbles have their sizes), a seeded generator, and a kind that calls scripts from inside
// a frame as the game does.

#include <gtest/gtest.h>

#include <functional>

#include "core/globals.hpp"
#include "data/kind_numbers.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"

namespace feedback_test {

class Caller : public engine::Instance {
    ENGINE_KIND(Caller, engine::Instance, 9990)
public:
    std::function<void(long frame)> step_fn;
    void on_step() override {
        if (step_fn) step_fn(engine::runtime().frame_number());
    }
};

// Stands in for the character: the scripts find it by its kind.
class obj_player : public engine::Instance {
    ENGINE_KIND(obj_player, engine::Instance, kinds::obj_player)
};

// Anything else that can speak or be hit.
class Creature : public engine::Instance {
    ENGINE_KIND(Creature, engine::Instance, 9991)
};

class FeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::reset_runtime();
        reset_globals();
        engine::rng().seed(7);
        engine::set_asset_dir(QUORLAN_ASSET_DIR);
        static const bool manifest_loaded = engine::sprites().load_manifest(QUORLAN_ASSET_DIR).empty();
        ASSERT_TRUE(manifest_loaded);
        first_frame = engine::runtime().frame_number();
    }
    void TearDown() override { engine::reset_runtime(); }

    // Calls fn(frame counted from the start of the test) in every frame's step.
    Caller* each_frame(std::function<void(long)> fn) {
        Caller* c = engine::runtime().create<Caller>(0, 0);
        c->step_fn = [this, fn = std::move(fn)](long frame) { fn(frame - first_frame); };
        return c;
    }
    // Calls fn once, in the step of the next frame.
    void next_frame(std::function<void()> fn) {
        const long at = engine::runtime().frame_number() - first_frame;
        each_frame([at, fn = std::move(fn)](long frame) {
            if (frame == at) fn();
        });
    }
    static void run(int frames) {
        for (int i = 0; i < frames; ++i) engine::runtime().run_frame();
    }
    // Runs frames until the predicate holds (at most `limit`); the number of frames run.
    static int run_until(const std::function<bool()>& done, int limit = 100000) {
        int n = 0;
        while (!done() && n < limit) {
            engine::runtime().run_frame();
            ++n;
        }
        return n;
    }
    template <class T>
    static int count() {
        return engine::runtime().count<T>();
    }

    long first_frame = 0;
};

}  // namespace feedback_test
