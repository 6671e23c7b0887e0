#include "core/app/command_line.h"

#include <gtest/gtest.h>

#include "core/base/languages.h"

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

// The PDF job keeps the drawing number as typed, so a number that is no drawing can be named.
TEST(ClassifyCommandLine, PdfKeepsTheDrawingNumberAsGiven) {
  const struct {
    const char* pdfSwitch;
    int view;
    const char* given;
  } cases[] = {{"/PDF", 0, ""},
               {"/pdf:3", 3, "3"},
               {"/PDF:99999", -1, "99999"},
               {"/PDF:x", -1, "x"},
               {"/PDFx", -1, "x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pdfSwitch);
    const auto job = ClassifyCommandLine({"a.rg4", c.pdfSwitch});
    EXPECT_EQ(job.kind, JobKind::Pdf);
    EXPECT_EQ(job.pdfView, c.view);
    EXPECT_EQ(job.pdfViewText, c.given);
  }
}

// The original 21 lines stay as they read, in their order; the design and statistics jobs are
// added in the configured language.
TEST(HelpScreen, KeepsTheOriginalLinesAndAddsTheDesignAndStatisticsJobs) {
  const std::vector<std::string> original = {
      "RG4 Command Line Mode",
      "",
      "wrg4 Filename [/I] [/CADi:j] [/PDF:j] [/D] [/STAT] [/NOGUI]",
      "",
      "/I       -> TXT file",
      "",
      "/CADi:j  -> CAD File",
      "            i: 1=DXF, 2=IGS, 5=TXT",
      "            j: index (1,2,3, ..)",
      "",
      "/NOGUI   -> No GUI, exit on fatal error",
      "",
      "/PDF:j   -> PDF file (printout, drawing j)",
      "",
      "/?       -> Help",
      "",
      "",
      "Example: wrg4 test.rg4             ->  GUI",
      "Example: wrg4 test.rg4 /I /NOGUI   ->  test.txt",
      "Example: wrg4 test.rg4 /CAD1:1     ->  test.dxf",
      "Example: wrg4 test.edi /E /NOGUI   ->  test.edi",
  };
  struct Case {
    int language;
    std::vector<std::string> added;  // the lines after "/PDF:j" and its empty line
  };
  const Case cases[] = {
      {LanguageGerman,
       {"/D       -> Auslegung: RG4-Datei + TXT-Datei",
        "            Exitcode 3: Auslegung verletzt Grenzwerte", "",
        "/STAT[:N[:S]] -> Toleranzstatistik, TXT-Datei",
        "            N: Stichproben (100000), S: Startwert (4711)", ""}},
      {LanguageEnglish,
       {"/D       -> Design: RG4 file + TXT file",
        "            exit code 3: the design still breaks a limit", "",
        "/STAT[:N[:S]] -> Tolerance statistics, TXT file",
        "            N: samples (100000), S: seed (4711)", ""}},
  };
  const std::vector<std::string> addedExamples = {
      "Example: wrg4 test.rg4 /CAD5:1     ->  test_cad.txt",
      "Example: wrg4 test.rg4 /D          ->  test_design.rg4, .txt",
      "Example: wrg4 test.rg4 /STAT       ->  test_stat.txt",
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    std::vector<std::string> expected(original.begin(), original.begin() + 14);
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    expected.insert(expected.end(), original.begin() + 14, original.begin() + 20);
    expected.insert(expected.end(), addedExamples.begin(), addedExamples.end());
    expected.push_back(original.back());
    const auto lines = HelpScreenLines(c.language);
    EXPECT_EQ(lines, expected);
    for (const auto& line : lines) EXPECT_LE(line.size(), 65u) << line;
  }
  // Every other language follows the one language rule: English.
  EXPECT_EQ(HelpScreenLines(LanguageFrench), HelpScreenLines(LanguageEnglish));
  EXPECT_EQ(HelpScreenLines(0), HelpScreenLines(LanguageGerman));
}

TEST(HelpScreen, MissingExtensionTextIsOem) {
  EXPECT_EQ(MissingExtensionText(), "Erweiterung .rg4 mu\xE1 mit angegeben werden");
}

}  // namespace
}  // namespace rg4
