#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <limits>

#include "core/tables/dbf_header.h"
#include "core/tables/dbf_table.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::MakeSampleTable;
using table_test::Order;
using table_test::ReadBytes;
using table_test::ScratchDir;

class DbfTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.File("sample.dbf");
    ASSERT_TRUE(MakeSampleTable(path_));
    ASSERT_TRUE(t_.Open(path_)) << t_.LastError();
  }
  ScratchDir dir_;
  std::string path_;
  DbfTable t_;
};

TEST_F(DbfTableTest, ReadsStructureAndValuesBack) {
  EXPECT_EQ(t_.RecCount(), 5);
  ASSERT_EQ(t_.FieldCount(), 5);
  EXPECT_EQ(t_.FieldName(2), "D2");
  EXPECT_EQ(t_.FieldName(0), "");
  EXPECT_EQ(t_.FieldName(6), "");
  EXPECT_EQ(t_.FieldNumber("name"), 3);
  EXPECT_EQ(t_.FieldNumber("NAMEXXXXXXLONGER"), 0);

  t_.Go(3);
  EXPECT_EQ(t_.GetF(1), "EPDM");      // trailing blanks dropped
  EXPECT_EQ(t_.GetF(2), "1.50");      // stored with the field's decimals, leading blanks dropped
  EXPECT_EQ(t_.GetField("DAY"), "");  // blank date
  EXPECT_TRUE(t_.GetLField("ok"));
  EXPECT_EQ(t_.GetF(9), "");
  t_.Go(4);
  EXPECT_EQ(t_.GetField("DAY"), "20240229");
  EXPECT_FALSE(t_.GetLField("OK"));
}

TEST_F(DbfTableTest, NavigationKeepsARecordCurrentAtBothEnds) {
  t_.GoTop();
  EXPECT_EQ(t_.RecNo(), 1);
  EXPECT_TRUE(t_.DBOF());
  EXPECT_FALSE(t_.DEOF());
  t_.Skip(2);
  EXPECT_EQ(t_.RecNo(), 3);
  EXPECT_FALSE(t_.DBOF());
  t_.Skip(10);  // past the end: the last record stays current
  EXPECT_EQ(t_.RecNo(), 5);
  EXPECT_TRUE(t_.DEOF());
  t_.Skip(-1);
  EXPECT_EQ(t_.RecNo(), 4);
  EXPECT_FALSE(t_.DEOF());
  t_.GoTop();
  t_.Skip(-1);  // before the first
  EXPECT_EQ(t_.RecNo(), 1);
  EXPECT_TRUE(t_.DBOF());
  t_.GoBottom();
  EXPECT_EQ(t_.RecNo(), 5);
  EXPECT_TRUE(t_.DEOF());
  t_.Skip(std::numeric_limits<long>::min());
  EXPECT_EQ(t_.RecNo(), 1);
  EXPECT_TRUE(t_.DBOF());

  EXPECT_TRUE(t_.Go(2));
  EXPECT_FALSE(t_.Go(9));
  EXPECT_EQ(t_.RecNo(), 5);
  EXPECT_FALSE(t_.Go(0));
  EXPECT_EQ(t_.RecNo(), 1);
  EXPECT_EQ(Order(t_), (std::vector<long>{1, 2, 3, 4, 5}));
}

TEST_F(DbfTableTest, EmptyTableHasNoCurrentRecord) {
  DbfTable empty;
  ASSERT_TRUE(empty.Create(dir_.File("empty.dbf"), table_test::SampleFields()));
  EXPECT_EQ(empty.RecCount(), 0);
  EXPECT_EQ(empty.RecNo(), 0);
  EXPECT_TRUE(empty.DEOF());
  EXPECT_TRUE(empty.DBOF());
  empty.Skip(1);
  EXPECT_EQ(empty.GetF(1), "");
  EXPECT_FALSE(empty.Go(1));
  EXPECT_FALSE(empty.Replace());
}

TEST_F(DbfTableTest, ChangesAreWrittenWithACorrectHeader) {
  t_.Go(2);
  t_.SetCField("name", "Fluorkautschuk");
  t_.SetRealField("D2", 2.625);  // rounds to the field's two decimals
  t_.SetLField("OK", true);
  ASSERT_TRUE(t_.Replace());
  ASSERT_TRUE(t_.Append());
  EXPECT_EQ(t_.RecNo(), 6);
  t_.SetFC(1, "NEU");
  t_.SetLongField("D2", 7);
  t_.SetRealField("NAME", 1.5);  // a character field takes the number's shortest text
  ASSERT_TRUE(t_.Replace());

  const std::string bytes = ReadBytes(path_);
  DbfHeader h;
  ASSERT_EQ(ParseDbfHeader(bytes, h), "");
  EXPECT_EQ(h.version, 0x03);
  EXPECT_EQ(h.recordCount, 6u);
  EXPECT_EQ(bytes[h.headerLength - 1], '\x0D');
  EXPECT_EQ(bytes.size(), h.headerLength + 6 * h.recordLength + 1);
  EXPECT_EQ(bytes.back(), '\x1A');
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(h.year, 1900 + local.tm_year);
  EXPECT_EQ(h.month, local.tm_mon + 1);

  DbfTable again;
  ASSERT_TRUE(again.Open(path_));
  again.Go(2);
  EXPECT_EQ(again.GetF(3), "Fluorkautschuk");
  EXPECT_EQ(again.GetF(2), "2.63");
  EXPECT_EQ(again.GetF(4), "T");
  again.Go(6);
  EXPECT_EQ(again.GetF(1), "NEU");
  EXPECT_EQ(again.GetF(2), "7.00");
  EXPECT_EQ(again.GetF(3), "1.5");
}

TEST_F(DbfTableTest, ValuesAreStoredAsTheirFieldsDemand) {
  struct Case {
    int field;
    std::string text;
    std::string stored;
  };
  const Case cases[] = {
      {1, "ABCDEFGH", "ABCDEF"},  // cut to the field length
      {3,
       "Gr\x94\xE1"
       "e \x84\x94\x81",
       "Gr\x94\xE1"
       "e \x84\x94\x81"},        // code page 850 as is
      {2, "1,5", "1.50"},        // comma accepted
      {2, "abc", ""},            // no number: blank
      {2, "12345.6", "******"},  // too wide: asterisks as dBASE writes them
      {2, "-0.001", "0.00"},     // no negative zero
      {2, "1.005", "1.01"},      // half-way away from zero, as the decimals read
      {2, "-2.625", "-2.63"},
      {2, "9.995", "10.00"},
      {4, "j", "T"},
      {4, "n", "F"},
      {4, "x", ""},
      {5, "2024-01-01", ""},  // dates only as YYYYMMDD
  };
  t_.Go(1);
  for (const Case& c : cases) {
    t_.SetFC(c.field, c.text);
    ASSERT_TRUE(t_.Replace());
    DbfTable again;
    ASSERT_TRUE(again.Open(path_));
    again.Go(1);
    EXPECT_EQ(again.GetF(c.field), c.stored) << c.field << " " << c.text;
  }
}

TEST_F(DbfTableTest, UnknownFieldsChangeNothing) {
  t_.Go(1);
  const std::string before = ReadBytes(path_);
  t_.SetFC(0, "X");
  t_.SetFC(6, "X");
  t_.SetCField("NOSUCH", "X");
  ASSERT_TRUE(t_.Replace());
  EXPECT_EQ(ReadBytes(path_), before);
}

TEST_F(DbfTableTest, PendingChangeIsPostedWhenTheRecordIsLeft) {
  t_.Go(1);
  t_.SetCField("CODE", "XX");
  t_.Skip(1);
  DbfTable again;
  ASSERT_TRUE(again.Open(path_));
  again.Go(1);
  EXPECT_EQ(again.GetF(1), "XX");
}

TEST_F(DbfTableTest, DeleteMarksCountUntilPack) {
  t_.Go(2);
  ASSERT_TRUE(t_.DeleteRec());
  t_.Go(4);
  ASSERT_TRUE(t_.DeleteRec());
  ASSERT_TRUE(t_.RecallRec());
  t_.Go(5);
  ASSERT_TRUE(t_.DeleteRec());
  EXPECT_EQ(t_.RecCount(), 5);
  EXPECT_EQ(Order(t_), (std::vector<long>{1, 2, 3, 4, 5}));  // shown until pack

  t_.SetHideDeleted(true);
  EXPECT_EQ(Order(t_), (std::vector<long>{1, 3, 4}));
  t_.GoBottom();
  EXPECT_EQ(t_.RecNo(), 4);
  t_.SetHideDeleted(false);

  ASSERT_TRUE(t_.Pack());
  EXPECT_EQ(t_.RecCount(), 3);
  EXPECT_EQ(t_.RecNo(), 1);
  DbfTable again;
  ASSERT_TRUE(again.Open(path_));
  ASSERT_EQ(again.RecCount(), 3);
  std::vector<std::string> codes;
  for (long r = 1; r <= 3; ++r) {
    again.Go(r);
    codes.push_back(again.GetF(1));
    EXPECT_FALSE(again.IsDeleted());
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"NBR", "EPDM", "VMQ"}));
  EXPECT_EQ(ReadBytes(path_).size(),
            again.Header().headerLength + 3 * again.Header().recordLength + 1);
}

// A pack replaces the table and its index by new files; both keep what the user's own old ones
// had: group and mode (a group-shared table stays shared).
TEST_F(DbfTableTest, PackKeepsGroupAndModeOfTableAndIndex) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file any group";
  const std::string ndx = dir_.File("code.ndx");
  ASSERT_TRUE(t_.IndexOn("CODE", ndx)) << t_.LastError();
  for (const std::string& file : {path_, ndx}) {
    ASSERT_EQ(::chown(file.c_str(), ::geteuid(), 5678), 0);
    ASSERT_EQ(::chmod(file.c_str(), 02664), 0);
  }
  t_.Go(2);
  ASSERT_TRUE(t_.DeleteRec());
  ASSERT_TRUE(t_.Pack()) << t_.LastError();
  for (const std::string& file : {path_, ndx}) {
    SCOPED_TRACE(file);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 07777, 02664u);  // set after the group, so the set-id bit survives
  }
}

TEST_F(DbfTableTest, ReadOnlyFileOpensButRefusesChanges) {
  t_.Close();
  std::filesystem::permissions(
      path_, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  ASSERT_TRUE(t_.Open(path_));
  EXPECT_TRUE(t_.IsReadOnly());
  t_.Go(1);
  EXPECT_FALSE(t_.Append());
  EXPECT_EQ(t_.LastErrorCode(), DbfError::ReadOnly);
  EXPECT_FALSE(t_.DeleteRec());
  EXPECT_FALSE(t_.Pack());
  t_.SetFC(1, "X");
  EXPECT_EQ(t_.GetF(1), "NBR");
}

TEST_F(DbfTableTest, CreateRejectsUnusableFields) {
  const DbfField bad[] = {
      {"", 'C', 5, 0},  {"TOOLONGNAME", 'C', 5, 0}, {"1ST", 'C', 5, 0}, {"A-B", 'C', 5, 0},
      {"C", 'C', 0, 0}, {"C", 'C', 255, 0},         {"N", 'N', 21, 0},  {"N", 'N', 4, 3},
      {"L", 'L', 2, 0}, {"D", 'D', 6, 0},           {"X", 'X', 4, 0},
  };
  for (const DbfField& f : bad) {
    DbfTable t;
    EXPECT_FALSE(t.Create(dir_.File("bad.dbf"), {f})) << f.name << " " << f.type << f.length;
    EXPECT_EQ(t.LastErrorCode(), DbfError::BadArgument);
  }
  DbfTable t;
  EXPECT_FALSE(t.Create(dir_.File("dup.dbf"), {{"A", 'C', 1, 0}, {"A", 'N', 3, 0}}));
}

TEST_F(DbfTableTest, FilterHidesWhatItDoesNotMatch) {
  struct Case {
    const char* filter;
    std::vector<long> order;
  };
  const Case cases[] = {
      {"D2 = 2.62", {2, 5}},
      {"D2 >= 2.62 .AND. OK = .F.", {2, 4}},
      {"CODE = 'E' .OR. CODE == 'CR'", {3, 5}},  // "=" compares the start, "==" the whole
      {"CODE == 'E'", {}},
      {".NOT. (D2 < 2)", {2, 4, 5}},
      {"NAME <> \"Fluor\"", {1, 3, 4, 5}},
      {"DAY > '20240101'", {1, 4}},
      {"", {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(t_.SetFilterTo(c.filter)) << c.filter << ": " << t_.LastError();
    EXPECT_EQ(Order(t_), c.order) << c.filter;
  }
  t_.Go(2);
  ASSERT_TRUE(t_.DeleteRec());
  ASSERT_TRUE(t_.SetFilterTo(".NOT. DELETED()"));
  EXPECT_EQ(Order(t_), (std::vector<long>{1, 3, 4, 5}));

  for (const char* bad :
       {"NOSUCH = 1", "D2 = 'x'", "CODE = 1", "(D2 = 1", "D2 =", "OK = 1", "CODE = 'open"}) {
    EXPECT_FALSE(t_.SetFilterTo(bad)) << bad;
    EXPECT_EQ(t_.Filter(), ".NOT. DELETED()") << "a bad filter keeps the previous one";
  }
}

TEST_F(DbfTableTest, SearchFindsTextWithoutCaseFromTopOrAfterTheCurrentRecord) {
  EXPECT_TRUE(t_.Search("silik", 0, true));
  EXPECT_EQ(t_.RecNo(), 4);
  EXPECT_TRUE(t_.Search("2.62", 2, true));
  EXPECT_EQ(t_.RecNo(), 2);
  EXPECT_TRUE(t_.Search("2.62", 2, false));
  EXPECT_EQ(t_.RecNo(), 5);
  EXPECT_FALSE(t_.Search("2.62", 2, false));
  EXPECT_EQ(t_.RecNo(), 5);                    // not found: stays
  EXPECT_FALSE(t_.Search("Nitril", 1, true));  // only in field 3
  t_.Go(1);
  t_.SetCField("NAME", "\x99L");  // "ÖL" in code page 850
  ASSERT_TRUE(t_.Replace());
  EXPECT_TRUE(t_.Search("\x94l", 3, true));  // found as "öl"
}

}  // namespace
}  // namespace rg4
