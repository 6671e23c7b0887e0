#pragma once

#include <vector>

#include "hpgl_writer.h"

namespace rg4tools {

// 45° hatch lines inside a closed polygon (the outline is not drawn). Lines of one spacing meet
// across neighbouring areas because they share the phase of x − y.
void Hatch(HpglWriter& w, const std::vector<Pt>& polygon, double spacing = 3);

}  // namespace rg4tools
