#pragma once

// A CAD output test: the temporary folder and the output files in a scratch folder, batch file
// names, a headless platform that records what the user would see.
#include <gtest/gtest.h>

#include <functional>

#include "cad_test_support.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/graphics/display_list.h"
#include "core/headless_platform.h"

namespace rg4::cad_test {

class CadFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform);
    Config().TempDir = scratch.path() + "/";
    Config().CadDecimals = 2;
    Shell().BatchCad = true;
    Shell().Interactive = true;
    Shell().CurrentFileName = scratch / "out";
  }
  void TearDown() override { SetPlatform(nullptr); }

  // Output of one drawing on a file target, as written.
  std::string FileOutput(int target, const std::function<void()>& draw) {
    BeginCadOutput(target, "test");
    draw();
    EndCadOutput();
    // A batch job writes the CAD-code text beside the printout: out_cad.txt.
    const char* name = target == 2 ? "out.igs" : (target == 5 ? "out_cad.txt" : "out.dxf");
    return test::ReadBytes(scratch / name);
  }
  std::vector<std::string> TextRecords(const std::function<void()>& draw) {
    return Lines(FileOutput(5, draw));
  }
  // The display list entries a drawing on the screen target leaves.
  std::vector<std::string> ScreenEntries(const std::function<void()>& draw) {
    BeginCadOutput(3, "test");
    draw();
    EndCadOutput();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < TheDisplayList().Size(); ++i)
      out.emplace_back(TheDisplayList().EntryText(i));
    return out;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& r : platform.RequestsOfKind("error")) out.push_back(r.text);
    return out;
  }

  test::ScratchFolder scratch;
  HeadlessPlatform platform;
};

// Only the entries of one code ("4;" lines, say).
inline std::vector<std::string> OfCode(const std::vector<std::string>& entries,
                                       const std::string& code) {
  std::vector<std::string> out;
  for (const auto& e : entries)
    if (e.starts_with(code + ";")) out.push_back(e);
  return out;
}

}  // namespace rg4::cad_test
