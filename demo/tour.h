// The windows tour: a timed show of the window routines, in steps that
// tests can also run one by one.
#pragma once

namespace demo {

constexpr int kTourSteps = 21;

// Runs step 1 to kTourSteps; each expects the steps before it to have run.
void tour_step(int step);

}  // namespace demo
