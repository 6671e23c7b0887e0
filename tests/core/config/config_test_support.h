#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../util/scratch_folder.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/config/config_file.h"

namespace rg4::test {

// A configuration with every stored setting away from its default, with values that the file's
// number texts hold exactly.
inline Configuration FilledConfiguration() {
  Configuration c;
  c.LayerName = {"0", "Kontur", "Mitte", "Bemassung", "Schraffur", "Text"};
  c.LayerColor = {1, 7, 6, 5, 4, 3};
  c.LayerLineWidth = {2, 3, 4, 5, 6, 7};
  c.ColorLayer = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  c.ColorLineWidth = {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
  c.CadFont = "ISOCP";
  c.CadTextWidthFactor = 0.75;
  c.CadTextAngle = 12.5;
  c.CadDecimals = 8;
  c.CadTextMode = 3;
  c.LayerMonochrome = true;
  c.DimensionSizeFactor = 1.25;
  c.DrawingIndexStyle = 2;
  c.ReleaseFieldText = "Freigabe \x84nderung";
  c.TitleMakerBlock = true;
  c.TitleFileName = false;
  c.TitleDate = true;
  c.TitleLogo = true;
  c.TitleFooter = true;
  c.TitleHeader = true;
  c.View3dAngles = {-0.25, 1.5, 3.125};
  c.Edit3dView = false;
  c.CadDir = "/cad/";
  c.DbfDir = "/dbf/";
  c.PltDir = "/plt/";
  c.EdiDir = "/edi/";
  c.TempDir = "/scratch/";
  c.DataDir = "/data/";
  c.HelpLevel = 2;
  c.Decimals = 5;
  c.DecimalSeparator = 2;
  c.SpreadsheetDecimalSeparator = 1;
  c.UnitSystem = 1;
  c.PlainSpecialChars = 1;
  c.AngleFormat = 1;
  c.DateFormat = 4;
  c.Language = 2;
  c.ResultGraphic = 3;
  c.AskDiagramLimits = true;
  c.SaveCurrentFile = true;
  c.ArchiveMode = true;
  c.ColorGraphics = false;
  c.BackgroundColor = 16777215;
  c.ScreenWidth = 1270;
  c.ScreenHeight = 950;
  c.GraphicsCorrection = 1.25;
  c.ZoomFactor = 1.05;
  c.PanFactor = 0.03;
  c.GraphicsFont = "DejaVu Sans";
  c.GraphicsFontStyle = 1;
  c.GraphicsTextWidthFactor = 0.9;
  c.TextHeightFactor = 1.5;
  c.DialogScale = 120;
  c.DialogElementScale = 90;
  c.PrinterPort = 3;
  c.TextDevice = 9;
  c.TextDeviceDialog = true;
  c.SeparatorMode = 3;
  c.LinesPerPage = 72;
  c.HeaderSpaceLines = 4;
  c.PrintHeaderMode = 2;
  c.PrintFontName = "DejaVu Sans Mono";
  c.PrintFontSize = 9;
  c.PrintFontStyle = 2;
  c.TextWindow = {20, 30, 800, 500};
  c.PrintColorMode = 2;
  c.PrintOrientation = 1;
  c.PrintOriginX = 15;
  c.PrintOriginY = -5;
  c.PrintScaleX = 0.5;
  c.PrintScaleY = 0.75;
  c.PrintBorder = true;
  c.PrintDialog = false;
  c.PlotCommandLines = {"plot 1", "plot 2", "plot 3", "plot 4", "plot 5"};
  c.PlotCommandLineCount = 5;
  c.TextProgram = "kate";
  c.HtmlBrowser = "firefox";
  c.ExternalDatabase = "dbview";
  c.PrinterQueues = {"lp1", "", "pdf", "lp4"};
  c.SupportEmail = "support@example.com";
  c.PrinterType = 4;
  c.PrintDensity = 2;
  c.PrintThickness = 3;
  c.HardcopyPort = 2;
  c.GraphicsMode = 5;
  c.GraphicsDriver = 7;
  c.DatabaseMode = 2;
  c.SmallOnlineWindow = true;
  c.ReservedNumber = 11;
  c.HardcopyRotated = 'N';
  c.ReservedFlags = {true, false, true};
  return c;
}

inline std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// The index of the line holding exactly label; -1 when there is none.
inline int LabelIndex(const std::vector<std::string>& lines, const std::string& label) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == label) return static_cast<int>(i);
  return -1;
}

// The value line after label.
inline std::string ValueAfter(const std::string& text, const std::string& label) {
  const auto lines = SplitCrLf(text);
  const int i = LabelIndex(lines, label);
  return i >= 0 && i + 1 < static_cast<int>(lines.size()) ? lines[i + 1] : "<no label>";
}

inline std::string WithValueAfter(const std::string& text, const std::string& label,
                                  const std::string& value) {
  auto lines = SplitCrLf(text);
  const int i = LabelIndex(lines, label);
  if (i >= 0 && i + 1 < static_cast<int>(lines.size())) lines[i + 1] = value;
  return JoinCrLf(lines);
}

// The text up to and including the first value line after label.
inline std::string CutAfterValueOf(const std::string& text, const std::string& label) {
  auto lines = SplitCrLf(text);
  const int i = LabelIndex(lines, label);
  if (i >= 0) lines.resize(std::min(lines.size(), static_cast<std::size_t>(i + 2)));
  return JoinCrLf(lines);
}

// Every test reads and writes only inside its own scratch folder.
class ConfigFolderTest : public testing::Test {
 protected:
  void SetUp() override { Isolate(); }

  void Isolate() {
    ConfigFolder() = dir.path() + "/";
    ConfigSearchFolders() = {dir / "user/", dir / "data/", ""};
    Shell().StartDir = dir / "start/";
  }

  // Reads text as rg4.cfg into a configuration with its defaults.
  void ReadText(const std::string& text) {
    ResetConfig();
    Isolate();
    dir.Write("rg4.cfg", text);
    ReadConfiguration();
  }

  ScratchFolder dir;
};

}  // namespace rg4::test
