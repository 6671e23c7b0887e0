// Feeds arbitrary bytes to the recent-files reader as rg4.cff: it must never crash and keeps at
// most the four entries, each one line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/recent_files.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/config/config_file.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = rg4_fuzz::FuzzFolder();
  rg4_fuzz::WriteFuzzFile(folder + "rg4.cff",
                          std::string_view(reinterpret_cast<const char*>(data), size));
  rg4::ResetConfig();
  rg4::ResetShell();
  rg4::ConfigFolder() = folder;
  rg4::ConfigSearchFolders() = {folder + "none/", folder + "none/"};
  rg4::ReadRecentFiles();
  for (int i = 1; i <= 4; ++i) {
    const std::string& entry = rg4::Shell().RecentFiles[static_cast<std::size_t>(i - 1)];
    if (entry.find('\n') != std::string::npos) __builtin_trap();
    (void)rg4::RecentFileCaption(i);
  }
  rg4::AddRecentFile("case");
  rg4::RemoveRecentFile(4);
  return 0;
}
