#include "core/drawings/dimensions.h"

#include <algorithm>
#include <cmath>

#include "core/base/configuration.h"
#include "core/cad/cad_code.h"
#include "core/seal/numeric.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

constexpr const char* kPlusMinus = "\xF1";  // ± (OEM text)

// The text width factor the nominal text is laid out with: the screen's own on the graphics
// window, the CAD files' elsewhere.
double LayoutWidthFactor() {
  return Cad().target == CadTarget::Screen ? Config().GraphicsTextWidthFactor
                                           : Config().CadTextWidthFactor;
}

// Places of the deviation texts, as offsets across the dimension line (in units of u) and one
// position along it.
struct DeviationPlaces {
  double lower = 0.5;
  double upper = 2.5;
  double both = 1.25;
};

// Writes the deviation column; put(across, text) places a text at `across` units of u.
template <class Put>
void WriteDeviations(const DimensionTexts& t, Put put) {
  const DeviationPlaces at;
  const bool hasUpper = !t.upper.empty();
  const bool hasLower = !t.lower.empty();
  if (hasLower && !hasUpper) {
    put(at.lower, t.lower);
  } else if (hasUpper && !hasLower) {
    put(at.upper, t.upper);
  } else if (hasUpper && hasLower) {
    const double upper = ParseReal(t.upper);
    const double lower = ParseReal(t.lower);
    if (upper == -lower && upper != 0) {
      put(at.both, kPlusMinus + t.upper);
      return;
    }
    // Zero deviations are not written; positive ones get their sign.
    const struct {
      double value;
      const std::string& text;
      double across;
    } parts[] = {{lower, t.lower, at.lower}, {upper, t.upper, at.upper}};
    for (const auto& p : parts) {
      if (p.value < 0) put(p.across, p.text);
      if (p.value > 0) put(p.across, "+" + p.text);
    }
  }
}

// Length of the nominal text and of the longer deviation text.
struct TextLengths {
  double n;
  double m;
};
TextLengths LengthsOf(const DimensionTexts& t) {
  return {static_cast<double>(t.nominal.size()),
          static_cast<double>(std::max(t.upper.size(), t.lower.size()))};
}

}  // namespace

DimensionTexts TextsOf(const disotype& d) {
  if (!d.iso.empty()) return {FormatLength(d.nom), "", d.iso};
  return {FormatLength(d.nom), FormatLength(d.ot), FormatLength(d.ut)};
}

DimensionTexts TextsOf(const toltype& d) {
  return {FormatLength(d.nom), FormatLength(d.ot), FormatLength(d.ut)};
}

void DrawArrowhead(double x, double y, double angleDeg) {
  const double l = 3.5 * DimensionUnit();
  auto end = [&](double deg) {
    const double r = DegToRad(deg);
    return PointXY{x + l * std::cos(r), y + l * std::sin(r)};
  };
  const PointXY p1 = end(angleDeg + 10);
  const PointXY p2 = end(angleDeg - 10);
  const PointXY p3 = end(angleDeg);
  CadSolid(x, y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
  CadLine(x, y, p3.x, p3.y);
}

void DimensionHorizontal(double x1, double y1, double x2, double y2, double yd,
                         const DimensionTexts& texts) {
  const double u = DimensionUnit();
  CadSetLayer(3);
  const double reach = y1 > yd ? yd - u : yd + u;
  CadLine(x1, y1, x1, reach);
  CadLine(x2, y2, x2, reach);
  if (x1 > x2) std::swap(x1, x2);
  // Short dimensions get their arrows outside, pointing inward.
  if (x2 - x1 <= 10 * u) std::swap(x1, x2);

  const TextLengths len = LengthsOf(texts);
  CadSetTextStyle(2, 0, 3.5 * u, 2.5 * u);
  double c = Cad().textWidthFactor;
  const double x =
      (x1 + x2) / 2 -
      (len.n * 2.5 * LayoutWidthFactor() * u * 1.2 + (len.m + 1) * 1.8 * c * u * 1.1) / 2;
  CadPutText(x, yd + u, texts.nominal);
  CadSetTextStyle(2, 0, 2.5 * u, 1.8 * u);
  c = Cad().textWidthFactor;
  const double xDev = x + (len.n + 1) * 2.5 * c * u * 1.2;
  WriteDeviations(
      texts, [&](double across, const std::string& t) { CadPutText(xDev, yd + across * u, t); });

  CadLine(x1, yd, x2, yd);
  DrawArrowhead(x1, yd, 0);
  DrawArrowhead(x2, yd, 180);
}

void DimensionVertical(double x1, double y1, double x2, double y2, double xd,
                       const DimensionTexts& texts) {
  const double u = DimensionUnit();
  CadSetLayer(3);
  const double reach = x1 > xd ? xd - u : xd + u;
  CadLine(x1, y1, reach, y1);
  CadLine(x2, y2, reach, y2);
  if (y1 > y2) std::swap(y1, y2);
  if (y2 - y1 <= 10 * u) std::swap(y1, y2);

  const TextLengths len = LengthsOf(texts);
  CadSetTextStyle(2, 90, 3.5 * u, 2.5 * u);
  double c = Cad().textWidthFactor;
  const double y =
      (y1 + y2) / 2 - (len.n * 2.5 * c * u * 1.2 + (len.m + 1) * 1.8 * c * u * 1.1) / 2;
  CadPutText(xd - u, y, texts.nominal);
  CadSetTextStyle(2, 90, 2.5 * u, 1.8 * u);
  c = Cad().textWidthFactor;
  const double yDev = y + (len.n + 1) * 2.5 * c * u * 1.2;
  WriteDeviations(
      texts, [&](double across, const std::string& t) { CadPutText(xd - across * u, yDev, t); });

  CadLine(xd, y1, xd, y2);
  DrawArrowhead(xd, y1, 90);
  DrawArrowhead(xd, y2, 270);
}

}  // namespace rg4
