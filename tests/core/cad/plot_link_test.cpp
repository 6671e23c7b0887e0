#include "core/cad/plot_link.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../util/scratch_folder.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/platform.h"
#include "core/util/program_folders.h"

namespace rg4 {
namespace {

PlotFormSettings Form() {
  PlotFormSettings s;
  s.programPath = "/opt/vadirar/ruvizode";
  s.outputFolder = "/tmp/plot";
  return s;
}

TEST(PlotLinkTest, FormLineCarriesOnlyTheOptionsThatDifferFromTheDefaults) {
  struct Case {
    const char* label;
    void (*change)(PlotFormSettings&);
    const char* tail;  // after "/opt/vadirar/ruvizode /tmp/plot/vadirar"
  };
  const Case cases[] = {
      {"defaults", [](PlotFormSettings&) {}, " /CHPL"},
      {"scale 0 fits", [](PlotFormSettings& s) { s.scale = "0"; }, " /CHPL /M*"},
      {"fit box", [](PlotFormSettings& s) { s.fit = true; }, " /CHPL /M*"},
      {"scale 2.5", [](PlotFormSettings& s) { s.scale = "2.5"; }, " /CHPL /M2.5"},
      {"serial port 1", [](PlotFormSettings& s) { s.interface = PlotSerial; }, " /CHPL /D1"},
      {"serial port 2",
       [](PlotFormSettings& s) {
         s.interface = PlotSerial;
         s.comPort = "2";
       },
       " /CHPL /D1 /P2"},
      {"parallel port 3", [](PlotFormSettings& s) { s.lptPort = "3"; }, " /CHPL /P3"},
      {"file", [](PlotFormSettings& s) { s.interface = PlotFile; },
       " /CHPL /D3 /F/tmp/plot/vadirar"},
      {"origins, width, rotation",
       [](PlotFormSettings& s) {
         s.xOrigin = "10";
         s.yOrigin = "-5";
         s.textWidth = "0.8";
         s.rotate = true;
       },
       " /CHPL /X10 /Y-5 /B0.8 /R"},
      {"postscript font",
       [](PlotFormSettings& s) {
         s.format = 1;
         s.psFont = "Courier";
       },
       " /CPS /TCourier"},
  };
  for (const Case& c : cases) {
    PlotFormSettings s = Form();
    c.change(s);
    EXPECT_EQ(FormCommandLine(s), std::string("/opt/vadirar/ruvizode /tmp/plot/vadirar") + c.tail)
        << c.label;
  }
}

TEST(PlotLinkTest, AssistantLineKeepsItsOptionOrder) {
  PlotAssistantAnswers a;
  a.programFolder = "/opt/vadirar";
  a.inputFile = "/tmp/x/vadirar";
  EXPECT_EQ(AssistantCommandLine(a), "/opt/vadirar/vadirar /tmp/x/vadirar /CHPL");
  a.windowsBuild = true;
  a.format = 1;
  a.psFont = "Symbol";
  a.interface = PlotSerial;
  a.port = 2;
  a.scale = 0;
  a.xOrigin = 1.5;
  a.yOrigin = -2;
  a.textWidth = 0.9;
  a.rotate = true;
  // /Y comes after /R in the assistant's line.
  EXPECT_EQ(AssistantCommandLine(a),
            "/opt/vadirar/ruvizode /tmp/x/vadirar /CPS /D1 /P2 /M* /X1.5 /B0.9 /R /Y-2 /TSymbol");
}

TEST(PlotLinkTest, AssistantAsksEveryQuestionAndRepeatsTheProgramFolder) {
  test::ScratchFolder folder;
  folder.Write("bin/vadirar", "#!/bin/sh\n");
  HeadlessPlatform platform;
  SetPlatform(&platform);
  Config().DecimalSeparator = 2;  // a comma in the dialogs, a point on the command line
  Shell().Interactive = true;
  const std::string programFolder = folder.path() + "/bin";
  for (const std::string& answer : std::vector<std::string>{"1",  // VADIRAR (index 1 of 0..1)
                                                            "/nowhere", programFolder,
                                                            "4",  // Aristo
                                                            "2",  // file
                                                            "out.plt", "0", "no", "0", "0", "1"})
    platform.Answer(answer);
  const std::string line = RunPlotAssistant("");
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(line, folder.path() + "/bin/vadirar " + TemporaryFolder() +
                      "vadirar /CART /D3 /Fout.plt /M*");
  EXPECT_EQ(platform.RequestsOfKind("error").size(), 1u);  // the folder without the program
  SetPlatform(nullptr);
}

TEST(PlotLinkTest, CancelAtAnyQuestionStops) {
  HeadlessPlatform platform;
  SetPlatform(&platform);
  platform.Answer("cancel");
  EXPECT_EQ(RunPlotAssistant("/x/vadirar a"), "");
  EXPECT_TRUE(Shell().Cancelled);
  SetPlatform(nullptr);
}

TEST(PlotLinkTest, CommandLineSplitsLikeAShellWithoutItsSyntax) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"vadirar VADIRAR.DXF /M1.0", {"vadirar", "VADIRAR.DXF", "/M1.0"}},
      {"  a   b  ", {"a", "b"}},
      {"'/opt/my plot/vadirar' \"x y\" z\\ w", {"/opt/my plot/vadirar", "x y", "z w"}},
      {"a \"q\\\"uote\" ''", {"a", "q\"uote", ""}},
      {"a; rm -rf / $(x) `y` | z", {"a;", "rm", "-rf", "/", "$(x)", "`y`", "|", "z"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const auto words = SplitCommandLine(c.line);
    ASSERT_TRUE(words) << c.line;
    EXPECT_EQ(*words, c.words) << c.line;
  }
  EXPECT_FALSE(SplitCommandLine("a 'open"));
}

TEST(PlotLinkTest, StartsAnExistingProgramWithArgumentsAndReportsAMissingOne) {
  test::ScratchFolder folder;
  const std::string program = folder.Write("plot prog", "#!/bin/sh\n");
  ::chmod(program.c_str(), 0755);
  HeadlessPlatform platform;
  SetPlatform(&platform);
  EXPECT_TRUE(StartPlotProgram("'" + program + "' /tmp/v.dxf /M*", "/w/vadirar.dxf"));
  const auto started = platform.RequestsOfKind("program");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].text, program);
  EXPECT_EQ(started[0].details, (std::vector<std::string>{"/tmp/v.dxf", "/M*"}));
  EXPECT_FALSE(StartPlotProgram("/nonexistent/vadirar x", "/w/vadirar.dxf"));
  EXPECT_FALSE(StartPlotProgram("", "/w/vadirar.dxf"));
  EXPECT_EQ(platform.RequestsOfKind("program").size(), 1u);
  SetPlatform(nullptr);
}

TEST(PlotLinkTest, InputFileArgumentPointsAtTheDxfJustWritten) {
  struct Case {
    const char* line;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"p /tmp/vadirar /CHPL /F/tmp/vadirar", {"/w/vadirar", "/CHPL", "/F/tmp/vadirar"}},
      {"p VADIRAR.DXF /M1.0", {"/w/vadirar.dxf", "/M1.0"}},
      {"p 'C:\\temp\\Vadirar' /R", {"/w/vadirar", "/R"}},
      {"p /tmp/drawing.dxf /R", {"/tmp/drawing.dxf", "/R"}},  // the user's own file
      {"p /CHPL vadirar", {"/CHPL", "vadirar"}},              // only the first argument
      {"p", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlotArguments(*SplitCommandLine(c.line), "/w/vadirar.dxf"), c.args) << c.line;
  }
}

// The PDF plot offered when there is no plot program: the user's answers decide whether and
// where the writer runs.
class PdfPlotOfferTest : public testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform);
    Shell().Interactive = true;
    Shell().CurrentFileName = folder.path() + "/seal";
    Config().CadDir = folder.path();
  }
  void TearDown() override {
    SetPdfPlotWriter({});
    SetPlatform(nullptr);
  }
  void InstallWriter(bool succeeds) {
    SetPdfPlotWriter([this, succeeds](const std::string& path, int view, std::string& error) {
      written.emplace_back(path, view);
      if (!succeeds) error = "kaputt";
      return succeeds;
    });
  }
  test::ScratchFolder folder;
  HeadlessPlatform platform;
  std::vector<std::pair<std::string, int>> written;
};

TEST_F(PdfPlotOfferTest, YesAndANameWriteTheViewAtTrueScale) {
  InstallWriter(true);
  platform.Answer("yes");
  platform.Answer(folder.path() + "/plot");
  OfferPdfPlot(3, "/w/vadirar.dxf");
  const auto asked = platform.RequestsOfKind("yesno");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("Kein Plotprogramm"), std::string::npos);
  EXPECT_NE(asked[0].text.find("/w/vadirar.dxf"), std::string::npos);
  EXPECT_NE(asked[0].text.find("Originalgr\u00f6\u00dfe"), std::string::npos);
  const auto saves = platform.RequestsOfKind("savefile");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].details.at(0), "seal_plot.pdf");
  EXPECT_EQ(written, (std::vector<std::pair<std::string, int>>{{folder.path() + "/plot.pdf", 3}}));
  EXPECT_TRUE(platform.RequestsOfKind("error").empty());
}

TEST_F(PdfPlotOfferTest, NoCancelOrAFailingWriterEndQuietlyOrWithTheReason) {
  InstallWriter(true);
  platform.Answer("no");
  OfferPdfPlot(3, "/w/vadirar.dxf");
  platform.Answer("yes");
  platform.Answer("cancel");
  OfferPdfPlot(3, "/w/vadirar.dxf");
  EXPECT_TRUE(written.empty());

  InstallWriter(false);
  platform.Answer("yes");
  platform.Answer(folder.path() + "/plot.pdf");
  OfferPdfPlot(1, "/w/vadirar.dxf");
  ASSERT_EQ(platform.RequestsOfKind("error").size(), 1u);
  EXPECT_EQ(platform.RequestsOfKind("error")[0].text, "kaputt");
  EXPECT_FALSE(Shell().Cancelled);
}

TEST_F(PdfPlotOfferTest, WithoutAWriterTheUserIsOnlyTold) {
  OfferPdfPlot(3, "/w/vadirar.dxf");
  ASSERT_EQ(platform.RequestsOfKind("note").size(), 1u);
  EXPECT_TRUE(platform.RequestsOfKind("yesno").empty());
}

}  // namespace
}  // namespace rg4
