#include "core/questions/file_report.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "../util/scratch_folder.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/util/io_code.h"

namespace rg4 {
namespace {

using test::ReadBytes;
using test::ScratchFolder;

class FileReport : public testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform);
    Shell().Interactive = true;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> texts;
    for (const auto& r : platform.RequestsOfKind("error")) texts.push_back(r.text);
    return texts;
  }

  HeadlessPlatform platform;
  ScratchFolder dir;
};

TEST_F(FileReport, CreateTextFileTriesAgainAFewTimesThenGivesUp) {
  TextFileWriter out;
  EXPECT_FALSE(CreateTextFile(out, dir / "missing/rg4.cfg"));
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Errors(), std::vector<std::string>(CreateAttempts, "I/O-Error 2"));
}

TEST_F(FileReport, CreateTextFileWithoutAUserTriesOnceAndShowsNothing) {
  Shell().Interactive = false;
  TextFileWriter out;
  EXPECT_FALSE(CreateTextFile(out, dir / "missing/rg4.cfg"));
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_TRUE(platform.Requests().empty());
}

TEST_F(FileReport, MessagesForIoCodes) {
  EXPECT_EQ(CreateErrorText(IoWriteProtected), "Schreibschutz entfernen !");
  EXPECT_EQ(CreateErrorText(IoAccessDenied), "I/O-Error 5");
  EXPECT_EQ(RewriteErrorText(IoWriteError), "Diskette/Platte voll");
  EXPECT_EQ(RewriteErrorText(IoPathNotFound), "file write error");
  EXPECT_EQ(WriteErrorText(IoReadError), "Lesefehler");
  EXPECT_EQ(WriteErrorText(IoBadNumber), "Falsches numerisches Format");
  EXPECT_EQ(IoCodeFromErrno(EROFS), IoWriteProtected);
  EXPECT_EQ(IoCodeFromErrno(ENOSPC), IoWriteError);
  EXPECT_EQ(IoCodeFromErrno(EIO, true), IoWriteError);
}

TEST_F(FileReport, AFailedWriteIsReportedOnceAndTheOldFileStays) {
  struct Case {
    int err;
    const char* message;
  } cases[] = {{ENOSPC, "Diskette/Platte voll"}, {EBADF, "Fehler bei Zugriff auf Diskette/Platte"}};
  for (const auto& c : cases) {
    platform.Clear();
    Shell().Cancelled = false;
    const std::string path = dir.Write("out.txt", "old");
    ScopedWriteFailure failure(4, c.err);
    TextFileWriter out;
    ASSERT_TRUE(RewriteOrReport(out, path));
    WriteOrReport(out, "new ");
    WriteOrReport(out, "text");
    WriteOrReport(out, "more");
    EXPECT_FALSE(CloseOrReport(out));
    EXPECT_TRUE(Shell().Cancelled);
    EXPECT_EQ(Errors(), std::vector<std::string>{c.message});
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"out.txt"}));
  }
}

TEST_F(FileReport, AFailedLineWriteIsReportedWhenClosing) {
  const std::string path = dir.Write("out.txt", "old");
  ScopedWriteFailure failure(0);
  TextFileWriter out;
  ASSERT_TRUE(CreateTextFile(out, path));
  out.WriteTextLine("line");
  EXPECT_FALSE(CloseOrReport(out));
  EXPECT_EQ(Errors(), std::vector<std::string>{"Diskette/Platte voll"});
  EXPECT_EQ(ReadBytes(path), "old");
}

TEST_F(FileReport, AFailedCloseIsReported) {
  const std::string folder = dir.MakeFolder("gone");
  TextFileWriter out;
  ASSERT_TRUE(CreateTextFile(out, folder + "/out.txt"));
  WriteOrReport(out, "text");
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(CloseOrReport(out));
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Fehler beim Schlie\xC3\x9F"
                                               "en einer Datei"});
}

TEST_F(FileReport, WritesAfterACancelAreSkipped) {
  const std::string path = dir / "out.txt";
  TextFileWriter out;
  ASSERT_TRUE(RewriteOrReport(out, path));
  WriteOrReport(out, "a");
  Shell().Cancelled = true;
  WriteOrReport(out, "b");
  Shell().Cancelled = false;
  EXPECT_TRUE(CloseOrReport(out));
  EXPECT_EQ(ReadBytes(path), "a");
}

TEST_F(FileReport, CheckFileReadableNamesThePathAsItIs) {
  const std::string missing = dir / "j\xC3\xB6rg.rg4";
  EXPECT_FALSE(CheckFileReadable("  " + missing + " "));
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Datei " + missing +
                                               " nicht gefunden oder kein Zugriffsrecht !"});

  platform.Clear();
  Shell().Cancelled = false;
  EXPECT_TRUE(CheckFileReadable(dir.Write("a.rg4", "")));
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_TRUE(platform.Requests().empty());
}

}  // namespace
}  // namespace rg4
