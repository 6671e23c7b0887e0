#include "core/seal/design_groove.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design.h"
#include "core/seal/design_operating.h"
#include "core/seal/iso_fit.h"
#include "core/seal/numeric.h"
#include "core/seal/oring_series.h"

namespace rg4 {

namespace {

constexpr double kNoMargin = -std::numeric_limits<double>::infinity();
// The largest groove fill the check accepts without a warning, and without an error.
constexpr double kMaxFillPct = 85;
constexpr double kFillErrorPct = 90;
// Below every margin of a groove inside the error limits: ranks the grooves with an error line.
constexpr double kErrorRank = 1000;
// 2 - π/2: the area the two root radii take from the groove rectangle, per r².
constexpr double kRootCorner = 0.4292036732051034;
// With operating conditions: below every groove the assembly check accepts without a warning
// (grooves with assembly warnings), and below every groove without an error line (grooves with
// an operating error line).
constexpr double kOperatingRank = 100;
constexpr double kOperatingErrorRank = 300;
// Inner sealing: the outside diameter of the ideal O-ring lies this much over the groove.
constexpr double kIdealCompressionPct = 2.5;

void ApplyOwnFit(disotype& x) {
  const FitDeviations dev = IsoFitMm(x.nom, x.iso);
  x.ut = dev.lower;
  x.ot = dev.upper;
}

// Runs the check calculation on a changed copy of s and hands the checked copy to measure; the
// case, the Cancelled flag of a rejected trial fit and the result are the caller's again after.
// A fatal trial measures as no margin at all.
template <typename Change, typename Measure>
double Trial(const DesignState& s, RingBasis ring, Change change, Measure measure) {
  DesignState& live = Design();
  const DesignState saved = live;
  const bool cancelled = Shell().Cancelled;
  if (&s != &live) live = s;
  change(live);
  if (ring == RingBasis::Ideal) AssumeIdealORing(live);
  CheckCalculation();
  const double result = CalcFatal() ? kNoMargin : measure(live);
  live = saved;
  Shell().Cancelled = cancelled;
  return std::isnan(result) ? kNoMargin : result;
}

// Distance of the squeeze range from the nearer admissible limit; negative outside the band.
double SqueezeMargin(const DesignState& c) {
  const minmaxtype& adm = c.SqueezeAdmPct;
  return std::min(c.SqueezePct.min - adm.min, adm.max - c.SqueezePct.max);
}

// How a groove passes the check: the smallest distance of its ranges from the admissible limits
// (band) and from the limits beyond which the check reports an error (error). Where the groove
// also decides how the O-ring sits (its stretch on an outer seal's groove, its compression in an
// inner seal's), that range counts beside the squeeze.
struct GroovePass {
  double band;
  double error;
};

GroovePass Judge(const DesignState& c) {
  const minmaxtype& adm = c.SqueezeAdmPct;
  const minmaxtype& sq = c.SqueezePct;
  const minmaxtype& el = c.ElongationPct;
  const double elMax = c.ElongationAdmPct.max;
  GroovePass p{std::min({sq.min - adm.min, adm.max - sq.max, elMax - el.max}),
               std::min({sq.min - 0.9 * adm.min, 1.15 * adm.max - sq.max, 1.15 * elMax - el.max})};
  if (c.SealingType == OuterSealing) {
    p.band = std::min(p.band, el.min - c.ElongationAdmPct.min);
    p.error = std::min(p.error, el.min - 0.35);
  }
  if (c.SealingType == InnerSealing) {
    p.band = std::min(p.band, 5 - c.CompressionPct.max);
    p.error = std::min(p.error, 7 - c.CompressionPct.max);
  }
  return p;
}

// A depth the table or the aiming formula gives is taken when its squeeze lies inside the band
// and the check finds no error: >= 0 then.
double Acceptance(const DesignState& c) {
  return std::min(SqueezeMargin(c), Judge(c).error);
}

// The depth search ranks grooves inside every band by their smallest distance from a limit
// (>= 0), those with warnings only by that distance (< 0), and those with an error line below
// all of them by how far they lie beyond the error limit: a depth trades squeeze margin for a
// fitting O-ring only while no error appears.
double GrooveMargin(const DesignState& c) {
  const GroovePass p = Judge(c);
  return p.error < 0 ? p.error - kErrorRank : p.band;
}

// A face groove decides the groove fill beside the squeeze and the stretch: its width moves the
// wall the O-ring sits on (d8 with inner pressure), so width and stretch are not independent.
GroovePass JudgeFaceGroove(const DesignState& c) {
  GroovePass p = Judge(c);
  p.band = std::min(p.band, kMaxFillPct - c.GrooveFillPct.max);
  p.error = std::min(p.error, kFillErrorPct - c.GrooveFillPct.max);
  return p;
}

double FaceGrooveMargin(const DesignState& c) {
  const GroovePass p = JudgeFaceGroove(c);
  return p.error < 0 ? p.error - kErrorRank : p.band;
}

// A case with operating conditions ranks its grooves first by the assembly check, then by the
// operating worst case: inside every assembly and operating limit by the smallest distance
// (>= 0); inside the assembly limits with operating warnings by the operating distance (< 0);
// with assembly warnings below those; with an operating error line below every groove without
// one; with an assembly error line lowest, as without conditions. So the search keeps to the
// grooves the assembly check accepts and among them moves the operating ranges inside theirs.
double RankWithOperating(const GroovePass& assembly, const OperatingPass& operating) {
  if (assembly.error < 0) return assembly.error - kErrorRank;
  if (operating.error < 0) return operating.error - kOperatingErrorRank;
  const double band = std::min(assembly.band, operating.band);
  return assembly.band < 0 ? band - kOperatingRank : band;
}

OperatingPass Worse(const OperatingPass& a, const OperatingPass& b) {
  return {std::min(a.band, b.band), std::min(a.error, b.error)};
}

// The eccentric squeeze moves with the groove as the operating squeeze does, and the check
// warns when it leaves the band: a search that moves the operating range keeps it inside as
// one of the assembly limits, or it would trade an operating warning for an assembly one.
GroovePass WithEccentricSqueeze(GroovePass assembly, const DesignState& c) {
  const minmaxtype& adm = c.SqueezeAdmPct;
  const minmaxtype& sqe = c.SqueezeEccPct;
  if (c.SealingType != AxialSealing)
    assembly.band = std::min({assembly.band, sqe.min - adm.min, adm.max - sqe.max});
  return assembly;
}

double GrooveMarginWithOperating(const DesignState& c) {
  return RankWithOperating(WithEccentricSqueeze(Judge(c), c), OperatingSqueezePass(c));
}

// The table or aimed depth passes with conditions only when its operating squeeze lies inside
// the band as well.
double AcceptanceWithOperating(const DesignState& c) {
  return std::min(Acceptance(c), OperatingSqueezePass(c).band);
}

OperatingPass FaceOperatingPass(const DesignState& c) {
  return Worse(OperatingSqueezePass(c), OperatingFillPass());
}

double FaceGrooveMarginWithOperating(const DesignState& c) {
  return RankWithOperating(JudgeFaceGroove(c), FaceOperatingPass(c));
}

// The value near start, on steps of step, where marginAt is largest: margins are the smaller
// of rising and falling distances, so climbing from start finds the top. Then, unless inside
// the band, the same on steps of fine around it.
template <typename MarginAt>
double Climb(double start, double step, double fine, double lo, double hi, MarginAt marginAt) {
  const auto climb = [&](double x, double dx) {
    double m = marginAt(x);
    for (double dir : {dx, -dx}) {
      for (int i = 0; i < 400; ++i) {
        const double next = RoundTo(x + dir, 2);
        if (next < lo || next > hi) break;
        const double mn = marginAt(next);
        if (!(mn > m)) break;
        x = next;
        m = mn;
      }
    }
    return std::pair{x, m};
  };
  const auto [x, m] = climb(start, step);
  if (m >= 0 || fine >= step) return x;
  return climb(x, fine).first;
}

bool IsRadial(const DesignState& s) {
  return s.SealingType == OuterSealing || s.SealingType == InnerSealing;
}

}  // namespace

void AssumeIdealORing(DesignState& s) {
  double d1 = 0;
  if (s.SealingType == OuterSealing) {
    const double maxElongation = s.d3.nom < 52 ? 8 : 6;
    const double elongation = (0.5 + maxElongation) / 2;
    d1 = s.d3.nom / (1 + elongation / 100);
  } else if (s.SealingType == InnerSealing) {
    d1 = (s.d3.nom - 2 * s.d2.nom) / (1 - kIdealCompressionPct / 100);
  } else {
    d1 = IdealORingTarget(s).d1;
  }
  s.d1.nom = d1;
  s.d1.ot = InsideDiameterTolerance(s.ToleranceClass, d1);
  s.d1.ut = -s.d1.ot;
}

void ChooseRadialGroove(DesignState& s, RingBasis ring) {
  const bool outer = s.SealingType == OuterSealing;
  // The groove root lies inside the bore for outer sealing and outside the shaft for inner.
  const double side = outer ? -1 : 1;
  s.d3.iso = outer ? "h9" : "H9";
  const auto trialAt = [&](double d3, auto measure) {
    if (!(d3 > 0)) return kNoMargin;
    return Trial(
        s, ring,
        [d3](DesignState& t) {
          t.d3.nom = d3;
          ApplyOwnFit(t.d3);
        },
        measure);
  };
  const bool operating = CaseHasOperatingConditions();
  const auto marginAt = [&](double d3) {
    return trialAt(d3, operating ? GrooveMarginWithOperating : GrooveMargin);
  };
  const auto acceptable = [&](double d3) {
    return trialAt(d3, operating ? AcceptanceWithOperating : Acceptance) >= 0;
  };
  const auto take = [&](double d3) {
    s.d3.nom = d3;
    ApplyOwnFit(s.d3);
  };

  const minmaxtype& adm = s.SqueezeAdmPct;
  const bool dynamic = s.MotionType == Dynamic;
  const bool tabled = s.GrooveDepthStat != 0 && s.GrooveDepthDyn != 0;
  const double tableD3 = s.d4.nom + side * 2 * (dynamic ? s.GrooveDepthDyn : s.GrooveDepthStat);
  // A moving seal wears and rubs with every stroke: its nominal squeeze aims at the middle of
  // the band. A static seal aims at (2·max + min)/3, where it seals safely at low pressure.
  const double aim = dynamic ? (adm.max + adm.min) / 2 : (2 * adm.max + adm.min) / 3;
  const double aimed = RoundTo(s.d4.nom + side * 2 * s.d2.nom * (1 - aim / 100), 1);
  if (dynamic) {
    // The table depth or the aimed one, whichever passes with its nominal squeeze nearer to the
    // middle of the band.
    const auto offAim = [&](double d3) {
      const double depth = std::fabs(d3 - s.d4.nom) / 2;
      return std::fabs((s.d2.nom - depth) / s.d2.nom * 100 - aim);
    };
    std::vector<double> choices;
    if (tabled) choices.push_back(tableD3);
    choices.push_back(aimed);
    std::stable_sort(choices.begin(), choices.end(),
                     [&](double a, double b) { return offAim(a) < offAim(b); });
    for (double d3 : choices)
      if (acceptable(d3)) return take(d3);
  } else {
    if (tabled && acceptable(tableD3)) return take(tableD3);
    if (acceptable(aimed)) return take(aimed);
  }

  // From there on 0.1 mm steps of the diameter (0.01 mm when none fits), between depths of
  // 40 % and 100 % of the cross-section.
  const double a = s.d4.nom + side * 2 * 0.4 * s.d2.nom;
  const double b = s.d4.nom + side * 2 * s.d2.nom;
  take(Climb(aimed, 0.1, 0.01, std::min(a, b), std::max(a, b), marginAt));
}

void ChooseAxialDepth(DesignState& s, RingBasis ring) {
  // The depth is judged by its squeeze alone, with conditions over the operating range too.
  const bool operating = CaseHasOperatingConditions();
  const auto squeezeWithOperating = [](const DesignState& c) {
    const minmaxtype& adm = c.SqueezeAdmPct;
    const GroovePass assembly{SqueezeMargin(c), std::min(c.SqueezePct.min - 0.9 * adm.min,
                                                         1.15 * adm.max - c.SqueezePct.max)};
    return RankWithOperating(assembly, OperatingSqueezePass(c));
  };
  const auto marginAt = [&](double h) {
    if (!(h > 0)) return kNoMargin;
    const auto change = [h](DesignState& t) {
      t.h.nom = h;
      ApplyAxialGroove(t);
    };
    return operating ? Trial(s, ring, change, squeezeWithOperating)
                     : Trial(s, ring, change, SqueezeMargin);
  };
  double h = s.h.nom;
  if (!(marginAt(h) >= 0)) {
    // From the depth of the middle of the band on, in 0.05 mm (0.01 mm) steps.
    const minmaxtype& adm = s.SqueezeAdmPct;
    const double aimed = RoundTo(s.d2.nom * (1 - (adm.max + adm.min) / 200) / 0.05, 0) * 0.05;
    h = Climb(RoundTo(aimed, 2), 0.05, 0.01, 0.4 * s.d2.nom, s.d2.nom, marginAt);
  }
  s.h.nom = h;
  ApplyAxialGroove(s);
}

void SettleFaceGroove(DesignState& s, RingBasis ring) {
  const auto marginAt = [&](double width, double depth, auto measure) {
    if (!(width > 0) || !(depth > 0)) return kNoMargin;
    return Trial(
        s, ring,
        [=](DesignState& t) {
          t.b4.nom = width;
          t.h.nom = depth;
          ApplyAxialGroove(t);
        },
        measure);
  };
  const double width0 = s.b4.nom;
  const double depth0 = s.h.nom;
  const bool operating = CaseHasOperatingConditions();
  const auto errorMargin = [operating](const DesignState& c) {
    const double error = JudgeFaceGroove(c).error;
    return operating ? std::min(error, FaceOperatingPass(c).error) : error;
  };
  const auto rank = operating ? FaceGrooveMarginWithOperating : FaceGrooveMargin;
  if (marginAt(width0, depth0, errorMargin) >= 0) return;

  // Widths in 0.1 mm steps out to 1 mm either way (not narrower than the cross-section), nearest
  // first, each with the depth climbed in 0.01 mm steps from the best one so far.
  double bestWidth = width0;
  double bestDepth = depth0;
  double best = marginAt(width0, depth0, rank);
  const double narrowest = std::max(s.d2.nom, width0 - 1);
  for (int k = 0; k <= 20; ++k) {
    const double width = RoundTo(width0 + (k % 2 == 0 ? k / 2 : -(k + 1) / 2) * 0.1, 2);
    if (width < narrowest) continue;
    const auto depthMargin = [&](double depth) { return marginAt(width, depth, rank); };
    const double depth = Climb(bestDepth, 0.01, 0.01, 0.4 * s.d2.nom, s.d2.nom, depthMargin);
    const double m = depthMargin(depth);
    if (m > best) {
      best = m;
      bestWidth = width;
      bestDepth = depth;
    }
  }
  // A groove that still has an error line stays as the plain choice made it.
  if (!(best > (operating ? -kOperatingErrorRank : -kErrorRank))) return;
  s.b4.nom = bestWidth;
  s.h.nom = bestDepth;
  ApplyAxialGroove(s);
}

void ApplyAxialGroove(DesignState& s) {
  if (s.PressureSide == OuterPressure) {
    s.d7.nom = s.d8.nom + 2 * s.b4.nom;
  } else {
    s.d8.nom = s.d7.nom - 2 * s.b4.nom;
  }
  s.h.ut = -0.05;
  s.h.ot = 0.05;
  s.h.min = s.h.nom - 0.05;
  s.h.max = s.h.nom + 0.05;
  s.d8.iso = "h11";
  ApplyOwnFit(s.d8);
  s.d7.iso = "H11";
  ApplyOwnFit(s.d7);
}

void ChooseGrooveWidth(DesignState& s, RingBasis ring) {
  const bool radial = IsRadial(s);
  double& width = radial ? s.b1.nom : s.b4.nom;
  const auto apply = [radial](DesignState& t) {
    if (!radial) ApplyAxialGroove(t);
  };
  // The largest fill of a trial width, with conditions over the operating range as well; a
  // fatal trial counts as overfilled.
  const bool operating = CaseHasOperatingConditions();
  const auto fillAt = [&](double w) {
    return -Trial(
        s, ring,
        [&](DesignState& t) {
          (radial ? t.b1.nom : t.b4.nom) = w;
          apply(t);
        },
        [operating](const DesignState& c) {
          return -(operating ? LargestFillWithOperating(c) : c.GrooveFillPct.max);
        });
  };

  // A nominal fill of 1/1.42 of the groove area; the groove depth counts as a magnitude (an
  // inner seal's groove root lies above the bore). A groove without depth leaves the width open.
  const double depth = radial ? std::fabs(s.d4.nom - s.d3.nom) / 2 : s.h.nom;
  if (width == 0 && depth != 0) {
    const double w = RoundTo(s.d2.nom * s.d2.nom * kPi / (2 * depth * 1.42), 1);
    if (std::isfinite(w)) width = w;
  }
  if (width <= 0 || depth == 0) return apply(s);

  // The area the largest reduced cross-section needs at 85 % fill, plus the root corners, over
  // the smallest depth, gives the first width to try; then 0.1 mm steps up to what the trial
  // check confirms. A face groove widens towards the O-ring's inside, which may then sit worse
  // on it: the widening stops where it no longer lowers the fill, at the best width found.
  const double fill = fillAt(width);
  if (!(fill > kMaxFillPct) || !std::isfinite(fill)) return apply(s);
  double least = width;
  Trial(s, ring, apply, [&](const DesignState& c) {
    const double area =
        kPi / 4 * c.D2Qv.max * c.D2Qv.max / (kMaxFillPct / 100) + kRootCorner * c.r1.max * c.r1.max;
    least = area / c.GrooveDepthInclGap.min - (c.b1.min - width);
    return 0.0;
  });
  double best = width;
  double bestFill = fill;
  double w = std::isfinite(least) && least > width ? std::ceil(least * 10 - 1e-9) / 10 : width;
  for (int i = 0; i < 50; ++i) {
    if (w != width) {
      const double f = fillAt(w);
      if (!(f < bestFill)) break;
      best = w;
      bestFill = f;
      if (f <= kMaxFillPct) break;
    }
    w = RoundTo(w + 0.1, 1);
  }
  width = best;
  apply(s);
}

}  // namespace rg4
