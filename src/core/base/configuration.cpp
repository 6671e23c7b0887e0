#include "core/base/configuration.h"

#include <cstdlib>

#include "core/util/format.h"
#include "core/util/paths.h"
#include "core/util/private_folder.h"

#include "core/config/config_file.h"

namespace rg4 {

namespace {
Configuration g_config;
}

Configuration& Config() {
  return g_config;
}

void ResetConfig() {
  g_config = Configuration{};
  ResetConfigFileState();
}

std::string TemporaryFolder() {
  if (!TrimBlanks(g_config.TempDir).empty()) return NormalizeFolder(g_config.TempDir);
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
