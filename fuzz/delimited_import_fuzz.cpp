// Feeds arbitrary bytes to the delimited-text import of the table engine: every input is
// appended to a small table, which must stay a sound table holding exactly the records the
// import reports.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/tables/dbf_table.h"
#include "core/tables/table_transfer.h"
#include "fuzz_folder.h"

namespace {

// The empty table's bytes, made once: each input starts from them.
const std::string& EmptyTable() {
  static const std::string bytes = [] {
    const std::string path = rg4_fuzz::FuzzFolder() + "empty.dbf";
    rg4::DbfTable t;
    if (!t.Create(path, {{"CODE", 'C', 6, 0},
                         {"D2", 'N', 8, 3},
                         {"NAME", 'C', 20, 0},
                         {"OK", 'L', 1, 0},
                         {"DAY", 'D', 8, 0}}))
      std::abort();
    t.Close();
    std::string out;
    if (!rg4::ReadTableFile(path, out).empty()) std::abort();
    return out;
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;  // a few thousand lines say all there is to say
  const std::string& folder = rg4_fuzz::FuzzFolder();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    (void)rg4::SplitDelimitedLine(text.substr(at, end - at));
    at = end + 1;
  }
  const std::string table = folder + "table.dbf";
  const std::string input = folder + "input.txt";
  rg4_fuzz::WriteFuzzFile(table, EmptyTable());
  rg4_fuzz::WriteFuzzFile(input, text);
  long appended = 0;
  {
    rg4::DbfTable t;
    if (!t.Open(table)) std::abort();
    (void)rg4::AppendDelimitedFile(t, input, appended);
    if (t.RecCount() != appended) __builtin_trap();
  }
  rg4::DbfTable check;
  if (!check.Open(table) || check.RecCount() != appended) __builtin_trap();
  return 0;
}
