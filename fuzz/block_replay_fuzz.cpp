// Feeds arbitrary bytes to the block-file reader and replays them on the screen target: the
// input, cut at bytes 0x01, becomes the block files "A", "B" and "C", and block "A" is inserted,
// so inserts of inserts (also of themselves) are replayed. No crash, no hang, the nesting stays
// within its limit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/cad/block_file.h"
#include "core/cad/cad_code.h"
#include "core/cad/cad_internal.h"
#include "core/config/config_file.h"
#include "core/graphics/display_list.h"
#include "core/headless_platform.h"
#include "core/util/program_folders.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)rg4::ParseBlockFile(text);

  rg4::HeadlessPlatform platform;
  rg4::SetPlatform(&platform);
  rg4::ResetConfig();
  rg4::ResetShell();
  rg4::ClearMessages();
  rg4::Config().TempDir = rg4_fuzz::FuzzFolder();
  rg4::BeginCadOutput(3, "fuzz");
  // Enough entities for any sensible block, few enough that a fan-out ends quickly.
  rg4::cad_detail::ReplayEntityLimit() = 20000;
  std::size_t at = 0;
  for (const char* name : {"A", "B", "C"}) {
    const std::size_t end = std::min(text.find('\x01', at), text.size());
    rg4_fuzz::WriteFuzzFile(rg4::WorkFilePath(std::string("$") + name + ".dx$"),
                            at < text.size() ? text.substr(at, end - at) : std::string_view());
    at = end + 1;
  }
  rg4::CadBeginEntities();
  rg4::CadInsert(10, 10, 30, 2, 0.5, "A");
  if (rg4::Cad().transform.level != 0) __builtin_trap();
  rg4::Shell().Cancelled = false;
  rg4::EndCadOutput();
  rg4::SetPlatform(nullptr);
  return 0;
}
