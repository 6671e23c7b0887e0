#pragma once

#include <string>

#include "core/util/program_folders.h"

// The configuration file rg4.cfg and the recent-files file rg4.cff.
//
// Where the configuration is looked for, in this order: the configuration folder (empty at start:
// the current folder), the per-user folder ($XDG_CONFIG_HOME/rg4/, by default ~/.config/rg4/),
// and the installation's data folder, which ships a default file. Saving goes to the folder the
// file came from, except that a file from the installation, or no file at all, makes the per-user
// folder the place to save to: the installation is not the user's to write.
namespace rg4 {

// What the screen-derived defaults are computed from. Headless: 1024 x 768 at 96 dpi, and a main
// window whose frame takes the usual 46 pixels. The Qt layer sets the real values before reading.
struct ScreenInfo {
  int width = 1024;
  int height = 768;
  int dpi = 96;
  int windowHeight = 646;
  int windowClientHeight = 600;
};
ScreenInfo& Screen();

// Puts ConfigFolder, the search folders and the screen values back to their start values.
void ResetConfigFileState();
// Puts the configuration record and the file state back to their start values.
void ResetConfig();

// NormalizeFolder(ConfigFolder()) + "rg4" + extension (".cfg", ".cff").
std::string ConfigFilePath(const std::string& extension);

// Finds and reads the configuration into Config(). Without a file of the user's own (current or
// per-user folder) the language and decimal separators follow the user's locale. No file
// anywhere: the screen-derived values are set and Cancelled is set (no message). A file with a read
// error leaves Config() unchanged and sets Cancelled.
void ReadConfiguration();
// Reads the configuration file at path into Config(); false when it does not open.
bool ReadConfigurationFile(const std::string& path);
// Writes Config() to ConfigFilePath(".cfg"), all or nothing; failures are reported.
void WriteConfiguration();
// The settings the user confirmed in the settings dialog, kept for the next start: written as
// WriteConfiguration writes them, to the folder the configuration came from, except that a file
// of the current folder is the folder's, not the user's: then, and when no folder is known yet,
// the per-user folder becomes the configuration folder. True when the file was written; a
// failure is reported and sets Cancelled.
bool SaveUserConfiguration();
// Keeps the language of Config() in the stored configuration: the stored file with only its
// language changed, or, without a file, the whole configuration in use.
void KeepLanguageSetting();
// Lets the user pick a .cfg file and reads it into Config(); writes nothing. Cancel sets
// Cancelled and changes nothing.
void ImportConfiguration();
// Fills empty folders with their defaults and reports folders that are not usable.
void CheckFolders();

// Shell().RecentFiles from and to ConfigFilePath(".cff").
void ReadRecentFiles();
void WriteRecentFiles();

}  // namespace rg4
