// Feeds arbitrary bytes to the help-text lookup and the demo-script reader as talvorn.hlp,
// rg4.hlp and rg4.dem: they must never crash or hang, and a found entry never holds more than
// the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/app/demo.h"
#include "core/base/configuration.h"
#include "core/help/help_text.h"

namespace {

// One private folder for the whole run; every input replaces its files.
const std::string& FuzzFolder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/rg4fuzz.XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
  }();
  return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = FuzzFolder();
  for (const char* name : {"talvorn.hlp", "rg4.hlp", "rg4.dem"})
    WriteFile(folder + name, data, size);
  rg4::Config().PltDir = folder;
  rg4::Config().Language = 0;

  // The numbers the input names most likely: its first four bytes read as a number, and a few
  // fixed ones on both sides of 4000.
  int own = 0;
  for (size_t i = 0; i < size && i < 4; ++i)
    if (data[i] >= '0' && data[i] <= '9') own = own * 10 + (data[i] - '0');
  for (const int number : {own, 5, 1500, 3995, 4000, 4110, 9995}) {
    const rg4::HelpEntry entry = rg4::FindHelpEntry(number);
    std::size_t total = 0;
    for (const auto& line : entry.lines) total += line.size();
    if (total > size) __builtin_trap();
    (void)rg4::GetHelpText(number);
  }
  for (const int n : {1, 2, 11, 1000000}) rg4::ReadDemoText(n);
  if (rg4::DemoMessagetype().text.size() > size + 64) __builtin_trap();
  return 0;
}
