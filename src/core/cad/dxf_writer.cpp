#include "core/cad/dxf_writer.h"

#include <charconv>
#include <cmath>

#include "core/base/configuration.h"
#include "core/util/format.h"
#include "core/util/oem.h"

namespace rg4 {
namespace {

constexpr std::string_view kEol = "\r\n";

// Values written on their own line must not contain a line end.
std::string OneLine(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

}  // namespace

bool IsFullArc(double a1, double a2) {
  constexpr double eps = 0.00001;
  if (std::abs(a1 - a2) < eps) return true;
  return (std::abs(a1) < eps && std::abs(a2 - 360) < eps) ||
         (std::abs(a2) < eps && std::abs(a1 - 360) < eps);
}

std::string DxfWriter::Real(double v, int decimals) {
  if (!std::isfinite(v)) v = 0;
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) return "0";
  std::string s(buf, res.ptr);
  if (s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
  return s;
}

std::string DxfWriter::Compact(double v) {
  if (!std::isfinite(v) || std::abs(v) < 0.00001) return "0";
  return CommaToPoint(TrimBlanks(FormatNumber(v)));
}

DxfWriter::DxfWriter(int decimals) : decimals_(decimals) {}

void DxfWriter::Group(int code, std::string_view value) {
  char buf[8];
  const int n = static_cast<int>(std::to_chars(buf, buf + sizeof buf, code).ptr - buf);
  for (int i = n; i < 3; ++i) out_ += ' ';
  out_.append(buf, static_cast<std::size_t>(n));
  out_ += kEol;
  out_ += value;
  out_ += kEol;
}

void DxfWriter::Entity(std::string_view name) {
  Group(0, name);
  Group(8, layer_);
}

// The code page the texts are written in, as readers expect it in $DWGCODEPAGE; empty for the
// transliterating mode, whose texts are plain ASCII.
std::string DxfCodePage(int cadTextMode) {
  switch (cadTextMode) {
    case 2:
      return "ANSI_1252";
    case 3:
      return "";
    default:
      return "dos850";
  }
}

void DxfWriter::Header(const CadLimits& l) {
  Group(0, "SECTION");
  Group(2, "HEADER");
  // Without a version and a code page, readers take the texts as Windows-1252 and show the
  // umlauts of the OEM mode as wrong glyphs.
  Group(9, "$ACADVER");
  Group(1, "AC1009");
  const std::string codePage = DxfCodePage(Config().CadTextMode);
  if (!codePage.empty()) {
    Group(9, "$DWGCODEPAGE");
    Group(3, codePage);
  }
  const struct {
    const char* name;
    double x, y;
  } points[] = {{"$EXTMIN", l.xMin, l.yMin},
                {"$EXTMAX", l.xMax, l.yMax},
                {"$LIMMIN", l.xMin, l.yMin},
                {"$LIMMAX", l.xMax, l.yMax}};
  for (const auto& p : points) {
    Group(9, p.name);
    Group(10, p.x);
    Group(20, p.y);
  }
  Group(9, "$LTSCALE");
  Group(40, "15");
  Group(0, "ENDSEC");
}

void DxfWriter::Tables() {
  const Configuration& c = Config();
  Group(0, "SECTION");
  Group(2, "TABLES");

  Group(0, "TABLE");
  Group(2, "LTYPE");
  Group(70, "23");
  struct LineType {
    const char* name;
    const char* description;
    const char* count;
    const char* length;
    std::initializer_list<const char*> elements;
  };
  const LineType types[] = {
      {"CONTINUOUS", "Ausgezogene Linie", "0", "0.0", {}},
      {"DASHDOT", "--. --. --.-", "4", "1.0", {"0.5", "-0.25", "0.0", "-0.25"}},
      {"DASHED", "- - - - - - ", "2", "0.375", {"0.25", "-0.125"}},
  };
  for (const LineType& t : types) {
    Group(0, "LTYPE");
    Group(2, t.name);
    Group(70, "64");
    Group(3, t.description);
    Group(72, "65");
    Group(73, t.count);
    Group(40, t.length);
    for (const char* e : t.elements) Group(49, e);
  }
  Group(0, "ENDTAB");

  Group(0, "TABLE");
  Group(2, "LAYER");
  Group(70, "24");
  auto layer = [&](std::string_view name, int colour, const char* lineType) {
    Group(0, "LAYER");
    Group(2, OneLine(name));
    Group(70, "0");
    Group(62, std::to_string(c.LayerMonochrome ? 1 : (colour & 0xFF)));
    Group(6, lineType);
  };
  layer("0", 1, "CONTINUOUS");
  layer(c.LayerName[1], c.LayerColor[1], "DASHDOT");
  layer(c.LayerName[2], c.LayerColor[2], "DASHED");
  for (int k = 3; k <= 5; ++k) layer(c.LayerName[k], c.LayerColor[k], "CONTINUOUS");
  for (int k = 0; k < 16; ++k) layer(std::to_string(16 + k), c.ColorLayer[k], "CONTINUOUS");
  Group(0, "ENDTAB");

  Group(0, "TABLE");
  Group(2, "STYLE");
  Group(70, "1");
  Group(0, "STYLE");
  Group(2, "STANDARD");
  Group(70, "0");
  Group(40, "0.0");
  Group(41, "1.0");
  Group(50, "0.0");
  Group(71, "0");
  Group(42, "3.5");
  Group(3, OneLine(UpperAscii(c.CadFont)));
  Group(4, "");
  // This one group code is written without leading blanks.
  out_ += "0";
  out_ += kEol;
  out_ += "ENDTAB";
  out_ += kEol;
  Group(0, "ENDSEC");
}

void DxfWriter::BeginBlocks() {
  Group(0, "SECTION");
  Group(2, "BLOCKS");
}

void DxfWriter::BeginEntities() {
  Group(0, "SECTION");
  Group(2, "ENTITIES");
}

void DxfWriter::EndSection() {
  Group(0, "ENDSEC");
}

void DxfWriter::BeginBlock(std::string_view name) {
  Entity("BLOCK");
  Group(2, OneLine(name));
  Group(70, "0");
  Group(10, "0.0");
  Group(20, "0.0");
}

void DxfWriter::EndBlock() {
  Group(0, "ENDBLK");
}

void DxfWriter::Line(double x1, double y1, double x2, double y2) {
  Entity("LINE");
  Group(10, x1);
  Group(20, y1);
  Group(11, x2);
  Group(21, y2);
}

void DxfWriter::Circle(double x, double y, double r) {
  Entity("CIRCLE");
  Group(10, x);
  Group(20, y);
  Group(40, r);
}

void DxfWriter::Arc(double x, double y, double r, double startAngle, double endAngle) {
  if (IsFullArc(startAngle, endAngle)) {
    Circle(x, y, r);
    return;
  }
  Entity("ARC");
  Group(10, x);
  Group(20, y);
  Group(40, r);
  Group(50, startAngle);
  Group(51, endAngle);
}

void DxfWriter::Text(double x, double y, std::string_view text, const DxfTextStyle& style) {
  Entity("TEXT");
  Group(10, x);
  Group(20, y);
  Group(40, style.height);
  Group(1, OneLine(CadText(text)));
  Group(7, "STANDARD");
  Group(41, Compact(style.widthFactor));
  Group(50, Compact(style.rotation));
  Group(51, Compact(style.oblique));
}

void DxfWriter::Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4) {
  Entity("SOLID");
  Group(10, x1);
  Group(20, y1);
  Group(11, x2);
  Group(21, y2);
  Group(12, x3);
  Group(22, y3);
  Group(13, x4);
  Group(23, y4);
}

void DxfWriter::Insert(std::string_view name, double x, double y, double scaleX, double scaleY,
                       double angle) {
  Entity("INSERT");
  Group(2, OneLine(name));
  Group(10, x);
  Group(20, y);
  Group(41, scaleX);
  Group(42, scaleY);
  Group(50, angle);
}

void DxfWriter::Polyline(int flags) {
  Entity("POLYLINE");
  Group(66, "1");
  if (flags != 0) Group(70, std::to_string(flags));
}

void DxfWriter::Vertex(double x, double y, double angle) {
  Entity("VERTEX");
  Group(10, x);
  Group(20, y);
  const double bulge = std::tan(angle / 4);
  if (bulge != 0 && std::isfinite(bulge)) Group(42, bulge);
}

void DxfWriter::SeqEnd() {
  Entity("SEQEND");
}

void DxfWriter::Finish() {
  Group(0, "EOF");
}

}  // namespace rg4
