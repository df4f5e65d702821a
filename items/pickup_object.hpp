#pragma once

#include "crafting/placed_objects.hpp"
#include "data/kind_numbers.hpp"

// A placed object that gives an item once: a release of the pointer over it while its state is 0
// takes its record's first pick-up stack into the inventory, with the pickup's feedback, and turns
// it to state 1. Its look and solidity come from its placed-object record a frame after it is
// made, by its state. No placed-object record names this kind, so the map never makes one.
class obj_pickup_object : public obj_object_parent {
    ENGINE_KIND(obj_pickup_object, obj_object_parent, kinds::obj_pickup_object)
public:
    static constexpr int apply_timer = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_pointer_release() override;
    // The parent's look would come too early: it waits for the record, one frame on.
    void apply_record() override {}
};
