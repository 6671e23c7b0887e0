#pragma once

#include <string>
#include <vector>

#include "core/seal/operating_inputs.h"

// The operating conditions dialog without its widgets: the texts of its fields, the material
// lists it offers, the check on OK and the take-over into the case. A blank field is a key that
// is not set; a field whose text is still the one it was filled with keeps its exact value.
namespace rg4 {

// One entry of a material list: the code stored in the case file and the caption shown.
struct MaterialChoice {
  std::string code;     // "" for "none"
  std::string caption;  // display text in the language, e.g. "AL  Aluminium alloy (6061), 23.6"
};

struct OperatingFields {
  // Temperatures in °C, coefficients in 10^-6/K (as the tables hold them), hardness in Shore A,
  // swell in volume %, pressure in bar; display texts, blank: not set.
  std::string tempMin, tempMax, tempAssembly;
  std::string housing, shaft, compound;  // codes; "" none
  std::string housingAlpha, shaftAlpha, compoundAlpha;
  std::string hardness, swell, pressure;
  bool bothSides = false;                 // pressure from both sides (two back-up rings)
  bool shaftUsed = true;                  // a face groove has no shaft: its fields are ignored
  std::vector<MaterialChoice> metals;     // first entry: none
  std::vector<MaterialChoice> compounds;  // first entry: none
  OperatingInputs shown;                  // the inputs the fields were filled from
};

// The fields of inputs for a case of sealingType, with the material lists of the table folder
// (DbfDir, the shipped tables for what it lacks). A code the lists lack is added to them, so
// that an unchanged dialog keeps it.
OperatingFields FillOperatingFields(const OperatingInputs& inputs, int sealingType);

// The list index of code, compared as the tables compare codes (case-blind); 0, "none", when
// absent.
int MaterialIndex(const std::vector<MaterialChoice>& list, const std::string& code);

// The texts read back into inputs (unknown keys of the shown inputs kept). False with the
// reason (display text naming the field) when a text is no number.
bool ReadOperatingFields(const OperatingFields& f, OperatingInputs& inputs, std::string& error);

// OK: the fields read and resolved against the tables as a loaded file would be. False with the
// reason (display text) when the dialog must stay open.
bool CheckOperatingFields(const OperatingFields& f, int sealingType, std::string& error);

// Takes checked fields over into CaseOperating().
void TakeOverOperatingFields(const OperatingFields& f);

}  // namespace rg4
