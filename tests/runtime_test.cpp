/*
 * Drives the engine runtime through whole frames and checks what its instances saw. Probe handlers
 * append to the shared `events` log, and tests compare that log, or one handler's share of it
 * taken by `who_ran`, with the expected order. The fixture resets the runtime and clears the log
 * before a test body starts, since both are global. Tests usually create probes, attach callbacks,
 * call `run_frame` some number of times and then compare. Table-driven suites cover phase order,
 * timers, creation, destruction, suspension, motion and paths, while scenes, queries, collisions
 * and faults have single tests.
 */
#include "engine/runtime.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/collision.hpp"
#include "engine/motion_planning.hpp"
#include "engine/sprites.hpp"

namespace {

using namespace engine;

// What happened, in order: "<tag>.<handler>@<frame>".
std::vector<std::string> events;

// The frame number is read when the handler runs, so an event logged before the first frame has
// run also carries 0. `who_ran` splits at the first dot and the first at-sign, so a tag must
// contain neither.
void note(const std::string& tag, const std::string& what) {
    events.push_back(tag + "." + what + "@" + std::to_string(runtime().frame_number()));
}

// A kind whose every handler is logged and can be given extra behaviour per test.
class Probe : public Instance {
    // Kinds form a tree: the second argument names the parent, which must also be the C++ base,
    // because tests downcast what a query on the parent kind returns. The number differs for each
    // class here, and a new class needs one of its own.
    ENGINE_KIND(Probe, Instance, 10)
public:
    // Filled in only after `create` returns, so an event logged from inside the creating call
    // would show as "?".
    std::string tag = "?";
    // An empty `std::function` throws when called, hence the test before each call in the handlers
    // below. The log entry is written first, so the order of events stays right even when the
    // callback destroys instances or sets off further handlers.
    std::function<void(Probe&)> begin_step, step, end_step, draw, destroy_fn;
    std::function<void(Probe&, int)> timer_fn;
    std::function<void(Probe&, Instance&)> collision_fn;

    void on_begin_step() override { note(tag, "begin"); if (begin_step) begin_step(*this); }
    void on_timer(int n) override { note(tag, "timer" + std::to_string(n)); if (timer_fn) timer_fn(*this, n); }
    void on_pointer_press() override { note(tag, "press"); }
    void on_pointer_release() override { note(tag, "release"); }
    void on_step() override { note(tag, "step"); if (step) step(*this); }
    void on_collision(Instance& other) override {
        note(tag, "collision");
        if (collision_fn) collision_fn(*this, other);
    }
    void on_end_step() override { note(tag, "end"); if (end_step) end_step(*this); }
    void on_draw() override { note(tag, "draw"); if (draw) draw(*this); }
    void on_draw_gui() override { note(tag, "gui"); }
    void on_destroy() override { note(tag, "destroy"); if (destroy_fn) destroy_fn(*this); }
    void on_app_end() override { note(tag, "app_end"); }
};

class EarlyProbe : public Probe {
    ENGINE_KIND(EarlyProbe, Probe, 11)
public:
    // Places this kind ahead of Probe in the phases, whatever the creation order. InheritingProbe
    // declares no value of its own and shares Probe's place, where creation order decides.
    static constexpr int phase_order = -1;
};

class LateProbe : public Probe {
    ENGINE_KIND(LateProbe, Probe, 12)
public:
    static constexpr int phase_order = 5;
};

// Handlers only through its parent: the frame must still run them.
class InheritingProbe : public Probe {
    ENGINE_KIND(InheritingProbe, Probe, 13)
};

// Overrides nothing, so the frame never calls into it.
class Plain : public Instance {
    ENGINE_KIND(Plain, Instance, 20)
};

class Thrower : public Instance {
    ENGINE_KIND(Thrower, Instance, 30)
public:
    void on_step() override { throw std::runtime_error("broken step"); }
};

// A plain global that the fixture does not touch, so a test that reads it has to set it to zero
// first.
int destructor_calls = 0;
class Counted : public Instance {
    ENGINE_KIND(Counted, Instance, 40)
public:
    ~Counted() override { ++destructor_calls; }
};

// The handler mask is worked out at compile time, so a mistake here stops the build instead of
// failing a test. Plain must give no bits at all, and InheritingProbe must show the step bit
// although only its parent overrides that handler.
static_assert(detail::handlers_of<Plain>() == 0);
static_assert(detail::handlers_of<InheritingProbe>() & handler_bits::step);
static_assert(detail::handlers_of<Probe>() & handler_bits::draw_gui);

// The right and bottom edges are the last pixel inside the box, so a width of 8 gives 7. The left
// and top edges keep the defaults of SpriteInfo. Tests that add a sprite use different ids, 7001
// to 7004, so they cannot pick up each other's boxes.
SpriteInfo box_sprite(int id, int width, int height, int frames = 1) {
    SpriteInfo s;
    s.id = id;
    s.name = "spr_test_" + std::to_string(id);
    s.frames = frames;
    s.width = width;
    s.height = height;
    s.bbox_right = width - 1;
    s.bbox_bottom = height - 1;
    return s;
}

// The size is not set here; tests that care about it call `set_scene_size` with the same id.
// Without a second argument the start callback is empty.
Scene scene(SceneId id, const char* name, std::function<void()> on_start = {}) {
    Scene s;
    s.id = id;
    s.name = name;
    s.on_start = std::move(on_start);
    return s;
}

// The runtime owns the instance and frees it at the end of the frame in which it is destroyed, so
// the returned pointer must not be used after that.
Probe* probe(const std::string& tag, double x = 0, double y = 0) {
    Probe* p = runtime().create<Probe>(x, y);
    p->tag = tag;
    return p;
}

// Only the events whose handler is `what` (e.g. "step"), as "<tag>".
std::vector<std::string> who_ran(const std::string& what) {
    // In "late1.timer3@0" the dot is at 5 and the at-sign at 12, so the six characters from
    // position 6, "timer3", are compared and "late1" is kept. Entries without a tag, such as
    // "input" or "frame_end", are skipped.
    std::vector<std::string> out;
    for (const std::string& e : events) {
        const auto dot = e.find('.'), at = e.find('@');
        if (dot == std::string::npos || at == std::string::npos) continue;
        if (e.substr(dot + 1, at - dot - 1) == what) out.push_back(e.substr(0, dot));
    }
    return out;
}

// Clearing the log after the reset also drops anything the reset might log. TearDown runs once the
// test body has returned and its locals are gone, so a test that hands the runtime the address of
// a local must take it back itself.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_runtime();
        events.clear();
    }
    void TearDown() override { reset_runtime(); }
};

// ---- the frame ----

class PointerHooks : public FrameHooks {
public:
    // Press and release are both reported in each frame, so one frame is enough to reach both
    // pointer handlers. The two logged names carry no tag because they belong to the frame and not
    // to an instance.
    void input_phase() override { events.push_back("input"); }
    bool pointer_pressed() const override { return true; }
    bool pointer_released() const override { return true; }
    void end_of_frame() override { events.push_back("frame_end"); }
};

// a starts at 0 and moves 2 px east, so its 8 px box covers x 2 to 9 and y 0 to 7, while b covers
// 4 to 11 both ways. They overlap after the move, and the declared Probe and Probe pair gives each
// of them a collision event. Only a has a timer, so b has no timer entry.
TEST_F(RuntimeTest, FrameRunsItsPhasesInOrder) {
    PointerHooks hooks;
    runtime().set_hooks(&hooks);
    runtime().declare_collision(Probe::kind_id, Probe::kind_id);
    sprites().add(box_sprite(7001, 8, 8));
    Probe* a = probe("a");
    a->set_timer(0, 1);
    a->sprite_index = 7001;
    a->set_speed(2);
    a->step = [](Probe& self) { EXPECT_EQ(self.x, 0); };
    a->end_step = [](Probe& self) { EXPECT_EQ(self.x, 2) << "motion runs between step and end step"; };
    Probe* b = probe("b", 4, 4);
    b->sprite_index = 7001;
    events.clear();

    runtime().run_frame();
    // The hooks object is a local, so the runtime must let go of it before this test returns.
    runtime().set_hooks(nullptr);

    const std::vector<std::string> expected = {
        "input",       "a.begin@0",     "b.begin@0", "a.timer0@0", "a.press@0", "b.press@0",
        "a.release@0", "b.release@0",   "a.step@0",  "b.step@0",   "a.collision@0", "b.collision@0",
        "a.end@0",     "b.end@0",       "a.draw@0",  "b.draw@0",   "a.gui@0",   "b.gui@0",
        "frame_end"};
    EXPECT_EQ(events, expected);
    // Every entry above carries frame 0, including the drawing ones, so the counter goes up only
    // after the handlers have run.
    EXPECT_EQ(runtime().frame_number(), 1);
}

struct PhaseOrderCase {
    const char* handler;
};

class PhaseOrderTest : public RuntimeTest, public ::testing::WithParamInterface<PhaseOrderCase> {};

// Creation deliberately mixes the three ranks, so neither pure creation order nor grouping by
// class would give the expected list. normal1 and normal2 are different classes of equal rank and
// stay in creation order.
TEST_P(PhaseOrderTest, KindsRunByPhaseOrderThenCreation) {
    PointerHooks hooks;
    runtime().set_hooks(&hooks);
    runtime().create<LateProbe>(0, 0)->tag = "late1";
    probe("normal1");
    runtime().create<EarlyProbe>(0, 0)->tag = "early1";
    runtime().create<InheritingProbe>(0, 0)->tag = "normal2";
    runtime().create<LateProbe>(0, 0)->tag = "late2";
    runtime().create<EarlyProbe>(0, 0)->tag = "early2";
    // The query on the parent kind returns the derived probes too, so all six get timer 3. Armed
    // with 1, it fires in the single frame that follows.
    for (Instance* i : runtime().all(Probe::kind_id)) i->set_timer(3, 1);
    runtime().run_frame();
    runtime().set_hooks(nullptr);
    const std::vector<std::string> expected = {"early1", "early2", "normal1", "normal2", "late1", "late2"};
    EXPECT_EQ(who_ran(GetParam().handler), expected);
}

// Drawing has no case here because it is sorted by depth, which has its own test. The handler name
// doubles as the test name, so it may hold only characters that are valid there.
INSTANTIATE_TEST_SUITE_P(Phases, PhaseOrderTest,
                         ::testing::Values(PhaseOrderCase{"begin"}, PhaseOrderCase{"timer3"}, PhaseOrderCase{"step"},
                                           PhaseOrderCase{"end"}, PhaseOrderCase{"press"}),
                         [](const auto& tc) { return std::string(tc.param.handler); });

TEST_F(RuntimeTest, AllListsByPhaseOrderThenCreation) {
    Instance* late = runtime().create<LateProbe>(0, 0);
    Instance* normal = probe("n");
    Instance* early = runtime().create<EarlyProbe>(0, 0);
    EXPECT_EQ(runtime().all(Probe::kind_id), (std::vector<Instance*>{early, normal, late}));
}

TEST_F(RuntimeTest, DrawingGoesByDepthThenCreation) {
    struct Case {
        const char* tag;
        double depth;
    };
    // Greater depth is drawn first, so it ends up behind. The two at 100 and the two at 0 are told
    // apart by creation order. The hidden one would come between back2 and mid1 if it were drawn.
    const Case cases[] = {{"front", -10}, {"back1", 100}, {"mid1", 0}, {"back2", 100}, {"mid2", 0}, {"hidden", 50}};
    for (const Case& c : cases) probe(c.tag)->depth = c.depth;
    // All six are plain probes of one rank, so the last in the list is the last created, "hidden".
    // Turning off `visible` removes it from both draw passes.
    static_cast<Probe*>(runtime().all(Probe::kind_id).back())->visible = false;
    runtime().run_frame();
    EXPECT_EQ(who_ran("draw"), (std::vector<std::string>{"back1", "back2", "mid1", "mid2", "front"}));
    EXPECT_EQ(who_ran("gui"), (std::vector<std::string>{"back1", "back2", "mid1", "mid2", "front"}));
}

// That Plain has an empty handler mask is asserted at compile time near the top. Here the child
// shows that a handler found only in the parent class is still called.
TEST_F(RuntimeTest, KindsWithoutHandlersCostNoCallsAndInheritedHandlersRun) {
    runtime().create<Plain>(0, 0);
    runtime().create<InheritingProbe>(0, 0)->tag = "child";
    runtime().run_frame();
    EXPECT_EQ(who_ran("step"), std::vector<std::string>{"child"});
}

// ---- timers ----

enum class When { create, begin, step, end, none };

struct TimerCase {
    const char* name;
    When arm_in;
    int frames;
    std::vector<long> fires_in;  // frame numbers within the first six
};

// Arms its timer once, at the chosen moment. Without the `armed` latch, a begin-step case with 3
// would set the countdown back to 3 in each frame and never fire.
class ArmingProbe : public Probe {
    ENGINE_KIND(ArmingProbe, Probe, 14)
public:
    When arm_in = When::none;
    int frames = 0;
    bool armed = false;
    void arm(When now) {
        if (now != arm_in || armed) return;
        armed = true;
        set_timer(0, frames);
    }
};

class TimerArmingTest : public RuntimeTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerArmingTest, FiresAfterTheCountdownsItWasArmedWith) {
    const TimerCase& c = GetParam();
    auto* p = runtime().create<ArmingProbe>(0, 0);
    p->arm_in = c.arm_in;
    p->frames = c.frames;
    p->arm(When::create);
    // The callback receives a Probe reference, and the downcast is valid because p was created as
    // an ArmingProbe.
    p->begin_step = [](Probe& s) { static_cast<ArmingProbe&>(s).arm(When::begin); };
    p->step = [](Probe& s) { static_cast<ArmingProbe&>(s).arm(When::step); };
    p->end_step = [](Probe& s) { static_cast<ArmingProbe&>(s).arm(When::end); };
    std::vector<long> fired;
    p->timer_fn = [&](Probe&, int) { fired.push_back(runtime().frame_number()); };
    for (int f = 0; f < 6; ++f) runtime().run_frame();
    EXPECT_EQ(fired, c.fires_in);
    EXPECT_EQ(p->timer(0), -1) << "a timer that fired or never ran reads idle";
}

// Timers count down between begin step and step. Armed with 3 in the begin step of frame 0, the
// timer goes 3, 2, 1 and fires in frame 2. Armed with 1 in the step of frame 0, it has missed that
// frame's countdown and fires in frame 1. Zero and negative values never start a countdown.
INSTANTIATE_TEST_SUITE_P(
    Arming, TimerArmingTest,
    ::testing::Values(TimerCase{"CreateWithOne", When::create, 1, {0}},
                      TimerCase{"BeginStepWithOne", When::begin, 1, {0}},
                      TimerCase{"BeginStepWithThree", When::begin, 3, {2}},
                      TimerCase{"StepWithOne", When::step, 1, {1}},
                      TimerCase{"StepWithTwo", When::step, 2, {2}},
                      TimerCase{"EndStepWithOne", When::end, 1, {1}},
                      TimerCase{"Zero", When::begin, 0, {}},
                      TimerCase{"Negative", When::begin, -5, {}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The countdown of 2 takes frames 0 and 1, so the first firing is in frame 1 and each new arming
// adds two frames. Seven frames end with number 6, just before the next firing would be due.
TEST_F(RuntimeTest, TimerReArmingItselfFiresEveryPeriod) {
    Probe* p = probe("p");
    p->set_timer(5, 2);
    std::vector<long> fired;
    p->timer_fn = [&](Probe& self, int n) {
        fired.push_back(runtime().frame_number());
        // The timer must already be idle when its handler starts. If it were cleared after the
        // handler, the value set here would be lost and only the first firing would be seen.
        self.set_timer(n, 2);
        EXPECT_EQ(self.timer(n), 2);
    };
    for (int f = 0; f < 7; ++f) runtime().run_frame();
    EXPECT_EQ(fired, (std::vector<long>{1, 3, 5}));
}

// One frame takes the countdown from 3 to 2. Setting 0 stops it and makes it read -1, like a timer
// never armed. Two more frames would have fired it, so the four that follow are enough to show it
// stays silent.
TEST_F(RuntimeTest, StoppingARunningTimerKeepsItFromFiring) {
    Probe* p = probe("p");
    p->set_timer(2, 3);
    runtime().run_frame();
    EXPECT_EQ(p->timer(2), 2);
    EXPECT_TRUE(p->timer_running(2));
    p->set_timer(2, 0);
    EXPECT_EQ(p->timer(2), -1);
    for (int f = 0; f < 4; ++f) runtime().run_frame();
    EXPECT_TRUE(who_ran("timer2").empty());
    EXPECT_EQ(p->timer(99), -1);
    p->set_timer(99, 1);  // out of range: ignored, not a crash
}

// ---- creation ----

enum class CreateIn { begin, timer, step, end, draw };

struct CreationCase {
    const char* name;
    CreateIn in;
    std::string first_update;  // the child's first begin/step/end handler
    bool moved_in_frame_0;
    bool timer_fired_in_frame_0;
};

class CreationTest : public RuntimeTest, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(CreationTest, NewInstanceFirstRunsInTheNextPhase) {
    const CreationCase& c = GetParam();
    Probe* child = nullptr;
    // The parent's handlers run in the second frame too, so the guard keeps this to one child,
    // made in frame 0. The child starts at x 10 with speed 1, so any other x after the first frame
    // means that it took part in that frame's motion.
    auto make = [&](Probe&) {
        if (child || runtime().frame_number() != 0) return;
        child = probe("child", 10, 0);
        // The create handler has run by now: arm and launch as a create handler would.
        child->set_timer(0, 1);
        child->set_speed(1);
    };
    Probe* parent = probe("parent");
    parent->set_timer(1, 1);
    switch (c.in) {
    case CreateIn::begin: parent->begin_step = make; break;
    // Timer callbacks take the timer number as well, so `make` needs a wrapper here. The parent's
    // timer 1 is armed in all five cases, but only this one gives it something to do.
    case CreateIn::timer: parent->timer_fn = [&](Probe& s, int) { make(s); }; break;
    case CreateIn::step: parent->step = make; break;
    case CreateIn::end: parent->end_step = make; break;
    case CreateIn::draw: parent->draw = make; break;
    }
    runtime().run_frame();
    ASSERT_NE(child, nullptr);
    // Has to be checked before the second frame, in which the child moves in every case.
    EXPECT_EQ(child->x != 10, c.moved_in_frame_0);
    runtime().run_frame();
    std::vector<std::string> child_updates;
    for (const std::string& e : events)
        if (e.rfind("child.", 0) == 0 && e.find("timer") == std::string::npos && e.find("draw") == std::string::npos &&
            e.find("gui") == std::string::npos)
            child_updates.push_back(e);
    ASSERT_FALSE(child_updates.empty());
    EXPECT_EQ(child_updates.front(), c.first_update);
    const auto fired = std::find(events.begin(), events.end(), "child.timer0@0") != events.end();
    EXPECT_EQ(fired, c.timer_fired_in_frame_0);
}

// A child joins at the phase after the one that made it. Made in begin step, it is in time for the
// timers of frame 0 and then for step. Made in a timer handler, it gets step but its own timer
// waits for frame 1. Made in step, it still moves and gets end step. Made in end step or drawing,
// it starts with the next frame's begin step.
INSTANTIATE_TEST_SUITE_P(
    Phases, CreationTest,
    ::testing::Values(CreationCase{"InBeginStep", CreateIn::begin, "child.step@0", true, true},
                      CreationCase{"InTimer", CreateIn::timer, "child.step@0", true, false},
                      CreationCase{"InStep", CreateIn::step, "child.end@0", true, false},
                      CreationCase{"InEndStep", CreateIn::end, "child.begin@1", false, false},
                      CreationCase{"InDrawing", CreateIn::draw, "child.begin@1", false, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Records what `on_create` can already see. The starting values, false and -1, differ from what
// the tests expect, so a handler that never ran would show up as a failure.
class SelfAware : public Instance {
    ENGINE_KIND(SelfAware, Instance, 41)
public:
    bool existed_in_create = false;
    double x_in_create = -1;
    void on_create() override {
        existed_in_create = runtime().exists(id());
        x_in_create = x;
    }
};

TEST_F(RuntimeTest, CreateHandlerRunsInsideTheCreatingCall) {
    auto* s = runtime().create<SelfAware>(12, 34);
    EXPECT_TRUE(s->existed_in_create);
    EXPECT_EQ(s->x_in_create, 12);
    EXPECT_EQ(s->xstart, 12);
    EXPECT_EQ(s->ystart, 34);
    EXPECT_EQ(s->kind(), SelfAware::kind_id);
}

// Creating by number works only after `register_kind`; before that, the answer is null. The test
// above creates a SelfAware by type in the same process, so this one also relies on no
// registration being left over from there. The root kind Instance is refused even by number.
TEST_F(RuntimeTest, CreateByNumberNeedsARegisteredKind) {
    EXPECT_EQ(runtime().create_kind(SelfAware::kind_id, 0, 0), nullptr);
    runtime().register_kind<SelfAware>();
    Instance* made = runtime().create_kind(SelfAware::kind_id, 5, 6);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(static_cast<SelfAware*>(made)->existed_in_create);
    EXPECT_EQ(runtime().find<SelfAware>(made->id()), made);
    EXPECT_EQ(runtime().create_kind(9999, 0, 0), nullptr);
    EXPECT_EQ(runtime().create_kind(Instance::kind_id, 0, 0), nullptr);
}

// Nine ids are collected over three rounds with a reset after each, and they must keep rising. A
// stored id can therefore never come to name a later instance, even across a reset.
TEST_F(RuntimeTest, IdsStartAbove100000AndAreNeverReused) {
    EXPECT_EQ(noone, -4);
    std::vector<InstanceId> seen;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) {
            Instance* p = probe("p");
            runtime().destroy(p);
            // The id can still be read after `destroy` because the memory lasts until the end of
            // the frame. It must be read before `run_frame`.
            seen.push_back(p->id());
        }
        runtime().run_frame();
        reset_runtime();
    }
    EXPECT_GE(seen.front(), 100001);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_FALSE(runtime().exists(noone));
    EXPECT_EQ(runtime().find(noone), nullptr);
}

// ---- destruction ----

struct DestroyCase {
    const char* name;
    // Runs in a's step with a, b and c.
    std::function<void(Probe& a, Probe& b, Probe& c)> act;
    std::vector<std::string> steps, destroyed, end_steps;
};

class DestroyTest : public RuntimeTest, public ::testing::WithParamInterface<DestroyCase> {};

// a is created first, so its step runs before those of b and c and can stop them from running
// theirs. Its own step entry is logged before `act`, which is why "a" is in every expected step
// list, even where it destroys itself.
TEST_P(DestroyTest, DestroyedInstancesStopAtOnce) {
    const DestroyCase& c = GetParam();
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* cc = probe("c");
    a->step = [&](Probe& self) { c.act(self, *b, *cc); };
    runtime().run_frame();
    EXPECT_EQ(who_ran("step"), c.steps);
    EXPECT_EQ(who_ran("destroy"), c.destroyed);
    EXPECT_EQ(who_ran("end"), c.end_steps);
    for (const std::string& gone : c.destroyed) {
        for (Instance* i : runtime().all(Probe::kind_id)) EXPECT_NE(static_cast<Probe*>(i)->tag, gone);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyTest,
    ::testing::Values(
        DestroyCase{"SelfInOwnHandler",
                    [](Probe& a, Probe&, Probe&) {
                        const InstanceId id = a.id();
                        runtime().destroy(&a);
                        EXPECT_FALSE(a.alive());
                        EXPECT_FALSE(runtime().exists(id));
                        EXPECT_EQ(runtime().count<Probe>(), 2);
                        runtime().destroy(&a);  // twice: nothing more happens
                    },
                    {"a", "b", "c"}, {"a"}, {"b", "c"}},
        DestroyCase{"LaterInTheOrder", [](Probe&, Probe& b, Probe&) { runtime().destroy(b.id()); },
                    {"a", "c"}, {"b"}, {"a", "c"}},
        DestroyCase{"InsideEach",
                    [](Probe&, Probe&, Probe&) {
                        std::vector<std::string> visited;
                        runtime().each<Probe>([&](Probe& p) {
                            visited.push_back(p.tag);
                            // The live list is a, b, c at this moment, so index 1 is b. The
                            // running walk must pass over it and go on to c, which then destroys
                            // itself during its own visit.
                            if (p.tag == "a") runtime().destroy(runtime().all(Probe::kind_id)[1]);
                            if (p.tag == "c") runtime().destroy(&p);
                        });
                        EXPECT_EQ(visited, (std::vector<std::string>{"a", "c"}));
                    },
                    {"a"}, {"b", "c"}, {"a"}},
        DestroyCase{"FromADestroyHandler",
                    [](Probe& a, Probe& b, Probe& c) {
                        // Destroying itself again from its own destroy handler must do nothing, or
                        // the handler would call itself without end. b is logged before the
                        // callback destroys c, which gives the order b, c.
                        b.destroy_fn = [&c](Probe& self) {
                            runtime().destroy(&self);
                            runtime().destroy(&c);
                        };
                        runtime().destroy(&b);
                    },
                    {"a"}, {"b", "c"}, {"a"}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Destroying and freeing are separate steps: `alive` turns false at once, while the destructor
// waits for the end of the frame. Handlers that still hold the pointer in that frame can therefore
// read it.
TEST_F(RuntimeTest, DestroyedMemoryIsFreedAtTheEndOfTheFrame) {
    destructor_calls = 0;
    Counted* doomed = runtime().create<Counted>(0, 0);
    Probe* watcher = probe("w");
    watcher->step = [&](Probe&) { runtime().destroy(doomed); };
    watcher->end_step = [&](Probe&) {
        EXPECT_EQ(destructor_calls, 0);
        EXPECT_FALSE(doomed->alive());  // still readable within the frame
    };
    runtime().run_frame();
    EXPECT_EQ(destructor_calls, 1);
}

// ---- suspension ----

TEST_F(RuntimeTest, SuspendedInstancesFreezeAndVanishFromQueries) {
    sprites().add(box_sprite(7002, 10, 10));
    Probe* p = probe("p", 100, 100);
    p->sprite_index = 7002;
    p->set_timer(0, 3);
    p->set_speed(1);
    runtime().run_frame();
    ASSERT_EQ(p->timer(0), 2);
    const InstanceId id = p->id();

    runtime().suspend(p);
    EXPECT_TRUE(p->suspended());
    // Five frames would be more than enough to finish the countdown of 2 and to move 5 px, so
    // unchanged values show that the instance is frozen and not merely hidden.
    for (int f = 0; f < 5; ++f) runtime().run_frame();
    EXPECT_EQ(p->timer(0), 2);
    EXPECT_EQ(p->x, 101);
    EXPECT_FALSE(runtime().exists(id));
    EXPECT_EQ(runtime().find(id), nullptr);
    EXPECT_EQ(runtime().count<Probe>(), 0);
    EXPECT_EQ(runtime().first<Probe>(), nullptr);
    EXPECT_TRUE(runtime().all(Probe::kind_id).empty());
    EXPECT_EQ(runtime().all_including_suspended(Probe::kind_id), std::vector<Instance*>{p});
    EXPECT_EQ(collision_point(105, 105, Probe::kind_id, false), nullptr);
    runtime().destroy(id);  // by id it is not there to destroy
    EXPECT_TRUE(p->alive());
    EXPECT_EQ(who_ran("step").size(), 1u);

    runtime().activate(p);
    EXPECT_EQ(runtime().find(id), p);
    // At x 101 the 10 px box covers 101 to 110, so the point at 105 is inside it. The same query
    // found nothing during suspension.
    EXPECT_EQ(collision_point(105, 105, Probe::kind_id, false), p);
    runtime().run_frame();
    runtime().run_frame();
    // The countdown goes on from 2, so it fires in the second frame after activation. Two more
    // moves of 1 px take x from 101 to 103.
    EXPECT_EQ(who_ran("timer0").size(), 1u);
    EXPECT_EQ(p->x, 103);
}

// `still_active` lists tags in step order, so "early" comes before "keeper" although keeper was
// created first.
struct SuspendCase {
    const char* name;
    std::function<void(Probe& keeper)> act;
    std::vector<std::string> still_active;
};

class SuspendTest : public RuntimeTest, public ::testing::WithParamInterface<SuspendCase> {};

TEST_P(SuspendTest, SuspendsWhatItNames) {
    Probe* keeper = probe("keeper");
    runtime().create<EarlyProbe>(0, 0)->tag = "early";
    runtime().create<LateProbe>(0, 0)->tag = "late";
    runtime().create<Plain>(0, 0);
    GetParam().act(*keeper);
    runtime().run_frame();
    EXPECT_EQ(who_ran("step"), GetParam().still_active);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuspendTest,
    ::testing::Values(
        SuspendCase{"AllButTheCaller", [](Probe& k) { runtime().suspend_all(&k); }, {"keeper"}},
        SuspendCase{"AllThenOneBack",
                    [](Probe&) {
                        runtime().suspend_all();
                        // `all` leaves out suspended instances and would be empty here, and
                        // `front` on an empty vector is undefined. The wider query still finds the
                        // late probe.
                        runtime().activate(runtime().all_including_suspended(LateProbe::kind_id).front());
                    },
                    {"late"}},
        SuspendCase{"ParentKindTakesDescendants", [](Probe&) { runtime().suspend_kind(Probe::kind_id); }, {}},
        SuspendCase{"OneKind", [](Probe&) { runtime().suspend_kind(EarlyProbe::kind_id); }, {"keeper", "late"}},
        SuspendCase{"KindBackAgain",
                    [](Probe&) {
                        runtime().suspend_all();
                        // Activating the parent kind brings back the early and late probes as
                        // well, and the next line suspends the late one again.
                        runtime().activate_kind(Probe::kind_id);
                        runtime().suspend_kind(LateProbe::kind_id);
                    },
                    {"early", "keeper"}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// ---- scenes ----

TEST_F(RuntimeTest, SceneChangeKeepsPersistentInstancesOnly) {
    // A change asked for during a frame is carried out at its end, so `other` still gets its end
    // step. Non-persistent instances then go without a destroy handler, suspended ones included,
    // before the new scene's start callback runs. Only keeper is left at that point, so the count
    // there is 1.
    int starts = 0;
    runtime().add_scene(scene(1, "room_menu"));
    runtime().add_scene(scene(2, "room_game", [&] {
        ++starts;
        EXPECT_EQ(runtime().count<Probe>(), 1) << "the old scene is gone before the start";
        probe("newcomer");
    }));
    runtime().goto_scene(1);
    EXPECT_EQ(runtime().current_scene(), 1);
    Probe* keeper = probe("keeper");
    keeper->persistent = true;
    Probe* other = probe("other");
    Probe* sleeper = probe("sleeper");
    runtime().suspend(sleeper);
    keeper->step = [](Probe&) {
        // keeper lives on into the new scene with this callback, so without the frame check it
        // would ask for the change again in any later frame.
        if (runtime().frame_number() == 0) runtime().goto_scene(2);
    };
    runtime().set_scene_size(2, 64 * 250, 64 * 250);

    runtime().run_frame();
    EXPECT_EQ(runtime().current_scene(), 2);
    EXPECT_FALSE(runtime().scene_change_pending());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(runtime().scene_width(), 64 * 250);
    EXPECT_TRUE(who_ran("destroy").empty()) << "no destroy handler runs on a scene change";
    EXPECT_EQ(who_ran("end"), (std::vector<std::string>{"keeper", "other"})) << "the change waits for the frame end";
    EXPECT_TRUE(keeper->alive());
    std::vector<std::string> left;
    for (Instance* i : runtime().all_including_suspended(Probe::kind_id)) left.push_back(static_cast<Probe*>(i)->tag);
    EXPECT_EQ(left, (std::vector<std::string>{"keeper", "newcomer"}));
    (void)other;
}

// An unknown number leaves a message on stderr and changes nothing, so the probe is still there.
// With no frame running, the known scene takes effect within the call. The log stays empty because
// the probe was removed before any frame and without its destroy handler.
TEST_F(RuntimeTest, SceneChangeBetweenFramesIsImmediateAndUnknownScenesAreRefused) {
    runtime().add_scene(scene(3, "room_a"));
    runtime().set_scene_size(3, 320, 200);
    probe("gone");
    testing::internal::CaptureStderr();
    runtime().goto_scene(44);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(runtime().count<Probe>(), 1);
    runtime().goto_scene(3);
    EXPECT_EQ(runtime().current_scene(), 3);
    EXPECT_EQ(runtime().count<Probe>(), 0);
    EXPECT_EQ(runtime().scene_height(), 200);
    runtime().run_frame();
    EXPECT_TRUE(events.empty());
}

// A suspended instance is still told about the end, but a destroyed one is not, even though no
// frame has yet run to free it. The log is cleared first to drop c's destroy entry.
TEST_F(RuntimeTest, ApplicationEndReachesEveryLiveInstanceThenTheHook) {
    probe("a");
    runtime().suspend(probe("b"));
    runtime().destroy(probe("c"));
    runtime().set_end_hook([] { events.push_back("hook"); });
    events.clear();
    runtime().end_application();
    EXPECT_EQ(events, (std::vector<std::string>{"a.app_end@0", "b.app_end@0", "hook"}));
}

// ---- kinds ----

class Creature : public Instance {
    ENGINE_KIND(Creature, Instance, 50)
};
class Wolf : public Creature {
    ENGINE_KIND(Wolf, Creature, 51)
};
class Pup : public Wolf {
    ENGINE_KIND(Pup, Wolf, 52)
};
class Deer : public Creature {
    ENGINE_KIND(Deer, Creature, 53)
};

// Creature is the parent of Wolf and Deer, and Pup descends from Wolf. A query on Wolf therefore
// gives pup and wolf, with pup first because it was created earlier. Looking up the deer's id as a
// Wolf gives null although the instance exists.
TEST_F(RuntimeTest, QueriesOnAParentKindIncludeDescendants) {
    Deer* deer = runtime().create<Deer>(0, 0);
    Pup* pup = runtime().create<Pup>(0, 0);
    Wolf* wolf = runtime().create<Wolf>(0, 0);
    EXPECT_EQ(runtime().count<Creature>(), 3);
    EXPECT_EQ(runtime().count<Wolf>(), 2);
    EXPECT_EQ(runtime().count<Pup>(), 1);
    EXPECT_EQ(runtime().count(Instance::kind_id), 3);
    EXPECT_EQ(runtime().all(Wolf::kind_id), (std::vector<Instance*>{pup, wolf}));
    EXPECT_EQ(runtime().first<Creature>(), deer);
    EXPECT_EQ(runtime().first<Wolf>(), pup);
    EXPECT_TRUE(pup->is_a(Creature::kind_id));
    EXPECT_FALSE(wolf->is_a(Pup::kind_id));
    EXPECT_EQ(runtime().find<Creature>(pup->id()), pup);
    EXPECT_EQ(runtime().find<Wolf>(deer->id()), nullptr);
    EXPECT_TRUE(runtime().kind_is_a(Pup::kind_id, Instance::kind_id));
    ASSERT_NE(runtime().kind_info(Pup::kind_id), nullptr);
    EXPECT_EQ(runtime().kind_info(Pup::kind_id)->name, "Pup");
    EXPECT_EQ(runtime().kind_info(Pup::kind_id)->parent, Wolf::kind_id);
    int walked = 0;
    runtime().each<Creature>([&](Creature&) { ++walked; });
    EXPECT_EQ(walked, 3);
}

// ---- motion ----

struct MotionCase {
    const char* name;
    double speed, direction, friction, gravity, gravity_direction;
    int frames;
    double x, y, final_speed;
};

class MotionTest : public RuntimeTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(MotionTest, BuiltInMotionMovesEachFrame) {
    const MotionCase& c = GetParam();
    Instance* i = runtime().create<Plain>(100, 100);
    // Direction comes first and speed second, the reverse of their order in MotionCase. Angles are
    // in degrees and y grows downwards, so 90 lowers y and 270 raises it.
    i->motion_set(c.direction, c.speed);
    i->friction = c.friction;
    i->gravity = c.gravity;
    i->gravity_direction = c.gravity_direction;
    for (int f = 0; f < c.frames; ++f) runtime().run_frame();
    EXPECT_NEAR(i->x, c.x, 1e-9);
    EXPECT_NEAR(i->y, c.y, 1e-9);
    EXPECT_NEAR(i->speed(), c.final_speed, 1e-9);
}

// In the last case the upward speed of 2 drops to 1 before the first move, which takes y to 99,
// and to 0 before the second, so y stays there. Friction greater than the speed stops the instance
// instead of turning it round.
INSTANTIATE_TEST_SUITE_P(
    Cases, MotionTest,
    ::testing::Values(MotionCase{"East", 2, 0, 0, 0, 270, 3, 106, 100, 2},
                      MotionCase{"NorthIsUpTheScreen", 3, 90, 0, 0, 270, 2, 100, 94, 3},
                      MotionCase{"West", 1.5, 180, 0, 0, 270, 2, 97, 100, 1.5},
                      MotionCase{"Diagonal", std::sqrt(2.0), 45, 0, 0, 270, 1, 101, 99, std::sqrt(2.0)},
                      // Friction comes off before the move: 1.5 + 1 + 0.5.
                      MotionCase{"FrictionSlows", 2, 0, 0.5, 0, 270, 3, 103, 100, 0.5},
                      MotionCase{"FrictionStopsWithoutReversing", 1, 0, 5, 0, 270, 3, 100, 100, 0},
                      // Gravity adds before the move: 1 + 2.
                      MotionCase{"GravityDown", 0, 0, 0, 1, 270, 2, 100, 103, 2},
                      MotionCase{"GravityAgainstMotion", 2, 90, 0, 1, 270, 2, 100, 99, 0}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Speed and direction are one view of the motion, hspeed and vspeed the other, and setting either
// updates both. Components 3 and -4 give speed 5 at about 53.13 degrees, since a negative vspeed
// points up. The heading survives a speed of 0, and -90 is stored as 270.
TEST_F(RuntimeTest, SpeedAndComponentsStayInStep) {
    Instance* i = runtime().create<Plain>(0, 0);
    i->set_hspeed(3);
    i->set_vspeed(-4);
    EXPECT_NEAR(i->speed(), 5, 1e-12);
    EXPECT_NEAR(i->direction(), 53.13010235415598, 1e-9);
    i->set_direction(180);
    EXPECT_NEAR(i->hspeed(), -5, 1e-12);
    EXPECT_NEAR(i->vspeed(), 0, 1e-12);
    i->set_speed(0);
    EXPECT_EQ(i->direction(), 180) << "stopping keeps the heading";
    i->motion_add(270, 2);
    EXPECT_NEAR(i->vspeed(), 2, 1e-12);
    EXPECT_NEAR(i->direction(), 270, 1e-9);
    i->set_direction(-90);
    EXPECT_EQ(i->direction(), 270);

    i->x = 10;
    i->y = 20;
    runtime().run_frame();
    EXPECT_EQ(i->xprevious, 10);
    EXPECT_EQ(i->yprevious, 20);
    EXPECT_EQ(i->y, 22);
}

TEST_F(RuntimeTest, AnimationWrapsAtTheSpriteFrameCount) {
    sprites().add(box_sprite(7003, 2, 2, 4));
    Instance* animated = runtime().create<Plain>(0, 0);
    animated->sprite_index = 7003;
    animated->image_speed = 1.5;
    Instance* backwards = runtime().create<Plain>(0, 0);
    backwards->sprite_index = 7003;
    backwards->image_speed = -1;
    Instance* spriteless = runtime().create<Plain>(0, 0);
    // Three steps of 1.5 make 4.5, which wraps at 4 frames to 0.5. Going backwards from 0 gives 3,
    // 2, 1. Without a sprite there is no frame count to wrap at, so the index simply reaches 3.
    for (int f = 0; f < 3; ++f) runtime().run_frame();
    EXPECT_DOUBLE_EQ(animated->image_index, 0.5);
    EXPECT_DOUBLE_EQ(backwards->image_index, 1);
    EXPECT_DOUBLE_EQ(spriteless->image_index, 3);
}

// ---- paths ----

struct PathCase {
    const char* name;
    PathEnd at_end;
    int frames;
    double x, y;
    bool active;
};

class PathTest : public RuntimeTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTest, FollowsThePathBySpeedAlongItsLength) {
    const PathCase& c = GetParam();
    Path path;  // 20 px long: east 10, then down 10
    path.add_point(0, 0);
    path.add_point(10, 0);
    path.add_point(10, 10);
    Instance* i = runtime().create<Plain>(50, 50);
    // The instance stands at 50, 50, yet the expected positions are the path's own coordinates:
    // following a path places it on the path and does not shift the path to where it stood.
    i->path_start(path, 4, c.at_end);
    EXPECT_TRUE(i->path_active());
    for (int f = 0; f < c.frames; ++f) runtime().run_frame();
    EXPECT_NEAR(i->x, c.x, 1e-9);
    EXPECT_NEAR(i->y, c.y, 1e-9);
    EXPECT_EQ(i->path_active(), c.active);
}

// At 4 px a frame, three frames cover 12 px: 10 east and 2 down. Five frames reach the end at 20
// px. The sixth then gives 4 px from the start when restarting, which is 4, 0, or 16 px from the
// start when reversing, which is 10, 6.
INSTANTIATE_TEST_SUITE_P(Ends, PathTest,
                         ::testing::Values(PathCase{"FirstLeg", PathEnd::stop, 2, 8, 0, true},
                                           PathCase{"RoundTheCorner", PathEnd::stop, 3, 10, 2, true},
                                           PathCase{"StopsAtTheEnd", PathEnd::stop, 5, 10, 10, false},
                                           PathCase{"StaysStopped", PathEnd::stop, 8, 10, 10, false},
                                           PathCase{"RestartsAtTheStart", PathEnd::restart, 6, 4, 0, true},
                                           PathCase{"ReversesAtTheEnd", PathEnd::reverse, 6, 10, 6, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(RuntimeTest, PathFollowerFacesItsWayAndCanBeStopped) {
    Path path;
    path.add_point(0, 0);
    path.add_point(0, -30);
    Instance* i = runtime().create<Plain>(0, 0);
    i->path_start(path, 3);
    runtime().run_frame();
    // The position is a fraction of the path's length: 3 of 30 px is 0.1. After `path_end` the
    // next frame leaves y at -3, so following a path leaves no speed behind.
    EXPECT_NEAR(i->path_position(), 0.1, 1e-12);
    EXPECT_EQ(i->direction(), 90);
    i->path_end();
    runtime().run_frame();
    EXPECT_EQ(i->y, -3);
    EXPECT_FALSE(i->path_active());

    i->path_start(Path{}, 3);  // nothing to follow: ends at once
    runtime().run_frame();
    EXPECT_FALSE(i->path_active());
}

// ---- collisions and faults ----

TEST_F(RuntimeTest, CollisionHandlersRunForDeclaredPairsOnly) {
    sprites().add(box_sprite(7004, 8, 8));
    runtime().declare_collision(Wolf::kind_id, Probe::kind_id);
    runtime().declare_collision(Probe::kind_id, Creature::kind_id);
    Probe* touching = probe("touching", 4, 0);
    Probe* apart = probe("apart", 100, 0);
    Pup* pup = runtime().create<Pup>(0, 0);  // a wolf by descent, without a handler of its own
    for (Instance* i : std::vector<Instance*>{touching, apart, pup}) i->sprite_index = 7004;
    std::vector<InstanceId> met;
    touching->collision_fn = [&](Probe&, Instance& other) { met.push_back(other.id()); };
    runtime().run_frame();
    EXPECT_EQ(who_ran("collision"), std::vector<std::string>{"touching"});
    EXPECT_EQ(met, std::vector<InstanceId>{pup->id()});
}

// The thrower is created first, so "after" comes behind it in the step phase. Its step and end
// step entries show that neither the rest of that phase nor the later ones are lost. The message
// on stderr must give both the kind's name and the exception's text.
TEST_F(RuntimeTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    runtime().create<Thrower>(0, 0);
    probe("after");
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(runtime().run_frame());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Thrower"), std::string::npos);
    EXPECT_NE(log.find("broken step"), std::string::npos);
    EXPECT_EQ(who_ran("step"), std::vector<std::string>{"after"});
    EXPECT_EQ(who_ran("end"), std::vector<std::string>{"after"});
}

}  // namespace
