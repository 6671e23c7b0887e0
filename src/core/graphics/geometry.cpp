#include "core/graphics/geometry.h"

#include <cmath>
#include <string>

#include "core/base/messages.h"
#include "core/util/format.h"

namespace rg4 {

double Cross(double a, double b, double c, double d) {
  return a * d - b * c;
}

Solve2x2Result Solve2x2(double a, double b, double c, double d, double e, double f) {
  const double det = Cross(a, b, d, e);
  if (det == 0) return {};
  return {Cross(c, b, f, e) / det, Cross(a, c, d, f) / det, true};
}

IntersectionResult LineIntersection(PointXY p1, PointXY p2, PointXY p3, PointXY p4) {
  const Solve2x2Result s =
      Solve2x2(p2.x - p1.x, p3.x - p4.x, p3.x - p1.x, p2.y - p1.y, p3.y - p4.y, p3.y - p1.y);
  // t = 0 for parallel lines, so the point is p1 then.
  return {{p1.x + s.x * (p2.x - p1.x), p1.y + s.x * (p2.y - p1.y)}, s.ok};
}

bool Between(double v, double a, double b) {
  if ((a <= v && v <= b) || (b <= v && v <= a)) return true;
  return std::fabs(a - b) < 1e-12 && std::fabs(v - b) < 1e-12;
}

IntersectionResult SegmentIntersection(PointXY p1, PointXY p2, PointXY p3, PointXY p4) {
  const PointXY p = LineIntersection(p1, p2, p3, p4).p;
  const bool ok = Between(p.x, p1.x, p2.x) && Between(p.x, p3.x, p4.x) &&
                  Between(p.y, p1.y, p2.y) && Between(p.y, p3.y, p4.y);
  return {p, ok};
}

PointXY RotateAbout(PointXY p, PointXY c, double phi) {
  const PointXY r = RotatePoint(p.x - c.x, p.y - c.y, phi);
  return {c.x + r.x, c.y + r.y};
}

namespace {

ArcCenter ComputeArcCenter(PointXY p1, PointXY p2, double phi) {
  ArcCenter a;
  const double half = std::sin(phi / 2);
  // A full turn (or none) has no defined circle; a non-finite angle neither. The sine of a
  // multiple of π is only nearly 0 in floating point, so "nearly" counts.
  if (std::fabs(half) < 1e-12 || !std::isfinite(half)) {
    AddMessage("Fehler in GetArcCenter (dphi = " + FormatNumber(phi) + " ! ");
    return a;
  }
  const double dx = p2.x - p1.x;
  const double dy = p2.y - p1.y;
  const double d = Hypot(dx, dy);
  const PointXY m{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
  const double g = d / 2 / SafeTan(phi / 2);
  a.radius = std::fabs(d / 2 / half);
  if (d != 0) {
    a.center = {m.x - dy * g / d, m.y + dx * g / d};
  } else {
    AddMessage("GetArcCenter l12=0");
    a.center = m;
  }
  a.a1 = Angle(p1.x - a.center.x, p1.y - a.center.y);
  a.a2 = Angle(p2.x - a.center.x, p2.y - a.center.y);
  a.ok = true;
  return a;
}

}  // namespace

ArcCenter GetArcCenter(PointXY p1, PointXY p2, double phi) {
  ArcCenter a = ComputeArcCenter(p1, p2, phi);
  if (a.ok && phi < 0) std::swap(a.a1, a.a2);
  return a;
}

ArcCenter GetArcCenterPoints(PointXY p1, PointXY p2, double phi) {
  return ComputeArcCenter(p1, p2, phi);
}

bool PointInRect(PointXY p, const RectXY& r) {
  return r.xmin <= p.x && p.x <= r.xmax && r.ymin <= p.y && p.y <= r.ymax;
}

PointXY ClipToRect(PointXY p1, PointXY p2, const RectXY& r, PointXY fallback) {
  const PointXY edges[4][2] = {{{r.xmin, r.ymin}, {r.xmax, r.ymin}},
                               {{r.xmax, r.ymin}, {r.xmax, r.ymax}},
                               {{r.xmin, r.ymax}, {r.xmax, r.ymax}},
                               {{r.xmin, r.ymin}, {r.xmin, r.ymax}}};
  for (const auto& e : edges) {
    const IntersectionResult s = SegmentIntersection(p1, p2, e[0], e[1]);
    if (s.ok) return s.p;
  }
  return fallback;
}

void ClipSegment(PointXY& p1, PointXY& p2, const RectXY& r) {
  const bool a = PointInRect(p1, r);
  const bool b = PointInRect(p2, r);
  if (a && b) return;
  if (a) {
    p2 = ClipToRect(p1, p2, r, p2);
  } else if (b) {
    p1 = ClipToRect(p2, p1, r, p1);
  } else {
    p1 = {};
    p2 = {};
  }
}

}  // namespace rg4
