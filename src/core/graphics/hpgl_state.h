#pragma once

// What the HP-GL interpreter keeps while the program runs: pen, character size, label direction
// and character set carry over from one picture to the next; only the current point starts anew.
namespace rg4 {

struct HpglState {
  double x = -999, y = -999;  // current point, mm
  bool penDown = false;
  int pen = 0;
  double charWidth = 5, charHeight = 5;  // cm
  double run = 1, rise = 0;              // label direction
  int characterSet = 1;
};

HpglState& Hpgl();
// Start values, as at program start.
void ResetHpglState();

// Pen number to colour number of the graphics window's palette.
int HpglPenColor(int pen);

}  // namespace rg4
