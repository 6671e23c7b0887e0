#include "core/app/pdf_job.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/drawings/show_drawing.h"
#include "core/output/explanations.h"
#include "core/platform.h"
#include "core/questions/file_dialogs.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/file_kind_folders.h"
#include "core/util/message_language.h"
#include "core/util/oem.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

PdfWriter& Writer() {
  static PdfWriter writer;
  return writer;
}

void PrintLine(const std::string& text) {
  std::fprintf(stderr, "wrg4: %s\n", text.c_str());
}

}  // namespace

void SetPdfWriter(PdfWriter writer) {
  Writer() = std::move(writer);
}

bool HasPdfWriter() {
  return static_cast<bool>(Writer());
}

int PdfDrawingView(int requested) {
  if (requested >= ViewQuick && requested <= ViewSqueezeLimits) return requested;
  return ResultGraphicView(Config().ResultGraphic);
}

std::string PdfTargetProblem(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    // Root may write anything; the permission bits still say what the owner meant.
    if (!S_ISREG(st.st_mode)) return path + " is not a file";
    if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
      return "Datei " + path + " ist schreibgesch\xC3\xBCtzt";
  }
  std::string folder = FileFolder(path);
  if (folder.empty()) folder = ".";
  if (::access(folder.c_str(), W_OK) != 0) return "Ordner " + folder + " nimmt keine Datei auf";
  return {};
}

int RunPdfJob(int requestedView, std::string_view given) {
  if (requestedView < 0 || requestedView > ViewSqueezeLimits) {
    const std::string named = given.empty() ? std::to_string(requestedView) : std::string(given);
    PrintLine("unknown drawing " + named + " (1 to 8)");
    return 2;
  }
  if (CalcFatal()) {
    for (std::size_t i = 1; i <= MessageCount(); ++i) PrintLine(MessageLineForDisplay(i));
    return 1;
  }
  const std::string path = Shell().CurrentFileName + ".pdf";
  if (const std::string problem = PdfTargetProblem(path); !problem.empty()) {
    PrintLine(problem);
    return 1;
  }
  if (!Writer()) {
    PrintLine("the PDF is written by the interface program rg4gui");
    return 1;
  }
  std::string error;
  Shell().Cancelled = false;
  if (!Writer()(path, PdfDrawingView(requestedView), error)) {
    PrintLine(error.empty() ? "the PDF " + path + " was not written" : error);
    return 1;
  }
  return 0;
}

void PdfCommand() {
  auto& shell = Shell();
  shell.Cancelled = false;
  if (CalcFatal()) {
    ReviewMessages();
    return;
  }
  if (!Writer()) return;
  std::string name = FileBaseName(shell.CurrentFileName);
  if (name.empty()) name = "rg4";
  const auto choice = ChooseSaveFileOfKind(FileKind::Pdf, name + ".pdf", {"*.pdf", "*.pdf"},
                                           NormalizeFolder(Config().DataDir));
  if (!choice || choice->empty()) {
    shell.Cancelled = true;
    return;
  }
  std::string path = *choice;
  if (path.substr(FileFolder(path).size()).find('.') == std::string::npos) path += ".pdf";
  AskOverwrite(path);
  if (shell.Cancelled) return;
  std::string error;
  if (!Writer()(path, PdfDrawingView(0), error)) {
    ReportError(error.empty() ? "Datei " + path + " kann nicht geschrieben werden !" : error);
    shell.Cancelled = true;
  }
}

}  // namespace rg4
