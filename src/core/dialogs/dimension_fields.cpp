#include "core/dialogs/dimension_fields.h"

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/dialogs/input_dialogs.h"
#include "core/seal/iso_fit.h"
#include "core/seal/oring_series.h"
#include "core/seal/oring_tables.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

double Nom(const FieldRow& r) {
  return FieldLength(r.nom, r.shownNom);
}

void ShowNom(FieldRow& r, double mm) {
  ShowLength(r.nom, r.shownNom, mm);
}

void ShowDeviations(FieldRow& r, double lower, double upper) {
  ShowLength(r.ut, r.shownUt, lower);
  ShowLength(r.ot, r.shownOt, upper);
}

template <typename Dimension>
FieldRow LengthsOf(const Dimension& d) {
  FieldRow r;
  ShowNom(r, d.nom);
  ShowDeviations(r, d.ut, d.ot);
  return r;
}

FieldRow RowOf(const toltype& d) {
  return LengthsOf(d);
}

FieldRow RowOf(const disotype& d) {
  FieldRow r = LengthsOf(d);
  r.iso = d.iso;
  r.hasFit = true;
  return r;
}

template <typename Dimension>
void TakeOverLengths(const FieldRow& r, Dimension& d) {
  d.nom = Nom(r);
  d.ut = FieldLength(r.ut, r.shownUt);
  d.ot = FieldLength(r.ot, r.shownOt);
}

void TakeOverRow(const FieldRow& r, toltype& d) {
  TakeOverLengths(r, d);
}

void TakeOverRow(const FieldRow& r, disotype& d) {
  TakeOverLengths(r, d);
  d.iso = r.iso;
}

// The groove root radius and its deviations follow the cross-section typed so far.
void SetRootRadiusDeviations(DimensionFields& f, const std::string& row) {
  const bool small = Nom(f.row("d2")) <= 2.65;
  f.row(row).ut = small ? "-0.1" : "-0.2";
  f.row(row).ot = small ? "+0.1" : "+0.2";
}

void SetRootRadiusNominal(DimensionFields& f, const std::string& row) {
  ShowNom(f.row(row), RootRadius(Nom(f.row("d2"))));
}

void SetFit(DimensionFields& f, const std::string& row, const char* fit) {
  f.row(row).iso = fit;
  ApplyFitRule(f, row);
}

bool PressRadialDefault(DimensionFields& f, std::string_view b) {
  if (b == "Button_d4") {
    SetFit(f, "d4", "H8");
  } else if (b == "Button_d5") {
    f.row("d5").nom = f.row("d4").nom;
    f.row("d5").shownNom = f.row("d4").shownNom;
    SetFit(f, "d5", "f7");
  } else if (b == "Button_d3") {
    SetFit(f, "d3", "h9");
  } else if (b == "Button_d3z") {
    SetFit(f, "d3z", "H9");
  } else if (b == "Button_b1" || b == "Button_b1z") {
    FieldRow& r = f.row(b == "Button_b1" ? "b1" : "b1z");
    r.ut = "0";
    r.ot = "0.2";
  } else if (b == "Button_r1" || b == "Button_r1z") {
    const std::string row = b == "Button_r1" ? "r1" : "r1z";
    SetRootRadiusDeviations(f, row);
    SetRootRadiusNominal(f, row);
  } else {
    return false;
  }
  return true;
}

bool PressAxialDefault(DimensionFields& f, std::string_view b) {
  if (b == "Button_d7") {
    SetFit(f, "d7", "H11");
  } else if (b == "Button_d8") {
    SetFit(f, "d8", "h11");
  } else if (b == "Button_h1tol") {
    f.row("h").ut = "-0.05";
    f.row("h").ot = "+0.05";
  } else if (b == "Button_h1") {
    // A ratio of the cross-section text, so it holds in either unit.
    f.row("h").nom = FormatNumber(0.77 * ParseReal(f.row("d2").nom));
  } else if (b == "Button_r1tol") {
    SetRootRadiusDeviations(f, "r1");
  } else if (b == "Button_r1") {
    SetRootRadiusNominal(f, "r1");
  } else {
    return false;
  }
  return true;
}

// Bores and housing grooves start the picker on the hole positions.
int FitKindOfRow(const std::string& row) {
  return row == "d4" || row == "d3z" || row == "d7" ? FitKindHole : FitKindShaft;
}

}  // namespace

double FieldLength(const std::string& text, const ShownLength& shown) {
  return !shown.text.empty() && text == shown.text ? shown.mm : ParseLength(text);
}

void ShowLength(std::string& text, ShownLength& shown, double mm) {
  text = FormatLength(mm);
  shown = {text, mm};
}

bool GrooveInShaftGroup(int sealingType) {
  return sealingType == OuterSealing;
}

DimensionFields FillDimensionFields(const DesignState& s) {
  DimensionFields f;
  f.sealingType = s.SealingType;
  f.axial = s.SealingType == AxialSealing;
  f.toleranceClass = s.ToleranceClass >= 0 && s.ToleranceClass <= 2 ? s.ToleranceClass : 0;
  f.rows["d1"] = RowOf(s.d1);
  f.rows["d2"] = RowOf(s.d2);
  f.rows["r1"] = RowOf(s.r1);
  if (f.axial) {
    f.rows["d7"] = RowOf(s.d7);
    f.rows["d8"] = RowOf(s.d8);
    f.rows["h"] = RowOf(s.h);
    ApplyFitRule(f, "d7");
    ApplyFitRule(f, "d8");
  } else {
    f.rows["d4"] = RowOf(s.d4);
    f.rows["d5"] = RowOf(s.d5);
    f.rows["d3"] = RowOf(s.d3);
    f.rows["b1"] = RowOf(s.b1);
    f.rows["d3z"] = RowOf(s.d3);
    f.rows["b1z"] = RowOf(s.b1);
    f.rows["r1z"] = RowOf(s.r1);
    ApplyFitRule(f, "d4");
    ApplyFitRule(f, "d5");
    // Only the visible groove row is evaluated, so a rejected fit is reported once.
    ApplyFitRule(f, GrooveInShaftGroup(f.sealingType) ? "d3" : "d3z");
  }
  ApplyClassRule(f);
  return f;
}

DimensionFields OpenDimensionFields(DesignState& s) {
  s.GrooveDepthDyn = 0;
  s.GrooveDepthStat = 0;
  return FillDimensionFields(s);
}

void TakeOverDimensionFields(const DimensionFields& f, DesignState& s) {
  TakeOverRow(f.row("d1"), s.d1);
  TakeOverRow(f.row("d2"), s.d2);
  s.ToleranceClass = f.toleranceClass;
  if (f.axial) {
    TakeOverRow(f.row("d7"), s.d7);
    TakeOverRow(f.row("d8"), s.d8);
    TakeOverRow(f.row("h"), s.h);
    TakeOverRow(f.row("r1"), s.r1);
    return;
  }
  TakeOverRow(f.row("d4"), s.d4);
  TakeOverRow(f.row("d5"), s.d5);
  const char* z = GrooveInShaftGroup(f.sealingType) ? "" : "z";
  TakeOverRow(f.row(std::string("d3") + z), s.d3);
  TakeOverRow(f.row(std::string("b1") + z), s.b1);
  TakeOverRow(f.row(std::string("r1") + z), s.r1);
}

void ApplyFitRule(DimensionFields& f, const std::string& row) {
  FieldRow& r = f.row(row);
  if (r.iso.empty()) {
    r.locked = false;
    return;
  }
  if (r.iso.size() < 2) return;     // the user is still typing
  std::string designation = r.iso;  // the field keeps the text as typed
  const IsoFitResult fit = IsoFit(Nom(r), designation);
  if (!fit.message.empty()) {
    AddMessage(fit.message);
    f.fitMessage = fit.message;
  } else {
    f.fitMessage.clear();
  }
  ShowDeviations(r, fit.lower_um / 1000, fit.upper_um / 1000);
  r.locked = true;
}

void ApplyNominalRule(DimensionFields& f, const std::string& row) {
  const FieldRow& r = f.row(row);
  if (!r.hasFit || r.iso.size() < 2 || !(ParseLength(r.nom) > 0)) return;
  ApplyFitRule(f, row);
}

void SetClassDeviations(DimensionFields& f, const std::string& row, int toleranceClass) {
  FieldRow& r = f.row(row);
  const double x = Nom(r);
  const double t = row == "d2" ? CrossSectionTolerance(toleranceClass, x)
                               : InsideDiameterTolerance(toleranceClass, x);
  ShowDeviations(r, -t, t);
}

void ApplyClassRule(DimensionFields& f) {
  const bool free = f.toleranceClass == FreeToleranceClass;
  for (const char* row : {"d1", "d2"}) {
    f.row(row).locked = !free;
    if (!free) SetClassDeviations(f, row, f.toleranceClass);
  }
}

bool PressDefault(DimensionFields& f, std::string_view button) {
  return f.axial ? PressAxialDefault(f, button) : PressRadialDefault(f, button);
}

void ToggleUnitSystem(DimensionFields& f, DesignState& s) {
  TakeOverDimensionFields(f, s);
  auto& unit = Config().UnitSystem;
  unit = unit == 0 ? 1 : 0;
  f = FillDimensionFields(s);
}

void PickFitForRow(DimensionFields& f, const std::string& row) {
  FieldRow& r = f.row(row);
  std::string designation = r.iso;
  double nominal = Nom(r);
  Shell().Cancelled = false;
  CurrentInputDialogs().PickTolerance(FitKindOfRow(row), designation, nominal);
  if (Shell().Cancelled) {
    Shell().Cancelled = false;
    return;
  }
  // The nominal goes in before the fit, so the deviations belong to the size shown.
  ShowNom(r, nominal);
  r.iso = designation;
  ApplyFitRule(f, row);
}

void PickTableForFields(DimensionFields& f, int table) {
  TakeOverDimensionFields(f, Design());
  Shell().Cancelled = false;
  PickFromTable(table, true);
  if (Shell().Cancelled) {
    Shell().Cancelled = false;
    return;
  }
  f = FillDimensionFields(Design());
}

void DesignFromDimensions(DimensionFields& f) {
  Shell().Cancelled = false;
  CurrentInputDialogs().EditDesign();
  if (Shell().Cancelled) {
    Shell().Cancelled = false;
    return;
  }
  f = FillDimensionFields(Design());
}

}  // namespace rg4
