#include "core/seal/design_oring.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/seal/design.h"
#include "core/seal/numeric.h"
#include "core/seal/oring_series.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// The limits the check calculation applies to the O-ring's fit.
constexpr double kMinElongationOuter = 0.5;
constexpr double kMaxCompressionInner = 5;
// A face seal's O-ring under outer pressure sits on d8; pressed together along its
// circumference (negative stretch) it grows in cross-section by the check's reduction formula,
// quadratically: beyond -3 % the growth (over 4 %) would have to be taken up by a groove made
// for an O-ring it no longer fits.
constexpr double kMinElongationAxial = -3;

struct Size {
  std::size_t row;  // index into the table rows
  double d1;
  double d2;
  double d1Tol;
};

double Field(const TableRecord& r, std::size_t n) {
  return n <= r.size() ? ParseReal(r[n - 1]) : 0;
}

// The table rows as sizes in index order (cross-section first, inside diameter second), with
// the inside-diameter tolerance of the class the take-over would use.
std::vector<Size> Sizes(const DesignState& s, const std::vector<TableRecord>& rows) {
  std::vector<Size> sizes;
  sizes.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double d1 = Field(rows[i], 1);
    const double d2 = Field(rows[i], 2);
    if (!(d1 > 0) || !(d2 > 0)) continue;
    double tol = s.d1.ot;
    if (s.ToleranceClass == 0) tol = Field(rows[i], 4);
    if (s.ToleranceClass == 1) tol = Field(rows[i], 5);
    sizes.push_back({i, d1, d2, tol});
  }
  std::stable_sort(sizes.begin(), sizes.end(), [](const Size& a, const Size& b) {
    return a.d1 + 100000 * a.d2 < b.d1 + 100000 * b.d2;
  });
  return sizes;
}

// The size the plain search lands on: the first key at or above the target's, one back with
// step back; past the end the last one.
const Size* PlainSearchResult(const DesignState& s, const std::vector<Size>& sizes) {
  if (sizes.empty()) return nullptr;
  const ORingTarget target = IdealORingTarget(s);
  const double key = RoundTo(target.d1 + 100000 * s.d2.nom, 2);
  std::size_t pos = 0;
  while (pos < sizes.size() && sizes[pos].d1 + 100000 * sizes[pos].d2 < key) ++pos;
  if (pos == sizes.size()) --pos;
  if (target.stepBack && pos > 0) --pos;
  return &sizes[pos];
}

bool SameCrossSection(double a, double b) {
  return std::fabs(a - b) < 1e-6;
}

// The cross-section the proposal keeps to: the chosen one when the table holds it, else the
// nearest one it holds.
double TableCrossSection(double d2, const std::vector<Size>& sizes) {
  double best = 0;
  for (const Size& z : sizes) {
    if (SameCrossSection(z.d2, d2)) return d2;
    if (best == 0 || std::fabs(z.d2 - d2) < std::fabs(best - d2)) best = z.d2;
  }
  return best;
}

// Sizes of one cross-section group and the best among them, or nullptr for an empty group.
template <typename InGroup>
const Size* BestOf(const DesignState& s, const std::vector<Size>& sizes, InGroup inGroup,
                   bool admissibleOnly, double& bestMargin) {
  const bool axial = s.SealingType != OuterSealing && s.SealingType != InnerSealing;
  const double target = IdealORingTarget(s).d1;
  const Size* best = nullptr;
  double bestScore = -std::numeric_limits<double>::infinity();
  for (const Size& z : sizes) {
    if (!inGroup(z)) continue;
    const double margin = EvaluateORing(s, z.d1, z.d1Tol, z.d2).margin;
    if (admissibleOnly && margin < 0) continue;
    // An axial seal's band is wide: among admissible sizes the one nearest to the ideal inside
    // diameter fits the groove best.
    const double score = axial && margin >= 0 ? -std::fabs(z.d1 - target) : margin;
    if (score > bestScore) {
      bestScore = score;
      bestMargin = margin;
      best = &z;
    }
  }
  return best;
}

}  // namespace

ORingFit EvaluateORing(const DesignState& s, double d1, double d1Tol, double d2) {
  ORingFit fit;
  const double d1Min = d1 - d1Tol;
  const double d1Max = d1 + d1Tol;
  const double d2Tol = CrossSectionTolerance(s.ToleranceClass, d2);
  const bool outer = s.SealingType == OuterSealing;
  const bool inner = s.SealingType == InnerSealing;
  // The diameter the O-ring's inside is stretched over, and the one its outside presses into.
  const disotype& x = outer ? s.d3 : inner ? s.d5 : s.d8;
  const disotype& y = inner ? s.d3 : s.d7;
  fit.elongation.min = (x.nom + x.ut - d1Max) / d1Max * 100;
  fit.elongation.max = (x.nom + x.ot - d1Min) / d1Min * 100;
  fit.compression.min = (d1Min + 2 * (d2 - d2Tol) - (y.nom + y.ot)) / d1Min * 100;
  fit.compression.max = (d1Max + 2 * (d2 + d2Tol) - (y.nom + y.ut)) / d1Max * 100;

  const double maxElongation = d1 < 50 ? 8 : 6;
  double margin = maxElongation - fit.elongation.max;
  if (outer) margin = std::min(margin, fit.elongation.min - kMinElongationOuter);
  if (!outer && !inner && s.PressureSide == OuterPressure)
    margin = std::min(margin, fit.elongation.min - kMinElongationAxial);
  if (!outer && !inner && s.PressureSide != OuterPressure) {
    // Judged by the wall that holds it, d7, not by its (negative) stretch against d8.
    const double overPct = OutsideOverD7Pct(s.d7.nom, d1, d2);
    margin = std::min({margin, overPct, kMaxOutsideOverD7Pct - overPct, fit.compression.max});
  }
  if (inner) {
    // The outside diameter must seat in the groove, and not be pressed together too far.
    margin = std::min(margin, fit.compression.min);
    margin = std::min(margin, kMaxCompressionInner - fit.compression.max);
  }
  fit.margin = std::isfinite(margin) ? margin : -std::numeric_limits<double>::infinity();
  return fit;
}

ORingProposal ProposeORing(const DesignState& s, const std::vector<TableRecord>& rows,
                           bool keepCrossSection) {
  ORingProposal proposal;
  const std::vector<Size> sizes = Sizes(s, rows);
  if (sizes.empty()) return proposal;
  const auto propose = [&](const Size& z, double margin) {
    proposal.found = true;
    proposal.row = rows[z.row];
    proposal.d1 = z.d1;
    proposal.d2 = z.d2;
    proposal.margin = margin;
    return proposal;
  };

  const double d2 = TableCrossSection(s.d2.nom, sizes);
  if (SameCrossSection(d2, s.d2.nom)) {
    if (const Size* plain = PlainSearchResult(s, sizes); plain && SameCrossSection(plain->d2, d2)) {
      const double margin = EvaluateORing(s, plain->d1, plain->d1Tol, plain->d2).margin;
      if (margin >= 0) return propose(*plain, margin);
    }
  }

  const auto chosen = [&](const Size& z) { return SameCrossSection(z.d2, d2); };
  // The other series' cross-section next to the chosen one (1.78 and 1.80, 3.53 and 3.55).
  const auto twin = [&](const Size& z) { return !chosen(z) && std::fabs(z.d2 - d2) <= 0.02 * d2; };
  double margin = 0;
  if (const Size* z = BestOf(s, sizes, chosen, true, margin)) return propose(*z, margin);
  if (keepCrossSection) {
    if (const Size* z = BestOf(s, sizes, chosen, false, margin)) return propose(*z, margin);
    return proposal;
  }
  if (const Size* z = BestOf(s, sizes, twin, true, margin)) return propose(*z, margin);
  // No size fits: the one of the chosen cross-section nearest to the ideal inside diameter, a
  // plausible O-ring the check will fault (the largest margin could be a size stretched far past
  // any sense).
  const double target = IdealORingTarget(s).d1;
  const Size* nearest = nullptr;
  for (const Size& z : sizes) {
    if (chosen(z) &&
        (nearest == nullptr || std::fabs(z.d1 - target) < std::fabs(nearest->d1 - target)))
      nearest = &z;
  }
  if (nearest == nullptr) return proposal;
  return propose(*nearest, EvaluateORing(s, nearest->d1, nearest->d1Tol, nearest->d2).margin);
}

}  // namespace rg4
