#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/seal/check_calculation.h"
#include "core/seal/design.h"
#include "core/seal/oring_series.h"
#include "design_grid.h"
#include "shipped_tables_in_memory.h"

// Batch designs an engineer can sign: a face seal under inner pressure bears on its outer wall,
// a small rod keeps a ring near its groove, and the case's O-ring series is kept.
namespace rg4 {
namespace {

class DesignPlausibility : public testing::Test {
 protected:
  test::ShippedTablesInMemory tables;
  ScopedORingTableAccess scope{tables};
};

// True when the table holds a size of d2 or its twin (within 2 %) whose outside diameter lies 0
// to 3 % over d7.
bool SomeSizeInAim(const std::vector<TableRecord>& sizes, double d7, double d2) {
  for (const TableRecord& row : sizes) {
    const double d1 = ParseReal(row[0]);
    const double d = ParseReal(row[1]);
    const double over = OutsideOverD7Pct(d7, d1, d);
    if (std::fabs(d - d2) <= 0.02 * d2 && over >= 0 && over <= kMaxOutsideOverD7Pct) return true;
  }
  return false;
}

// Every d7 of 20 to 300 mm in 10 mm steps, each cross-section the design dialog recommends for
// it in both series: the nominal outside diameter of the designed O-ring lies 0 to 3 % over d7,
// or no size of the table does (the batch job then exits 3, naming the aim it missed), or the
// design fails its check (exit 3 too).
TEST_F(DesignPlausibility, FaceSealsUnderInnerPressureBearOnTheOuterWall) {
  const std::vector<TableRecord> sizes = tables.AllSizes();
  int designs = 0;
  int missed = 0;
  int failing = 0;
  for (int series : {0, 1}) {
    for (double d7 = 20; d7 <= 300; d7 += 10) {
      for (const std::string& text :
           RecommendedCrossSections(series, AxialSealing, InnerPressure, d7, {})) {
        const test::GridCase c{AxialSealing, InnerPressure,   Static, Pneumatic, 0,
                               series,       ParseReal(text), d7};
        const std::vector<std::string> errors = test::DesignErrors(c);
        const DesignState& s = Design();
        ++designs;
        if (!errors.empty()) ++failing;
        if (OutsideOverD7InAim(s)) {
          EXPECT_GT(s.CompressionPct.max, 0) << c.Name();
          continue;
        }
        ++missed;
        EXPECT_FALSE(SomeSizeInAim(sizes, s.d7.nom, c.d2))
            << c.Name() << ": " << s.d1.nom << " x " << s.d2.nom << " although a size fits";
      }
    }
  }
  std::printf("%d face seal designs, %d with no size in the aim, %d failing the check\n", designs,
              missed, failing);
  EXPECT_GT(designs, 100);
}

// A 5 mm rod with 1.78: the O-ring stays the AS568 size nearest to the ideal inside diameter
// (4.47, AS568-008), never a tiny ring stretched past the reduction formula; what it violates
// the check names.
TEST_F(DesignPlausibility, SmallRodKeepsTheNearestRingOfItsSeries) {
  for (int motion : {Static, Dynamic}) {
    const test::GridCase c{InnerSealing, InnerPressure, motion, Hydraulic, 0, 0, 1.78, 5};
    const std::vector<std::string> errors = test::DesignErrors(c);
    const DesignState& s = Design();
    EXPECT_DOUBLE_EQ(s.d2.nom, 1.78) << c.Name();
    EXPECT_DOUBLE_EQ(s.d1.nom, 4.47) << c.Name();
    EXPECT_LE(s.ElongationPct.max, 64) << c.Name();
    EXPECT_LE(s.D2Qv.min, s.D2Qv.max) << c.Name();
    EXPECT_LE(s.SqueezePct.min, s.SqueezePct.max) << c.Name();
    for (const std::string& e : errors) EXPECT_EQ(e.find("nicht in -10..64"), std::string::npos);
  }
}

// Designs of either series over a spread of diameters and all sealing types keep the case's
// cross-section; a ring of the other series appears only with its warning and only when no
// size of the own series passes.
TEST_F(DesignPlausibility, DesignsKeepTheCaseSeries) {
  const std::vector<TableRecord> sizes = tables.AllSizes();
  for (const test::GridCase& c : test::DesignGrid({12, 30.5, 50, 137, 250})) {
    test::DesignErrors(c);
    const DesignState& s = Design();
    const bool own = std::fabs(s.d2.nom - c.d2) < 1e-6;
    const std::vector<std::string>& m = Messages().texts;
    const bool warned = std::find(m.begin(), m.end(), kOtherSeriesMessage) != m.end();
    EXPECT_EQ(warned, !own) << c.Name() << ": " << s.d1.nom << " x " << s.d2.nom;
    if (!own) {
      EXPECT_FALSE(test::PassingDesignExists(c, sizes, true)) << c.Name();
    }
  }
}

}  // namespace
}  // namespace rg4
