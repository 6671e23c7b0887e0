#pragma once

#include "core/seal/design_state.h"

// The groove of design mode, chosen so that the check calculation finds it sound: the depth puts
// the squeeze over the whole tolerance field inside the admissible band, the width keeps the
// largest groove fill at or below 85 %. Candidates are judged by running the check calculation
// on a trial copy of the case (the case itself is restored afterwards, the message list is
// not: the caller runs the check at the end).
//
// A case with operating conditions judges its grooves over the operating range as well
// (design_operating.h): of the grooves the assembly check accepts (eccentric squeeze included),
// one whose operating squeeze lies inside the band ranks first, and the width keeps the
// operating fill at or below 85 % too. A table or aimed depth is taken only when its operating
// squeeze lies inside the band; else the step search finds the best. Without conditions every
// choice is the plain one described below.
namespace rg4 {

// The O-ring the trials assume: the one in the case, or one sized for each trial groove (before
// the user has picked one, the case may still hold the previous case's O-ring).
enum class RingBasis { Current, Ideal };

// Replaces d1 by an O-ring sized for the groove of s: outer sealing stretched to the middle of
// its admissible band, inner sealing with its outside diameter 2.5 % over the groove diameter,
// axial sealing at the ideal inside diameter of the plain search. Tolerance by s.ToleranceClass.
void AssumeIdealORing(DesignState& s);

// Radial groove diameter d3 with its fit (h9 outer, H9 inner). A depth is acceptable when its
// squeeze lies inside the band and the check finds no error. Static seals: the table depth
// (s.GrooveDepthStat, with s.GrooveDepthDyn non-zero) when acceptable, else the depth that aims
// at a squeeze of (2·max + min)/3 rounded to 0.1 mm on the diameter. Dynamic seals: of the
// table depth (s.GrooveDepthDyn) and the depth aimed at the middle of the band, the acceptable
// one whose nominal squeeze lies nearer to that middle. Else, from the aimed depth, the 0.1 mm
// (if none fits, 0.01 mm) step whose squeeze and O-ring fit (stretch or compression) lie
// farthest inside their limits.
// Needs the fits of d4, d5 and the tolerances of d2, r1 in place.
void ChooseRadialGroove(DesignState& s, RingBasis ring);

// Axial groove depth h (±0.05): the table depth when its squeeze lies inside the band, else the
// 0.05 mm (if none fits, 0.01 mm) step with the largest distance from both limits.
void ChooseAxialDepth(DesignState& s, RingBasis ring);

// A face groove whose depth and width, chosen one after the other, still leave an error line in
// the check is searched again with both together: widths in 0.1 mm steps up to 1 mm either way,
// each with its depth in 0.01 mm steps, ranked by the check's error limits (squeeze, stretch,
// groove fill) first and its warning limits second; the result is taken only when it has no
// error line. The width moves the wall the O-ring sits on with inner pressure, so a narrower
// groove may hold a circumferentially compressed O-ring better than a wider one.
void SettleFaceGroove(DesignState& s, RingBasis ring);

// The face groove's other diameter from the width b4 (d8 = d7 - 2·b4 with inner pressure,
// d7 = d8 + 2·b4 with outer pressure) and the fits h11 / H11.
void ApplyAxialGroove(DesignState& s);

// Radial groove width b1 (outer and inner sealing) or axial width b4: a zero b1 first becomes
// the width of a nominal fill of 1/1.42; then a width whose largest fill exceeds 85 % is widened
// in 0.1 mm steps until it does not.
void ChooseGrooveWidth(DesignState& s, RingBasis ring);

}  // namespace rg4
