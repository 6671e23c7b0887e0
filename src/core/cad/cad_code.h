#pragma once

#include <functional>
#include <string>

// The device-independent drawing interface. Every drawing calls these operations with
// coordinates in millimetres; the CAD code routes each call to the target chosen for the output:
// a DXF file, an IGES file, the graphics window, a DXF file for the plot program or the plain CAD
// code text file. One output is active at a time, between BeginCadOutput and EndCadOutput.
//
// Texts handed to the CAD code are OEM texts (code page 850 bytes).
namespace rg4 {

enum class CadTarget : int {
  None = 0,  // no output open; as an argument of BeginCadOutput: ask the user
  Dxf = 1,
  Iges = 2,
  Screen = 3,
  Plot = 4,
  Text = 5,
};

// Drawing extents as set by CadSetLimits.
struct CadLimits {
  double xMin = 0;
  double xMax = 160;
  double yMin = 0;
  double yMax = 120;
  double width = 160;
  double height = 120;
};

// Placement of a block while its file is replayed on the screen. A block point (x, y) maps to
// (originX + x·scaleX·cos r − y·scaleY·sin r, originY + y·scaleY·cos r + x·scaleX·sin r).
struct CadTransform {
  double originX = 0;
  double originY = 0;
  double rotation = 0;  // degrees
  double scaleX = 1;
  double scaleY = 1;
  int level = 0;  // nesting level 0..4
};

// The drawing state of the CAD code; one instance per process, reset by BeginCadOutput.
struct CadState {
  CadTarget target = CadTarget::None;
  std::string fileName;  // output file of the file targets
  double originX = 0;
  double originY = 0;
  double dimensionUnit = 1;  // CadSetScale value × DimensionSizeFactor
  double curX = 0;
  double curY = 0;
  double textHeight = 3.5;
  double textWidthFactor = 0.7;
  double textAngle = 0;  // degrees
  double textSlant = 0;  // oblique angle, degrees
  int hAlign = 0;        // 0 left, 1 centre, 2 right
  int vAlign = 0;        // 0 bottom, 1 middle, 2 top
  double lineSpacing = 1;
  int layer = 0;                // 0..31
  std::string layerText = "0";  // layer name written to DXF files and block files
  bool inBlocksSection = false;
  CadLimits limits;
  int polyCount = 0;
  double polyAngle = 0;
  int drawingKind = 0;  // 1 while a diagram is drawn (set by the diagram frame)
  CadTransform transform;
  std::string plotCommandLine;      // the command line chosen for the plot target
  bool plotProgramMissing = false;  // the plot target found no program to start (DXF only)
  std::string fileError;  // a block file of the screen target that could not be written, and why
};

CadState& Cad();
// Start values, and no output open (any half-written output is dropped).
void ResetCadState();

// The size unit of arrows and dimension texts.
double DimensionUnit();

// Layer n reduced into 0..31: above 31 it becomes (n mod 16) + 16.
int CadLayerNumber(int n);
// "0" for layer 0, LayerName[1..5] for 1..5, the decimal number for 6..31.
std::string CadLayerName(int n);
// A layer name read back from a block file: LayerName[k] (k = 0..5, entry 0 is "0", the lowest
// k wins), else the decimal number, else 0.
int CadLayerFromName(const std::string& name);

// The border option of the settings: a frame around the limits on the screen and the plot.
// Kept for the whole run (not reset by BeginCadOutput).
bool& DrawBorder();

// Deletes the block files "$*.dx$" of the screen target in the private work folder; the logo
// files are the user's, live elsewhere, and stay.
void DeleteCadBlockFiles();

// File extension of a file target ("dxf", "igs", "txt"); empty for the others.
std::string CadTargetExtension(CadTarget t);

// Output. target is a CadTarget value, 0 asks the user (ChooseCadTarget). name is the title of
// the drawing; it is kept in the state and not written. Failures set Shell().Cancelled.
void BeginCadOutput(int target, const std::string& name);
void EndCadOutput();
// The target choice "CAD-Code"; returns 0 when cancelled.
int ChooseCadTarget();

// Sections and tables.
void CadSetLimits(double xMin, double yMin, double xMax, double yMax);
void CadWriteTables();
void CadBeginBlocks();
void CadBeginBlock(const std::string& name);
void CadEndBlock();
void CadEndSection();
void CadBeginEntities();

// Entities. Coordinates get the origin (CadSetOrigin) added, except the insertion point.
void CadInsert(double x, double y, double angle, double scaleX, double scaleY,
               const std::string& name);
void CadLine(double x1, double y1, double x2, double y2);
void CadCircle(double x, double y, double radius);
// Angles in degrees, counter-clockwise from start to end. Nothing for radius 0.
void CadArc(double x, double y, double startAngle, double endAngle, double radius);
void CadPutText(double x, double y, const std::string& text);
void CadPutTextLine(const std::string& text);
void CadSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
              double y4);
void CadMoveTo(double x, double y);
void CadLineTo(double x, double y);
void CadRectangle(double x1, double y1, double x2, double y2);
void CadEllipse(double x, double y, double a, double b);

// Polylines. angle is the signed included angle (radians) of the segment from this vertex to
// the next: 0 straight, positive counter-clockwise.
void CadBeginPolyline(int flags);
void CadVertex(double x, double y, double angle);
void CadEndPolyline();

// Style.
void CadSetLayer(int layer);
void CadSetTextAlign(int h, int v);
void CadSetTextStyle(int font, double angle, double height, double width);
void CadSetLineSpacing(double factor);
void CadSetScale(double factor);
void CadSetOrigin(double x, double y);
void CadSetLineStyle(int style);

// The steps of the plot target that belong to the plot program link. Unset hooks keep the line
// as it is (settings form), run the question-by-question assistant (parameters) and start the
// plot program with an argument list (start).
struct CadPlotHooks {
  // The plot settings form for a command line; returns the line as the form left it.
  std::function<std::string(const std::string&)> settingsForm;
  // The command line built from the plot parameters (the assistant).
  std::function<std::string()> lineFromParameters;
  // Starts the plot program for the DXF file that EndCadOutput has just written; false when
  // there is no such program.
  std::function<bool(const std::string&)> startPlot;
};
void SetCadPlotHooks(CadPlotHooks hooks);

}  // namespace rg4
