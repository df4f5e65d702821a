/*
 * Turns the number a script passes into an instance, trying the character first, then instance
 * ids, then kind numbers.
 */
#include "interface/speaker.hpp"

#include <cmath>

#include "data/kind_numbers.hpp"
#include "engine/runtime.hpp"

namespace {
// Instance ids start here; anything below is a kind number.
constexpr double first_instance_id = 100001;
}  // namespace

engine::Instance* resolve_speaker(double who) {
    if (!std::isfinite(who)) return nullptr;
    auto& rt = engine::runtime();
    if (who == speaker_player) return rt.first(kinds::obj_player);
    // The upper bound keeps the cast within a 32-bit integer; NaN and infinities were turned away
    // above.
    if (who >= first_instance_id && who <= 2147483647.0) return rt.find(static_cast<engine::InstanceId>(who));
    if (who >= 0 && who < first_instance_id) return rt.first(static_cast<engine::KindId>(who));
    return nullptr;
}

bool is_player(const engine::Instance* inst) {
    return inst && inst->is_a(kinds::obj_player);
}
