#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "config_test_support.h"
#include "core/config/config_file.h"
#include "core/headless_platform.h"

namespace rg4 {
namespace {

class CheckFoldersTest : public test::ConfigFolderTest {
 protected:
  void SetUp() override {
    ConfigFolderTest::SetUp();
    SetPlatform(&platform);
    if (const char* tmp = std::getenv("TMPDIR")) savedTmp = tmp;
    dir.MakeFolder("start");
  }
  void TearDown() override {
    if (savedTmp) {
      ::setenv("TMPDIR", savedTmp->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  void AllFoldersValid() {
    for (std::string* folder : {&Config().CadDir, &Config().DbfDir, &Config().PltDir,
                                &Config().TempDir, &Config().EdiDir, &Config().DataDir}) {
      *folder = dir.path();
    }
  }
  void AllFoldersMissing() {
    const std::string missing = dir / "missing/";
    for (std::string* folder : {&Config().CadDir, &Config().DbfDir, &Config().PltDir,
                                &Config().TempDir, &Config().EdiDir, &Config().DataDir}) {
      *folder = missing;
    }
  }

  HeadlessPlatform platform;
  std::optional<std::string> savedTmp;
};

TEST_F(CheckFoldersTest, EmptyFoldersGetTheirDefaults) {
  const std::string tmp = dir.MakeFolder("tmp");
  dir.MakeFolder("data");
  ::setenv("TMPDIR", tmp.c_str(), 1);
  Config().TempDir = "   ";
  CheckFolders();
  EXPECT_EQ(Config().TempDir, tmp + "/");
  EXPECT_EQ(Config().DbfDir, dir / "data/");
  EXPECT_EQ(Config().PltDir, dir / "data/");
  EXPECT_EQ(Config().EdiDir, dir / "start/");
  EXPECT_EQ(Config().DataDir, dir / "start/");
  EXPECT_EQ(Config().CadDir, "");
  EXPECT_TRUE(platform.Requests().empty());
}

TEST_F(CheckFoldersTest, WithoutTmpdirOrAnInstalledDataFolder) {
  ::unsetenv("TMPDIR");
  CheckFolders();
  EXPECT_EQ(Config().TempDir, "/tmp/");
  EXPECT_EQ(Config().DbfDir, dir / "start/");
  EXPECT_EQ(Config().PltDir, dir / "start/");
}

TEST_F(CheckFoldersTest, ConfiguredFoldersAreKept) {
  AllFoldersValid();
  CheckFolders();
  EXPECT_EQ(Config().TempDir, dir.path());
  EXPECT_EQ(Config().DbfDir, dir.path());
  EXPECT_TRUE(platform.Requests().empty());
}

// Every start judges the folders, the shared temporary folder among them: judging writes
// nothing there (a file made and removed would still change the folder).
TEST_F(CheckFoldersTest, JudgingAFolderWritesNothingInIt) {
  AllFoldersValid();
  struct stat before {};
  ASSERT_EQ(::stat(dir.path().c_str(), &before), 0);
  CheckFolders();
  struct stat after {};
  ASSERT_EQ(::stat(dir.path().c_str(), &after), 0);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_TRUE(platform.Requests().empty());
}

TEST_F(CheckFoldersTest, AFileIsNoWritableFolder) {
  Shell().Interactive = true;
  AllFoldersValid();
  Config().CadDir = dir.Write("drawing.dxf", "");
  CheckFolders();
  ASSERT_EQ(platform.Requests().size(), 1u);
  EXPECT_EQ(platform.Requests()[0].text, "ung\xC3\xBCltiger CAD Ordner konfiguriert");
}

TEST_F(CheckFoldersTest, BadFoldersAreReportedInOrderAndTheTempFolderAskedFor) {
  Shell().Interactive = true;
  AllFoldersMissing();
  const std::string tmp = dir.MakeFolder("tmp");
  platform.Answer(tmp);
  CheckFolders();
  const auto& requests = platform.Requests();
  std::vector<std::string> seen;
  for (const auto& r : requests) seen.push_back(r.kind + ": " + r.text);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "error: ung\xC3\xBCltiger CAD Ordner konfiguriert",
                      "error: ung\xC3\xBCltiger DBF Ordner konfiguriert",
                      "error: ung\xC3\xBCltiger PLT Ordner konfiguriert",
                      "error: ung\xC3\xBCltiger Ordner f\xC3\xBCr tempor\xC3\xA4re Dateien "
                      "konfiguriert",
                      "input: Ordner f\xC3\xBCr tempor\xC3\xA4re Dateien",
                      "error: ung\xC3\xBCltiger EDI Ordner konfiguriert",
                      "error: ung\xC3\xBCltiger Data Ordner konfiguriert",
                  }));
  EXPECT_EQ(requests[4].details[0], dir / "missing/");
  EXPECT_EQ(Config().TempDir, tmp);
}

TEST_F(CheckFoldersTest, WithoutAUserNothingIsShownOrAsked) {
  Shell().Interactive = false;
  AllFoldersMissing();
  CheckFolders();
  EXPECT_TRUE(platform.Requests().empty());
  EXPECT_EQ(Config().TempDir, dir / "missing/");
}

TEST_F(CheckFoldersTest, OneFolderUnderSeveralNamesIsJudgedAloneAndAMissingOneStillReported) {
  Shell().Interactive = true;
  AllFoldersValid();
  const std::string other = dir.MakeFolder("other");
  Config().CadDir = dir / "start/../";  // the same folder as the others, spelt differently
  Config().TempDir = other;
  Config().EdiDir = dir / "missing/";
  CheckFolders();
  ASSERT_EQ(platform.Requests().size(), 1u);
  EXPECT_EQ(platform.Requests()[0].text, "ung\xC3\xBCltiger EDI Ordner konfiguriert");
}

TEST_F(CheckFoldersTest, AFileIsNoFolder) {
  Shell().Interactive = true;
  AllFoldersValid();
  Config().DbfDir = dir.Write("file.dbf", "");
  CheckFolders();
  ASSERT_EQ(platform.Requests().size(), 1u);
  EXPECT_EQ(platform.Requests()[0].text, "ung\xC3\xBCltiger DBF Ordner konfiguriert");
}

}  // namespace
}  // namespace rg4
