// One table changed by several processes at once: real processes (fork), since the locks that
// keep them apart belong to processes, not threads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/tables/dbf_table.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::MakeSampleTable;
using table_test::ScratchDir;

// Starts body in a child process; Wait() gives whether it returned true.
class Child {
 public:
  explicit Child(const std::function<bool()>& body) {
    pid_ = ::fork();
    if (pid_ == 0) ::_exit(body() ? 0 : 1);
  }
  bool Wait() {
    int status = 0;
    return ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_;
};

bool AppendCodes(const std::string& path, const std::string& prefix, int count) {
  DbfTable t;
  if (!t.Open(path)) return false;
  for (int i = 0; i < count; ++i) {
    if (!t.Append()) return false;
    t.SetCField("CODE", prefix + std::to_string(i));
    if (!t.Replace()) return false;
  }
  return true;
}

std::multiset<std::string> Codes(const std::string& path) {
  DbfTable t;
  std::multiset<std::string> codes;
  if (!t.Open(path)) return codes;
  for (long r = 1; r <= t.RecCount(); ++r) {
    t.Go(r);
    codes.insert(t.GetField("CODE"));
  }
  return codes;
}

class DbfSharing : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(MakeSampleTable(path_)); }
  ScratchDir dir_;
  std::string path_ = dir_.File("shared.dbf");
};

TEST_F(DbfSharing, TwoAppendingProcessesKeepEveryRecord) {
  Child a([&] { return AppendCodes(path_, "A", 120); });
  Child b([&] { return AppendCodes(path_, "B", 120); });
  ASSERT_TRUE(a.Wait());
  ASSERT_TRUE(b.Wait());
  const auto codes = Codes(path_);
  EXPECT_EQ(codes.size(), 5u + 240u);
  for (int i = 0; i < 120; ++i) {
    EXPECT_EQ(codes.count("A" + std::to_string(i)), 1u) << i;
    EXPECT_EQ(codes.count("B" + std::to_string(i)), 1u) << i;
  }
}

TEST_F(DbfSharing, AStaleInstanceAppendsAfterTheRecordsOfOthers) {
  DbfTable stale;
  ASSERT_TRUE(stale.Open(path_));
  ASSERT_TRUE(Child([&] { return AppendCodes(path_, "OTHER", 1); }).Wait());
  ASSERT_TRUE(stale.Append());
  stale.SetCField("CODE", "MINE");
  ASSERT_TRUE(stale.Replace());
  EXPECT_EQ(stale.RecNo(), 7);
  EXPECT_TRUE(stale.TakeChangedElsewhere());
  stale.Close();
  const auto codes = Codes(path_);
  EXPECT_EQ(codes.count("OTHER0"), 1u);
  EXPECT_EQ(codes.count("MINE"), 1u);
  EXPECT_EQ(codes.size(), 7u);
}

TEST_F(DbfSharing, AStaleInstancesPackKeepsARecordAppendedMeanwhile) {
  DbfTable stale;
  ASSERT_TRUE(stale.Open(path_));
  ASSERT_TRUE(Child([&] { return AppendCodes(path_, "LATE", 1); }).Wait());
  stale.Go(1);
  ASSERT_TRUE(stale.DeleteRec());
  ASSERT_TRUE(stale.Pack());
  EXPECT_EQ(stale.RecCount(), 5);
  stale.Close();
  const auto codes = Codes(path_);
  EXPECT_EQ(codes.count("LATE0"), 1u);
  EXPECT_EQ(codes.count("NBR"), 0u);
  EXPECT_EQ(codes.size(), 5u);
}

TEST_F(DbfSharing, APackWhileAnotherProcessAppendsLosesNothing) {
  Child appender([&] { return AppendCodes(path_, "N", 150); });
  DbfTable packer;
  ASSERT_TRUE(packer.Open(path_));
  // Delete the sample records one at a time, packing after each, and pack some more while the
  // other process keeps appending.
  for (int round = 0; round < 25; ++round) {
    packer.GoTop();
    if (round < 5 && packer.RecCount() > 0) {
      ASSERT_TRUE(packer.DeleteRec()) << packer.LastError();
    }
    ASSERT_TRUE(packer.Pack()) << packer.LastError();
  }
  packer.Close();
  ASSERT_TRUE(appender.Wait());
  const auto codes = Codes(path_);
  for (int i = 0; i < 150; ++i) EXPECT_EQ(codes.count("N" + std::to_string(i)), 1u) << i;
  EXPECT_EQ(codes.size(), 150u) << "the five sample records are gone, nothing else";
}

TEST_F(DbfSharing, EditsOfDifferentFieldsOfOneRecordBothStay) {
  DbfTable mine;
  ASSERT_TRUE(mine.Open(path_));
  ASSERT_TRUE(Child([&] {
                DbfTable other;
                if (!other.Open(path_) || !other.Go(2)) return false;
                other.SetCField("NAME", "Fluor neu");
                return other.Replace();
              }).Wait());
  mine.Go(2);
  mine.SetCField("D2", "2.65");
  ASSERT_TRUE(mine.Replace()) << mine.LastError();
  EXPECT_EQ(mine.GetField("NAME"), "Fluor neu") << "the view shows the other change";
  mine.Close();
  DbfTable check;
  ASSERT_TRUE(check.Open(path_));
  check.Go(2);
  EXPECT_EQ(check.GetField("NAME"), "Fluor neu");
  EXPECT_EQ(check.GetField("D2"), "2.65");
}

// Appends through a shared index; after every record another reader opens table and index and
// must find them matching (a stale index would be rebuilt and noted).
bool AppendCodesIndexed(const std::string& path, const std::string& ndx, const std::string& prefix,
                        int count) {
  DbfTable t;
  if (!t.Open(path) || !t.SetIndexTo(ndx)) return false;
  for (int i = 0; i < count; ++i) {
    if (!t.Append()) return false;
    t.SetCField("CODE", prefix + std::to_string(i));
    if (!t.Replace()) return false;
    DbfTable reader;
    if (!reader.Open(path) || !reader.SetIndexTo(ndx) || !reader.TakeNote().empty()) return false;
  }
  return true;
}

TEST_F(DbfSharing, ProcessesAppendingThroughASharedIndexKeepTableAndIndexWhole) {
  const std::string ndx = dir_.File("shared.ndx");
  {
    DbfTable t;
    ASSERT_TRUE(t.Open(path_));
    ASSERT_TRUE(t.IndexOn("CODE", ndx));
  }
  constexpr int kProcesses = 6, kRecords = 25;
  std::vector<std::unique_ptr<Child>> children;
  for (int p = 0; p < kProcesses; ++p) {
    const std::string prefix(1, static_cast<char>('P' + p));
    children.push_back(std::make_unique<Child>(
        [&, prefix] { return AppendCodesIndexed(path_, ndx, prefix, kRecords); }));
  }
  for (auto& c : children) EXPECT_TRUE(c->Wait());

  DbfTable t;
  ASSERT_TRUE(t.Open(path_));
  ASSERT_EQ(t.RecCount(), 5 + kProcesses * kRecords);
  ASSERT_TRUE(t.SetIndexTo(ndx)) << t.LastError();
  EXPECT_EQ(t.TakeNote(), "") << "the index was whole";
  std::vector<std::string> ordered;
  for (t.GoTop(); !t.DEOF(); t.Skip(1)) ordered.push_back(t.GetField("CODE"));
  ASSERT_EQ(ordered.size(), 5u + kProcesses * kRecords);
  EXPECT_TRUE(std::is_sorted(ordered.begin(), ordered.end()));
  for (int p = 0; p < kProcesses; ++p)
    for (int i = 0; i < kRecords; ++i) {
      const std::string code = std::string(1, static_cast<char>('P' + p)) + std::to_string(i);
      EXPECT_TRUE(t.Find(code)) << code;
    }

  // Independent readers: dbfread counts the records, XBase::Index walks the index.
  std::string out;
  ASSERT_EQ(table_test::RunCommand("/usr/bin/python3 -c 'import sys; from dbfread import DBF\n"
                                   "print(len(DBF(sys.argv[1], load=True).records))' " +
                                       path_ + " 2>&1",
                                   out),
            0)
      << out;
  EXPECT_EQ(out, std::to_string(5 + kProcesses * kRecords) + "\n");
  ASSERT_EQ(table_test::RunCommand(
                "/usr/bin/perl -MXBase::Index -e 'my $i = XBase::Index->new($ARGV[0]) or die;"
                "$i->prepare_select; my $n = 0; my %seen;"
                "while (my ($k, $v) = $i->fetch) { $n++; $seen{$v}++; }"
                "print $n, \" \", scalar(keys %seen);' " +
                    ndx + " 2>&1",
                out),
            0)
      << out;
  const std::string whole = std::to_string(5 + kProcesses * kRecords);
  EXPECT_EQ(out, whole + " " + whole);
}

// Another process deletes record 1 and packs while this one has edits pending.
bool DeleteFirstAndPack(const std::string& path) {
  DbfTable other;
  if (!other.Open(path) || !other.Go(1) || !other.DeleteRec()) return false;
  return other.Pack();
}

// Packing twice gives the file the inode number it had before (file systems reuse freed
// numbers at once), so the file's identity alone cannot tell that record numbers moved.
class DbfSharingPacks : public DbfSharing, public ::testing::WithParamInterface<int> {};

TEST_P(DbfSharingPacks, AnEditFollowsItsRecordThroughAnotherProcessesPack) {
  DbfTable mine;
  ASSERT_TRUE(mine.Open(path_));
  mine.Go(3);  // "EPDM"; after the other's pack it is record 2
  ASSERT_TRUE(Child([&] {
                if (!DeleteFirstAndPack(path_)) return false;
                for (int extra = 1; extra < GetParam(); ++extra) {
                  DbfTable other;
                  if (!other.Open(path_) || !other.Pack()) return false;
                }
                return true;
              }).Wait());
  mine.SetCField("NAME", "changed");
  ASSERT_TRUE(mine.Replace()) << mine.LastError();
  EXPECT_TRUE(mine.TakeChangedElsewhere());
  EXPECT_EQ(mine.RecCount(), 4) << "the view shows the packed table";
  EXPECT_EQ(mine.RecNo(), 2);
  mine.Close();
  DbfTable check;
  ASSERT_TRUE(check.Open(path_));
  check.Go(2);
  EXPECT_EQ(check.GetField("CODE"), "EPDM");
  EXPECT_EQ(check.GetField("NAME"), "changed");
}

INSTANTIATE_TEST_SUITE_P(PackCount, DbfSharingPacks, ::testing::Values(1, 2, 3));

TEST_F(DbfSharing, AnEditOfARecordAnotherProcessPackedAwayIsRefused) {
  DbfTable mine;
  ASSERT_TRUE(mine.Open(path_));
  mine.Go(1);
  ASSERT_TRUE(Child([&] { return DeleteFirstAndPack(path_); }).Wait());
  mine.SetCField("NAME", "changed");
  EXPECT_FALSE(mine.Replace());
  EXPECT_NE(mine.LastError().find("gepackt"), std::string::npos) << mine.LastError();
  EXPECT_EQ(mine.RecCount(), 4);
  mine.Close();
  const auto codes = Codes(path_);
  EXPECT_EQ(codes.size(), 4u);
  EXPECT_EQ(codes.count("NBR"), 0u);
}

TEST_F(DbfSharing, RefreshTakesInAnotherProcessesChange) {
  DbfTable view;
  ASSERT_TRUE(view.Open(path_));
  EXPECT_FALSE(view.Refresh()) << "nothing changed yet";
  ASSERT_TRUE(Child([&] { return AppendCodes(path_, "NEW", 2); }).Wait());
  EXPECT_TRUE(view.Refresh());
  EXPECT_EQ(view.RecCount(), 7);
  EXPECT_TRUE(view.TakeChangedElsewhere());
  EXPECT_FALSE(view.TakeChangedElsewhere());
  view.Go(7);
  EXPECT_EQ(view.GetField("CODE"), "NEW1");
}

}  // namespace
}  // namespace rg4
