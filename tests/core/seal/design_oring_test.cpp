#include "core/seal/design_oring.h"

#include <gtest/gtest.h>

#include "core/seal/design.h"
#include "core/seal/design_state.h"
#include "core/seal/oring_series.h"
#include "core/util/format.h"
#include "shipped_tables_in_memory.h"

namespace rg4 {
namespace {

class ProposeORingTest : public testing::Test {
 protected:
  void SetUp() override { ResetDesignState(); }
  // An outer seal whose groove diameter is d3 h9 (deviations as the ISO tables give them).
  void OuterGroove(double d3, double h9) {
    s.SealingType = OuterSealing;
    s.d3 = {d3, -h9, 0, 0, 0, "h9"};
    s.d4.nom = d3 + 6;
  }
  DesignState& s = Design();
  const std::vector<TableRecord> shipped = test::ReadTableSource("oring");
};

TEST_F(ProposeORingTest, EvaluatesStretchAndCompressionOverTheToleranceField) {
  s.SealingType = InnerSealing;
  s.d5 = {20, -0.041, -0.020, 0, 0, "f7"};
  s.d3 = {24, 0, 0.052, 0, 0, "H9"};
  const ORingFit fit = EvaluateORing(s, 19, 0.2, 2.62);
  EXPECT_NEAR(fit.elongation.min, (19.959 - 19.2) / 19.2 * 100, 1e-9);
  EXPECT_NEAR(fit.elongation.max, (19.98 - 18.8) / 18.8 * 100, 1e-9);
  EXPECT_NEAR(fit.compression.min, (18.8 + 2 * 2.54 - 24.052) / 18.8 * 100, 1e-9);
  EXPECT_NEAR(fit.compression.max, (19.2 + 2 * 2.70 - 24) / 19.2 * 100, 1e-9);
  // Inner sealing: the outside must stay over the groove (compression ≥ 0) and at most 5 %.
  EXPECT_NEAR(fit.margin, fit.compression.min, 1e-12);
}

TEST_F(ProposeORingTest, KeepsThePlainSearchResultInsideTheBand) {
  // Groove 11.3 h9: the largest 1.78 size below it, 10.82 ± 0.13, stretches 2.8 .. 5.7 %.
  OuterGroove(11.3, 0.043);
  const ORingProposal p = ProposeORing(s, shipped);
  ASSERT_TRUE(p.found);
  EXPECT_EQ(p.d1, 10.82);
  EXPECT_EQ(p.d2, 1.78);
  EXPECT_EQ(p.row[2], "AS568-013");
  EXPECT_GE(p.margin, 0);
}

TEST_F(ProposeORingTest, PistonNear44mmGetsAStretchInsideTheBand) {
  // Groove 43.8 h9 for 3.53: the plain search's 40.87 ± 0.38 stretches 6.0 .. 8.2 %, the next
  // size 44.04 would be squeezed; of the metric series, 42.50 ± 0.36 stretches 2.0 .. 3.9 %.
  OuterGroove(43.8, 0.062);
  s.d2.nom = 3.53;
  const ORingProposal p = ProposeORing(s, shipped);
  ASSERT_TRUE(p.found);
  EXPECT_EQ(p.d1, 42.5);
  EXPECT_EQ(p.d2, 3.55);
  const ORingFit fit = EvaluateORing(s, p.d1, 0.36, p.d2);
  EXPECT_NEAR(fit.elongation.min, (43.738 - 42.86) / 42.86 * 100, 1e-9);
  EXPECT_NEAR(fit.elongation.max, (43.8 - 42.14) / 42.14 * 100, 1e-9);
  EXPECT_EQ(fit.margin, p.margin);

  // With a 2.62 cross-section the inch series has a size inside the band: it stays.
  s.d2.nom = 2.62;
  EXPECT_EQ(ProposeORing(s, shipped).d2, 2.62);
}

TEST_F(ProposeORingTest, InnerSealGetsACompressionInsideTheBand) {
  s.SealingType = InnerSealing;
  s.d2.nom = 2.62;
  s.d5 = {40, -0.050, -0.025, 0, 0, "f7"};
  s.d3 = {44.2, 0, 0.062, 0, 0, "H9"};
  const ORingProposal p = ProposeORing(s, shipped);
  ASSERT_TRUE(p.found);
  const ORingFit fit = EvaluateORing(s, p.d1, ParseReal(p.row[3]), p.d2);
  EXPECT_GE(fit.compression.min, 0);
  EXPECT_LE(fit.compression.max, 5);
}

TEST_F(ProposeORingTest, CrossSectionsTheTableDoesNotHoldOrCannotFit) {
  const std::vector<TableRecord> rows = {
      {"10.00", "1.78", "x", "0.13", "0.2"},  {"12.42", "1.78", "x", "0.13", "0.2"},
      {"11.60", "1.80", "x", "0.15", "0.21"}, {"20.00", "3.53", "x", "0.2", "0.3"},
      {"0", "1.78", "x", "0.1", "0.1"},  // a damaged row is never offered
  };
  struct Case {
    const char* name;
    double d2;
    double d3;
    double d1;  // proposed
  };
  const Case cases[] = {
      // 12.42 would need squeezing onto a 12.3 groove, 10 stretches 23 %: the other series.
      {"twin of the other series", 1.78, 12.3, 11.60},
      // Not in the table: the nearest cross-section it holds.
      {"nearest cross-section", 3.5, 21, 20},
  };
  for (const Case& c : cases) {
    OuterGroove(c.d3, 0.043);
    s.d2.nom = c.d2;
    const ORingProposal p = ProposeORing(s, rows);
    ASSERT_TRUE(p.found) << c.name;
    EXPECT_EQ(p.d1, c.d1) << c.name;
  }
  EXPECT_FALSE(ProposeORing(s, {}).found);
  EXPECT_FALSE(ProposeORing(s, {{"x", "y"}}).found);
}

}  // namespace
}  // namespace rg4
