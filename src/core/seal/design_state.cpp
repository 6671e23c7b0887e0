#include "core/seal/design_state.h"

namespace rg4 {

namespace {
DesignState g_design;
}

DesignState& Design() {
  return g_design;
}

void ResetDesignState() {
  g_design = DesignState{};
}

}  // namespace rg4
