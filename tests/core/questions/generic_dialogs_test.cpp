#include "core/questions/generic_dialogs.h"

#include <gtest/gtest.h>

#include "core/base/shell_state.h"
#include "core/headless_platform.h"

namespace rg4 {
namespace {

class GenericDialogsTest : public testing::Test {
 protected:
  void SetUp() override { SetPlatform(&platform_); }
  HeadlessPlatform platform_;
};

TEST_F(GenericDialogsTest, InputRealKeepsExactValueWhenTextUnchanged) {
  double value = 1.23456789;
  platform_.Answer("1.235");  // the text shown for the value
  InputReal("Wert", value, 0, 10);
  EXPECT_DOUBLE_EQ(value, 1.23456789);
  EXPECT_FALSE(Shell().Cancelled);
}

TEST_F(GenericDialogsTest, InputRealReportsRangeAndAsksAgain) {
  double value = 5;
  platform_.Answer("0,5");
  platform_.Answer("2");
  InputReal("Wert", value, 1, 10);
  EXPECT_DOUBLE_EQ(value, 2);
  const auto errors = platform_.RequestsOfKind("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, "G\xC3\xBCltiger Wertebereich: 1 .. 10 !");
}

TEST_F(GenericDialogsTest, InputRealRejectsNonsense) {
  double value = 5;
  platform_.Answer("abc");
  platform_.Answer("cancel");
  InputReal("Wert", value, 1, 10);
  EXPECT_DOUBLE_EQ(value, 5);
  EXPECT_TRUE(Shell().Cancelled);
  ASSERT_EQ(platform_.RequestsOfKind("error").size(), 1u);
  EXPECT_EQ(platform_.RequestsOfKind("error")[0].text, "Ung\xC3\xBCltige Eingabe \"abc\" !");
}

TEST_F(GenericDialogsTest, InputIntSwapsReversedBounds) {
  long value = 1;
  platform_.Answer("5");
  InputInt("Zahl", value, 10, 1);
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(platform_.RequestsOfKind("error").empty());
}

TEST_F(GenericDialogsTest, InputTextReturnsOemText) {
  std::string text = "alt";
  platform_.Answer("\xC3\xA4");  // "ä" typed
  InputText("Text", 10, text);
  EXPECT_EQ(text, "\x84");
}

TEST_F(GenericDialogsTest, ChooseFromListStartsAtOneWhenOutOfRange) {
  TextLine(1) = "a";
  TextLine(2) = "b";
  int current = 9;
  platform_.Answer("ok");
  ChooseFromList("Wahl", 2, current);
  EXPECT_EQ(current, 1);
}

TEST_F(GenericDialogsTest, AskYesNoPreselectsTheGivenAnswer) {
  char answer = 'n';  // lower case counts as "N"
  platform_.Answer("yes");
  AskYesNo("Weiter ?", answer);
  EXPECT_EQ(answer, 'J');
  ASSERT_EQ(platform_.RequestsOfKind("yesno").size(), 1u);
  EXPECT_EQ(platform_.RequestsOfKind("yesno")[0].details[0], "N");
  EXPECT_TRUE(AskFlag("Weiter ?", true));  // no answer scripted: cancelled, the flag stays
  EXPECT_EQ(platform_.RequestsOfKind("yesno")[1].details[0], "J");
}

TEST_F(GenericDialogsTest, ConfirmCancelSetsCancelled) {
  platform_.Answer("cancel");
  EXPECT_FALSE(Confirm("Weiter ?"));
  EXPECT_TRUE(Shell().Cancelled);
}

TEST_F(GenericDialogsTest, ReportErrorIsSilentInBatchRuns) {
  Shell().Interactive = false;
  ReportError("Fehler");
  EXPECT_TRUE(platform_.Requests().empty());
  Shell().Interactive = true;
  ReportError("Fehler");
  EXPECT_EQ(platform_.RequestsOfKind("error").size(), 1u);
}

}  // namespace
}  // namespace rg4
