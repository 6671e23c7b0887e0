#include "core/seal/oring_series.h"

#include <cmath>
#include <iterator>

#include "core/seal/design_state.h"
#include "core/seal/numeric.h"
#include "core/seal/oring_tables.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// Class A inside-diameter tolerance by k = d1 in hundredths of a millimetre. The rows are
// contiguous: each holds from the previous row's last k + 1 up to its own last k.
struct ClassARow {
  long lastK;
  double tol;
};
constexpr long kClassAFirstK = 68;
constexpr ClassARow kClassA[] = {
    {153, 0.10},    {1169, 0.13},   {1346, 0.15},  {1753, 0.18},  {2057, 0.20},  {2388, 0.23},
    {2870, 0.25},   {3556, 0.30},   {4318, 0.36},  {5080, 0.41},  {5842, 0.46},  {6655, 0.51},
    {7493, 0.56},   {8357, 0.61},   {9220, 0.66},  {10160, 0.71}, {11735, 0.76}, {14122, 0.89},
    {16637, 1.02},  {19202, 1.14},  {21869, 1.27}, {25337, 1.40}, {28956, 1.52}, {34798, 1.78},
    {40894, 2.03},  {47244, 2.29},  {57150, 2.54}, {71120, 3.05}, {85598, 3.56}, {100584, 4.06},
    {116332, 4.57}, {132080, 5.08},
};

// A recommended cross-section with its open diameter ranges for both positions.
struct Recommendation {
  const char* d2;
  double innerLo, innerHi;
  double outerLo, outerHi;
};
constexpr Recommendation kSeries0[] = {
    {"1.02", 0.7, 0.9, 1.5, 2.9},  {"1.27", 0.9, 1.5, 2, 3.6},   {"1.52", 1.3, 1.9, 3, 4.5},
    {"1.78", 1.4, 134, 4, 137},    {"2.62", 1, 248, 4.7, 253},   {"3.53", 4, 458, 9.2, 463},
    {"5.33", 9.9, 660, 18.2, 672}, {"6.99", 113, 660, 123, 682},
};
constexpr Recommendation kSeries1[] = {
    {"1.80", 1.4, 126, 4, 129},   {"2.65", 4, 251, 8.5, 256},     {"3.55", 13.5, 156, 19, 163},
    {"5.30", 37, 201, 45.5, 211}, {"7.00", 108.5, 401, 130, 415},
};

template <std::size_t N>
std::vector<std::string> InRange(const Recommendation (&rows)[N], bool inner, double x) {
  std::vector<std::string> list;
  for (const Recommendation& r : rows) {
    const double lo = inner ? r.innerLo : r.outerLo;
    const double hi = inner ? r.innerHi : r.outerHi;
    if (lo < x && x < hi) list.emplace_back(r.d2);
  }
  return list;
}

template <std::size_t N>
bool Holds(const Recommendation (&rows)[N], double d2) {
  for (const Recommendation& r : rows)
    if (std::fabs(ParseReal(r.d2) - d2) < 1e-6) return true;
  return false;
}

}  // namespace

int SeriesOfCrossSection(double d2) {
  if (Holds(kSeries0, d2)) return 0;
  if (Holds(kSeries1, d2)) return 1;
  return -1;
}

bool FromOtherSeries(int series, double d2) {
  if (series != 0 && series != 1) return false;
  const int own = SeriesOfCrossSection(d2);
  return own >= 0 && own != series;
}

double CrossSectionTolerance(int toleranceClass, double d2) {
  if (toleranceClass == 0 && d2 <= 3.15) return 0.08;
  if (toleranceClass == 1 && d2 <= 2.25) return 0.08;
  if (toleranceClass == 1 && d2 <= 3.15) return 0.09;
  if (d2 <= 4.5) return 0.10;
  if (d2 <= 6.3) return 0.13;
  if (d2 <= 8.4) return 0.15;
  return 0.18;
}

double InsideDiameterTolerance(int toleranceClass, double d1) {
  if (toleranceClass != 0) return RoundTo(SafePower(d1, 0.95, "tol B") * 0.009 + 0.11, 2);
  const double scaled = d1 * 100;
  // Checked as a double first so that no huge or non-finite value is converted.
  if (!(scaled > kClassAFirstK - 1 && scaled < kClassA[std::size(kClassA) - 1].lastK + 1)) {
    return 0;
  }
  const long k = static_cast<long>(RoundTo(scaled, 0));
  if (k < kClassAFirstK) return 0;
  for (const ClassARow& row : kClassA) {
    if (k <= row.lastK) return row.tol;
  }
  return 0;
}

double RootRadius(double d2) {
  if (d2 < 1) return 0.2;
  if (d2 <= 2.65) return 0.3;
  if (d2 < 5.5) return 0.6;
  return 1.0;
}

double RootRadiusTolerance(double r) {
  return r <= 2.65 ? 0.1 : 0.2;
}

bool IsInnerPosition(int sealingType, int pressureSide) {
  if (sealingType == InnerSealing) return true;
  if (sealingType == OuterSealing) return false;
  return pressureSide == OuterPressure;
}

std::vector<std::string> RecommendedCrossSections(
    int series, int sealingType, int pressureSide, double x,
    const std::vector<std::string>& allCrossSections) {
  const bool inner = IsInnerPosition(sealingType, pressureSide);
  if (series == 0) return InRange(kSeries0, inner, x);
  if (series == 1) return InRange(kSeries1, inner, x);
  if (series == 2) return allCrossSections;
  return {};
}

std::vector<std::string> RecommendedCrossSections(int series, int sealingType, int pressureSide,
                                                  double x) {
  if (series != 2) return RecommendedCrossSections(series, sealingType, pressureSide, x, {});
  return RecommendedCrossSections(series, sealingType, pressureSide, x, AllCrossSections());
}

}  // namespace rg4
