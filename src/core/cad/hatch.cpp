#include "core/cad/hatch.h"

#include <cmath>
#include <span>

#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/cad/hatch_lines.h"

namespace rg4 {

namespace {

struct HatchOutline {
  std::vector<PointXY> points;
  double lastAngle = 0;  // arc angle given with the previous vertex
};

HatchOutline& Outline() {
  static HatchOutline outline;
  return outline;
}

void DrawLines(const std::vector<HatchSegment>& lines) {
  for (const HatchSegment& s : lines) CadLine(s.a.x, s.a.y, s.b.x, s.b.y);
}

}  // namespace

const std::vector<PointXY>& HatchPoints() {
  return Outline().points;
}

void HatchClear() {
  Outline() = HatchOutline{};
}

void HatchAddPoint(double x, double y) {
  auto& points = Outline().points;
  if (points.size() >= static_cast<std::size_t>(HatchMaxPoints)) {
    AddMessage("Schraffurfehler");
    return;
  }
  points.push_back({x, y});
}

void HatchBegin(int closedFlag) {
  CadBeginPolyline(closedFlag);
  HatchClear();
}

void HatchVertex(double x, double y, double arcAngle) {
  CadVertex(x, y, arcAngle);
  auto& o = Outline();
  if (!o.points.empty() && o.lastAngle != 0) {
    for (const PointXY& p : ArcChordPoints(o.points.back(), {x, y}, o.lastAngle)) {
      HatchAddPoint(p.x, p.y);
    }
  } else {
    HatchAddPoint(x, y);
  }
  o.lastAngle = arcAngle;
}

void HatchEnd(int pointCount, double spacing, double hatchAngle) {
  CadEndPolyline();
  HatchPolygon(pointCount, spacing, hatchAngle);
}

void HatchPolygon(int pointCount, double spacing, double hatchAngle) {
  const auto& all = Outline().points;
  if (pointCount > HatchMaxPoints) {
    AddMessage("Fatal  : n schraff !");
    return;
  }
  const std::size_t n =
      pointCount <= 0 ? all.size() : std::min(all.size(), static_cast<std::size_t>(pointCount));
  if (n == 0) return;
  std::vector<PointXY> pts(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
  if (pts.front().x != pts.back().x || pts.front().y != pts.back().y) pts.push_back(pts.front());

  CadSetLayer(5);
  CadBeginPolyline(0);
  for (const PointXY& p : pts) CadVertex(p.x, p.y, 0);
  CadEndPolyline();

  const PolygonHatch hatch = HatchPolygonLines(pts, spacing, hatchAngle);
  CadSetLayer(3);
  DrawLines(hatch.lines);
  CadSetLayer(5);
  if (hatch.status == HatchStatus::TooManyCrossings) {
    AddMessage("Fatal  : schraff schnittp");
    Shell().Cancelled = true;
  }
}

void HatchRectangle(double x1, double y1, double x2, double y2, double spacing, double hatchAngle) {
  if (spacing == 0) spacing = RoundTo(std::max(std::fabs(x2 - x1), std::fabs(y2 - y1)) / 5, 0);
  HatchClear();
  HatchAddPoint(x1, y1);
  HatchAddPoint(x2, y1);
  HatchAddPoint(x2, y2);
  HatchAddPoint(x1, y2);
  HatchPolygon(4, spacing, hatchAngle);
}

void HatchCircle(double x, double y, double radius, double spacing) {
  HatchSector(x, y, radius, spacing, 0, 359.99999, 45);
}

void HatchSector(double x, double y, double radius, double spacing, double startAngle,
                 double endAngle, double hatchAngle) {
  if (spacing == 0) spacing = radius / 5;
  CadSetLayer(5);
  if (std::fabs(startAngle) <= 0.01 && std::fabs(endAngle - 360) <= 0.01) {
    CadCircle(x, y, radius);
  } else {
    CadArc(x, y, startAngle, endAngle, radius);
  }
  if (std::fabs(std::fabs(endAngle - startAngle) - 360) > 0.01) {
    for (double a : {startAngle, endAngle}) {
      const double r = DegToRad(a);
      CadLine(x, y, x + radius * std::cos(r), y + radius * std::sin(r));
    }
  }
  CadSetLayer(3);
  DrawLines(HatchSectorLines({x, y}, radius, spacing, startAngle, endAngle, hatchAngle));
  CadSetLayer(5);
}

void HatchEllipse(double x, double y, double a, double b, double spacing) {
  HatchBegin(1);
  for (const PointXY& p : EllipseOutline({x, y}, a, b)) HatchVertex(p.x, p.y, 0);
  HatchEnd(0, spacing, 45);
  CadSetLayer(5);
  CadEllipse(x, y, a, b);
}

}  // namespace rg4
