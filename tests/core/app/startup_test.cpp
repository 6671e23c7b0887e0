#include "core/app/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/app/data_file.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/seal/design_state.h"

namespace rg4 {
namespace {

namespace fs = std::filesystem;

// A data folder with its own temporary, help and table folders, so the folder checks pass.
class StartupTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("rg4_start_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const std::string folder = dir_.string() + "/";
    auto& c = Config();
    c.DataDir = c.TempDir = c.DbfDir = c.PltDir = c.EdiDir = c.CadDir = folder;
    SetPlatform(&platform_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void WriteCase(const std::string& name, double d4) {
    DesignState s;
    s.d4.nom = d4;
    std::ofstream(dir_ / name, std::ios::binary) << ComposeDataFile(s);
  }

  fs::path dir_;
  HeadlessPlatform platform_;
};

TEST_F(StartupTest, TemplateGivesValuesButNoFileName) {
  WriteCase("null.rg4", 33);
  const auto outcome = RunStartupSequence();
  EXPECT_FALSE(outcome.exitProcess);
  EXPECT_DOUBLE_EQ(Design().d4.nom, 33);
  EXPECT_DOUBLE_EQ(Design().d4.max, 33);  // computed
  EXPECT_EQ(Shell().CurrentFileName, "");
  EXPECT_FALSE(Shell().Modified);
  EXPECT_EQ(WindowCaption(), "RG4 O-Ring-Berechnung");
}

TEST_F(StartupTest, FileNamedWithEIsNeitherLoadedNorKeptAsCurrentName) {
  WriteCase("case.rg4", 44);
  Shell().Arguments = {(dir_ / "case.rg4").string(), "/E"};
  RunStartupSequence();
  EXPECT_DOUBLE_EQ(Design().d4.nom, 15);
  EXPECT_EQ(Shell().CurrentFileName, "");
}

TEST_F(StartupTest, FileOnCommandLineIsLoaded) {
  WriteCase("case.rg4", 44);
  const std::string path = (dir_ / "case.rg4").string();
  Shell().Arguments = {path};
  RunStartupSequence();
  EXPECT_DOUBLE_EQ(Design().d4.nom, 44);
  EXPECT_TRUE(Shell().LoadedFromCommandLine);
  EXPECT_EQ(WindowCaption(), "RG4 O-Ring-Berechnung  -  " + path);
}

TEST_F(StartupTest, UnreadableFileBecomesNewFileAfterConsent) {
  std::ofstream(dir_ / "broken.rg4") << "not a case\n";
  Shell().Arguments = {(dir_ / "broken.rg4").string()};
  platform_.Answer("yes");  // overwrite the unreadable file later
  const auto outcome = RunStartupSequence();
  EXPECT_FALSE(outcome.exitProcess);
  EXPECT_FALSE(Shell().LoadedFromCommandLine);
  EXPECT_EQ(platform_.RequestsOfKind("confirm").size(), 1u);
  EXPECT_TRUE(platform_.RequestsOfKind("error").empty());  // the load itself stays quiet
}

TEST_F(StartupTest, DecliningTheNewFileEndsWithCodeZero) {
  std::ofstream(dir_ / "broken.rg4") << "not a case\n";
  Shell().Arguments = {(dir_ / "broken.rg4").string()};
  platform_.Answer("cancel");
  const auto outcome = RunStartupSequence();
  EXPECT_TRUE(outcome.exitProcess);
  EXPECT_EQ(outcome.exitCode, 0);
}

TEST_F(StartupTest, MissingExtensionShowsErrorAndEnds) {
  Shell().Arguments = {"test"};
  const auto outcome = RunStartupSequence();
  EXPECT_TRUE(outcome.exitProcess);
  EXPECT_EQ(outcome.exitCode, 0);
  ASSERT_EQ(platform_.RequestsOfKind("error").size(), 1u);
  EXPECT_EQ(platform_.RequestsOfKind("error")[0].text,
            "Erweiterung .rg4 mu\xC3\x9F mit angegeben werden");
}

TEST_F(StartupTest, HelpEndsWithTheHelpScreen) {
  Shell().Arguments = {"/?"};
  const auto outcome = RunStartupSequence();
  EXPECT_TRUE(outcome.exitProcess);
  EXPECT_TRUE(outcome.showHelpScreen);
  EXPECT_EQ(outcome.exitCode, 0);
}

TEST_F(StartupTest, BatchJobWithUnloadableFileEndsWithCodeOne) {
  Shell().Arguments = {(dir_ / "missing.rg4").string(), "/I"};
  const auto outcome = RunStartupSequence();
  EXPECT_TRUE(outcome.exitProcess);
  EXPECT_EQ(outcome.exitCode, 1);
  // Reported once through the platform; a batch run's platform prints it on standard error.
  EXPECT_EQ(platform_.RequestsOfKind("error").size(), 1u);
}

}  // namespace
}  // namespace rg4
