#pragma once

#include <string>
#include <vector>

// The names of the 16 CAD colours and the colour picker's rules without its window.
namespace rg4 {

inline constexpr int ColorNameCount = 16;

// The OEM name of CAD colour n (1..16); "" for any other number.
std::string ColorName(int n);
// Puts the 16 colour names into TextLine(1..16).
void FillColorNames();

// The picker's list: "n (name)" for n = 1..16, display text.
std::vector<std::string> ColorPickerLines();
// The entry preselected for a cell text: its colour number less 1; -1 (none) outside 1..16.
int ColorPickerEntry(const std::string& cellText);
// The cell text for a picked entry (0-based; -1 when none is selected gives "0").
std::string ColorPickerCellText(int entry);

// Caption of row r (1..16) of the colour grid: the colour layer r + 15 and the name of the colour
// number loaded for it (OEM text).
std::string ColorGridRowCaption(int row, int colorNumber);

}  // namespace rg4
