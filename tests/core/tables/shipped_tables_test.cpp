// The shipped tables, built from their sources in data/tables/ as the build does, checked for
// their meaning (what the O-ring lookups take from which position) and read by the independent
// readers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include "core/seal/oring_series.h"
#include "core/tables/csv_table_source.h"
#include "core/tables/dbf_file_io.h"
#include "core/tables/dbf_table.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::RunCommand;
using table_test::ScratchDir;

const std::string kSources = std::string(RG4_SOURCE_DATA_DIR) + "/tables/";

class ShippedTablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new ScratchDir;
    for (const auto& entry : std::filesystem::directory_iterator(kSources)) {
      if (entry.path().extension() != ".csv") continue;
      std::string csv;
      ASSERT_EQ(ReadTableFile(entry.path().string(), csv), "");
      ASSERT_EQ(BuildTableFromCsv(csv, dir_->File(entry.path().stem().string() + ".dbf")), "")
          << entry.path();
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static void Open(DbfTable& t, const std::string& name) {
    ASSERT_TRUE(t.Open(dir_->File(name + ".dbf"))) << name << ": " << t.LastError();
  }
  static double Number(const DbfTable& t, int n) { return std::stod(t.GetF(n)); }
  static ScratchDir* dir_;
};

ScratchDir* ShippedTablesTest::dir_ = nullptr;

TEST_F(ShippedTablesTest, EverySourceBecomesATableThatDbfreadReadsAlike) {
  const std::string tools = std::string(RG4_SOURCE_DATA_DIR) + "/../tools/";
  std::string out;
  EXPECT_EQ(RunCommand("/usr/bin/python3 " + tools + "check_shipped_tables.py " + dir_->path() +
                           " " + kSources + " 2>&1",
                       out),
            0)
      << out;
  for (const char* name : {"oring", "oringcs", "oringcs1", "oringdi", "oringmat", "oringmet",
                           "oringext", "oringbu", "printout"})
    EXPECT_NE(out.find(std::string(name) + ": "), std::string::npos) << name;
}

TEST_F(ShippedTablesTest, SizeTableCarriesBothToleranceClassesByPosition) {
  DbfTable t;
  Open(t, "oring");
  ASSERT_GT(t.RecCount(), 600);
  std::set<std::pair<double, double>> seen;
  double lastD2 = 0, lastD1 = 0;
  for (long r = 1; r <= t.RecCount(); ++r) {
    t.Go(r);
    const double d1 = Number(t, 1), d2 = Number(t, 2);
    EXPECT_TRUE(seen.insert({d2, d1}).second) << "duplicate " << d1 << " x " << d2;
    EXPECT_TRUE(d2 > lastD2 || (d2 == lastD2 && d1 > lastD1)) << "order at record " << r;
    lastD2 = d2;
    lastD1 = d1;
    EXPECT_EQ(Number(t, 5), InsideDiameterTolerance(1, d1)) << "class B, record " << r;
    const std::string code = t.GetF(3);
    if (code == "ISO 3601-1 A") {
      EXPECT_EQ(Number(t, 4), InsideDiameterTolerance(0, d1)) << "class A, record " << r;
    } else {
      EXPECT_EQ(code.rfind("AS568-", 0), 0u) << code;
      EXPECT_GT(Number(t, 4), 0) << code;
    }
  }
}

TEST_F(ShippedTablesTest, CrossSectionTablesHoldPlausibleGrooves) {
  DbfTable cs;
  Open(cs, "oringcs");
  DbfTable cs1;
  Open(cs1, "oringcs1");
  std::map<std::string, std::vector<std::string>> rows;
  for (long r = 1; r <= cs.RecCount(); ++r) {
    cs.Go(r);
    const double d2 = Number(cs, 1), stat = Number(cs, 4), b1 = Number(cs, 5), h = Number(cs, 6),
                 b4 = Number(cs, 7), r1 = Number(cs, 8);
    // Squeeze needs a groove shallower than the cord; the cord must fit its groove's width.
    EXPECT_LT(stat, d2) << d2;
    EXPECT_LT(h, d2) << d2;
    EXPECT_GT(b1, d2) << d2;
    EXPECT_GT(b4, d2) << d2;
    EXPECT_GT(r1, 0) << d2;
    if (!cs.GetF(3).empty()) {
      EXPECT_LT(Number(cs, 3), d2) << d2;
      EXPECT_GT(Number(cs, 3), stat) << d2;  // dynamic grooves squeeze less
    }
    rows[cs.GetF(1)] = cs.RecordTexts();
  }
  EXPECT_EQ(rows.size(), 13u);
  ASSERT_EQ(cs1.RecCount(), 5);
  for (long r = 1; r <= cs1.RecCount(); ++r) {
    cs1.Go(r);
    EXPECT_EQ(cs1.RecordTexts(), rows[cs1.GetF(1)]);
  }

  // Every cross-section and inside diameter of the size table has its row.
  DbfTable sizes;
  Open(sizes, "oring");
  DbfTable di;
  Open(di, "oringdi");
  std::set<std::string> diameters;
  for (long r = 1; r <= di.RecCount(); ++r) {
    di.Go(r);
    diameters.insert(di.GetF(1));
    EXPECT_GT(Number(di, 2), 0);
  }
  for (long r = 1; r <= sizes.RecCount(); ++r) {
    sizes.Go(r);
    EXPECT_TRUE(rows.count(sizes.GetF(2))) << sizes.GetF(2);
    EXPECT_TRUE(diameters.count(sizes.GetF(1))) << sizes.GetF(1);
  }
}

TEST_F(ShippedTablesTest, PrintSettingsAreReadByPositionAndByName) {
  DbfTable t;
  Open(t, "printout");
  ASSERT_GE(t.RecCount(), 1);
  EXPECT_EQ(t.FieldName(1), "NAME");
  EXPECT_LE(t.Field(1)->length, 25);
  for (int n = 2; n <= 5; ++n) EXPECT_TRUE(IsNumericType(t.Field(n)->type)) << n;
  EXPECT_EQ(t.Field(4)->decimals, 0);
  EXPECT_EQ(t.Field(5)->decimals, 0);
  for (long r = 1; r <= t.RecCount(); ++r) {
    t.Go(r);
    EXPECT_GT(Number(t, 2), 0);
    EXPECT_GT(Number(t, 3), 0);
    for (const char* name : {"landscape", "monochrom", "variable", "borderline"})
      EXPECT_NE(t.GetField(name), "") << name << " in record " << r;
  }
  EXPECT_TRUE(t.Search("schwarzwei\xE1", 1, true));  // stored in code page 850
  EXPECT_TRUE(t.GetLField("monochrom"));
}

TEST_F(ShippedTablesTest, XBaseIndexReadsTheCombinedSizeIndex) {
  DbfTable t;
  Open(t, "oring");
  ASSERT_TRUE(t.IndexOn("D1+100000*D2", dir_->File("oring")));
  std::string out;
  ASSERT_EQ(RunCommand("/usr/bin/perl -MXBase::Index -e '"
                       "my $i = XBase::Index->new($ARGV[0]) or die XBase::Index->errstr;"
                       "$i->prepare_select; while (my ($k, $v) = $i->fetch) { print \"$k $v\\n\" }'"
                       " " +
                           dir_->File("oring.ndx") + " 2>&1",
                       out),
            0)
      << out;
  std::istringstream lines(out);
  double key = 0;
  long recno = 0;
  long count = 0;
  t.GoTop();
  while (lines >> key >> recno) {
    ++count;
    ASSERT_EQ(recno, t.RecNo()) << "entry " << count;
    EXPECT_NEAR(key, Number(t, 1) + 100000 * Number(t, 2), 1e-6) << "record " << recno;
    t.Skip(1);
  }
  EXPECT_EQ(count, t.RecCount());
}

}  // namespace
}  // namespace rg4
