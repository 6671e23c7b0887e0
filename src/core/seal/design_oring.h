#pragma once

#include <vector>

#include "core/seal/design_state.h"
#include "core/seal/oring_tables.h"

// The O-ring the design proposes for the groove of a seal case: the size whose stretch (inner
// sealing: circumferential compression; face seals under inner pressure: outside diameter over
// d7) over the whole tolerance field lies best inside the band the check calculation admits.
namespace rg4 {

// How one size from the table would sit in the groove of a case.
struct ORingFit {
  minmaxtype elongation;   // % over the tolerance field, as the check computes it
  minmaxtype compression;  // % (inner and axial sealing)
  // Smallest distance (percentage points) of those ranges from the admissible limits; negative
  // when a range crosses a limit.
  double margin = 0;
};

// The fit of the size d1 × d2 (d1 tolerance ±d1Tol) in the groove of s; d2 gets the tolerance
// of s.ToleranceClass. Uses the nominal sizes and deviations of s, not its min/max.
ORingFit EvaluateORing(const DesignState& s, double d1, double d1Tol, double d2);

struct ORingProposal {
  bool found = false;
  TableRecord row;  // the size table record to take over
  double d1 = 0;
  double d2 = 0;
  double margin = 0;  // of the proposed size
};

// The size to offer for the groove of s out of the size table rows:
// - the size the plain search finds (the ideal inside diameter of IdealORingTarget, one size
//   back for outer sealing) when it lies inside the band, so proven choices stay;
// - else, among the sizes of the chosen cross-section (or the nearest one the table holds),
//   the one with the largest margin inside the band; axial sealing, whose band is far wider
//   than the fit needs (outer pressure: stretch -3 % to the check's maximum; inner pressure:
//   outside diameter 0 to 3 % over d7), takes the admissible size nearest to the ideal inside
//   diameter;
// - else the same among the twin cross-section of the other series (within 2 %);
// - else the size of the chosen cross-section nearest to the ideal inside diameter, which the
//   check will still fault.
// Nothing is found when no row has a usable cross-section.
// With keepCrossSection the other series is never offered: the size of the chosen cross-section
// (or the nearest one the table holds) with the largest margin, admissible or not. The size
// table the user picks from opens on that one, as the user chose the series and cross-section.
ORingProposal ProposeORing(const DesignState& s, const std::vector<TableRecord>& sizes,
                           bool keepCrossSection = false);

}  // namespace rg4
