#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../seal/design_grid.h"
#include "../seal/shipped_tables_in_memory.h"
#include "core/stats/tolerance_statistics.h"

// The worst case of the check must hold every assembly the tolerances allow: over a grid of
// batch designs (rods and bores from 5 to 300 mm, every sealing type, both series) each printed
// range is ordered and the statistics' 0.135 % and 99.865 % points lie inside it.
namespace rg4 {
namespace {

bool Inside(double v, double lo, double hi) {
  const double eps = 1e-9 * std::max({1.0, std::fabs(lo), std::fabs(hi)});
  return v >= lo - eps && v <= hi + eps;
}

// Designs each case of the grid and checks its printed ranges and statistics; returns the
// number of designs checked.
std::size_t CheckGrid(const std::vector<test::GridCase>& cases, long samples) {
  StatisticsOptions options;
  options.samples = samples;
  std::size_t checked = 0;
  double worstOutside = 0;
  for (const test::GridCase& c : cases) {
    test::DesignErrors(c);
    if (CalcFatal()) continue;
    const DesignState& s = Design();
    const ToleranceStatistics stats = ComputeToleranceStatistics(s, options);
    EXPECT_EQ(stats.error, "") << c.Name();
    for (const QuantityStatistics& row : stats.rows) {
      EXPECT_LE(row.worstMin, row.worstMax) << c.Name() << " quantity " << int(row.quantity);
      EXPECT_TRUE(Inside(row.low, row.worstMin, row.worstMax))
          << c.Name() << " quantity " << int(row.quantity) << ": " << row.low << " outside "
          << row.worstMin << " .. " << row.worstMax;
      EXPECT_TRUE(Inside(row.high, row.worstMin, row.worstMax))
          << c.Name() << " quantity " << int(row.quantity) << ": " << row.high << " outside "
          << row.worstMin << " .. " << row.worstMax;
      worstOutside = std::max({worstOutside, row.worstMin - row.low, row.high - row.worstMax});
    }
    EXPECT_LE(s.D2Qv.min, s.D2Qv.max) << c.Name();
    EXPECT_LE(s.Volume.min, s.Volume.max) << c.Name();
    EXPECT_LE(s.Squeeze.min, s.Squeeze.max) << c.Name();
    EXPECT_LE(s.SqueezeExclQv.min, s.SqueezeExclQv.max) << c.Name();
    ++checked;
  }
  std::printf(
      "%zu designs checked with %ld samples each, largest excursion beyond the worst "
      "case %.3g\n",
      checked, samples, worstOutside);
  return checked;
}

TEST(StatisticsInsideWorstCase, EveryDesignOfAGrid) {
  test::ShippedTablesInMemory tables;
  ScopedORingTableAccess scope(tables);
  std::vector<test::GridCase> cases;
  for (const test::GridCase& c : test::DesignGrid({5, 9, 20, 63, 140, 300})) {
    // One tolerance class and one medium per sealing type keep the grid quick; motion and
    // sealing type decide the formulas.
    if (c.toleranceClass == 0 && c.medium == Hydraulic) cases.push_back(c);
    if (c.sealing == AxialSealing && c.toleranceClass == 0) cases.push_back(c);
  }
  EXPECT_GT(CheckGrid(cases, 2000), 100u);
}

// Every 5 mm from 5 to 300, every class and medium, 20 000 samples: about 6 000 designs, run on
// demand (RG4_FULL_STATISTICS_GRID=1 rg4_core_tests --gtest_filter=StatisticsInside*).
TEST(StatisticsInsideWorstCase, Every5MillimetresFrom5To300) {
  if (std::getenv("RG4_FULL_STATISTICS_GRID") == nullptr)
    GTEST_SKIP() << "RG4_FULL_STATISTICS_GRID";
  test::ShippedTablesInMemory tables;
  ScopedORingTableAccess scope(tables);
  std::vector<double> mains;
  for (int d = 5; d <= 300; d += 5) mains.push_back(d);
  CheckGrid(test::DesignGrid(mains), 20000);
}

}  // namespace
}  // namespace rg4
