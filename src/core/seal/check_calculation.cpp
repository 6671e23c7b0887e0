#include "core/seal/check_calculation.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/base/messages.h"
#include "core/seal/check_steps.h"
#include "core/seal/design_state.h"
#include "core/seal/numeric.h"
#include "core/seal/operating_conditions.h"
#include "core/seal/oring_series.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

bool IsOuter(const DesignState& s) {
  return check::IsOuter(s.SealingType);
}
bool IsInner(const DesignState& s) {
  return check::IsInner(s.SealingType);
}
bool IsAxial(const DesignState& s) {
  return check::IsAxial(s.SealingType);
}

template <typename Dim>
void SetLimits(Dim& x) {
  x.min = x.nom + x.ut;
  x.max = x.nom + x.ot;
}

// The missing main diameter of the sealing case; true when the calculation must stop.
bool MissingMainDiameter(const DesignState& s) {
  if (s.d4.nom == 0 && !IsAxial(s)) {
    AddFatalMessage("Fatal  : d4 = 0 !");
  } else if (s.d7.nom == 0 && IsAxial(s) && s.PressureSide == InnerPressure) {
    AddFatalMessage("Fatal  : d7 = 0 !");
  } else if (s.d8.nom == 0 && IsAxial(s) && s.PressureSide == OuterPressure) {
    AddFatalMessage("Fatal  : d8 = 0 !");
  } else if (s.h.nom == 0 && IsAxial(s)) {
    AddFatalMessage("Fatal  : h = 0 !");
  } else {
    return false;
  }
  return true;
}

// The O-ring diameters divide the elongation, compression and squeeze percentages, so a
// non-positive (or not a number) extreme is an impossible input.
bool ImpossibleORing(const DesignState& s) {
  if (!(s.d1.min > 0) || !(s.d1.max > 0)) {
    AddFatalMessage("Fatal  : d1 = 0 !");
  } else if (!(s.d2.min > 0) || !(s.d2.max > 0)) {
    AddFatalMessage("Fatal  : d2 <= 0 !");
  } else {
    return false;
  }
  return true;
}

// Groove fill over the groove rectangle less the two root radii; false on a fatal stop.
bool GrooveFill(DesignState& s) {
  const check::GrooveAreas area = check::GrooveArea(s);
  if (area.max == 0) {
    AddFatalMessage("A nut = 0!");
    return false;
  }
  if (area.min == 0) {
    AddFatalMessage("Fatal  : A nut min = 0!");
    return false;
  }
  check::GrooveFill(s, area);
  return true;
}

// The text printf("%.*f") gives, without printf's cost: std::to_chars writes the same digits
// and never looks at the locale.
std::string_view FixedDecimals(char (&buf)[48], double x, int decimals) {
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  return {buf, static_cast<std::size_t>(res.ec == std::errc() ? res.ptr - buf : 0)};
}

// "sq max 31.2 % > 30.0 %": a per-cent value, the comparison it failed and the limit, with a
// point whatever the separator setting (the output converts it). A value just beyond its limit
// gets the decimals that tell the two apart (up to five).
std::string LimitDetail(const char* value, double v, const char* op, double limit) {
  for (int decimals = 1;; ++decimals) {
    char a[48];
    char b[48];
    const std::string_view va = FixedDecimals(a, v, decimals);
    const std::string_view vb = FixedDecimals(b, limit, decimals);
    if (va != vb || decimals == 5) {
      std::string text = value;
      text.append(" ").append(va).append(" % ").append(op).append(" ").append(vb).append(" %");
      return text;
    }
  }
}

// Each limit has a warning band next to it and an error beyond a wider margin.
void LimitChecks(const DesignState& s) {
  const minmaxtype& adm = s.SqueezeAdmPct;
  const minmaxtype& sq = s.SqueezePct;
  const minmaxtype& sqe = s.SqueezeEccPct;
  const minmaxtype& el = s.ElongationPct;
  const double elMax = s.ElongationAdmPct.max;
  const double gf = s.GrooveFillPct.max;
  const double cp = s.CompressionPct.max;
  const bool radial = !IsAxial(s);
  // The limits are formatted only for a message that is actually added. Each message carries
  // the value that broke its limit and that limit (for a warning, the edge of its band).
  auto squeezeLimit = [](const char* head, double limit, const char* value, double v,
                         const char* op, double edge) {
    AddMessage(head + FormatNumberDecimals(limit, 1) + " % !", LimitDetail(value, v, op, edge));
  };
  auto stretchLimit = [](const char* head, double limit, double v, double edge) {
    AddMessage(head + FormatNumber(limit) + " %", LimitDetail("el max", v, ">", edge));
  };

  if (sq.min < 0.9 * adm.min)
    squeezeLimit("Fehler : sq < ", adm.min, "sq min", sq.min, "<", 0.9 * adm.min);
  if (adm.min > sq.min && sq.min >= 0.9 * adm.min)
    squeezeLimit("Warnung: sq < ", adm.min, "sq min", sq.min, "<", adm.min);
  if (adm.min > sqe.min && radial)
    squeezeLimit("Warnung: sqe < ", adm.min, "sqe min", sqe.min, "<", adm.min);
  if (sq.max > 1.15 * adm.max)
    squeezeLimit("Fehler : sq > ", adm.max, "sq max", sq.max, ">", 1.15 * adm.max);
  if (adm.max < sq.max && sq.max <= 1.15 * adm.max)
    squeezeLimit("Warnung: sq > ", adm.max, "sq max", sq.max, ">", adm.max);
  if (sqe.max > adm.max && radial)
    squeezeLimit("Warnung: sqe > ", adm.max, "sqe max", sqe.max, ">", adm.max);
  if (IsOuter(s) && 0.35 < el.min && el.min < 0.5)
    AddMessage("Warnung: el < 0.5 %", LimitDetail("el min", el.min, "<", 0.5));
  if (IsOuter(s) && el.min < 0.35)
    AddMessage("Fehler : el < 0.5%", LimitDetail("el min", el.min, "<", 0.35));
  if (el.max > 1.15 * elMax) stretchLimit("Fehler : el > ", elMax, el.max, 1.15 * elMax);
  if (elMax < el.max && el.max <= 1.15 * elMax)
    stretchLimit("Warnung: el > ", elMax, el.max, elMax);
  if (85 < gf && gf < 90) AddMessage("Warnung: gf > 85 %!", LimitDetail("gf max", gf, ">", 85));
  if (gf > 90) AddMessage("Fehler : gf > 85 %!", LimitDetail("gf max", gf, ">", 90));
  if (IsInner(s) && cp > 7) AddMessage("Fehler : rd > 5 %", LimitDetail("cp max", cp, ">", 7));
  if (IsInner(s) && 5 < cp && cp < 7)
    AddMessage("Warnung: rd > 5 %", LimitDetail("cp max", cp, ">", 5));
  // The reduction formula only holds where it rises with the elongation.
  if (check::ReductionOutOfRange(s)) {
    const bool high = s.ElongationPct.max > check::kReductionHighestPct;
    AddMessage("Fehler : el nicht in -10..64 % (QV)",
               high ? LimitDetail("el max", s.ElongationPct.max, ">", check::kReductionHighestPct)
                    : LimitDetail("el min", s.ElongationPct.min, "<", check::kReductionLowestPct));
  }
  // A face seal under inner pressure whose ring does not reach the outer wall even at its
  // largest: the pressure moves it outward at every cycle.
  if (check::HeldByOuterWall(s) && cp <= 0)
    AddMessage("Warnung: cp <= 0 % (d7)", LimitDetail("cp max", cp, "<=", 0));
  // The design takes an O-ring of the other series only when none of the case's series passes.
  if (FromOtherSeries(s.ORingSeries, s.d2.nom)) AddMessage(kOtherSeriesMessage);
}

}  // namespace

double CrossSectionReductionPct(double x) {
  return check::CrossSectionReduction(x);
}

void FillAdmissibleValues() {
  DesignState& s = Design();
  const double lg = Log10Safe(s.d2.nom);
  minmaxtype& adm = s.SqueezeAdmPct;
  if (IsAxial(s)) {
    adm.max = -23.73 * lg + 41.05;
    adm.min = -12.71 * lg + 25.74;
  } else if (s.MotionType == Static) {
    adm.max = -10.17 * lg + 32.59;
    adm.min = -6.78 * lg + 15.73;
  } else if (s.MediumType == Pneumatic) {
    adm.max = -16.95 * lg + 29.32;
    adm.min = -7.627 * lg + 11.44;
  } else {
    adm.max = -13.56 * lg + 31.46;
    adm.min = -6.78 * lg + 14.73;
  }
  s.ElongationAdmPct.min = 0.5;
  s.ElongationAdmPct.max = s.d1.nom < 50 ? 8 : 6;
}

void CheckCalculation() {
  DesignState& s = Design();
  ClearMessages();
  ResetOperatingOutcome();
  if (MissingMainDiameter(s)) return;

  SetLimits(s.d4);
  SetLimits(s.d5);
  SetLimits(s.d3);
  SetLimits(s.d2);
  SetLimits(s.d1);
  SetLimits(s.r1);
  SetLimits(s.b1);
  SetLimits(s.d7);
  SetLimits(s.d8);
  SetLimits(s.h);
  if (ImpossibleORing(s)) return;

  FillAdmissibleValues();
  check::Volume(s);
  check::SealingSpace(s);
  check::GapAndStretch(s);
  check::ReducedCrossSection(s);
  if (!check::ReducedCrossSectionPositive(s)) {
    AddFatalMessage("Fatal  : d2 incl. QV <= 0 !");
    return;
  }
  if (!GrooveFill(s)) return;
  check::SqueezeValues(s);
  LimitChecks(s);
  EvaluateOperatingConditions();
}

}  // namespace rg4
