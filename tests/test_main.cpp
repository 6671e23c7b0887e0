#include <gtest/gtest.h>

#include <stdlib.h>

#include <clocale>
#include <filesystem>
#include <string>

#include "core/app/process_state.h"

namespace {

// Every test starts from the program's start state, whatever the previous test left behind.
class ResetStateListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { rg4::ResetProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
  // Numbers must never depend on the machine's locale.
  std::setlocale(LC_ALL, "C");
  // A first start follows the user's locale; tests start from the program's own defaults.
  ::setenv("LC_ALL", "C.UTF-8", 1);
  // Test processes run side by side; each gets its own temporary folder, so block files and
  // printouts of one never meet those of another.
  std::string folder = (std::filesystem::temp_directory_path() / "rg4tests.XXXXXX").string();
  if (::mkdtemp(folder.data())) ::setenv("TMPDIR", folder.c_str(), 1);
  // The user's own tables are made at first use; tests never touch the real user's.
  ::setenv("XDG_DATA_HOME", (folder + "/data-home").c_str(), 1);
  // Nor the real user's configuration: confirmed settings are saved there.
  ::setenv("XDG_CONFIG_HOME", (folder + "/config-home").c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ResetStateListener);
  const int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return result;
}
