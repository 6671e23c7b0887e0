#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/seal/oring_tables.h"

// The shipped O-ring tables read straight from their sources in data/tables, for design runs
// that must not pay for opening dBASE files (grids of thousands of designs). Lookups follow the
// dBASE access: an exact cross-section finds its groove row, the size list is every size.
namespace rg4::test {

inline std::vector<TableRecord> ReadTableSource(const std::string& name) {
  std::ifstream in(std::string(RG4_SOURCE_DATA_DIR) + "/tables/" + name + ".csv");
  std::vector<TableRecord> rows;
  std::string line;
  std::getline(in, line);  // field declarations
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    TableRecord row;
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) row.push_back(field);
    if (line.back() == ',') row.emplace_back();
    rows.push_back(row);
  }
  return rows;
}

class ShippedTablesInMemory : public ORingTableAccess {
 public:
  ShippedTablesInMemory()
      : crossSections_(ReadTableSource("oringcs")), sizes_(ReadTableSource("oring")) {}

  bool FindInTable(int no) override {
    if (no != CrossSectionTable) return false;
    for (const TableRecord& row : crossSections_) {
      if (std::fabs(std::stod(row[0]) - Design().d2.nom) < 0.005) {
        TakeOverCrossSectionRow(row);
        return true;
      }
    }
    return false;
  }
  void PickFromTable(int, bool) override {}
  void PickORingNear(double, double, bool) override {}
  std::vector<std::string> AllCrossSections() override {
    std::vector<std::string> all;
    for (const TableRecord& row : crossSections_) all.push_back(row[0]);
    return all;
  }
  std::vector<TableRecord> AllSizes() override { return sizes_; }
  void PickORingAt(double d1, double d2) override { picks.push_back({d1, d2}); }

  struct Pick {
    double d1, d2;
  };
  std::vector<Pick> picks;

 private:
  std::vector<TableRecord> crossSections_;
  std::vector<TableRecord> sizes_;
};

}  // namespace rg4::test
