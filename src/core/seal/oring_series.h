#pragma once

#include <string>
#include <vector>

// O-ring knowledge that is not part of the check: tolerances of cross-section and inside
// diameter by tolerance class, the groove root radius, and the cross-sections recommended for a
// main diameter in each O-ring series.
namespace rg4 {

// ± tolerance of the cross-section d2 (mm) for tolerance class 0 (A) or 1 (B); any other class
// gets only the rows common to both (0.10 from 3.15 mm down).
double CrossSectionTolerance(int toleranceClass, double d2);

// ± tolerance of the inside diameter d1 (mm): class 0 from the class A table (0 outside it),
// every other class by the class B formula.
double InsideDiameterTolerance(int toleranceClass, double d1);

// Recommended groove root radius for a cross-section (mm).
double RootRadius(double d2);
// ± tolerance of a root radius (mm).
double RootRadiusTolerance(double r);

// True when the O-ring lies on the inner part: inner sealing, or axial sealing with outer
// pressure. The diameter the recommendations are chosen by is then d5 or d8, else d4 or d7.
bool IsInnerPosition(int sealingType, int pressureSide);

// The series (0: ISO 3601-1, 1: ISO 3601-1 A / DIN 3771) whose cross-sections hold d2, or -1
// for a cross-section of neither.
int SeriesOfCrossSection(double d2);
// True when d2 is a cross-section of the other of the two series than series (0 or 1); a
// cross-section of neither, or the all-sizes series 2, is never "other".
bool FromOtherSeries(int series, double d2);

// Cross-section texts ("1.78") of series 0 or 1 whose open diameter range holds x (mm), in table
// order; series 2 offers allCrossSections unfiltered; any other series nothing.
std::vector<std::string> RecommendedCrossSections(int series, int sealingType, int pressureSide,
                                                  double x,
                                                  const std::vector<std::string>& allCrossSections);

// The same with the cross-sections of series 2 read through the table access (oring_tables.h).
std::vector<std::string> RecommendedCrossSections(int series, int sealingType, int pressureSide,
                                                  double x);

}  // namespace rg4
