#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "../output/printout_fixture.h"
#include "core/app/batch_jobs.h"
#include "core/util/atomic_file.h"

namespace rg4::testing_printout {
namespace {

// The "/I" job after the case was loaded: tab-separated printout named after the data file.
class BatchPrintoutTest : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    UseWorkFolderName();
    SetOuterCase();
    Config().TextDevice = DeviceScreen;
    Config().TextDeviceDialog = true;  // the job must not ask anyway
  }
  fs::path Printout() const { return root_ / "work" / "case.txt"; }
};

TEST_F(BatchPrintoutTest, WritesTheTabSeparatedPrintoutAsDisplayText) {
  WriteExplanations("Warnung: gf > 85 %!\r\nNut fast voll.\r\nNut breiter.\r\n");
  AddMessage("Warnung: gf > 85 %!");
  EXPECT_EQ(RunTextPrintoutJob(), 0);
  EXPECT_TRUE(platform_.RequestsOfKind("choose").empty());  // nothing asked
  EXPECT_TRUE(platform_.RequestsOfKind("yesno").empty());
  EXPECT_TRUE(platform_.RequestsOfKind("savefile").empty());
  const std::string out = Read(Printout());
  EXPECT_NE(out.find("Konstruktion\t\t\tau\xC3\x9F"
                     "endichtend\r\n"),
            std::string::npos);
  EXPECT_NE(out.find("Nutf\xC3\xBCllung\tgf\t%\t  58,31\t  79,46\r\n"), std::string::npos);
  // The fourth field (the value that broke the limit) is empty for a message added without one.
  EXPECT_NE(out.find("Warnung: gf > 85 %!\tNut fast voll.\tNut breiter.\t\r\n"), std::string::npos);
}

TEST_F(BatchPrintoutTest, FatalCaseWritesNoPrintoutAndListsTheMessages) {
  AddFatalMessage("Fatal  : d4 = 0 !");
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunTextPrintoutJob(), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Fatal  : d4 = 0 !"), std::string::npos);
  EXPECT_FALSE(fs::exists(Printout()));
  EXPECT_TRUE(platform_.Requests().empty());  // no review, nothing waits
}

TEST_F(BatchPrintoutTest, UnwritablePrintoutFailsWithTheReason) {
  Shell().CurrentFileName = (root_ / "fehlt" / "case").string();
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunTextPrintoutJob(), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("file write error"), std::string::npos);
}

// The printout beside the data file is replaced whole or not at all: a full disk and a file
// marked read-only both leave the previous printout byte for byte, and the message names it.
TEST_F(BatchPrintoutTest, FailedPrintoutLeavesThePreviousOneAndNamesIt) {
  struct Case {
    const char* label;
    bool readOnly;
    std::string expected;
  };
  const Case cases[] = {
      {"full disk", false, Printout().string() + ": no space left on the device"},
      {"read-only", true, "Datei schreibgesch\xC3\xBCtzt: " + Printout().string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(Printout());
    std::ofstream(Printout(), std::ios::binary) << "previous printout";
    if (c.readOnly) fs::permissions(Printout(), fs::perms::owner_read);
    testing::internal::CaptureStderr();
    int code = 0;
    {
      std::optional<ScopedWriteFailure> fullDisk;
      if (!c.readOnly) fullDisk.emplace(10);
      code = RunTextPrintoutJob();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Read(Printout()), "previous printout");
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace rg4::testing_printout
