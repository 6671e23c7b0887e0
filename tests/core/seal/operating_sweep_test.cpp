// Squeeze and groove fill sampled over the operating temperature range: the samples the
// temperature diagram draws agree with the assembly check and with the operating evaluation.
#include "core/seal/operating_sweep.h"

#include <gtest/gtest.h>

#include "core/base/messages.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "operating_test_data.h"

namespace rg4 {
namespace {

template <typename Dim>
void Set(Dim& x, double nom, double ut, double ot) {
  x.nom = nom;
  x.ut = ut;
  x.ot = ot;
}

// An aluminium housing on a steel piston or rod with an NBR ring, at every sealing type.
class OperatingSweep : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ResetDesignState();
    DesignState& s = Design();
    s.SealingType = GetParam();
    Set(s.d4, 50, 0, 0.039);
    Set(s.d5, 49.9, -0.05, -0.025);
    Set(s.d3, 44.4, -0.062, 0);
    Set(s.d1, 44.2, -0.37, 0.37);
    Set(s.d2, 3.53, -0.1, 0.1);
    Set(s.b1, 4.8, 0, 0.25);
    Set(s.r1, 0.6, -0.2, 0.2);
    Set(s.d8, 44.4, 0, 0.1);
    Set(s.d7, 51.8, -0.1, 0);
    Set(s.h, 2.7, 0, 0.05);
    if (GetParam() == InnerSealing) {
      // A rod seal: 50 mm rod in a 50.1 mm bore, the groove root 56.4 in the housing.
      Set(s.d5, 50, -0.05, -0.025);
      Set(s.d4, 50.1, 0, 0.039);
      Set(s.d3, 56.4, 0, 0.074);
      Set(s.d1, 50.5, -0.37, 0.37);
    }
    CheckCalculation();
    ASSERT_FALSE(CalcFatal());
    ASSERT_GT(Design().GrooveFillPct.min, 0);
  }
};

TEST_P(OperatingSweep, SampleAtTheAssemblyTemperatureWithoutSwellIsTheAssemblyCheck) {
  // -20, -10, ..., 110: the fifth sample is 20 °C.
  const auto samples = SampleOperatingRange(Design(), test::AluminiumSteelNbr(-20, 110, 0), 14);
  ASSERT_EQ(samples.size(), 14u);
  const OperatingSample& at = samples[4];
  ASSERT_DOUBLE_EQ(at.t, 20);
  ASSERT_TRUE(at.computed);
  EXPECT_DOUBLE_EQ(at.squeezeMinPct, Design().SqueezePct.min);
  EXPECT_DOUBLE_EQ(at.squeezeMaxPct, Design().SqueezePct.max);
  EXPECT_DOUBLE_EQ(at.fillMaxPct, Design().GrooveFillPct.max);
}

TEST_P(OperatingSweep, EndsAreTheOperatingEvaluationsEnds) {
  const OperatingData data = test::AluminiumSteelNbr(-35, 125, 12);
  const auto samples = SampleOperatingRange(Design(), data, OperatingDiagramSamples);
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(OperatingDiagramSamples));
  EXPECT_EQ(samples.front().t, -35);
  EXPECT_EQ(samples.back().t, 125);
  for (std::size_t i = 1; i < samples.size(); ++i) EXPECT_LT(samples[i - 1].t, samples[i].t);
  const OperatingOutcome out = EvaluateOperating(Design(), data);
  ASSERT_TRUE(out.evaluated);
  ASSERT_TRUE(samples.front().computed && samples.back().computed);
  EXPECT_DOUBLE_EQ(samples.front().squeezeMinPct, out.atMin.SqueezePct.min);
  EXPECT_DOUBLE_EQ(samples.front().squeezeMaxPct, out.atMin.SqueezePct.max);
  EXPECT_DOUBLE_EQ(samples.front().fillMaxPct, out.atMin.GrooveFillPct.max);
  EXPECT_DOUBLE_EQ(samples.back().squeezeMinPct, out.atMax.SqueezePct.min);
  EXPECT_DOUBLE_EQ(samples.back().squeezeMaxPct, out.atMax.SqueezePct.max);
  EXPECT_DOUBLE_EQ(samples.back().fillMaxPct, out.atMax.GrooveFillPct.max);
  // Inside the range nothing lies beyond the worst case of the ends (the model's assumption,
  // which the diagram lets the user see).
  for (const OperatingSample& p : samples) {
    ASSERT_TRUE(p.computed) << p.t;
    EXPECT_GE(p.squeezeMinPct, out.worst.SqueezePct.min - 1e-9) << p.t;
    EXPECT_LE(p.squeezeMaxPct, out.worst.SqueezePct.max + 1e-9) << p.t;
    EXPECT_LE(p.fillMaxPct, out.worst.GrooveFillPct.max + 1e-9) << p.t;
  }
}

TEST_P(OperatingSweep, ASingleTemperatureIsOneSample) {
  const auto samples = SampleOperatingRange(Design(), test::AluminiumSteelNbr(20, 20, 10), 31);
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_EQ(samples[0].t, 20);
  EXPECT_TRUE(samples[0].computed);
  // Swell alone grows the ring: more fill than assembled.
  EXPECT_GT(samples[0].fillMaxPct, Design().GrooveFillPct.max);
  EXPECT_TRUE(SampleOperatingRange(Design(), test::AluminiumSteelNbr(-20, 110, 0), 0).empty());
}

INSTANTIATE_TEST_SUITE_P(EachSealingType, OperatingSweep,
                         ::testing::Values(OuterSealing, InnerSealing, AxialSealing));

}  // namespace
}  // namespace rg4
