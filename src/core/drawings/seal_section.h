#pragma once

#include "core/graphics/geometry.h"
#include "core/seal/design_state.h"

// The dimensioned section of the sealing point, drawn in millimetres with the seal axis on the
// line x = 0: radial sections for outer and inner sealing, the axial section for a face groove.
namespace rg4 {

enum SectionPart { WholeSection = 0, InnerPart = 1, HousingPart = 2, ORingPart = 3 };

void DrawSealSection(int part);

// The break symbol across a solid part of width w centred at (x, y): a hatched lens on the
// right, an open wave on the left.
void DrawShaftBreak(double x, double y, double w);

// Sizes of the radial section: housing height c, housing width E, shaft length f, spacing of
// dimension lines g and chamfer l.
struct RadialSizes {
  double c, E, f, g, l;
};
RadialSizes RadialSectionSizes(const DesignState& d);

// Sizes of the axial section: cover thickness s1, housing thickness s2, width W of both parts,
// spacing of dimension lines g.
struct AxialSizes {
  double s1, s2, W, g;
};
AxialSizes AxialSectionSizes(const DesignState& d);

// The O-ring's section on the right of the axis (the left one is its mirror image): centre
// (x, 0), half-axes a across and b along the axis. A circle has a = b.
struct ORingShape {
  bool ellipse = false;
  double x = 0;
  double a = 0;
  double b = 0;
  bool drawable = false;  // false when degenerate inputs leave no finite, positive size
};
ORingShape RadialORingShape(const DesignState& d);
ORingShape AxialORingShape(const DesignState& d);

// The rectangle the whole section with its dimensions covers.
RectXY SectionExtents(const DesignState& d);

// Half extents e (across) and d (along the axis) of the view, which also size the small drawing
// of the sheets. Never 0 or negative, so that scales derived from them stay finite.
struct ViewExtents {
  double e, d;
};
ViewExtents SectionViewExtents(const DesignState& d);

}  // namespace rg4
