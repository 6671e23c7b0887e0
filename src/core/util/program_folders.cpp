#include "core/util/program_folders.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/util/format.h"
#include "core/util/paths.h"
#include "core/util/private_folder.h"

namespace rg4 {

namespace {

struct ProgramFolders {
  std::string configFolder;
  std::optional<ConfigLocations> locations;  // computed when first needed
};

ProgramFolders& State() {
  static ProgramFolders state;
  return state;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace

std::string& ConfigFolder() {
  return State().configFolder;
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

void ResetProgramFolders() {
  State() = ProgramFolders{};
}

std::string TemporaryFolder() {
  if (!TrimBlanks(Config().TempDir).empty()) return NormalizeFolder(Config().TempDir);
  const char* env = std::getenv("TMPDIR");
  return NormalizeFolder(env && *env ? env : "/tmp");
}

std::string WorkFolder() {
  return PrivateFolderBeneath(TemporaryFolder());
}

std::string WorkFilePath(const std::string& name) {
  const std::string folder = WorkFolder();
  return folder.empty() ? std::string() : folder + name;
}

}  // namespace rg4
