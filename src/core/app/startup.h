#pragma once

#include <string>
#include <vector>

// Program start: identity, configuration, recent files, folder checks and the command line.
namespace rg4 {

struct StartupOutcome {
  bool exitProcess = false;  // a batch job ran (or start-up ended): exit with exitCode
  int exitCode = 0;
  bool showHelpScreen = false;    // the caller shows HelpScreenLines() and exits with 0
  bool showStartPicture = false;  // a "start" help picture exists in the picture folder
  bool demo = false;              // start the self-running demo
};

// Reads the configuration and the recent-files list; clears Cancelled after each.
void InitializeProgram(const std::vector<std::string>& args);

// The start-up sequence after the window exists (or, for batch jobs, instead of it).
StartupOutcome RunStartupSequence();

// The caption of the main window for the current file name.
std::string WindowCaption();

}  // namespace rg4
