#include "core/config/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/config/config_layout.h"
#include "core/config/first_start_locale.h"
#include "core/platform.h"
#include "core/questions/file_report.h"
#include "core/util/file_kind_folders.h"
#include "core/util/paths.h"
#include "core/util/text_file.h"

namespace rg4 {

namespace {

struct ConfigFileState {
  ScreenInfo screen;
};

ConfigFileState& State() {
  static ConfigFileState state;
  return state;
}

// A configuration in the folder the program starts in: its content, or why it is not to be
// read. It must be this user's and writable by nobody else (as ssh and git treat their files),
// because it steers the tables and the programs the interactive program starts, and in a shared
// folder anybody could have put it there. A link there must be the user's own. Owner and mode are
// checked on the opened file, so what is read is what was checked.
struct StartFolderFile {
  std::optional<std::string> content;  // none: no readable regular file there
  std::string distrust;                // why it is passed over; "" when it may be read
};

// Larger than any configuration by far; anything bigger is not one.
constexpr std::size_t MaxConfigBytes = 1 << 20;

StartFolderFile LookAtStartFolderFile(const std::string& path) {
  const uid_t me = ::geteuid();
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  if (S_ISLNK(st.st_mode) && st.st_uid != me)
    return {std::nullopt, "geh\u00f6rt " + OwnerName(st.st_uid)};
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  StartFolderFile file;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // not a file: as if there were none
  } else if (st.st_uid != me) {
    file.distrust = "geh\u00f6rt " + OwnerName(st.st_uid);
  } else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    file.distrust = "ist f\u00fcr andere beschreibbar";
  } else {
    std::string content;
    char buffer[8192];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 && content.size() < MaxConfigBytes)
      content.append(buffer, static_cast<std::size_t>(got));
    if (got == 0) file.content = std::move(content);
  }
  ::close(fd);
  return file;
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

ScreenInfo& Screen() {
  return State().screen;
}

void ResetConfigFileState() {
  ResetProgramFolders();
  State() = ConfigFileState{};
}

void ResetConfig() {
  Config() = Configuration{};
  ResetConfigFileState();
}

std::string ConfigFilePath(const std::string& extension) {
  return NormalizeFolder(ConfigFolder()) + ProgramFileName + extension;
}

namespace {

// Reads the configuration from in into Config(); a read error changes nothing and sets Cancelled.
void ReadConfigurationFrom(TextFileReader& in) {
  // Read into a copy: a file that breaks off with a read error changes nothing.
  Configuration c = Config();
  c.GraphicsCorrection = 1.0;
  if (ParseConfiguration(in, c)) {
    Config() = c;
  } else {
    Shell().Cancelled = true;
  }
  DeriveScreenSize(Config());
}

}  // namespace

bool ReadConfigurationFile(const std::string& path) {
  TextFileReader in;
  if (!in.Open(path)) return false;
  ReadConfigurationFrom(in);
  return true;
}

void ReadConfiguration() {
  const ConfigLocations& loc = ConfigSearchFolders();
  const std::string name = std::string(ProgramFileName) + ".cfg";
  const std::string user = NormalizeFolder(loc.userFolder);
  const std::string first = ConfigFilePath(".cfg");
  if (const StartFolderFile start = LookAtStartFolderFile(first); !start.distrust.empty()) {
    const std::string own = user.empty() ? std::string("die mitgelieferte") : user + name;
    CurrentPlatform().ShowStatus("Konfiguration " + first + " nicht gelesen: sie " +
                                 start.distrust + "; es gilt " + own);
  } else if (start.content) {
    TextFileReader in;
    in.OpenText(*start.content);
    ReadConfigurationFrom(in);
    return;
  }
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
