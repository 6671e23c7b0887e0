#include "core/app/operating_fields.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/app/operating_block.h"
#include "core/base/configuration.h"
#include "core/base/languages.h"
#include "core/base/local_texts.h"
#include "core/config/user_tables.h"
#include "core/seal/check_steps.h"
#include "core/seal/operating_conditions.h"
#include "core/tables/operating_tables.h"
#include "core/util/format.h"
#include "core/util/number_text.h"
#include "core/util/oem.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

// Coefficients are shown as the tables hold them.
constexpr double kMicro = 1e-6;

// A number as the file writes it (up to 10 significant digits), with the configured separator:
// the fields and the coefficients the material lists show speak the same number format.
std::string Shown(const std::optional<double>& v, double scale = 1) {
  if (!v) return "";
  std::string text = OperatingNumber(*v / scale);
  if (Config().DecimalSeparator == 2) text = PointToComma(text);
  return text;
}

std::string MetalCaption(const MetalRow& m) {
  return m.code + "  " + OemToDisplay(LocalName(m)) + ", " + Shown(m.alpha, kMicro);
}

std::string CompoundCaption(const CompoundRow& c) {
  std::string caption = c.code + "  " + OemToDisplay(LocalName(c));
  if (c.alpha) caption += ", " + Shown(c.alpha, kMicro);
  return caption;
}

// The code as chosen; the case's own spelling while it names the same material.
std::string ChosenCode(const std::string& chosen, const std::string& shown) {
  return UpperAscii(chosen) == UpperAscii(shown) ? shown : chosen;
}

void AddMissingCode(std::vector<MaterialChoice>& list, const std::string& code) {
  if (code.empty() || MaterialIndex(list, code) > 0) return;
  list.push_back({code, code});
}

// One number field: blank is not set; the text it was filled with keeps the exact value.
bool ReadNumber(const std::string& text, const std::optional<double>& shown, double scale,
                const char* name, std::optional<double>& out, std::string& error) {
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty()) {
    out.reset();
    return true;
  }
  if (trimmed == TrimBlanks(Shown(shown, scale))) {
    out = shown;
    return true;
  }
  const std::optional<double> v = ReadReal(trimmed);
  if (!v || !std::isfinite(*v)) {
    error = std::string(ByLanguage("Keine Zahl im Feld \"", "Not a number in the field \"")) +
            name + "\": \"" + trimmed + "\"";
    return false;
  }
  out = *v * scale;
  return true;
}

}  // namespace

int MaterialIndex(const std::vector<MaterialChoice>& list, const std::string& code) {
  for (std::size_t i = 1; i < list.size(); ++i)
    if (UpperAscii(list[i].code) == UpperAscii(code)) return static_cast<int>(i);
  return 0;
}

OperatingFields FillOperatingFields(const OperatingInputs& in, int sealingType) {
  OperatingFields f;
  f.shown = in;
  f.shaftUsed = !check::IsAxial(sealingType);
  f.tempMin = Shown(in.TempMin);
  f.tempMax = Shown(in.TempMax);
  f.tempAssembly = Shown(in.TempAssembly);
  f.housing = in.Housing;
  f.shaft = in.Shaft;
  f.compound = in.Compound;
  f.housingAlpha = Shown(in.HousingAlpha, kMicro);
  f.shaftAlpha = Shown(in.ShaftAlpha, kMicro);
  f.compoundAlpha = Shown(in.CompoundAlpha, kMicro);
  f.hardness = Shown(in.Hardness);
  f.swell = Shown(in.Swell);
  f.pressure = Shown(in.Pressure);
  f.bothSides = in.PressureSides && *in.PressureSides >= 2;

  const OperatingTables tables =
      ReadOperatingTables(NormalizeFolder(Config().DbfDir), ShippedTableFolder());
  const std::string none = ByLanguage("(keiner)", "(none)");
  f.metals.push_back({"", none});
  for (const MetalRow& m : tables.metals) f.metals.push_back({m.code, MetalCaption(m)});
  f.compounds.push_back({"", none});
  for (const CompoundRow& c : tables.compounds) f.compounds.push_back({c.code, CompoundCaption(c)});
  AddMissingCode(f.metals, in.Housing);
  AddMissingCode(f.metals, in.Shaft);
  AddMissingCode(f.compounds, in.Compound);
  return f;
}

bool ReadOperatingFields(const OperatingFields& f, OperatingInputs& in, std::string& error) {
  const OperatingInputs& s = f.shown;
  in = OperatingInputs{};
  in.UnknownKeys = s.UnknownKeys;
  const bool ok =
      ReadNumber(f.tempMin, s.TempMin, 1, "T min", in.TempMin, error) &&
      ReadNumber(f.tempMax, s.TempMax, 1, "T max", in.TempMax, error) &&
      ReadNumber(f.tempAssembly, s.TempAssembly, 1, ByLanguage("T Montage", "T assembly"),
                 in.TempAssembly, error) &&
      ReadNumber(f.housingAlpha, s.HousingAlpha, kMicro,
                 ByLanguage("\xCE\xB1 Geh\xC3\xA4use", "\xCE\xB1 housing"), in.HousingAlpha,
                 error) &&
      ReadNumber(f.shaftAlpha, s.ShaftAlpha, kMicro, ByLanguage("\xCE\xB1 Welle", "\xCE\xB1 shaft"),
                 in.ShaftAlpha, error) &&
      ReadNumber(f.compoundAlpha, s.CompoundAlpha, kMicro,
                 ByLanguage("\xCE\xB1 Werkstoff", "\xCE\xB1 compound"), in.CompoundAlpha, error) &&
      ReadNumber(f.hardness, s.Hardness, 1, ByLanguage("H\xC3\xA4rte", "Hardness"), in.Hardness,
                 error) &&
      ReadNumber(f.swell, s.Swell, 1, ByLanguage("Quellung", "Swell"), in.Swell, error) &&
      ReadNumber(f.pressure, s.Pressure, 1, ByLanguage("Druck", "Pressure"), in.Pressure, error);
  if (!ok) return false;
  in.Housing = ChosenCode(f.housing, s.Housing);
  in.Compound = ChosenCode(f.compound, s.Compound);
  if (f.shaftUsed) {
    in.Shaft = ChosenCode(f.shaft, s.Shaft);
  } else {
    // A face groove has no shaft: what the case held stays, untouched and unused.
    in.Shaft = s.Shaft;
    in.ShaftAlpha = s.ShaftAlpha;
  }
  // One side is the default: the key is written only for both sides, or when the file had it.
  if (f.bothSides) {
    in.PressureSides = 2;
  } else if (s.PressureSides) {
    in.PressureSides = 1;
  }
  return true;
}

namespace {

// What the dialog refuses before the tables are asked, named by its fields rather than by the
// data file's keys; "" when the fields are sound so far.
std::string FieldProblem(const OperatingInputs& in) {
  const double assembly = in.TempAssembly.value_or(DefaultAssemblyTemperature);
  const double low = in.TempMin.value_or(assembly);
  const double high = in.TempMax.value_or(assembly);
  if (low > high)
    return std::string(ByLanguage("T min (Betrieb) ", "T min (operation) ")) + Shown(low) +
           ByLanguage(
               " liegt \xC3\xBC"
               "ber T max (Betrieb) ",
               " lies above T max (operation) ") +
           Shown(high) +
           ByLanguage(" (ein leeres Feld gilt als T Montage)",
                      " (an empty field counts as T assembly)");
  if (in.Swell && *in.Swell <= -100)
    return ByLanguage("Quellung (Volumen) von -100 % oder weniger ist nicht m\xC3\xB6glich",
                      "A swell (volume) of -100 % or less is impossible");
  if (in.Pressure && *in.Pressure < 0)
    return ByLanguage("Druck unter 0 bar", "Pressure below 0 bar");
  return "";
}

}  // namespace

bool CheckOperatingFields(const OperatingFields& f, int sealingType, std::string& error) {
  OperatingInputs in;
  if (!ReadOperatingFields(f, in, error)) return false;
  if (!in.Any()) return true;
  const std::string heading = ByLanguage("Betriebsbedingungen: ", "Operating conditions: ");
  if (std::string problem = FieldProblem(in); !problem.empty()) {
    error = heading + problem;
    return false;
  }
  std::string reason;
  if (ResolveOperatingData(in, sealingType, reason) != nullptr) return true;
  // A compound whose table row has no expansion, over a temperature range: the inputs resolve as
  // soon as a coefficient is typed, which the message asks for in the dialog's words.
  OperatingInputs typed = in;
  typed.CompoundAlpha = 1e-4;
  std::string ignored;
  if (!in.CompoundAlpha && !in.Compound.empty() &&
      ResolveOperatingData(typed, sealingType, ignored) != nullptr) {
    error = heading +
            ByLanguage("Die Tabelle hat f\xC3\xBCr den O-Ring-Werkstoff ",
                       "The table has no expansion coefficient for the compound ") +
            in.Compound +
            ByLanguage(" keinen Ausdehnungskoeffizienten: bitte alpha eintragen (10^-6/K)",
                       ": please type its alpha (10^-6/K)");
    return false;
  }
  error = heading + OemToDisplay(reason);
  return false;
}

void TakeOverOperatingFields(const OperatingFields& f) {
  OperatingInputs in;
  std::string error;
  if (ReadOperatingFields(f, in, error)) CaseOperating() = in;
}

}  // namespace rg4
