#pragma once

#include <string>
#include <string_view>

#include "core/cad/cad_code.h"

// A small ASCII DXF: header with extents, line type, layer and text style tables, blocks and the
// entities LINE, CIRCLE, ARC, TEXT, SOLID, INSERT and POLYLINE/VERTEX/SEQEND. The writer only
// builds text; writing it to a file is the caller's step. Lines end in CR LF.
namespace rg4 {

// The text style a TEXT entity takes from the CAD state.
struct DxfTextStyle {
  double height = 3.5;
  double widthFactor = 1;
  double rotation = 0;  // degrees
  double oblique = 0;   // degrees
};

// "$DWGCODEPAGE" of a text mode: "dos850" for OEM texts (1), "ANSI_1252" for display texts
// (2), empty for transliterated ASCII texts (3).
std::string DxfCodePage(int cadTextMode);

class DxfWriter {
 public:
  // decimals: digits after the point of real values (CadDecimals).
  explicit DxfWriter(int decimals);

  // The layer name written with every following entity.
  void SetLayer(std::string_view name) { layer_ = name; }

  void Header(const CadLimits& limits);
  // Line types, layers (names and colours from the configuration) and the text style.
  void Tables();
  void BeginBlocks();
  void BeginEntities();
  void EndSection();
  void BeginBlock(std::string_view name);
  void EndBlock();

  void Line(double x1, double y1, double x2, double y2);
  void Circle(double x, double y, double r);
  // Equal angles (within 0.00001), or 0 and 360 in either order, give a CIRCLE.
  void Arc(double x, double y, double r, double startAngle, double endAngle);
  // text is OEM text; it passes through CadText.
  void Text(double x, double y, std::string_view text, const DxfTextStyle& style);
  void Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4);
  void Insert(std::string_view name, double x, double y, double scaleX, double scaleY,
              double angle);
  void Polyline(int flags);
  // angle: included angle (radians) of the segment to the next vertex; bulge tan(angle / 4).
  void Vertex(double x, double y, double angle);
  void SeqEnd();
  // "  0" "EOF".
  void Finish();

  const std::string& Output() const { return out_; }
  std::string TakeOutput() { return std::move(out_); }

  // A real value: fixed point with the given decimals, always a point, never "-0".
  static std::string Real(double v, int decimals);
  // TEXT width factor, rotation and oblique angle: FormatNumber with a point, "0" near zero.
  static std::string Compact(double v);

 private:
  void Group(int code, std::string_view value);
  void Group(int code, double value) { Group(code, Real(value, decimals_)); }
  void Entity(std::string_view name);

  int decimals_;
  std::string layer_ = "0";
  std::string out_;
};

// True when an arc from a1 to a2 (degrees) is a full circle for the file writers.
bool IsFullArc(double a1, double a2);

}  // namespace rg4
