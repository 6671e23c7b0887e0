#pragma once

#include <string>
#include <vector>

#include "core/seal/oring_tables.h"
#include "core/tables/dbf_table.h"

// The O-ring table operations over the dBASE tables in DbfDir. Each operation opens its table
// (table_open.h), builds the index in TempDir when it needs one, and closes the table again.
namespace rg4 {

class DbfORingTables : public ORingTableAccess {
 public:
  bool FindInTable(int no) override;
  void PickFromTable(int no, bool pick) override;
  void PickORingNear(double target, double d2, bool stepBack) override;
  std::vector<std::string> AllCrossSections() override;
  std::vector<TableRecord> AllSizes() override;
  void PickORingAt(double d1, double d2) override;
  SizeTableRead ReadSizeTable() override;
  SizeTableRead SizesOf(double d1, double d2) override;
};

// The index key of table no: its first field, and for the size table field 1 + 100000 * field 2.
std::string ORingIndexExpression(const DbfTable& table, int no);
// Builds and activates that index as TempDir + the table's name + ".ndx".
bool IndexORingTable(DbfTable& table, int no);
// Titles of the table's browser (OEM text).
std::string ORingTableTitle(int no);

// Installs the dBASE tables as the program's O-ring table access (for the start-up).
void InstallORingTables();

}  // namespace rg4
