#pragma once

// The sheets of 160 × 120 units that combine small drawings, diagrams and tables.
namespace rg4 {

// The title line at the top left: drawing name, number and second name.
void DrawTitleLine();

// The three sheets. Quick and Quick 3 insert the block "drawing" (and "diag1") scaled by
// `scale`, which the caller derives from the view extents.
void DrawQuickSheet();
void DrawTableSheet();
void DrawQuick3Sheet(double scale);

}  // namespace rg4
