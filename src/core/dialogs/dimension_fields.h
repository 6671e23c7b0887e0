#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/seal/design_state.h"

// The dimension dialogs without their widgets: the texts of every row of fields, how they are
// filled from and taken over into the seal case, and what each field change and button does to
// them. The forms only mirror these texts and lock flags.
namespace rg4 {

// A field text together with the millimetres it was filled from. While the text is still the
// one filled in, it stands for exactly that value: the texts round (four decimals of an inch are
// 0.00254 mm), the design must not.
struct ShownLength {
  std::string text;
  double mm = 0;
};

// One row of a toleranced dimension as the user sees it (display texts in the current unit).
struct FieldRow {
  std::string nom, ut, ot;
  std::string iso;  // fit text; only rows with hasFit show one
  bool hasFit = false;
  bool locked = false;                     // the deviation fields are read-only
  ShownLength shownNom, shownUt, shownOt;  // what nom, ut and ot were filled from
};

// The value of a field in millimetres: exact while its text is as filled, else the text read
// by ParseLength.
double FieldLength(const std::string& text, const ShownLength& shown);
// Fills a field with mm in the current unit and remembers the exact value.
void ShowLength(std::string& text, ShownLength& shown, double mm);

// Rows by the names the forms give them: radial "d4", "d5", "d3", "b1", "r1" (groove rows of
// the shaft group), "d3z", "b1z", "r1z" (groove rows of the housing group), "d1", "d2"; axial
// "d7", "d8", "h", "r1", "d1", "d2".
struct DimensionFields {
  bool axial = false;
  int sealingType = OuterSealing;
  std::map<std::string, FieldRow> rows;
  int toleranceClass = 0;  // 0 "A", 1 "B", 2 ".." (deviations typed freely)
  std::string fitMessage;  // OEM text of the last fit the tolerance system rejected

  FieldRow& row(const std::string& name) { return rows.at(name); }
  const FieldRow& row(const std::string& name) const { return rows.at(name); }
};

inline constexpr int FreeToleranceClass = 2;

// The groove rows of an outer seal sit in the piston (shaft group), of an inner seal in the
// housing group.
bool GrooveInShaftGroup(int sealingType);

// What the dialog does when it shows: the table groove depths are dropped, every row is filled
// and the fit and class rules run as the field changes would.
DimensionFields OpenDimensionFields(DesignState& s);
DimensionFields FillDimensionFields(const DesignState& s);
// Every text through ParseLength (nonsense reads 0); radial groove rows from the visible group.
void TakeOverDimensionFields(const DimensionFields& f, DesignState& s);

// A changed fit text: empty unlocks the deviations, two or more characters fill and lock them,
// one character changes nothing.
void ApplyFitRule(DimensionFields& f, const std::string& row);
// A changed nominal of a row that shows a complete fit: the deviations follow the new size
// (H8 is 0/+0.027 at 15 mm, 0/+0.039 at 50 mm). A nominal that does not read as a size yet
// changes nothing.
void ApplyNominalRule(DimensionFields& f, const std::string& row);
// A changed O-ring nominal or class: ".." unlocks d1 and d2 deviations, "A" and "B" set and
// lock them.
void ApplyClassRule(DimensionFields& f);
// The hidden "<A" / "<B" buttons: deviations of "d1" or "d2" from class 0 or 1.
void SetClassDeviations(DimensionFields& f, const std::string& row, int toleranceClass);

// A "<" default button by its object name ("Button_d4", "Button_r1z", "Button_h1tol" ...).
// False for a name the dialog does not have.
bool PressDefault(DimensionFields& f, std::string_view button);

// "mm <--> inch": take over, switch the unit, fill again. Fields the user did not change keep
// their exact millimetres, so switching back and forth never changes the design.
void ToggleUnitSystem(DimensionFields& f, DesignState& s);
// ".." beside a fit: the tolerance picker for that row.
void PickFitForRow(DimensionFields& f, const std::string& row);
// An O-ring table button: take over into Design(), pick from table no, fill again unless
// cancelled.
void PickTableForFields(DimensionFields& f, int table);
// The design button: the design dialog on Design(); its result is filled in unless cancelled.
void DesignFromDimensions(DimensionFields& f);

}  // namespace rg4
