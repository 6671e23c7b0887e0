#include "core/seal/oring_designation.h"

#include <cmath>
#include <cstdio>

#include "core/base/configuration.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// A size with at most two decimals and no trailing zeros: "25", "2.65", "4.5".
std::string SizeText(double mm) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", std::isfinite(mm) ? mm : 0.0);
  std::string t = buffer;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  if (Config().DecimalSeparator == 2) ReplaceChar(t, '.', ',');
  return t;
}

// The designation among sizes, which may hold other sizes as well; tableRead: whether a size
// table stands behind them at all.
std::string Designation(const DesignState& s, const std::vector<TableRecord>& sizes, bool tableRead,
                        const std::string& nonStandard) {
  const std::string size = SizeText(s.d1.nom) + " \x9E " + SizeText(s.d2.nom);
  for (const TableRecord& row : sizes) {
    if (row.size() < 3 || !RowHoldsSize(row, s.d1.nom, s.d2.nom)) continue;
    const std::string name = TrimBlanks(row[2]);
    if (!name.empty()) return name + " " + size;
  }
  // Without a table nothing is known about the size's standard.
  if (!tableRead) return size;
  return size + " (" + nonStandard + ")";
}

}  // namespace

std::string ORingDesignation(const DesignState& s, const std::vector<TableRecord>& sizes,
                             const std::string& nonStandard) {
  return Designation(s, sizes, !sizes.empty(), nonStandard);
}

std::string ORingDesignationFromTable(const DesignState& s, const std::string& nonStandard) {
  const SizeTableRead read = SizesOf(s.d1.nom, s.d2.nom);
  return Designation(s, read.rows, read.records > 0, nonStandard);
}

}  // namespace rg4
