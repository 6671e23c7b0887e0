#include "core/drawings/show_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/cad/plot_link.h"
#include "core/graphics/display_list.h"
#include "core/headless_platform.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "drawing_test_support.h"

namespace rg4 {
namespace {

using drawing_test::CaptureView;
using drawing_test::NamesOfKind;
using drawing_test::OfKind;
using drawing_test::ParseRecords;
using drawing_test::Record;

class ShowDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    drawing_test::ResetDrawingModules();
    SetPlatform(&platform_);
    Config().TempDir = temp_.path() + "/";
    CheckCalculation();
  }
  HeadlessPlatform platform_;
  test::ScratchFolder temp_;
};

TEST_F(ShowDrawingTest, ViewsDefineAndInsertTheirBlocks) {
  using V = std::vector<std::string>;
  struct Case {
    int view;
    V blocks;
    std::string minmax;
  };
  const Case cases[] = {
      {ViewQuick, {"drawing"}, "0.000000"},
      {ViewTable, {}, "0.000000"},
      {ViewDrawing, {}, "-"},
      {ViewInnerPart, {}, "-"},
      {ViewHousing, {}, "-"},
      {ViewORing, {}, "-"},
      {ViewQuick3, {"drawing", "diag1"}, "0.000000"},
      {ViewSqueezeLimits, {}, "0.000000"},
      {ViewStatistics, {}, "0.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const auto records = ParseRecords(CaptureView(c.view));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front()[0], "MINMAX");
    EXPECT_EQ(records.front()[1].substr(0, c.minmax.size()), c.minmax);
    EXPECT_EQ(NamesOfKind(records, "BLOCK"), c.blocks);
    EXPECT_EQ(NamesOfKind(records, "INSERT"), c.blocks);
    EXPECT_EQ(records.back()[0], "EOF");
  }
  EXPECT_TRUE(platform_.Requests().empty());  // a view passed in shows no menu
}

TEST_F(ShowDrawingTest, SectionLimitsHoldTheWholeSection) {
  for (int type : {OuterSealing, InnerSealing, AxialSealing}) {
    Design().SealingType = type;
    CheckCalculation();
    const auto records = ParseRecords(CaptureView(ViewDrawing));
    const Record& mm = records.front();
    const double xMin = std::stod(mm[1]), yMin = std::stod(mm[2]);
    const double xMax = std::stod(mm[3]), yMax = std::stod(mm[4]);
    for (const Record& r : OfKind(records, "LINE")) {
      for (std::size_t i : {1u, 3u}) {
        EXPECT_GE(std::stod(r[i]), xMin) << type;
        EXPECT_LE(std::stod(r[i]), xMax) << type;
      }
      for (std::size_t i : {2u, 4u}) {
        EXPECT_GE(std::stod(r[i]), yMin) << type;
        EXPECT_LE(std::stod(r[i]), yMax) << type;
      }
    }
  }
}

TEST_F(ShowDrawingTest, FatalCalculationShowsTheMessagesInstead) {
  AddFatalMessage("Fatal  : d4 <= d3 !");
  const std::string text = CaptureView(ViewQuick);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(Cad().target, CadTarget::None);
}

TEST_F(ShowDrawingTest, MenuOffersTheNextViewAndRunsUntilReturn) {
  test::ScratchFolder folder;
  Shell().BatchCad = true;
  Shell().CurrentFileName = folder / "menu";
  platform_.Answer("ok");  // entry 1: Quick
  platform_.Answer("ok");  // then entry 2: Tabelle
  platform_.Answer("9");   // return
  ShowDrawing(static_cast<int>(CadTarget::Text), ViewMenu);
  const auto menus = platform_.RequestsOfKind("choose");
  ASSERT_EQ(menus.size(), 3u);
  ASSERT_EQ(menus[0].details.size(), 10u);
  EXPECT_EQ(menus[0].details[0], "Quick");
  EXPECT_EQ(menus[0].details[6], "Quick 3");
  EXPECT_EQ(menus[0].details[7], "zul Verpressung");
  EXPECT_EQ(menus[0].details[8], "Toleranzstatistik");
  EXPECT_EQ(menus[0].details[9],
            "zur\xC3\xBC"
            "ck ..");
  EXPECT_EQ(menus[0].text, "bitte w\xC3\xA4hlen ..");
  // The last output was the table sheet: no blocks.
  const auto records = ParseRecords(test::ReadBytes(folder / "menu_cad.txt"));
  EXPECT_TRUE(OfKind(records, "BLOCK").empty());
  EXPECT_FALSE(OfKind(records, "TEXT").empty());
  EXPECT_FALSE(Shell().Cancelled);
}

TEST_F(ShowDrawingTest, PlotWithoutAProgramOffersTheDrawnViewAsPdf) {
  test::ScratchFolder folder;
  std::vector<int> views;
  SetPdfPlotWriter([&](const std::string& path, int view, std::string&) {
    views.push_back(view);
    std::ofstream(path) << "%PDF";
    return true;
  });
  Config().PlotCommandLineCount = 1;
  Shell().Interactive = true;
  for (const std::string& answer : std::vector<std::string>{
           "3", "/nonexistent/vadirar /tmp/vadirar /CHPL", "yes", folder / "plot.pdf"})
    platform_.Answer(answer);
  ShowDrawing(0, ViewDrawing);
  SetPdfPlotWriter({});
  EXPECT_EQ(views, std::vector<int>{ViewDrawing});
  EXPECT_EQ(test::ReadBytes(folder / "plot.pdf"), "%PDF");
  // A plot program that exists is started instead: no offer.
  ASSERT_EQ(platform_.RequestsOfKind("yesno").size(), 1u);
  platform_.Answer("3");
  platform_.Answer("/bin/true /tmp/vadirar");
  ShowDrawing(0, ViewDrawing);
  EXPECT_EQ(platform_.RequestsOfKind("yesno").size(), 1u);
  EXPECT_EQ(platform_.RequestsOfKind("program").size(), 1u);
}

TEST_F(ShowDrawingTest, CancelledMenuDrawsNothing) {
  ShowDrawing(static_cast<int>(CadTarget::Text), ViewMenu);  // no answer: cancelled
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(platform_.RequestsOfKind("choose").size(), 1u);
  EXPECT_EQ(Cad().target, CadTarget::None);
}

TEST(ResultGraphic, ViewBySetting) {
  const std::pair<int, int> cases[] = {{1, 1}, {2, 7}, {3, 4}, {4, 2},
                                       {5, 3}, {0, 7}, {6, 7}, {-1, 7}};
  for (auto [setting, view] : cases) EXPECT_EQ(ResultGraphicView(setting), view) << setting;
}

TEST_F(ShowDrawingTest, ResultGraphicGoesToTheScreenUnlessSwitchedOff) {
  gw::ResetGraphicsWindow();
  Config().HelpLevel = 0;
  ShowResultGraphic();
  EXPECT_TRUE(TheDisplayList().Empty());
  Config().HelpLevel = 1;
  Shell().DemoRunning = true;
  ShowResultGraphic();
  EXPECT_TRUE(TheDisplayList().Empty());
  Shell().DemoRunning = false;
  Shell().Cancelled = true;  // cleared first
  Config().ResultGraphic = 5;
  ShowResultGraphic();
  EXPECT_FALSE(TheDisplayList().Empty());
  EXPECT_FALSE(Shell().Cancelled);
}

TEST_F(ShowDrawingTest, DegenerateCasesStillGiveFiniteViews) {
  struct Case {
    const char* name;
    int type;
    double d2, d3, d4, d5, b1, d7, h;
  };
  const Case cases[] = {
      {"all zero", OuterSealing, 0, 0, 0, 0, 0, 0, 0},
      {"negative", InnerSealing, -2, -12, -10, -10, -3, 20, 2.5},
      {"huge", OuterSealing, 1e6, 0.9e9, 1e9, 1e9, 1e6, 20, 2.5},
      {"axial zero", AxialSealing, 1.78, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ResetDesignState();
    auto& d = Design();
    d.SealingType = c.type;
    d.d2.nom = c.d2;
    d.d3.nom = c.d3;
    d.d4.nom = c.d4;
    d.d5.nom = c.d5;
    d.b1.nom = c.b1;
    d.d7.nom = c.d7;
    d.h.nom = c.h;
    d.D2Qv = {c.d2, c.d2};
    for (int view = ViewQuick; view <= ViewStatistics; ++view) {
      SCOPED_TRACE(testing::Message() << c.name << " view " << view);
      Shell().Cancelled = false;
      const auto records = ParseRecords(CaptureView(view));
      ASSERT_FALSE(records.empty());
      EXPECT_EQ(records.back()[0], "EOF");
      for (const Record& r : records) {
        if (r[0] == "TEXT" || r[0] == "BLOCK") continue;
        for (std::size_t i = r[0] == "INSERT" ? 2 : 1; i < r.size(); ++i) {
          EXPECT_TRUE(std::isfinite(std::stod(r[i]))) << r[0] << " " << r[i];
        }
      }
    }
  }
}

TEST_F(ShowDrawingTest, SheetsWithBlocksReplayOnTheScreen) {
  gw::ResetGraphicsWindow();
  const std::size_t messagesBefore = MessageCount();
  ShowDrawing(static_cast<int>(CadTarget::Screen), ViewQuick3);
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(MessageCount(), messagesBefore);  // no unreadable block file
  // The replayed section brings its hatching: far more entries than the sheet's own texts.
  EXPECT_GT(TheDisplayList().Size(), 500u);
  // Block files are gone after the output; only the private work folder stays until the exit.
  const auto entries = temp_.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(temp_.Entries(*entries.begin()).empty());
}

}  // namespace
}  // namespace rg4
