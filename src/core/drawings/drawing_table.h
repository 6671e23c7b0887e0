#pragma once

#include <array>
#include <string>

// Ruled text tables of the drawing sheets: a framed header row, then rows with a bottom rule and
// a rule at every column border.
namespace rg4 {

inline constexpr int DrawingTableColumns = 8;
using TableTexts = std::array<std::string, DrawingTableColumns>;
using TableWidths = std::array<double, DrawingTableColumns>;

struct DrawingTable {
  std::array<double, DrawingTableColumns + 1> border{};  // x of the column borders
  TableTexts texts;
  double h = 2;         // text height; a row is 2h high
  double bottom = 0;    // lower border of the next row
  double baseline = 0;  // text baseline of the next row, 0.5h above its lower border
  int borderCount = 1;  // borders in use: 1 + the number of leading widths that are not 0
};

// Column i is h · width[i] · 0.9 wide. Draws the header row at the top edge y.
DrawingTable BeginTable(double x, double y, double h, const TableWidths& widths,
                        const TableTexts& header);
void AddTableRow(DrawingTable& table, const TableTexts& texts);

// The tables of the sheets.
void DrawORingTable(double x, double y, double h);
void DrawResultTable(double x, double y, double h);
// One column of the current messages; the first is the header. Nothing when there are none.
// h = 0 selects 2, w = 0 selects 42.
void DrawMessageTable(double x, double y, double h, double w);

}  // namespace rg4
