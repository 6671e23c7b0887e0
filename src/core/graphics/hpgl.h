#pragma once

#include <string>

namespace rg4 {

// Draws the HP-GL help picture in the file at path into the graphics window's display list.
void PlotHpgl(const std::string& path);

}  // namespace rg4
