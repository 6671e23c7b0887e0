#pragma once

// The names of quantities and choices in the result printout, in the printout's language
// (the language's text table by TextLanguage). German texts are OEM text.
namespace rg4 {

struct PrintoutTexts {
  const char* Sign;
  const char* Unit;
  const char* Design;
  const char* Application;
  const char* OuterSealing;
  const char* InnerSealing;
  const char* AxialSealing;
  const char* Static;
  const char* Dynamic;
  const char* Pneumatic;
  const char* Hydraulic;
  const char* InnerPressure;
  const char* OuterPressure;
  const char* BoreDiameter;
  const char* ShaftDiameter;
  const char* GrooveDiameter;
  const char* GrooveWidth;
  const char* GrooveOutsideDiameter;
  const char* GrooveInsideDiameter;
  const char* GrooveDepth;
  const char* GrooveRadius;
  const char* ORing;
  const char* InsideDiameter;
  const char* CrossSection;
  const char* CrossSectionReduction;
  const char* Volume;
  const char* Gap;
  const char* Eccentric;
  const char* SealingFaceDistance;
  const char* GrooveFill;
  const char* Elongation;
  const char* Admissible;
  const char* Compression;
  const char* Squeeze;
  const char* Designation;
  const char* NonStandard;
  const char* ProgramTitle;  // the title of the printout's file heading
  const char* Sheet;         // three characters before the page number of a framed heading
};

const PrintoutTexts& CurrentPrintoutTexts();

}  // namespace rg4
