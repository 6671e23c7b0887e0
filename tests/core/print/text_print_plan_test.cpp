#include "core/print/text_print_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace rg4 {
namespace {

// Three pages: the first two end with a form feed line, as the text output writes them.
const std::string kThreePages = "a1\r\na2\r\n\f\r\nb1\r\nb2\r\n\f\r\nc1\r\n";

TEST(TextPrintPlanTest, PagesAreCountedFromFormFeedLines) {
  struct Case {
    const char* text;
    int breaks, offered;
  };
  for (const Case& c : {Case{"x\n\fy\n\f", 2, 2}, Case{"x\ny\n", 0, 1}, Case{"", 0, 1},
                        Case{"x\f\ny\n", 0, 1}}) {  // a form feed inside a line is no break
    EXPECT_EQ(CountPageBreaks(c.text), c.breaks) << c.text;
    EXPECT_EQ(OfferedPageCount(c.breaks), c.offered) << c.text;
  }
}

TEST(TextPrintPlanTest, WholeFileGoesOnOneSheetPerPage) {
  const TextPrintPlan plan = PlanTextPrint(kThreePages, 1, 3, 660, 66);
  EXPECT_EQ(plan.sheets, 3);
  ASSERT_EQ(plan.lines.size(), 5u);
  EXPECT_EQ(plan.lines[0].text, "a1");
  EXPECT_EQ(plan.lines[1].y, 10);  // line height 660 div 66
  EXPECT_EQ(plan.lines[2].sheet, 1);
  EXPECT_EQ(plan.lines[2].y, 0);  // every page starts at the top of its sheet
  EXPECT_EQ(plan.lines[4].text, "c1");
  EXPECT_EQ(plan.lines[4].sheet, 2);
}

TEST(TextPrintPlanTest, RangeStartingLaterPrintsOnTheFirstSheetWithoutExtraSheet) {
  const TextPrintPlan plan = PlanTextPrint(kThreePages, 2, 2, 660, 66);
  EXPECT_EQ(plan.sheets, 1);
  ASSERT_EQ(plan.lines.size(), 2u);
  EXPECT_EQ(plan.lines[0].text, "b1");
  EXPECT_EQ(plan.lines[0].sheet, 0);
  EXPECT_EQ(plan.lines[0].y, 0);
}

TEST(TextPrintPlanTest, LongPageRunsOffItsSheetAndLinesUseIntegerHeight) {
  std::string text;
  for (int i = 0; i < 5; ++i) text += "line\n";
  // 100 div 3 = 33: lines at 0, 33, 66, and past the sheet at 99 and 132 without a new sheet.
  const TextPrintPlan plan = PlanTextPrint(text, 1, 1, 100, 3);
  EXPECT_EQ(plan.sheets, 1);
  ASSERT_EQ(plan.lines.size(), 5u);
  EXPECT_EQ(plan.lines[4].y, 132);
  EXPECT_EQ(plan.lines[4].sheet, 0);
}

TEST(TextPrintPlanTest, PagesBeyondTheLastPrintableNeverPrint) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "p" + std::to_string(i + 1) + "\n\f\n";
  const TextPrintPlan plan = PlanTextPrint(text, 254, 300, 660, 66);
  ASSERT_EQ(plan.lines.size(), 2u);
  EXPECT_EQ(plan.lines.back().text, "p255");
  EXPECT_EQ(plan.sheets, 2);
}

TEST(TextPrintPlanTest, LinesAreConvertedFromTheOemCodePage) {
  const TextPrintPlan plan = PlanTextPrint("Nutf\x81llung\n", 1, 1, 660, 66);
  ASSERT_EQ(plan.lines.size(), 1u);
  EXPECT_EQ(plan.lines[0].text, "Nutf\xC3\xBCllung");
}

}  // namespace
}  // namespace rg4
