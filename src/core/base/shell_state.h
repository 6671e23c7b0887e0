#pragma once

#include <array>
#include <string>
#include <vector>

namespace rg4 {

// The shell flags shared by start-up, commands and file operations. One instance per process.
struct ShellState {
  std::string CurrentFileName;  // as typed or chosen; empty for an unnamed case
  std::string CurrentDir;       // folder where data files are opened and saved
  bool Interactive = false;     // message boxes are shown only while set
  bool LoadedFromCommandLine = false;
  bool Modified = false;
  bool DemoRunning = false;
  bool BatchCad = false;
  bool Cancelled = false;                  // the last dialog or step was cancelled or failed
  bool OverwriteQuestion = true;           // ask before an existing file is replaced
  std::vector<std::string> Arguments;      // the command-line arguments without the program name
  std::string StartDir;                    // current folder at program start, with a trailing "/"
  std::array<std::string, 4> RecentFiles;  // most recent first; empty = unused
  // The data file the case was opened from or saved to, exactly as the disk names it (upper-case
  // extension, points in the name); it stands for CurrentFileName while that is its bare name.
  std::string CurrentFilePath;
};

ShellState& Shell();
void ResetShell();

// True when any command-line argument equals word, comparing ASCII letters without case.
bool HasSwitch(const std::string& word);

}  // namespace rg4
