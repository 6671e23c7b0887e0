// wrg4: the program's command. Batch jobs (help screen, "/I" printout, "/CAD" drawing) run here
// without loading any interface library, so they start like a plain command-line tool; an
// interactive start is handed over to the interface program rg4gui next to this one.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/command_line.h"
#include "core/app/startup.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/console_platform.h"

namespace {

bool HasDisplay() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(var);
    if (value && *value) return true;
  }
  return false;
}

std::string InterfaceProgramPath(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0, ec);
  return (self.parent_path() / "rg4gui").string();
}

int RunBatch(const std::vector<std::string>& args) {
  rg4::ConsolePlatform console;
  rg4::SetPlatform(&console);
  rg4::InitializeProgram(args);
  const rg4::StartupOutcome outcome = rg4::RunStartupSequence();
  if (outcome.showHelpScreen) {
    for (const auto& line : rg4::HelpScreenLines(rg4::Config().Language))
      std::printf("%s\n", line.c_str());
  }
  rg4::SetPlatform(nullptr);
  return outcome.exitCode;
}

// Replaces this process by the interface program with the same arguments.
int StartInterfaceProgram(int argc, char** argv) {
  const std::string gui = InterfaceProgramPath(argv[0]);
  std::vector<char*> gui_argv;
  gui_argv.push_back(const_cast<char*>(gui.c_str()));
  for (int i = 1; i < argc; ++i) gui_argv.push_back(argv[i]);
  gui_argv.push_back(nullptr);
  ::execv(gui.c_str(), gui_argv.data());
  std::fprintf(stderr, "wrg4: cannot start %s\n", gui.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  std::vector<std::string> args(argv + 1, argv + argc);
  const rg4::CommandLineJob job = rg4::ClassifyCommandLine(args);
  // The PDF pages are painted with the interface library: the interface program runs the job
  // on Qt's offscreen platform, with or without a display.
  if (job.kind == rg4::JobKind::Pdf) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The error output of a batch job carries its own messages, not the library's notes about
    // the desktop session it does not use.
    ::setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    return StartInterfaceProgram(argc, argv);
  }
  // With a display, the help screen and the extension error are shown as windows by the
  // interface program; without one they go to the terminal.
  const bool windowJob =
      job.kind == rg4::JobKind::Help || job.kind == rg4::JobKind::MissingExtension;
  if (rg4::IsBatchJob(job) && (!windowJob || !HasDisplay())) return RunBatch(args);

  if (!HasDisplay()) {
    std::fputs(
        "wrg4: no display for the interactive program; batch jobs run without one "
        "(wrg4 ? shows them)\n",
        stderr);
    return 1;
  }
  return StartInterfaceProgram(argc, argv);
}
