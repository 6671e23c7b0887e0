#include "core/seal/operating_conditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/app/data_file.h"
#include "core/base/messages.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/util/file_content.h"

namespace rg4 {
namespace {

// The extrusion rows of the shipped table (bar; mm for 70, 80, 90 Shore A; 80 not given).
std::vector<ExtrusionLimitRow> ShippedLikeLimits() {
  auto row = [](double p, double g70, double g90) {
    ExtrusionLimitRow r;
    r.pressure = p;
    r.gap[0] = g70;
    r.gap[2] = g90;
    return r;
  };
  return {row(34.5, 0.41, 0.71), row(68.9, 0.25, 0.61), row(103.4, 0.15, 0.51),
          row(137.9, 0.10, 0.41), row(206.8, 0.05, 0.25)};
}

OperatingData Data(double tMin, double tMax, double housing = 0, double shaft = 0,
                   double compound = 0, double swell = 0) {
  OperatingData d;
  d.active = true;
  d.tempMin = tMin;
  d.tempMax = tMax;
  d.housingAlpha = housing;
  d.shaftAlpha = shaft;
  d.compoundAlpha = compound;
  d.swellPct = swell;
  d.extrusionLimits = ShippedLikeLimits();
  d.backupGrooves = {{1.78, 3.51, 5.21}, {2.62, 4.34, 6.05}, {3.53, 5.28, 6.99}};
  return d;
}

template <typename Dim>
void Set(Dim& x, double nom, double ut, double ot) {
  x.nom = nom;
  x.ut = ut;
  x.ot = ot;
}

// A piston seal in a 50 mm bore: 43.7 x 3.53 ring (stretched 0.6 to 2.5 % over its groove root),
// groove root 44.4 h9, piston 49.9 f7.
void PistonIn50Bore() {
  DesignState& s = Design();
  s.SealingType = OuterSealing;
  Set(s.d4, 50, 0, 0.039);
  Set(s.d5, 49.9, -0.05, -0.025);
  Set(s.d3, 44.4, -0.062, 0);
  Set(s.d1, 43.7, -0.37, 0.37);
  Set(s.d2, 3.53, -0.1, 0.1);
  Set(s.b1, 4.8, 0, 0.25);
  Set(s.r1, 0.6, -0.2, 0.2);
}

void ExpectSame(const OperatingRange& r, const minmaxtype& m, const char* name) {
  EXPECT_EQ(r.min, m.min) << name;
  EXPECT_EQ(r.max, m.max) << name;
}

TEST(OperatingConditions, RangeAtAssemblyTemperatureWithoutSwellIsTheAssemblyCheck) {
  for (int type : {OuterSealing, InnerSealing, AxialSealing}) {
    ResetDesignState();
    PistonIn50Bore();
    Design().SealingType = type;
    Set(Design().d8, 44.4, 0, 0.1);
    Set(Design().d7, 51.8, -0.1, 0);
    Set(Design().h, 2.7, 0, 0.05);
    CheckCalculation();
    ASSERT_FALSE(CalcFatal()) << type;
    const DesignState& s = Design();
    const OperatingOutcome out = EvaluateOperating(s, Data(20, 20, 23.6e-6, 11.7e-6, 235e-6));
    ASSERT_TRUE(out.evaluated) << type;
    const OperatingResults& w = out.worst;
    ExpectSame(w.d1, {s.d1.min, s.d1.max}, "d1");
    ExpectSame(w.d2, {s.d2.min, s.d2.max}, "d2");
    ExpectSame(w.GrooveDepthInclGap, s.GrooveDepthInclGap, "GrooveDepthInclGap");
    ExpectSame(w.GrooveDepthInclGapEcc, s.GrooveDepthInclGapEcc, "GrooveDepthInclGapEcc");
    ExpectSame(w.QvLoss, s.QvLoss, "QvLoss");
    ExpectSame(w.Squeeze, s.Squeeze, "Squeeze");
    ExpectSame(w.SqueezeEcc, s.SqueezeEcc, "SqueezeEcc");
    ExpectSame(w.SqueezeExclQv, s.SqueezeExclQv, "SqueezeExclQv");
    ExpectSame(w.Gap, s.Gap, "Gap");
    ExpectSame(w.GapEcc, s.GapEcc, "GapEcc");
    ExpectSame(w.D2Qv, s.D2Qv, "D2Qv");
    ExpectSame(w.QvPct, s.QvPct, "QvPct");
    ExpectSame(w.SqueezePct, s.SqueezePct, "SqueezePct");
    ExpectSame(w.SqueezeEccPct, s.SqueezeEccPct, "SqueezeEccPct");
    ExpectSame(w.SqueezeExclQvPct, s.SqueezeExclQvPct, "SqueezeExclQvPct");
    ExpectSame(w.GrooveFillPct, s.GrooveFillPct, "GrooveFillPct");
    ExpectSame(w.ElongationPct, s.ElongationPct, "ElongationPct");
    if (type != OuterSealing) ExpectSame(w.CompressionPct, s.CompressionPct, "CompressionPct");
  }
}

TEST(OperatingConditions, AluminiumBoreOnSteelPistonOpensTheGapByTheExpansionDifference) {
  PistonIn50Bore();
  // Bore and piston both exactly 50 mm: the gap grows by 50 · Δα · ΔT.
  Set(Design().d4, 50, 0, 0);
  Set(Design().d5, 50, 0, 0);
  CheckCalculation();
  const double al = 23.6e-6, steel = 11.7e-6;
  const OperatingOutcome out = EvaluateOperating(Design(), Data(20, 120, al, steel, 235e-6));
  ASSERT_TRUE(out.evaluated);
  const double growth = out.atMax.GapEcc.max - Design().GapEcc.max;
  EXPECT_NEAR(growth, 50 * (al - steel) * 100, 1e-12);
  // The largest gap sits at the hot end: the bore grows faster than the piston.
  EXPECT_EQ(out.worst.GapEcc.max, out.atMax.GapEcc.max);
}

TEST(OperatingConditions, SwellScalesTheRingByTheCubeRootOfTheVolume) {
  PistonIn50Bore();
  CheckCalculation();
  const DesignState assembled = Design();
  const OperatingOutcome out = EvaluateOperating(assembled, Data(20, 20, 0, 0, 0, 20));
  ASSERT_TRUE(out.evaluated);
  const double f = std::cbrt(1.2);
  EXPECT_EQ(out.atMin.d1.min, assembled.d1.min * f);
  EXPECT_EQ(out.atMin.d1.max, assembled.d1.max * f);
  EXPECT_EQ(out.atMin.d2.min, assembled.d2.min * f);
  EXPECT_EQ(out.atMin.d2.max, assembled.d2.max * f);

  // Fill and squeeze follow from the check's own formulas on the swollen ring.
  Set(Design().d1, assembled.d1.nom * f, assembled.d1.ut * f, assembled.d1.ot * f);
  Set(Design().d2, assembled.d2.nom * f, assembled.d2.ut * f, assembled.d2.ot * f);
  CheckCalculation();
  const DesignState& swollen = Design();
  EXPECT_NEAR(out.worst.GrooveFillPct.max, swollen.GrooveFillPct.max, 1e-9);
  EXPECT_NEAR(out.worst.GrooveFillPct.min, swollen.GrooveFillPct.min, 1e-9);
  EXPECT_NEAR(out.worst.SqueezePct.min, swollen.SqueezePct.min, 1e-9);
  EXPECT_NEAR(out.worst.SqueezePct.max, swollen.SqueezePct.max, 1e-9);
  EXPECT_GT(out.worst.GrooveFillPct.max, assembled.GrooveFillPct.max);
}

TEST(OperatingConditions, DimensionsAreLinearInTemperature) {
  PistonIn50Bore();
  CheckCalculation();
  const OperatingData data = Data(-40, 120, 23.6e-6, 11.7e-6, 235e-6);
  const DesignState cold = StateAtTemperature(Design(), data, -40);
  const DesignState mid = StateAtTemperature(Design(), data, 40);
  const DesignState hot = StateAtTemperature(Design(), data, 120);
  EXPECT_NEAR(mid.d4.max, (cold.d4.max + hot.d4.max) / 2, 1e-12);
  EXPECT_NEAR(mid.d3.min, (cold.d3.min + hot.d3.min) / 2, 1e-12);
  EXPECT_NEAR(mid.d2.nom, (cold.d2.nom + hot.d2.nom) / 2, 1e-12);
  EXPECT_NEAR(mid.b1.ot, (cold.b1.ot + hot.b1.ot) / 2, 1e-14);
  // Outer sealing: the groove (d3, b1) belongs to the piston, the bore to the housing.
  EXPECT_DOUBLE_EQ(hot.d3.nom, 44.4 * (1 + 11.7e-6 * 100));
  EXPECT_DOUBLE_EQ(hot.b1.nom, 4.8 * (1 + 11.7e-6 * 100));
  EXPECT_DOUBLE_EQ(hot.d4.nom, 50 * (1 + 23.6e-6 * 100));
}

// The worst case is taken at the ends of the range; no temperature inside it gives a value
// outside the two ends (the results are monotonic in T for these cases).
TEST(OperatingConditions, NoTemperatureInsideTheRangeLeavesTheEnds) {
  for (int type : {OuterSealing, InnerSealing}) {
    ResetDesignState();
    PistonIn50Bore();
    Design().SealingType = type;
    if (type == InnerSealing) {
      Set(Design().d3, 55.6, 0, 0.074);
      Set(Design().d1, 49.5, -0.4, 0.4);
    }
    CheckCalculation();
    const OperatingData data = Data(-40, 150, 23.6e-6, 11.7e-6, 235e-6, 8);
    const OperatingOutcome out = EvaluateOperating(Design(), data);
    ASSERT_TRUE(out.evaluated);
    for (int i = 0; i <= 19; ++i) {
      const double t = -40 + i * 10;
      DesignState s = StateAtTemperature(Design(), data, t);
      ASSERT_TRUE(RunCheckFormulas(s));
      const double eps = 1e-9;
      EXPECT_GE(s.SqueezePct.min, out.worst.SqueezePct.min - eps) << t;
      EXPECT_LE(s.SqueezePct.max, out.worst.SqueezePct.max + eps) << t;
      EXPECT_LE(s.GrooveFillPct.max, out.worst.GrooveFillPct.max + eps) << t;
      EXPECT_GE(s.GrooveFillPct.min, out.worst.GrooveFillPct.min - eps) << t;
      EXPECT_LE(s.GapEcc.max, out.worst.GapEcc.max + eps) << t;
      EXPECT_LE(s.ElongationPct.max, out.worst.ElongationPct.max + eps) << t;
      EXPECT_GE(s.ElongationPct.min, out.worst.ElongationPct.min - eps) << t;
    }
  }
}

// The same for the shipped example cases.
TEST(OperatingConditions, ShippedExamplesStayWithinTheEnds) {
  for (const char* name : {"outer_default.rg4", "inner_default.rg4", "axial_default.rg4"}) {
    const auto text = ReadWholeFile(std::string(RG4_FIXTURE_DIR) + "/" + name, 1 << 20);
    ASSERT_TRUE(text) << name;
    std::string error;
    ASSERT_TRUE(ParseDataFile(*text, Design(), error)) << name << ": " << error;
    CheckCalculation();
    ASSERT_FALSE(CalcFatal()) << name;
    const OperatingData data = Data(-40, 150, 23.6e-6, 11.7e-6, 235e-6, 8);
    const OperatingOutcome out = EvaluateOperating(Design(), data);
    ASSERT_TRUE(out.evaluated) << name;
    const OperatingResults& w = out.worst;
    for (double t = -40; t <= 150; t += 5) {
      DesignState s = StateAtTemperature(Design(), data, t);
      ASSERT_TRUE(RunCheckFormulas(s));
      const double eps = 1e-9;
      for (const auto& [range, worst] : {std::pair{s.SqueezePct, w.SqueezePct},
                                         {s.SqueezeEccPct, w.SqueezeEccPct},
                                         {s.GrooveFillPct, w.GrooveFillPct},
                                         {s.ElongationPct, w.ElongationPct},
                                         {s.CompressionPct, w.CompressionPct},
                                         {s.GapEcc, w.GapEcc},
                                         {s.QvPct, w.QvPct}}) {
        EXPECT_GE(range.min, worst.min - eps) << name << " at " << t;
        EXPECT_LE(range.max, worst.max + eps) << name << " at " << t;
      }
    }
  }
}

TEST(OperatingConditions, AdmissibleGapTakesTheStricterRowAndInterpolatesHardness) {
  const auto rows = ShippedLikeLimits();
  struct Case {
    double pressure, hardness;
    std::optional<double> gap;
  };
  const Case cases[] = {
      {34.5, 70, 0.41},            // on a row
      {34.6, 70, 0.25},            // just above: the next, stricter row
      {100, 70, 0.15},             // between 68.9 and 103.4
      {100, 90, 0.51},             //
      {100, 80, 0.33},             // no 80 column: between 70 and 90
      {100, 75, 0.15 + 0.36 / 4},  //
      {0.1, 70, 0.41},             // the first row covers everything below it
      {206.8, 90, 0.25},           // the last row
      {206.9, 90, std::nullopt},   // beyond the table
  };
  for (const Case& c : cases) {
    const auto gap = AdmissibleGap(rows, c.pressure, c.hardness);
    ASSERT_EQ(gap.has_value(), c.gap.has_value()) << c.pressure << " bar " << c.hardness;
    if (gap) {
      EXPECT_NEAR(*gap, *c.gap, 1e-12) << c.pressure << " bar " << c.hardness;
    }
  }
  // A value in the 80 column is used as its own point.
  auto with80 = rows;
  with80[2].gap[1] = 0.40;
  EXPECT_NEAR(*AdmissibleGap(with80, 100, 80), 0.40, 1e-12);
  EXPECT_NEAR(*AdmissibleGap(with80, 100, 85), 0.455, 1e-12);
}

// The printout names the row and the columns a limit was read from, so an interpolated value
// must report both columns it lies between and a column value only its own.
TEST(OperatingConditions, AdmissibleGapNamesItsRowAndColumns) {
  auto rows = ShippedLikeLimits();
  struct Case {
    double pressure, hardness, row, lower, upper;
  };
  const Case cases[] = {
      {100, 70, 103.4, 70, 70},  // its own column
      {100, 80, 103.4, 70, 90},  // no 80 column: between 70 and 90
      {100, 90, 103.4, 90, 90},  //
      {20, 85, 34.5, 70, 90},    // the first row
  };
  for (const Case& c : cases) {
    const auto basis = AdmissibleGapWithBasis(rows, c.pressure, c.hardness);
    ASSERT_TRUE(basis) << c.pressure << " bar " << c.hardness;
    EXPECT_EQ(basis->rowPressure, c.row) << c.pressure << " bar " << c.hardness;
    EXPECT_EQ(basis->lowerHardness, c.lower) << c.pressure << " bar " << c.hardness;
    EXPECT_EQ(basis->upperHardness, c.upper) << c.pressure << " bar " << c.hardness;
    EXPECT_EQ(basis->gap, *AdmissibleGap(rows, c.pressure, c.hardness));
  }
  // With a value in the 80 column, 80 Shore A is read from it exactly and 85 lies between 80
  // and 90.
  rows[2].gap[1] = 0.40;
  const auto at80 = AdmissibleGapWithBasis(rows, 100, 80);
  EXPECT_EQ(at80->gap, 0.40);
  EXPECT_EQ(at80->lowerHardness, 80);
  EXPECT_EQ(at80->upperHardness, 80);
  const auto at85 = AdmissibleGapWithBasis(rows, 100, 85);
  EXPECT_EQ(at85->lowerHardness, 80);
  EXPECT_EQ(at85->upperHardness, 90);
}

TEST(OperatingConditions, BackupGrooveWidthFromTheNearestCrossSection) {
  const std::vector<BackupGrooveRow> rows = {{1.78, 3.51, 5.21}, {2.62, 4.34, 6.05}};
  EXPECT_EQ(BackupGrooveWidth(rows, 2.62, 1), 4.34);
  EXPECT_EQ(BackupGrooveWidth(rows, 2.65, 2), 6.05);  // metric 2.65 next to 2.62
  EXPECT_EQ(BackupGrooveWidth(rows, 1.80, 1), 3.51);
  EXPECT_FALSE(BackupGrooveWidth(rows, 3.53, 1));
  EXPECT_FALSE(BackupGrooveWidth({}, 1.78, 1));
}

std::vector<std::string> Texts(const std::vector<OperatingMessage>& messages) {
  std::vector<std::string> texts;
  for (const auto& m : messages) texts.push_back(m.text);
  return texts;
}

std::vector<std::string> MessagesFor(OperatingData data, int pressureSides = 1) {
  data.pressureSides = pressureSides;
  const OperatingOutcome out = EvaluateOperating(Design(), data);
  return Texts(OperatingMessages(Design(), data, out));
}

bool Has(const std::vector<std::string>& m, const std::string& head) {
  for (const auto& t : m)
    if (t.rfind(head, 0) == 0) return true;
  return false;
}

TEST(OperatingConditions, ExtrusionGapAgainstHardnessAndPressure) {
  PistonIn50Bore();
  // Diametral gap up to 0.26 mm: beyond 0.15 (70 Shore A, 100 bar), within 0.51 (90 Shore A).
  Set(Design().d5, 49.8, -0.021, 0);
  CheckCalculation();
  OperatingData data = Data(20, 20);
  data.pressureBar = 100;
  data.hardness = 70;
  auto m = MessagesFor(data);
  EXPECT_TRUE(Has(m, "Fehler : s exz 0.26>0.15 100bar H70")) << ::testing::PrintToString(m);
  EXPECT_TRUE(Has(m, "Warnung: St\x81tzring 1x, b1 5.280 mm")) << ::testing::PrintToString(m);
  m = MessagesFor(data, 2);
  EXPECT_TRUE(Has(m, "Warnung: St\x81tzring 2x, b1 6.990 mm")) << ::testing::PrintToString(m);

  data.hardness = 90;
  m = MessagesFor(data);
  EXPECT_FALSE(Has(m, "Fehler : s exz")) << ::testing::PrintToString(m);
  EXPECT_FALSE(Has(m, "Warnung: St\x81tz")) << ::testing::PrintToString(m);

  data.hardness = 95;  // clamped to the 90 column, with a warning
  m = MessagesFor(data);
  EXPECT_TRUE(Has(m, "Warnung: H\x84rte 95 -> 90 ShA")) << ::testing::PrintToString(m);
  EXPECT_FALSE(Has(m, "Fehler : s exz"));

  data.pressureBar = 300;  // beyond the table: no admissible gap, back-up rings advised
  m = MessagesFor(data);
  EXPECT_TRUE(Has(m, "Fehler : p > Tabelle s zul !")) << ::testing::PrintToString(m);
  EXPECT_TRUE(Has(m, "Warnung: St\x81tzring 1x"));

  data.pressureBar = 0;  // no pressure, no extrusion check
  EXPECT_TRUE(MessagesFor(data).empty());
}

// A gap that is the table's limit exactly is within it, though the subtraction of the two
// diameters lands a rounding error above; a gap beyond it is named with the decimals that tell
// it from the limit.
TEST(OperatingConditions, AGapAtTheLimitIsWithinIt) {
  PistonIn50Bore();
  OperatingData data = Data(20, 20);
  data.pressureBar = 100;
  data.hardness = 70;
  struct Case {
    double bore, piston;  // nominal sizes; the gap is bore + 0.02 - piston
    const char* error;    // none: within the limit
  };
  const Case cases[] = {{153.4, 153.27, nullptr},
                        {50, 49.87, nullptr},
                        {153.4, 153.26, "Fehler : s exz 0.16>0.15 100bar H70"},
                        {153.4, 153.267, "Fehler : s exz 0.153>0.150 100bar H70"},
                        {50, 49.8696, "Fehler : s exz 0.1504>0.1500 100bar H70"}};
  for (const Case& c : cases) {
    Set(Design().d4, c.bore, 0, 0.02);
    Set(Design().d5, c.piston, 0, 0.01);
    CheckCalculation();
    const OperatingOutcome out = EvaluateOperating(Design(), data);
    ASSERT_TRUE(out.extrusionChecked);
    EXPECT_EQ(out.extrusion, c.error != nullptr)
        << c.bore << " " << c.piston << " gap " << out.largestGap;
    const auto m = Texts(OperatingMessages(Design(), data, out));
    if (c.error == nullptr) {
      EXPECT_FALSE(Has(m, "Fehler : s exz")) << ::testing::PrintToString(m);
    } else {
      EXPECT_TRUE(std::find(m.begin(), m.end(), c.error) != m.end()) << ::testing::PrintToString(m);
    }
  }
}

TEST(OperatingConditions, TemperatureSwellAndFillLimits) {
  PistonIn50Bore();
  Set(Design().b1, 5.3, 0, 0.25);  // room for the ring's expansion
  CheckCalculation();
  OperatingData data = Data(-25, 100, 11.7e-6, 11.7e-6, 235e-6);
  data.serviceMin = -30;
  data.serviceMax = 120;
  auto m = MessagesFor(data);
  EXPECT_TRUE(Has(m, "Warnung: T < Tmin Werkstoff + 10 K")) << ::testing::PrintToString(m);
  data.tempMin = -35;
  EXPECT_TRUE(Has(MessagesFor(data),
                  "Fehler : T au\xE1"
                  "erhalb Werkstoff !"));
  data.tempMin = 0;
  data.tempMax = 121;
  EXPECT_TRUE(Has(MessagesFor(data),
                  "Fehler : T au\xE1"
                  "erhalb Werkstoff !"));
  data.tempMax = 100;
  // Within the compound's range no temperature message (the heat lifts this ring off its groove
  // root, which the stretch message tells).
  m = MessagesFor(data);
  EXPECT_FALSE(Has(m, "Fehler : T ") || Has(m, "Warnung: T ")) << ::testing::PrintToString(m);

  // Swell: 30 % static, 15 % dynamic; in the narrower groove.
  Set(Design().b1, 4.8, 0, 0.25);
  CheckCalculation();
  data.swellPct = 20;
  m = MessagesFor(data);
  EXPECT_FALSE(Has(m, "Fehler : Quellung"));
  Design().MotionType = Dynamic;
  EXPECT_TRUE(Has(MessagesFor(data), "Fehler : Quellung > 15 % !"));
  Design().MotionType = Static;
  data.swellPct = 31;
  m = MessagesFor(data);
  EXPECT_TRUE(Has(m, "Fehler : Quellung > 30 % !"));
  // 31 % swell overfills this groove: the ring no longer fits.
  EXPECT_TRUE(Has(m, "Fehler : gfT > 100 % !")) << ::testing::PrintToString(m);

  // Shrinkage at the cold end lowers the squeeze below its limit.
  data.swellPct = -12;
  data.tempMin = -20;
  EXPECT_TRUE(Has(MessagesFor(data), "Fehler : sqT < ")) << ::testing::PrintToString(m);
}

TEST(OperatingConditions, CheckCalculationAppendsTheMessagesThroughTheResolver) {
  PistonIn50Bore();
  CaseOperating().Swell = 40;
  InstallOperatingResolver([](const OperatingInputs& in, int, OperatingData& d, std::string&) {
    d = Data(20, 20, 0, 0, 0, in.Swell.value_or(0));
    return true;
  });
  CheckCalculation();
  EXPECT_TRUE(CurrentOperatingOutcome().evaluated);
  EXPECT_TRUE(Has(Messages().texts, "Fehler : Quellung > 30 % !"));
  // Without conditions the check is left as it was.
  CaseOperating() = {};
  CheckCalculation();
  EXPECT_FALSE(CurrentOperatingOutcome().evaluated);
  EXPECT_FALSE(Has(Messages().texts, "Fehler : Quellung"));

  InstallOperatingResolver([](const OperatingInputs&, int, OperatingData&, std::string& e) {
    e = "unbekannt";
    return false;
  });
  CaseOperating().Compound = "XYZ";
  CheckCalculation();
  EXPECT_TRUE(Has(Messages().texts, "Fehler : Betriebsdaten unbekannt !"));
  // Its detail is the reason the data could not be resolved.
  const auto& texts = Messages().texts;
  const auto at = std::find(texts.begin(), texts.end(), "Fehler : Betriebsdaten unbekannt !");
  ASSERT_NE(at, texts.end());
  EXPECT_EQ(MessageDetail(static_cast<std::size_t>(at - texts.begin()) + 1), "unbekannt");
  InstallOperatingResolver(nullptr);
}

// The message of an outcome that starts with head; nullptr when there is none.
const OperatingMessage* Find(const std::vector<OperatingMessage>& m, const std::string& head) {
  for (const auto& x : m)
    if (x.text.rfind(head, 0) == 0) return &x;
  return nullptr;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<OperatingMessage> DetailedMessagesFor(const OperatingData& data) {
  return OperatingMessages(Design(), data, EvaluateOperating(Design(), data));
}

constexpr double kAluminium = 23.6e-6;
constexpr double kSteel = 11.7e-6;
constexpr double kNbr = 235e-6;

// A bore that shrinks onto its shaft (or a shaft that grows into its bore) jams the parts: the
// smallest gap of a 50 H8/f7 fit turns negative at the end of the range where the part with the
// bore is the smaller one.
TEST(OperatingConditions, PartsJamWhereTheGapCloses) {
  struct Case {
    int type;
    double housing, shaft, tMin, tMax;
    const char* jam;     // the message, none: the parts move
    const char* detail;  // the detail's end
  };
  const Case cases[] = {
      {OuterSealing, kAluminium, kSteel, -30, 20,
       "Fehler : Teile klemmen bei -30 \xF8"
       "C",
       "s op min -0.002 mm < 0.000 mm bei -30 \xF8"
       "C"},
      {OuterSealing, kSteel, kAluminium, -30, 120,
       "Fehler : Teile klemmen bei 120 \xF8"
       "C",
       " mm < 0.000 mm bei 120 \xF8"
       "C"},
      {InnerSealing, kAluminium, kSteel, -30, 120,
       "Fehler : Teile klemmen bei -30 \xF8"
       "C",
       " bei -30 \xF8"
       "C"},
      // The longest temperature a message names still fits the message list's 36 characters.
      {OuterSealing, kAluminium, kSteel, -100.5, 20,
       "Fehler : Teile klemmen bei -100.5 \xF8"
       "C",
       " bei -100.5 \xF8"
       "C"},
      // The aluminium bore opens the gap at heat; equal metals keep it.
      {OuterSealing, kAluminium, kSteel, 20, 120, nullptr, nullptr},
      {OuterSealing, kSteel, kSteel, -60, 150, nullptr, nullptr},
      // A face groove has no gap between the parts.
      {AxialSealing, kAluminium, kSteel, -60, 150, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    ResetDesignState();
    PistonIn50Bore();
    DesignState& s = Design();
    s.SealingType = c.type;
    s.PressureSide = OuterPressure;
    Set(s.d4, 50, 0, 0.039);       // H8
    Set(s.d5, 50, -0.05, -0.025);  // f7
    if (c.type == InnerSealing) {
      Set(s.d3, 56.6, 0, 0.074);
      Set(s.d1, 49.5, -0.4, 0.4);
    }
    Set(s.d8, 44.4, 0, 0.1);
    Set(s.d7, 51.8, -0.1, 0);
    Set(s.h, 2.7, 0, 0.05);
    CheckCalculation();
    ASSERT_FALSE(CalcFatal()) << c.type;
    const auto m = DetailedMessagesFor(Data(c.tMin, c.tMax, c.housing, c.shaft, kNbr));
    const OperatingMessage* jam = Find(m, "Fehler : Teile klemmen");
    if (c.jam == nullptr) {
      EXPECT_EQ(jam, nullptr) << c.type << " " << c.tMin << ".." << c.tMax << ": " << jam->text;
      continue;
    }
    ASSERT_NE(jam, nullptr) << c.type << " " << c.tMin << ".." << c.tMax;
    EXPECT_EQ(jam->text, c.jam);
    EXPECT_EQ(jam->detail.rfind("s op min -0.0", 0), 0u) << jam->detail;
    EXPECT_TRUE(EndsWith(jam->detail, c.detail)) << jam->detail;
  }
}

// Stretch and compression at temperature stand against the assembly state's limits: an outer
// ring that the heat lifts off its groove root, one the cold stretches beyond 8 %, an inner ring
// that heat and swell press into the groove root, a face seal's ring that the cold pulls off the
// outer wall, and a stretch beyond the range of the reduction formula.
TEST(OperatingConditions, StretchAndCompressionAtTemperature) {
  struct Case {
    int type;
    double d1, tMin, tMax, swell;
    const char* text;  // none: no stretch or compression message
    const char* name;  // the detail's start and end
    const char* end;
    std::size_t count = 1;  // stretch and compression messages in all
  };
  const Case cases[] = {
      {OuterSealing, 43.7, 20, 20, 0, nullptr, nullptr, nullptr},
      {OuterSealing, 43.7, 20, 30, 0, "Warnung: elT < 0.5 % !", "el op min 0.",
       " % < 0.50 % bei 30 \xF8"
       "C"},
      // Loose on the groove root when hot: only a warning, the squeeze holds the ring.
      {OuterSealing, 43.7, 20, 60, 0, "Warnung: elT < 0.5 % !", "el op min -0.",
       " % < 0.50 % bei 60 \xF8"
       "C"},
      {OuterSealing, 41.6, -30, 20, 0, "Warnung: elT > 8 % !", "el op max 8.",
       " % > 8.0 % bei -30 \xF8"
       "C"},
      {OuterSealing, 41.6, -60, 20, 0, "Fehler : elT > 8 % !", "el op max 9.",
       " % > 9.2 % bei -60 \xF8"
       "C"},
      {OuterSealing, 41.6, 20, 20, -80, "Fehler : elT nicht in -10..64 % (QV)", "el op max ",
       " % > 64.0 % bei 20 \xF8"
       "C",
       2},  // far beyond 8 % as well
      {InnerSealing, 39.6, 20, 120, 8, "Warnung: cpT > 5 % !", "cp op max 6.",
       " % > 5.0 % bei 120 \xF8"
       "C"},
      {InnerSealing, 39.6, 20, 120, 10, "Fehler : cpT > 5 % !", "cp op max 7.",
       " % > 7.0 % bei 120 \xF8"
       "C"},
      {AxialSealing, 45.0, 20, 20, 0, nullptr, nullptr, nullptr},
      {AxialSealing, 45.0, -80, 20, 0, "Warnung: cpT <= 0 % (d7)", "cp op max -0.",
       " % <= 0.0 % bei -80 \xF8"
       "C"},
  };
  for (const Case& c : cases) {
    ResetDesignState();
    PistonIn50Bore();
    DesignState& s = Design();
    s.SealingType = c.type;
    s.PressureSide = InnerPressure;
    Set(s.d1, c.d1, -0.37, 0.37);
    if (c.type == InnerSealing) {
      Set(s.d4, 40, 0, 0.039);
      Set(s.d5, 40, -0.05, -0.025);
      Set(s.d3, 46.6, 0, 0.062);
      Set(s.d1, c.d1, -0.3, 0.3);
    }
    Set(s.d8, 44.4, 0, 0.1);
    Set(s.d7, 51.8, -0.1, 0);
    Set(s.h, 2.7, 0, 0.05);
    CheckCalculation();
    ASSERT_FALSE(CalcFatal()) << c.d1;
    // The assembly state itself keeps within the limits.
    for (const auto& text : Messages().texts) {
      EXPECT_EQ(text.find("el "), std::string::npos) << c.d1 << ": " << text;
      EXPECT_EQ(text.find("rd "), std::string::npos) << c.d1 << ": " << text;
      EXPECT_EQ(text.find("cp "), std::string::npos) << c.d1 << ": " << text;
    }
    const auto m = DetailedMessagesFor(Data(c.tMin, c.tMax, kSteel, kSteel, kNbr, c.swell));
    const std::string what = std::to_string(c.type) + " d1 " + std::to_string(c.d1) + " " +
                             std::to_string(c.tMin) + ".." + std::to_string(c.tMax);
    std::vector<const OperatingMessage*> found;
    for (const auto& x : m)
      if (x.text.find("elT") != std::string::npos || x.text.find("cpT") != std::string::npos)
        found.push_back(&x);
    if (c.text == nullptr) {
      EXPECT_TRUE(found.empty()) << what << ": " << found.front()->text;
      continue;
    }
    EXPECT_EQ(found.size(), c.count) << what << ": " << ::testing::PrintToString(Texts(m));
    const OperatingMessage* x = Find(m, c.text);
    ASSERT_NE(x, nullptr) << what << ": " << ::testing::PrintToString(Texts(m));
    EXPECT_EQ(x->detail.rfind(c.name, 0), 0u) << what << ": " << x->detail;
    EXPECT_TRUE(EndsWith(x->detail, c.end)) << what << ": " << x->detail;
  }
}

// Every operating message names what broke its limit, the limit and where in the range.
TEST(OperatingConditions, MessagesNameValueLimitAndEndOfTheRange) {
  PistonIn50Bore();
  Set(Design().b1, 5.3, 0, 0.25);
  CheckCalculation();
  struct Case {
    double tMin, tMax, swell;
    const char* text;
    const char* detail;
  };
  const Case cases[] = {
      {-35, 100, 0,
       "Fehler : T au\xE1"
       "erhalb Werkstoff !",
       "T min -35 \xF8"
       "C < Werkstoff Tmin -30 \xF8"
       "C"},
      {0, 121.5, 0,
       "Fehler : T au\xE1"
       "erhalb Werkstoff !",
       "T max 121.5 \xF8"
       "C > Werkstoff Tmax 120 \xF8"
       "C"},
      {-35, 121, 0,
       "Fehler : T au\xE1"
       "erhalb Werkstoff !",
       "T min -35 \xF8"
       "C < Werkstoff Tmin -30 \xF8"
       "C, T max 121 \xF8"
       "C > Werkstoff Tmax 120 \xF8"
       "C"},
      {-25, 100, 0, "Warnung: T < Tmin Werkstoff + 10 K",
       "T min -25 \xF8"
       "C < Werkstoff Tmin -30 \xF8"
       "C + 10 K"},
      {20, 20, 31, "Fehler : Quellung > 30 % !", "dV 31.0 % > 30.0 % statisch"},
      // Shrinkage lowers the squeeze most at the cold end.
      {-20, 100, -12, "Fehler : sqT < ",
       "bei -20 \xF8"
       "C"},
      // Swell and heat fill the groove most at the hot end.
      {-20, 100, 31, "Fehler : gfT > 100 % !",
       " > 100.0 % bei 100 \xF8"
       "C"},
  };
  for (const Case& c : cases) {
    OperatingData data = Data(c.tMin, c.tMax, kSteel, kSteel, kNbr, c.swell);
    data.serviceMin = -30;
    data.serviceMax = 120;
    const auto m = DetailedMessagesFor(data);
    const OperatingMessage* x = Find(m, c.text);
    ASSERT_NE(x, nullptr) << c.text << ": " << ::testing::PrintToString(Texts(m));
    EXPECT_TRUE(EndsWith(x->detail, c.detail)) << x->detail;
  }

  // The extrusion error and the back-up ring advice name the largest gap, its limit and where
  // it is largest; beyond the table, the pressure and the table's last row.
  PistonIn50Bore();
  Set(Design().d5, 49.8, -0.021, 0);
  CheckCalculation();
  OperatingData data = Data(20, 80, kAluminium, kSteel, kNbr);
  data.pressureBar = 100;
  data.hardness = 70;
  auto m = DetailedMessagesFor(data);
  const OperatingMessage* error = Find(m, "Fehler : s exz 0.30>0.15 100bar H70");
  const OperatingMessage* advice = Find(m, "Warnung: St\x81tzring 1x, b1 5.280 mm");
  ASSERT_TRUE(error && advice) << ::testing::PrintToString(Texts(m));
  // The aluminium bore opens the gap of 0.26 mm by 50 mm * (23.6 - 11.7)e-6/K * 60 K.
  EXPECT_EQ(error->detail,
            "s exz op max 0.296 mm > 0.150 mm bei 80 \xF8"
            "C");
  EXPECT_EQ(advice->detail, error->detail);
  data.pressureBar = 300;
  data.hardness = 95;
  m = DetailedMessagesFor(data);
  ASSERT_TRUE(Find(m, "Fehler : p > Tabelle"));
  EXPECT_EQ(Find(m, "Fehler : p > Tabelle")->detail, "p 300.0 bar > 206.8 bar");
  ASSERT_TRUE(Find(m, "Warnung: H\x84rte 95"));
  EXPECT_EQ(Find(m, "Warnung: H\x84rte 95")->detail, "H 95 Shore A > 90 Shore A");
}

// Every operating message has an entry in the German and the English explanation file, under a
// key (its first 14 characters) that no other entry has.
TEST(OperatingConditions, EveryMessageIsExplainedUnderItsOwnKey) {
  const std::vector<std::string> messages = {"Fehler : sqT < 14.0 % !",
                                             "Warnung: sqT < 14.0 % !",
                                             "Fehler : sqT > 30.0 % !",
                                             "Warnung: sqT > 30.0 % !",
                                             "Fehler : gfT > 100 % !",
                                             "Warnung: gfT > 85 % !",
                                             "Fehler : s exz 0.25>0.15 100bar H70",
                                             "Fehler : p > Tabelle s zul !",
                                             "Warnung: St\x81tzring 1x, b1 5.280 mm",
                                             "Fehler : T au\xE1"
                                             "erhalb Werkstoff !",
                                             "Warnung: T < Tmin Werkstoff + 10 K",
                                             "Fehler : Quellung > 15 % !",
                                             "Warnung: H\x84rte 95 -> 90 ShA",
                                             "Warnung: H\x84rte fehlt, 70 ShA",
                                             "Fehler : op nicht berechenbar !",
                                             "Fehler : Betriebsdaten unbekannt !",
                                             "Fehler : Teile klemmen bei -30 \xF8"
                                             "C",
                                             "Warnung: elT < 0.5 % !",
                                             "Warnung: elT > 8 % !",
                                             "Fehler : elT > 8 % !",
                                             "Fehler : elT nicht in -10..64 % (QV)",
                                             "Warnung: cpT > 5 % !",
                                             "Fehler : cpT > 5 % !",
                                             "Warnung: cpT <= 0 % (d7)"};
  for (const char* file : {"/rg4.err", "/en/rg4.err"}) {
    const auto text = ReadWholeFile(std::string(RG4_SOURCE_DATA_DIR) + file, 1 << 20);
    ASSERT_TRUE(text) << file;
    const auto lines = SplitLines(*text);
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < lines.size(); i += 3) keys.push_back(MessageKey(lines[i]));
    for (const auto& m : messages) {
      EXPECT_LE(m.size(), MessageMaxLength) << m;
      const auto at = std::find(keys.begin(), keys.end(), MessageKey(m));
      ASSERT_NE(at, keys.end()) << file << ": " << m;
      EXPECT_EQ(std::count(at, keys.end(), MessageKey(m)), 1) << file << ": " << m;
      // Cause and remedy stay below the 255 characters the display conversion takes.
      const std::size_t line = 3 * static_cast<std::size_t>(at - keys.begin());
      EXPECT_LT(lines[line + 1].size(), 255u) << file << ": " << m;
      EXPECT_LT(lines[line + 2].size(), 255u) << file << ": " << m;
    }
  }
}

}  // namespace
}  // namespace rg4
