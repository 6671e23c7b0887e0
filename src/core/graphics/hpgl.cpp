#include "core/graphics/hpgl.h"

namespace rg4 {

// The interpreter is not there yet: a picture draws nothing.
void PlotHpgl(const std::string& /*path*/) {}

}  // namespace rg4
