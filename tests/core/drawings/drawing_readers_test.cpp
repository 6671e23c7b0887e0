// Every drawing of an outer, an inner and an axial case as the /CAD job writes it, read by
// independent readers: ezdxf's audit for DXF, the Open CASCADE IGES reader for IGES.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../cad/cad_test_support.h"
#include "core/app/batch_jobs.h"
#include "core/app/data_file.h"
#include "core/base/shell_state.h"
#include "drawing_test_support.h"

namespace rg4 {
namespace {

// The findings of the reader's model check: failures and warnings.
int Findings(const std::string& raw) {
  std::istringstream lines(raw);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    int n = 0;
    std::string kind;
    if (!(fields >> n >> kind) || (kind.rfind("W:", 0) != 0 && kind.rfind("F:", 0) != 0)) continue;
    count += n;
  }
  return count;
}

struct ReaderCase {
  const char* fixture;
  int format;  // 1 DXF, 2 IGES
};

class DrawingReaders : public testing::TestWithParam<ReaderCase> {
 protected:
  void SetUp() override {
    drawing_test::ResetDrawingModules();
    auto& shell = Shell();
    LoadDataFile(std::string(RG4_FIXTURE_DIR) + "/" + GetParam().fixture + ".rg4");
    ASSERT_FALSE(shell.Cancelled);
    shell.CurrentFileName = scratch / "case";
    shell.BatchCad = true;
  }
  // Writes drawing view through the job; the path of the file written.
  std::string Write(int view) {
    const int code = RunCadJob(GetParam().format, view);
    EXPECT_EQ(code, 0) << "view " << view;
    return scratch / (GetParam().format == 1 ? "case.dxf" : "case.igs");
  }
  test::ScratchFolder scratch;
};

TEST_P(DrawingReaders, EveryViewPassesTheReader) {
  const bool dxf = GetParam().format == 1;
  if (dxf && !cad_test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
  if (!dxf && !cad_test::OcctDraw()) GTEST_SKIP() << "occt-draw is not installed";
  for (int view = 1; view <= 8; ++view) {
    SCOPED_TRACE(testing::Message() << GetParam().fixture << " view " << view);
    const std::string path = Write(view);
    if (dxf) {
      const auto r = cad_test::ReadWithEzdxf(path);
      ASSERT_EQ(r.exitCode, 0) << r.raw;
      EXPECT_EQ(r.auditErrors, 0) << r.raw;
      EXPECT_FALSE(r.entities.empty());
      // The sheets keep every line and every text anchor on their 160 × 120 units.
      const bool sheet = view == 1 || view == 2 || view == 7 || view == 8;
      if (sheet) {
        EXPECT_GE(r.extMin[0], -0.5);
        EXPECT_GE(r.extMin[1], -0.5);
        EXPECT_LE(r.extMax[0], 160.5);
        EXPECT_LE(r.extMax[1], 120.5);
      }
    } else {
      const auto r = cad_test::ReadWithOcct(path, scratch);
      ASSERT_EQ(r.exitCode, 0) << r.raw;
      EXPECT_EQ(Findings(r.raw), 0) << r.raw;
      int total = 0;
      for (const auto& [type, n] : r.types) total += n;
      EXPECT_GT(total, 0) << r.raw;
      EXPECT_EQ(r.loaded, total) << r.raw;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllCases, DrawingReaders,
    testing::Values(ReaderCase{"outer_default", 1}, ReaderCase{"inner_default", 1},
                    ReaderCase{"axial_default", 1}, ReaderCase{"outer_default", 2},
                    ReaderCase{"inner_default", 2}, ReaderCase{"axial_default", 2}),
    [](const auto& info) {
      return std::string(info.param.fixture) + (info.param.format == 1 ? "_dxf" : "_iges");
    });

}  // namespace
}  // namespace rg4
