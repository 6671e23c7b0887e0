#include "core/seal/oring_tables.h"

#include <cmath>

#include "core/util/format.h"

namespace rg4 {

namespace {

// Without tables nothing is found and nothing is offered.
class NoTables : public ORingTableAccess {
 public:
  bool FindInTable(int) override { return false; }
  void PickFromTable(int, bool) override {}
  void PickORingNear(double, double, bool) override {}
  std::vector<std::string> AllCrossSections() override { return {}; }
};

NoTables g_noTables;
ORingTableAccess* g_access = &g_noTables;

// Field n (1-based) as a number; a missing field reads like an empty one.
double Field(const TableRecord& fields, std::size_t n) {
  if (n < 1 || n > fields.size()) return ParseReal("");
  return ParseReal(fields[n - 1]);
}

}  // namespace

void SetORingTableAccess(ORingTableAccess* access) {
  g_access = access != nullptr ? access : &g_noTables;
}

ORingTableAccess& ORingTables() {
  return *g_access;
}

bool FindInTable(int no) {
  return g_access->FindInTable(no);
}
void PickFromTable(int no, bool pick) {
  g_access->PickFromTable(no, pick);
}
void PickORingNear(double target, double d2, bool stepBack) {
  g_access->PickORingNear(target, d2, stepBack);
}
std::vector<std::string> AllCrossSections() {
  return g_access->AllCrossSections();
}
std::vector<TableRecord> AllSizes() {
  return g_access->AllSizes();
}
void PickORingAt(double d1, double d2) {
  g_access->PickORingAt(d1, d2);
}
SizeTableRead ReadSizeTable() {
  return g_access->ReadSizeTable();
}
SizeTableRead SizesOf(double d1, double d2) {
  return g_access->SizesOf(d1, d2);
}

SizeTableRead ORingTableAccess::SizesOf(double d1, double d2) {
  SizeTableRead read = ReadSizeTable();
  std::erase_if(read.rows, [&](const TableRecord& row) { return !RowHoldsSize(row, d1, d2); });
  return read;
}

bool RowHoldsSize(const TableRecord& row, double d1, double d2) {
  if (row.size() < 2) return false;
  const auto rowD1 = TryParseReal(row[0]);
  const auto rowD2 = TryParseReal(row[1]);
  return rowD1 && rowD2 && *rowD1 > 0 && *rowD2 > 0 && std::fabs(*rowD1 - d1) <= kSameSizeMm &&
         std::fabs(*rowD2 - d2) <= kSameSizeMm;
}

bool UsableSizeRow(const TableRecord& row) {
  if (row.size() < 2) return false;
  const auto d1 = TryParseReal(row[0]);
  const auto d2 = TryParseReal(row[1]);
  return d1 && d2 && *d1 > 0 && *d2 > 0;
}

std::string TableName(int no) {
  switch (no) {
    case CrossSectionTable:
      return "oringcs";
    case InsideDiameterTable:
      return "oringdi";
    case MaterialTable:
      return "oringmat";
    case CrossSectionTable2:
      return "oringcs1";
    case SizeTable:
      return "oring";
    default:
      return {};
  }
}

std::string CrossSectionKey(double d2) {
  return FormatFixed(d2, 3, 2);
}
std::string InsideDiameterKey(double d1) {
  return FormatFixed(d1, 3, 2);
}
std::string SizeKey(double d1, double d2) {
  return FormatNumberDecimals(d1 + 100000 * d2, 2);
}

void TakeOverCrossSectionRow(const TableRecord& fields, DesignState& s) {
  s.d2.nom = Field(fields, 1);
  s.GrooveDepthDyn = Field(fields, 3);
  s.GrooveDepthStat = Field(fields, 4);
  s.b1.nom = Field(fields, 5);
  s.b1.ut = 0;
  s.b1.ot = 0.2;
  s.h.nom = Field(fields, 6);
  s.b4.nom = Field(fields, 7);
  s.r1.nom = Field(fields, 8);
}

void TakeOverInsideDiameterRow(const TableRecord& fields, DesignState& s) {
  s.d1.nom = Field(fields, 1);
  s.d1.ot = Field(fields, 2);
  s.d1.ut = -s.d1.ot;
}

void TakeOverSizeRow(const TableRecord& fields, int toleranceClass, DesignState& s) {
  s.d1.nom = Field(fields, 1);
  s.d2.nom = Field(fields, 2);
  if (toleranceClass == 0) s.d1.ot = Field(fields, 4);
  if (toleranceClass == 1) s.d1.ot = Field(fields, 5);
  s.d1.ut = -s.d1.ot;
}

void TakeOverTableRow(int no, const TableRecord& fields, DesignState& s) {
  switch (no) {
    case CrossSectionTable:
    case CrossSectionTable2:
      TakeOverCrossSectionRow(fields, s);
      break;
    case InsideDiameterTable:
      TakeOverInsideDiameterRow(fields, s);
      break;
    case SizeTable:
      TakeOverSizeRow(fields, s.ToleranceClass, s);
      break;
    default:
      break;
  }
}

}  // namespace rg4
