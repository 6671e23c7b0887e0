#include "core/output/result_printout.h"

#include <string>

#include "core/base/identity.h"
#include "core/base/messages.h"
#include "core/base/printout_texts.h"
#include "core/base/shell_state.h"
#include "core/output/explanations.h"
#include "core/output/message_section.h"
#include "core/output/operating_printout.h"
#include "core/output/text_devices.h"
#include "core/output/text_frame.h"
#include "core/output/text_output.h"
#include "core/seal/design_state.h"
#include "core/seal/oring_designation.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

std::string L(double x) {
  return FormatLength(x);
}
std::string LF(double x) {
  return FormatLengthFixed(x, 3, 3);
}
std::string P(double x) {
  return FormatFixed(x, 4, 2);
}
std::string T(const toltype& t) {
  return FormatTolerance(t.ot, t.ut);
}

std::string Join(const char* a, const char* b) {
  return std::string(a) + " " + b;
}

// Nominal size with fit, tolerance and limits of a diameter.
void WriteDiameterRows(const char* name, const std::string& symbol, const disotype& d) {
  const std::string u = LengthUnitText();
  WriteValueRow(name, symbol, u, L(d.nom) + " " + d.iso);
  WriteRangeRow(name, symbol + " tol", u, LF(d.ut), LF(d.ot));
  WriteRangeRow(std::string(name) + " min/max", symbol, u, LF(d.min), LF(d.max));
}

// Nominal size with tolerance, and limits, of a dimension without fit.
void WriteToleranceRows(const std::string& name, const std::string& symbol, const toltype& t) {
  const std::string u = LengthUnitText();
  WriteValueRow(name, symbol, u, L(t.nom) + T(t));
  WriteRangeRow(name + " min/max", symbol, u, LF(t.min), LF(t.max));
}

void WriteLengthRange(const std::string& name, const std::string& symbol, const minmaxtype& r) {
  WriteRangeRow(name, symbol, LengthUnitText(), LF(r.min), LF(r.max));
}

void WritePercentRange(const std::string& name, const std::string& symbol, const minmaxtype& r) {
  WriteRangeRow(name, symbol, "%", P(r.min), P(r.max));
}

}  // namespace

void WriteResultRows() {
  const auto& d = Design();
  const auto& t = CurrentPrintoutTexts();
  const bool axial = d.SealingType == AxialSealing;
  const bool inner = d.SealingType == InnerSealing;
  const char* sealing = axial ? t.AxialSealing : inner ? t.InnerSealing : t.OuterSealing;
  const std::string u = LengthUnitText();

  WriteValueRow(t.Design, "", "", sealing);
  WriteValueRow(t.Application, "", "", d.MotionType == Dynamic ? t.Dynamic : t.Static);
  WriteValueRow(t.Application, "", "", d.MediumType == Hydraulic ? t.Hydraulic : t.Pneumatic);
  if (axial)
    WriteValueRow(t.Application, "", "",
                  d.PressureSide == OuterPressure ? t.OuterPressure : t.InnerPressure);

  if (axial) {
    WriteDiameterRows(t.GrooveOutsideDiameter, "d7", d.d7);
    WriteDiameterRows(t.GrooveInsideDiameter, "d8", d.d8);
    WriteToleranceRows(t.GrooveDepth, "h", d.h);
    WriteRangeRow(std::string(t.GrooveWidth) + " min/max", "b4", u, LF(d.b4.min), LF(d.b4.max));
  } else {
    WriteDiameterRows(t.BoreDiameter, "d4", d.d4);
    WriteDiameterRows(t.ShaftDiameter, "d5", d.d5);
    WriteDiameterRows(t.GrooveDiameter, "d3", d.d3);
    WriteToleranceRows(t.GrooveWidth, "b1", d.b1);
  }

  WriteToleranceRows(t.GrooveRadius, "r1", d.r1);
  WriteValueRow(Join(t.ORing, t.Designation), "", "", ORingDesignationFromTable(d, t.NonStandard));
  WriteToleranceRows(Join(t.ORing, t.InsideDiameter), "d1", d.d1);
  WriteToleranceRows(t.CrossSection, "d2", d.d2);
  WriteLengthRange(std::string(t.CrossSection) + " incl. QV", "d2", d.D2Qv);
  WritePercentRange(t.CrossSectionReduction, "QV", d.QvPct);
  WriteRangeRow(Join(t.ORing, t.Volume) + " min/max", "V", VolumeUnitText(),
                FormatVolume(d.Volume.min), FormatVolume(d.Volume.max));

  const std::string ecc = t.Eccentric;
  const std::string adm = t.Admissible;
  if (!axial) {
    WriteLengthRange(std::string(t.Gap), "s", d.Gap);
    WriteLengthRange(Join(t.Gap, t.Eccentric) + ".", "s " + ecc, d.GapEcc);
    WriteLengthRange(t.SealingFaceDistance, "t", d.GrooveDepthInclGap);
    WriteLengthRange(Join(t.SealingFaceDistance, t.Eccentric) + ".", "t " + ecc,
                     d.GrooveDepthInclGapEcc);
  }

  WritePercentRange(t.GrooveFill, "gf", d.GrooveFillPct);
  WritePercentRange(Join(t.Elongation, t.ORing) + " Di", "el", d.ElongationPct);
  WritePercentRange(Join(t.Elongation, t.ORing) + " " + adm, "el " + adm, d.ElongationAdmPct);
  if (inner || axial)
    WritePercentRange(Join(t.Compression, t.ORing) + " Di", "cp", d.CompressionPct);
  const std::string squeeze = t.Squeeze;
  WriteLengthRange(squeeze + " excl. QV", "sq-", d.SqueezeExclQv);
  WritePercentRange(squeeze + " excl. QV", "sq-", d.SqueezeExclQvPct);
  WriteLengthRange(squeeze + " incl. QV", "sq", d.Squeeze);
  WritePercentRange(squeeze + " incl. QV", "sq", d.SqueezePct);
  if (!axial) {
    WriteLengthRange(Join(t.Squeeze, t.Eccentric) + ".incl. QV", "sq " + ecc, d.SqueezeEcc);
    WritePercentRange(Join(t.Squeeze, t.Eccentric) + ".incl. QV", "sq " + ecc, d.SqueezeEccPct);
  }
  WritePercentRange(Join(t.Squeeze, t.Admissible), "sq " + adm, d.SqueezeAdmPct);
  WriteOperatingRows();
}

void PrintResult(int device) {
  if (CalcFatal()) {
    ReviewMessages();
    return;
  }
  const auto& d = Design();
  SetPageHeading(std::string(ProgramId) + " V" + ProgramVersion + "   O-Ring  ISO 3601",
                 d.DrawingHeader, d.DrawingRemark1, d.DrawingRemark2, "", 0);
  const auto& t = CurrentPrintoutTexts();
  SetColumnTitles("", t.Sign, t.Unit, "", "");
  OpenTextOutput(device, Shell().CurrentFileName);
  if (Shell().Cancelled) return;
  StartTextOutput();
  WritePageHeader(0, 1);
  if (Shell().Cancelled) return;

  WriteResultRows();

  EnsureRoom(1);
  if (Shell().Cancelled) return;
  WriteLine(" ");
  if (MessageCount() > 0) WriteMessageSection();
  EndPage();
  CloseTextOutput();
}

}  // namespace rg4
