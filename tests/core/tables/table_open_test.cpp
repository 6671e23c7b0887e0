#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/tables/table_open.h"
#include "core/util/program_folders.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::ReadBytes;
using table_test::ScratchDir;
namespace fs = std::filesystem;

class TableOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dbf_.path() + "tables");
    table_test::UseFolders(dbf_.path() + "tables", temp_.path());
    ASSERT_TRUE(table_test::MakeSampleTable(dbf_.path() + "tables/oring.dbf"));
    SetPlatform(&p_);
    Shell().Interactive = true;
  }
  ScratchDir dbf_;
  ScratchDir temp_;
  HeadlessPlatform p_;
  DbfTable t_;
};

TEST_F(TableOpenTest, OpensByNameInTheTableFolder) {
  ASSERT_TRUE(OpenTableByName(t_, "oring"));
  EXPECT_EQ(t_.Path(), dbf_.path() + "tables/oring.dbf");
  EXPECT_FALSE(t_.IsReadOnly());
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_FALSE(fs::exists(dbf_.path() + "tables/TEST.$$$"));  // the write check cleans up
  EXPECT_FALSE(fs::exists(temp_.File("oring.dbf")));
  t_.Close();
  EXPECT_TRUE(OpenTableByName(t_, "oring.dbf"));  // a name with a point is taken as it is
}

TEST_F(TableOpenTest, MissingTableIsReportedAndCancels) {
  EXPECT_FALSE(OpenTableByName(t_, "nosuch"));
  EXPECT_TRUE(Shell().Cancelled);
  const auto errors = p_.RequestsOfKind("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text,
            "Datei " + dbf_.path() + "tables/nosuch.dbf nicht gefunden oder kein Zugriffsrecht !");
}

TEST_F(TableOpenTest, ReportsOnlyWhileInteractive) {
  Shell().Interactive = false;
  EXPECT_FALSE(OpenTableByName(t_, "nosuch"));
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_TRUE(p_.Requests().empty());
}

TEST_F(TableOpenTest, ReadOnlyTableIsCopiedToTheTemporaryFolder) {
  const std::string original = dbf_.path() + "tables/oring.dbf";
  const std::string before = ReadBytes(original);
  fs::permissions(original, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(OpenTableByName(t_, "oring"));
  EXPECT_EQ(t_.Path(), WorkFilePath("oring.dbf")) << "the process's own copy";
  EXPECT_FALSE(t_.IsReadOnly());
  t_.Go(1);
  t_.SetCField("CODE", "COPY");
  ASSERT_TRUE(t_.Replace());
  t_.Close();
  EXPECT_EQ(ReadBytes(original), before);
  DbfTable copy;
  ASSERT_TRUE(copy.Open(WorkFilePath("oring.dbf")));
  copy.Go(1);
  EXPECT_EQ(copy.GetF(1), "COPY");
}

TEST_F(TableOpenTest, OpeningToReadTakesTheFileItselfWithoutTestOrCopy) {
  const std::string tables = dbf_.path() + "tables/";
  fs::permissions(tables + "oring.dbf", fs::perms::owner_read);  // would be copied to be changed
  ASSERT_TRUE(OpenTableToRead(t_, "oring"));
  EXPECT_EQ(t_.Path(), tables + "oring.dbf");
  EXPECT_TRUE(t_.IsReadOnly());
  EXPECT_FALSE(fs::exists(temp_.File("oring.dbf")));
  EXPECT_FALSE(IsTemporaryCopy(t_));
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(tables)) ++entries;
  EXPECT_EQ(entries, 1u) << "no write test in the table folder";
  t_.Close();
  EXPECT_FALSE(OpenTableToRead(t_, "nosuch"));
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(p_.RequestsOfKind("error").size(), 1u);
}

TEST_F(TableOpenTest, FailedWriteCheckUsesACopy) {
  // A table folder the user may not write: as root that takes another user, so the opening
  // runs in a child process that gave up root.
  const std::string tables = dbf_.path() + "tables";
  fs::permissions(tables, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  const auto opensACopy = [&] {
    DbfTable t;
    return OpenTableByName(t, "oring") && t.Path() == WorkFilePath("oring.dbf") && !t.IsReadOnly();
  };
  if (::geteuid() != 0) {
    fs::permissions(tables, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(opensACopy());
    return;
  }
  for (const std::string& folder : {fs::temp_directory_path().string(), dbf_.path(), temp_.path()})
    fs::permissions(folder, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
  fs::permissions(temp_.path(), fs::perms::all | fs::perms::sticky_bit);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && opensACopy();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(TableOpenTest, ThingsPlantedUnderTheTestFileNameAreNeverTouched) {
  const std::string tables = dbf_.path() + "tables/";
  const std::string victim = temp_.File("victim.txt");
  table_test::WriteBytes(victim, "keep");
  fs::create_symlink(victim, tables + "TEST.$$$");
  ASSERT_TRUE(OpenTableByName(t_, "oring"));
  EXPECT_EQ(t_.Path(), tables + "oring.dbf") << "the folder is writable: the table itself";
  EXPECT_EQ(ReadBytes(victim), "keep");
  EXPECT_TRUE(fs::is_symlink(tables + "TEST.$$$"));
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(tables)) ++entries;
  EXPECT_EQ(entries, 2u) << "no test file left behind";
}

TEST_F(TableOpenTest, CopyThatCannotBeMadeIsReported) {
  const std::string original = dbf_.path() + "tables/oring.dbf";
  fs::permissions(original, fs::perms::owner_read);
  Config().TempDir = temp_.path() + "missing/folder";
  EXPECT_FALSE(OpenTableByName(t_, "oring"));
  EXPECT_TRUE(Shell().Cancelled);
  ASSERT_EQ(p_.RequestsOfKind("error").size(), 1u);
  EXPECT_FALSE(t_.IsOpen());
}

TEST_F(TableOpenTest, GoingPastTheEndAddsAMessage) {
  ASSERT_TRUE(OpenTableByName(t_, "oring"));
  struct Case {
    long n;
    long recno;
    std::size_t messages;
  };
  const Case cases[] = {{3, 3, 0}, {0, 1, 0}, {-4, 1, 0}, {5, 5, 0}, {6, 5, 1}, {42, 5, 2}};
  for (const Case& c : cases) {
    GoRecord(t_, c.n);
    EXPECT_EQ(t_.RecNo(), c.recno) << c.n;
    EXPECT_EQ(MessageCount(), c.messages) << c.n;
  }
  EXPECT_EQ(MessageText(1), "DBF #6 not found.");
  EXPECT_EQ(MessageText(2), "DBF #42 not found.");
}

}  // namespace
}  // namespace rg4
