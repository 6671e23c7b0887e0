#include <ctime>
#include <filesystem>
#include <span>
#include <system_error>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/cad/batch_cad_file.h"
#include "core/cad/cad_internal.h"
#include "core/cad/plot_link.h"
#include "core/graphics/display_list.h"
#include "core/platform.h"
#include "core/questions/file_dialogs.h"
#include "core/questions/file_report.h"
#include "core/questions/generic_dialogs.h"
#include "core/seal/numeric.h"
#include "core/util/current_file.h"
#include "core/util/file_kind_folders.h"
#include "core/util/format.h"
#include "core/util/io_code.h"
#include "core/util/oem.h"
#include "core/util/paths.h"
#include "core/util/program_folders.h"

// Opening and closing an output: the target choice, the output file, the limits with border and
// footer, and the final write.
namespace rg4 {

using namespace cad_detail;

namespace {

CadPlotHooks& Hooks() {
  static CadPlotHooks hooks;
  return hooks;
}

bool IsFileTarget(CadTarget t) {
  return t == CadTarget::Dxf || t == CadTarget::Iges || t == CadTarget::Text;
}

IgesDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

// The output file of a file target; empty (and Cancelled) when the user cancels.
std::string ChooseOutputFile(CadTarget t) {
  const std::string ext = CadTargetExtension(t);
  ShellState& shell = Shell();
  if (shell.BatchCad) return BatchCadFileName(shell.CurrentFileName, t);
  const std::string mask = "*." + ext;
  const auto choice =
      ChooseSaveFileOfKind(FileKind::Cad, FileBaseName(shell.CurrentFileName), {mask, mask});
  if (!choice || choice->empty()) {
    shell.Cancelled = true;
    return {};
  }
  std::string path = *choice;
  if (path.substr(FileFolder(path).size()).find('.') == std::string::npos) path += "." + ext;
  AskOverwrite(path);
  return shell.Cancelled ? std::string() : path;
}

void Save(const std::string& path, std::span<const std::string_view> parts) {
  const int code = SaveFileAtomically(path, parts);
  if (code == IoOk || ReportRefusedLink(code)) return;
  // The path is the file system's own (UTF-8) text and stays out of the OEM conversion.
  if (code == IoWriteError)
    ReportPathError("", NoSpaceText(path), "");
  else
    ReportPathError("Datei ", path,
                    code == IoWriteProtected ? " ist schreibgesch\x81tzt !"
                                             : " kann nicht geschrieben werden !");
  Shell().Cancelled = true;
}

void Save(const std::string& path, std::string_view bytes) {
  Save(path, std::span<const std::string_view>(&bytes, 1));
}

// Starts the plot program; false when there is none.
bool StartPlot(const std::string& line, const std::string& dxfPath) {
  if (Hooks().startPlot) return Hooks().startPlot(line);
  return StartPlotProgram(line, dxfPath);
}

}  // namespace

void SetCadPlotHooks(CadPlotHooks hooks) {
  Hooks() = std::move(hooks);
}

// Room for a plot command line in the edit field.
constexpr int kPlotLineChars = 255;

int ChooseCadTarget() {
  static const char* const kLabels[5] = {"DXF", "IGES", "Kontrollausgabe auf Bildschirm",
                                         "Plotter (VADIRAR)", "TXT"};
  ShellState& shell = Shell();
  SetDialogHelp(2050);
  for (int i = 0; i < 5; ++i) TextLine(i + 1) = kLabels[i];
  int choice = 1;
  ChooseFromList("CAD-Code", 5, choice);
  if (shell.Cancelled) return 0;
  if (choice != 4) return choice;

  Configuration& cfg = Config();
  const int count = Clamp(1, 5, cfg.PlotCommandLineCount);
  int k = 1;
  if (cfg.PlotCommandLineCount >= 2) {
    for (int i = 0; i < count; ++i)
      TextLine(i + 1) = cfg.PlotCommandLines[static_cast<std::size_t>(i)].substr(0, 65);
    SetDialogHelp(2055);
    ChooseFromList("VADIRAR Command Line", count, k);
    if (shell.Cancelled) return 0;
  }
  std::string& stored = cfg.PlotCommandLines[static_cast<std::size_t>(k - 1)];
  if (Hooks().settingsForm) stored = Hooks().settingsForm(stored);
  if (shell.Cancelled) return 0;
  std::string line = stored;
  SetDialogHelp(2060);
  // The program gets its arguments as a list, so a line has no length limit to keep below; the
  // field only has to hold full paths.
  InputText("VADIRAR-Kommandozeile (0=Parameter)", kPlotLineChars, line);
  if (shell.Cancelled) return 0;
  if (line.empty() || line[0] == '0') {
    line = Hooks().lineFromParameters ? Hooks().lineFromParameters() : RunPlotAssistant(stored);
    if (shell.Cancelled) return 0;
  }
  Cad().plotCommandLine = line;
  return 4;
}

void BeginCadOutput(int target, const std::string& name) {
  CadState& c = Cad();
  const std::string plotLine = c.plotCommandLine;
  c = CadState{};
  ResetSession();
  Out().drawingName = name;
  if (target == 0) {
    target = ChooseCadTarget();
    if (Shell().Cancelled) return;
    c.plotCommandLine = Cad().plotCommandLine;
  } else {
    c.plotCommandLine = plotLine.empty() ? Config().PlotCommandLines[0] : plotLine;
  }
  if (target < 1 || target > 5) {
    Shell().Cancelled = true;
    return;
  }
  const auto t = static_cast<CadTarget>(target);
  if (IsFileTarget(t)) {
    c.fileName = ChooseOutputFile(t);
    if (Shell().Cancelled) return;
  }
  if (t == CadTarget::Plot) c.fileName = WorkFilePath("vadirar.dxf");

  Session& s = Out();
  const int decimals = Config().CadDecimals;
  switch (t) {
    case CadTarget::Dxf:
    case CadTarget::Plot:
      s.dxf.emplace(decimals);
      break;
    case CadTarget::Iges:
      s.iges.emplace();
      break;
    case CadTarget::Text:
      s.text.emplace(decimals, Config().DecimalSeparator == 2);
      break;
    case CadTarget::Screen:
      gw::SetWaitCursor();
      gw::Clear();
      break;
    default:
      break;
  }
  c.target = t;
  c.hAlign = 0;
  c.vAlign = 0;
  c.lineSpacing = 1;
  if (t == CadTarget::Screen) gw::SetLineStyle(0);
  c.dimensionUnit = Config().DimensionSizeFactor;
}

void CadSetLimits(double xMin, double yMin, double xMax, double yMax) {
  CadState& c = Cad();
  c.limits = {xMin, xMax, yMin, yMax, xMax - xMin, yMax - yMin};
  Session& s = Out();
  switch (c.target) {
    case CadTarget::Dxf:
    case CadTarget::Plot:
      if (s.dxf) s.dxf->Header(c.limits);
      break;
    case CadTarget::Iges:
      if (s.iges)
        s.iges->StartAndGlobal(c.fileName.substr(FileFolder(c.fileName).size()),
                               xMax > yMax ? xMax : yMax, Today());
      break;
    case CadTarget::Screen:
      gw::Header(xMin, yMin, xMax, yMax);
      break;
    case CadTarget::Text:
      if (s.text) s.text->MinMax(xMin, yMin, xMax, yMax);
      break;
    default:
      return;
  }
  if ((c.target == CadTarget::Screen || c.target == CadTarget::Plot) && DrawBorder()) {
    CadSetLayer(19);
    CadRectangle(xMin, yMin, xMax, yMax);
  }
  CadSetLayer(29);
  if (c.target != CadTarget::Screen) return;
  const CadLimits& l = c.limits;
  CadSetTextStyle(2, 0, 0.006 * l.height, 0.0045 * l.width);
  CadSetLayer(30);
  if (Config().TitleFooter) return;
  // The data file itself, as a save would write it (a name that already has its extension, a
  // file named on the command line, keeps it).
  // Texts of the drawing are OEM text; the path is the file system's (UTF-8).
  const std::string path = ShortenMiddle(DisplayToOem(CurrentDataFilePath()), 120);
  CadPutText(l.xMin + 0.005 * l.width, l.yMin + 0.002 * l.height,
             DateText() + " " + TimeText() + " - TALVORN " + ProgramId + " V" + ProgramVersion +
                 " - " + path);
}

void EndCadOutput() {
  CadState& c = Cad();
  Session& s = Out();
  switch (c.target) {
    case CadTarget::Dxf:
    case CadTarget::Plot:
      if (s.dxf) {
        s.dxf->Finish();
        Save(c.fileName, s.dxf->Output());
      }
      if (c.target == CadTarget::Plot && !Shell().Cancelled)
        c.plotProgramMissing = !StartPlot(c.plotCommandLine, c.fileName);
      break;
    case CadTarget::Iges:
      if (s.iges) {
        std::string terminate;
        Save(c.fileName, s.iges->Parts(terminate));
      }
      break;
    case CadTarget::Screen:
      gw::ClearViewPort();
      DeleteCadBlockFiles();
      NormalCursor();
      break;
    case CadTarget::Text:
      if (s.text) {
        s.text->Eof();
        Save(c.fileName, s.text->Output());
      }
      break;
    default:
      break;
  }
  c.target = CadTarget::None;
  c.inBlocksSection = false;
  ResetSession();
}

void DeleteCadBlockFiles() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string folder = WorkFolder();
  if (folder.empty()) return;
  fs::directory_iterator it(folder, ec);
  if (ec) return;
  std::vector<fs::path> doomed;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (name.size() < 5 || name.front() != '$' || !name.ends_with(".dx$")) continue;
    if (it->is_regular_file(ec)) doomed.push_back(it->path());
  }
  for (const auto& p : doomed) fs::remove(p, ec);
  ForgetBlocks();
}

}  // namespace rg4
