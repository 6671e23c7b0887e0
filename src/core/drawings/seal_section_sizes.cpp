#include <algorithm>
#include <cmath>

#include "core/base/configuration.h"
#include "core/drawings/seal_section.h"

namespace rg4 {

namespace {

bool Positive(double v) {
  return v > 0 && std::isfinite(v);
}

double OrOne(double v) {
  v = std::fabs(v);
  return Positive(v) ? v : 1;
}

}  // namespace

RadialSizes RadialSectionSizes(const DesignState& d) {
  RadialSizes s;
  s.c = std::max(0.6 * d.d4.nom, 4 * d.b1.nom);
  s.E = std::max(1.3 * d.d4.nom, d.d4.nom + 2 * d.d2.nom);
  s.f = 0.8 * s.c;
  s.g = 0.07 * std::max(s.E, s.c);
  s.l = std::max(0.3 * d.d2.nom, 0.05 * d.d5.nom);
  return s;
}

AxialSizes AxialSectionSizes(const DesignState& d) {
  AxialSizes s;
  s.s1 = std::max(d.d2.nom, 0.05 * d.d7.nom);
  s.s2 = std::max(2.5 * d.d2.nom, 0.1 * d.d7.nom);
  s.W = d.d7.nom + 2 * d.d2.nom;
  s.g = 0.07 * std::max(s.s2, s.W);
  return s;
}

ORingShape RadialORingShape(const DesignState& d) {
  ORingShape o;
  const double d1 = d.d1.nom, d2 = d.d2.nom, d3 = d.d3.nom, d4 = d.d4.nom, d5 = d.d5.nom;
  const double dMin = d.D2Qv.min;
  const double dMean = (d.D2Qv.min + d.D2Qv.max) / 2;
  const bool outer = d.SealingType != InnerSealing;
  // The radial room of the groove, between groove root and counter surface.
  const double root = d3 / 2;
  const double counter = outer ? d4 / 2 : d5 / 2;
  const double room = outer ? d4 - d3 : d3 - d5;

  if (2 * d2 > room) {
    // Squeezed: an ellipse filling the room, of the reduced cross-section's area, at most as
    // long as the groove is wide.
    o.ellipse = true;
    o.a = room / 4;
    o.b = std::min(2 * dMean * dMean / room, d.b1.nom) / 2;
    o.x = (outer ? d4 + d3 : d3 + d5) / 4;
  } else {
    o.a = o.b = dMin / 2;
    if (outer && d3 > d1) {
      o.x = d3 / 2 + dMin / 2;  // stretched onto the groove root
    } else if (outer && d1 + 2 * d2 > d4) {
      o.x = d4 / 2 - dMin / 2;  // pressed against the bore
    } else {
      // Neither squeezed nor clamped: the ring lies at its own inside diameter, held within
      // the groove between groove root and counter surface (shaft or bore). A ring larger
      // than its room is centred in it.
      const double lo = std::min(root, counter) + dMin / 2;
      const double hi = std::max(root, counter) - dMin / 2;
      o.x = lo <= hi ? std::clamp(d1 / 2 + dMin / 2, lo, hi) : (lo + hi) / 2;
    }
  }
  o.drawable = Positive(o.a) && Positive(o.b) && std::isfinite(o.x);
  return o;
}

ORingShape AxialORingShape(const DesignState& d) {
  ORingShape o;
  const double d1 = d.d1.nom, d2 = d.d2.nom, h = d.h.nom, d7 = d.d7.nom, d8 = d.d8.nom;
  // The radial width of a face groove; b1 carries it only as a calculated range.
  const double width = (d7 - d8) / 2;
  const double w = d2 <= h ? d2 : std::min(d2 * d2 / h, width);
  const double t = std::min(d2, h);
  if (d8 > d1) {
    o.x = d8 / 2 + w / 2;
  } else if (d1 + 2 * w <= d7) {
    o.x = d1 / 2 + w / 2;
  } else {
    o.x = d7 / 2 - w / 2;
  }
  o.ellipse = true;
  o.a = w / 2;
  o.b = t / 2;
  o.drawable = Positive(o.a) && Positive(o.b) && std::isfinite(o.x);
  return o;
}

RectXY SectionExtents(const DesignState& d) {
  const double factor = Config().DimensionSizeFactor;
  if (d.SealingType == AxialSealing) {
    const AxialSizes s = AxialSectionSizes(d);
    const double u = s.W / 100 * factor;
    const double h = d.h.nom;
    const double x = s.W / 2 + 1.5 * s.g + u;
    return {-x, std::min(h / 2 - s.s2, -s.s2 - 2.5 * s.g - u), x, h / 2 + 1.2 * s.s1};
  }
  const RadialSizes s = RadialSectionSizes(d);
  const double u = d.d4.nom / 80 * factor;
  const double x = std::max(s.E / 2 + 1.5 * s.g + u, d.d3.nom / 2);
  // The break symbol bulges up to 0.15 of the half shaft width above the shaft's end.
  const double top = std::max(s.c / 2, s.f / 2 + 0.15 * d.d5.nom / 2);
  return {-x, -s.c / 2 - 4 * s.g - u, x, top};
}

ViewExtents SectionViewExtents(const DesignState& d) {
  if (d.SealingType == AxialSealing) {
    return {OrOne(0.8 * d.d7.nom), OrOne(0.5 * std::max(d.h.nom, 0.1 * d.d7.nom))};
  }
  const double d4 = d.d4.nom;
  return {OrOne(0.5 * std::max(1.6 * d4, d4 + 5 * d.b1.nom)),
          OrOne(0.5 * std::max(1.3 * d4, d4 + 2 * d.d2.nom))};
}

}  // namespace rg4
