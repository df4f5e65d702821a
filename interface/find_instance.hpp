#pragma once

#include "engine/runtime.hpp"

// The oldest live instance of T, suspended or not: a feedback object that the pause has stopped
// still exists, and must not be made a second time.
template <class T>
T* first_including_suspended() {
    auto found = engine::runtime().all_including_suspended(T::kind_id);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}
