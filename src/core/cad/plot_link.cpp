#include "core/cad/plot_link.h"

#include <algorithm>

#include "core/base/configuration.h"
#include "core/base/help_numbers.h"
#include "core/base/shell_state.h"
#include "core/output/text_devices.h"
#include "core/platform.h"
#include "core/questions/file_dialogs.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/file_tests.h"
#include "core/util/format.h"
#include "core/util/oem.h"
#include "core/util/paths.h"
#include "core/util/program_folders.h"

namespace rg4 {

namespace {

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Numbers on the command line always take a point, whatever the user's separator.
std::string Compact(double v) {
  std::string s = FormatNumber(v);
  std::replace(s.begin(), s.end(), ',', '.');
  return TrimBlanks(s);
}

std::string ScaleOption(double scale, const std::string& text) {
  if (scale == 0) return " /M*";
  if (scale != 1) return " /M" + text;
  return {};
}

PdfPlotWriter& PlotWriter() {
  static PdfPlotWriter writer;
  return writer;
}

}  // namespace

const std::vector<std::string>& PostscriptFonts() {
  static const std::vector<std::string> fonts = {"Times-Roman",
                                                 "Times-Italic",
                                                 "Times-Bold",
                                                 "Times-BoldItalic",
                                                 "Helvetica",
                                                 "Helvetica-Oblique",
                                                 "Helvetica-Bold",
                                                 "Helvetica-BoldOblique",
                                                 "Helvetica-Narrow",
                                                 "Helvetica-Narrow-Oblique",
                                                 "Helvetica-Narrow-Bold",
                                                 "Helvetica-Narrow-BoldOblique",
                                                 "Courier",
                                                 "Courier-Oblique",
                                                 "Courier-Bold",
                                                 "Courier-BoldOblique",
                                                 "Palatino-Roman",
                                                 "Palatino-Italic",
                                                 "Palatino-Bold",
                                                 "Palatino-BoldItalic",
                                                 "AvantGarde-Book",
                                                 "AvantGarde-Demi",
                                                 "AvantGarde-BookOblique",
                                                 "AvantGarde-DemiOblique",
                                                 "Bookman-Light",
                                                 "Bookman-Demi",
                                                 "Bookman-LightItalic",
                                                 "Bookman-DemiItalic",
                                                 "NewCenturySchlbk-Roman",
                                                 "NewCenturySchlbk-Bold",
                                                 "NewCenturySchlbk-Italic",
                                                 "NewCenturySchlbk-BoldItalic",
                                                 "ZapfChancery-MediumItalic",
                                                 "Symbol",
                                                 "andere Schriften"};
  return fonts;
}

PlotFormSettings DefaultPlotFormSettings() {
  PlotFormSettings s;
  s.outputFolder = TemporaryFolder();
  return s;
}

std::string FormCommandLine(const PlotFormSettings& s) {
  const std::string folder = WithSlash(s.outputFolder);
  std::string line = s.programPath + " " + folder + "vadirar";
  line += std::string(" /C") + kPlotFormatCodes[std::clamp(s.format, 0, 4)];
  if (s.interface != PlotParallel) line += " /D" + std::to_string(s.interface + 1);
  if (s.interface == PlotSerial || s.interface == PlotParallel) {
    const std::string& port = s.interface == PlotSerial ? s.comPort : s.lptPort;
    if (ParseInt(TrimBlanks(port)) != 1) line += " /P" + TrimBlanks(port);
  } else if (!TrimBlanks(s.outputFolder).empty()) {
    line += " /F" + folder + "vadirar";
  }
  const std::string scale = s.fit ? "0" : TrimBlanks(s.scale);
  line += ScaleOption(ParseReal(scale), scale);
  if (ParseReal(s.xOrigin) != 0) line += " /X" + TrimBlanks(s.xOrigin);
  if (ParseReal(s.yOrigin) != 0) line += " /Y" + TrimBlanks(s.yOrigin);
  if (ParseReal(s.textWidth) != 1) line += " /B" + TrimBlanks(s.textWidth);
  if (s.rotate) line += " /R";
  if (s.format == 1) line += " /T" + s.psFont;
  return line;
}

std::string AssistantCommandLine(const PlotAssistantAnswers& a) {
  // The program file under the name the assistant found it by: file names here tell case apart.
  std::string line =
      WithSlash(a.programFolder) + (a.windowsBuild ? "ruvizode " : "vadirar ") + a.inputFile;
  line += std::string(" /C") + kPlotFormatCodes[std::clamp(a.format, 0, 4)];
  if (a.interface != PlotParallel) line += " /D" + std::to_string(a.interface + 1);
  if (a.interface != PlotFile) {
    if (a.port != 1) line += " /P" + std::to_string(a.port);
  } else if (!TrimBlanks(a.outputName).empty()) {
    line += " /F" + TrimBlanks(a.outputName);
  }
  line += ScaleOption(a.scale, Compact(a.scale));
  if (a.xOrigin != 0) line += " /X" + Compact(a.xOrigin);
  if (a.textWidth != 1) line += " /B" + Compact(a.textWidth);
  if (a.rotate) line += " /R";
  if (a.yOrigin != 0) line += " /Y" + Compact(a.yOrigin);
  if (a.format == 1) line += " /T" + a.psFont;
  return line;
}

std::string RunPlotAssistant(const std::string& currentLine) {
  auto& shell = Shell();
  PlotAssistantAnswers a;
  a.inputFile = TemporaryFolder() + "vadirar";
  // The folder of the current line's program: its first word up to the last "/".
  const std::string program = currentLine.substr(0, currentLine.find(' '));
  const auto slash = program.rfind('/');
  a.programFolder = slash == std::string::npos ? std::string() : program.substr(0, slash + 1);

  TextLine(1) = "RUVIZODE (Windows)";
  TextLine(2) = "VADIRAR (MS-DOS)";
  int build = 2;
  ChooseFromList("VADIRAR/RUVIZODE", 2, build);
  if (shell.Cancelled) return {};
  a.windowsBuild = build == 1;
  const std::string programFile = a.windowsBuild ? "ruvizode" : "vadirar";

  for (;;) {
    SetDialogHelp(help::PlotProgramPath);
    InputText("Programmverzeichnis von " + programFile, 40, a.programFolder);
    if (shell.Cancelled) return {};
    const std::string path = WithSlash(TrimBlanks(a.programFolder)) + programFile;
    if (FileReadable(path)) break;
    ReportError("Datei " + path + " nicht gefunden !");
    shell.Cancelled = false;
  }

  SetDialogHelp(help::PlotFormat);
  const char* formats[5] = {"HP-GL Laserjet (HPL)", "Postscript  (PS)", "HP-GL (PLT)",
                            "HP-GL/2  (PL2)", "Aristo  (ART)"};
  for (int i = 0; i < 5; ++i) TextLine(i + 1) = formats[i];
  int format = 1;
  ChooseFromList("Ausgabeformat", 5, format);
  if (shell.Cancelled) return {};
  a.format = format - 1;

  SetDialogHelp(help::PlotInterface);
  TextLine(1) = "seriell";
  TextLine(2) = "parallel";
  TextLine(3) = "Datei";
  int iface = 2;
  ChooseFromList("Ausgabeschnittstelle", 3, iface);
  if (shell.Cancelled) return {};
  a.interface = iface - 1;
  if (a.interface == PlotFile) {
    SetDialogHelp(help::PlotOutputFile);
    InputText("Name der Ausgabedatei", 30, a.outputName);
  } else {
    SetDialogHelp(help::PlotPort);
    InputInt(a.interface == PlotSerial ? "COM-Port" : "LPT-Port", a.port, 1, 4);
  }
  if (shell.Cancelled) return {};

  SetDialogHelp(help::PlotScale);
  InputReal("Ma\xE1stab (0=anpassen)", a.scale, 0, 1000);
  if (shell.Cancelled) return {};
  SetDialogHelp(help::PlotRotate);
  char rotate = 'N';
  AskYesNo("Plot um 90 Grad drehen ?", rotate);
  if (shell.Cancelled) return {};
  a.rotate = rotate == 'J';
  SetDialogHelp(help::PlotOrigin);
  InputReal("Nullpunktverschiebung in x-Richtung", a.xOrigin, -100000000, 100000000);
  if (shell.Cancelled) return {};
  InputReal("Nullpunktverschiebung in y-Richtung", a.yOrigin, -100000000, 100000000);
  if (shell.Cancelled) return {};
  SetDialogHelp(help::PlotTextWidth);
  InputReal("Textbreitenfaktor", a.textWidth, 0.1, 10);
  if (shell.Cancelled) return {};
  if (a.format == 1) {
    SetDialogHelp(help::PlotPostscriptFont);
    InputText("Postscript-Zeichensatz", 28, a.psFont);
    if (shell.Cancelled) return {};
  }
  return AssistantCommandLine(a);
}

std::optional<std::vector<std::string>> SplitCommandLine(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote == '\'') {
      if (c == '\'')
        quote = 0;
      else
        word += c;
      continue;
    }
    if (quote == '"') {
      if (c == '"') {
        quote = 0;
      } else if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else {
        word += c;
      }
      continue;
    }
    if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
    } else {
      word += c;
    }
  }
  if (quote != 0) return std::nullopt;
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::vector<std::string> PlotArguments(const std::vector<std::string>& words,
                                       const std::string& dxfPath) {
  std::vector<std::string> args(words.size() > 1 ? words.begin() + 1 : words.end(), words.end());
  // Every line the form and the assistant build names the input file first.
  if (args.empty()) return args;
  const std::string& input = args.front();
  const auto cut = input.find_last_of("/\\");
  const std::string name = LowerAscii(cut == std::string::npos ? input : input.substr(cut + 1));
  const std::string bare = dxfPath.substr(0, dxfPath.size() - (dxfPath.ends_with(".dxf") ? 4 : 0));
  if (name == "vadirar.dxf")
    args.front() = dxfPath;
  else if (name == "vadirar")
    args.front() = bare;
  return args;
}

bool StartPlotProgram(const std::string& line, const std::string& dxfPath) {
  const auto words = SplitCommandLine(line);
  if (!words) {
    ReportError("Kommandozeile: Anf\x81hrungszeichen nicht geschlossen");
    return false;
  }
  if (words->empty() || !ProgramExists(words->front())) return false;
  CurrentPlatform().SetBusy(true);
  const bool started =
      CurrentPlatform().StartProgram(words->front(), PlotArguments(*words, dxfPath));
  CurrentPlatform().SetBusy(false);
  if (!started) ReportError("file not found");
  return true;
}

void SetPdfPlotWriter(PdfPlotWriter writer) {
  PlotWriter() = std::move(writer);
}

void OfferPdfPlot(int view, const std::string& dxfPath) {
  auto& shell = Shell();
  // The path is the file system's own (UTF-8) text and stays out of the OEM conversion.
  const std::string note =
      OemToDisplay("Kein Plotprogramm gefunden. Die Zeichnung steht als DXF in ") + dxfPath + ".";
  if (!PlotWriter()) {
    CurrentPlatform().ShowNote(note);
    return;
  }
  const auto yes =
      CurrentPlatform().AskYesNo(note + OemToDisplay(" Stattdessen als PDF in Originalgr\x94\xE1"
                                                     "e (1:1) speichern ?"),
                                 'J');
  if (!yes || !*yes) return;
  std::string name = FileBaseName(shell.CurrentFileName);
  if (name.empty()) name = "rg4";
  const auto choice = CurrentPlatform().ChooseSaveFile(NormalizeFolder(Config().CadDir),
                                                       name + "_plot.pdf", {"*.pdf", "*.pdf"});
  if (!choice || choice->empty()) return;
  std::string path = *choice;
  if (path.substr(FileFolder(path).size()).find('.') == std::string::npos) path += ".pdf";
  shell.Cancelled = false;
  AskOverwrite(path);
  if (shell.Cancelled) {
    shell.Cancelled = false;
    return;
  }
  std::string error;
  if (!PlotWriter()(path, view, error))
    CurrentPlatform().ShowError(error.empty() ? "Datei " + path + " kann nicht geschrieben werden !"
                                              : error);
}

}  // namespace rg4
