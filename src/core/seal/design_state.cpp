#include "core/seal/design_state.h"

#include "core/seal/operating_conditions.h"

namespace rg4 {

namespace {
DesignState g_design;
}

DesignState& Design() {
  return g_design;
}

void ResetDesignState() {
  g_design = DesignState{};
  // The operating conditions belong to the case.
  CaseOperating() = {};
}

}  // namespace rg4
