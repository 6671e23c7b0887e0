#pragma once

#include <string>

#include "core/seal/numeric.h"

// The x–y diagram frame of the drawings: data values mapped onto a rectangle of the sheet, neat
// axes with ticks, labels, arrows and grid, and data lines clipped at the frame.
namespace rg4 {

struct DiagramFrame {
  double X0 = 0, Y0 = 0;  // lower left corner of the plot area, sheet units
  double W = 90, H = 90;  // size of the plot area
  double xmin = 0, xmax = 1, ymin = 0, ymax = 1;
  double xrange = 1, yrange = 1;
  double xstep = 1;
  PointXY current;  // last data point of a diagram line
};

DiagramFrame& Diagram();
void ResetDiagramFrame();
// Size and origin of the plot area; every diagram sets them before DrawDiagramAxes.
void SetDiagramPlace(double x0, double y0, double w, double h);

// Sheet coordinates of a data point.
PointXY DiagramMap(double x, double y);

// The part of a data segment that is drawn: unchanged when both ends lie within the data
// rectangle widened by 1 % of each range, nothing when neither end lies inside the exact
// rectangle, else cut at the rectangle's border.
struct DiagramPiece {
  bool draw = false;
  PointXY a, b;  // data coordinates
};
DiagramPiece ClipDiagramSegment(const DiagramFrame& f, PointXY from, PointXY to);

// Pen to a data point (also the CAD current position, for text lines written there).
void DiagramMoveTo(double x, double y);
// Clipped line from the current point; the current point becomes (x, y) either way.
void DiagramLineTo(double x, double y);

// Sets the data ranges from neat axis scales and draws title, axes, ticks, labels and grid.
// Label mode: below 2 the x label sits right of the axis end under it, 2 above it, else none.
void DrawDiagramAxes(double xmin, double ymin, double xmax, double ymax, const std::string& xLabel,
                     const std::string& yLabel, const std::string& title, int labelMode);

}  // namespace rg4
