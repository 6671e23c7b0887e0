#include "core/stats/tolerance_statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/seal/check_steps.h"
#include "core/stats/order_statistic.h"
#include "core/stats/random_source.h"

namespace rg4 {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One sampled dimension: min and max both hold the sampled value.
struct SampleDim {
  double min = 0;
  double max = 0;
};

// The part of the design state the check formulas read and write, without the texts, so that a
// sample costs no allocation.
struct SampleState {
  int SealingType = OuterSealing;
  int PressureSide = InnerPressure;
  SampleDim d1, d2, d3, d4, d5, d7, d8, b1, b4, r1, h;
  minmaxtype Gap, GapEcc, GrooveDepthInclGap, GrooveDepthInclGapEcc, Volume, D2Qv, QvLoss, QvPct,
      Squeeze, SqueezePct, SqueezeEcc, SqueezeEccPct, SqueezeExclQv, SqueezeExclQvPct,
      GrooveFillPct, ElongationPct, CompressionPct;
};

// How one toleranced input is drawn: the field's middle, σ and ends.
struct InputField {
  SampleDim SampleState::*target = nullptr;
  double fixed = 0;  // the value of an input without a field
  double middle = 0;
  double sigma = 0;
  double lo = 0;
  double hi = 0;
  bool varies = false;
};

template <typename Dim>
InputField FieldOf(SampleDim SampleState::*target, const Dim& x) {
  InputField f;
  f.target = target;
  // The same sums as the check's limits, so a fixed input has its exact value.
  const double a = x.nom + x.ut;
  const double b = x.nom + x.ot;
  f.fixed = a;
  f.lo = std::min(a, b);
  f.hi = std::max(a, b);
  f.varies = f.hi > f.lo;
  f.middle = x.nom + (x.ut + x.ot) / 2;
  f.sigma = (f.hi - f.lo) / 6;
  return f;
}

// The inputs of the case in drawing order.
std::vector<InputField> InputFields(const DesignState& c) {
  std::vector<InputField> f;
  f.push_back(FieldOf(&SampleState::d1, c.d1));
  f.push_back(FieldOf(&SampleState::d2, c.d2));
  if (check::IsAxial(c.SealingType)) {
    f.push_back(FieldOf(&SampleState::r1, c.r1));
    f.push_back(FieldOf(&SampleState::d7, c.d7));
    f.push_back(FieldOf(&SampleState::d8, c.d8));
    f.push_back(FieldOf(&SampleState::h, c.h));
  } else {
    f.push_back(FieldOf(&SampleState::d3, c.d3));
    f.push_back(FieldOf(&SampleState::d4, c.d4));
    f.push_back(FieldOf(&SampleState::d5, c.d5));
    f.push_back(FieldOf(&SampleState::b1, c.b1));
    f.push_back(FieldOf(&SampleState::r1, c.r1));
  }
  return f;
}

// An eccentric range at offset u of the full eccentricity: the centred value plus u times the
// way to the full-eccentricity value.
void Offset(minmaxtype& eccentric, const minmaxtype& centred, double u) {
  eccentric.min = centred.min + u * (eccentric.min - centred.min);
  eccentric.max = centred.max + u * (eccentric.max - centred.max);
}

// The check formulas on one sample; false where the check would have stopped fatally.
bool EvaluateSample(SampleState& s, double u) {
  check::SealingSpace(s);
  check::GapAndStretch(s);
  // Every eccentric formula is linear in the shaft's offset; the check's is the full gap.
  Offset(s.GrooveDepthInclGapEcc, s.GrooveDepthInclGap, u);
  Offset(s.GapEcc, s.Gap, u);
  check::ReducedCrossSection(s);
  if (!check::ReducedCrossSectionPositive(s)) return false;
  const check::GrooveAreas area = check::GrooveArea(s);
  if (area.max == 0 || area.min == 0) return false;
  check::GrooveFill(s, area);
  check::SqueezeValues(s);
  return true;
}

// The result range of a quantity in a check-calculated state.
template <typename State>
const minmaxtype& RangeOf(const State& s, StatQuantity q) {
  switch (q) {
    case StatQuantity::Gap:
      return s.Gap;
    case StatQuantity::GapEcc:
      return s.GapEcc;
    case StatQuantity::Depth:
      return s.GrooveDepthInclGap;
    case StatQuantity::DepthEcc:
      return s.GrooveDepthInclGapEcc;
    case StatQuantity::Reduction:
      return s.QvPct;
    case StatQuantity::SqueezeExclQv:
      return s.SqueezeExclQvPct;
    case StatQuantity::Squeeze:
      return s.SqueezePct;
    case StatQuantity::SqueezeEcc:
      return s.SqueezeEccPct;
    case StatQuantity::Elongation:
      return s.ElongationPct;
    case StatQuantity::Compression:
      return s.CompressionPct;
    case StatQuantity::GrooveFill:
      break;
  }
  return s.GrooveFillPct;
}

// The limits of the check's limit tests: squeeze (also eccentric) within the admissible range,
// elongation up to its admissible maximum and, for outer sealing, from 0.5 %; groove fill up to
// 85 %; compression of inner seals up to 5 %, of face seals under inner pressure from 0 %.
void SetLimits(QuantityStatistics& row, const DesignState& c) {
  double lo = -kInfinity;
  double hi = kInfinity;
  switch (row.quantity) {
    case StatQuantity::Squeeze:
    case StatQuantity::SqueezeEcc:
      lo = c.SqueezeAdmPct.min;
      hi = c.SqueezeAdmPct.max;
      break;
    case StatQuantity::Elongation:
      if (check::IsOuter(c.SealingType)) lo = c.ElongationAdmPct.min;
      hi = c.ElongationAdmPct.max;
      break;
    case StatQuantity::GrooveFill:
      hi = 85;
      break;
    case StatQuantity::Compression:
      if (check::IsInner(c.SealingType)) hi = 5;
      // A face seal's ring under inner pressure must reach the outer wall.
      if (check::HeldByOuterWall(c)) lo = 0;
      break;
    default:
      break;
  }
  row.lowLimit = lo;
  row.highLimit = hi;
  row.hasLimit = lo > -kInfinity || hi < kInfinity;
}

// The sample counts of one quantity per bin over its worst-case range, built value by value.
class HistogramBuilder {
 public:
  HistogramBuilder(const QuantityStatistics& row, int bins) {
    h_.from = std::min(row.worstMin, row.worstMax);
    h_.to = std::max(row.worstMin, row.worstMax);
    // A quantity that does not vary gets one bin around its value.
    if (!(h_.to > h_.from)) {
      h_.counts.assign(1, 0);
      return;
    }
    h_.counts.assign(static_cast<std::size_t>(std::max(bins, 1)), 0);
    scale_ = h_.counts.size() / (h_.to - h_.from);
  }
  void Add(double v) {
    const std::size_t last = h_.counts.size() - 1;
    if (last == 0) {
      ++h_.counts[0];
      return;
    }
    // Compared before the conversion, so a value off the range (or not a number) never becomes
    // an out-of-range integer.
    const double position = (v - h_.from) * scale_;
    const std::size_t bin =
        position >= 0
            ? (position < static_cast<double>(last) ? static_cast<std::size_t>(position) : last)
            : 0;
    ++h_.counts[bin];
  }
  StatHistogram Take() { return std::move(h_); }

 private:
  StatHistogram h_;
  double scale_ = 0;
};

// What is gathered of one quantity over the samples; lo and hi (eccentric quantities only) keep
// the values when the points are taken from kept values.
struct SampleColumn {
  StatQuantity quantity;
  bool eccentric;
  HistogramBuilder histogram;
  std::vector<double> lo, hi;
  double sum = 0;
  long outside = 0;
  long operatingOutside = 0;
};

bool Outside(const minmaxtype& r, bool eccentric, const QuantityStatistics& row) {
  const double top = eccentric ? r.max : r.min;
  return r.min < row.lowLimit || top > row.highLimit;
}

// Draws the samples of the case in their fixed order and hands each one the check could
// evaluate to visit(state, u); false when too many samples cannot be evaluated.
template <typename Visit>
bool DrawSamples(const DesignState& c, const std::vector<InputField>& fields, std::size_t n,
                 std::uint64_t seed, Visit visit) {
  SampleState s;
  s.SealingType = c.SealingType;
  s.PressureSide = c.PressureSide;
  // Inputs the case does not read keep the check's values.
  s.d7 = {c.d7.min, c.d7.max};
  s.d8 = {c.d8.min, c.d8.max};
  s.h = {c.h.min, c.h.max};
  for (const InputField& f : fields) s.*f.target = {f.fixed, f.fixed};
  const bool radial = !check::IsAxial(c.SealingType);

  RandomSource random(seed);
  std::size_t failed = 0;
  std::size_t drawn = 0;
  while (drawn < n) {
    for (const InputField& f : fields) {
      if (!f.varies) continue;
      const double v = std::clamp(f.middle + random.TruncatedNormal(3) * f.sigma, f.lo, f.hi);
      s.*f.target = {v, v};
    }
    const double u = radial ? random.Uniform() : 0;
    if (!EvaluateSample(s, u)) {
      // A sample the check could not evaluate is drawn again, within reason.
      if (++failed > n) return false;
      continue;
    }
    visit(static_cast<const SampleState&>(s), u);
    ++drawn;
  }
  return true;
}

SampleDim Scaled(const SampleDim& d, double f) {
  return {d.min * f, d.max * f};
}

// A sample at one end of the operating temperature range.
SampleState AtTemperature(const SampleState& s, const OperatingFactors& f) {
  SampleState t = s;
  t.d1 = Scaled(s.d1, f.d1);
  t.d2 = Scaled(s.d2, f.d2);
  t.d3 = Scaled(s.d3, f.d3);
  t.d4 = Scaled(s.d4, f.d4);
  t.d5 = Scaled(s.d5, f.d5);
  t.d7 = Scaled(s.d7, f.d7);
  t.d8 = Scaled(s.d8, f.d8);
  t.b1 = Scaled(s.b1, f.b1);
  t.b4 = Scaled(s.b4, f.b4);
  t.r1 = Scaled(s.r1, f.r1);
  t.h = Scaled(s.h, f.h);
  return t;
}

// The ranks of the order statistics QuantileInPlace reads for share p of n values.
struct QuantileRanks {
  std::size_t k;
  double frac;
};
QuantileRanks RanksOf(std::size_t n, double p) {
  const double h = static_cast<double>(n - 1) * p;
  const auto k = static_cast<std::size_t>(std::floor(h));
  return {k, h - static_cast<double>(k)};
}

// A quantile from its two order statistics, as QuantileInPlace combines them.
double Combine(const QuantileRanks& r, std::size_t n, double x, double next) {
  if (r.frac == 0 || r.k + 1 >= n) return x;
  return x + r.frac * (next - x);
}

// The 0.135 % and 99.865 % points of every quantity without keeping the samples: each point
// needs two order statistics; their finders look at the same samples, drawn again from the seed,
// pass after pass until each has its value.
void FindPointsInPasses(const DesignState& c, const std::vector<InputField>& fields,
                        const StatisticsOptions& options, std::vector<QuantityStatistics>& rows) {
  const auto n = static_cast<std::size_t>(options.samples);
  const QuantileRanks low = RanksOf(n, kStatisticsLowShare);
  const QuantileRanks high = RanksOf(n, kStatisticsHighShare);
  struct Point {
    std::size_t row;
    bool isHigh;         // the 99.865 % point
    bool eccentricSide;  // the wide side (max) of an eccentric quantity
    QuantileRanks ranks;
    std::vector<OrderStatisticFinder> finders;  // rank k and k + 1
  };
  std::vector<Point> points;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool eccentric = IsEccentricQuantity(rows[i].quantity);
    for (const bool isHigh : {false, true}) {
      Point p{i, isHigh, isHigh && eccentric, isHigh ? high : low, {}};
      for (std::size_t k = p.ranks.k; k <= std::min(p.ranks.k + 1, n - 1); ++k)
        p.finders.emplace_back(k, rows[i].worstMin, rows[i].worstMax);
      points.push_back(std::move(p));
    }
  }
  const std::vector<StatQuantity> quantities = StatisticsQuantities(c.SealingType);
  for (bool pending = true; pending;) {
    DrawSamples(c, fields, n, options.seed, [&](const SampleState& s, double) {
      for (Point& p : points) {
        const minmaxtype& r = RangeOf(s, quantities[p.row]);
        const double v = p.eccentricSide ? r.max : r.min;
        for (OrderStatisticFinder& f : p.finders) f.Add(v);
      }
    });
    pending = false;
    for (Point& p : points)
      for (OrderStatisticFinder& f : p.finders) {
        f.EndPass();
        pending = pending || !f.Done();
      }
  }
  for (const Point& p : points) {
    const double x = p.finders.front().Value();
    const double next = p.finders.back().Value();
    (p.isHigh ? rows[p.row].high : rows[p.row].low) = Combine(p.ranks, n, x, next);
  }
}

}  // namespace

std::vector<StatQuantity> StatisticsQuantities(int sealingType) {
  using Q = StatQuantity;
  const bool radial = !check::IsAxial(sealingType);
  std::vector<Q> q;
  if (radial) q.insert(q.end(), {Q::Gap, Q::GapEcc, Q::Depth, Q::DepthEcc});
  q.insert(q.end(), {Q::Reduction, Q::SqueezeExclQv, Q::Squeeze});
  if (radial) q.push_back(Q::SqueezeEcc);
  q.push_back(Q::Elongation);
  if (!check::IsOuter(sealingType)) q.push_back(Q::Compression);
  q.push_back(Q::GrooveFill);
  return q;
}

bool IsLengthQuantity(StatQuantity q) {
  return q == StatQuantity::Gap || q == StatQuantity::GapEcc || q == StatQuantity::Depth ||
         q == StatQuantity::DepthEcc;
}

bool IsEccentricQuantity(StatQuantity q) {
  return q == StatQuantity::GapEcc || q == StatQuantity::DepthEcc || q == StatQuantity::SqueezeEcc;
}

double QuantileInPlace(std::vector<double>& values, double p) {
  const double h = static_cast<double>(values.size() - 1) * p;
  const auto k = static_cast<std::size_t>(std::floor(h));
  auto kth = values.begin() + static_cast<std::ptrdiff_t>(k);
  std::nth_element(values.begin(), kth, values.end());
  const double x = *kth;
  const double frac = h - static_cast<double>(k);
  if (frac == 0 || k + 1 >= values.size()) return x;
  const double next = *std::min_element(kth + 1, values.end());
  return x + frac * (next - x);
}

ToleranceStatistics ComputeToleranceStatistics(const DesignState& c,
                                               const StatisticsOptions& options) {
  ToleranceStatistics result;
  result.seed = options.seed;
  if (options.samples < 1 || options.samples > kStatisticsMaxSamples) {
    result.error = "Stichprobenzahl 1 bis " + std::to_string(kStatisticsMaxSamples);
    return result;
  }
  const auto n = static_cast<std::size_t>(options.samples);
  const std::vector<InputField> fields = InputFields(c);
  const bool keepValues = options.samples <= options.exactLimit;
  const OperatingData* operating =
      options.operating != nullptr && options.operating->active ? options.operating : nullptr;
  OperatingFactors cold, hot;
  if (operating != nullptr) {
    cold = FactorsAtTemperature(c.SealingType, *operating, operating->tempMin);
    hot = FactorsAtTemperature(c.SealingType, *operating, operating->tempMax);
  }

  std::vector<QuantityStatistics> rows;
  std::vector<SampleColumn> cols;
  for (StatQuantity q : StatisticsQuantities(c.SealingType)) {
    QuantityStatistics row;
    row.quantity = q;
    row.worstMin = RangeOf(c, q).min;
    row.worstMax = RangeOf(c, q).max;
    SetLimits(row, c);
    row.hasOperating = operating != nullptr;
    rows.push_back(row);
    SampleColumn col{
        q, IsEccentricQuantity(q), HistogramBuilder(row, options.histogramBins), {}, {}};
    if (keepValues) {
      col.lo.reserve(n);
      if (col.eccentric) col.hi.reserve(n);
    }
    cols.push_back(std::move(col));
  }

  const bool drawn = DrawSamples(c, fields, n, options.seed, [&](const SampleState& s, double u) {
    SampleState ends[2];
    bool evaluated[2] = {false, false};
    if (operating != nullptr) {
      ends[0] = AtTemperature(s, cold);
      ends[1] = AtTemperature(s, hot);
      for (int e = 0; e < 2; ++e) evaluated[e] = EvaluateSample(ends[e], u);
    }
    for (std::size_t i = 0; i < cols.size(); ++i) {
      SampleColumn& col = cols[i];
      const QuantityStatistics& row = rows[i];
      const minmaxtype& r = RangeOf(s, col.quantity);
      col.sum += r.min;
      col.histogram.Add(r.min);
      if (keepValues) col.lo.push_back(r.min);
      if (col.eccentric) {
        col.sum += r.max;
        col.histogram.Add(r.max);
        if (keepValues) col.hi.push_back(r.max);
      }
      if (Outside(r, col.eccentric, row)) ++col.outside;
      if (operating != nullptr) {
        // A sample that cannot be evaluated at an end of the range fails there.
        bool out = false;
        for (int e = 0; e < 2; ++e)
          out = out || !evaluated[e] || Outside(RangeOf(ends[e], col.quantity), col.eccentric, row);
        if (out) ++col.operatingOutside;
      }
    }
  });
  if (!drawn) {
    result.error =
        "Stichproben nicht auswertbar (Nutfl\x84"
        "che oder d2 incl. QV <= 0)";
    return result;
  }

  const double count = static_cast<double>(n);
  for (std::size_t i = 0; i < cols.size(); ++i) {
    SampleColumn& col = cols[i];
    QuantityStatistics& row = rows[i];
    row.mean = col.sum / (col.eccentric ? 2 * count : count);
    row.outsidePct = static_cast<double>(col.outside) / count * 100;
    row.operatingOutsidePct = static_cast<double>(col.operatingOutside) / count * 100;
    row.histogram = col.histogram.Take();
    if (keepValues) {
      row.low = QuantileInPlace(col.lo, kStatisticsLowShare);
      row.high = QuantileInPlace(col.eccentric ? col.hi : col.lo, kStatisticsHighShare);
      col.lo = {};
      col.hi = {};
    }
  }
  if (!keepValues) FindPointsInPasses(c, fields, options, rows);
  result.samples = options.samples;
  result.rows = std::move(rows);
  return result;
}

}  // namespace rg4
