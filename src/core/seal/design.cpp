#include "core/seal/design.h"

#include <cmath>
#include <string>

#include "core/base/shell_state.h"
#include "core/dialogs/generic_dialogs.h"
#include "core/output/messages.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/seal/iso_fit.h"
#include "core/seal/numeric.h"
#include "core/seal/oring_series.h"
#include "core/seal/oring_tables.h"

namespace rg4 {

namespace {

constexpr int kSelectORingHelp = 9550;

// Lets the ISO tables give the deviations of x's designation; a rejected designation reports
// itself (message, Cancelled) and leaves zero deviations.
void ApplyOwnFit(disotype& x) {
  const FitDeviations dev = IsoFitMm(x.nom, x.iso);
  x.ut = dev.lower;
  x.ot = dev.upper;
}

void ApplyFit(disotype& x, const char* designation) {
  x.iso = designation;
  ApplyOwnFit(x);
}

void DeriveGroove(DesignState& s) {
  if (s.SealingType == OuterSealing || s.SealingType == InnerSealing) {
    // The groove root lies inside the bore for outer sealing and outside the shaft for inner.
    const double side = s.SealingType == OuterSealing ? -1 : 1;
    if (s.GrooveDepthStat == 0 || s.GrooveDepthDyn == 0) {
      // The depth that gives a squeeze of (2·max + min)/3 per cent of the cross-section.
      const minmaxtype& adm = s.SqueezeAdmPct;
      const double depth = s.d2.nom * (1 - (2 * adm.max + adm.min) / 300);
      s.d3.nom = RoundTo(s.d4.nom + side * 2 * depth, 1);
    } else {
      const double depth = s.MotionType == Dynamic ? s.GrooveDepthDyn : s.GrooveDepthStat;
      s.d3.nom = s.d4.nom + side * 2 * depth;
    }
    return;
  }
  if (s.PressureSide == OuterPressure) {
    s.d7.nom = s.d8.nom + 2 * s.b4.nom;
  } else {
    s.d8.nom = s.d7.nom - 2 * s.b4.nom;
  }
  s.h.ut = -0.05;
  s.h.ot = 0.05;
  s.h.min = s.h.nom - 0.05;
  s.h.max = s.h.nom + 0.05;
  ApplyFit(s.d8, "h11");
  ApplyFit(s.d7, "H11");
}

}  // namespace

bool DesignSeal() {
  DesignState& s = Design();
  FillAdmissibleValues();
  if (s.SealingType == OuterSealing) s.d5.nom = s.d4.nom;
  if (s.SealingType == InnerSealing) s.d4.nom = s.d5.nom;
  if (s.d4.nom == 0) {
    AddFatalMessage("Fatal  : d4 = 0 !");
    return false;
  }

  FindInTable(CrossSectionTable);
  DeriveGroove(s);

  // A missing groove width is chosen so that the groove area is 4/2.84 (about 1.41) times the
  // O-ring cross-section. The depth counts as a magnitude: an inner seal's groove root lies
  // above the bore. A groove without depth leaves the width open.
  const double depth2 = std::fabs(s.d4.nom - s.d3.nom);
  if (s.b1.nom == 0 && depth2 != 0) {
    const double width = RoundTo(s.d2.nom * s.d2.nom * kPi / (depth2 * 1.42), 1);
    if (std::isfinite(width)) s.b1.nom = width;
  }

  ApplyFit(s.d4, "H8");
  ApplyFit(s.d5, "f7");
  if (s.SealingType == OuterSealing) {
    ApplyFit(s.d3, "h9");
  } else if (s.SealingType == InnerSealing) {
    ApplyFit(s.d3, "H9");
  } else {
    ApplyOwnFit(s.d3);
  }

  s.d2.ot = CrossSectionTolerance(s.ToleranceClass, s.d2.nom);
  s.d2.ut = -s.d2.ot;
  s.r1.ot = RootRadiusTolerance(s.r1.nom);
  s.r1.ut = -s.r1.ot;

  CheckCalculation();
  return true;
}

ORingTarget IdealORingTarget() {
  const DesignState& s = Design();
  switch (s.SealingType) {
    case OuterSealing:
      // Stretched onto the groove: the largest size below the groove diameter.
      return {s.d3.nom * 0.9999, true};
    case InnerSealing:
      // Outside diameter about 2 % above the groove diameter.
      return {1.02 * s.d3.nom - 2 * s.d2.nom, false};
    default:
      if (s.PressureSide == OuterPressure) return {s.d8.nom * 0.999, false};
      return {1.02 * s.d7.nom - 3 * s.d2.nom, false};
  }
}

void SelectORing() {
  // A fit the design step could not resolve must not keep the user from picking the O-ring.
  Shell().Cancelled = false;
  SetDialogHelp(kSelectORingHelp);
  const ORingTarget target = IdealORingTarget();
  PickORingNear(target.d1, Design().d2.nom, target.stepBack);
}

void RunDesign() {
  if (!DesignSeal()) return;
  DesignState& s = Design();
  const double d2 = s.d2.nom;
  SelectORing();
  // Table groove depths belong to the cross-section they were found for; after picking another
  // one they must not shape its groove unless the table holds the new cross-section too.
  if (s.d2.nom != d2) {
    s.GrooveDepthDyn = 0;
    s.GrooveDepthStat = 0;
  }
  DesignSeal();
}

}  // namespace rg4
