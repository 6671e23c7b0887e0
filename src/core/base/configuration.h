#pragma once

#include <array>
#include <string>

// Every user setting of the program. Entries marked "carried" drive nothing here but are kept so
// that the configuration file is written back as it was read.
namespace rg4 {

struct Configuration {
  // CAD layers; entry 0 is fixed, 1..5 are stored.
  std::array<std::string, 6> LayerName{"0", "1", "2", "3", "4", "5"};
  std::array<int, 6> LayerColor{1, 2, 2, 2, 3, 1};
  std::array<int, 6> LayerLineWidth{3, 1, 1, 1, 2, 3};
  // Colour layers 16..31, indexed by layer - 16.
  std::array<int, 16> ColorLayer{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::array<int, 16> ColorLineWidth{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  std::string CadFont = "TXT8";
  double CadTextWidthFactor = 1.0;
  double CadTextAngle = 0;
  int CadDecimals = 6;
  int CadTextMode = 1;  // 1 OEM, 2 ANSI, 3 transliterated
  bool LayerMonochrome = false;
  double DimensionSizeFactor = 1.0;
  int DrawingIndexStyle = 0;     // carried
  std::string ReleaseFieldText;  // carried, OEM text
  bool TitleMakerBlock = false;  // carried
  bool TitleFileName = false;    // carried
  bool TitleDate = false;        // carried
  bool TitleLogo = false;        // carried
  bool TitleFooter = false;      // set: no footer line in drawings
  bool TitleHeader = false;      // carried
  std::array<double, 3> View3dAngles{-15 * 3.14159265358979323846 / 180,
                                     90 * 3.14159265358979323846 / 180,
                                     210 * 3.14159265358979323846 / 180};  // carried
  bool Edit3dView = true;                                                  // carried

  // Folders.
  std::string CadDir;
  std::string DbfDir;
  std::string PltDir;
  std::string EdiDir;
  std::string TempDir;
  std::string DataDir;  // at most 60 characters
  std::string ProgramDir;

  int HelpLevel = 1;
  int Decimals = 3;
  int DecimalSeparator = 1;             // 1 point, 2 comma
  int SpreadsheetDecimalSeparator = 2;  // 1 point, 2 comma
  int UnitSystem = 0;                   // 0 mm, 1 inch
  int PlainSpecialChars = 0;            // 1: plain replacements for special characters
  int AngleFormat = 2;                  // carried
  int DateFormat = 1;
  int Language = 0;
  int ResultGraphic = 0;
  bool AskDiagramLimits = false;  // carried
  bool SaveCurrentFile = false;   // carried
  bool ArchiveMode = false;
  bool ColorGraphics = true;
  int BackgroundColor = 1;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  double GraphicsCorrection = 1.0;
  double ZoomFactor = 1.02;
  double PanFactor = 0.02;
  std::string GraphicsFont = "Arial";
  int GraphicsFontStyle = 0;
  double GraphicsTextWidthFactor = 0.8;
  double TextHeightFactor = 1.0;
  int DialogScale = 102;
  int DialogElementScale = 100;

  // Text printing.
  int PrinterPort = 1;
  int TextDevice = 1;
  bool TextDeviceDialog = false;
  int SeparatorMode = 2;
  int LinesPerPage = 66;
  int HeaderSpaceLines = 0;
  int PrintHeaderMode = 1;
  std::string PrintFontName = "Courier New";
  int PrintFontSize = 10;
  int PrintFontStyle = 0;
  std::array<int, 4> TextWindow{10, 40, 700, 440};  // left, top, width, height

  // Graphic printing.
  int PrintColorMode = 1;
  int PrintOrientation = 2;
  int PrintOriginX = 0;
  int PrintOriginY = 0;
  double PrintScaleX = 1.0;
  double PrintScaleY = 1.0;
  bool PrintBorder = false;
  bool PrintDialog = true;  // carried

  // External programs.
  std::array<std::string, 5> PlotCommandLines{
      "vadirar VADIRAR.DXF /M1.0", "vadirar VADIRAR.DXF /M1.0", "vadirar VADIRAR.DXF /M1.0",
      "vadirar VADIRAR.DXF /M1.0", "vadirar VADIRAR.DXF /M1.0"};
  int PlotCommandLineCount = 1;
  std::string TextProgram = "xdg-open";
  std::string HtmlBrowser = "xdg-open";
  std::string ExternalDatabase = "libreoffice";  // carried
  // Queue names of the text printer ports 1..4; empty = the system's default queue.
  std::array<std::string, 4> PrinterQueues;
  // The address Help -> E-mail writes to; empty hides the command.
  std::string SupportEmail;

  // Carried settings of older releases.
  int PrinterType = 3;
  int PrintDensity = 1;
  int PrintThickness = 1;
  int HardcopyPort = 1;
  int GraphicsMode = 0;
  int GraphicsDriver = 0;
  int DatabaseMode = 1;
  bool SmallOnlineWindow = false;
  int ReservedNumber = 0;
  char HardcopyRotated = 'J';
  std::array<bool, 3> ReservedFlags{false, false, false};  // reserved file lines, carried

  friend bool operator==(const Configuration&, const Configuration&) = default;
};

Configuration& Config();

}  // namespace rg4
