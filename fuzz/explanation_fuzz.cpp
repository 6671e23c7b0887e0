// Feeds arbitrary bytes to the explanation reader as rg4.err and looks up every message the
// calculation can give plus texts taken from the input itself: no crash, no hang, and a found
// entry always comes from the file's lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/configuration.h"
#include "core/config/config_file.h"
#include "core/output/explanations.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = rg4_fuzz::FuzzFolder();
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  rg4_fuzz::WriteFuzzFile(folder + "rg4.err", content);
  rg4::ResetConfig();
  rg4::Config().PltDir = folder;
  rg4::ResetExplanationCache();
  const std::string probes[] = {"Fatal  : d4 = 0 !",
                                "Fehler : Verpressung zu klein",
                                "Warnung: Dehnung zu gross",
                                "",
                                std::string(content.substr(0, 20)),
                                std::string(content.substr(content.size() / 2, 30))};
  for (const std::string& message : probes) {
    const rg4::ExplanationLookup found = rg4::FindExplanation(message);
    if (found.status != rg4::LookupStatus::Found) continue;
    if (found.entry.cause.find('\n') != std::string::npos ||
        content.find(found.entry.cause) == std::string_view::npos)
      __builtin_trap();
  }
  return 0;
}
