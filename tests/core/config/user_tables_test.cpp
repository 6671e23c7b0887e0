#include "core/config/user_tables.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "../util/scratch_folder.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/config/config_file.h"
#include "core/headless_platform.h"
#include "core/platform.h"
#include "core/tables/table_open.h"

namespace rg4 {
namespace {

using test::ReadBytes;

// A data folder with shipped tables (and a table source that is no table) and a user folder.
class UserTablesTest : public testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform);
    shipped = dir.MakeFolder("data/tables") + "/";
    dir.Write("data/tables/oring.dbf", "shipped oring");
    dir.Write("data/tables/oring.ndx", "shipped index");
    dir.Write("data/tables/oringmat.dbf", "shipped materials");
    dir.Write("data/tables/oring.csv", "source");
    own = dir / "home/share/rg4/tables/";
    ConfigSearchFolders() = {dir / "config/", dir / "data/", own};
  }

  HeadlessPlatform platform;
  test::ScratchFolder dir;
  std::string shipped;
  std::string own;
};

TEST_F(UserTablesTest, FirstUseMakesTheFolderAndCopiesOnlyTheTables) {
  EXPECT_EQ(DefaultTableFolder(), own);
  EXPECT_EQ(dir.Entries("home/share/rg4/tables"),
            (std::set<std::string>{"oring.dbf", "oring.ndx", "oringmat.dbf"}));
  EXPECT_EQ(ReadBytes(own + "oring.dbf"), "shipped oring");
}

TEST_F(UserTablesTest, TheUsersEditsAndEntriesStay) {
  dir.Write("home/share/rg4/tables/oring.dbf", "edited by the user");
  const std::string elsewhere = dir.Write("elsewhere.dbf", "not a table of ours");
  ASSERT_EQ(::symlink(elsewhere.c_str(), (own + "oringmat.dbf").c_str()), 0);
  EXPECT_EQ(DefaultTableFolder(), own);
  EXPECT_EQ(ReadBytes(own + "oring.dbf"), "edited by the user");
  EXPECT_EQ(ReadBytes(elsewhere), "not a table of ours");    // the link was not written through
  EXPECT_EQ(ReadBytes(own + "oring.ndx"), "shipped index");  // a missing one comes back
}

TEST_F(UserTablesTest, NoUsableUserFolderFallsBackToTheShippedTables) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"none configured", [&] { ConfigSearchFolders().tableFolder.clear(); }},
      {"a file in its place", [&] { dir.Write("home/share/rg4/tables", "x"); }},
      {"a link in its place",
       [&] {
         dir.MakeFolder("home/share/rg4");
         const std::string target = dir.MakeFolder("linked");
         ASSERT_EQ(::symlink(target.c_str(), (dir / "home/share/rg4/tables").c_str()), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir / "home");
    c.arrange();
    EXPECT_EQ(DefaultTableFolder(), shipped);
  }
  EXPECT_TRUE(dir.Entries("linked").empty());
}

TEST_F(UserTablesTest, EmptyDbfDirBecomesTheFilledUserFolder) {
  dir.MakeFolder("start");
  Shell().StartDir = dir / "start/";
  Config().DbfDir.clear();
  Shell().Interactive = true;  // so that a folder it finds unusable would be reported
  CheckFolders();
  EXPECT_EQ(Config().DbfDir, own);
  EXPECT_TRUE(platform.RequestsOfKind("error").empty());
  // A table the user deleted comes back at the next start.
  ::unlink((own + "oringmat.dbf").c_str());
  CheckFolders();
  EXPECT_EQ(ReadBytes(own + "oringmat.dbf"), "shipped materials");
}

TEST_F(UserTablesTest, RestoreReplacesEveryTableAfterTheUserAgrees) {
  ASSERT_EQ(DefaultTableFolder(), own);
  dir.Write("home/share/rg4/tables/oring.dbf", "edited");
  dir.Write("home/share/rg4/tables/mine.dbf", "the user's own table");
  const std::string elsewhere = dir.Write("elsewhere.dbf", "kept");
  ::unlink((own + "oring.ndx").c_str());
  ASSERT_EQ(::symlink(elsewhere.c_str(), (own + "oring.ndx").c_str()), 0);
  Config().DbfDir = own;

  platform.Answer("no");
  RestoreTablesCommand();
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(ReadBytes(own + "oring.dbf"), "edited");

  platform.Answer("yes");
  RestoreTablesCommand();
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(ReadBytes(own + "oring.dbf"), "shipped oring");
  EXPECT_EQ(ReadBytes(own + "oring.ndx"), "shipped index");
  struct stat st {};
  ASSERT_EQ(::lstat((own + "oring.ndx").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(ReadBytes(elsewhere), "kept");
  EXPECT_EQ(ReadBytes(own + "mine.dbf"), "the user's own table");
  EXPECT_EQ(ReadBytes(shipped + "oring.dbf"), "shipped oring");
}

TEST_F(UserTablesTest, RestoreNeverTouchesTheShippedFolderItself) {
  Config().DbfDir = shipped;
  RestoreTablesCommand();
  ASSERT_EQ(platform.RequestsOfKind("note").size(), 1u);
  EXPECT_TRUE(platform.RequestsOfKind("yesno").empty());
  EXPECT_EQ(RestoreShippedTables(shipped, shipped).empty(), false);
}

TEST_F(UserTablesTest, AFailedRestoreIsReportedAndLeavesTheTableWhole) {
  if (test::RunningAsRoot()) GTEST_SKIP() << "root writes into a read-only folder";
  ASSERT_EQ(DefaultTableFolder(), own);
  dir.Write("home/share/rg4/tables/oring.dbf", "edited");
  ::chmod(own.c_str(), 0500);
  const std::string failure = RestoreShippedTables(shipped, own);
  ::chmod(own.c_str(), 0700);
  EXPECT_NE(failure.find("oring.dbf"), std::string::npos) << failure;
  EXPECT_EQ(ReadBytes(own + "oring.dbf"), "edited");
}

// The shipped tables below the data folder are only read: an edit opens a private copy.
TEST_F(UserTablesTest, TheShippedTablesAreOpenedAsACopy) {
  Config().DbfDir = shipped;
  Config().TempDir = dir.MakeFolder("temp");
  DbfTable table;
  ASSERT_TRUE(table.Create(dir / "made.dbf", {{"NAME", 'C', 8, 0}}));
  table.Close();
  std::filesystem::copy_file(dir / "made.dbf", shipped + "real.dbf");
  ASSERT_TRUE(OpenTableByName(table, "real"));
  EXPECT_TRUE(IsTemporaryCopy(table));
  ASSERT_TRUE(table.Append());
  table.Close();
  DbfTable shippedTable;
  ASSERT_TRUE(shippedTable.Open(shipped + "real.dbf"));
  EXPECT_EQ(shippedTable.RecCount(), 0);
}

}  // namespace
}  // namespace rg4
