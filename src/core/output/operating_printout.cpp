#include "core/output/operating_printout.h"

#include <cstddef>
#include <string>

#include "core/base/configuration.h"
#include "core/base/languages.h"
#include "core/base/printout_texts.h"
#include "core/output/text_frame.h"
#include "core/output/text_output.h"
#include "core/seal/design_state.h"
#include "core/seal/operating_conditions.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// The section's own texts (OEM text), German and English.
struct OperatingTexts {
  const char* Heading;
  const char* Temperature;
  const char* AssemblyTemperature;
  const char* AssemblySymbol;
  const char* Housing;
  const char* Shaft;
  const char* Compound;
  const char* Hardness;
  const char* Swell;
  const char* Pressure;
  const char* PressureSides;
  const char* Model;
  const char* ModelText;
  const char* AdmissibleGap;
  const char* BackupRings;
  const char* NoBackupRing;
  const char* BeyondTable;
  const char* NotComputable;
  const char* GapColumn;
  const char* GapInterpolated;
  const char* GapColumns;
  const char* FaceGrooveExtrusion;
};

constexpr OperatingTexts kGerman = {
    "Betriebsbedingungen",
    "Betriebstemperatur min/max",
    "Montagetemperatur",
    "T mont",
    "Werkstoff Geh\x84use",
    "Werkstoff Welle",
    "Werkstoff O-Ring",
    "H\x84rte O-Ring",
    "Quellung (Volumen)",
    "Druck",
    "Druck von beiden Seiten",
    "Modell",
    "x(T)=x*(1+a*(T-Tmont)), d1 und d2 *(1+dV/100)^(1/3)",
    "Spalt zul",
    "St\x81tzring",
    "kein St\x81tzring n\x94tig",
    "p > Tabelle",
    "nicht berechenbar",
    "Spalte",
    "interpoliert aus",
    "und",
    "keine Extrusionspr\x81"
    "fung: sie gilt nur f\x81r radiale Spalte",
};

constexpr OperatingTexts kEnglish = {
    "Operating conditions",
    "Operating temperature min/max",
    "Assembly temperature",
    "T asm",
    "Material housing",
    "Material shaft",
    "Material O-Ring",
    "Hardness O-Ring",
    "Swell (volume)",
    "Pressure",
    "Pressure from both sides",
    "Model",
    "x(T)=x*(1+a*(T-Tasm)), d1 and d2 *(1+dV/100)^(1/3)",
    "Gap adm",
    "back-up ring",
    "no back-up ring needed",
    "p > table",
    "not computable",
    "column",
    "interpolated from",
    "and",
    "no extrusion check: it covers radial gaps only",
};

bool English() {
  return TextLanguage(Config().Language) == LanguageEnglish;
}

const OperatingTexts& Texts() {
  return English() ? kEnglish : kGerman;
}

constexpr const char* kDegrees =
    "\xF8"
    "C";

std::string LF(double x) {
  return FormatLengthFixed(x, 3, 3);
}
std::string P(double x) {
  return FormatFixed(x, 4, 2);
}
// The framed layout gives a symbol 8 columns and a blank before the unit. A symbol whose " op"
// form would run into the unit ("sq exz op") drops the blanks inside its base symbol there
// ("sqexz op"); tab and HTML output keep it whole.
constexpr std::size_t kFramedSymbolWidth = 8;

std::string Op(const std::string& symbol) {
  std::string op = symbol + " op";
  const int device = TextOut().device;
  if (op.size() <= kFramedSymbolWidth || IsTabDevice(device) || IsHtmlDevice(device)) return op;
  std::string compact;
  for (char c : symbol)
    if (c != ' ') compact += c;
  return compact + " op";
}
// A number inside a text row as the device writes the numbers of its rows: without the padding
// of the columns, and in the tab file with the spreadsheet's decimal separator.
std::string InlineNumber(const std::string& text) {
  const std::string number = TrimBlanks(text);
  return IsTabDevice(TextOut().device) ? SpreadsheetNumber(number) : number;
}
std::string InlineNumber(double x) {
  return InlineNumber(FormatNumber(x));
}
std::string Join(const char* a, const char* b) {
  return std::string(a) + " " + b;
}

void Length(const std::string& name, const std::string& symbol, const OperatingRange& r) {
  WriteRangeRow(name, Op(symbol), LengthUnitText(), LF(r.min), LF(r.max));
}
void Percent(const std::string& name, const std::string& symbol, const OperatingRange& r) {
  WriteRangeRow(name, Op(symbol), "%", P(r.min), P(r.max));
}

// A material's expansion coefficient, and below it where the coefficient comes from (a table
// row by its name in the printout's language).
void Material(const char* name, double alpha, const CoefficientSource& source) {
  WriteValueRow(name, "a", "1e-6/K", FormatNumber(alpha * 1e6));
  // A name typed into the table may be long: the row wraps instead of running off the page.
  WriteTextBlock("  " + (English() ? source.english : source.german));
}

void WriteInputs(const OperatingData& data, bool axial) {
  const OperatingTexts& o = Texts();
  WriteRangeRow(o.Temperature, "T", kDegrees, FormatNumber(data.tempMin),
                FormatNumber(data.tempMax));
  WriteValueRow(o.AssemblyTemperature, o.AssemblySymbol, kDegrees, FormatNumber(data.tempAssembly));
  Material(o.Housing, data.housingAlpha, data.housingSource);
  if (!axial) Material(o.Shaft, data.shaftAlpha, data.shaftSource);
  Material(o.Compound, data.compoundAlpha, data.compoundSource);
  if (data.hardness) WriteValueRow(o.Hardness, "H", "Shore A", FormatNumber(*data.hardness));
  WriteValueRow(o.Swell, "dV", "%", FormatNumber(data.swellPct));
  WriteValueRow(o.Pressure, "p", "bar", FormatNumber(data.pressureBar));
  if (data.pressureSides >= 2) WriteValueRow(o.PressureSides, "", "", "2");
  WriteTextRow(std::string(o.Model) + ": " + o.ModelText);
}

// The operating rows in the order of the assembly rows they stand beside.
void WriteResults(const OperatingOutcome& out, bool axial, bool inner) {
  const auto& t = CurrentPrintoutTexts();
  const OperatingResults& w = out.worst;
  const std::string ecc = t.Eccentric;
  Length(std::string(t.CrossSection) + " incl. QV", "d2", w.D2Qv);
  Percent(t.CrossSectionReduction, "QV", w.QvPct);
  if (!axial) {
    Length(t.Gap, "s", w.Gap);
    Length(Join(t.Gap, t.Eccentric) + ".", "s " + ecc, w.GapEcc);
    Length(t.SealingFaceDistance, "t", w.GrooveDepthInclGap);
    Length(Join(t.SealingFaceDistance, t.Eccentric) + ".", "t " + ecc, w.GrooveDepthInclGapEcc);
  }
  Percent(t.GrooveFill, "gf", w.GrooveFillPct);
  Percent(Join(t.Elongation, t.ORing) + " Di", "el", w.ElongationPct);
  if (inner || axial) Percent(Join(t.Compression, t.ORing) + " Di", "cp", w.CompressionPct);
  const std::string squeeze = t.Squeeze;
  Length(squeeze + " excl. QV", "sq-", w.SqueezeExclQv);
  Percent(squeeze + " excl. QV", "sq-", w.SqueezeExclQvPct);
  Length(squeeze + " incl. QV", "sq", w.Squeeze);
  Percent(squeeze + " incl. QV", "sq", w.SqueezePct);
  if (!axial) {
    Length(Join(t.Squeeze, t.Eccentric) + ".incl. QV", "sq " + ecc, w.SqueezeEcc);
    Percent(Join(t.Squeeze, t.Eccentric) + ".incl. QV", "sq " + ecc, w.SqueezeEccPct);
  }
}

void WriteExtrusion(const OperatingOutcome& out) {
  if (!out.extrusionChecked) return;
  const OperatingTexts& o = Texts();
  const auto& t = CurrentPrintoutTexts();
  WriteValueRow(o.AdmissibleGap, Op(std::string("s ") + t.Admissible), LengthUnitText(),
                out.admissibleGap ? LF(*out.admissibleGap) : o.BeyondTable);
  // Where the limit was read, so that an interpolated value is not taken for a table value.
  if (out.admissibleGap) {
    const AdmissibleGapBasis& b = out.admissibleBasis;
    std::string basis = "  oringext p <= " + InlineNumber(b.rowPressure) + " bar: ";
    if (b.lowerHardness == b.upperHardness) {
      basis += std::string(o.GapColumn) + " " + InlineNumber(b.lowerHardness) + " Shore A";
    } else {
      basis += InlineNumber(out.hardnessUsed) + " Shore A " + o.GapInterpolated + " " +
               InlineNumber(b.lowerHardness) + " " + o.GapColumns + " " +
               InlineNumber(b.upperHardness);
    }
    WriteTextRow(basis);
  }
  // The advice below it, in words.
  std::string advice = o.NoBackupRing;
  if (out.extrusion) {
    advice = std::to_string(out.backupRings) + "x " + o.BackupRings;
    if (out.backupGrooveWidth)
      advice += ", b1 " + InlineNumber(LF(*out.backupGrooveWidth)) + " " + LengthUnitText();
  }
  WriteTextRow("  " + advice);
}

}  // namespace

void WriteOperatingRows() {
  const DesignState& d = Design();
  const OperatingData* data = CurrentOperatingData();
  if (data == nullptr) return;
  const bool axial = d.SealingType == AxialSealing;
  const bool inner = d.SealingType == InnerSealing;
  const OperatingTexts& o = Texts();
  WriteValueRow(o.Heading, "", "", "");
  WriteInputs(*data, axial);
  const OperatingOutcome& out = CurrentOperatingOutcome();
  if (!out.evaluated) {
    WriteValueRow(o.Heading, "", "", o.NotComputable);
    return;
  }
  WriteResults(out, axial, inner);
  // A face groove has no radial gap to be pressed into: the pressure is named, the reason why
  // nothing is held against it stands where the admissible gap would.
  if (axial && data->pressureBar > 0) WriteTextRow(std::string("  ") + o.FaceGrooveExtrusion);
  WriteExtrusion(out);
}

}  // namespace rg4
