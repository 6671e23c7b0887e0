// Feeds arbitrary bytes to the help-picture index reader: it must never crash, read more than
// 130 pictures, or point an entry at a line it does not have.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/help/help_picture_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto index =
      rg4::ParseHelpPictureIndex(std::string_view(reinterpret_cast<const char*>(data), size));
  if (index.entries.size() > rg4::HelpPictureIndexMax) __builtin_trap();
  for (const auto& e : index.entries) {
    if (e.line >= index.lines.size()) __builtin_trap();
    if (rg4::HelpPictureListEntry(e).size() > 65) __builtin_trap();
  }
  return 0;
}
