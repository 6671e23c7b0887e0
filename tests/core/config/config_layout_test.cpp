#include "core/config/config_layout.h"
#include "core/config/config_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "config_test_support.h"

namespace rg4 {
namespace {

using test::CutAfterValueOf;
using test::FilledConfiguration;
using test::ValueAfter;
using test::WithValueAfter;

class ConfigLayout : public test::ConfigFolderTest {
 protected:
  std::string FilledText() {
    Config() = FilledConfiguration();
    const std::string text = ConfigurationText();
    ResetConfig();
    Isolate();
    return text;
  }
  std::string StartFolder() const { return dir / "start/"; }
};

TEST_F(ConfigLayout, EverySettingReadsBackAsWritten) {
  const std::string text = FilledText();
  ReadText(text);
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(ConfigurationText(), text);
  EXPECT_TRUE(Config() == FilledConfiguration());
}

TEST_F(ConfigLayout, FileStartsWithHeaderVersionAndLayers) {
  const auto lines = test::SplitCrLf(FilledText());
  ASSERT_GT(lines.size(), 6u);
  EXPECT_EQ(lines[0], "rg4 Konfiguration");
  EXPECT_EQ(lines[1], "Version 1.0");
  EXPECT_EQ(lines[2], "Layer");
  EXPECT_EQ(lines[3], "Kontur");
  EXPECT_EQ(lines[4], "Farbe");
  EXPECT_EQ(lines[5], "7");
  EXPECT_EQ(lines.back(), "support@example.com");
}

TEST_F(ConfigLayout, LfOnlyFilesReadLikeCrLfFiles) {
  std::string text = FilledText();
  std::string lf;
  for (char ch : text)
    if (ch != '\r') lf += ch;
  ReadText(lf);
  EXPECT_TRUE(Config() == FilledConfiguration());
}

// The shipped default file is what the writer makes of the defaults.
TEST_F(ConfigLayout, ShippedDefaultFileIsTheWrittenDefaults) {
  const std::string shipped = std::string(RG4_SOURCE_DATA_DIR) + "/rg4.cfg";
  if (std::getenv("RG4_WRITE_DEFAULT_CONFIG")) {
    ASSERT_EQ(SaveFileAtomically(shipped, ConfigurationText()), 0);
  }
  EXPECT_EQ(test::ReadBytes(shipped), ConfigurationText());
}

TEST_F(ConfigLayout, DefaultsSurviveWritingAndReading) {
  const std::string text = ConfigurationText();
  ReadText(text);
  Configuration expected;
  expected.ScreenWidth = 1024 - 9;
  expected.ScreenHeight = 768 - 91;
  expected.DataDir = StartFolder();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Config().View3dAngles[i], expected.View3dAngles[i], 1e-7);
    expected.View3dAngles[i] = Config().View3dAngles[i];
  }
  EXPECT_TRUE(Config() == expected);
}

struct ShortFileCase {
  const char* lastLabel;  // the file ends with the value of this entry
  std::function<void(const Configuration&)> check;
};

TEST_F(ConfigLayout, ShortFilesOfOlderReleasesKeepDefaultsForTheRest) {
  const Configuration filled = FilledConfiguration();
  const Configuration defaults;
  const ShortFileCase cases[] = {
      {"Druckertyp",
       [&](const Configuration& c) {
         EXPECT_EQ(c.LayerName[5], "Text");
         EXPECT_EQ(c.PrinterType, filled.PrinterType);
         EXPECT_EQ(c.PrintDensity, defaults.PrintDensity);
         EXPECT_EQ(c.HardcopyRotated, defaults.HardcopyRotated);
         EXPECT_EQ(c.Decimals, defaults.Decimals);
         EXPECT_EQ(c.DataDir, "");
         EXPECT_EQ(c.ScreenWidth, 1024 - 9);
         EXPECT_EQ(c.ScreenHeight, 768 - 91);
       }},
      {"Layer Monochrom",
       [&](const Configuration& c) {
         EXPECT_TRUE(c.LayerMonochrome);
         EXPECT_EQ(c.GraphicsTextWidthFactor, filled.CadTextWidthFactor);
         EXPECT_EQ(c.GraphicsFont, "Arial");
         EXPECT_EQ(c.TextProgram, defaults.TextProgram);
       }},
      {"Color Layer 31",
       [&](const Configuration& c) {
         EXPECT_EQ(c.ColorLayer, filled.ColorLayer);
         EXPECT_EQ(c.TextProgram, defaults.TextProgram);
       }},
      {"Archive Flag ?",
       [&](const Configuration& c) {
         EXPECT_TRUE(c.ArchiveMode);
         EXPECT_EQ(c.DateFormat, defaults.DateFormat);
         EXPECT_EQ(c.DecimalSeparator, defaults.DecimalSeparator);
         EXPECT_EQ(c.DataDir, StartFolder());
         EXPECT_EQ(c.HtmlBrowser, defaults.HtmlBrowser);
       }},
      {"Date Code",
       [&](const Configuration& c) {
         EXPECT_EQ(c.DateFormat, filled.DateFormat);
         EXPECT_EQ(c.HeaderSpaceLines, defaults.HeaderSpaceLines);
         EXPECT_EQ(c.TextHeightFactor, defaults.TextHeightFactor);
         EXPECT_EQ(c.HtmlBrowser, defaults.HtmlBrowser);
       }},
      {"HTML Browser",
       [&](const Configuration& c) {
         EXPECT_EQ(c.HtmlBrowser, filled.HtmlBrowser);
         EXPECT_EQ(c.DialogScale, filled.DialogScale);
         EXPECT_EQ(c.PrintScaleY, defaults.PrintScaleY);
         EXPECT_EQ(c.LayerLineWidth, defaults.LayerLineWidth);
       }},
      {"Strichst\x84rke Layer 16..31",
       [&](const Configuration& c) {
         EXPECT_EQ(c.ColorLineWidth[0], filled.ColorLineWidth[0]);
         EXPECT_EQ(c.ColorLineWidth[1], defaults.ColorLineWidth[1]);
         EXPECT_EQ(c.Language, defaults.Language);
       }},
  };
  const std::string text = FilledText();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastLabel);
    const std::string cut = CutAfterValueOf(text, c.lastLabel);
    ASSERT_LT(cut.size(), text.size());
    ReadText(cut);
    EXPECT_FALSE(Shell().Cancelled);
    c.check(Config());
  }
}

TEST_F(ConfigLayout, AFileWithoutThePrinterQueuesKeepsTheDefaultQueues) {
  auto lines = test::SplitCrLf(FilledText());
  lines.resize(lines.size() - 2 - 5);
  ReadText(test::JoinCrLf(lines));
  EXPECT_TRUE(Config().SaveCurrentFile);
  EXPECT_EQ(Config().PrinterQueues, Configuration{}.PrinterQueues);
  EXPECT_EQ(Config().SupportEmail, "");
}

TEST_F(ConfigLayout, AFileWithoutTheEmailAddressHasNone) {
  auto lines = test::SplitCrLf(FilledText());
  lines.resize(lines.size() - 2);
  ReadText(test::JoinCrLf(lines));
  EXPECT_EQ(Config().PrinterQueues[3], "lp4");
  EXPECT_EQ(Config().SupportEmail, "");
}

struct ValueCase {
  const char* label;
  const char* value;
  std::function<void(const Configuration&)> check;
};

// Invalid values become the replacement of their own entry, and only of that one.
TEST_F(ConfigLayout, InvalidValuesAreReplaced) {
  const ValueCase cases[] = {
      {"Dezimalstellen", "abc", [](const Configuration& c) { EXPECT_EQ(c.Decimals, 3); }},
      {"Dezimalstellen", "12", [](const Configuration& c) { EXPECT_EQ(c.Decimals, 3); }},
      {"Dezimalstellen", "0", [](const Configuration& c) { EXPECT_EQ(c.Decimals, 3); }},
      {"Dezimalstellen", "9", [](const Configuration& c) { EXPECT_EQ(c.Decimals, 9); }},
      {"Textbreitenfaktor CAD", "x",
       [](const Configuration& c) { EXPECT_EQ(c.CadTextWidthFactor, 1.0); }},
      {"Textbreitenfaktor CAD", "0,5",
       [](const Configuration& c) { EXPECT_EQ(c.CadTextWidthFactor, 0.5); }},
      {"Druckerschnittstelle", "0", [](const Configuration& c) { EXPECT_EQ(c.PrinterPort, 1); }},
      {"Hardcopy um 90\xF8 gedreht ?", "",
       [](const Configuration& c) { EXPECT_EQ(c.HardcopyRotated, 'N'); }},
      {"Hardcopy um 90\xF8 gedreht ?", "Ja",
       [](const Configuration& c) { EXPECT_EQ(c.HardcopyRotated, 'J'); }},
      {"Druckdicke vertikal", "5", [](const Configuration& c) { EXPECT_EQ(c.PrintThickness, 1); }},
      {"Zeilen pro Seite f\x81r Drucker", "4",
       [](const Configuration& c) { EXPECT_EQ(c.LinesPerPage, 66); }},
      {"Pan-Faktor", "0", [](const Configuration& c) { EXPECT_EQ(c.PanFactor, 0.01); }},
      {"VADIRAR-Kommandozeile", "",
       [](const Configuration& c) {
         EXPECT_EQ(c.PlotCommandLines[0], Configuration{}.PlotCommandLines[0]);
       }},
      {"Color Layer 20", "0", [](const Configuration& c) { EXPECT_EQ(c.ColorLayer[4], 1); }},
      {"Date Code", "5", [](const Configuration& c) { EXPECT_EQ(c.DateFormat, 1); }},
      {"Header Space Lines", "31",
       [](const Configuration& c) { EXPECT_EQ(c.HeaderSpaceLines, 0); }},
      {"Text Device", "10", [](const Configuration& c) { EXPECT_EQ(c.TextDevice, 1); }},
      {"Dot=1 Komma=2", "3", [](const Configuration& c) { EXPECT_EQ(c.DecimalSeparator, 1); }},
      {"Text Height Factor", "0.05",
       [](const Configuration& c) { EXPECT_EQ(c.TextHeightFactor, 1.0); }},
      {"Input Window Scale %", "1001",
       [](const Configuration& c) { EXPECT_EQ(c.DialogScale, 100); }},
      {"Print Scale Vertical", "0",
       [](const Configuration& c) { EXPECT_EQ(c.PrintScaleY, 0.5); }},  // PrintScaleX
      {"Line thickness Layer 0..5", "256",
       [](const Configuration& c) { EXPECT_EQ(c.LayerLineWidth[0], 1); }},
      {"Text Font Printout", "",
       [](const Configuration& c) { EXPECT_EQ(c.PrintFontName, "Courier New"); }},
      {"Text Size Printout", "0", [](const Configuration& c) { EXPECT_EQ(c.PrintFontSize, 10); }},
      {"Edit 3D x,y,z ?", "nein", [](const Configuration& c) { EXPECT_TRUE(c.Edit3dView); }},
      {"Decimals DXF,TXT", "33", [](const Configuration& c) { EXPECT_EQ(c.CadDecimals, 6); }},
      {"CAD Text Mode", "0", [](const Configuration& c) { EXPECT_EQ(c.CadTextMode, 1); }},
      {"Textstil CAD", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
       [](const Configuration& c) { EXPECT_EQ(c.CadFont, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"); }},
  };
  const std::string text = FilledText();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " = " + c.value);
    const std::string changed = WithValueAfter(text, c.label, c.value);
    ASSERT_NE(changed, text);
    ReadText(changed);
    c.check(Config());
    // Everything else is as written (a changed precision changes every number, though).
    if (Config().Decimals == FilledConfiguration().Decimals) {
      const auto before = test::SplitCrLf(text);
      const auto after = test::SplitCrLf(ConfigurationText());
      ASSERT_EQ(after.size(), before.size());
      int differing = 0;
      for (std::size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
      EXPECT_LE(differing, 1);
    }
  }
}

TEST_F(ConfigLayout, UnlabelledEntriesAtTheEndHaveTheirChecks) {
  // Entries 124..136 carry no label: find them from the end of the file.
  auto lines = test::SplitCrLf(FilledText());
  const std::size_t n = lines.size();
  const std::size_t email = 2, queues = 5, titles = 7;
  const std::size_t angleFormat = n - email - queues - titles - 5;  // 132, before 133..136
  ASSERT_EQ(lines[angleFormat], "1");
  lines[angleFormat] = "3";
  lines[angleFormat - 1] = "5";  // 131 DialogElementScale
  lines[angleFormat + 1] = "0";  // 133 DimensionSizeFactor
  ReadText(test::JoinCrLf(lines));
  EXPECT_EQ(Config().AngleFormat, 2);
  EXPECT_EQ(Config().DialogElementScale, 100);
  EXPECT_EQ(Config().DimensionSizeFactor, 1.0);
  EXPECT_EQ(Config().Language, 2);
}

TEST_F(ConfigLayout, NumbersAreWrittenWithAPointAndTheSeparatorIsKept) {
  Config().DecimalSeparator = 2;
  Config().Decimals = 3;
  Config().ZoomFactor = 1.02;
  Config().CadTextWidthFactor = 1.5;
  const std::string text = ConfigurationText();
  EXPECT_EQ(ValueAfter(text, "Zoomfaktor"), "1.0200000");
  EXPECT_EQ(ValueAfter(text, "Textbreitenfaktor CAD"), "1.5");
  EXPECT_EQ(ValueAfter(text, "Dot=1 Komma=2"), "2");
  EXPECT_EQ(Config().DecimalSeparator, 2);
  ReadText(text);
  EXPECT_EQ(Config().ZoomFactor, 1.02);
  EXPECT_EQ(Config().DecimalSeparator, 2);
}

TEST_F(ConfigLayout, FewerDecimalsShortenTheNumbersAndStillRead) {
  Config().Decimals = 1;
  Config().ZoomFactor = 1.02;
  const std::string text = ConfigurationText();
  EXPECT_EQ(ValueAfter(text, "Zoomfaktor"), "1.02000");
  ReadText(text);
  EXPECT_EQ(Config().Decimals, 1);
  EXPECT_EQ(Config().ZoomFactor, 1.02);
}

TEST_F(ConfigLayout, TextWindowIsTakenWholeAndOnlyWithASize) {
  const std::array<int, 4> unchanged = Configuration{}.TextWindow;
  const std::pair<const char*, std::array<int, 4>> cases[] = {
      {"10|40|0|440|", unchanged},        {"10|40|700|0|", unchanged},        {"1|2|3", unchanged},
      {"5|6|800|600|", {5, 6, 800, 600}}, {"a|b|800|600|", {0, 0, 800, 600}},
  };
  const std::string text = ConfigurationText();
  EXPECT_EQ(ValueAfter(text, "Text window left/top/width/height"), "10|40|700|440|");
  for (const auto& [value, window] : cases) {
    ReadText(WithValueAfter(text, "Text window left/top/width/height", value));
    EXPECT_EQ(Config().TextWindow, window) << value;
  }
}

TEST_F(ConfigLayout, PlotCommandLinesFollowTheirCount) {
  const std::string label = "VADIRAR Command lines (n, line 2 .. line n)";
  Config().PlotCommandLineCount = 1;
  Config().ArchiveMode = true;
  const std::string text = ConfigurationText();
  auto lines = test::SplitCrLf(text);
  const int at = test::LabelIndex(lines, label);
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines[at + 1], "1");
  EXPECT_EQ(lines[at + 2], "Archive Flag ?");
  ReadText(text);
  EXPECT_EQ(Config().PlotCommandLineCount, 1);
  EXPECT_TRUE(Config().ArchiveMode);

  // Seven lines in the file: five are kept and the entries after them still read.
  lines[at + 1] = "7";
  const std::vector<std::string> extra = {"p2", "p3", "p4", "p5", "p6", "p7"};
  lines.insert(lines.begin() + at + 2, extra.begin(), extra.end());
  ReadText(test::JoinCrLf(lines));
  EXPECT_EQ(Config().PlotCommandLineCount, 5);
  EXPECT_EQ(Config().PlotCommandLines[1], "p2");
  EXPECT_EQ(Config().PlotCommandLines[4], "p5");
  EXPECT_TRUE(Config().ArchiveMode);
}

TEST_F(ConfigLayout, AHugeLineCountAtTheEndOfAFileEndsWithTheFile) {
  std::string text = CutAfterValueOf(ConfigurationText(), "Reserviert 2");
  text += "VADIRAR Command lines (n, line 2 .. line n)\r\n2000000000\r\nonly\r\n";
  ReadText(text);
  EXPECT_EQ(Config().PlotCommandLineCount, 5);
  EXPECT_EQ(Config().PlotCommandLines[1], "only");
}

TEST_F(ConfigLayout, ALineBreakInsideATextNeverShiftsTheLaterEntries) {
  Config().CadFont = "TXT\r\n8";
  Config().PlotCommandLineCount = 2;
  Config().PlotCommandLines[1] = "plot\nfile";
  Config().HtmlBrowser = "firefox";
  ReadText(ConfigurationText());
  EXPECT_EQ(Config().CadFont, "TXT  8");
  EXPECT_EQ(Config().PlotCommandLines[1], "plot file");
  EXPECT_EQ(Config().HtmlBrowser, "firefox");
}

TEST_F(ConfigLayout, DateFormatFourSurvives) {
  Config().DateFormat = 4;
  ReadText(ConfigurationText());
  EXPECT_EQ(Config().DateFormat, 4);
}

TEST_F(ConfigLayout, AnEmptyDataFolderBecomesTheStartFolder) {
  ReadText(ConfigurationText());
  EXPECT_EQ(Config().DataDir, StartFolder());
}

TEST_F(ConfigLayout, GarbageReadsWithinTheLimitsOfEverySetting) {
  std::mt19937 random(4711);
  for (int round = 0; round < 50; ++round) {
    std::string bytes(static_cast<std::size_t>(random() % 20000), '\0');
    for (char& ch : bytes) {
      const unsigned r = random() % 16;
      ch = r < 3   ? '\n'
           : r < 4 ? '\r'
           : r < 8 ? static_cast<char>('0' + random() % 10)
                   : static_cast<char>(random());
    }
    ReadText(bytes);
    const Configuration& c = Config();
    EXPECT_GE(c.Decimals, 1);
    EXPECT_LE(c.Decimals, 9);
    EXPECT_GE(c.DateFormat, 1);
    EXPECT_LE(c.DateFormat, 4);
    EXPECT_GE(c.CadDecimals, 1);
    EXPECT_LE(c.CadDecimals, 32);
    EXPECT_GE(c.DialogScale, 10);
    EXPECT_LE(c.DialogScale, 1000);
    EXPECT_GE(c.PlotCommandLineCount, 0);
    EXPECT_LE(c.PlotCommandLineCount, 5);
    EXPECT_LE(c.LayerName[3].size(), 32u);
    EXPECT_LE(c.GraphicsFont.size(), 60u);
    for (int w : c.LayerLineWidth) EXPECT_TRUE(w >= 1 && w <= 255);
    EXPECT_TRUE(std::isfinite(c.ZoomFactor));
  }
}

}  // namespace
}  // namespace rg4
