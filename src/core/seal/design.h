#pragma once

#include "core/seal/design_state.h"

// Design mode: from the main diameter and the cross-section in Design() derive the groove, the
// fits and the tolerances, let the user pick a standard O-ring for the groove, and derive the
// groove once more for it. The groove is chosen so that the case passes its own check
// calculation wherever the tables allow (design_groove.h), and the O-ring pick opens on the
// size that fits it best (design_oring.h).
namespace rg4 {

// Derives groove, fits and tolerances for the O-ring in the case and runs the check
// calculation. Returns false when it stopped on a zero main diameter d4 ("Fatal  : d4 = 0 !",
// CalcFatal) without other changes beyond the admissible values and the copied main diameter.
bool DesignSeal();

// Offers the size table opened on the proposed O-ring of the chosen cross-section for the
// current groove (ProposeORing; without a size list, near the ideal inside diameter) and takes the
// picked O-ring over (d1 with its class tolerance, d2). The table access asks the user.
void SelectORing();

// Takes the proposed O-ring over without asking; false when the table offers none.
bool TakeProposedORing();

// A face seal's O-ring under inner pressure bears on d7: the design aims its nominal outside
// diameter at 0 to 3 % over d7, so it touches d7 over the tolerance field without being crushed.
inline constexpr double kMaxOutsideOverD7Pct = 3;
// How far the nominal outside diameter of d1 x d2 lies over d7, in %.
double OutsideOverD7Pct(double d7, double d1, double d2);
// True unless s is a face seal under inner pressure whose O-ring d1 x d2 (or its own) misses
// that aim.
bool OutsideOverD7InAim(const DesignState& s, double d1, double d2);
bool OutsideOverD7InAim(const DesignState& s);

// The ideal inside diameter the plain size search looks for, and whether the search starts one
// size lower (the O-ring is stretched onto an outer seal's groove).
struct ORingTarget {
  double d1 = 0;
  bool stepBack = false;
};
ORingTarget IdealORingTarget(const DesignState& s = Design());

// Forgets the groove shape of the previous cross-section (width, table depths), so the next
// design step derives it for the present one.
void ForgetGrooveShape(DesignState& s);

// Who picks the O-ring in RunDesign: the user in the table browser, or the design itself (batch
// runs), which then also re-picks until the O-ring and the final groove agree.
enum class ORingChoice { User, Proposed };

// The design run after the design dialog: DesignSeal, SelectORing, DesignSeal. A zero main
// diameter ends it after the first step; a picked O-ring of another cross-section drops the
// groove shape of the first one before the second step.
// A batch run of a case with operating conditions compares the sizes around its proposal by
// their error lines first and their warnings second, as some error lines (an extrusion gap of
// the fits, a temperature outside the compound) no O-ring or groove mends.
void RunDesign(ORingChoice choice = ORingChoice::User);

}  // namespace rg4
