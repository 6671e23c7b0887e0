#include "core/dialogs/dimension_fields.h"

#include <gtest/gtest.h>

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/seal/check_calculation.h"
#include "core/seal/oring_tables.h"
#include "fake_input_dialogs.h"

namespace rg4 {
namespace {

class DimensionFieldsTest : public testing::Test {
 protected:
  DesignState& s = Design();
};

TEST_F(DimensionFieldsTest, GrooveRowsAreTakenFromTheGroupOfTheSealingType) {
  struct Case {
    int sealingType;
    const char* taken;    // suffix of the visible groove rows
    const char* ignored;  // suffix of the hidden ones
  };
  for (const Case c : {Case{OuterSealing, "", "z"}, Case{InnerSealing, "z", ""}}) {
    SCOPED_TRACE(c.sealingType);
    ResetDesignState();
    s.SealingType = c.sealingType;
    DimensionFields f = FillDimensionFields(s);
    ASSERT_FALSE(f.axial);
    EXPECT_EQ(f.row(std::string("d3") + c.ignored).nom, "12.2");  // both groups start filled
    f.row(std::string("d3") + c.taken).nom = "13";
    f.row(std::string("b1") + c.taken).nom = "3";
    f.row(std::string("r1") + c.taken).nom = "0.6";
    f.row(std::string("d3") + c.ignored).nom = "99";
    f.row(std::string("b1") + c.ignored).nom = "99";
    f.row(std::string("r1") + c.ignored).nom = "99";
    TakeOverDimensionFields(f, s);
    EXPECT_EQ(s.d3.nom, 13);
    EXPECT_EQ(s.b1.nom, 3);
    EXPECT_EQ(s.r1.nom, 0.6);
  }
}

TEST_F(DimensionFieldsTest, OpeningDropsTableGrooveDepthsAndEvaluatesFits) {
  s.GrooveDepthDyn = 1.2;
  s.GrooveDepthStat = 1.3;
  const DimensionFields f = OpenDimensionFields(s);
  EXPECT_EQ(s.GrooveDepthDyn, 0);
  EXPECT_EQ(s.GrooveDepthStat, 0);
  // The fit texts of the start case fill and lock their rows as the change events would.
  EXPECT_EQ(f.row("d4").ot, "0.027");
  EXPECT_EQ(f.row("d5").ut, "-0.034");
  EXPECT_EQ(f.row("d3").ut, "-0.043");
  EXPECT_TRUE(f.row("d4").locked);
  // Class A locks the O-ring deviations at the class values.
  EXPECT_TRUE(f.row("d1").locked);
  EXPECT_EQ(f.row("d1").ot, "0.15");
}

TEST_F(DimensionFieldsTest, AxialFieldsRoundTrip) {
  s.SealingType = AxialSealing;
  s.d7.iso = "H11";
  DimensionFields f = FillDimensionFields(s);
  ASSERT_TRUE(f.axial);
  EXPECT_EQ(f.rows.count("d4"), 0u);
  EXPECT_EQ(f.row("d7").ot, "0.13");  // H11 at 20
  EXPECT_FALSE(f.row("d8").locked);   // no fit
  f.row("h").nom = "1.9";
  f.row("d8").ut = "-0.1";
  f.toleranceClass = 1;
  TakeOverDimensionFields(f, s);
  EXPECT_EQ(s.h.nom, 1.9);
  EXPECT_EQ(s.d8.ut, -0.1);
  EXPECT_EQ(s.d7.iso, "H11");
  EXPECT_EQ(s.ToleranceClass, 1);
}

TEST_F(DimensionFieldsTest, FitTextLocksAndUnlocksTheDeviations) {
  s.d4.iso = "";
  DimensionFields f = FillDimensionFields(s);
  FieldRow& d4 = f.row("d4");
  d4.ut = "-0.5";
  d4.ot = "0.5";
  EXPECT_FALSE(d4.locked);

  d4.iso = "H";  // one character: still typing, nothing changes
  ApplyFitRule(f, "d4");
  EXPECT_EQ(d4.ut, "-0.5");
  EXPECT_FALSE(d4.locked);

  d4.iso = "H8";
  ApplyFitRule(f, "d4");
  EXPECT_EQ(d4.ut, "0");
  EXPECT_EQ(d4.ot, "0.027");
  EXPECT_TRUE(d4.locked);
  EXPECT_EQ(d4.iso, "H8");  // the field keeps the text as typed

  d4.iso = "";
  ApplyFitRule(f, "d4");
  EXPECT_FALSE(d4.locked);
  EXPECT_EQ(d4.ot, "0.027");  // the last deviations stay
}

// The deviations of a fit depend on the size: a new nominal evaluates the fit again.
TEST_F(DimensionFieldsTest, ANewNominalEvaluatesTheFitAgain) {
  DimensionFields f = FillDimensionFields(s);
  FieldRow& d4 = f.row("d4");
  d4.nom = "15";
  d4.iso = "H8";
  ApplyFitRule(f, "d4");
  EXPECT_EQ(d4.ot, "0.027");
  for (const char* typing : {"", "5", "50"}) {  // "" and "5" on the way to "50"
    d4.nom = typing;
    ApplyNominalRule(f, "d4");
  }
  EXPECT_EQ(d4.ut, "0");
  EXPECT_EQ(d4.ot, "0.039");
  EXPECT_TRUE(d4.locked);

  d4.iso = "";  // without a fit the typed deviations stay
  ApplyFitRule(f, "d4");
  d4.ot = "0.5";
  d4.nom = "80";
  ApplyNominalRule(f, "d4");
  EXPECT_EQ(d4.ot, "0.5");
}

TEST_F(DimensionFieldsTest, RejectedFitIsReportedWithoutCancelling) {
  DimensionFields f = FillDimensionFields(s);
  f.row("d4").iso = "Hx";
  ApplyFitRule(f, "d4");
  EXPECT_EQ(f.fitMessage, "ung\x81ltige ISO-Toleranz");
  EXPECT_EQ(MessageText(1), "ung\x81ltige ISO-Toleranz");
  EXPECT_EQ(f.row("d4").ut, "0");
  EXPECT_EQ(f.row("d4").ot, "0");
  EXPECT_FALSE(Shell().Cancelled);
  f.row("d4").iso = "H7";
  ApplyFitRule(f, "d4");
  EXPECT_EQ(f.fitMessage, "");
}

TEST_F(DimensionFieldsTest, ToleranceClassRules) {
  DimensionFields f = FillDimensionFields(s);  // d1 11.89, d2 1.78, class A
  f.toleranceClass = FreeToleranceClass;
  ApplyClassRule(f);
  EXPECT_FALSE(f.row("d1").locked);
  EXPECT_FALSE(f.row("d2").locked);
  f.row("d2").ut = "-0.3";
  f.row("d2").ot = "0.01";
  ApplyClassRule(f);  // a changed nominal keeps typed deviations under ".."
  EXPECT_EQ(f.row("d2").ut, "-0.3");

  struct Case {
    int cls;
    const char *d1ut, *d1ot, *d2ut, *d2ot;
  };
  for (const Case c :
       {Case{0, "-0.15", "0.15", "-0.08", "0.08"}, Case{1, "-0.2", "0.2", "-0.08", "0.08"}}) {
    SCOPED_TRACE(c.cls);
    f.toleranceClass = c.cls;
    ApplyClassRule(f);
    EXPECT_TRUE(f.row("d1").locked);
    EXPECT_EQ(f.row("d1").ut, c.d1ut);
    EXPECT_EQ(f.row("d1").ot, c.d1ot);
    EXPECT_EQ(f.row("d2").ut, c.d2ut);
    EXPECT_EQ(f.row("d2").ot, c.d2ot);
  }
  // The class follows the nominal typed: d2 3.16 lies in the 0.10 row.
  f.row("d2").nom = "3.16";
  ApplyClassRule(f);
  EXPECT_EQ(f.row("d2").ot, "0.1");
  SetClassDeviations(f, "d1", 0);  // hidden "<A" beside d1
  EXPECT_EQ(f.row("d1").ot, "0.15");
}

TEST_F(DimensionFieldsTest, RadialDefaultButtons) {
  DimensionFields f = FillDimensionFields(s);
  f.row("d4").nom = "40";
  f.row("d4").iso = "";
  ASSERT_TRUE(PressDefault(f, "Button_d4"));
  EXPECT_EQ(f.row("d4").iso, "H8");
  EXPECT_EQ(f.row("d4").ot, "0.039");  // H8 at 40, locked
  ASSERT_TRUE(PressDefault(f, "Button_d5"));
  EXPECT_EQ(f.row("d5").nom, "40");
  EXPECT_EQ(f.row("d5").iso, "f7");
  EXPECT_EQ(f.row("d5").ut, "-0.05");
  ASSERT_TRUE(PressDefault(f, "Button_d3z"));
  EXPECT_EQ(f.row("d3z").iso, "H9");
  ASSERT_TRUE(PressDefault(f, "Button_b1z"));
  EXPECT_EQ(f.row("b1z").ut, "0");
  EXPECT_EQ(f.row("b1z").ot, "0.2");
  EXPECT_FALSE(PressDefault(f, "Button_h1"));  // an axial button

  struct Case {
    const char* d2;
    const char *ut, *ot, *nom;
  };
  for (const Case c : {Case{"2.65", "-0.1", "+0.1", "0.3"}, Case{"2.66", "-0.2", "+0.2", "0.6"}}) {
    SCOPED_TRACE(c.d2);
    f.row("d2").nom = c.d2;
    ASSERT_TRUE(PressDefault(f, "Button_r1"));
    EXPECT_EQ(f.row("r1").ut, c.ut);
    EXPECT_EQ(f.row("r1").ot, c.ot);
    EXPECT_EQ(f.row("r1").nom, c.nom);
  }
}

TEST_F(DimensionFieldsTest, AxialDefaultButtons) {
  s.SealingType = AxialSealing;
  DimensionFields f = FillDimensionFields(s);
  f.row("d2").nom = "2";
  f.row("r1").nom = "9";
  ASSERT_TRUE(PressDefault(f, "Button_h1"));
  EXPECT_EQ(f.row("h").nom, "1.54");
  ASSERT_TRUE(PressDefault(f, "Button_h1tol"));
  EXPECT_EQ(f.row("h").ut, "-0.05");
  EXPECT_EQ(f.row("h").ot, "+0.05");
  ASSERT_TRUE(PressDefault(f, "Button_r1tol"));  // deviations only
  EXPECT_EQ(f.row("r1").ot, "+0.1");
  EXPECT_EQ(f.row("r1").nom, "9");
  ASSERT_TRUE(PressDefault(f, "Button_r1"));  // nominal only
  EXPECT_EQ(f.row("r1").nom, "0.3");
  ASSERT_TRUE(PressDefault(f, "Button_d8"));
  EXPECT_EQ(f.row("d8").iso, "h11");
  EXPECT_TRUE(f.row("d8").locked);
  EXPECT_FALSE(PressDefault(f, "Button_d4"));
}

// Switching units shows other texts but never changes the design: every dimension of every
// sealing type comes back to the same millimetres, after one switch (OK in inches) and after two.
TEST_F(DimensionFieldsTest, UnitToggleKeepsEveryDimensionExact) {
  const auto set = [](auto& dim, double nom, double ut, double ot) {
    dim.nom = nom;
    dim.ut = ut;
    dim.ot = ot;
  };
  const auto fill = [&set](DesignState& d) {
    set(d.d1, 11.89, -0.19, 0.19);
    set(d.d2, 1.78, -0.08, 0.08);
    set(d.b1, 5.0, 0, 0.2);
    set(d.r1, 0.6, -0.1, 0.1);
    set(d.d3, 12.2, -0.043, 0);
    set(d.d4, 18, 0, 0.027);  // 18 mm shown as 0.7087 in would read back above 18
    set(d.d5, 17.97, -0.016, -0.034);
    set(d.d7, 20.3, 0, 0.13);
    set(d.d8, 15.1, -0.11, 0);
    set(d.h, 1.37, -0.05, 0.05);
    d.d3.iso = d.d4.iso = d.d5.iso = d.d7.iso = d.d8.iso = "";
    d.ToleranceClass = FreeToleranceClass;  // deviations as given, not from the class
  };
  const auto same = [](const auto& a, const auto& b, const char* name) {
    EXPECT_EQ(a.nom, b.nom) << name;
    EXPECT_EQ(a.ut, b.ut) << name;
    EXPECT_EQ(a.ot, b.ot) << name;
  };
  for (const int sealingType : {OuterSealing, InnerSealing, AxialSealing}) {
    for (const int toggles : {1, 2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << "type " << sealingType << ", toggles " << toggles);
      Config().UnitSystem = 0;
      ResetDesignState();
      s.SealingType = sealingType;
      fill(s);
      const DesignState before = s;
      DimensionFields f = FillDimensionFields(s);
      for (int i = 0; i < toggles; ++i) ToggleUnitSystem(f, s);
      TakeOverDimensionFields(f, s);  // OK in whichever unit is shown now
      for (const char* name : {"d1", "d2", "b1", "r1", "h"}) {
        const auto pick = [name](const DesignState& d) {
          const std::string n = name;
          return n == "d1" ? d.d1 : n == "d2" ? d.d2 : n == "b1" ? d.b1 : n == "r1" ? d.r1 : d.h;
        };
        if (sealingType == AxialSealing && std::string(name) == "b1") continue;  // not shown
        if (sealingType != AxialSealing && std::string(name) == "h") continue;
        same(pick(s), pick(before), name);
      }
      if (sealingType == AxialSealing) {
        same(s.d7, before.d7, "d7");
        same(s.d8, before.d8, "d8");
      } else {
        same(s.d3, before.d3, "d3");
        same(s.d4, before.d4, "d4");
        same(s.d5, before.d5, "d5");
      }
    }
  }
  Config().UnitSystem = 0;
}

TEST_F(DimensionFieldsTest, UnitToggleShowsTheOtherUnitAndReadsWhatTheUserTypes) {
  s.d4.iso = "";
  DimensionFields f = FillDimensionFields(s);
  ToggleUnitSystem(f, s);
  EXPECT_EQ(Config().UnitSystem, 1);
  EXPECT_EQ(f.row("d4").nom, "0.5906");
  f.row("d5").nom = "0.5";  // typed in inches
  ToggleUnitSystem(f, s);
  EXPECT_EQ(Config().UnitSystem, 0);
  EXPECT_EQ(f.row("d4").nom, "15");
  EXPECT_EQ(s.d4.nom, 15);  // not 0.5906 * 25.4
  EXPECT_DOUBLE_EQ(s.d5.nom, 12.7);
  // Default texts are put in as they are: 0.2 means 0.2 in while inch is shown.
  ToggleUnitSystem(f, s);
  ASSERT_TRUE(PressDefault(f, "Button_b1"));
  TakeOverDimensionFields(f, s);
  EXPECT_NEAR(s.b1.ot, 0.2 * 25.4, 1e-9);
  Config().UnitSystem = 0;
}

// A fit shown in inches keeps the deviations of its real size: 18 mm is the top of its ISO
// range, and its inch text (0.7087 in = 18.00098 mm) would fall into the next one.
TEST_F(DimensionFieldsTest, FitsInInchesBelongToTheExactSize) {
  s.d4.nom = 18;
  s.d4.iso = "H8";
  Config().UnitSystem = 0;
  const std::string metric = FillDimensionFields(s).row("d4").ot;
  DimensionFields f = FillDimensionFields(s);
  ToggleUnitSystem(f, s);
  ApplyFitRule(f, "d4");
  TakeOverDimensionFields(f, s);
  EXPECT_EQ(s.d4.nom, 18);
  EXPECT_DOUBLE_EQ(s.d4.ot, 0.027);  // H8 over 10 up to 18 mm
  EXPECT_EQ(metric, "0.027");
  Config().UnitSystem = 0;
}

TEST_F(DimensionFieldsTest, NonsenseReadsAsZeroAndTheCheckReportsIt) {
  DimensionFields f = FillDimensionFields(s);
  f.row("d4").nom = "abc";
  f.row("d2").nom = "1,,2";
  TakeOverDimensionFields(f, s);
  EXPECT_EQ(s.d4.nom, 0);
  EXPECT_EQ(s.d2.nom, 0);
  CheckCalculation();
  EXPECT_TRUE(CalcFatal());
  EXPECT_GT(MessageCount(), 0u);
}

TEST_F(DimensionFieldsTest, FitPickerFillsTheRowOrChangesNothing) {
  test::FakeInputDialogs dialogs;
  test::ScopedInputDialogs scope(dialogs);
  DimensionFields f = FillDimensionFields(s);
  const FieldRow before = f.row("d5");
  PickFitForRow(f, "d5");  // no answer: cancelled
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(f.row("d5").iso, before.iso);
  EXPECT_EQ(f.row("d5").nom, before.nom);

  int kind = 0;
  std::string given;
  dialogs.tolerance = [&](int k, std::string& fit, double& nominal) {
    kind = k;
    given = fit + "@" + std::to_string(nominal);
    fit = "g6";
    nominal = 20;
  };
  PickFitForRow(f, "d5");
  EXPECT_EQ(given, "f7@15.000000");
  EXPECT_EQ(kind, 1);  // shaft positions for a shaft
  EXPECT_EQ(f.row("d5").nom, "20");
  EXPECT_EQ(f.row("d5").iso, "g6");
  EXPECT_EQ(f.row("d5").ut, "-0.02");  // g6 at 20, not at 15
  EXPECT_EQ(f.row("d5").ot, "-0.007");
  PickFitForRow(f, "d4");
  EXPECT_EQ(kind, 2);  // hole positions for the bore
}

// The table the user browses: takes a fixed cross-section row over, or cancels.
class FakeTables : public ORingTableAccess {
 public:
  bool cancel = false;
  std::vector<int> shown;
  bool FindInTable(int) override { return false; }
  void PickFromTable(int no, bool pick) override {
    shown.push_back(no);
    EXPECT_TRUE(pick);
    if (cancel) {
      Shell().Cancelled = true;
      return;
    }
    TakeOverTableRow(no, {"2.62", "", "2.0", "2.1", "3.6", "2.0", "3.6", "0.6"});
  }
  void PickORingNear(double, double, bool) override {}
  std::vector<std::string> AllCrossSections() override { return {}; }
};

TEST_F(DimensionFieldsTest, TableButtonTakesOverFirstEvenWhenCancelled) {
  FakeTables tables;
  ScopedORingTableAccess scope(tables);
  DimensionFields f = FillDimensionFields(s);
  f.row("d4").nom = "33";
  PickTableForFields(f, CrossSectionTable);
  EXPECT_EQ(s.d2.nom, 2.62);
  EXPECT_EQ(f.row("d2").nom, "2.62");
  EXPECT_EQ(f.row("b1").nom, "3.6");
  EXPECT_EQ(f.row("d4").nom, "33");

  tables.cancel = true;
  f.row("d4").nom = "44";
  f.row("d2").nom = "3.53";
  PickTableForFields(f, CrossSectionTable2);
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(s.d4.nom, 44);  // taken over before the table opened
  EXPECT_EQ(f.row("d2").nom, "3.53");
  EXPECT_EQ(tables.shown, (std::vector<int>{1, 4}));
}

TEST_F(DimensionFieldsTest, DesignButtonRefillsOnlyAfterADesign) {
  test::FakeInputDialogs dialogs;
  test::ScopedInputDialogs scope(dialogs);
  DimensionFields f = FillDimensionFields(s);
  f.row("d4").nom = "77";  // typed, not taken over by the design button
  DesignFromDimensions(f);
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(f.row("d4").nom, "77");
  dialogs.design = [] { Design().d4.nom = 30; };
  DesignFromDimensions(f);
  EXPECT_EQ(f.row("d4").nom, "30");
}

}  // namespace
}  // namespace rg4
