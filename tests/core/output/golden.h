#pragma once

// Golden files of the printout tests. Goldens are stored as readable UTF-8 with LF line ends:
// OEM output is converted from code page 850 first, and the test's temporary folder (or the
// folder the printout is delivered to) is written as "<tmp>/". RG4_UPDATE_GOLDEN=1 rewrites them
// from the current output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/util/file_content.h"
#include "core/util/oem.h"

namespace rg4::testing_printout {

inline std::string Normalized(std::string text, const std::string& tmp, bool oem) {
  if (oem) text = Cp850ToUtf8(text);
  for (auto at = text.find(tmp); at != std::string::npos; at = text.find(tmp, at))
    text.replace(at, tmp.size(), "<tmp>/");
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

inline void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(RG4_FIXTURE_DIR) + "/golden/printout/" + name;
  const char* update = std::getenv("RG4_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  const auto expected = ReadWholeFile(path, 1 << 22);
  ASSERT_TRUE(expected.has_value()) << "missing golden " << path;
  EXPECT_EQ(*expected, actual) << "golden " << name << " differs";
}

}  // namespace rg4::testing_printout
