#include "core/seal/oring_designation.h"

#include <cmath>
#include <cstdio>

#include "core/base/configuration.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// Sizes of the tables have at most two decimals; a record matches within half of the last one.
constexpr double kSameSize = 0.005;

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

}  // namespace

std::string ORingDesignation(const DesignState& s, const std::vector<TableRecord>& sizes,
                             const std::string& nonStandard) {
  const std::string size = SizeText(s.d1.nom) + " \x9E " + SizeText(s.d2.nom);
  for (const TableRecord& row : sizes) {
    if (row.size() < 3 || !UsableSizeRow(row)) continue;
    if (std::fabs(ParseReal(row[0]) - s.d1.nom) > kSameSize ||
        std::fabs(ParseReal(row[1]) - s.d2.nom) > kSameSize)
      continue;
    const std::string name = TrimBlanks(row[2]);
    if (!name.empty()) return name + " " + size;
  }
  // Without a table nothing is known about the size's standard.
  if (sizes.empty()) return size;
  return size + " (" + nonStandard + ")";
}

}  // namespace rg4
