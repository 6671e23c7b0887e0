#include "core/seal/oring_designation.h"

#include <gtest/gtest.h>

#include "core/base/configuration.h"
#include "shipped_tables_in_memory.h"

namespace rg4 {
namespace {

// The name of a size is its table record's standard name and the size; a size no record holds
// is named non-standard. The shipped size table holds both series.
TEST(ORingDesignation, NamesTheSizeByItsStandard) {
  const std::vector<TableRecord> sizes = test::ReadTableSource("oring");
  const struct {
    double d1, d2;
    int separator;
    const char* expected;  // OEM text: "\x9E" is the multiplication sign
  } cases[] = {
      {4.47, 1.78, 1, "AS568-008 4.47 \x9E 1.78"},     {25, 2.65, 1, "ISO 3601-1 A 25 \x9E 2.65"},
      {25.8, 1.8, 1, "ISO 3601-1 A 25.8 \x9E 1.8"},    {25.8, 1.8, 2, "ISO 3601-1 A 25,8 \x9E 1,8"},
      {4.4702, 1.78, 1, "AS568-008 4.47 \x9E 1.78"},    // a typed size within the table's rounding
      {4.5, 1.78, 1, "4.5 \x9E 1.78 (nicht genormt)"},  // typed in, no record
      {25, 2.62, 1, "25 \x9E 2.62 (nicht genormt)"},    // AS568 section, metric diameter
  };
  for (const auto& c : cases) {
    Config().DecimalSeparator = c.separator;
    DesignState s;
    s.d1.nom = c.d1;
    s.d2.nom = c.d2;
    EXPECT_EQ(ORingDesignation(s, sizes, "nicht genormt"), c.expected) << c.d1 << " x " << c.d2;
  }
  Config().DecimalSeparator = 1;
}

// Records without a usable size or name are passed over; without a table every size is plain.
TEST(ORingDesignation, IgnoresRecordsThatNameNothing) {
  DesignState s;
  s.d1.nom = 4.47;
  s.d2.nom = 1.78;
  EXPECT_EQ(ORingDesignation(s, {{"4.47", "1.78", "  "}, {"nan", "1.78", "X"}}, "non-standard"),
            "4.47 \x9E 1.78 (non-standard)");
  EXPECT_EQ(ORingDesignation(s, {}, "non-standard"), "4.47 \x9E 1.78");
}

}  // namespace
}  // namespace rg4
