#pragma once

#include <string>
#include <string_view>

// HP-GL help pictures: plotter units of 0.025 mm, drawn in millimetres into the graphics
// window's display list. The caller clears the window and sets its world limits first.
namespace rg4 {

// Draws the picture in the file at path. A file that cannot be read is reported with the message
// path + " nicht gefunden !" and sets Cancelled; otherwise Cancelled is clear afterwards.
void PlotHpgl(const std::string& path);

// Draws the picture given as its bytes (what PlotHpgl does with the file's content).
void PlotHpglText(std::string_view bytes);

// Largest picture file read; anything larger is no help picture.
inline constexpr std::size_t HpglMaxFileBytes = 16 * 1024 * 1024;

}  // namespace rg4
