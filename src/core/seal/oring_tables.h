#pragma once

#include <string>
#include <vector>

#include "core/seal/design_state.h"

// The O-ring table operations the calculation side needs, behind a replaceable access object,
// and the rules by which a table record is taken over into the seal case.
//
// Tables by number: 1 "oringcs" (cross-sections with groove data), 2 "oringdi" (inside
// diameters), 3 "oringmat" (materials, browsing only), 4 "oringcs1" (second cross-section
// table), 5 "oring" (sizes). Fields are addressed by position, field 1 first.
namespace rg4 {

inline constexpr int CrossSectionTable = 1;
inline constexpr int InsideDiameterTable = 2;
inline constexpr int MaterialTable = 3;
inline constexpr int CrossSectionTable2 = 4;
inline constexpr int SizeTable = 5;

// Sizes of the tables have at most two decimals; a record holds a size within half of the last.
inline constexpr double kSameSizeMm = 0.005;

// The field texts of one record, field 1 at index 0.
using TableRecord = std::vector<std::string>;

// The records of the size table, or the reason (display text naming the file) it is unreadable.
struct SizeTableRead {
  std::vector<TableRecord> rows;
  std::string problem;
  std::string path;         // the table file, where known
  std::size_t records = 0;  // the records read (SizesOf: also those it does not return)
};

// Whether a size record holds a usable size: d1 and d2 finite numbers above 0.
bool UsableSizeRow(const TableRecord& row);
// Whether a usable size record holds the size d1 x d2.
bool RowHoldsSize(const TableRecord& row, double d1, double d2);

// Implemented over the real tables by the table module; the default finds nothing, offers
// nothing and leaves the seal case and every flag unchanged.
class ORingTableAccess {
 public:
  virtual ~ORingTableAccess() = default;
  // Silent exact lookup of the current value (table 1 or 4: d2.nom; table 5: nearest size);
  // takes the record over and returns true when found.
  virtual bool FindInTable(int no) = 0;
  // Browses table no; with pick, the chosen record is taken over.
  virtual void PickFromTable(int no, bool pick) = 0;
  // Lets the user pick a size near d1 = target for cross-section d2; stepBack starts one size
  // lower, at the largest size below the target. The pick is taken over (TakeOverSizeRow).
  virtual void PickORingNear(double target, double d2, bool stepBack) = 0;
  // Field 1 of every record of table 1, in record order.
  virtual std::vector<std::string> AllCrossSections() = 0;
  // Every record of the size table (table 5) that is not deleted, in record order; empty when
  // the table cannot be read.
  virtual std::vector<TableRecord> AllSizes() { return {}; }
  // Lets the user pick a size with the browser opened on the size d1 x d2 itself; the pick is
  // taken over (TakeOverSizeRow).
  virtual void PickORingAt(double d1, double d2) { PickORingNear(d1, d2, false); }
  // The size table as AllSizes gives it, and why it could not be read ("" when it could): a
  // batch design must not pass for done with a table it never saw. Reports nothing itself.
  virtual SizeTableRead ReadSizeTable() {
    std::vector<TableRecord> rows = AllSizes();
    const std::size_t records = rows.size();
    return {std::move(rows), {}, {}, records};
  }
  // The records of the size table that hold the size d1 x d2 (within kSameSizeMm), with the
  // number of records read: naming one O-ring reads no more than it must. The default filters
  // ReadSizeTable.
  virtual SizeTableRead SizesOf(double d1, double d2);
};

// Installs the access used from now on; nullptr restores the default. The caller keeps
// ownership and must restore the default before the object goes away.
void SetORingTableAccess(ORingTableAccess* access);
ORingTableAccess& ORingTables();

// Installs an access for one scope (tests, batch runs).
class ScopedORingTableAccess {
 public:
  explicit ScopedORingTableAccess(ORingTableAccess& access) { SetORingTableAccess(&access); }
  ~ScopedORingTableAccess() { SetORingTableAccess(nullptr); }
  ScopedORingTableAccess(const ScopedORingTableAccess&) = delete;
  ScopedORingTableAccess& operator=(const ScopedORingTableAccess&) = delete;
};

// The operations through the installed access.
bool FindInTable(int no);
void PickFromTable(int no, bool pick);
void PickORingNear(double target, double d2, bool stepBack);
std::vector<std::string> AllCrossSections();
std::vector<TableRecord> AllSizes();
SizeTableRead ReadSizeTable();
SizeTableRead SizesOf(double d1, double d2);
void PickORingAt(double d1, double d2);

// File name of table no ("oringcs" ...); empty outside 1..5.
std::string TableName(int no);

// Search keys: a cross-section or inside diameter as FormatFixed(x, 3, 2); a size as
// FormatNumberDecimals(d1 + 100000·d2, 2), which orders sizes by d2 first and d1 second.
std::string CrossSectionKey(double d2);
std::string InsideDiameterKey(double d1);
std::string SizeKey(double d1, double d2);

// Take-over of a record (texts through ParseReal; missing or non-numeric fields give 0).
// Cross-section table (1 or 4): d2.nom, GrooveDepthDyn, GrooveDepthStat, b1 (+0.2/0), h.nom,
// b4.nom, r1.nom from fields 1, 3, 4, 5, 6, 7, 8.
void TakeOverCrossSectionRow(const TableRecord& fields, DesignState& s = Design());
// Inside-diameter table: d1.nom from field 1, ±d1.ot from field 2.
void TakeOverInsideDiameterRow(const TableRecord& fields, DesignState& s = Design());
// Size table: d1.nom, d2.nom from fields 1, 2; ±d1.ot from field 4 (class 0) or 5 (class 1);
// any other class keeps d1.ot and only mirrors it into d1.ut.
void TakeOverSizeRow(const TableRecord& fields, int toleranceClass, DesignState& s = Design());
// The take-over of table no by the rules above (size table by s.ToleranceClass); table 3 and
// unknown numbers take nothing.
void TakeOverTableRow(int no, const TableRecord& fields, DesignState& s = Design());

}  // namespace rg4
