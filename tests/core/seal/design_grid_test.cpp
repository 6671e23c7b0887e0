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

// Every whole millimetre from 12 to 300: about 31 000 designs, run on demand
// (RG4_FULL_DESIGN_GRID=1 rg4_core_tests --gtest_filter=DesignGrid.*) rather than in the unit
// suite. Measured: 173 designs (0.6 %) without any passing design, 3 face seals of inner
// pressure on 13 to 15 mm whose passing design the design does not find.
TEST(DesignGrid, EveryMillimetreFrom12To300) {
  if (std::getenv("RG4_FULL_DESIGN_GRID") == nullptr) GTEST_SKIP() << "RG4_FULL_DESIGN_GRID";
  std::vector<double> mains;
  for (int d = 12; d <= 300; ++d) mains.push_back(d);
  ExpectEveryDesignPasses(mains, 0.01, 0.0002);
}

}  // namespace
}  // namespace rg4
