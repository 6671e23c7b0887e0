#include "core/seal/design.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/seal/design_state.h"
#include "core/seal/oring_series.h"
#include "core/seal/oring_tables.h"
#include "shipped_tables_in_memory.h"

namespace rg4 {
namespace {

// Table access over rows held in memory; records every pick request.
class FakeTables : public ORingTableAccess {
 public:
  struct PickCall {
    double target;
    double d2;
    bool stepBack;
    bool cancelledBefore;
  };

  std::vector<TableRecord> crossSections;  // rows of table 1
  std::vector<TableRecord> sizes;          // rows of table 5; empty: no size list
  TableRecord pick;                        // the size the user picks; empty: the user cancels
  std::vector<PickCall> picks;
  std::vector<PickCall> picksAt;  // the browser opened on a proposed size (target = its d1)
  int finds = 0;

  bool FindInTable(int no) override {
    ++finds;
    if (no != CrossSectionTable) return false;
    for (const TableRecord& row : crossSections) {
      if (std::fabs(std::stod(row[0]) - Design().d2.nom) < 1e-9) {
        TakeOverCrossSectionRow(row);
        return true;
      }
    }
    return false;
  }
  void PickFromTable(int, bool) override {}
  void PickORingNear(double target, double d2, bool stepBack) override {
    picks.push_back({target, d2, stepBack, Shell().Cancelled});
    if (pick.empty()) {
      Shell().Cancelled = true;
      return;
    }
    TakeOverSizeRow(pick, Design().ToleranceClass);
  }
  std::vector<std::string> AllCrossSections() override { return {}; }
  std::vector<TableRecord> AllSizes() override { return sizes; }
  void PickORingAt(double d1, double d2) override {
    picksAt.push_back({d1, d2, false, Shell().Cancelled});
    if (pick.empty()) {
      Shell().Cancelled = true;
      return;
    }
    TakeOverSizeRow(pick, Design().ToleranceClass);
  }
};

class DesignTest : public testing::Test {
 protected:
  DesignState& s = Design();
  FakeTables tables;
  ScopedORingTableAccess scope{tables};
};

// The squeeze over the whole tolerance field lies inside the admissible band.
void ExpectSqueezeInsideBand(const DesignState& s, const std::string& name) {
  EXPECT_GE(s.SqueezePct.min, s.SqueezeAdmPct.min - 1e-9) << name;
  EXPECT_LE(s.SqueezePct.max, s.SqueezeAdmPct.max + 1e-9) << name;
}

std::vector<std::string> ErrorLines() {
  std::vector<std::string> errors;
  for (const std::string& m : Messages().texts)
    if (m.rfind("Fehler", 0) == 0 || m.rfind("Fatal", 0) == 0) errors.push_back(m);
  return errors;
}

template <typename Dim>
void ExpectDeviations(const Dim& x, double ut, double ot, const char* name) {
  EXPECT_NEAR(x.ut, ut, 1e-12) << name << ".ut";
  EXPECT_NEAR(x.ot, ot, 1e-12) << name << ".ot";
}

TEST_F(DesignTest, OuterSealWithoutTableRow) {
  // adm 14.03 .. 30.04: d3 = RoundTo(15 - 3.56 · (1 - 74.12 / 300), 1) = RoundTo(12.3195, 1).
  ASSERT_TRUE(DesignSeal());
  EXPECT_EQ(s.d5.nom, 15);
  EXPECT_DOUBLE_EQ(s.d3.nom, 12.3);
  EXPECT_EQ(s.b1.nom, 2.4);  // a given width stays
  ExpectDeviations(s.d4, 0, 0.027, "d4 H8");
  ExpectDeviations(s.d5, -0.034, -0.016, "d5 f7");
  ExpectDeviations(s.d3, -0.043, 0, "d3 h9");
  ExpectDeviations(s.d2, -0.08, 0.08, "d2");
  ExpectDeviations(s.r1, -0.1, 0.1, "r1");
  // The check ran on the designed case.
  EXPECT_FALSE(CalcFatal());
  EXPECT_NEAR(s.GrooveDepthInclGap.min, 1.35, 1e-12);
  EXPECT_NEAR(s.GrooveDepthInclGap.max, 1.385, 1e-12);
  EXPECT_NEAR(s.SqueezeAdmPct.max, 30.04322857651855, 1e-9);
  EXPECT_EQ(tables.finds, 1);
}

TEST_F(DesignTest, ZeroGrooveWidthIsDerived) {
  s.b1.nom = 0;
  ASSERT_TRUE(DesignSeal());
  // RoundTo(1.78² · π / (2.7 · 1.42), 1) = RoundTo(2.596, 1).
  EXPECT_DOUBLE_EQ(s.b1.nom, 2.6);

  // Inner sealing: the groove root lies above the bore, the width is still positive.
  ResetDesignState();
  s.SealingType = InnerSealing;
  s.d5.nom = 20;
  s.d2.nom = 2.62;
  s.b1.nom = 0;
  ASSERT_TRUE(DesignSeal());
  EXPECT_DOUBLE_EQ(s.b1.nom, 3.8);  // RoundTo(2.62² · π / (4 · 1.42), 1) = RoundTo(3.797, 1)
}

TEST_F(DesignTest, TableDepthsOnlyWhenBothPresent) {
  struct Case {
    const char* name;
    const char* dyn;
    const char* stat;
    int motion;
    double d3;
    double d1 = 11.7;  // an O-ring that sits on the groove
  };
  const Case cases[] = {
      {"static table depth", "1.42", "1.3", Static, 12.4},
      // Dynamic pneumatic lines 9.53 .. 25.08, middle 17.30 %: the table depth 1.46 gives a
      // nominal squeeze of 17.98 %, the aimed diameter RoundTo(12.056, 1) = 12.1 one of 18.54 %.
      {"dynamic table depth nearer the middle", "1.46", "1.3", Dynamic, 12.08, 11.8},
      // The table depth 1.42 (20.22 %) lies farther from the middle than the aimed one.
      {"dynamic aimed depth nearer the middle", "1.42", "1.3", Dynamic, 12.1},
      {"static depth only", "0", "1.3", Static, 12.3},
      {"dynamic depth only", "1.42", "", Dynamic, 12.1},
  };
  for (const Case& c : cases) {
    ResetDesignState();
    s.MotionType = c.motion;
    s.d1 = {c.d1, -0.13, 0.13};
    tables.crossSections = {{"1.78", "x", c.dyn, c.stat, "2.5", "1.3", "2.4", "2.8"}};
    ASSERT_TRUE(DesignSeal()) << c.name;
    EXPECT_NEAR(s.d3.nom, c.d3, 1e-12) << c.name;
    EXPECT_EQ(s.b1.nom, 2.5) << c.name;
    ExpectDeviations(s.b1, 0, 0.2, c.name);
    ExpectDeviations(s.r1, -0.2, 0.2, c.name);  // root radius 2.8 from the row
  }
}

TEST_F(DesignTest, InnerSealGrooveLiesOutward) {
  s.SealingType = InnerSealing;
  s.d5.nom = 20;
  s.d2.nom = 2.62;
  s.d1 = {19.2, -0.2, 0.2};  // compressed 0.2 .. 4.1 % in the groove
  ASSERT_TRUE(DesignSeal());
  EXPECT_EQ(s.d4.nom, 20);
  EXPECT_DOUBLE_EQ(s.d3.nom, 24.0);  // RoundTo(24.0249, 1)
  ExpectDeviations(s.d4, 0, 0.033, "d4 H8");
  ExpectDeviations(s.d5, -0.041, -0.020, "d5 f7");
  ExpectDeviations(s.d3, 0, 0.052, "d3 H9");

  ResetDesignState();
  s.SealingType = InnerSealing;
  s.d5.nom = 20;
  s.d1 = {19.5, -0.2, 0.2};
  tables.crossSections = {{"1.78", "", "1.42", "1.3", "2.4", "1.3", "2.4", "0.3"}};
  ASSERT_TRUE(DesignSeal());
  EXPECT_NEAR(s.d3.nom, 22.6, 1e-12);
}

TEST_F(DesignTest, AxialSealFromOuterGrooveDiameter) {
  s.SealingType = AxialSealing;
  s.PressureSide = InnerPressure;
  s.d7.nom = 20;
  s.d8.nom = 99;
  ASSERT_TRUE(DesignSeal());
  EXPECT_EQ(s.d8.nom, 15);  // d7 - 2 · b4
  EXPECT_EQ(s.d7.nom, 20);
  ExpectDeviations(s.h, -0.05, 0.05, "h");
  ExpectDeviations(s.d8, -0.11, 0, "d8 h11");
  ExpectDeviations(s.d7, 0, 0.13, "d7 H11");
  // The radial fits are set although the face groove does not use them; d3 keeps its own.
  ExpectDeviations(s.d4, 0, 0.027, "d4 H8");
  ExpectDeviations(s.d5, -0.034, -0.016, "d5 f7");
  ExpectDeviations(s.d3, -0.043, 0, "d3 h9");
  EXPECT_EQ(s.d3.nom, 12.2);
  EXPECT_FALSE(CalcFatal());
  EXPECT_NEAR(s.b1.min, 2.5, 1e-12);
  EXPECT_NEAR(s.b1.max, 2.62, 1e-12);
  // The default depth 2.5 would leave no squeeze: it comes from the band, with ±0.05.
  EXPECT_LT(s.h.nom, 1.78);
  EXPECT_NEAR(s.GrooveDepthInclGap.min, s.h.nom - 0.05, 1e-12);
  EXPECT_NEAR(s.GrooveDepthInclGap.max, s.h.nom + 0.05, 1e-12);
}

TEST_F(DesignTest, AxialSealFromInnerGrooveDiameterWithTableWidth) {
  s.SealingType = AxialSealing;
  s.PressureSide = OuterPressure;
  s.d8.nom = 15;
  s.d7.nom = 99;
  s.d1 = {14.8, -0.2, 0.2};
  tables.crossSections = {{"1.78", "", "1.42", "1.3", "2.4", "1.28", "2.4", "0.3"}};
  ASSERT_TRUE(DesignSeal());
  // d7 = d8 + 2 · b4 from the table's 2.4, widened only as far as the fill needs.
  EXPECT_GE(s.b4.nom, 2.4);
  EXPECT_DOUBLE_EQ(s.d7.nom, 15 + 2 * s.b4.nom);
  // The table depth 1.28 leaves 20 % squeeze, below the band from 22.6 %.
  EXPECT_NE(s.h.nom, 1.28);
  EXPECT_NEAR(s.h.min, s.h.nom - 0.05, 1e-12);
  EXPECT_NEAR(s.h.max, s.h.nom + 0.05, 1e-12);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

TEST_F(DesignTest, ZeroMainDiameterStopsEverySealingType) {
  struct Case {
    int sealing;
    const char* name;
  };
  for (const Case& c :
       {Case{OuterSealing, "outer"}, Case{InnerSealing, "inner"}, Case{AxialSealing, "axial"}}) {
    ResetDesignState();
    tables.finds = 0;
    s.SealingType = c.sealing;
    s.d4.nom = 0;
    s.d5.nom = c.sealing == InnerSealing ? 0 : 15;
    s.d2.ot = 0.5;
    EXPECT_FALSE(DesignSeal()) << c.name;
    EXPECT_TRUE(CalcFatal()) << c.name;
    EXPECT_EQ(Messages().texts, std::vector<std::string>{"Fatal  : d4 = 0 !"}) << c.name;
    EXPECT_EQ(tables.finds, 0) << c.name;
    EXPECT_EQ(s.d3.nom, 12.2) << c.name;
    EXPECT_EQ(s.d2.ot, 0.5) << c.name;
    EXPECT_EQ(s.d4.ot, 0) << c.name;
  }
}

TEST_F(DesignTest, RejectedFitLeavesZeroDeviationsAndGoesOn) {
  s.SealingType = AxialSealing;
  s.d7.nom = 3200;  // beyond the ISO size ranges
  s.d1.nom = 3197;  // an O-ring that reaches d7
  s.d2.ot = 0.5;
  ASSERT_TRUE(DesignSeal());
  EXPECT_TRUE(Shell().Cancelled);
  ExpectDeviations(s.d7, 0, 0, "d7");
  ExpectDeviations(s.d8, 0, 0, "d8");
  EXPECT_EQ(s.d2.ot, 0.08);  // later steps still ran
  EXPECT_FALSE(CalcFatal());
  // Without deviations of d7 and d8 the groove width is exactly the designed one.
  EXPECT_NEAR(s.b1.min, s.b4.nom, 1e-9);
  EXPECT_NEAR(s.b1.max, s.b4.nom, 1e-9);
}

TEST_F(DesignTest, ClassBCrossSectionTolerance) {
  s.ToleranceClass = 1;
  s.d2.nom = 2.62;
  ASSERT_TRUE(DesignSeal());
  ExpectDeviations(s.d2, -0.09, 0.09, "d2");
}

TEST_F(DesignTest, SelectORingTargets) {
  struct Case {
    const char* name;
    int sealing;
    int pressure;
    double d3, d7, d8, d2;
    double target;
    bool stepBack;
  };
  const Case cases[] = {
      {"outer: largest size below the groove", OuterSealing, InnerPressure, 12.3, 20, 15, 1.78,
       12.29877, true},
      {"inner: 2 % above the groove", InnerSealing, InnerPressure, 24, 20, 15, 2.62, 19.24, false},
      // Outside diameter 2 % over d7: 1.02 * 20 - 2 * 1.78.
      {"axial, inner pressure", AxialSealing, InnerPressure, 12.2, 20, 15, 1.78, 16.84, false},
      {"axial, outer pressure", AxialSealing, OuterPressure, 12.2, 20, 15, 1.78, 14.985, false},
  };
  for (const Case& c : cases) {
    ResetDesignState();
    tables.picks.clear();
    s.SealingType = c.sealing;
    s.PressureSide = c.pressure;
    s.d3.nom = c.d3;
    s.d7.nom = c.d7;
    s.d8.nom = c.d8;
    s.d2.nom = c.d2;
    Shell().Cancelled = true;  // left over from a rejected fit
    SelectORing();
    ASSERT_EQ(tables.picks.size(), 1u) << c.name;
    EXPECT_NEAR(tables.picks[0].target, c.target, 1e-12) << c.name;
    EXPECT_EQ(tables.picks[0].d2, c.d2) << c.name;
    EXPECT_EQ(tables.picks[0].stepBack, c.stepBack) << c.name;
    EXPECT_FALSE(tables.picks[0].cancelledBefore) << c.name;
  }
}

TEST_F(DesignTest, SelectORingTakesThePickOver) {
  s.ToleranceClass = 1;
  tables.pick = {"12.42", "1.78", "", "0.13", "0.22"};
  SelectORing();
  EXPECT_EQ(s.d1.nom, 12.42);
  ExpectDeviations(s.d1, -0.22, 0.22, "d1 class B");
  EXPECT_EQ(s.d2.nom, 1.78);
}

TEST_F(DesignTest, RunDesignRedesignsForThePickedORing) {
  tables.pick = {"10.77", "2.62", "", "0.13", "0.2"};
  RunDesign();
  ASSERT_EQ(tables.picks.size(), 1u);
  EXPECT_NEAR(tables.picks[0].target, 12.29877, 1e-12);  // from the first groove, d3 = 12.3
  EXPECT_EQ(tables.picks[0].d2, 1.78);
  // Second pass for d2 = 2.62: RoundTo(15 - 5.24 · (1 - (2 · 28.34 + 12.89) / 300), 1) = 11.0.
  EXPECT_DOUBLE_EQ(s.d3.nom, 11.0);
  EXPECT_EQ(s.d1.nom, 10.77);
  ExpectDeviations(s.d1, -0.13, 0.13, "d1 class A");
  ExpectDeviations(s.d2, -0.08, 0.08, "d2");
  ExpectDeviations(s.d3, -0.043, 0, "d3 h9");
  EXPECT_FALSE(CalcFatal());
  EXPECT_NEAR(s.GrooveDepthInclGap.min, 2.0, 1e-12);
  EXPECT_NEAR(s.GrooveDepthInclGap.max, 2.035, 1e-12);
  EXPECT_EQ(tables.finds, 2);
}

TEST_F(DesignTest, RunDesignDropsTableDepthsOfTheFirstCrossSection) {
  // 1.78 has table depths, 2.62 has none: its groove comes from the formula, not from 1.78's.
  tables.crossSections = {{"1.78", "", "1.42", "1.3", "2.4", "1.3", "2.4", "0.3"}};
  tables.pick = {"10.77", "2.62", "", "0.13", "0.2"};
  RunDesign();
  EXPECT_DOUBLE_EQ(s.d3.nom, 11.0);

  // The same cross-section picked again keeps its depths: 15 - 2 · 1.3.
  ResetDesignState();
  tables.pick = {"11.91", "1.78", "", "0.13", "0.2"};
  RunDesign();
  EXPECT_NEAR(s.d3.nom, 12.4, 1e-12);
}

TEST_F(DesignTest, RunDesignWithCancelledPickKeepsTheORing) {
  RunDesign();
  EXPECT_EQ(tables.picks.size(), 1u);
  EXPECT_EQ(s.d1.nom, 11.89);
  EXPECT_EQ(s.d2.nom, 1.78);
  EXPECT_EQ(tables.finds, 2);  // the second design step still ran
  EXPECT_TRUE(Shell().Cancelled);
}

TEST_F(DesignTest, RunDesignStopsOnZeroMainDiameter) {
  s.d4.nom = 0;
  RunDesign();
  EXPECT_TRUE(tables.picks.empty());
  EXPECT_TRUE(CalcFatal());
  EXPECT_EQ(Messages().texts, std::vector<std::string>{"Fatal  : d4 = 0 !"});
}

TEST_F(DesignTest, TableDepthOnlyWhenItsSqueezeLiesInsideTheBand) {
  // Piston in a 50 mm bore, 3.53 with an O-ring that fits the groove. Dynamic and hydraulic,
  // the vendor depth 3.10 (d3 43.8) leaves 3.2 .. 11.1 % squeeze, below the band from 11.0 %:
  // the depth comes from the band. Static, the depth 2.70 lies inside and stays.
  struct Case {
    const char* name;
    int motion;
    bool tableDepth;
  };
  for (const Case& c : {Case{"dynamic", Dynamic, false}, Case{"static", Static, true}}) {
    ResetDesignState();
    s.MotionType = c.motion;
    s.MediumType = Hydraulic;
    s.d4.nom = 50;
    s.d2.nom = 3.53;
    s.d1 = {42.5, -0.36, 0.36};
    tables.crossSections = {{"3.53", "", "3.10", "2.70", "4.80", "2.70", "5.00", "0.60"}};
    ASSERT_TRUE(DesignSeal()) << c.name;
    const double tableD3 = 50 - 2 * (c.motion == Dynamic ? 3.10 : 2.70);
    EXPECT_EQ(s.d3.nom == tableD3, c.tableDepth) << c.name << " d3 " << s.d3.nom;
    ExpectSqueezeInsideBand(s, c.name);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(s.d3.iso, "h 9");
  }
}

TEST_F(DesignTest, OverfilledGrooveIsWidened) {
  // A width of 1.5 would fill the 1.78 groove to over 100 %; the 0.1 mm step that keeps the
  // largest fill at 85 % is taken, and a sufficient width is never narrowed.
  s.b1.nom = 1.5;
  ASSERT_TRUE(DesignSeal());
  EXPECT_DOUBLE_EQ(s.b1.nom, 2.4);
  EXPECT_LE(s.GrooveFillPct.max, 85);
  ResetDesignState();
  s.b1.nom = 3.3;
  ASSERT_TRUE(DesignSeal());
  EXPECT_DOUBLE_EQ(s.b1.nom, 3.3);
}

TEST_F(DesignTest, UntabledCrossSectionWithoutWidthGetsItsOwnGroove) {
  // 3.1 is in no table: the width and the root radius follow it, the depth comes from the band.
  s.d4.nom = 40;
  s.d2.nom = 3.1;
  s.d1 = {34.5, -0.3, 0.3};
  s.GrooveDepthStat = 1.3;  // left from a tabled cross-section
  s.GrooveDepthDyn = 1.45;
  ForgetGrooveShape(s);
  EXPECT_EQ(s.GrooveDepthStat, 0);
  ASSERT_TRUE(DesignSeal());
  EXPECT_EQ(s.r1.nom, RootRadius(3.1));
  EXPECT_GT(s.b1.nom, 3.1);
  EXPECT_LE(s.GrooveFillPct.max, 85);
  ExpectSqueezeInsideBand(s, "3.1");
}

TEST_F(DesignTest, AxialDepthComesFromTheBand) {
  // The face groove's table depth 1.30 leaves the squeeze of 1.78 below 22.6 %.
  for (int side : {InnerPressure, OuterPressure}) {
    ResetDesignState();
    s.SealingType = AxialSealing;
    s.PressureSide = side;
    s.d7.nom = 40;
    s.d8.nom = 30;
    s.d1 = {side == InnerPressure ? 34.0 : 30.0, -0.3, 0.3};
    tables.crossSections = {{"1.78", "", "1.40", "1.30", "2.40", "1.30", "2.60", "0.30"}};
    ASSERT_TRUE(DesignSeal());
    EXPECT_NE(s.h.nom, 1.30);
    EXPECT_NEAR(s.h.min, s.h.nom - 0.05, 1e-12);
    EXPECT_NEAR(s.h.max, s.h.nom + 0.05, 1e-12);
    // The band is narrower than the squeeze range of any depth: the depth that keeps both ends
    // nearest to it leaves warnings at most.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  }
}

TEST_F(DesignTest, FaceGrooveForARingShortOfD7UnderInnerPressure) {
  // Inner pressure, d7 15, the 6.90 x 2.65 O-ring (outside diameter 12.2, far short of d7): it
  // is stretched over d8 in the table width 3.80 (d8 7.4) by up to 9.3 % ("el > 8 %" error);
  // the depth and width searched together find a groove without an error, and the check warns
  // that the O-ring does not reach the wall the pressure pushes it onto.
  s.SealingType = AxialSealing;
  s.PressureSide = InnerPressure;
  s.d7.nom = 15;
  s.d2.nom = 2.65;
  s.d1 = {6.90, -0.13, 0.13};
  s.b1.nom = 0;
  tables.crossSections = {{"2.65", "", "2.10", "2.00", "3.60", "2.00", "3.80", "0.30"}};
  ASSERT_TRUE(DesignSeal());
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  EXPECT_GT(s.b4.nom, 3.8);
  EXPECT_LE(s.ElongationPct.max, s.ElongationAdmPct.max);
  EXPECT_LE(s.GrooveFillPct.max, 90);
  const std::vector<std::string>& m = Messages().texts;
  EXPECT_NE(std::find(m.begin(), m.end(), "Warnung: cp <= 0 % (d7)"), m.end());
}

TEST_F(DesignTest, SelectORingOpensTheTableOnTheProposal) {
  // Groove 11.3: the proposal is the 10.82 of the size list; the user picks another one.
  s.d3.nom = 11.3;
  s.d3.ut = -0.043;
  tables.sizes = test::ReadTableSource("oring");
  tables.pick = {"9.25", "1.78", "", "0.13", "0.18"};
  SelectORing();
  EXPECT_TRUE(tables.picks.empty());
  ASSERT_EQ(tables.picksAt.size(), 1u);
  EXPECT_EQ(tables.picksAt[0].target, 10.82);
  EXPECT_EQ(tables.picksAt[0].d2, 1.78);
  EXPECT_EQ(s.d1.nom, 9.25);  // the user still chooses
}

// The user picks from the size table: it opens on a size of the series and cross-section the
// user chose, even where only the other series' twin would fit the groove (the check then says
// so). A new case's defaults: bore 15, ISO 3601-1 (inch-based), 1.78.
TEST_F(DesignTest, TheUsersPickOpensOnTheChosenCrossSection) {
  test::ShippedTablesInMemory shipped;
  ScopedORingTableAccess shippedScope(shipped);
  struct Case {
    double d4;
    double d2;
  };
  for (const Case c : {Case{15, 1.78}, Case{50, 3.53}, Case{44, 1.80}}) {
    ResetDesignState();
    ASSERT_EQ(s.ORingSeries, 0);
    s.d4.nom = c.d4;
    s.d2.nom = c.d2;
    shipped.picks.clear();
    RunDesign(ORingChoice::User);
    ASSERT_EQ(shipped.picks.size(), 1u) << c.d4;
    EXPECT_EQ(shipped.picks[0].d2, c.d2) << c.d4;
  }
}

TEST_F(DesignTest, ProposedDesignTakesTheProposalWithoutAsking) {
  // The piston: 50 mm bore, dynamic, hydraulic, 3.53, with the shipped tables.
  test::ShippedTablesInMemory shipped;
  ScopedORingTableAccess shippedScope(shipped);
  s.MotionType = Dynamic;
  s.MediumType = Hydraulic;
  s.d4.nom = 50;
  s.d2.nom = 3.53;
  RunDesign(ORingChoice::Proposed);
  EXPECT_TRUE(shipped.picks.empty());
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  // A size of the case's own series passes (with warnings at most): the series is kept.
  EXPECT_EQ(s.d2.nom, 3.53);
  EXPECT_GE(s.SqueezePct.min, 0.9 * s.SqueezeAdmPct.min);
  EXPECT_LE(s.SqueezePct.max, 1.15 * s.SqueezeAdmPct.max);
  EXPECT_GE(s.ElongationPct.min, 0.35);
  EXPECT_LE(s.ElongationPct.max, s.ElongationAdmPct.max);
  EXPECT_LE(s.GrooveFillPct.max, 85);
}

}  // namespace
}  // namespace rg4
