#include "core/app/input_sequence.h"

#include <gtest/gtest.h>

#include "../dialogs/fake_input_dialogs.h"
#include "../util/scratch_folder.h"
#include "core/app/data_file.h"
#include "core/app/input_history.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/dialogs/design_fields.h"
#include "core/dialogs/dimension_fields.h"
#include "core/dialogs/drawing_titles.h"
#include "core/seal/oring_tables.h"

namespace rg4 {
namespace {

using Calls = std::vector<std::string>;
const char* const kSentinel = "Warnung: vorher";

// The size table offers one O-ring: d1 17.86, d2 2.62, class tolerances 0.17 (A) and 0.24 (B).
class SizeTable : public ORingTableAccess {
 public:
  std::vector<double> targets;
  bool FindInTable(int) override { return false; }
  void PickFromTable(int, bool) override {}
  void PickORingNear(double target, double, bool) override {
    targets.push_back(target);
    TakeOverSizeRow({"17.86", "2.62", "", "0.17", "0.24"}, Design().ToleranceClass);
  }
  std::vector<std::string> AllCrossSections() override { return {}; }
};

// A user who answers every dialog of a new inner seal on a 20 mm shaft.
class InputSequenceTest : public testing::Test {
 protected:
  InputSequenceTest() {
    dialogs.titles = [] { StoreDrawingTitles({"Kolbenstange", "KS-20", "", "", ""}); };
    dialogs.application = [] {
      Design().SealingType = InnerSealing;
      Design().MotionType = Dynamic;
      Design().MediumType = Hydraulic;
    };
    dialogs.design = [] {
      DesignFields f = FillDesignFields(Design());
      f.mainDiameter = "20";
      f.crossSection = "2.62";
      ConfirmDesign(f);
    };
    dialogs.dimensions = [] {
      DimensionFields f = OpenDimensionFields(Design());
      f.row("d3z").iso = "H8";
      ApplyFitRule(f, "d3z");
      TakeOverDimensionFields(f, Design());
      Shell().Cancelled = false;
    };
    Shell().CurrentFileName = "alt";
    AddMessage(kSentinel);
  }

  test::FakeInputDialogs dialogs;
  test::ScopedInputDialogs scope{dialogs};
  SizeTable table;
  ScopedORingTableAccess tableScope{table};
};

TEST_F(InputSequenceTest, NewCaseRunsEveryDialogAndCalculates) {
  NewCase();
  const DesignState& s = Design();
  EXPECT_EQ(dialogs.calls, (Calls{"titles", "application", "design", "dimensions"}));
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_TRUE(Shell().Modified);
  EXPECT_EQ(Shell().CurrentFileName, "");
  EXPECT_EQ(s.DrawingHeader, "Kolbenstange  Zeichn.Nr.: KS-20");
  EXPECT_EQ(s.SealingType, InnerSealing);
  EXPECT_EQ(s.MotionType, Dynamic);
  // The design: bore equals shaft, the groove outward, the O-ring picked near 1.02·d3 - 2·d2.
  EXPECT_EQ(s.d5.nom, 20);
  EXPECT_EQ(s.d4.nom, 20);
  ASSERT_EQ(table.targets.size(), 1u);
  EXPECT_NEAR(table.targets[0], 1.02 * s.d3.nom - 2 * 2.62, 1e-9);
  EXPECT_EQ(s.d1.nom, 17.86);
  // Class A in the dimension dialog sets the d1 tolerance of the table, not the size row's.
  EXPECT_EQ(s.d1.ot, 0.2);
  EXPECT_EQ(s.d2.nom, 2.62);
  // The dimension dialog's fit for the housing groove, and the final calculation on it.
  EXPECT_EQ(s.d3.iso, "H8");
  EXPECT_NEAR(s.d3.max - s.d3.nom, 0.033, 1e-9);
  EXPECT_FALSE(CalcFatal());
  for (std::size_t i = 1; i <= MessageCount(); ++i) EXPECT_NE(MessageText(i), kSentinel);
  EXPECT_GT(s.SqueezePct.min, 0);
}

TEST_F(InputSequenceTest, CancelStopsTheSequenceAtThatStepAndGivesBackTheCase) {
  struct Case {
    const char* cancelled;
    Calls calls;
  };
  const Case cases[] = {
      {"titles", {"titles"}},
      {"application", {"titles", "application"}},
      {"design", {"titles", "application", "design"}},
      {"dimensions", {"titles", "application", "design", "dimensions"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancelled);
    test::FakeInputDialogs d = dialogs;
    d.calls.clear();
    std::string step = c.cancelled;
    (step == "titles"        ? d.titles
     : step == "application" ? d.application
     : step == "design"      ? d.design
                             : d.dimensions) = nullptr;
    SetInputDialogs(&d);
    ResetDesignState();
    ClearMessages();
    AddMessage(kSentinel);
    Shell().Modified = false;
    NewCase();
    EXPECT_EQ(d.calls, c.calls);
    EXPECT_TRUE(Shell().Cancelled);
    EXPECT_FALSE(Shell().Modified);
    // The case before, under its file name, with its own results and messages.
    EXPECT_TRUE(SameInputs(Design(), DesignState{}));
    EXPECT_EQ(Shell().CurrentFileName, "alt");
    EXPECT_NE(MessageText(1), kSentinel);
  }
}

TEST_F(InputSequenceTest, EditCommandsRecalculateUnlessCancelled) {
  struct Case {
    void (*command)();
    const char* dialog;
    bool recalculates;
  };
  const Case cases[] = {
      {EditTextCommand, "titles", false},
      {EditApplicationCommand, "application", true},
      {EditDesignCommand, "design", true},
      {RecalculationCommand, "dimensions", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    for (bool cancel : {true, false}) {
      test::FakeInputDialogs d;
      std::function<void()> ok = [] {};
      (std::string(c.dialog) == "titles"        ? d.titles
       : std::string(c.dialog) == "application" ? d.application
       : std::string(c.dialog) == "design"      ? d.design
                                                : d.dimensions) = cancel ? nullptr : ok;
      SetInputDialogs(&d);
      ClearMessages();
      AddMessage(kSentinel);
      Shell().Modified = false;
      Shell().Cancelled = true;  // a command starts clean
      c.command();
      EXPECT_EQ(d.calls, Calls{c.dialog});
      EXPECT_EQ(Shell().Cancelled, cancel);
      EXPECT_EQ(Shell().Modified, !cancel);
      EXPECT_EQ(MessageText(1) == kSentinel, cancel || !c.recalculates) << "cancel " << cancel;
    }
  }
}

TEST_F(InputSequenceTest, NewCaseStartsFromTheTemplate) {
  test::ScratchFolder folder;
  DesignState t;
  t.d7.nom = 33;
  t.DrawingRemark1 = "Vorlage";
  folder.Write("null.rg4", ComposeDataFile(t));
  Shell().CurrentDir = folder.path() + "/";
  // The case right after the template was loaded, as the first dialog sees it.
  DesignState seen;
  std::string nameSeen = "?";
  dialogs.titles = [&] {
    seen = Design();
    nameSeen = Shell().CurrentFileName;
    Shell().Cancelled = true;
  };
  NewCase();
  EXPECT_EQ(seen.d7.nom, 33);
  EXPECT_EQ(seen.DrawingRemark1, "Vorlage");
  EXPECT_EQ(nameSeen, "");
}

TEST(InputSequenceHeadlessTest, WithoutDialogsEveryCommandCancels) {
  NewCase();
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_FALSE(Shell().Modified);
  RecalculationCommand();
  EXPECT_TRUE(Shell().Cancelled);
  std::string fit = "H8";
  double nominal = 15;
  CurrentInputDialogs().PickTolerance(1, fit, nominal);
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(fit, "H8");
}

}  // namespace
}  // namespace rg4
