// Feeds arbitrary bytes to the HP-GL interpreter as a help picture: it must never crash or hang,
// and every entry it records must read back from its text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/app/process_state.h"
#include "core/graphics/display_list.h"
#include "core/graphics/hpgl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rg4::ResetProcessState();
  rg4::gw::Header(0, 0, 160, 120);
  rg4::PlotHpglText(std::string_view(reinterpret_cast<const char*>(data), size));
  const rg4::DisplayList& list = rg4::TheDisplayList();
  for (std::size_t i = 0; i < list.Size(); ++i)
    if (!rg4::ParseDisplayEntry(list.EntryText(i))) __builtin_trap();
  return 0;
}
