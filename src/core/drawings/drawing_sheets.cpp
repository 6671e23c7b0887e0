#include "core/drawings/drawing_sheets.h"

#include "core/base/printout_texts.h"
#include "core/cad/cad_code.h"
#include "core/drawings/drawing_table.h"
#include "core/drawings/drawing_texts.h"
#include "core/seal/design_state.h"
#include "core/seal/oring_designation.h"

namespace rg4 {

void DrawTitleLine() {
  const auto& d = Design();
  CadSetLayer(19);
  CadSetTextStyle(0, 0, 1.5, 1.1);
  CadMoveTo(1, 117.8);
  CadPutTextLine(d.DrawingName + "  " + d.DrawingNumber + "  " + d.DrawingName2);
  // The O-ring as it is ordered, under the drawing's name.
  CadPutTextLine(ORingDesignationFromTable(d, CurrentPrintoutTexts().NonStandard));
}

void DrawQuickSheet() {
  DrawTitleLine();
  DrawORingTable(2, 55, 2);
  DrawResultTable(82, 115, 2);
  DrawMessageTable(2, 38, 2, 38);
}

void DrawTableSheet() {
  DrawORingTable(2, 116, 2);
  DrawResultTable(2, 96, 2);
  DrawMessageTable(80, 116, 2, 38);
}

void DrawQuick3Sheet(double scale) {
  const auto& d = Design();
  CadInsert(35, 80, 0, scale, scale, "drawing");
  CadInsert(80, 0, 0, 0.65, 0.6, "diag1");
  DrawTitleLine();
  CadPutTextLine(d.DrawingRemark1);
  CadPutTextLine(d.DrawingRemark2);
  CadPutTextLine(SealingTypeLine());
  CadPutTextLine(MotionMediumLine());
  DrawORingTable(2, 45, 1.75);
  DrawResultTable(82, 118, 1.75);
  DrawMessageTable(2, 28, 1.75, 38);
}

}  // namespace rg4
