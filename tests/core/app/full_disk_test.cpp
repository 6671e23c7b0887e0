// Every batch job that writes a file says the same when the disk is full: the file's name and
// "no space left on the device", exit 1, and no file left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../output/printout_fixture.h"
#include "../seal/shipped_tables_in_memory.h"
#include "core/app/batch_jobs.h"
#include "core/app/data_file.h"
#include "core/app/design_job.h"
#include "core/cad/cad_code.h"
#include "core/drawings/show_drawing.h"
#include "core/seal/check_calculation.h"
#include "core/stats/statistics_file.h"
#include "core/util/atomic_file.h"
#include "core/util/file_content.h"

namespace rg4::testing_printout {
namespace {

class FullDiskTest : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    const auto content =
        ReadWholeFile(std::string(RG4_FIXTURE_DIR) + "/outer_default.rg4", 1 << 16);
    ASSERT_TRUE(content);
    std::string error;
    ASSERT_TRUE(ParseDataFile(*content, Design(), error)) << error;
    CheckCalculation();
    ASSERT_FALSE(CalcFatal());
    Shell().CurrentFileName = (root_ / "work" / "case").string();
    Shell().Interactive = true;  // as in a batch run: errors go to the error output
  }
  std::string Work(const char* name) const { return (root_ / "work" / name).string(); }
  test::ShippedTablesInMemory tables_;
  ScopedORingTableAccess scope_{tables_};
};

TEST_F(FullDiskTest, EveryJobNamesTheFileAndTheFullDevice) {
  struct Job {
    const char* name;
    std::function<int()> run;
    std::string file;  // the file the job could not write
  };
  const Job jobs[] = {
      {"/I", [] { return RunTextPrintoutJob(); }, Work("case.txt")},
      {"/CAD",
       [] {
         Shell().BatchCad = true;
         const int code = RunCadJob(static_cast<int>(CadTarget::Dxf), ViewQuick);
         Shell().BatchCad = false;
         return code;
       },
       Work("case.dxf")},
      {"/STAT", [] { return RunStatisticsJob(":200:1"); }, Work("case_stat.txt")},
      {"/D", [this] { return RunDesignJob(Work("case_design")); }, Work("case_design.rg4")},
  };
  for (const Job& job : jobs) {
    SCOPED_TRACE(job.name);
    platform_.Clear();
    Shell().Cancelled = false;
    testing::internal::CaptureStderr();
    int code = 0;
    {
      ScopedWriteFailure fullDisk(0);
      code = job.run();
    }
    std::string err = testing::internal::GetCapturedStderr();
    for (const auto& r : platform_.RequestsOfKind("error")) err += r.text + "\n";
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find(job.file + ": no space left on the device"), std::string::npos) << err;
    EXPECT_EQ(err.find("I/O error"), std::string::npos) << err;
    EXPECT_EQ(err.find("Diskette"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(job.file));
  }
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(root_ / "work")) ++files;
  EXPECT_EQ(files, 0) << "no partly written file is left";
}

}  // namespace
}  // namespace rg4::testing_printout
