#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/output/messages.h"
#include "core/tables/table_open.h"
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
  EXPECT_EQ(t_.Path(), temp_.File("oring.dbf"));
  EXPECT_FALSE(t_.IsReadOnly());
  t_.Go(1);
  t_.SetCField("CODE", "COPY");
  ASSERT_TRUE(t_.Replace());
  t_.Close();
  EXPECT_EQ(ReadBytes(original), before);
  DbfTable copy;
  ASSERT_TRUE(copy.Open(temp_.File("oring.dbf")));
  copy.Go(1);
  EXPECT_EQ(copy.GetF(1), "COPY");
}

TEST_F(TableOpenTest, FailedWriteCheckUsesACopy) {
  // A folder in the way of the test file fails the write check for every user, root included.
  fs::create_directory(dbf_.path() + "tables/TEST.$$$");
  ASSERT_TRUE(OpenTableByName(t_, "oring"));
  EXPECT_EQ(t_.Path(), temp_.File("oring.dbf"));
  EXPECT_FALSE(t_.IsReadOnly());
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
