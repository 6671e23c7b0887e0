#include "core/drawings/seal_section.h"

#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/cad/hatch.h"
#include "core/drawings/dimensions.h"

namespace rg4 {

namespace {

constexpr double kQuarterCw = -kPi / 2;
constexpr double kQuarterCcw = kPi / 2;

struct Vertex {
  double x, y, arc;
};

void HatchedArea(std::initializer_list<Vertex> vertices, double spacing, double angle) {
  HatchBegin(1);
  for (const Vertex& v : vertices) HatchVertex(v.x, v.y, v.arc);
  HatchEnd(0, spacing, angle);
}

void DrawORing(const ORingShape& o) {
  if (!o.drawable) return;
  CadSetLayer(5);
  for (double x : {-o.x, o.x}) {
    if (o.ellipse) {
      HatchEllipse(x, 0, o.a, o.b, 0);
    } else {
      HatchCircle(x, 0, o.a, o.a / 5);
    }
  }
}

// Shaft or piston, as an unsectioned view: broken off at the top, chamfered at the bottom.
void DrawRadialInnerPart(const DesignState& d, const RadialSizes& s) {
  const double d3 = d.d3.nom, d5 = d.d5.nom, b1 = d.b1.nom, r1 = d.r1.nom;
  const double f = s.f, l = s.l;
  DrawShaftBreak(0, f / 2, d5);
  CadSetLayer(5);
  if (d.SealingType == OuterSealing) {
    for (double y : {b1 / 2, -b1 / 2}) CadLine(-d5 / 2, y, d5 / 2, y);
    for (double x : {-d3 / 2, d3 / 2}) CadLine(x, -b1 / 2 + r1, x, b1 / 2 - r1);
    CadArc(-d3 / 2 - r1, -b1 / 2 + r1, -90, 0, r1);
    CadArc(-d3 / 2 - r1, b1 / 2 - r1, 0, 90, r1);
    CadArc(d3 / 2 + r1, -b1 / 2 + r1, 180, 270, r1);
    CadArc(d3 / 2 + r1, b1 / 2 - r1, 90, 180, r1);
    for (double x : {-d5 / 2, d5 / 2}) {
      CadLine(x, b1 / 2, x, f / 2);
      CadLine(x, -b1 / 2, x, -f / 2 + l);
    }
  } else {
    for (double x : {-d5 / 2, d5 / 2}) CadLine(x, f / 2, x, -f / 2 + l);
  }
  CadLine(-d5 / 2, -f / 2 + l, -d5 / 2 + l, -f / 2);
  CadLine(d5 / 2, -f / 2 + l, d5 / 2 - l, -f / 2);
  CadLine(-d5 / 2 + l, -f / 2, d5 / 2 - l, -f / 2);
  CadLine(-d5 / 2, -f / 2 + l, d5 / 2, -f / 2 + l);

  if (d.SealingType == OuterSealing) {
    DimensionHorizontal(-d3 / 2, -b1 / 2, d3 / 2, -b1 / 2, -s.c / 2 - s.g, TextsOf(d.d3));
    DimensionVertical(d5 / 2, b1 / 2, d5 / 2, -b1 / 2, s.E / 2 + 1.5 * s.g, TextsOf(d.b1));
  }
  DimensionHorizontal(-d5 / 2, -f / 2 + l, d5 / 2, -f / 2 + l, -s.c / 2 - 2 * s.g, TextsOf(d.d5));
}

// The housing, cut: two hatched areas, with the groove for inner sealing.
void DrawRadialHousing(const DesignState& d, const RadialSizes& s) {
  const double d3 = d.d3.nom, d4 = d.d4.nom, b1 = d.b1.nom, r1 = d.r1.nom;
  const double c = s.c, E = s.E;
  for (double m : {-1.0, 1.0}) {
    if (Shell().Cancelled) return;
    if (d.SealingType == InnerSealing) {
      // Mirroring turns the root radii around.
      const double arc = m < 0 ? kQuarterCw : kQuarterCcw;
      HatchedArea({{m * d4 / 2, c / 2, 0},
                   {m * E / 2, c / 2, 0},
                   {m * E / 2, -c / 2, 0},
                   {m * d4 / 2, -c / 2, 0},
                   {m * d4 / 2, -b1 / 2, 0},
                   {m * (d3 / 2 - r1), -b1 / 2, arc},
                   {m * d3 / 2, -b1 / 2 + r1, 0},
                   {m * d3 / 2, b1 / 2 - r1, arc},
                   {m * (d3 / 2 - r1), b1 / 2, 0},
                   {m * d4 / 2, b1 / 2, 0}},
                  0, 45);
    } else {
      HatchedArea({{m * d4 / 2, c / 2, 0},
                   {m * E / 2, c / 2, 0},
                   {m * E / 2, -c / 2, 0},
                   {m * d4 / 2, -c / 2, 0}},
                  0, 45);
    }
  }
  DimensionHorizontal(-d4 / 2, -c / 2, d4 / 2, -c / 2, -c / 2 - 3 * s.g, TextsOf(d.d4));
  if (d.SealingType == InnerSealing) {
    DimensionHorizontal(-d3 / 2, -b1 / 2, d3 / 2, -b1 / 2, -c / 2 - 4 * s.g, TextsOf(d.d3));
    DimensionVertical(d3 / 2, b1 / 2, d3 / 2, -b1 / 2, E / 2 + 1.5 * s.g, TextsOf(d.b1));
  }
}

void DrawRadialSection(int part) {
  const DesignState& d = Design();
  const RadialSizes s = RadialSectionSizes(d);
  const double length = part == ORingPart ? 0.6 * d.d2.nom : 0.6 * s.f;
  CadSetLayer(1);
  CadLine(0, -length, 0, length);
  CadSetLayer(5);
  CadSetScale(d.d4.nom / 80);
  if (part == WholeSection || part == InnerPart) DrawRadialInnerPart(d, s);
  if (Shell().Cancelled) return;
  if (part == WholeSection || part == HousingPart) DrawRadialHousing(d, s);
  if (Shell().Cancelled) return;
  if (part == WholeSection || part == ORingPart) DrawORing(RadialORingShape(d));
}

void DrawAxialSection(int part) {
  const DesignState& d = Design();
  const AxialSizes s = AxialSectionSizes(d);
  const double d2 = d.d2.nom, d7 = d.d7.nom, d8 = d.d8.nom, h = d.h.nom, r1 = d.r1.nom;
  const double W = s.W;
  CadSetLayer(1);
  CadLine(0, h / 2 + 1.2 * s.s1, 0, h / 2 - 1.2 * s.s2);
  CadSetLayer(5);
  CadSetScale(W / 100);
  if (part == WholeSection || part == InnerPart) {
    HatchRectangle(-W / 2, h / 2, W / 2, h / 2 + s.s1, d2 / 2, 45);
  }
  if (Shell().Cancelled) return;
  if (part == WholeSection || part == HousingPart) {
    HatchedArea({{-W / 2, h / 2, 0},
                 {-W / 2, h / 2 - s.s2, 0},
                 {W / 2, h / 2 - s.s2, 0},
                 {W / 2, h / 2, 0},
                 {d7 / 2, h / 2, 0},
                 {d7 / 2, -h / 2 + r1, kQuarterCw},
                 {d7 / 2 - r1, -h / 2, 0},
                 {d8 / 2 + r1, -h / 2, kQuarterCw},
                 {d8 / 2, -h / 2 + r1, 0},
                 {d8 / 2, h / 2, 0},
                 {-d8 / 2, h / 2, 0},
                 {-d8 / 2, -h / 2 + r1, kQuarterCw},
                 {-d8 / 2 - r1, -h / 2, 0},
                 {-d7 / 2 + r1, -h / 2, kQuarterCw},
                 {-d7 / 2, -h / 2 + r1, 0},
                 {-d7 / 2, h / 2, 0}},
                d2 / 2, -45);
    if (Shell().Cancelled) return;
    DimensionHorizontal(-d8 / 2, -h / 2, d8 / 2, -h / 2, -s.s2 - 1.5 * s.g, TextsOf(d.d8));
    DimensionHorizontal(-d7 / 2, -h / 2, d7 / 2, -h / 2, -s.s2 - 2.5 * s.g, TextsOf(d.d7));
    DimensionVertical(W / 2, h / 2, d7 / 2, -h / 2, W / 2 + 1.5 * s.g, TextsOf(d.h));
  }
  if (Shell().Cancelled) return;
  if (part == WholeSection || part == ORingPart) DrawORing(AxialORingShape(d));
}

}  // namespace

void DrawSealSection(int part) {
  if (Design().SealingType == AxialSealing) {
    DrawAxialSection(part);
  } else {
    DrawRadialSection(part);
  }
}

}  // namespace rg4
