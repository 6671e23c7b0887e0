// The statistics with operating conditions, and the points found in passes with bounded memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "../seal/operating_test_data.h"
#include "core/base/messages.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/stats/order_statistic.h"
#include "core/stats/statistics_file.h"
#include "core/stats/tolerance_statistics.h"
#include "statistics_sample_cases.h"

namespace rg4 {
namespace {

using stats_test::InnerCase;
using stats_test::OuterCase;

ToleranceStatistics Stats(const DesignState& c, StatisticsOptions options) {
  Design() = c;
  CheckCalculation();
  EXPECT_FALSE(CalcFatal());
  return ComputeToleranceStatistics(Design(), options);
}

// Every order statistic of a stream, found in passes with a tiny memory, equals the sorted one,
// also with many equal values and values outside the hint.
TEST(OrderStatisticFinder, FindsEveryRankWithATinyCap) {
  std::mt19937 gen(7);
  std::vector<double> values;
  for (int i = 0; i < 3000; ++i) values.push_back(std::normal_distribution<double>(5, 2)(gen));
  for (int i = 0; i < 500; ++i) values.push_back(4.25);  // a spike of equal values
  values.push_back(100);                                 // far outside the hint
  values.push_back(-50);
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t rank = 0; rank < values.size(); rank += 37) {
    OrderStatisticFinder finder(rank, 0, 10, /*cap=*/20, /*bins=*/8);
    int passes = 0;
    while (!finder.Done() && passes < 50) {
      for (double v : values) finder.Add(v);
      finder.EndPass();
      ++passes;
    }
    ASSERT_TRUE(finder.Done()) << rank;
    EXPECT_EQ(finder.Value(), sorted[rank]) << rank;
  }
}

// Above the exact limit the points come from passes over the same seeded samples; they are the
// same numbers, so the file is the same.
TEST(OperatingStatistics, PointsFromPassesEqualTheKeptValues) {
  for (const DesignState& c : {OuterCase(), InnerCase()}) {
    StatisticsOptions exact;
    exact.samples = 30000;
    StatisticsOptions bounded = exact;
    bounded.exactLimit = 0;
    const ToleranceStatistics a = Stats(c, exact);
    const ToleranceStatistics b = Stats(c, bounded);
    ASSERT_TRUE(a.error.empty() && b.error.empty());
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
      EXPECT_EQ(a.rows[i].low, b.rows[i].low) << i;
      EXPECT_EQ(a.rows[i].high, b.rows[i].high) << i;
      EXPECT_EQ(a.rows[i].mean, b.rows[i].mean) << i;
      EXPECT_EQ(a.rows[i].histogram.counts, b.rows[i].histogram.counts) << i;
    }
    EXPECT_EQ(StatisticsFileText(a, "case"), StatisticsFileText(b, "case"));
  }
}

TEST(OperatingStatistics, ShareOutsideOverTheTemperatureRange) {
  StatisticsOptions options;
  options.samples = 20000;
  const ToleranceStatistics plain = Stats(OuterCase(), options);
  EXPECT_EQ(StatisticsFileText(plain, "case").find("\t\t\r\n"), std::string::npos);

  // At the assembly temperature without swell the operating share is the assembly share.
  const OperatingData same = test::AluminiumSteelNbr(20, 20, 0);
  options.operating = &same;
  const ToleranceStatistics identical = Stats(OuterCase(), options);
  ASSERT_EQ(identical.rows.size(), plain.rows.size());
  for (std::size_t i = 0; i < plain.rows.size(); ++i) {
    EXPECT_TRUE(identical.rows[i].hasOperating);
    EXPECT_EQ(identical.rows[i].operatingOutsidePct, plain.rows[i].outsidePct) << i;
    EXPECT_EQ(identical.rows[i].low, plain.rows[i].low) << i;  // the assembly rows stay
  }

  // Swell fills the groove: more samples beyond the fill limit in operation.
  const OperatingData swollen = test::AluminiumSteelNbr(-20, 100, 15);
  options.operating = &swollen;
  const ToleranceStatistics op = Stats(OuterCase(), options);
  const auto fill = std::find_if(op.rows.begin(), op.rows.end(), [](const auto& r) {
    return r.quantity == StatQuantity::GrooveFill;
  });
  ASSERT_NE(fill, op.rows.end());
  EXPECT_GT(fill->operatingOutsidePct, fill->outsidePct);
  // Reproducible: the same case, count and seed give the same file.
  EXPECT_EQ(StatisticsFileText(op, "case"),
            StatisticsFileText(Stats(OuterCase(), options), "case"));
  // The file has one more column on every quantity row.
  const std::string text = StatisticsFileText(op, "case");
  const std::string plainText = StatisticsFileText(plain, "case");
  EXPECT_EQ(
      std::count(text.begin(), text.end(), '\t'),
      std::count(plainText.begin(), plainText.end(), '\t') + static_cast<long>(op.rows.size()));
}

}  // namespace
}  // namespace rg4
