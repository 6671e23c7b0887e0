// Appends that fail halfway: a full disk (a file size limit makes the record write fail for
// real), or a process killed between the record and the header's count (the file cut there).
// The table keeps opening with every whole record, and the next change mends its count.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/tables/dbf_header.h"
#include "core/tables/dbf_table.h"
#include "core/tables/table_open.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::ReadBytes;
using table_test::RunCommand;
using table_test::ScratchDir;
using table_test::WriteBytes;

std::vector<std::string> Codes(DbfTable& t) {
  std::vector<std::string> codes;
  for (long r = 1; r <= t.RecCount(); ++r) {
    t.Go(r);
    codes.push_back(t.GetField("CODE"));
  }
  return codes;
}

const std::vector<std::string> kSampleCodes = {"NBR", "FKM", "EPDM", "VMQ", "CR"};

// The CODE of every record as dbfread, which shares no code with the engine, reads them.
std::string DbfreadCodes(const std::string& path) {
  const std::string script =
      "/usr/bin/python3 -c 'import sys; from dbfread import DBF\n"
      "print(\" \".join(r[\"CODE\"] for r in DBF(sys.argv[1], load=True).records))' ";
  std::string out;
  EXPECT_EQ(RunCommand(script + path + " 2>&1", out), 0) << out;
  return out;
}

class DbfCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(table_test::MakeSampleTable(path_));
    good_ = ReadBytes(path_);
    ASSERT_EQ(ParseDbfHeader(good_, header_), "");
  }
  std::uint64_t RecordsEnd(std::uint32_t records) const {
    return header_.headerLength + static_cast<std::uint64_t>(records) * header_.recordLength;
  }
  // Appends a record with this code and checks the table then reads cleanly with it.
  void AppendAndCheck(const std::string& code, std::vector<std::string> expected) {
    DbfTable t;
    ASSERT_TRUE(t.Open(path_)) << t.LastError();
    ASSERT_TRUE(t.Append()) << t.LastError();
    t.SetCField("CODE", code);
    ASSERT_TRUE(t.Replace()) << t.LastError();
    t.Close();
    expected.push_back(code);
    DbfTable again;
    ASSERT_TRUE(again.Open(path_)) << again.LastError();
    EXPECT_EQ(again.TakeNote(), "") << "the count is mended";
    EXPECT_EQ(Codes(again), expected);
    std::string joined;
    for (const std::string& c : expected) joined += (joined.empty() ? "" : " ") + c;
    EXPECT_EQ(DbfreadCodes(path_), joined + "\n");
  }

  ScratchDir dir_;
  std::string path_ = dir_.File("crash.dbf");
  std::string good_;
  DbfHeader header_;
};

// The disk fills up while the record is written: a limit of the file size stops the write
// halfway through the record, in a child process so that the limit stays there.
TEST_F(DbfCrash, ARecordWriteFailingOnAFullDiskLeavesTheTableAsItWas) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = RecordsEnd(5) + header_.recordLength / 2;
    const struct rlimit r { limit, limit };
    DbfTable t;
    const bool failed = ::setrlimit(RLIMIT_FSIZE, &r) == 0 && t.Open(path_) && !t.Append() &&
                        t.LastErrorCode() == DbfError::WriteFailed && t.RecCount() == 5;
    ::_exit(failed ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the append did not fail";
  ASSERT_GT(ReadBytes(path_).size(), good_.size()) << "part of the record reached the file";

  DbfTable t;
  ASSERT_TRUE(t.Open(path_)) << t.LastError();
  EXPECT_EQ(t.TakeNote(), "");
  EXPECT_EQ(Codes(t), kSampleCodes);
  t.Close();
  AppendAndCheck("NEW", kSampleCodes);
}

// A process killed after writing the count but before the whole record (as appends wrote
// before): every cut of the sixth record opens with the five whole ones and a note.
TEST_F(DbfCrash, ACountAheadOfTheRecordsOpensWithTheWholeRecords) {
  std::string ahead = good_;
  PutLe32(ahead, 4, 6);
  ahead.resize(RecordsEnd(5));
  ahead += std::string(header_.recordLength, ' ') + DbfEndOfFile;
  for (std::uint64_t cut = RecordsEnd(5); cut < RecordsEnd(6); ++cut) {
    WriteBytes(path_, ahead.substr(0, cut));
    DbfTable t;
    ASSERT_TRUE(t.Open(path_)) << cut << ": " << t.LastError();
    EXPECT_EQ(t.RecCount(), 5) << cut;
    const std::string note = t.TakeNote();
    EXPECT_NE(note.find("Satzanzahl 6 gr\x94\xE1"
                        "er als die Datei, 5 vollst\x84ndige S\x84tze gelesen"),
              std::string::npos)
        << note;
    EXPECT_EQ(Codes(t), kSampleCodes) << cut;
  }
  AppendAndCheck("NEW", kSampleCodes);
}

// The same table mended by an edit instead of an append.
TEST_F(DbfCrash, AnEditMendsACountAheadOfTheRecords) {
  std::string ahead = good_;
  PutLe32(ahead, 4, 9);
  WriteBytes(path_, ahead);
  DbfTable t;
  ASSERT_TRUE(t.Open(path_)) << t.LastError();
  t.Go(2);
  t.SetCField("NAME", "Fluor neu");
  ASSERT_TRUE(t.Replace()) << t.LastError();
  t.Close();
  EXPECT_EQ(ReadLe32(ReadBytes(path_), 4), 5u);
  EXPECT_EQ(DbfreadCodes(path_), "NBR FKM EPDM VMQ CR\n");
}

// A process killed after the record but before the count (as appends write now): the record
// past the count is no record yet, and the next append takes its place.
TEST_F(DbfCrash, ARecordPastTheCountIsNotCountedAndTheNextAppendTakesItsPlace) {
  {
    DbfTable t;
    ASSERT_TRUE(t.Open(path_));
    ASSERT_TRUE(t.Append());
    t.SetCField("CODE", "HALF");
    ASSERT_TRUE(t.Replace());
  }
  std::string bytes = ReadBytes(path_);
  PutLe32(bytes, 4, 5);
  WriteBytes(path_, bytes);
  DbfTable t;
  ASSERT_TRUE(t.Open(path_)) << t.LastError();
  EXPECT_EQ(t.TakeNote(), "");
  EXPECT_EQ(Codes(t), kSampleCodes);
  t.Close();
  AppendAndCheck("NEW", kSampleCodes);
}

// Opening by name tells the user; in a batch job the note goes to stderr.
TEST_F(DbfCrash, OpeningByPathShowsTheNote) {
  std::string ahead = good_;
  PutLe32(ahead, 4, 0xFFFFFFFF);
  WriteBytes(path_, ahead);
  HeadlessPlatform p;
  SetPlatform(&p);
  DbfTable t;
  ASSERT_TRUE(OpenTablePath(t, path_));
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(t.RecCount(), 5);
  const auto notes = p.RequestsOfKind("note");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].text, "Datei " + path_ +
                               ": Satzanzahl 4294967295 gr\xC3\xB6\xC3\x9F"
                               "er als die Datei, 5 vollst\xC3\xA4ndige S\xC3\xA4tze gelesen "
                               "(ein Schreiben wurde nicht beendet)");
}

}  // namespace
}  // namespace rg4
