#include "core/config/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "config_test_support.h"
#include "core/config/config_layout.h"
#include "core/headless_platform.h"
#include "core/util/atomic_file.h"

namespace rg4 {
namespace {

using test::FilledConfiguration;
using test::ReadBytes;

class ConfigFile : public test::ConfigFolderTest {
 protected:
  void SetUp() override {
    ConfigFolderTest::SetUp();
    SetPlatform(&platform);
  }
  // The file text of a configuration that differs from the defaults in its HelpLevel.
  std::string TextWithHelpLevel(int level) {
    const Configuration saved = Config();
    Config().HelpLevel = level;
    const std::string text = ConfigurationText();
    Config() = saved;
    return text;
  }

  HeadlessPlatform platform;
};

TEST_F(ConfigFile, WithoutAnyFileTheScreenGivesTheWindowSizes) {
  ReadConfiguration();
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Config().ScreenWidth, 1024 - 9);
  EXPECT_EQ(Config().ScreenHeight, 768 - 91);
  EXPECT_EQ(Config().TextWindow[3], 768 - 80);
  EXPECT_EQ(Config().DialogScale, 101);
  EXPECT_EQ(Config().HelpLevel, Configuration{}.HelpLevel);
  EXPECT_TRUE(platform.Requests().empty());
  // A later save goes to the per-user folder.
  EXPECT_EQ(ConfigFolder(), dir / "user/");
}

TEST_F(ConfigFile, ScreenValuesComeFromTheScreenInfo) {
  Screen() = {1920, 1080, 144, 646, 600};
  ReadConfiguration();
  EXPECT_EQ(Config().ScreenWidth, 1911);
  EXPECT_EQ(Config().ScreenHeight, 989);
  EXPECT_EQ(Config().TextWindow[3], 1000);
  EXPECT_EQ(Config().DialogScale, 151);  // 1.5 * (1 + 0.009) * 100
}

TEST_F(ConfigFile, TheConfigFolderComesFirst) {
  dir.Write("rg4.cfg", TextWithHelpLevel(2));
  dir.Write("user/rg4.cfg", TextWithHelpLevel(0));
  ReadConfiguration();
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(Config().HelpLevel, 2);
  EXPECT_EQ(ConfigFolder(), dir.path() + "/");
}

// The folder the program starts in may be shared: a configuration there is read only when it
// is the user's and nobody else may write it; otherwise the user's own is read and the status
// line says why.
TEST_F(ConfigFile, AStartFolderFileOthersControlIsPassedOverWithANote) {
  struct Case {
    const char* what;
    mode_t mode;
    uid_t owner;  // 0: this user
    bool linked;  // the name is a link of owner's to a file of this user's
    const char* reason;
  };
  // Another user: nobody, unless the tests run as nobody.
  const uid_t stranger = ::geteuid() == 65534 ? 65533 : 65534;
  const std::string strangerUid = "uid " + std::to_string(stranger);
  const Case cases[] = {
      {"group-writable", 0664, 0, false, "beschreibbar"},
      {"world-writable", 0646, 0, false, "beschreibbar"},
      {"another user's", 0644, stranger, false, strangerUid.c_str()},
      {"another user's link", 0644, stranger, true, strangerUid.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.Clear();
    ResetConfig();
    Isolate();
    dir.Write("user/rg4.cfg", TextWithHelpLevel(0));
    const std::string planted = dir.Write(c.linked ? "mine.cfg" : "rg4.cfg", TextWithHelpLevel(2));
    ::chmod(planted.c_str(), c.mode);
    const std::string name = dir / "rg4.cfg";
    if (c.linked) std::filesystem::create_symlink("mine.cfg", name);
    if (c.owner != 0 && ::lchown(name.c_str(), c.owner, static_cast<gid_t>(-1)) != 0) {
      std::filesystem::remove(name);
      continue;  // handing a file to another user needs root
    }
    ReadConfiguration();
    EXPECT_EQ(Config().HelpLevel, 0);
    EXPECT_EQ(ConfigFolder(), dir / "user/");
    const auto notes = platform.RequestsOfKind("status");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].text.find(name), std::string::npos) << notes[0].text;
    EXPECT_NE(notes[0].text.find(c.reason), std::string::npos) << notes[0].text;
    EXPECT_NE(notes[0].text.find(dir / "user/rg4.cfg"), std::string::npos) << notes[0].text;
    std::filesystem::remove(name);
  }
}

TEST_F(ConfigFile, AStartFolderFileOfTheUsersOwnIsReadWithoutANote) {
  const std::string own = dir.Write("rg4.cfg", TextWithHelpLevel(2));
  ::chmod(own.c_str(), 0600);
  dir.Write("user/rg4.cfg", TextWithHelpLevel(0));
  ReadConfiguration();
  EXPECT_EQ(Config().HelpLevel, 2);
  EXPECT_TRUE(platform.RequestsOfKind("status").empty());
}

TEST_F(ConfigFile, ThePerUserFolderComesNext) {
  ConfigFolder() = "";  // the current folder has no rg4.cfg in the test run
  dir.Write("user/rg4.cfg", TextWithHelpLevel(2));
  dir.Write("data/rg4.cfg", TextWithHelpLevel(0));
  ReadConfiguration();
  EXPECT_EQ(Config().HelpLevel, 2);
  EXPECT_EQ(ConfigFolder(), dir / "user/");
}

TEST_F(ConfigFile, TheInstalledDefaultIsReadButSavedToThePerUserFolder) {
  const std::string installedText = TextWithHelpLevel(2);
  const std::string installed = dir.Write("data/rg4.cfg", installedText);
  ConfigFolder() = dir / "empty/";
  ReadConfiguration();
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(Config().HelpLevel, 2);
  EXPECT_EQ(ConfigFolder(), dir / "user/");

  Config().HelpLevel = 0;
  WriteConfiguration();
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(ReadBytes(dir / "user/rg4.cfg"), ConfigurationText());
  EXPECT_EQ(ReadBytes(installed), installedText);
}

TEST_F(ConfigFile, AReadErrorChangesNothing) {
  Config().HelpLevel = 2;
  EXPECT_TRUE(ReadConfigurationFile("/proc/self/mem"));  // opens, but reading fails
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Config().HelpLevel, 2);
  EXPECT_EQ(Config().Decimals, 3);
}

TEST_F(ConfigFile, WriteReplacesTheFileWhole) {
  Config() = FilledConfiguration();
  WriteConfiguration();
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(ReadBytes(dir / "rg4.cfg"), ConfigurationText());
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"rg4.cfg"}));
}

TEST_F(ConfigFile, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  Shell().Interactive = true;
  const std::string old = TextWithHelpLevel(0);
  dir.Write("rg4.cfg", old);
  ScopedWriteFailure diskFull(100);
  WriteConfiguration();
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(ReadBytes(dir / "rg4.cfg"), old);
  ASSERT_EQ(platform.RequestsOfKind("error").size(), 1u);
  EXPECT_EQ(platform.RequestsOfKind("error")[0].text, "Diskette/Platte voll");
}

TEST_F(ConfigFile, NothingIsWrittenAfterACancel) {
  Shell().Cancelled = true;
  WriteConfiguration();
  EXPECT_TRUE(dir.Entries().empty());
}

TEST_F(ConfigFile, ImportReadsThePickedFileAndWritesNothing) {
  const std::string other = dir.Write("elsewhere/other.cfg", TextWithHelpLevel(2));
  platform.Answer(other);
  ImportConfiguration();
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(Config().HelpLevel, 2);
  EXPECT_EQ(ConfigFolder(), dir.path() + "/");
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"elsewhere"}));
  const auto asked = platform.RequestsOfKind("openfile");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, dir.path());
  EXPECT_EQ(asked[0].details[0], "*.cfg");
}

TEST_F(ConfigFile, ImportCancelledOrUnreadableChangesNothing) {
  Shell().Interactive = true;
  for (const char* answer : {"cancel", "/no/such/file.cfg"}) {
    platform.Clear();
    Shell().Cancelled = false;
    Config().HelpLevel = 2;
    platform.Answer(answer);
    ImportConfiguration();
    EXPECT_TRUE(Shell().Cancelled) << answer;
    EXPECT_EQ(Config().HelpLevel, 2) << answer;
  }
  EXPECT_EQ(platform.RequestsOfKind("error").size(), 1u);
}

TEST_F(ConfigFile, RecentFilesRoundTrip) {
  Shell().CurrentDir = "/work/cases/";
  Shell().RecentFiles = {"/a/one.rg4", "/b/two.rg4", "", "/c/four.rg4"};
  WriteRecentFiles();
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(ReadBytes(dir / "rg4.cff"),
            "rg4 Session /work/cases/\r\n/a/one.rg4\r\n/b/two.rg4\r\n\r\n/c/four.rg4\r\n");
  Shell().RecentFiles = {};
  ReadRecentFiles();
  EXPECT_EQ(Shell().RecentFiles,
            (std::array<std::string, 4>{"/a/one.rg4", "/b/two.rg4", "", "/c/four.rg4"}));
}

TEST_F(ConfigFile, RecentFilesFromShortLfOrMissingFiles) {
  dir.Write("rg4.cff", "rg4 Session /x/\n/a/one.rg4\n");
  Shell().RecentFiles = {"1", "2", "3", "4"};
  ReadRecentFiles();
  EXPECT_EQ(Shell().RecentFiles, (std::array<std::string, 4>{"/a/one.rg4", "", "", ""}));

  ConfigFolder() = dir / "missing/";
  Shell().RecentFiles = {"1", "2", "3", "4"};
  ReadRecentFiles();
  EXPECT_EQ(Shell().RecentFiles, (std::array<std::string, 4>{}));
}

TEST_F(ConfigFile, WritingRecentFilesStartsAfresh) {
  Shell().Cancelled = true;
  WriteRecentFiles();
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_TRUE(test::ReadBytes(dir / "rg4.cff").starts_with("rg4 Session "));
}

}  // namespace
}  // namespace rg4
