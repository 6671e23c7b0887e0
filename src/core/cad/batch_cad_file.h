#pragma once

#include <string>

#include "core/cad/cad_code.h"

namespace rg4 {

// The file a batch drawing job writes for the case base (its path without extension):
// base.dxf, base.igs, and base_cad.txt for the CAD-code text, which must not take the place of
// the printout base.txt.
std::string BatchCadFileName(const std::string& base, CadTarget t);

}  // namespace rg4
