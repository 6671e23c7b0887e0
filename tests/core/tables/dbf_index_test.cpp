#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include "core/seal/oring_tables.h"
#include "core/tables/dbf_header.h"
#include "core/tables/dbf_table.h"
#include "core/tables/ndx_file.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::Order;
using table_test::ReadBytes;
using table_test::ScratchDir;
using table_test::WriteBytes;

class DbfIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(table_test::MakeSampleTable(dir_.File("sample.dbf")));
    ASSERT_TRUE(t_.Open(dir_.File("sample.dbf")));
  }
  ScratchDir dir_;
  DbfTable t_;
};

TEST_F(DbfIndexTest, NumericIndexOrdersAndSeeks) {
  ASSERT_TRUE(t_.IndexOn("d2", dir_.File("d2"))) << t_.LastError();
  EXPECT_EQ(t_.IndexPath(), dir_.File("d2.ndx"));
  EXPECT_EQ(Order(t_), (std::vector<long>{3, 1, 2, 5, 4}));

  struct Case {
    const char* key;
    bool found;
    long recno;  // current record afterwards
  };
  t_.Go(4);
  const Case exact[] = {
      {"2.62", true, 2},                       // the first of two equal keys
      {"  2.62", true, 2},                     // as FormatFixed pads it
      {"2,62", true, 2},                       // comma as decimal separator
      {"1.5", true, 3},    {"2.6", false, 3},  // not found: the current record stays
      {"abc", false, 3},
  };
  for (const Case& c : exact) {
    EXPECT_EQ(t_.Find(c.key), c.found) << c.key;
    EXPECT_EQ(t_.Found(), c.found) << c.key;
    EXPECT_EQ(t_.RecNo(), c.recno) << c.key;
  }
  const Case near[] = {
      {"0", true, 3},    {"2.0", true, 2},  {"2.62", true, 2},
      {"3.53", true, 4}, {"3.6", false, 4},  // beyond every key: the last record in index order
  };
  for (const Case& c : near) {
    EXPECT_EQ(t_.FindNear(c.key), c.found) << c.key;
    EXPECT_EQ(t_.RecNo(), c.recno) << c.key;
  }
  // After a seek, skipping follows the index.
  ASSERT_TRUE(t_.Find("2.62"));
  t_.Skip(1);
  EXPECT_EQ(t_.RecNo(), 5);
  t_.Skip(-2);
  EXPECT_EQ(t_.RecNo(), 1);
}

TEST_F(DbfIndexTest, CharacterIndexSeeksOnTheTypedLength) {
  ASSERT_TRUE(t_.IndexOn("CODE", dir_.File("code")));
  EXPECT_EQ(Order(t_), (std::vector<long>{5, 3, 2, 1, 4}));
  EXPECT_TRUE(t_.Find("FK"));
  EXPECT_EQ(t_.RecNo(), 2);
  EXPECT_TRUE(t_.Find("NBR"));
  EXPECT_EQ(t_.RecNo(), 1);
  EXPECT_FALSE(t_.Find("nbr"));  // keys keep their case
  EXPECT_FALSE(t_.Find("NBRX"));
  EXPECT_TRUE(t_.FindNear("F"));
  EXPECT_EQ(t_.RecNo(), 2);
}

TEST_F(DbfIndexTest, FailedFindRetriesWithCommasForPoints) {
  DbfTable t;
  ASSERT_TRUE(table_test::MakeTable(dir_.File("texts.dbf"), {{"VALUE", 'C', 8, 0}},
                                    {{"0,8"}, {"1,5"}, {"2.0"}}));
  ASSERT_TRUE(t.Open(dir_.File("texts.dbf")));
  ASSERT_TRUE(t.IndexOn("VALUE", dir_.File("value")));
  EXPECT_TRUE(t.Find("1.5"));  // second pass with "1,5"
  EXPECT_EQ(t.RecNo(), 2);
  EXPECT_TRUE(t.Find("2.0"));  // first pass
  EXPECT_EQ(t.RecNo(), 3);
  EXPECT_FALSE(t.Find("2,0"));  // only points become commas, not the other way
  EXPECT_FALSE(t.FindNear("1.5") && t.RecNo() == 2);  // findnear has no second pass
}

TEST_F(DbfIndexTest, CombinedSizeKeyFindsTheTextsTheLookupsBuild) {
  DbfTable t;
  ASSERT_TRUE(table_test::MakeTable(dir_.File("sizes.dbf"), {{"D1", 'N', 7, 2}, {"D2", 'N', 5, 2}},
                                    {{"10.82", "1.78"},
                                     {"0.74", "1.02"},
                                     {"12.42", "1.78"},
                                     {"2.57", "2.62"},
                                     {"9.25", "1.78"}}));
  ASSERT_TRUE(t.Open(dir_.File("sizes.dbf")));
  ASSERT_TRUE(t.IndexOn("D1+100000*D2", dir_.File("oring")));
  EXPECT_EQ(Order(t), (std::vector<long>{2, 5, 1, 3, 4}));
  // d1 + 100000 * d2 computed from the fields must equal the number the key text reads as.
  for (long r = 1; r <= 5; ++r) {
    t.Go(r);
    const std::string key = SizeKey(std::stod(t.GetF(1)), std::stod(t.GetF(2)));
    t.GoTop();
    EXPECT_TRUE(t.Find(key)) << key;
    EXPECT_EQ(t.RecNo(), r) << key;
  }
  EXPECT_TRUE(t.FindNear(SizeKey(11, 1.78)));
  EXPECT_EQ(t.RecNo(), 3);
  t.Skip(-1);  // the step back of the O-ring choice: largest size below the target
  EXPECT_EQ(t.RecNo(), 1);
  EXPECT_TRUE(t.FindNear(SizeKey(13, 1.78)));  // next cross-section
  EXPECT_EQ(t.RecNo(), 4);
}

TEST_F(DbfIndexTest, IndexFollowsChangesAndIsWrittenOnClose) {
  const std::string ndx = dir_.File("d2.ndx");
  ASSERT_TRUE(t_.IndexOn("D2", ndx));
  t_.Go(4);
  t_.SetFC(2, "0.5");
  ASSERT_TRUE(t_.Replace());
  ASSERT_TRUE(t_.Append());
  t_.SetFC(2, "2.00");
  ASSERT_TRUE(t_.Replace());
  EXPECT_EQ(Order(t_), (std::vector<long>{4, 3, 1, 6, 2, 5}));
  t_.Close();

  DbfTable again;
  ASSERT_TRUE(again.Open(dir_.File("sample.dbf")));
  ASSERT_TRUE(again.SetIndexTo(ndx)) << again.LastError();
  EXPECT_EQ(Order(again), (std::vector<long>{4, 3, 1, 6, 2, 5}));

  again.Go(1);
  ASSERT_TRUE(again.DeleteRec());
  ASSERT_TRUE(again.Pack());  // renumbers: the index is rebuilt and written at once
  EXPECT_EQ(Order(again), (std::vector<long>{3, 2, 5, 1, 4}));
  NdxContents onDisk;
  ASSERT_EQ(ReadNdx(ReadBytes(ndx), onDisk), "");
  std::vector<long> diskOrder;
  for (const NdxKey& k : onDisk.keys) diskOrder.push_back(k.recno);
  EXPECT_EQ(diskOrder, (std::vector<long>{3, 2, 5, 1, 4}));
}

TEST_F(DbfIndexTest, IndexInMemoryFollowsChangesAndWritesNoFile) {
  ASSERT_TRUE(t_.IndexInMemory("D2")) << t_.LastError();
  EXPECT_EQ(t_.IndexPath(), "");
  EXPECT_EQ(Order(t_), (std::vector<long>{3, 1, 2, 5, 4}));
  ASSERT_TRUE(t_.Find("2.62"));
  EXPECT_EQ(t_.RecNo(), 2);
  t_.Go(4);
  t_.SetFC(2, "0.5");
  ASSERT_TRUE(t_.Replace());
  EXPECT_EQ(Order(t_), (std::vector<long>{4, 3, 1, 2, 5}));
  EXPECT_TRUE(t_.WriteIndexFile());
  t_.Close();
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"sample.dbf"});
}

TEST_F(DbfIndexTest, IndexFileLayout) {
  ASSERT_TRUE(t_.IndexOn("D2", dir_.File("d2.idx")));  // extension forced to .ndx
  const std::string b = ReadBytes(dir_.File("d2.ndx"));
  ASSERT_EQ(b.size(), 2 * NdxPageSize);
  EXPECT_EQ(ReadLe32(b, 0), 1u);   // root page
  EXPECT_EQ(ReadLe32(b, 4), 2u);   // pages in the file
  EXPECT_EQ(ReadLe16(b, 12), 8);   // key length of a double
  EXPECT_EQ(ReadLe16(b, 14), 30);  // keys per page
  EXPECT_EQ(ReadLe16(b, 16), 1);   // numeric
  EXPECT_EQ(ReadLe16(b, 18), 16);  // entry length
  EXPECT_EQ(b.substr(24, 3), std::string("D2\0", 3));
  EXPECT_EQ(ReadLe32(b, 512), 5u);      // keys in the leaf
  EXPECT_EQ(ReadLe32(b, 512 + 4), 0u);  // leaf: no lower page
  EXPECT_EQ(ReadLe32(b, 512 + 8), 3u);  // first record in order
  EXPECT_EQ(NumericKeyValue(b.substr(512 + 12, 8)), 1.5);
}

TEST_F(DbfIndexTest, UnusableKeyExpressionsAreRefused) {
  for (const char* bad : {"", "NOSUCH", "CODE+D2", "OK", "D2*CODE", "D2+", "(D2", "D2 D2", "D2#1",
                          "CODE+NAME+NAME+NAME+NAME+NAME"}) {
    EXPECT_FALSE(t_.IndexOn(bad, dir_.File("bad"))) << bad;
    EXPECT_EQ(t_.LastErrorCode(), DbfError::BadArgument) << bad;
    EXPECT_FALSE(t_.HasIndex());
  }
  EXPECT_FALSE(t_.Find("1"));
  EXPECT_EQ(t_.LastErrorCode(), DbfError::NoIndex);
}

// A table of 60 long keys makes an index four levels deep (three keys per page).
TEST_F(DbfIndexTest, DeepIndexKeepsEveryKeyInOrder) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 60; ++i) rows.push_back({"K" + std::to_string(1000 + (i * 37) % 60)});
  ASSERT_TRUE(table_test::MakeTable(dir_.File("deep.dbf"), {{"K", 'C', 100, 0}}, rows));
  DbfTable t;
  ASSERT_TRUE(t.Open(dir_.File("deep.dbf")));
  ASSERT_TRUE(t.IndexOn("K", dir_.File("deep")));
  NdxContents c;
  const std::string bytes = ReadBytes(dir_.File("deep.ndx"));
  ASSERT_EQ(ReadNdx(bytes, c), "");
  EXPECT_EQ(NdxKeysPerPage(100), 3);
  EXPECT_EQ(bytes.size() / NdxPageSize, 29u);  // header, 20 leaves, 5 + 2 inner pages, root
  ASSERT_EQ(c.keys.size(), 60u);
  EXPECT_TRUE(std::is_sorted(c.keys.begin(), c.keys.end(),
                             [](const NdxKey& a, const NdxKey& b) { return a.bytes < b.bytes; }));
  for (int k = 1000; k < 1060; ++k) {
    ASSERT_TRUE(t.Find("K" + std::to_string(k))) << k;
    EXPECT_EQ(t.GetF(1), "K" + std::to_string(k));
  }
  t.Close();
  DbfTable again;
  ASSERT_TRUE(again.Open(dir_.File("deep.dbf")));
  EXPECT_TRUE(again.SetIndexTo(dir_.File("deep.ndx"))) << again.LastError();
}

TEST_F(DbfIndexTest, DamagedIndexFilesAreRefusedAndStaleOnesRebuilt) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 12; ++i) rows.push_back({"K" + std::to_string(i)});
  ASSERT_TRUE(table_test::MakeTable(dir_.File("deep.dbf"), {{"K", 'C', 100, 0}}, rows));
  {
    DbfTable t;
    ASSERT_TRUE(t.Open(dir_.File("deep.dbf")));
    ASSERT_TRUE(t.IndexOn("K", dir_.File("deep")));
  }
  const std::string good = ReadBytes(dir_.File("deep.ndx"));
  const std::uint32_t root = ReadLe32(good, 0);
  ASSERT_GT(root, 1u) << "the fixture needs inner pages";

  struct Case {
    const char* name;
    std::function<void(std::string&)> apply;
  };
  const Case cases[] = {
      {"truncated", [](std::string& b) { b.resize(700); }},
      {"root page 0", [](std::string& b) { PutLe32(b, 0, 0); }},
      {"root beyond the pages", [](std::string& b) { PutLe32(b, 0, 999); }},
      {"more pages than the file", [](std::string& b) { PutLe32(b, 4, 999); }},
      {"key length 0", [](std::string& b) { PutLe16(b, 12, 0); }},
      {"numeric key of 100 bytes", [](std::string& b) { PutLe16(b, 16, 1); }},
      {"entry shorter than the key", [](std::string& b) { PutLe16(b, 18, 20); }},
      {"page refers to itself",
       [root](std::string& b) { PutLe32(b, root * NdxPageSize + 4, root); }},
      {"key count beyond the page",
       [root](std::string& b) { PutLe32(b, root * NdxPageSize, 0x7FFFFFFF); }},
      {"leaf key count beyond the page", [](std::string& b) { PutLe32(b, NdxPageSize, 9); }},
      {"record number 0", [](std::string& b) { PutLe32(b, NdxPageSize + 8, 0); }},
      {"expression of another table", [](std::string& b) { b.replace(24, 2, "XY"); }},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    c.apply(bytes);
    WriteBytes(dir_.File("bad.ndx"), bytes);
    DbfTable t;
    ASSERT_TRUE(t.Open(dir_.File("deep.dbf")));
    EXPECT_FALSE(t.SetIndexTo(dir_.File("bad.ndx"))) << c.name;
    EXPECT_EQ(t.LastErrorCode(), DbfError::Damaged) << c.name << ": " << t.LastError();
    EXPECT_FALSE(t.HasIndex()) << c.name;
  }

  // A sound index that no longer matches its table (the table changed without it) is rebuilt
  // from the table and written back.
  const Case stale[] = {
      {"record number beyond the table", [](std::string& b) { PutLe32(b, NdxPageSize + 8, 99); }},
      {"key no longer the record's", [](std::string& b) { b[NdxPageSize + 12] = 'Z'; }},
  };
  for (const Case& c : stale) {
    std::string bytes = good;
    c.apply(bytes);
    WriteBytes(dir_.File("stale.ndx"), bytes);
    DbfTable t;
    ASSERT_TRUE(t.Open(dir_.File("deep.dbf")));
    ASSERT_TRUE(t.SetIndexTo(dir_.File("stale.ndx"))) << c.name << ": " << t.LastError();
    EXPECT_NE(t.TakeNote().find("neu aufgebaut"), std::string::npos) << c.name;
    EXPECT_EQ(ReadBytes(dir_.File("stale.ndx")), good) << c.name;
  }

  // The index of a table that has grown since it was written.
  {
    DbfTable t;
    ASSERT_TRUE(t.Open(dir_.File("deep.dbf")));
    ASSERT_TRUE(t.Append());
    t.SetFC(1, "K0A");
    ASSERT_TRUE(t.Replace());
  }
  DbfTable t;
  ASSERT_TRUE(t.Open(dir_.File("deep.dbf")));
  ASSERT_TRUE(t.SetIndexTo(dir_.File("deep.ndx"))) << t.LastError();
  EXPECT_EQ(Order(t), (std::vector<long>{1, 13, 2, 11, 12, 3, 4, 5, 6, 7, 8, 9, 10}));
  NdxContents onDisk;
  ASSERT_EQ(ReadNdx(ReadBytes(dir_.File("deep.ndx")), onDisk), "");
  EXPECT_EQ(onDisk.keys.size(), 13u);
  EXPECT_FALSE(t.SetIndexTo(dir_.File("missing.ndx")));
  EXPECT_EQ(t.LastErrorCode(), DbfError::NotFound);
  EXPECT_TRUE(t.HasIndex()) << "the index in use stays";
}

// A read-only table with a stale index: the index is rebuilt in memory, its file left alone.
TEST_F(DbfIndexTest, AStaleIndexOfAReadOnlyTableIsRebuiltInMemoryOnly) {
  const std::string ndx = dir_.File("d2.ndx");
  ASSERT_TRUE(t_.IndexOn("D2", ndx));
  t_.CloseIndex();
  ASSERT_TRUE(t_.Append());
  t_.SetFC(2, "0.1");
  ASSERT_TRUE(t_.Replace());
  t_.Close();
  const std::string before = ReadBytes(ndx);
  ASSERT_EQ(::chmod(dir_.File("sample.dbf").c_str(), 0444), 0);
  DbfTable t;
  ASSERT_TRUE(t.Open(dir_.File("sample.dbf")));
  ASSERT_TRUE(t.IsReadOnly());
  ASSERT_TRUE(t.SetIndexTo(ndx)) << t.LastError();
  EXPECT_EQ(Order(t), (std::vector<long>{6, 3, 1, 2, 5, 4}));
  t.Close();
  EXPECT_EQ(ReadBytes(ndx), before);
}

}  // namespace
}  // namespace rg4
