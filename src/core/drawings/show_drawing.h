#pragma once

// The drawings of the current seal case, each one CAD output run through the CAD code.
namespace rg4 {

enum DrawingView {
  ViewMenu = 0,  // show the view menu until the user returns or cancels
  ViewQuick = 1,
  ViewTable = 2,
  ViewDrawing = 3,
  ViewInnerPart = 4,
  ViewHousing = 5,
  ViewORing = 6,
  ViewQuick3 = 7,
  ViewSqueezeLimits = 8,
  ViewStatistics = 9,  // tolerance statistics: histograms and table
};
inline constexpr int ViewReturnEntry = 10;

// device: a CadTarget value, or 0 to let the CAD code ask. View 0 shows the menu repeatedly;
// views 1..9 draw that view once. After a fatal calculation the message review is shown
// instead.
void ShowDrawing(int device, int view);

// After a calculation from the main window: the view the configuration's ResultGraphic selects,
// on the graphics window; nothing with HelpLevel 0 or while the demo runs.
void ShowResultGraphic();
// Draws the view last drawn on the screen once more (new settings), when the window still shows
// it; otherwise nothing. Cancelled stays as it was.
void RedrawScreenView();
// The view ResultGraphic selects: 1 → 1, 2 → 7, 3 → 4, 4 → 2, 5 → 3, else 7.
int ResultGraphicView(int resultGraphic);

// Draws one view into the CAD output already begun (limits, blocks and entities).
void DrawView(int view);

// Forgets the remembered menu choice.
void ResetDrawingMenu();
// Start values of everything the drawings keep between calls: the menu choice, the diagram
// frame and the hatch outline (the process reset).
void ResetDrawingState();

}  // namespace rg4
