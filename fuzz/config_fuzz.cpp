// Feeds arbitrary bytes to the configuration reader as rg4.cfg: it must never crash, hang or
// leave a setting outside the range its checks keep it in.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/config/config_file.h"

namespace {

// One private folder for the whole run; every input replaces its rg4.cfg.
const std::string& FuzzFolder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/rg4fuzz.XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
  }();
  return folder;
}

bool Within(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = FuzzFolder();
  const std::string path = folder + "rg4.cfg";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);

  rg4::ResetConfig();
  rg4::ResetShell();
  rg4::ConfigFolder() = folder;
  // Nothing outside the fuzz folder is ever read.
  rg4::ConfigSearchFolders() = {folder + "none/", folder + "none/"};
  rg4::Shell().StartDir = folder;
  rg4::ReadConfiguration();

  const rg4::Configuration& c = rg4::Config();
  if (!Within(c.Decimals, 1, 9) || !Within(c.DateFormat, 1, 4) || !Within(c.CadDecimals, 1, 32) ||
      !Within(c.DialogElementScale, 10, 1000) || !Within(c.PlotCommandLineCount, 0, 5) ||
      !Within(c.DecimalSeparator, 1, 2) || c.LayerName[1].size() > 32 ||
      c.GraphicsFont.size() > 60) {
    __builtin_trap();
  }
  return 0;
}
