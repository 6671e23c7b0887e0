#pragma once

#include <string>

// The program's own folders: where the configuration is looked for, the installation's data
// folder, the user's table folder, and the temporary and private work folders.
namespace rg4 {

// The folder the configuration was read from and is written to, closed by "/"; "" is the current
// folder.
std::string& ConfigFolder();

// The folders searched after ConfigFolder(). Computed from the environment and the installation
// on reset; tests and packagers may set them.
struct ConfigLocations {
  std::string userFolder;  // per-user configuration folder
  std::string dataFolder;  // the installation's data folder (tables, help, default rg4.cfg)
  // The user's own tables, filled from the shipped ones at first use; "" keeps the shipped
  // tables as the default table folder.
  std::string tableFolder;
};
ConfigLocations& ConfigSearchFolders();
// $XDG_CONFIG_HOME/rg4/ or ~/.config/rg4/, the installed data folder (when the program runs
// uninstalled from its build tree: the source tree's data folder), and $XDG_DATA_HOME/rg4/tables/
// or ~/.local/share/rg4/tables/.
ConfigLocations DefaultConfigLocations();

// Puts ConfigFolder and the search folders back to their start values.
void ResetProgramFolders();

// The folder for temporary files with a closing "/": TempDir, or while it is not set (before
// the folder check) TMPDIR, else /tmp, so no temporary file lands in the current folder.
std::string TemporaryFolder();

// The process's private work folder beneath TemporaryFolder(), with a closing "/": every
// fixed-name work file lives there, so no other user or instance can meet it. Made on first
// need; "" when it cannot be made.
std::string WorkFolder();
// name inside WorkFolder(); "" when there is no work folder, so that opening it fails.
std::string WorkFilePath(const std::string& name);

}  // namespace rg4
