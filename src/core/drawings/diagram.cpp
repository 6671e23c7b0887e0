#include "core/drawings/diagram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/cad/cad_code.h"
#include "core/graphics/geometry.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// More ticks than this mean a broken scale; the axis loops stop there.
constexpr int kMaxTicks = 100;

// v = lo, lo + step, ... up to the first value within 1e-5 of hi + step.
std::vector<double> TickValues(double lo, double hi, double step) {
  std::vector<double> values;
  if (!(step > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return values;
  const double stop = hi + step;
  for (double v = lo; values.size() < kMaxTicks; v += step) {
    if (std::fabs(v - stop) < 1e-5 || v > stop) break;
    values.push_back(v);
  }
  return values;
}

void Line(double x1, double y1, double x2, double y2) {
  const PointXY a = DiagramMap(x1, y1);
  const PointXY b = DiagramMap(x2, y2);
  CadLine(a.x, a.y, b.x, b.y);
}

void Text(double x, double y, const std::string& text) {
  const PointXY p = DiagramMap(x, y);
  CadPutText(p.x, p.y, text);
}

void ArrowRight(PointXY tip, double a) {
  CadSolid(tip.x, tip.y, tip.x - a, tip.y + a / 8, tip.x - a, tip.y - a / 8, tip.x, tip.y);
}

void ArrowUp(PointXY tip, double a) {
  CadSolid(tip.x, tip.y, tip.x - a / 8, tip.y - a, tip.x + a / 8, tip.y - a, tip.x, tip.y);
}

}  // namespace

DiagramFrame& Diagram() {
  static DiagramFrame frame;
  return frame;
}

void ResetDiagramFrame() {
  Diagram() = DiagramFrame{};
}

void SetDiagramPlace(double x0, double y0, double w, double h) {
  auto& f = Diagram();
  f.X0 = x0;
  f.Y0 = y0;
  f.W = w;
  f.H = h;
}

PointXY DiagramMap(double x, double y) {
  const auto& f = Diagram();
  return {(x - f.xmin) / (f.xmax - f.xmin) * f.W + f.X0,
          (y - f.ymin) / (f.ymax - f.ymin) * f.H + f.Y0};
}

DiagramPiece ClipDiagramSegment(const DiagramFrame& f, PointXY from, PointXY to) {
  const double wx = 0.01 * f.xrange;
  const double wy = 0.01 * f.yrange;
  const RectXY widened{f.xmin - wx, f.ymin - wy, f.xmax + wx, f.ymax + wy};
  if (PointInRect(from, widened) && PointInRect(to, widened)) return {true, from, to};
  const RectXY exact{f.xmin, f.ymin, f.xmax, f.ymax};
  if (!PointInRect(from, exact) && !PointInRect(to, exact)) return {};
  ClipSegment(from, to, exact);
  return {true, from, to};
}

void DiagramMoveTo(double x, double y) {
  Diagram().current = {x, y};
  const PointXY p = DiagramMap(x, y);
  CadMoveTo(p.x, p.y);
}

void DiagramLineTo(double x, double y) {
  auto& f = Diagram();
  const DiagramPiece piece = ClipDiagramSegment(f, f.current, {x, y});
  if (piece.draw) Line(piece.a.x, piece.a.y, piece.b.x, piece.b.y);
  f.current = {x, y};
}

void DrawDiagramAxes(double xmin, double ymin, double xmax, double ymax, const std::string& xLabel,
                     const std::string& yLabel, const std::string& title, int labelMode) {
  if (xmin > xmax) std::swap(xmin, xmax);
  if (ymin > ymax) std::swap(ymin, ymax);
  auto& f = Diagram();

  Cad().drawingKind = 1;
  const double k = std::max(f.W / 160, f.H / 100);
  CadSetLayer(4);
  CadSetTextStyle(2, 0, 3.5 * k, 2.5 * k);
  const double t = static_cast<double>(title.size());
  CadPutText(std::max(f.X0, f.X0 + f.W / 2 - t * 3.5 / 2), f.Y0 + f.H + 3, title);

  CadSetLayer(17);
  const AxisRange xs = AxisScale(xmin, xmax, 6);
  const AxisRange ys = AxisScale(ymin, ymax, 6);
  f.xmin = xs.lo;
  f.xmax = xs.hi;
  f.ymin = ys.lo;
  f.ymax = ys.hi;
  f.xrange = f.xmax - f.xmin;
  f.yrange = f.ymax - f.ymin;
  f.xstep = xs.step;

  if (ys.lo <= 0 && 0 <= ys.hi) {
    const double end = xs.hi + 0.05 * f.xrange;
    Line(xs.lo, 0, end, 0);
    ArrowRight(DiagramMap(end, 0), 0.04 * f.W);
  }
  CadSetTextStyle(2, 0, 2.3 * k, 1.9 * k);
  const std::vector<double> xTicks = TickValues(xs.lo, xs.hi, xs.step);
  for (double v : xTicks) {
    Line(v, ys.lo, v, ys.lo - 0.01 * f.yrange);
    Text(v - 0.03 * xs.hi, ys.lo - 0.07 * f.yrange, FormatNumberWide(v));
  }
  if (labelMode < 2) {
    Text(1.06 * xs.hi, ys.lo - 0.07 * f.yrange, xLabel);
  } else if (labelMode == 2) {
    Text(1.01 * xs.hi, ys.lo + 0.03 * f.yrange, xLabel);
  }

  if (xs.lo <= 0 && 0 <= xs.hi) {
    const double end = ys.hi + 0.05 * f.yrange;
    Line(0, ys.lo, 0, end);
    ArrowUp(DiagramMap(0, end), 0.04 * f.H);
  }
  CadSetTextStyle(2, 0, 2.3 * k, 1.9 * k);
  const std::vector<double> yTicks = TickValues(ys.lo, ys.hi, ys.step);
  for (double v : yTicks) {
    Line(xs.lo, v, xs.lo - 0.01 * f.xrange, v);
    Text(xs.lo - 0.1 * f.xrange, v - 0.01 * f.yrange, FormatNumberWide(v));
  }
  Text(xs.lo - 0.1 * f.xrange, ys.hi + 0.07 * f.yrange, yLabel);

  CadSetLayer(17);
  CadSetLineStyle(1);
  for (double v : xTicks) Line(v, ys.lo, v, ys.hi);
  for (double v : yTicks) Line(xs.lo, v, xs.hi, v);
}

}  // namespace rg4
