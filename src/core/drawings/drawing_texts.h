#pragma once

#include <string>

// The lines of words the drawings compose from the language tables (AppTexts).
namespace rg4 {

// The sealing-type text, for axial sealing followed by ", " and the pressure side.
std::string SealingTypeLine();
// The motion text, ", " and the medium text.
std::string MotionMediumLine();
// "zul Verpressung": the title of the squeeze diagram and its view.
std::string AdmissibleSqueezeText();

}  // namespace rg4
