#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
  StatisticsOptions options;
  options.samples = 2000;
  std::size_t checked = 0;
  double worstOutside = 0;
  for (const test::GridCase& c : cases) {
    test::DesignErrors(c);
    if (CalcFatal()) continue;
    const DesignState& s = Design();
    const ToleranceStatistics stats = ComputeToleranceStatistics(s, options);
    ASSERT_EQ(stats.error, "") << c.Name();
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
  std::printf("%zu designs checked, largest excursion beyond the worst case %.3g\n", checked,
              worstOutside);
  EXPECT_GT(checked, 100u);
}

}  // namespace
}  // namespace rg4
