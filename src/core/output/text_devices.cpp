#include "core/output/text_devices.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/output/html_text.h"
#include "core/output/output_files.h"
#include "core/output/text_output.h"
#include "core/platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/current_file.h"
#include "core/util/format.h"
#include "core/util/oem.h"
#include "core/util/program_folders.h"

namespace rg4 {

namespace {

using text_output_detail::Emit;
using text_output_detail::EmitNoBreak;

std::string OutwinPath() {
  return WorkFilePath("outwin.txt");
}

// The display-text copy of the output that viewers and editors read.
bool WriteDisplayCopy(const std::string& path) {
  return WriteOrReport(path, DisplayCopy(TextOut().content));
}

void ReportNotFound(const std::string& program) {
  ReportError(program + " not found");
}

// Starts program with the file as its one argument; a program that does not start counts as
// not found.
void StartWithFile(const std::string& program, const std::string& file) {
  CurrentPlatform().SetBusy(true);
  const bool started = CurrentPlatform().StartProgram(program, {file});
  CurrentPlatform().SetBusy(false);
  if (!started) ReportNotFound(program);
}

// The text printer: the bytes go unchanged to the port's print queue.
void SendToPrinterQueue(const std::string& file) {
  const auto& c = Config();
  const int port = c.PrinterPort >= 1 && c.PrinterPort <= 4 ? c.PrinterPort : 1;
  const std::string queue = TrimBlanks(c.PrinterQueues[port - 1]);
  std::vector<std::string> args;
  if (!queue.empty()) args = {"-d", queue};
  args.insert(args.end(), {"-o", "raw", file});
  CurrentPlatform().SetBusy(true);
  const bool started = CurrentPlatform().StartProgram("lp", args);
  CurrentPlatform().SetBusy(false);
  if (!started) ReportNotFound("lp");
}

std::string ViewerCaption() {
  // What the window shows (the printout's first heading) and of which case, not the work file.
  std::string caption = ProgramId;
  const std::string title = TrimBlanks(OemToDisplay(TextOut().heading[1]));
  if (!title.empty()) caption += " - " + title;
  const std::string file = CurrentDataFileName();
  if (!file.empty()) caption += " - " + file;
  return caption;
}

void Deliver() {
  auto& s = TextOut();
  const auto& c = Config();
  switch (s.device) {
    case DeviceScreen: {
      const std::string outwin = OutwinPath();
      if (WriteDisplayCopy(outwin)) CurrentPlatform().ShowTextFile(outwin, ViewerCaption());
      RemoveOutputFile(s.fileName);
      break;
    }
    case DeviceTextPrinter:
      // lp reads the file after it returns, so the file stays.
      SendToPrinterQueue(s.fileName);
      break;
    case DeviceFile:
    case DeviceDosFile:
      WriteDisplayCopy(OutwinPath());
      break;
    case DeviceSystemPrinter:
      CurrentPlatform().PrintTextFile(s.fileName);
      RemoveOutputFile(s.fileName);
      break;
    case DeviceTextProgram:
      if (!ProgramExists(c.TextProgram)) {
        ReportNotFound(c.TextProgram);
        break;
      }
      if (WriteDisplayCopy(OutwinPath())) StartWithFile(c.TextProgram, OutwinPath());
      break;
    case DeviceTabFile:
      text_output_detail::CountSpreadsheet();
      WriteDisplayCopy(WorkFilePath("$$" + std::to_string(SpreadsheetCounter()) + ".txt"));
      break;
    case DeviceTabDataFile:
      text_output_detail::CountSpreadsheet();
      // The printout beside the data file is the user's: it is replaced whole or not at all.
      SaveOrReport(Shell().CurrentFileName + ".txt", DisplayCopy(s.content));
      break;
    case DeviceHtml:
      if (TrimBlanks(c.HtmlBrowser).empty()) break;
      if (!ProgramExists(c.HtmlBrowser)) {
        ReportNotFound(c.HtmlBrowser);
        break;
      }
      StartWithFile(c.HtmlBrowser, s.fileName);
      break;
    default:  // 0: the temporary file is kept for the caller
      break;
  }
}

}  // namespace

std::string PrintoutFileName() {
  return TextOut().fileName;
}

bool ProgramExists(const std::string& program) {
  namespace fs = std::filesystem;
  const std::string p = TrimBlanks(program);
  if (p.empty()) return false;
  std::error_code ec;
  if (p.find('/') != std::string::npos) return fs::is_regular_file(p, ec);
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    const fs::path candidate = fs::path(dir.empty() ? "." : dir) / p;
    if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

void CloseTextOutput() {
  auto& s = TextOut();
  const auto& c = Config();
  const bool pagedDevice =
      s.device == DeviceScreen || s.device == DeviceTextPrinter || s.device == DeviceSystemPrinter;
  if (pagedDevice && s.lineCount > 0 && (c.PrintHeaderMode == 2 || c.SeparatorMode == 4))
    EmitNoBreak("\f");
  if (IsHtmlDevice(s.device)) {
    text_output_detail::CloseHtmlTable();
    Emit("</BODY>");
    Emit("</HTML>");
  }
  if (Shell().Cancelled) return;
  // The user's own file goes through the all-or-nothing writer; work files are written plainly.
  if (!s.deliveredOnly) {
    const bool written =
        s.userFile ? SaveOrReport(s.fileName, s.content) : WriteOrReport(s.fileName, s.content);
    if (!written) return;
  }
  Deliver();
}

}  // namespace rg4
