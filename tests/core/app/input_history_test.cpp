#include "core/app/input_history.h"

#include <gtest/gtest.h>

#include "../dialogs/fake_input_dialogs.h"
#include "core/app/commands.h"
#include "core/app/input_sequence.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/seal/check_calculation.h"

namespace rg4 {
namespace {

// A case whose bore is d4.
DesignState WithBore(double d4) {
  DesignState s;
  s.d4.nom = d4;
  return s;
}

double BoreOf(const DesignState* s) {
  return s ? s->d4.nom : -1;
}

TEST(InputHistory, UndoAndRedoStepThroughTheRecordedStates) {
  InputHistory h;
  h.Start(WithBore(10), true);
  EXPECT_FALSE(h.CanUndo());
  EXPECT_EQ(h.Undo(), nullptr);
  h.Record(WithBore(11));
  h.Record(WithBore(12));
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(BoreOf(h.Undo()), 11);
  EXPECT_EQ(BoreOf(h.Undo()), 10);
  EXPECT_EQ(h.Undo(), nullptr);
  EXPECT_EQ(BoreOf(h.Redo()), 11);
  EXPECT_EQ(BoreOf(h.Redo()), 12);
  EXPECT_EQ(h.Redo(), nullptr);
}

TEST(InputHistory, ANewChangeAfterUndoDropsTheRedoBranch) {
  InputHistory h;
  h.Start(WithBore(10), false);
  h.Record(WithBore(11));
  h.Record(WithBore(12));
  h.Undo();
  h.Undo();
  h.Record(WithBore(20));
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(h.Size(), 2u);
  EXPECT_EQ(BoreOf(h.Undo()), 10);
  EXPECT_EQ(BoreOf(h.Redo()), 20);
}

TEST(InputHistory, OnlyChangedInputsMakeAStep) {
  InputHistory h;
  h.Start(WithBore(10), false);
  DesignState sameInputs = WithBore(10);
  sameInputs.Gap = {1, 2};  // a result, not an input
  h.Record(sameInputs);
  EXPECT_FALSE(h.CanUndo());
  // Every kind of input counts: a fit, a selection, a drawing text, a taken-over groove depth.
  const std::function<void(DesignState&)> changes[] = {
      [](DesignState& s) { s.d5.iso = "g6"; },
      [](DesignState& s) { s.b1.ot = 0.3; },
      [](DesignState& s) { s.MotionType = Dynamic; },
      [](DesignState& s) { s.DrawingRemark2 = "x"; },
      [](DesignState& s) { s.GrooveDepthStat = 2; },
      [](DesignState& s) { s.h.ut = -0.1; },
  };
  for (const auto& change : changes) {
    DesignState s = WithBore(10);
    change(s);
    EXPECT_FALSE(SameInputs(s, WithBore(10)));
  }
}

TEST(InputHistory, KeepsAHundredStepsDroppingTheOldest) {
  InputHistory h;
  h.Start(WithBore(0), true);
  for (int i = 1; i <= 130; ++i) h.Record(WithBore(i));
  EXPECT_EQ(h.Size(), InputHistory::Capacity);
  int steps = 0;
  const DesignState* s = nullptr;
  while (const DesignState* back = h.Undo()) {
    s = back;
    ++steps;
  }
  EXPECT_EQ(steps, 100);
  EXPECT_EQ(BoreOf(s), 30);
  // The saved state went with the oldest ones: no state is the file's any more.
  EXPECT_FALSE(h.AtSavedState());
}

TEST(InputHistory, KnowsTheStateTheFileHolds) {
  InputHistory h;
  h.Start(WithBore(10), true);
  EXPECT_TRUE(h.AtSavedState());
  h.Record(WithBore(11));
  EXPECT_FALSE(h.AtSavedState());
  h.Undo();
  EXPECT_TRUE(h.AtSavedState());
  // Saved at 11, then back and a different change: 11 is gone with the redo branch.
  h.Redo();
  h.MarkSaved();
  h.Undo();
  h.Record(WithBore(12));
  EXPECT_FALSE(h.AtSavedState());
  h.Undo();
  EXPECT_FALSE(h.AtSavedState());
  // A new case that was never saved.
  h.Start(WithBore(1), false);
  EXPECT_FALSE(h.AtSavedState());
}

// The commands with scripted dialogs: each confirmed dimension dialog sets the next bore.
class UndoCommands : public testing::Test {
 protected:
  UndoCommands() {
    dialogs_.dimensions = [this] { Design().d4.nom = bores_[next_++]; };
    SetPlatform(&platform_);
    CheckCalculation();
    StartInputHistory();
  }
  ~UndoCommands() override { SetPlatform(nullptr); }

  std::vector<double> bores_{16, 17, 18};
  std::size_t next_ = 0;
  test::FakeInputDialogs dialogs_;
  test::ScopedInputDialogs scope_{dialogs_};
  HeadlessPlatform platform_;
};

TEST_F(UndoCommands, UndoRestoresTheInputsRecalculatesAndFollowsTheSavedState) {
  const double gapAt15 = Design().Gap.max;
  RecalculationCommand();
  RecalculationCommand();
  EXPECT_EQ(Design().d4.nom, 17);
  EXPECT_TRUE(Shell().Modified);

  UndoCommand();
  EXPECT_EQ(Design().d4.nom, 16);
  EXPECT_TRUE(Shell().Modified);
  UndoCommand();
  EXPECT_EQ(Design().d4.nom, 15);
  EXPECT_EQ(Design().Gap.max, gapAt15);  // the results are those of the inputs again
  EXPECT_FALSE(Shell().Modified);        // back at the state the file holds
  UndoCommand();                         // nothing further back
  EXPECT_EQ(Design().d4.nom, 15);

  RedoCommand();
  EXPECT_EQ(Design().d4.nom, 16);
  EXPECT_NE(Design().Gap.max, gapAt15);
  EXPECT_TRUE(Shell().Modified);

  // A new change drops the redo branch (17).
  RecalculationCommand();
  EXPECT_EQ(Design().d4.nom, 18);
  RedoCommand();
  EXPECT_EQ(Design().d4.nom, 18);
  UndoCommand();
  EXPECT_EQ(Design().d4.nom, 16);
}

TEST_F(UndoCommands, CancelledDialogsAndTitlesAreNoStepsOrOneStep) {
  dialogs_.dimensions = nullptr;
  RecalculationCommand();
  EXPECT_FALSE(History().CanUndo());
  dialogs_.titles = [] { Design().DrawingName = "Neu"; };
  EditTextCommand();
  UndoCommand();
  EXPECT_EQ(Design().DrawingName, "");
  EXPECT_FALSE(Shell().Modified);
}

TEST_F(UndoCommands, ANewCaseStartsAFreshHistory) {
  RecalculationCommand();
  dialogs_.titles = dialogs_.application = dialogs_.design = [] {};
  platform_.Answer("yes");  // drop the unnamed changed case
  NewCommand();
  ASSERT_FALSE(Shell().Cancelled);
  EXPECT_FALSE(History().CanUndo());
  EXPECT_FALSE(History().AtSavedState());
}

TEST_F(UndoCommands, ACancelledNewGivesBackTheCaseAndItsFile) {
  Shell().CurrentFileName = "alt";
  Shell().CurrentFilePath = "/data/alt.rg4";
  RecalculationCommand();  // d4 16, not saved
  dialogs_.titles = [] { Design().DrawingName = "Neu"; };
  dialogs_.application = nullptr;
  platform_.Answer("no");  // do not save the changed case
  NewCommand();
  EXPECT_EQ(dialogs_.calls.back(), "application");
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Shell().CurrentFileName, "alt");
  EXPECT_EQ(Shell().CurrentFilePath, "/data/alt.rg4");
  EXPECT_EQ(Design().d4.nom, 16);
  EXPECT_EQ(Design().DrawingName, "");
  // Still not the file's inputs, whatever the save question was answered.
  EXPECT_TRUE(Shell().Modified);
  UndoCommand();  // the history goes on where it was
  EXPECT_EQ(Design().d4.nom, 15);
  EXPECT_FALSE(Shell().Modified);
}

}  // namespace
}  // namespace rg4
