#pragma once

namespace data {

// Every random field of a record (start frames, the butterfly's look) draws through this one
// function, so all of them come from the game's one generator: a whole number from 0 to n inclusive,
// each with equal chance; 0 for n below 1.
int record_random_int(int n);

// Seeds the generator behind record_random_int (tests and fresh starts).
void record_random_seed(unsigned seed);

}  // namespace data
