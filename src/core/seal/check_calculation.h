#pragma once

// The check calculation of the seal case in Design(): over the whole tolerance field it derives
// the min/max of every dimension and every result range, and lists each violated limit in the
// message list. A fatal input sets CalcFatal and ends the run early; results not yet reached
// keep the values of the previous run.
namespace rg4 {

// The warning of a case whose O-ring cross-section belongs to the other O-ring series.
inline constexpr const char* kOtherSeriesMessage = "Warnung: O-Ring aus anderer Reihe";

// Fills SqueezeAdmPct from the admissible-squeeze line of the sealing case (over log10 of
// d2.nom) and ElongationAdmPct (0.5 .. 8, or 0.5 .. 6 from d1.nom = 50 on).
void FillAdmissibleValues();

// Runs the whole check; callers test CalcFatal() afterwards. No file or screen work.
void CheckCalculation();

// Cross-section reduction in % for an elongation x in %.
double CrossSectionReductionPct(double elongationPct);

}  // namespace rg4
