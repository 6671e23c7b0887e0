#pragma once

#include <string>
#include <vector>

#include "core/seal/design_state.h"
#include "core/seal/oring_tables.h"

// The name an O-ring is ordered by: the standard name of its size-table record followed by its
// size, for example "AS568-008 4.47 × 1.78" or "ISO 3601-1 A 25 × 2.65".
namespace rg4 {

// The designation of the case's O-ring d1.nom × d2.nom among sizes (size-table records: d1, d2,
// standard name, ...). A size no record holds is not standardised: its plain size followed by
// " (" + nonStandard + ")"; without any records (no table) the plain size alone. Sizes in
// millimetres whatever the unit setting (a standard size is named in millimetres), with the
// configured decimal separator. OEM text ("×" is code 0x9E).
std::string ORingDesignation(const DesignState& s, const std::vector<TableRecord>& sizes,
                             const std::string& nonStandard);
// The same among the records of the installed size table, reading only those that hold the size.
std::string ORingDesignationFromTable(const DesignState& s, const std::string& nonStandard);

}  // namespace rg4
