#include "core/drawings/dimensions.h"

#include <gtest/gtest.h>

#include "core/cad/cad_code.h"
#include "drawing_test_support.h"

namespace rg4 {
namespace {

using drawing_test::CaptureCadText;
using drawing_test::Num;
using drawing_test::OfKind;
using drawing_test::ParseRecords;
using drawing_test::Record;

std::vector<Record> Horizontal(double x1, double x2, const DimensionTexts& t) {
  return ParseRecords(CaptureCadText([&] {
    CadSetScale(1);  // u = 1
    DimensionHorizontal(x1, 0, x2, 0, -10, t);
  }));
}

TEST(DimensionTexts, FitOrDeviations) {
  disotype withFit{15, -0.016, 0.027, 0, 0, "H8"};
  const DimensionTexts a = TextsOf(withFit);
  EXPECT_EQ(a.nominal, "15");
  EXPECT_EQ(a.upper, "");
  EXPECT_EQ(a.lower, "H8");
  toltype typed{2.4, 0, 0.2};
  const DimensionTexts b = TextsOf(typed);
  EXPECT_EQ(b.upper, "0.2");
  EXPECT_EQ(b.lower, "0");
}

TEST(DimensionHorizontal, DeviationTexts) {
  struct Case {
    const char* name;
    DimensionTexts texts;
    std::vector<std::pair<std::string, double>> deviations;  // text, height above the line
  };
  const Case cases[] = {
      {"symmetric",
       {"30", "0.1", "-0.1"},
       {{"\xF1"
         "0.1",
         1.25}}},
      {"both signs", {"30", "0.2", "-0.1"}, {{"-0.1", 0.5}, {"+0.2", 2.5}}},
      {"zero lower", {"30", "0.2", "0"}, {{"+0.2", 2.5}}},
      {"both zero", {"30", "0", "0"}, {}},
      {"fit", {"30", "", "H8"}, {{"H8", 0.5}}},
      {"upper only", {"30", "0.3", ""}, {{"0.3", 2.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto texts = OfKind(Horizontal(-15, 15, c.texts), "TEXT");
    ASSERT_EQ(texts.size(), 1 + c.deviations.size());
    EXPECT_EQ(texts[0][3], "30");
    EXPECT_DOUBLE_EQ(Num(texts[0], 2), -10 + 1);  // nominal one unit above the line
    for (std::size_t i = 0; i < c.deviations.size(); ++i) {
      EXPECT_EQ(texts[i + 1][3], c.deviations[i].first);
      EXPECT_DOUBLE_EQ(Num(texts[i + 1], 2), -10 + c.deviations[i].second);
      EXPECT_GT(Num(texts[i + 1], 1), Num(texts[0], 1));  // right of the nominal text
    }
  }
}

// The x of the three other corners of the arrowhead whose tip is at x.
std::vector<double> ArrowBody(const std::vector<Record>& records, double tip) {
  for (const Record& r : OfKind(records, "SOLID")) {
    if (std::abs(Num(r, 1) - tip) < 1e-9) return {Num(r, 3), Num(r, 5), Num(r, 7)};
  }
  return {};
}

TEST(DimensionHorizontal, ShortDimensionsHaveTheirArrowsOutside) {
  // 30 units long: arrows inside, pointing at the extension lines.
  const auto wide = Horizontal(15, -15, {"30", "", ""});
  for (double x : ArrowBody(wide, -15)) EXPECT_GT(x, -15);
  for (double x : ArrowBody(wide, 15)) EXPECT_LT(x, 15);
  // 10 units (10 u) or less: outside, pointing inward.
  const auto narrow = Horizontal(-5, 5, {"10", "", ""});
  ASSERT_EQ(ArrowBody(narrow, -5).size(), 3u);
  for (double x : ArrowBody(narrow, -5)) EXPECT_LT(x, -5);
  for (double x : ArrowBody(narrow, 5)) EXPECT_GT(x, 5);
  // Extension lines run from the points to one unit beyond the dimension line.
  const auto lines = OfKind(narrow, "LINE");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(Num(lines[0], 2), 0);
  EXPECT_DOUBLE_EQ(Num(lines[0], 4), -11);
}

TEST(DimensionVertical, TurnedByNinetyDegrees) {
  const auto records = ParseRecords(CaptureCadText([] {
    CadSetScale(1);
    DimensionVertical(0, 20, 0, -20, 10, {"40", "0.2", "-0.1"});
  }));
  const auto texts = OfKind(records, "TEXT");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_DOUBLE_EQ(Num(texts[0], 1), 10 - 1);    // nominal left of the line
  EXPECT_DOUBLE_EQ(Num(texts[1], 1), 10 - 0.5);  // lower deviation
  EXPECT_DOUBLE_EQ(Num(texts[2], 1), 10 - 2.5);  // upper deviation
  EXPECT_GT(Num(texts[1], 2), Num(texts[0], 2));
  // Extension lines end one unit beyond the line at x = 10.
  const auto lines = OfKind(records, "LINE");
  EXPECT_DOUBLE_EQ(Num(lines[0], 3), 11);
  EXPECT_EQ(Cad().layer, 3);
}

}  // namespace
}  // namespace rg4
