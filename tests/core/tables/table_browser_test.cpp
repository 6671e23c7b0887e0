#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/tables/table_browser.h"
#include "core/tables/table_open.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::ScratchDir;

class TableBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= 30; ++i) rows.push_back({std::to_string(i)});
    ASSERT_TRUE(table_test::MakeTable(dbf_.File("numbers.dbf"), {{"N", 'N', 3, 0}}, rows));
    table_test::UseFolders(dbf_.path(), temp_.path());
    SetPlatform(&p_);
  }
  ScratchDir dbf_;
  ScratchDir temp_;
  HeadlessPlatform p_;
};

TEST_F(TableBrowserTest, ChoiceListShowsTheRecordsAroundTheCurrentOne) {
  DbfTable t;
  ASSERT_TRUE(OpenTableByName(t, "numbers"));
  t.Go(12);
  ASSERT_TRUE(t.DeleteRec());
  t.Go(15);
  p_.Answer("3");
  SetDialogHelp(5);
  ASSERT_TRUE(BrowseTable(t, {"numbers", "Zahlen", 1, 9510}));
  const auto asked = p_.RequestsOfKind("choose");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Zahlen   numbers");
  // Ten visible records before 15 (12 is deleted and hidden in view mode), 15, ten after.
  ASSERT_EQ(asked[0].details.size(), 21u);
  EXPECT_EQ(asked[0].details.front(), "4");
  EXPECT_EQ(asked[0].details[10], "15");
  EXPECT_EQ(asked[0].details.back(), "25");
  EXPECT_EQ(t.RecNo(), 7);  // list entry 3
  EXPECT_EQ(DialogHelpNumber(), 5);
  EXPECT_FALSE(t.HideDeleted());

  t.Go(29);
  p_.Answer("cancel");
  Shell().Cancelled = false;
  EXPECT_FALSE(BrowseTable(t, {"numbers", "Zahlen", 2, 9510}));
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(t.RecNo(), 29);  // cancelling leaves the record where it was
  EXPECT_EQ(p_.RequestsOfKind("choose")[1].details.size(), 12u);  // 19..30, the deleted shown
}

TEST_F(TableBrowserTest, CopyInTheTemporaryFolderIsNotedInEditModeOnly) {
  DbfTable t;
  ASSERT_TRUE(OpenTableByName(t, "numbers"));
  EXPECT_FALSE(IsTemporaryCopy(t));
  p_.Answer("ok");
  BrowseTable(t, {"numbers", "Zahlen", 2, 0});
  EXPECT_TRUE(p_.RequestsOfKind("note").empty());
  t.Close();

  std::filesystem::permissions(dbf_.File("numbers.dbf"), std::filesystem::perms::owner_read);
  ASSERT_TRUE(OpenTableByName(t, "numbers"));
  EXPECT_TRUE(IsTemporaryCopy(t));
  p_.Answer("ok");
  BrowseTable(t, {"numbers", "Zahlen", 1, 0});
  EXPECT_TRUE(p_.RequestsOfKind("note").empty());
  p_.Answer("ok");
  BrowseTable(t, {"numbers", "Zahlen", 2, 0});
  const auto notes = p_.RequestsOfKind("note");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].text,
            "Kein Schreibrecht f\xC3\xBCr dbf-Ordner !  Bearbeitung im Tempor\xC3\xA4r-Ordner.");
}

TEST_F(TableBrowserTest, InstalledBrowserReplacesTheChoiceList) {
  DbfTable t;
  ASSERT_TRUE(OpenTableByName(t, "numbers"));
  int calls = 0;
  {
    ScopedTableBrowser browser([&](DbfTable&, const BrowseRequest& r) {
      ++calls;
      EXPECT_EQ(r.helpNumber, 9520);
      return true;
    });
    EXPECT_TRUE(BrowseTable(t, {"numbers", "Zahlen", 1, 9520}));
  }
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(p_.RequestsOfKind("choose").empty());
  p_.Answer("ok");
  EXPECT_TRUE(BrowseTable(t, {"numbers", "Zahlen", 1, 9520}));  // restored after the scope
  EXPECT_EQ(p_.RequestsOfKind("choose").size(), 1u);
}

}  // namespace
}  // namespace rg4
