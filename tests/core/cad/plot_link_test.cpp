#include "core/cad/plot_link.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../util/scratch_folder.h"
#include "core/base/shell_state.h"
#include "core/config/configuration.h"
#include "core/headless_platform.h"
#include "core/platform.h"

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
  EXPECT_EQ(AssistantCommandLine(a), "/opt/vadirar/VADIRAR /tmp/x/vadirar /CHPL");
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
            "/opt/vadirar/RUVIZODE /tmp/x/vadirar /CPS /D1 /P2 /M* /X1.5 /B0.9 /R /Y-2 /TSymbol");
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
  EXPECT_EQ(line, folder.path() + "/bin/VADIRAR " + TemporaryFolder() +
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
  EXPECT_TRUE(StartPlotProgram("'" + program + "' /tmp/v.dxf /M*"));
  const auto started = platform.RequestsOfKind("program");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].text, program);
  EXPECT_EQ(started[0].details, (std::vector<std::string>{"/tmp/v.dxf", "/M*"}));
  EXPECT_FALSE(StartPlotProgram("/nonexistent/vadirar x"));
  EXPECT_FALSE(StartPlotProgram(""));
  EXPECT_EQ(platform.RequestsOfKind("program").size(), 1u);
  SetPlatform(nullptr);
}

}  // namespace
}  // namespace rg4
