#include "core/config/config_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/config/config_layout.h"
#include "core/config/configuration.h"
#include "core/config/first_start_locale.h"
#include "core/platform.h"
#include "core/util/file_kind_folders.h"
#include "core/util/file_report.h"
#include "core/util/paths.h"
#include "core/util/text_file.h"

namespace rg4 {

namespace {

struct ConfigFileState {
  std::string folder;
  std::optional<ConfigLocations> locations;  // computed when first needed
  ScreenInfo screen;
};

ConfigFileState& State() {
  static ConfigFileState state;
  return state;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

// A word value of 0 or with all bits set means "not configured".
bool Unset(int word) {
  return word <= 0 || word >= 0xFFFF;
}

void DeriveScreenSize(Configuration& c) {
  const ScreenInfo& s = Screen();
  if (Unset(c.ScreenWidth)) c.ScreenWidth = s.width - 9;
  if (Unset(c.ScreenHeight)) c.ScreenHeight = s.height - 91;
}

// Without a file the window sizes come from the screen, and input dialogs are scaled to the
// screen's resolution.
void DeriveScreenDefaults(Configuration& c) {
  const ScreenInfo& s = Screen();
  DeriveScreenSize(c);
  c.TextWindow[3] = s.height - 80;
  const int frame = s.windowClientHeight + 46;
  const double windowRatio = frame > 0 ? static_cast<double>(s.windowHeight) / frame : 1.0;
  const double scale = s.dpi / 96.0 * (windowRatio + 0.009) * 100;
  c.DialogScale =
      std::isfinite(scale) ? std::clamp(static_cast<int>(std::lround(scale)), 10, 1000) : 100;
}

// The per-user folder is created on the first save.
void EnsureConfigFolder() {
  const std::string& folder = ConfigFolder();
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
}

}  // namespace

std::string& ConfigFolder() {
  return State().folder;
}

// The shipped files lie beside the running program: "<prefix>/share/rg4" for an installed program
// (so the installation can be moved), "data" next to the program in the build tree. Other
// programs (the tests) fall back to the configured installation folder, then the sources.
static std::string DataFolderNearProgram() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto dir = exe.parent_path();
    for (const auto& candidate : {dir.parent_path() / "share" / "rg4", dir / "data"}) {
      if (IsFolder(candidate.string())) return candidate.string();
    }
  }
  if (IsFolder(RG4_DATA_INSTALL_DIR) || !IsFolder(RG4_SOURCE_DATA_DIR)) return RG4_DATA_INSTALL_DIR;
  return RG4_SOURCE_DATA_DIR;
}

ConfigLocations DefaultConfigLocations() {
  ConfigLocations loc;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // A relative XDG_CONFIG_HOME is invalid and to be ignored.
  if (xdg && xdg[0] == '/') {
    loc.userFolder = NormalizeFolder(xdg) + ProgramFileName + "/";
  } else if (home && home[0] != '\0') {
    loc.userFolder = NormalizeFolder(home) + ".config/" + ProgramFileName + "/";
  }
  loc.dataFolder = NormalizeFolder(DataFolderNearProgram());
  // A relative XDG_DATA_HOME is invalid too.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') {
    loc.tableFolder = NormalizeFolder(data) + ProgramFileName + "/tables/";
  } else if (home && home[0] != '\0') {
    loc.tableFolder = NormalizeFolder(home) + ".local/share/" + ProgramFileName + "/tables/";
  }
  return loc;
}

ConfigLocations& ConfigSearchFolders() {
  auto& loc = State().locations;
  if (!loc) loc = DefaultConfigLocations();
  return *loc;
}

ScreenInfo& Screen() {
  return State().screen;
}

void ResetConfigFileState() {
  State() = ConfigFileState{};
}

std::string ConfigFilePath(const std::string& extension) {
  return NormalizeFolder(ConfigFolder()) + ProgramFileName + extension;
}

bool ReadConfigurationFile(const std::string& path) {
  TextFileReader in;
  if (!in.Open(path)) return false;
  // Read into a copy: a file that breaks off with a read error changes nothing.
  Configuration c = Config();
  c.GraphicsCorrection = 1.0;
  if (ParseConfiguration(in, c)) {
    Config() = c;
  } else {
    Shell().Cancelled = true;
  }
  DeriveScreenSize(Config());
  return true;
}

void ReadConfiguration() {
  const ConfigLocations& loc = ConfigSearchFolders();
  const std::string name = std::string(ProgramFileName) + ".cfg";
  if (ReadConfigurationFile(ConfigFilePath(".cfg"))) return;
  const std::string user = NormalizeFolder(loc.userFolder);
  if (!user.empty() && ReadConfigurationFile(user + name)) {
    ConfigFolder() = user;
    return;
  }
  // No configuration of the user's own: a first start, which follows the user's locale also
  // over the installation's default file.
  const std::string data = NormalizeFolder(loc.dataFolder);
  const bool fromData = !data.empty() && ReadConfigurationFile(data + name);
  if (!user.empty()) ConfigFolder() = user;
  ApplyLocaleDefaults(Config(), UserLocale());
  if (fromData) return;
  DeriveScreenDefaults(Config());
  Shell().Cancelled = true;
}

void WriteConfiguration() {
  EnsureConfigFolder();
  TextFileWriter out;
  if (!CreateTextFile(out, ConfigFilePath(".cfg"))) return;
  if (Shell().Cancelled) return;  // the abandoned content leaves the old file as it was
  WriteOrReport(out, ConfigurationText());
  CloseOrReport(out);
}

bool SaveUserConfiguration() {
  auto& shell = Shell();
  shell.Cancelled = false;
  if (ConfigFolder().empty()) {
    const std::string user = NormalizeFolder(ConfigSearchFolders().userFolder);
    if (user.empty()) {
      if (shell.Interactive)
        CurrentPlatform().ShowError("Konfiguration nicht gespeichert: kein Benutzerordner (HOME)");
      shell.Cancelled = true;
      return false;
    }
    ConfigFolder() = user;
  }
  WriteConfiguration();
  return !shell.Cancelled;
}

void KeepLanguageSetting() {
  const Configuration current = Config();
  TextFileReader in;
  if (in.Open(ConfigFilePath(".cfg"))) {
    // The stored settings stay as they were, whatever else changed in this run.
    Configuration stored;
    const bool read = ParseConfiguration(in, stored);
    in.Close();
    if (!read) return;  // a file that cannot be read whole is not overwritten
    stored.Language = current.Language;
    Config() = stored;
    WriteConfiguration();
    Config() = current;
    return;
  }
  WriteConfiguration();
}

void ImportConfiguration() {
  const std::string mask = "*.cfg";
  auto choice =
      ChooseOpenFileOfKind(FileKind::Configuration, {mask, mask}, StripSlash(ConfigFolder()));
  if (!choice) {
    Shell().Cancelled = true;
    return;
  }
  if (!CheckFileReadable(*choice)) return;
  ReadConfigurationFile(*choice);
}

void ReadRecentFiles() {
  auto& files = Shell().RecentFiles;
  TextFileReader in;
  if (!in.Open(ConfigFilePath(".cff"))) {
    files = {};
    return;
  }
  in.ReadTextLine();  // "rg4 Session <folder>"
  std::array<std::string, 4> read;
  for (auto& file : read) file = in.ReadTextLine();
  if (!in.Failed()) files = read;
}

void WriteRecentFiles() {
  Shell().Cancelled = false;
  EnsureConfigFolder();
  TextFileWriter out;
  if (!CreateTextFile(out, ConfigFilePath(".cff"))) return;
  std::string text = SingleLine(std::string(ProgramFileName) + " Session " + Shell().CurrentDir);
  text += LineEnd;
  for (const auto& file : Shell().RecentFiles) {
    text += SingleLine(file);
    text += LineEnd;
  }
  WriteOrReport(out, text);
  CloseOrReport(out);
}

}  // namespace rg4
