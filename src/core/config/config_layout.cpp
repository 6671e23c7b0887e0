#include "core/config/config_layout.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/util/format.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

// Field widths of the stored texts.
constexpr std::size_t Short = 32;
constexpr std::size_t Medium = 60;
constexpr std::size_t Unlimited = 0;

std::string R3Text(double x) {
  if (!std::isfinite(x)) return "0";
  std::string t = FormatNumber(x);
  std::replace(t.begin(), t.end(), ',', '.');
  return t;
}

class LayoutWriter {
 public:
  static constexpr bool Reading = false;

  bool AtEnd() { return false; }
  void Label(std::string_view t) { Line(t); }
  void Text(std::string& v, std::size_t) { Line(SingleLine(v)); }
  void Int(int& v) { Line(std::to_string(v)); }
  void Real3(double& v) { Line(R3Text(v)); }
  void Real7(double& v) { Line(RealLineText(v)); }
  void Flag(bool& v) { Line(FlagLineText(v)); }
  void FlagUnlessFalse(bool& v) { Line(FlagLineText(v)); }
  void Char(char& v) { Line(v == '\0' ? std::string() : std::string(1, v)); }
  void Window(std::array<int, 4>& v) {
    Line(FieldsLineText(std::to_string(v[0]), std::to_string(v[1]), std::to_string(v[2]),
                        std::to_string(v[3])));
  }
  void PlotLines(Configuration& c) {
    const int n = std::clamp(c.PlotCommandLineCount, 0, 5);
    Line(std::to_string(n));
    for (int i = 2; i <= n; ++i) Line(SingleLine(c.PlotCommandLines[i - 1]));
  }

  std::string text;

 private:
  void Line(std::string_view t) {
    text += t;
    text += LineEnd;
  }
};

// Past the end of the file a value is missing, not empty: the setting keeps its value (and a
// setting stays the same whether a short file ends just before it or some lines earlier).
class LayoutReader {
 public:
  static constexpr bool Reading = true;

  explicit LayoutReader(TextFileReader& in) : in_(in) {}

  // Also true after a failed read: nothing more can be read then.
  bool AtEnd() { return in_.AtEnd() || in_.Failed(); }
  void Label(std::string_view) {
    if (!AtEnd()) in_.ReadTextLine();
  }
  void Text(std::string& v, std::size_t width) {
    if (AtEnd()) return;
    v = in_.ReadTextLine();
    if (width != Unlimited && v.size() > width) v.resize(width);
  }
  void Int(int& v) {
    if (!AtEnd()) v = in_.ReadIntLine();
  }
  void Real3(double& v) {
    if (!AtEnd()) v = in_.ReadRealLine();
  }
  void Real7(double& v) { Real3(v); }
  void Flag(bool& v) {
    if (!AtEnd()) in_.ReadFlagLine(v);
  }
  void FlagUnlessFalse(bool& v) {
    if (!AtEnd()) in_.ReadFlagLineUnlessFalse(v);
  }
  void Char(char& v) {
    if (AtEnd()) return;
    const std::string line = in_.ReadTextLine();
    v = line.empty() ? 'N' : line[0];
  }
  // Taken only as a whole and only with a width and a height.
  void Window(std::array<int, 4>& v) {
    if (AtEnd()) return;
    const auto f = in_.ReadFieldsLine();
    const std::array<int, 4> read{ParseInt(f[0]), ParseInt(f[1]), ParseInt(f[2]), ParseInt(f[3])};
    if (read[2] != 0 && read[3] != 0) v = read;
  }
  // The record keeps five command lines; a file with more has the extra ones read and dropped.
  void PlotLines(Configuration& c) {
    if (AtEnd()) return;
    const int n = in_.ReadIntLine();
    for (int i = 2; i <= n && !AtEnd(); ++i) {
      std::string line = in_.ReadTextLine();
      if (i <= 5) c.PlotCommandLines[i - 1] = std::move(line);
    }
    c.PlotCommandLineCount = std::clamp(n, 0, 5);
  }

 private:
  TextFileReader& in_;
};

// Walks the entries in file order. Checks apply to reading only; "if (io.AtEnd()) return" marks
// the places where a file of an older release may end.
template <class Io>
void Layout(Io& io, Configuration& c) {
  constexpr bool read = Io::Reading;

  std::string header = std::string(ProgramFileName) + " Konfiguration";
  std::string version = std::string("Version ") + ProgramVersion;
  io.Text(header, Unlimited);
  io.Text(version, Unlimited);
  for (int k = 1; k <= 5; ++k) {
    io.Label("Layer");
    io.Text(c.LayerName[k], Short);
    io.Label("Farbe");
    io.Int(c.LayerColor[k]);
  }
  io.Label("Textstil CAD");
  io.Text(c.CadFont, Short);
  io.Label("Textbreitenfaktor CAD");
  io.Real3(c.CadTextWidthFactor);
  if (read && c.CadTextWidthFactor == 0) c.CadTextWidthFactor = 1.0;
  io.Label("Textwinkel");
  io.Real3(c.CadTextAngle);
  io.Label("CAD Ordner");
  io.Text(c.CadDir, Unlimited);
  io.Label("DBF Ordner");
  io.Text(c.DbfDir, Unlimited);
  io.Label("Hilfegrad");
  io.Int(c.HelpLevel);
  io.Label("Druckerschnittstelle");
  io.Int(c.PrinterPort);
  if (read && c.PrinterPort == 0) c.PrinterPort = 1;
  if (io.AtEnd()) return;
  io.Label("Druckertyp");
  io.Int(c.PrinterType);
  if (io.AtEnd()) return;
  io.Label("Druckdichte");
  io.Int(c.PrintDensity);
  io.Label("Hardcopy um 90\xF8 gedreht ?");
  io.Char(c.HardcopyRotated);
  io.Label("Dezimalstellen");
  io.Int(c.Decimals);
  if (read && (c.Decimals < 1 || c.Decimals > 9)) c.Decimals = 3;
  io.Label("Druckdicke vertikal");
  io.Int(c.PrintThickness);
  if (read && (c.PrintThickness < 1 || c.PrintThickness > 4)) c.PrintThickness = 1;
  if (io.AtEnd()) return;
  io.Label("Farbgrafik");
  io.Flag(c.ColorGraphics);
  io.Label("GrafikKorrekturFaktor horizontal");
  io.Real3(c.GraphicsCorrection);
  if (read && c.GraphicsCorrection == 0) c.GraphicsCorrection = 1.0;
  io.Label("Grafik-Mode");
  io.Int(c.GraphicsMode);
  io.Label("Grafik-Treiber");
  io.Int(c.GraphicsDriver);
  io.Label("Aufl\x94sung horizontal");
  io.Int(c.ScreenWidth);
  io.Label("Aufl\x94sung vertikal");
  io.Int(c.ScreenHeight);
  io.Label("Ordner f\x81r tempor\x84re Dateien");
  io.Text(c.TempDir, Unlimited);
  io.Label("Druckerschnittstelle Hardcopy");
  io.Int(c.HardcopyPort);
  if (read && c.HardcopyPort == 0) c.HardcopyPort = 1;
  if (io.AtEnd()) return;
  io.Label("EDI Ordner");
  io.Text(c.EdiDir, Unlimited);
  io.Label("PLT Ordner");
  io.Text(c.PltDir, Unlimited);
  io.Label("Mode f\x81r Textausdruck 1:* 2:-");
  io.Int(c.SeparatorMode);
  if (read && c.SeparatorMode == 0) c.SeparatorMode = 1;
  io.Label("Zeilen pro Seite f\x81r Drucker");
  io.Int(c.LinesPerPage);
  if (read && c.LinesPerPage < 5) c.LinesPerPage = 66;
  io.Label("Zoomfaktor");
  io.Real7(c.ZoomFactor);
  if (read && c.ZoomFactor == 0) c.ZoomFactor = 1.02;
  io.Label("Pan-Faktor");
  io.Real7(c.PanFactor);
  if (read && c.PanFactor == 0) c.PanFactor = 0.01;

  io.Label("VADIRAR-Kommandozeile");
  if constexpr (read) {
    std::string line;
    io.Text(line, Unlimited);
    if (!line.empty()) c.PlotCommandLines[0] = line;
  } else {
    io.Text(c.PlotCommandLines[0], Unlimited);
  }
  if (io.AtEnd()) return;
  io.Label("Hintergrundfarbe");
  io.Int(c.BackgroundColor);
  if (io.AtEnd()) return;
  io.Label("Windows-Druckmodus (1=mono 2=color)");
  io.Int(c.PrintColorMode);
  if (read && c.PrintColorMode == 0) c.PrintColorMode = 1;
  if (io.AtEnd()) return;
  io.Label("Layer Monochrom");
  io.Flag(c.LayerMonochrome);
  if (io.AtEnd()) {
    // A file of this age has no settings of its own for the graphics texts.
    c.GraphicsTextWidthFactor = c.CadTextWidthFactor;
    c.GraphicsFont = "Arial";
    return;
  }
  io.Label("Textbreitenfaktor Grafik");
  io.Real7(c.GraphicsTextWidthFactor);
  if (read && c.GraphicsTextWidthFactor == 0) c.GraphicsTextWidthFactor = 0.8;
  io.Label("Textstil Grafik");
  io.Text(c.GraphicsFont, Medium);
  if (io.AtEnd()) return;
  for (int k = 0; k < 16; ++k) {
    io.Label("Color Layer " + std::to_string(16 + k));
    io.Int(c.ColorLayer[k]);
    if (read && c.ColorLayer[k] == 0) c.ColorLayer[k] = 1;
  }
  if (io.AtEnd()) return;
  io.Label("Textprogramm");
  io.Text(c.TextProgram, Medium);
  io.Label("Datenbank mode");
  io.Int(c.DatabaseMode);
  io.Label("externe Datenbank");
  io.Text(c.ExternalDatabase, Medium);
  if (io.AtEnd()) return;
  io.Label("Windows Screendump Origin X");
  io.Int(c.PrintOriginX);
  io.Label("Windows Screendump Origin Y");
  io.Int(c.PrintOriginY);
  io.Label("Windows Screendump Scale");
  io.Real7(c.PrintScaleX);
  if (read && c.PrintScaleX == 0) {
    c.PrintScaleX = 1.0;
    c.PrintScaleY = 1.0;
  }
  io.Label("Windows Screendump Border ?");
  io.Flag(c.PrintBorder);
  if (io.AtEnd()) return;
  io.Label("Reserviert 1");
  io.Flag(c.ReservedFlags[0]);
  io.Label("Reserviert 2");
  io.Flag(c.ReservedFlags[1]);
  if (io.AtEnd()) return;
  io.Label("VADIRAR Command lines (n, line 2 .. line n)");
  io.PlotLines(c);
  io.Label("Archive Flag ?");
  io.Flag(c.ArchiveMode);

  // Entries added in later releases, each read only while the file goes on.
  if (!io.AtEnd()) {
    io.Label("Reserviert 3");
    io.Flag(c.ReservedFlags[2]);
  }
  if (!io.AtEnd()) {
    io.Label("Date Code");
    io.Int(c.DateFormat);
    if (read && (c.DateFormat < 1 || c.DateFormat > 4)) c.DateFormat = 1;
  }
  if (!io.AtEnd()) {
    io.Label("Header Space Lines");
    io.Int(c.HeaderSpaceLines);
    if (read && (c.HeaderSpaceLines < 0 || c.HeaderSpaceLines > 30)) c.HeaderSpaceLines = 0;
  }
  if (!io.AtEnd()) {
    io.Label("Text Device");
    io.Int(c.TextDevice);
    if (read && (c.TextDevice < 1 || c.TextDevice > 9)) c.TextDevice = 1;
    io.Label("Text Device Window ?");
    io.Flag(c.TextDeviceDialog);
  }
  if (!io.AtEnd()) {
    io.Label("Small Online Window ?");
    io.Flag(c.SmallOnlineWindow);
  }
  if (!io.AtEnd()) {
    io.Label("Enter Diagram Limits ?");
    io.Flag(c.AskDiagramLimits);
  }
  io.Label("Dot=1 Komma=2");
  io.Int(c.DecimalSeparator);
  if (read && (c.DecimalSeparator < 1 || c.DecimalSeparator > 2)) c.DecimalSeparator = 1;
  io.Label("Default Data Directory");
  io.Text(c.DataDir, Medium);
  if (read && c.DataDir.empty()) c.DataDir = StartFolder();
  io.Label("Text Height Factor");
  if (!io.AtEnd()) {
    io.Real7(c.TextHeightFactor);
    if (read && c.TextHeightFactor < 0.1) c.TextHeightFactor = 1.0;
  }
  io.Label("Input Window Scale %");
  if (!io.AtEnd()) {
    io.Int(c.DialogScale);
    if (read && (c.DialogScale < 10 || c.DialogScale > 1000)) c.DialogScale = 100;
  }
  io.Label("HTML Browser");
  io.Text(c.HtmlBrowser, Medium);
  if (io.AtEnd()) return;
  io.Label("Print Scale Vertical");
  io.Real7(c.PrintScaleY);
  if (read && c.PrintScaleY < 0.0001) c.PrintScaleY = c.PrintScaleX;
  io.Label("Line thickness Layer 0..5");
  for (int& width : c.LayerLineWidth) {
    io.Int(width);
    if (read && (width < 1 || width > 255)) width = 1;
  }
  io.Label("Graphic Printout Dialog Box ?");
  io.Flag(c.PrintDialog);
  io.Label("Text window left/top/width/height");
  io.Window(c.TextWindow);
  io.Label("Metric Units=0,  English units=1");
  io.Int(c.UnitSystem);
  io.Label("printout with header=1, header page 1 only=2");
  io.Int(c.PrintHeaderMode);
  if (read && (c.PrintHeaderMode < 1 || c.PrintHeaderMode > 2)) c.PrintHeaderMode = 1;
  io.Label("Text Font Printout");
  io.Text(c.PrintFontName, Medium);
  if (read && c.PrintFontName.empty()) c.PrintFontName = "Courier New";
  io.Label("Text Size Printout");
  io.Int(c.PrintFontSize);
  if (read && c.PrintFontSize == 0) c.PrintFontSize = 10;
  io.Label("Text Style Printout");
  io.Int(c.PrintFontStyle);
  io.Label("Text Style Graphics");
  io.Int(c.GraphicsFontStyle);
  io.Label("Printer: Portrait=1, Landscape=2");
  io.Int(c.PrintOrientation);
  io.Label("Edit 3D x,y,z ?");
  io.FlagUnlessFalse(c.Edit3dView);
  io.Label("3D - Default x,y,z");
  for (double& angle : c.View3dAngles) io.Real7(angle);
  io.Int(c.DrawingIndexStyle);
  io.Int(c.SpreadsheetDecimalSeparator);
  if (read && c.SpreadsheetDecimalSeparator == 0) c.SpreadsheetDecimalSeparator = 2;
  io.Text(c.ReleaseFieldText, Unlimited);
  io.Label("Decimals DXF,TXT");
  io.Int(c.CadDecimals);
  if (read && (c.CadDecimals < 1 || c.CadDecimals > 32)) c.CadDecimals = 6;
  io.Label("CAD Text Mode");
  io.Int(c.CadTextMode);
  if (read && c.CadTextMode == 0) c.CadTextMode = 1;
  io.Label("Strichst\x84rke Layer 16..31");
  for (int& width : c.ColorLineWidth) io.Int(width);
  io.Int(c.PlainSpecialChars);
  io.Int(c.DialogElementScale);
  if (read && (c.DialogElementScale < 10 || c.DialogElementScale > 1000)) {
    c.DialogElementScale = 100;
  }
  io.Int(c.AngleFormat);
  if (read && (c.AngleFormat < 1 || c.AngleFormat > 2)) c.AngleFormat = 2;
  io.Real7(c.DimensionSizeFactor);
  if (read && c.DimensionSizeFactor == 0) c.DimensionSizeFactor = 1.0;
  io.Int(c.ReservedNumber);
  io.Int(c.Language);
  io.Int(c.ResultGraphic);
  for (bool* flag : {&c.TitleMakerBlock, &c.TitleFileName, &c.TitleDate, &c.TitleLogo,
                     &c.TitleFooter, &c.TitleHeader, &c.SaveCurrentFile}) {
    io.Flag(*flag);
  }

  // Added here: the print queues standing in for the printer ports. A file without them keeps
  // the system's default queue.
  if (io.AtEnd()) return;
  io.Label("Druckerwarteschlangen LPT1..LPT4");
  for (auto& queue : c.PrinterQueues) io.Text(queue, Unlimited);

  // Added after them: the address of the Help menu's e-mail command; a file without it has none.
  if (io.AtEnd()) return;
  io.Label("E-Mail-Adresse f\x81r Anfragen");
  io.Text(c.SupportEmail, Unlimited);
}

}  // namespace

std::string ConfigurationText() {
  // The number texts of the file always use a point; the user's separator is stored as it is.
  Configuration snapshot = Config();
  Config().DecimalSeparator = 1;
  LayoutWriter writer;
  Layout(writer, snapshot);
  Config().DecimalSeparator = snapshot.DecimalSeparator;
  return std::move(writer.text);
}

std::string StartFolder() {
  if (!Shell().StartDir.empty()) return NormalizeFolder(Shell().StartDir);
  std::error_code ec;
  const auto current = std::filesystem::current_path(ec);
  return ec ? std::string() : NormalizeFolder(current.string());
}

bool ParseConfiguration(TextFileReader& in, Configuration& c) {
  LayoutReader reader(in);
  Layout(reader, c);
  return !in.Failed();
}

}  // namespace rg4
