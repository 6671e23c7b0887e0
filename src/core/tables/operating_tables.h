#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/seal/operating_conditions.h"

// The tables behind the operating conditions: metals with their linear expansion, the compounds
// of the material table (expansion, hardness, service range), the extrusion limits and the
// back-up ring grooves. They are read into plain rows here and the case's inputs resolved into
// the plain data the seal calculation takes.
namespace rg4 {

// Names are OEM text: name in English (NAME), germanName in German (NAMEDE; empty where the
// table has no such field or leaves it blank, and then NAME serves in German too).
struct MetalRow {
  std::string code;
  std::string name;
  double alpha = 0;  // 1/K
  std::string germanName;
};

struct CompoundRow {
  std::string code;
  std::string name;
  std::optional<double> alpha;  // 1/K
  std::optional<double> hardness;
  std::optional<double> tempMin;
  std::optional<double> tempMax;
  std::string germanName;
};

struct OperatingTables {
  std::vector<MetalRow> metals;
  std::vector<CompoundRow> compounds;
  std::vector<ExtrusionLimitRow> extrusionLimits;
  std::vector<BackupGrooveRow> backupGrooves;
};

// Table names (in the table folder).
inline constexpr const char* MetalTableName = "oringmet";
inline constexpr const char* CompoundTableName = "oringmat";
inline constexpr const char* ExtrusionTableName = "oringext";
inline constexpr const char* BackupTableName = "oringbu";

// The row's name in the language of the program's texts (TextLanguage): the German one in German
// where the row has it, else the English one.
const std::string& LocalName(const MetalRow& row);
const std::string& LocalName(const CompoundRow& row);

// Reads the four tables from folder (ending in a separator). A table missing there is read from
// shipped (the shipped table folder; empty: none), and so is the compounds' expansion when the
// folder's material table predates its ALPHA field (a user's table folder of an older version).
// Coefficients are stored in the tables in 10^-6 per K.
OperatingTables ReadOperatingTables(const std::string& folder, const std::string& shipped = "");

// Resolves inputs against tables: defaults, codes looked up, typed coefficients taking
// precedence. False with a reason (OEM text naming key and code) on an unknown code, a missing
// coefficient that the range needs, or an impossible value.
bool ResolveOperatingInputs(const OperatingInputs& inputs, int sealingType,
                            const OperatingTables& tables, OperatingData& data, std::string& error);

// Installs the resolver that reads the tables of the table folder (DbfDir) on each new set of
// inputs.
void InstallOperatingTables();

}  // namespace rg4
