#include "core/app/command_line.h"

#include <gtest/gtest.h>

namespace rg4 {
namespace {

struct ClassifyCase {
  std::vector<std::string> args;
  JobKind kind;
  int cadFormat = 0;
  int cadView = 0;
};

class ClassifyCommandLineTest : public testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyCommandLineTest, Classifies) {
  const auto& c = GetParam();
  const auto job = ClassifyCommandLine(c.args);
  EXPECT_EQ(job.kind, c.kind);
  EXPECT_EQ(job.cadFormat, c.cadFormat);
  EXPECT_EQ(job.cadView, c.cadView);
}

INSTANTIATE_TEST_SUITE_P(
    AllRows, ClassifyCommandLineTest,
    testing::Values(ClassifyCase{{}, JobKind::Interactive}, ClassifyCase{{"?"}, JobKind::Help},
                    ClassifyCase{{"/?"}, JobKind::Help},
                    ClassifyCase{{"-?"}, JobKind::MissingExtension},
                    ClassifyCase{{"test"}, JobKind::MissingExtension},
                    ClassifyCase{{"demo"}, JobKind::Demo}, ClassifyCase{{"DeMo"}, JobKind::Demo},
                    ClassifyCase{{"test.rg4", "/I"}, JobKind::TextPrintout},
                    ClassifyCase{{"test.rg4", "/i"}, JobKind::TextPrintout},
                    ClassifyCase{{"test", "/I"}, JobKind::TextPrintout},
                    ClassifyCase{{"test.rg4", "/D"}, JobKind::Design},
                    ClassifyCase{{"test.rg4", "/d", "/NOGUI"}, JobKind::Design},
                    ClassifyCase{{"test.rg4", "/CAD1:3"}, JobKind::Cad, 1, 3},
                    ClassifyCase{{"test.rg4", "/cad2:12"}, JobKind::Cad, 2, 12},
                    ClassifyCase{{"test.rg4", "/CAD5:"}, JobKind::Cad, 5, 0},
                    ClassifyCase{{"test.rg4", "/CADx:y"}, JobKind::Cad, 0, 0},
                    ClassifyCase{{"test.rg4", "/CAD"}, JobKind::Cad, 0, 0},
                    ClassifyCase{{"test.rg4", "/E"}, JobKind::InteractiveNoLoad},
                    ClassifyCase{{"test.rg4", "/e"}, JobKind::InteractiveNoLoad},
                    ClassifyCase{{"test.rg4", "/G"}, JobKind::InteractiveNoLoad},
                    ClassifyCase{{"test.rg4", "/g"}, JobKind::LoadInteractive},
                    ClassifyCase{{"test.rg4"}, JobKind::LoadInteractive},
                    ClassifyCase{{"test.rg4", "/NOGUI"}, JobKind::LoadInteractive},
                    ClassifyCase{{"test.rg4", "/STAT"}, JobKind::Statistics},
                    ClassifyCase{{"test", "/stat:500"}, JobKind::Statistics}));

TEST(ClassifyCommandLine, StatisticsKeepsWhatFollowsTheSwitch) {
  EXPECT_EQ(ClassifyCommandLine({"a.rg4", "/STAT"}).statSwitchTail, "");
  EXPECT_EQ(ClassifyCommandLine({"a.rg4", "/Stat:2000:9"}).statSwitchTail, ":2000:9");
  EXPECT_TRUE(IsBatchJob(ClassifyCommandLine({"a.rg4", "/STAT", "/NOGUI"})));
}

TEST(HelpScreen, Has21LinesOfAtMost65Characters) {
  const auto lines = HelpScreenLines();
  ASSERT_EQ(lines.size(), 21u);
  for (const auto& line : lines) EXPECT_LE(line.size(), 65u) << line;
  EXPECT_EQ(lines[0], "RG4 Command Line Mode");
  EXPECT_EQ(lines[2], "wrg4 Filename [/I] [/CADi:j] [/NOGUI]");
  EXPECT_EQ(lines[19], "Example: wrg4 test.rg4 /CAD1:1     ->  test.dxf");
}

TEST(HelpScreen, MissingExtensionTextIsOem) {
  EXPECT_EQ(MissingExtensionText(), "Erweiterung .rg4 mu\xE1 mit angegeben werden");
}

}  // namespace
}  // namespace rg4
