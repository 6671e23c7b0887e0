#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/seal/design_state.h"
#include "core/seal/operating_conditions.h"

// Tolerance statistics of the current seal case: how the check quantities spread when every
// toleranced input varies at random within its field, beside the worst case of the check.
//
// Every toleranced input of the case is drawn independently from a normal distribution with its
// mean in the middle of the field and σ = field width / 6, drawn again while it lies outside the
// field; an input without a field stays fixed. Each sample runs the check formulas with min = max
// = the sampled values. The eccentric quantities (s exz, t exz, sq exz) have the shaft offset by
// u times the sample's radial gap, u uniform in [0, 1]; such a quantity has a value on the narrow
// side and one on the wide side of the offset shaft, as the check has its min and max. The
// numbers depend on nothing but the case, the sample count and the seed.
//
// With operating conditions every sample is also evaluated at the lowest and the highest
// operating temperature (dimensions scaled as in the operating check, with swell); a sample
// counts as outside for the operating case when the quantity is beyond a limit at either end.
//
// Up to kStatisticsExactLimit samples the values are kept and the 0.135 % and 99.865 % points
// taken from them; above it the samples are drawn again from the same seed in further passes that
// keep only the values near those points, so memory stays bounded and the points are the same.
namespace rg4 {

inline constexpr long kStatisticsDefaultSamples = 100000;
inline constexpr long kStatisticsMaxSamples = 10000000;
inline constexpr std::uint64_t kStatisticsDefaultSeed = 4711;
// Above this many samples the points are found in passes instead of from kept values.
inline constexpr long kStatisticsExactLimit = 250000;
// The two points that enclose 99.73 % of the samples (±3 σ of a normal quantity).
inline constexpr double kStatisticsLowShare = 0.00135;
inline constexpr double kStatisticsHighShare = 0.99865;

// The quantities of the result printout that the statistics covers, in the printout's order.
enum class StatQuantity {
  Gap,            // s, mm
  GapEcc,         // s exz, mm
  Depth,          // t, mm
  DepthEcc,       // t exz, mm
  Reduction,      // QV, %
  SqueezeExclQv,  // sq-, %
  Squeeze,        // sq, %
  SqueezeEcc,     // sq exz, %
  Elongation,     // el, %
  Compression,    // cp, %
  GrooveFill,     // gf, %
};

// The quantities a case has: s, s exz, t, t exz only for radial sealing; sq exz likewise; cp for
// inner and axial sealing.
std::vector<StatQuantity> StatisticsQuantities(int sealingType);
// True for lengths (mm), false for percentages.
bool IsLengthQuantity(StatQuantity q);
// True for the quantities with a narrow and a wide side.
bool IsEccentricQuantity(StatQuantity q);

// Sample counts per bin over [from, to] (from < to; one bin when the quantity does not vary).
struct StatHistogram {
  double from = 0;
  double to = 0;
  std::vector<long> counts;
};

struct QuantityStatistics {
  StatQuantity quantity = StatQuantity::Gap;
  double worstMin = 0;  // the check's range
  double worstMax = 0;
  double low = 0;   // 0.135 % point (of the narrow side for eccentric quantities)
  double mean = 0;  // of all values (both sides of eccentric quantities)
  double high = 0;  // 99.865 % point (of the wide side)
  // The admissible limits the check applies to this quantity; a missing one is infinite.
  double lowLimit = 0;
  double highLimit = 0;
  bool hasLimit = false;
  double outsidePct = 0;  // share of samples beyond a limit (either side), per cent
  // Share of samples beyond a limit at either end of the operating temperature range (with
  // operating conditions only), per cent.
  bool hasOperating = false;
  double operatingOutsidePct = 0;
  StatHistogram histogram;  // both sides of eccentric quantities
};

struct StatisticsOptions {
  long samples = kStatisticsDefaultSamples;
  std::uint64_t seed = kStatisticsDefaultSeed;
  int histogramBins = 40;
  // The resolved operating conditions of the case; none: the assembly state only.
  const OperatingData* operating = nullptr;
  // Above this sample count the bounded-memory passes are used.
  long exactLimit = kStatisticsExactLimit;
};

struct ToleranceStatistics {
  std::string error;  // OEM text; empty when the statistics was computed
  long samples = 0;
  std::uint64_t seed = 0;
  std::vector<QuantityStatistics> rows;
};

// The statistics of case, whose worst-case results the check calculation has just computed
// without a fatal stop (the limits and worst-case ranges are read from it).
ToleranceStatistics ComputeToleranceStatistics(const DesignState& checkedCase,
                                               const StatisticsOptions& options = {});

// The p-quantile (0 ≤ p ≤ 1) of values by linear interpolation between the order statistics at
// (n - 1)·p; reorders values. values must not be empty.
double QuantileInPlace(std::vector<double>& values, double p);

}  // namespace rg4
