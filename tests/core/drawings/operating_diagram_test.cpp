// The squeeze limits view of a case with operating conditions: the squeeze diagram shares its
// sheet with squeeze and fill over the temperature range; without conditions the view is as
// before.
#include "core/drawings/operating_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../seal/operating_test_data.h"
#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/headless_platform.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/seal/operating_conditions.h"
#include "core/tables/operating_tables.h"
#include "drawing_test_support.h"

namespace rg4 {
namespace {

using drawing_test::CaptureView;
using drawing_test::NamesOfKind;
using drawing_test::ParseRecords;
using drawing_test::Record;

class OperatingDiagramTest : public testing::Test {
 protected:
  void SetUp() override {
    drawing_test::ResetDrawingModules();
    SetPlatform(&platform_);
    Config().TempDir = temp_.path() + "/";
    InstallOperatingResolver(
        [](const OperatingInputs& in, int type, OperatingData& d, std::string& error) {
          return ResolveOperatingInputs(in, type, test::AluminiumSteelNbrTables(), d, error);
        });
  }
  void TearDown() override {
    InstallOperatingResolver(nullptr);
    SetPlatform(nullptr);
  }
  static void SetConditions() {
    OperatingInputs& in = CaseOperating();
    in.TempMin = -25;
    in.TempMax = 110;
    in.Housing = "AL";
    in.Shaft = "STEEL";
    in.Compound = "NBR";
    in.Swell = 8;
    CheckCalculation();
    ASSERT_FALSE(CalcFatal());
  }
  HeadlessPlatform platform_;
  test::ScratchFolder temp_;
};

TEST_F(OperatingDiagramTest, TheSqueezeSheetGetsTheTemperatureDiagram) {
  CheckCalculation();
  EXPECT_FALSE(HasOperatingDiagram());
  const std::string plain = CaptureView(ViewSqueezeLimits);
  EXPECT_TRUE(CurrentOperatingSamples().empty());

  SetConditions();
  ASSERT_TRUE(HasOperatingDiagram());
  const std::string text = CaptureView(ViewSqueezeLimits);
  const auto records = ParseRecords(text);
  using V = std::vector<std::string>;
  EXPECT_EQ(NamesOfKind(records, "BLOCK"), (V{"diag1", "diag3"}));
  EXPECT_EQ(NamesOfKind(records, "INSERT"), (V{"diag1", "diag3"}));
  for (const char* shown :
       {"T Montage", "sq op", "gf op", "gf 100", "Quellung 8.0 %", "T = -25 .. 110"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  EXPECT_EQ(CurrentOperatingSamples().size(), static_cast<std::size_t>(OperatingDiagramSamples));

  // The other sheets do not change with the conditions; the conditions cleared, the view is
  // the plain one again.
  CaseOperating() = {};
  CheckCalculation();
  EXPECT_EQ(CaptureView(ViewSqueezeLimits), plain);
}

// The frame draws its vertical axis at 0 degrees, which lies inside the range: the title must
// stand clear of the axis line and its arrow instead of being crossed by them.
TEST_F(OperatingDiagramTest, TheTitleStandsClearOfTheAxisAtZeroDegrees) {
  SetConditions();
  const auto records = ParseRecords(CaptureView(ViewSqueezeLimits));
  bool inTemperatureBlock = false;
  double axisX = -1;
  double titleX = -1;
  for (const Record& r : records) {
    if (r[0] == "BLOCK") inTemperatureBlock = r.size() > 1 && r[1] == "diag3";
    if (r[0] == "END OF BLOCK") inTemperatureBlock = false;
    if (!inTemperatureBlock) continue;
    // The axis is the one vertical line that runs above the frame's top (12 + 90).
    if (r[0] == "LINE" && drawing_test::Num(r, 1) == drawing_test::Num(r, 3) &&
        std::max(drawing_test::Num(r, 2), drawing_test::Num(r, 4)) > 102.5)
      axisX = drawing_test::Num(r, 1);
    if (r[0] == "TEXT" && r.size() > 3 && r[3].find("ber T") != std::string::npos)
      titleX = drawing_test::Num(r, 1);
  }
  ASSERT_GT(axisX, 15) << "no axis inside the frame";
  ASSERT_GT(titleX, 0) << "no title";
  EXPECT_GT(titleX, axisX + 2);
}

TEST_F(OperatingDiagramTest, ConditionsThatDoNotResolveDrawThePlainSheet) {
  CheckCalculation();
  const std::string plain = CaptureView(ViewSqueezeLimits);
  CaseOperating().Housing = "WOOD";
  CheckCalculation();
  EXPECT_FALSE(HasOperatingDiagram());
  EXPECT_EQ(CaptureView(ViewSqueezeLimits), plain);
}

}  // namespace
}  // namespace rg4
