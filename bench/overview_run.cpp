// Runs the overview of every data file of one folder without a window, as File -> Open (table)
// reads them, and leaves the overview at once. The timing script compares it with `cat`.
// Usage: rg4_overview_run FOLDER
#include <cstdio>
#include <string>

#include "core/app/commands.h"
#include "core/app/process_state.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/util/paths.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: rg4_overview_run FOLDER\n");
    return 2;
  }
  rg4::ResetProcessState();
  rg4::HeadlessPlatform platform;
  rg4::SetPlatform(&platform);
  rg4::Shell().CurrentDir = rg4::NormalizeFolder(argv[1]);
  platform.Answer("cancel");  // leave the overview once it is shown
  rg4::OpenDataTable();
  const auto shown = platform.RequestsOfKind("resulttable");
  rg4::SetPlatform(nullptr);
  if (shown.size() != 1) return 1;
  std::printf("%zu rows\n", shown[0].details.size());
  return 0;
}
