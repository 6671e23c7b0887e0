#pragma once

#include <string>

// The one seal case the program works on, with every result the check calculation derives.
// Lengths are millimetres, volumes cubic millimetres, relative values per cent numbers.
namespace rg4 {

// A diameter with an optional ISO 286 fit designation.
struct disotype {
  double nom = 0;   // nominal size
  double ut = 0;    // lower deviation, signed
  double ot = 0;    // upper deviation, signed
  double min = 0;   // nom + ut, derived by the check calculation
  double max = 0;   // nom + ot, derived
  std::string iso;  // e.g. "H8"; empty when the deviations were typed
};

// A toleranced dimension without fit designation.
struct toltype {
  double nom = 0;
  double ut = 0;
  double ot = 0;
  double min = 0;
  double max = 0;
};

// A result range. min is the value from the "min" extremes, not necessarily the smaller number.
struct minmaxtype {
  double min = 0;
  double max = 0;
};

enum SealingTypeValue { OuterSealing = 0, InnerSealing = 1, AxialSealing = 2 };
enum MotionTypeValue { Static = 0, Dynamic = 1 };
enum MediumTypeValue { Pneumatic = 0, Hydraulic = 1 };
enum PressureSideValue { InnerPressure = 0, OuterPressure = 1 };

// Length limits of the drawing texts.
inline constexpr std::size_t DrawingNameMax = 25;
inline constexpr std::size_t DrawingName2Max = 30;
inline constexpr std::size_t DrawingNumberMax = 18;
inline constexpr std::size_t DrawingHeaderMax = 65;
inline constexpr std::size_t DrawingRemarkMax = 65;

struct DesignState {
  // Dimensions.
  toltype d1{11.89, -0.19, 0.19};
  toltype d2{1.78, -0.08, 0.08};
  disotype d3{12.2, 0, 0, 0, 0, "h9"};
  disotype d4{15, 0, 0, 0, 0, "H8"};
  disotype d5{15, 0, 0, 0, 0, "f7"};
  disotype d7{20, 0, 0, 0, 0, ""};
  disotype d8{15, 0, 0, 0, 0, ""};
  toltype b1{2.4, 0, 0.2};
  toltype r1{0.3, -0.1, 0.1};
  toltype h{2.5, 0, 0};
  toltype b4{2.5, 0, 0};

  // Selections (stored as the item index of their list).
  int SealingType = OuterSealing;
  int MotionType = Static;
  int MediumType = Pneumatic;
  int PressureSide = InnerPressure;
  int ORingSeries = 0;
  int ToleranceClass = 0;

  // Groove depths taken over from the cross-section table.
  double GrooveDepthDyn = 0;
  double GrooveDepthStat = 0;

  // Drawing title texts (OEM text).
  std::string DrawingName;
  std::string DrawingName2;
  std::string DrawingNumber;
  std::string DrawingHeader;
  std::string DrawingRemark1;
  std::string DrawingRemark2;

  // Results of the check calculation.
  minmaxtype Gap;
  minmaxtype GapEcc;
  minmaxtype GrooveDepthInclGap;
  minmaxtype GrooveDepthInclGapEcc;
  minmaxtype Volume;
  minmaxtype D2Qv;
  minmaxtype QvLoss;
  minmaxtype QvPct;
  minmaxtype Squeeze;
  minmaxtype SqueezePct;
  minmaxtype SqueezeEcc;
  minmaxtype SqueezeEccPct;
  minmaxtype SqueezeExclQv;
  minmaxtype SqueezeExclQvPct;
  minmaxtype SqueezeAdmPct;
  minmaxtype GrooveFillPct;
  minmaxtype ElongationPct;
  minmaxtype ElongationAdmPct;
  minmaxtype CompressionPct;
};

DesignState& Design();
// Sets every field to its start value.
void ResetDesignState();

}  // namespace rg4
