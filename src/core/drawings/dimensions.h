#pragma once

#include <string>

#include "core/seal/design_state.h"

// Dimensions of the section views: extension lines, a dimension line with arrowheads, the
// nominal text and its deviations or fit. Sizes follow the CAD state's DimensionUnit u.
namespace rg4 {

// The three texts of a dimension: nominal, and either the fit designation as the lower text
// (with no upper text) or the formatted deviations.
struct DimensionTexts {
  std::string nominal;
  std::string upper;
  std::string lower;
};
DimensionTexts TextsOf(const disotype& d);
DimensionTexts TextsOf(const toltype& d);

// Between (x1, y1) and (x2, y2) with the dimension line at height yd.
void DimensionHorizontal(double x1, double y1, double x2, double y2, double yd,
                         const DimensionTexts& texts);
// The same turned by 90°: the dimension line at x = xd.
void DimensionVertical(double x1, double y1, double x2, double y2, double xd,
                       const DimensionTexts& texts);

// A filled arrowhead with its tip at (x, y); its body points in direction angleDeg.
void DrawArrowhead(double x, double y, double angleDeg);

}  // namespace rg4
