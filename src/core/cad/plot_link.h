#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The link to the external plot program: the command line assembled from the settings form or
// from the question-by-question assistant, and the start of the program with an argument list.
namespace rg4 {

// Output formats of the plot program in the order of the choices, and their option codes.
inline constexpr const char* kPlotFormatCodes[5] = {"HPL", "PS", "PLT", "PL2", "ART"};
enum PlotInterface { PlotSerial = 0, PlotParallel = 1, PlotFile = 2 };

// The 35 Postscript fonts offered, the last one "andere Schriften".
const std::vector<std::string>& PostscriptFonts();

// The controls of the plot settings form (display text).
struct PlotFormSettings {
  std::string programPath = "vadirar";
  std::string outputFolder;  // the folder of the input file "vadirar" (the temporary folder)
  int format = 0;            // index into kPlotFormatCodes
  int interface = PlotParallel;
  std::string comPort = "1";
  std::string lptPort = "1";
  std::string scale = "1";
  bool fit = false;  // "Maßstab anpassen": scale 0
  bool rotate = false;
  std::string xOrigin = "0";
  std::string yOrigin = "0";
  std::string textWidth = "1";
  std::string psFont;
};

// The form's start values: the output folder is the temporary folder.
PlotFormSettings DefaultPlotFormSettings();

// The command line the form shows for its controls.
std::string FormCommandLine(const PlotFormSettings& s);

// The answers of the assistant.
struct PlotAssistantAnswers {
  std::string programFolder;  // with or without closing "/"
  bool windowsBuild = false;  // RUVIZODE rather than VADIRAR
  std::string inputFile;      // without extension
  int format = 0;
  int interface = PlotParallel;
  long port = 1;
  std::string outputName;
  double scale = 1;
  bool rotate = false;
  double xOrigin = 0;
  double yOrigin = 0;
  double textWidth = 1;
  std::string psFont;
};

// The command line the assistant builds from its answers.
std::string AssistantCommandLine(const PlotAssistantAnswers& a);

// Asks the assistant's questions (generic dialogs) starting from the stored line; the line, or
// empty with Cancelled set when the user cancelled a question.
std::string RunPlotAssistant(const std::string& currentLine);

// Splits a stored command line into program and arguments with shell-like quoting: blanks
// separate words, '...' is taken literally, "..." keeps blanks and takes \" and \\, and a
// backslash outside quotes takes the next character. No other shell syntax has a meaning.
// nullopt for an unclosed quote.
std::optional<std::vector<std::string>> SplitCommandLine(const std::string& line);

// The arguments the plot program gets for the DXF file at dxfPath: the stored line names its
// input "vadirar" or "vadirar.dxf" (any case) in the folder of its time, but the drawing is
// written into this process's private work folder, so such an argument is pointed there (with
// or without the extension, as written). Other arguments stay as they are.
std::vector<std::string> PlotArguments(const std::vector<std::string>& words,
                                       const std::string& dxfPath);

// Starts the plot program of line for the DXF file just written at dxfPath. Returns false when
// there is no such program (nothing is reported then: the caller offers the PDF plot).
bool StartPlotProgram(const std::string& line, const std::string& dxfPath);

// Writes the drawing view at true scale as a one-page PDF; on failure false with a reason.
// Installed by the interface program (drawing on PDF pages needs it).
using PdfPlotWriter = std::function<bool(const std::string& path, int view, std::string& error)>;
void SetPdfPlotWriter(PdfPlotWriter writer);

// No plot program for target 4: tells the user that the drawing was written as DXF to dxfPath
// and offers the drawing view as a PDF at true scale instead (asks for its name).
void OfferPdfPlot(int view, const std::string& dxfPath);

}  // namespace rg4
