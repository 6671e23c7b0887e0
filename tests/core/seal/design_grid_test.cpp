#include "design_grid.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "shipped_tables_in_memory.h"

namespace rg4 {
namespace {

// Runs the grid over the shipped tables. A design with an error line counts as missed when a
// passing design of the case exists (PassingDesignExists), else as impossible; both must stay
// below their share of all designs.
void ExpectEveryDesignPasses(const std::vector<double>& mainDiameters, double allowedShare,
                             double allowedMissedShare) {
  test::ShippedTablesInMemory tables;
  ScopedORingTableAccess scope(tables);
  const std::vector<TableRecord> sizes = tables.AllSizes();
  const std::vector<test::GridCase> cases = test::DesignGrid(mainDiameters);
  std::size_t impossible = 0;
  std::size_t missed = 0;
  for (const test::GridCase& c : cases) {
    const std::vector<std::string> errors = test::DesignErrors(c);
    if (errors.empty()) continue;
    std::string text = c.Name() + ":";
    for (const std::string& e : errors) text += " [" + e + "]";
    if (test::PassingDesignExists(c, sizes)) {
      ++missed;
      std::printf("missed a passing design: %s\n", text.c_str());
    } else {
      ++impossible;
      std::printf("no passing design: %s\n", text.c_str());
    }
  }
  EXPECT_LE(static_cast<double>(missed), allowedMissedShare * static_cast<double>(cases.size()))
      << missed << " of " << cases.size() << " designs fail although a passing one exists";
  EXPECT_LE(static_cast<double>(impossible), allowedShare * static_cast<double>(cases.size()))
      << impossible << " of " << cases.size() << " designs have no passing design";
  std::printf("%zu designs, %zu without a passing design\n", cases.size(), impossible);
}

// Diameters at both ends of the range, inside the ISO size steps and next to them.
TEST(DesignGrid, RepresentativeDesignsPassTheirOwnCheck) {
  ExpectEveryDesignPasses({12, 18, 25, 30.5, 45, 50, 80, 100, 137, 180, 250, 300}, 0.05, 0);
}

// Face seals with inner pressure on small diameters, where no size fits the groove inside the
// design's own stretch band and the groove width decides the stretch: each has a design that
// passes the check, found by searching depth and width together.
TEST(DesignGrid, FaceSealsWhoseWidthDecidesTheStretchPass) {
  test::ShippedTablesInMemory tables;
  ScopedORingTableAccess scope(tables);
  const test::GridCase cases[] = {
      // "el > 8 %" with the 6.90 x 2.65 O-ring in the table width
      {AxialSealing, InnerPressure, Static, Pneumatic, 0, 0, 2.62, 15},
      {AxialSealing, InnerPressure, Static, Pneumatic, 0, 1, 2.65, 15},
      // "gf > 85 %!" (over 90 %) with the 7.65 x 1.78 O-ring
      {AxialSealing, InnerPressure, Static, Pneumatic, 1, 0, 1.78, 13},
  };
  for (const test::GridCase& c : cases) {
    EXPECT_EQ(test::DesignErrors(c), std::vector<std::string>{}) << c.Name();
  }
}

// Every whole millimetre from 12 to 300: about 31 000 designs, run on demand
// (RG4_FULL_DESIGN_GRID=1 rg4_core_tests --gtest_filter=DesignGrid.*) rather than in the unit
// suite. Measured: 140 designs (0.45 %) without any passing design, none missed.
TEST(DesignGrid, EveryMillimetreFrom12To300) {
  if (std::getenv("RG4_FULL_DESIGN_GRID") == nullptr) GTEST_SKIP() << "RG4_FULL_DESIGN_GRID";
  std::vector<double> mains;
  for (int d = 12; d <= 300; ++d) mains.push_back(d);
  ExpectEveryDesignPasses(mains, 0.01, 0);
}

}  // namespace
}  // namespace rg4
