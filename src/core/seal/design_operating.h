#pragma once

#include "core/seal/design_state.h"

// How a trial groove of the design fares over the case's operating range (temperature and
// swell): the distances of its operating worst case from the limits the operating messages
// judge. The design ranks grooves by them only for a case with operating conditions.
namespace rg4 {

// Distances (percentage points) of a range from its warning limits (band) and from its error
// limits (error); negative beyond them.
struct OperatingPass {
  double band = 0;
  double error = 0;
};

// True when the case in Design() has operating conditions the check evaluates.
bool CaseHasOperatingConditions();

// The operating squeeze of a state the check calculation has just evaluated (the stored
// operating outcome belongs to it) against the admissible band: warnings outside the band,
// errors below 0.9 · min or above 1.15 · max. A range the evaluation could not compute lies
// beyond every error limit.
OperatingPass OperatingSqueezePass(const DesignState& checked);

// The same for the largest groove fill over the range (warning above 85 %, error above 100 %).
OperatingPass OperatingFillPass();

// The largest groove fill of the checked state over the assembly and the operating states.
double LargestFillWithOperating(const DesignState& checked);

// The least diametral clearance between bore d4 and shaft d5 (from their nominal sizes and
// deviations) at the two ends of the case's operating temperature range; at the assembly
// temperature when the case has no conditions. Negative: the parts jam.
double LeastClearanceOverOperatingRange(const DesignState& s);

}  // namespace rg4
