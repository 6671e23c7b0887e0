#include "core/seal/check_calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/base/messages.h"
#include "core/seal/check_steps.h"
#include "core/seal/design_state.h"

// Expected values were computed independently (python, same formulas in IEEE doubles).
namespace rg4 {
namespace {

template <typename Dim>
void Set(Dim& x, double nom, double ut, double ot) {
  x.nom = nom;
  x.ut = ut;
  x.ot = ot;
}

std::vector<std::string> AllMessages() {
  return Messages().texts;
}

struct ExpectedRange {
  const char* name;
  minmaxtype DesignState::*field;
  double min;
  double max;
};

void ExpectRanges(const std::vector<ExpectedRange>& expected) {
  const DesignState& s = Design();
  for (const ExpectedRange& e : expected) {
    EXPECT_NEAR((s.*e.field).min, e.min, 1e-9) << e.name << ".min";
    EXPECT_NEAR((s.*e.field).max, e.max, 1e-9) << e.name << ".max";
  }
}

TEST(CheckCalculation, DefaultOuterSealCase) {
  CheckCalculation();
  ASSERT_FALSE(CalcFatal());
  EXPECT_TRUE(AllMessages().empty());
  const DesignState& s = Design();
  EXPECT_DOUBLE_EQ(s.d1.min, 11.7);
  EXPECT_DOUBLE_EQ(s.d1.max, 12.08);
  EXPECT_DOUBLE_EQ(s.d4.min, 15);
  EXPECT_DOUBLE_EQ(s.d4.max, 15);
  EXPECT_DOUBLE_EQ(s.b1.max, 2.6);
  EXPECT_DOUBLE_EQ(s.r1.min, 0.2);
  ExpectRanges({
      {"t", &DesignState::GrooveDepthInclGap, 1.4, 1.4},
      {"te", &DesignState::GrooveDepthInclGapEcc, 1.4, 1.4},
      {"Gap", &DesignState::Gap, 0, 0},
      {"GapEcc", &DesignState::GapEcc, 0, 0},
      {"Volume", &DesignState::Volume, 95.55257500914661, 118.99491860024048},
      {"el", &DesignState::ElongationPct, 0.993377483443702, 4.273504273504257},
      {"QvPct", &DesignState::QvPct, 0.9643002499890301, 2.99735846299948},
      {"D2Qv", &DesignState::D2Qv, 1.649044906129009, 1.8420640153502041},
      {"QvLoss", &DesignState::QvLoss, 0.017935984649795955, 0.050955093870991064},
      {"gf", &DesignState::GrooveFillPct, 58.95310291241165, 80.97076303606033},
      {"Squeeze", &DesignState::Squeeze, 0.24904490612900854, 0.4420640153502038},
      {"SqueezePct", &DesignState::SqueezePct, 15.102372603886211, 23.9982981951993},
      {"SqueezeEcc", &DesignState::SqueezeEcc, 0.24904490612900854, 0.4420640153502038},
      {"SqueezeEccPct", &DesignState::SqueezeEccPct, 15.102372603886211, 23.9982981951993},
      {"SqueezeExclQv", &DesignState::SqueezeExclQv, 0.3, 0.46},
      {"SqueezeExclQvPct", &DesignState::SqueezeExclQvPct, 17.647058823529388, 24.73118279569891},
      {"adm", &DesignState::SqueezeAdmPct, 14.0321523843457, 30.04322857651855},
      {"elzul", &DesignState::ElongationAdmPct, 0.5, 8},
  });
}

TEST(CheckCalculation, OuterSealCalculatesNoCompression) {
  Design().CompressionPct = {-7, -7};
  CheckCalculation();
  EXPECT_EQ(Design().CompressionPct.min, -7);
  EXPECT_EQ(Design().CompressionPct.max, -7);
}

// Inner sealing with real fits: the groove root d3 lies beyond the bore, so the eccentric
// sealing space adds the largest gap to t.
TEST(CheckCalculation, InnerSealCase) {
  DesignState& s = Design();
  s.SealingType = InnerSealing;
  Set(s.d1, 13.7, -0.15, 0.15);
  Set(s.d3, 16.7, 0, 0.043);
  Set(s.d4, 14, 0, 0.027);
  Set(s.d5, 14, -0.034, -0.016);
  Set(s.b1, 2.6, 0, 0.2);
  CheckCalculation();
  ASSERT_FALSE(CalcFatal());
  ExpectRanges({
      {"t", &DesignState::GrooveDepthInclGap, 1.358, 1.3885},
      {"te", &DesignState::GrooveDepthInclGapEcc, 1.3365, 1.419},
      {"Gap", &DesignState::Gap, 0.008, 0.0305},
      {"GapEcc", &DesignState::GapEcc, 0, 0.061},
      {"Volume", &DesignState::Volume, 108.74453499175266, 134.10402949854935},
      {"el", &DesignState::ElongationPct, 0.8375451263537882, 3.2029520295203033},
      {"cp", &DesignState::CompressionPct, 1.5276752767527733, 6.281588447653437},
      {"QvPct", &DesignState::QvPct, 0.8276496500671172, 2.402550749581301},
      {"D2Qv", &DesignState::D2Qv, 1.6591566372571178, 1.8446057165087517},
      {"QvLoss", &DesignState::QvLoss, 0.015394283491248384, 0.04084336274288214},
      {"gf", &DesignState::GrooveFillPct, 55.85766698895001, 77.18873705245474},
      {"Squeeze", &DesignState::Squeeze, 0.2706566372571182, 0.48660571650875206},
      {"SqueezePct", &DesignState::SqueezePct, 16.31290447082573, 26.3799310689409},
      {"SqueezeEcc", &DesignState::SqueezeEcc, 0.2401566372571191, 0.5081057165087517},
      {"SqueezeEccPct", &DesignState::SqueezeEccPct, 14.474621133670713, 27.545491806803746},
      {"SqueezeExclQv", &DesignState::SqueezeExclQv, 0.3115, 0.502},
      {"SqueezeExclQvPct", &DesignState::SqueezeExclQvPct, 18.323529411764724, 26.98924731182798},
  });
  EXPECT_EQ(AllMessages(), std::vector<std::string>{"Warnung: rd > 5 %"});
}

// A face groove: t is the depth h, the groove width comes from d7 and d8, no gap.
// Outer pressure: the ring sits on d8 and every reduction comes from its stretch over d8.
TEST(CheckCalculation, AxialSealCase) {
  DesignState& s = Design();
  s.SealingType = AxialSealing;
  s.PressureSide = OuterPressure;
  Set(s.d1, 16, -0.15, 0.15);
  Set(s.d2, 2.62, -0.09, 0.09);
  Set(s.d7, 23.4, 0, 0.13);
  Set(s.d8, 16, -0.11, 0);
  Set(s.h, 1.95, -0.03, 0.03);
  // Radial dimensions are ignored; a gap between them must not show up.
  Set(s.d4, 15, 0, 0.2);
  CheckCalculation();
  ASSERT_FALSE(CalcFatal());
  EXPECT_NEAR(s.b1.min, 3.7, 1e-12);
  EXPECT_NEAR(s.b1.max, 3.82, 1e-12);
  EXPECT_NEAR(s.b4.min, 3.7, 1e-12);
  EXPECT_NEAR(s.b4.max, 3.82, 1e-12);
  ExpectRanges({
      {"t", &DesignState::GrooveDepthInclGap, 1.92, 1.98},
      {"te", &DesignState::GrooveDepthInclGapEcc, 1.92, 1.98},
      {"Gap", &DesignState::Gap, 0, 0},
      {"GapEcc", &DesignState::GapEcc, 0, 0},
      {"Volume", &DesignState::Volume, 290.2861419762366, 341.75905033082023},
      {"el", &DesignState::ElongationPct, -1.6099071207430218, 0.9463722397476363},
      {"cp", &DesignState::CompressionPct, -16.529968454258658, -11.331269349845192},
      {"QvPct", &DesignState::QvPct, -1.9556816417295118, 0.9235925325159988},
      {"D2Qv", &DesignState::D2Qv, 2.5066331089273457, 2.7629989724908692},
      {"QvLoss", &DesignState::QvLoss, -0.05299897249086927, 0.02336689107265455},
      {"gf", &DesignState::GrooveFillPct, 65.39277543631107, 85.22500092450426},
      {"SqueezePct", &DesignState::SqueezePct, 21.009580821850147, 30.510289033184034},
      {"SqueezeEccPct", &DesignState::SqueezeEccPct, 21.009580821850147, 30.510289033184034},
      {"SqueezeExclQvPct", &DesignState::SqueezeExclQvPct, 21.73913043478261, 29.15129151291513},
      {"adm", &DesignState::SqueezeAdmPct, 20.423390587326033, 31.123710356982436},
  });
  EXPECT_EQ(AllMessages(), std::vector<std::string>{"Warnung: gf > 85 %!"});
}

struct AdmCase {
  int sealing;
  int motion;
  int medium;
  double d2;
  double d1;
  double admMin;
  double admMax;
  double elMax;
};

TEST(FillAdmissibleValues, LinesPerSealingCase) {
  const AdmCase cases[] = {
      {OuterSealing, Static, Pneumatic, 1.78, 11.89, 14.0321523843457, 30.04322857651855, 8},
      {InnerSealing, Static, Hydraulic, 5.33, 49.99, 10.802789522799841, 25.199184284199767, 8},
      {OuterSealing, Dynamic, Pneumatic, 1.78, 50, 9.530046642390065, 25.075380960864248, 6},
      {InnerSealing, Dynamic, Pneumatic, 5.33, 80, 5.897251576754334, 17.0019738069996, 6},
      {OuterSealing, Dynamic, Hydraulic, 1.78, 11.89, 13.0321523843457, 28.0643047686914, 8},
      {InnerSealing, Dynamic, Hydraulic, 5.33, 11.89, 9.802789522799841, 21.605579045599683, 8},
      // Axial sealing is static whatever the motion says.
      {AxialSealing, Dynamic, Hydraulic, 1.78, 11.89, 22.557161770653956, 35.107533345209944, 8},
      {AxialSealing, Static, Pneumatic, 5.33, 11.89, 16.503297173272266, 23.80476332979944, 8},
      // Any other sealing number counts as axial.
      {7, Static, Pneumatic, 1.78, 11.89, 22.557161770653956, 35.107533345209944, 8},
  };
  for (const AdmCase& c : cases) {
    ResetDesignState();
    DesignState& s = Design();
    s.SealingType = c.sealing;
    s.MotionType = c.motion;
    s.MediumType = c.medium;
    s.d2.nom = c.d2;
    s.d1.nom = c.d1;
    FillAdmissibleValues();
    SCOPED_TRACE(testing::Message() << "sealing " << c.sealing << " motion " << c.motion
                                    << " medium " << c.medium << " d2 " << c.d2);
    EXPECT_NEAR(s.SqueezeAdmPct.min, c.admMin, 1e-9);
    EXPECT_NEAR(s.SqueezeAdmPct.max, c.admMax, 1e-9);
    EXPECT_EQ(s.ElongationAdmPct.min, 0.5);
    EXPECT_EQ(s.ElongationAdmPct.max, c.elMax);
  }
}

TEST(FillAdmissibleValues, ZeroCrossSectionUsesTheLogarithmFloor) {
  Design().d2.nom = 0;
  FillAdmissibleValues();
  EXPECT_DOUBLE_EQ(Design().SqueezeAdmPct.min, 6.78e30);
  EXPECT_DOUBLE_EQ(Design().SqueezeAdmPct.max, 1.017e31);
}

TEST(CrossSectionReduction, BothBranches) {
  EXPECT_DOUBLE_EQ(CrossSectionReductionPct(0), 0.01);
  EXPECT_DOUBLE_EQ(CrossSectionReductionPct(3), 3.18 - 0.9 + 0.01);
  EXPECT_DOUBLE_EQ(CrossSectionReductionPct(4), 2.36 - 0.0736 + 0.56);
  EXPECT_DOUBLE_EQ(CrossSectionReductionPct(-2), -2.12 - 0.4 + 0.01);
}

// --- Fatal input ------------------------------------------------------------------------------

struct FatalCase {
  const char* name;
  std::function<void(DesignState&)> setup;
  std::vector<std::string> messages;  // empty: not fatal
};

class FatalInput : public testing::TestWithParam<FatalCase> {};

TEST_P(FatalInput, StopsWithItsMessageOnly) {
  GetParam().setup(Design());
  CheckCalculation();
  if (GetParam().messages.empty()) {
    EXPECT_FALSE(CalcFatal());
    for (const std::string& m : AllMessages()) EXPECT_NE(m.substr(0, 5), "Fatal") << m;
  } else {
    EXPECT_TRUE(CalcFatal());
    EXPECT_EQ(AllMessages(), GetParam().messages);
  }
}

void Axial(DesignState& s, int pressure) {
  s.SealingType = AxialSealing;
  s.PressureSide = pressure;
}

INSTANTIATE_TEST_SUITE_P(
    CheckCalculation, FatalInput,
    testing::Values(
        FatalCase{"OuterZeroBore", [](DesignState& s) { s.d4.nom = 0; }, {"Fatal  : d4 = 0 !"}},
        FatalCase{"InnerZeroBore",
                  [](DesignState& s) {
                    s.SealingType = InnerSealing;
                    s.d4.nom = 0;
                  },
                  {"Fatal  : d4 = 0 !"}},
        FatalCase{"AxialZeroBoreIsFine",
                  [](DesignState& s) {
                    Axial(s, InnerPressure);
                    s.d4.nom = 0;
                  },
                  {}},
        FatalCase{"AxialInnerPressureZeroD7",
                  [](DesignState& s) {
                    Axial(s, InnerPressure);
                    s.d7.nom = 0;
                  },
                  {"Fatal  : d7 = 0 !"}},
        FatalCase{"AxialOuterPressureZeroD7IsNotChecked",
                  [](DesignState& s) {
                    Axial(s, OuterPressure);
                    s.d7.nom = 0;
                  },
                  {}},
        FatalCase{"AxialInnerPressureZeroD8IsNotChecked",
                  [](DesignState& s) {
                    Axial(s, InnerPressure);
                    s.d8.nom = 0;
                  },
                  {}},
        FatalCase{"AxialOuterPressureZeroD8",
                  [](DesignState& s) {
                    Axial(s, OuterPressure);
                    s.d8.nom = 0;
                  },
                  {"Fatal  : d8 = 0 !"}},
        FatalCase{"AxialZeroDepth",
                  [](DesignState& s) {
                    Axial(s, OuterPressure);
                    s.h.nom = 0;
                  },
                  {"Fatal  : h = 0 !"}},
        FatalCase{"OuterZeroDepthIsFine", [](DesignState& s) { s.h.nom = 0; }, {}},
        FatalCase{"FirstFatalCheckWins",
                  [](DesignState& s) {
                    s.d4.nom = 0;
                    s.d1.nom = 0;
                  },
                  {"Fatal  : d4 = 0 !"}},
        FatalCase{"SmallestInsideDiameterZero",
                  [](DesignState& s) { Set(s.d1, 0.19, -0.19, 0.19); },
                  {"Fatal  : d1 = 0 !"}},
        FatalCase{"SmallestInsideDiameterNegative",
                  [](DesignState& s) { Set(s.d1, 0, -0.19, 0.19); },
                  {"Fatal  : d1 = 0 !"}},
        FatalCase{"LargestInsideDiameterZero",
                  [](DesignState& s) { Set(s.d1, 1, 0, -1); },
                  {"Fatal  : d1 = 0 !"}},
        FatalCase{"SmallestCrossSectionZero",
                  [](DesignState& s) { Set(s.d2, 0.08, -0.08, 0.08); },
                  {"Fatal  : d2 <= 0 !"}},
        FatalCase{"CrossSectionNegative",
                  [](DesignState& s) { Set(s.d2, -1.78, 0, 0); },
                  {"Fatal  : d2 <= 0 !"}},
        FatalCase{"LargestCrossSectionZero",
                  [](DesignState& s) { Set(s.d2, 1.78, 0, -1.78); },
                  {"Fatal  : d2 <= 0 !"}},
        FatalCase{"LargestGrooveAreaZero",
                  [](DesignState& s) {
                    Set(s.b1, 0, 0, 0);
                    Set(s.r1, 0, 0, 0);
                  },
                  {"A nut = 0!"}},
        FatalCase{"SmallestGrooveAreaZero",
                  [](DesignState& s) {
                    Set(s.b1, 2.4, -2.4, 0.2);
                    Set(s.r1, 0, 0, 0);
                  },
                  {"Fatal  : A nut min = 0!"}}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

TEST(CheckCalculation, NewFatalMessagesFitTheList) {
  for (const char* text :
       {"Fatal  : d2 <= 0 !", "Fatal  : A nut min = 0!", "Fatal  : d2 incl. QV <= 0 !"}) {
    EXPECT_LE(std::string(text).size(), MessageMaxLength) << text;
  }
}

TEST(CheckCalculation, FatalMainDiameterKeepsEveryPreviousValue) {
  CheckCalculation();
  const DesignState before = Design();
  Design().d4.nom = 0;
  Design().d4.ot = 0.5;
  Design().d1.ut = -0.3;
  CheckCalculation();
  const DesignState& s = Design();
  EXPECT_TRUE(CalcFatal());
  EXPECT_EQ(s.d4.max, before.d4.max);  // limits are not even recomputed
  EXPECT_EQ(s.d1.min, before.d1.min);
  EXPECT_EQ(s.SqueezePct.min, before.SqueezePct.min);
  EXPECT_EQ(s.GrooveFillPct.max, before.GrooveFillPct.max);
  EXPECT_EQ(s.SqueezeAdmPct.max, before.SqueezeAdmPct.max);
}

TEST(CheckCalculation, FatalInsideDiameterKeepsResultsButSetsLimits) {
  CheckCalculation();
  const DesignState before = Design();
  Set(Design().d1, 0, -0.1, 0.1);
  Design().d4.ot = 0.1;
  Design().d2.nom = 2.62;
  CheckCalculation();
  const DesignState& s = Design();
  EXPECT_TRUE(CalcFatal());
  EXPECT_DOUBLE_EQ(s.d4.max, 15.1);
  EXPECT_DOUBLE_EQ(s.d1.min, -0.1);
  EXPECT_EQ(s.SqueezeAdmPct.min, before.SqueezeAdmPct.min);  // step 5 not reached
  EXPECT_EQ(s.Volume.max, before.Volume.max);
  EXPECT_EQ(s.SqueezePct.max, before.SqueezePct.max);
}

TEST(CheckCalculation, ZeroGrooveAreaKeepsFillAndSqueezeButNotEarlierResults) {
  CheckCalculation();
  const DesignState before = Design();
  Set(Design().b1, 0, 0, 0);
  Set(Design().r1, 0, 0, 0);
  Design().d3.nom = 12.0;  // t becomes 1.5
  CheckCalculation();
  const DesignState& s = Design();
  EXPECT_TRUE(CalcFatal());
  EXPECT_EQ(AllMessages(), std::vector<std::string>{"A nut = 0!"});
  EXPECT_DOUBLE_EQ(s.GrooveDepthInclGap.max, 1.5);
  EXPECT_NE(s.ElongationPct.min, before.ElongationPct.min);
  EXPECT_EQ(s.GrooveFillPct.max, before.GrooveFillPct.max);
  EXPECT_EQ(s.SqueezePct.min, before.SqueezePct.min);
  EXPECT_EQ(s.SqueezeExclQv.max, before.SqueezeExclQv.max);
}

TEST(CheckCalculation, StartsFromAnEmptyList) {
  for (int i = 0; i < 11; ++i) AddMessage("old " + std::to_string(i));
  SetCalcFatal(true);
  Design().d1.nom = 12.0;  // elongation error
  CheckCalculation();
  EXPECT_FALSE(CalcFatal());
  EXPECT_EQ(AllMessages(), std::vector<std::string>{"Fehler : el < 0.5%"});
}

// --- Face seals under inner pressure ----------------------------------------------------------

// The handbook ring 45.69 x 2.62 in a face groove d7 = 50, d8 = 42.4 (outside diameter 1.3 to
// 2.8 % over d7): it never touches d8 (stretch about -7 %) and is pressed into d7, so its
// section grows at constant volume instead of by the stretch formula.
void HandbookFaceSeal(DesignState& s) {
  s.SealingType = AxialSealing;
  s.PressureSide = InnerPressure;
  Set(s.d1, 45.69, -0.2, 0.2);
  Set(s.d2, 2.62, -0.08, 0.08);
  Set(s.d7, 50, 0, 0);
  Set(s.d8, 42.4, 0, 0);
  Set(s.h, 2.0, 0, 0);
  Set(s.b1, 0, 0, 0.2);
  Set(s.r1, 0.3, -0.1, 0.1);
}

TEST(FaceSealUnderInnerPressure, RingPressedIntoTheOuterWallGrowsAtConstantVolume) {
  HandbookFaceSeal(Design());
  CheckCalculation();
  ASSERT_FALSE(CalcFatal());
  ExpectRanges({
      {"el", &DesignState::ElongationPct, -7.60514273262149, -6.792701692679702},
      {"cp", &DesignState::CompressionPct, 1.2530226423389608, 2.811069949880146},
      {"QvPct", &DesignState::QvPct, -1.4358795898247845, -0.6324612284427378},
      {"D2Qv", &DesignState::D2Qv, 2.5560645152024457, 2.7387687489252692},
      {"gf", &DesignState::GrooveFillPct, 67.67091957178506, 78.22202962754055},
      {"SqueezePct", &DesignState::SqueezePct, 21.754713619128047, 26.974484399793603},
      {"SqueezeExclQvPct", &DesignState::SqueezeExclQvPct, 21.25984251968504, 25.92592592592593},
  });
  EXPECT_EQ(AllMessages(), std::vector<std::string>{});
}

// Each tolerance extreme takes its reduction from the wall that holds the ring at that extreme:
// stretched over d8 (formula), else pressed into d7 (growth), else neither (none).
struct HoldingWallCase {
  const char* name;
  double d1, d7, d8, h;
  double qvMin, qvMax;  // independent model of the rule
  std::vector<std::string> messages;
};

class HoldingWall : public testing::TestWithParam<HoldingWallCase> {};

TEST_P(HoldingWall, GivesTheReductionOfEachExtreme) {
  const HoldingWallCase& c = GetParam();
  DesignState& s = Design();
  HandbookFaceSeal(s);
  s.d1.nom = c.d1;
  s.d7.nom = c.d7;
  s.d8.nom = c.d8;
  s.h.nom = c.h;
  CheckCalculation();
  ASSERT_FALSE(CalcFatal());
  EXPECT_NEAR(s.QvPct.min, c.qvMin, 1e-9);
  EXPECT_NEAR(s.QvPct.max, c.qvMax, 1e-9);
  EXPECT_LE(s.D2Qv.min, s.D2Qv.max);
  EXPECT_EQ(AllMessages(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    CheckCalculation, HoldingWall,
    testing::Values(
        // Stretched over d8 at both extremes (el 1.22 .. 2.19 %): the formula, as for outer
        // pressure; the ring does not reach d7 (cp -8.3 .. -6.5 %), which the pressure will push
        // it to.
        HoldingWallCase{"StretchedOverD8",
                        41.69,
                        50,
                        42.4,
                        1.9,
                        1.1522984215443095,
                        1.8538412564138236,
                        {"Warnung: cp <= 0 % (d7)"}},
        // Stretched at the small extreme only (el -0.70 .. 0.24 %): the large one grows from
        // cp.max = 0.94 %. So narrow a groove overfills.
        HoldingWallCase{"StretchedAtTheSmallExtremeOnly",
                        42.4,
                        47.6,
                        42.3,
                        2.1,
                        -0.47281587503069655,
                        0.2555695065250141,
                        {"Fehler : sq < 20.4 % !", "Fehler : gf > 85 %!"}},
        // Touches d7 at the large extreme only (cp -1.39 .. 0.20 %): no growth at the small one.
        HoldingWallCase{
            "ReachesD7AtTheLargeExtremeOnly", 45.69, 51.2, 42.4, 1.9, -0.09820505394606549, 0, {}},
        // The ring never reaches d7 (cp -3.6 .. -2.0 %): no change of section, and a warning.
        HoldingWallCase{
            "NeverReachesD7", 45.69, 52.2, 42.4, 1.9, 0, 0, {"Warnung: cp <= 0 % (d7)"}}),
    [](const testing::TestParamInfo<HoldingWallCase>& info) { return info.param.name; });

// --- The reduction formula outside its range ----------------------------------------------------

// Every range the printout shows, with min <= max.
void ExpectOrderedRanges(const DesignState& s) {
  const std::vector<std::pair<const char*, minmaxtype DesignState::*>> printed = {
      {"D2Qv", &DesignState::D2Qv},
      {"QV", &DesignState::QvPct},
      {"V", &DesignState::Volume},
      {"s", &DesignState::Gap},
      {"s exz", &DesignState::GapEcc},
      {"t", &DesignState::GrooveDepthInclGap},
      {"t exz", &DesignState::GrooveDepthInclGapEcc},
      {"gf", &DesignState::GrooveFillPct},
      {"el", &DesignState::ElongationPct},
      {"cp", &DesignState::CompressionPct},
      {"sq- mm", &DesignState::SqueezeExclQv},
      {"sq-", &DesignState::SqueezeExclQvPct},
      {"sq mm", &DesignState::Squeeze},
      {"sq", &DesignState::SqueezePct},
      {"sq exz mm", &DesignState::SqueezeEcc},
      {"sq exz", &DesignState::SqueezeEccPct}};
  for (const auto& [name, field] : printed) EXPECT_LE((s.*field).min, (s.*field).max) << name;
}

// A 5 mm rod: an inner seal whose O-ring is far too small (2.24 x 1.8, stretched 110 to 136 %,
// past the peak of the formula) or too large (5.8 x 1.8, pressed together by 12 to 16 %).
struct OutOfRangeCase {
  const char* name;
  double d1;
  double qvMin, qvMax;
};

class ReductionOutOfRange : public testing::TestWithParam<OutOfRangeCase> {};

TEST_P(ReductionOutOfRange, IsAnErrorOfItsOwnWithOrderedRanges) {
  const OutOfRangeCase& c = GetParam();
  DesignState& s = Design();
  s.SealingType = InnerSealing;
  Set(s.d5, 5, -0.022, -0.010);
  Set(s.d4, 5, 0, 0.018);
  Set(s.d3, 7.8, 0, 0.036);
  Set(s.d1, c.d1, -0.13, 0.13);
  Set(s.d2, 1.8, -0.08, 0.08);
  Set(s.b1, 2.4, 0, 0.2);
  CheckCalculation();
  ASSERT_FALSE(CalcFatal());
  EXPECT_NEAR(s.QvPct.min, c.qvMin, 1e-9);
  EXPECT_NEAR(s.QvPct.max, c.qvMax, 1e-9);
  ExpectOrderedRanges(s);
  const auto& m = AllMessages();
  EXPECT_NE(std::find(m.begin(), m.end(), "Fehler : el nicht in -10..64 % (QV)"), m.end());
}

INSTANTIATE_TEST_SUITE_P(
    CheckCalculation, ReductionOutOfRange,
    testing::Values(
        // el 110.04 .. 136.49 %: the formula falls from 9.8 % to -4.6 % over it.
        OutOfRangeCase{"PastThePeak", 2.24, -4.608617057119092, 9.782185903256247},
        // el -16.05 .. -11.99 %: the lower end grows the section by 43 %.
        OutOfRangeCase{"PressedTogether", 5.8, -42.78017315561824, -27.085595805766275}),
    [](const testing::TestParamInfo<OutOfRangeCase>& info) { return info.param.name; });

// Across the peak of the formula the largest reduction is the peak's, not an end's.
TEST(CrossSectionReduction, RangeOverElongationsHoldsThePeak) {
  const minmaxtype r = check::ReductionOver(50, 80);
  EXPECT_NEAR(r.max, 0.59 * 0.59 / (4 * 0.0046) + 0.56, 1e-12);
  EXPECT_NEAR(r.min, CrossSectionReductionPct(80), 1e-12);
  // The step down at 3 %: both sides count.
  const minmaxtype step = check::ReductionOver(2.9995, 3.001);
  EXPECT_NEAR(step.max, 1.06 * 3 - 0.9 + 0.01, 1e-12);
  EXPECT_NEAR(step.min, 0.59 * 3 - 0.0046 * 9 + 0.56, 1e-12);
}

// --- Limit checks -----------------------------------------------------------------------------

struct LimitCase {
  const char* name;
  std::function<void(DesignState&)> setup;
  std::vector<std::string> messages;
};

class LimitChecks : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitChecks, ListsExactlyTheViolatedLimits) {
  GetParam().setup(Design());
  CheckCalculation();
  EXPECT_FALSE(CalcFatal());
  EXPECT_EQ(AllMessages(), GetParam().messages);
}

// Each limit message carries the value that broke the limit and the limit, and the value
// really lies beyond it: "sq max 31.2 % > 30.0 %".
TEST_P(LimitChecks, EachMessageNamesTheValueAndTheLimitItBroke) {
  GetParam().setup(Design());
  CheckCalculation();
  for (std::size_t i = 1; i <= MessageCount(); ++i) {
    const std::string detail = MessageDetail(i);
    SCOPED_TRACE(MessageText(i) + " | " + detail);
    char symbol[16] = {};
    char extreme[8] = {};
    char op = 0;
    double value = 0;
    double limit = 0;
    ASSERT_EQ(std::sscanf(detail.c_str(), "%15s %7s %lf %% %c %lf %%", symbol, extreme, &value, &op,
                          &limit),
              5);
    // The symbol of the message ("sq", "sqe", "el", "gf"; "rd" is told by the compression cp).
    const std::string key = MessageText(i).substr(9, MessageText(i).find(' ', 9) - 9);
    EXPECT_EQ(std::string(symbol), key == "rd" ? "cp" : key);
    EXPECT_TRUE(op == '<' ? value <= limit : value >= limit);
    EXPECT_EQ(std::string(extreme), op == '<' ? "min" : "max");
  }
}

void Outer(DesignState& s, double d1, double d3) {
  s.d1.nom = d1;
  s.d3.nom = d3;
}

void Inner(DesignState& s, double d1, double d3) {
  s.SealingType = InnerSealing;
  Set(s.d1, d1, -0.15, 0.15);
  Set(s.d3, d3, 0, 0.043);
  Set(s.d4, 14, 0, 0.027);
  Set(s.d5, 14, -0.034, -0.016);
  Set(s.b1, 2.6, 0, 0.2);
}

void Face(DesignState& s, double h) {
  s.SealingType = AxialSealing;
  s.PressureSide = OuterPressure;
  Set(s.d1, 16, -0.15, 0.15);
  Set(s.d2, 2.62, -0.09, 0.09);
  Set(s.d7, 23.4, 0, 0.13);
  Set(s.d8, 16, -0.11, 0);
  Set(s.h, h, -0.03, 0.03);
}

INSTANTIATE_TEST_SUITE_P(
    CheckCalculation, LimitChecks,
    testing::Values(
        // Squeeze at its lower limit (sq min 2.9 %, 10 % below 14.0 is 12.6).
        LimitCase{"SqueezeError",
                  [](DesignState& s) { Outer(s, 11.5, 11.8); },
                  {"Fehler : sq < 14.0 % !", "Warnung: sqe < 14.0 % !"}},
        // sq min 13.18 % lies in the warning band 12.63 .. 14.03.
        LimitCase{"SqueezeWarning",
                  [](DesignState& s) { Outer(s, 11.75, 12.15); },
                  {"Warnung: sq < 14.0 % !", "Warnung: sqe < 14.0 % !"}},
        // A shaft below the bore: only the eccentric squeeze suffers.
        LimitCase{"EccentricSqueezeLow",
                  [](DesignState& s) { s.d5.nom = 14.9; },
                  {"Warnung: sqe < 14.0 % !"}},
        LimitCase{"EccentricSqueezeBothSides",
                  [](DesignState& s) { s.d5.nom = 14.7; },
                  {"Warnung: sqe < 14.0 % !", "Warnung: sqe > 30.0 % !"}},
        // sq max 42.4 % > 1.15 · 30.04.
        LimitCase{"SqueezeHighError",
                  [](DesignState& s) {
                    Outer(s, 12.4, 12.9);
                    s.b1.nom = 3.2;
                  },
                  {"Fehler : sq > 30.0 % !", "Warnung: sqe > 30.0 % !"}},
        // sq max 34.1 % within 30.04 .. 34.55.
        LimitCase{"SqueezeHighWarning",
                  [](DesignState& s) {
                    Outer(s, 12.1, 12.6);
                    s.b1.nom = 2.8;
                  },
                  {"Warnung: sq > 30.0 % !", "Warnung: sqe > 30.0 % !"}},
        LimitCase{"DynamicPneumaticLimit",
                  [](DesignState& s) {
                    s.MotionType = Dynamic;
                    Outer(s, 11.5, 11.9);
                  },
                  {"Fehler : sq < 9.5 % !", "Warnung: sqe < 9.5 % !"}},
        LimitCase{"DynamicHydraulicLimit",
                  [](DesignState& s) {
                    s.MotionType = Dynamic;
                    s.MediumType = Hydraulic;
                    Outer(s, 12.1, 12.6);
                    s.b1.nom = 2.8;
                  },
                  {"Fehler : sq > 28.1 % !", "Warnung: sqe > 28.1 % !"}},
        // el min 0.41 %.
        LimitCase{
            "StretchLowWarning", [](DesignState& s) { s.d1.nom = 11.96; }, {"Warnung: el < 0.5 %"}},
        // el min 0.08 %.
        LimitCase{
            "StretchLowError", [](DesignState& s) { s.d1.nom = 12.0; }, {"Fehler : el < 0.5%"}},
        // el max 9.81 % > 9.2; the reduced cross-section drops the squeeze as well.
        LimitCase{"StretchHighError",
                  [](DesignState& s) { s.d1.nom = 11.3; },
                  {"Fehler : sq < 14.0 % !", "Warnung: sqe < 14.0 % !", "Fehler : el > 8 %"}},
        // el max 8.35 %.
        LimitCase{"StretchHighWarning",
                  [](DesignState& s) { s.d1.nom = 11.45; },
                  {"Warnung: sq < 14.0 % !", "Warnung: sqe < 14.0 % !", "Warnung: el > 8 %"}},
        // From d1 = 50 mm on the stretch limit is 6 %; el max 9.0 %.
        LimitCase{"LargeORingStretchLimit",
                  [](DesignState& s) {
                    Set(s.d1, 56, -0.5, 0.5);
                    Set(s.d2, 3.53, -0.1, 0.1);
                    s.d3.nom = 60.5;
                    s.d4.nom = 66;
                    s.d5.nom = 66;
                    s.b1.nom = 4.8;
                    Set(s.r1, 0.6, -0.1, 0.1);
                  },
                  {"Fehler : el > 6 %"}},
        // gf max 86.5 %.
        LimitCase{
            "GrooveFillWarning", [](DesignState& s) { s.b1.nom = 2.25; }, {"Warnung: gf > 85 %!"}},
        // gf max 97.6 %.
        LimitCase{
            "GrooveFillError", [](DesignState& s) { s.b1.nom = 2.0; }, {"Fehler : gf > 85 %!"}},
        // Inner sealing: cp max 4.9 %; the eccentric squeeze is checked for radial seals.
        LimitCase{"InnerCompressionFine",
                  [](DesignState& s) { Inner(s, 13.5, 16.7); },
                  {"Warnung: sqe < 14.0 % !"}},
        // cp max 6.28 %.
        LimitCase{"InnerCompressionWarning",
                  [](DesignState& s) { Inner(s, 13.7, 16.7); },
                  {"Warnung: rd > 5 %"}},
        // cp max 7.62 %; el min -0.6 % is no finding for inner sealing.
        LimitCase{"InnerCompressionError",
                  [](DesignState& s) { Inner(s, 13.9, 16.7); },
                  {"Fehler : rd > 5 %"}},
        // Axial seals: no eccentric squeeze rows, no stretch rows 7/8, no compression rows.
        LimitCase{
            "AxialSqueezeLow", [](DesignState& s) { Face(s, 2.05); }, {"Fehler : sq < 20.4 % !"}},
        LimitCase{"AxialSqueezeHigh",
                  [](DesignState& s) { Face(s, 1.8); },
                  {"Fehler : sq > 31.1 % !", "Fehler : gf > 85 %!"}},
        // Exact limits: el min = 0.35 exactly gives neither stretch row.
        LimitCase{"StretchExactlyAtErrorLimit",
                  [](DesignState& s) {
                    Set(s.d1, 19.6, -0.2, 0);
                    s.d3.nom = 19.6686;
                    s.d4.nom = 22.5;
                    s.d5.nom = 22.5;
                  },
                  {}},
        LimitCase{"StretchJustAboveErrorLimit",
                  [](DesignState& s) {
                    Set(s.d1, 19.6, -0.2, 0);
                    s.d3.nom = 19.6687;
                    s.d4.nom = 22.5;
                    s.d5.nom = 22.5;
                  },
                  {"Warnung: el < 0.5 %"}},
        LimitCase{"StretchJustBelowErrorLimit",
                  [](DesignState& s) {
                    Set(s.d1, 19.6, -0.2, 0);
                    s.d3.nom = 19.6685;
                    s.d4.nom = 22.5;
                    s.d5.nom = 22.5;
                  },
                  {"Fehler : el < 0.5%"}},
        // gf max = 90 exactly (no root radii) gives neither groove fill row.
        LimitCase{"GrooveFillExactlyNinety",
                  [](DesignState& s) {
                    Set(s.r1, 0, 0, 0);
                    s.b1.nom = 2.115089618844406;
                  },
                  {}},
        LimitCase{"GrooveFillJustBelowNinety",
                  [](DesignState& s) {
                    Set(s.r1, 0, 0, 0);
                    s.b1.nom = 2.1150896189;
                  },
                  {"Warnung: gf > 85 %!"}},
        LimitCase{"GrooveFillJustAboveNinety",
                  [](DesignState& s) {
                    Set(s.r1, 0, 0, 0);
                    s.b1.nom = 2.1150896188;
                  },
                  {"Fehler : gf > 85 %!"}}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(CheckCalculation, ExactLimitValuesAreReallyOnTheLimit) {
  // Guards the two boundary cases above against drifting off their exact value.
  Set(Design().d1, 19.6, -0.2, 0);
  Design().d3.nom = 19.6686;
  Design().d4.nom = 22.5;
  Design().d5.nom = 22.5;
  CheckCalculation();
  EXPECT_EQ(Design().ElongationPct.min, 0.35);

  ResetDesignState();
  Set(Design().r1, 0, 0, 0);
  Design().b1.nom = 2.115089618844406;
  CheckCalculation();
  EXPECT_EQ(Design().GrooveFillPct.max, 90.0);
}

}  // namespace
}  // namespace rg4
