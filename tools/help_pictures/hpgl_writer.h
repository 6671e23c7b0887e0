#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writes HP-GL help pictures: millimetres in, plotter units (0.025 mm) out, one command per line.
namespace rg4tools {

struct Pt {
  double x, y;
};

class HpglWriter {
 public:
  HpglWriter();

  void Pen(int n);
  void Line(Pt a, Pt b);
  void Polyline(const std::vector<Pt>& points);
  // The same as an encoded polyline ("PE"), relative points, 8-bit or 7-bit digits.
  void EncodedPolyline(const std::vector<Pt>& points, bool sevenBit);
  void Rect(Pt a, Pt b);
  void Circle(Pt c, double r);
  // Arc about c from the angle a0 (degrees) through sweep degrees; the pen is lifted afterwards.
  void Arc(Pt c, double r, double a0, double sweep);
  // Character size in millimetres (written in centimetres).
  void Size(double width, double height);
  void Direction(double run, double rise);
  // A label whose start of baseline is at p. The text is UTF-8; umlauts are written in the
  // notation of character set 3 ("a}" for ä), ß as "ss".
  void Label(Pt p, std::string_view utf8);
  // Label centred on p (the width estimated from the character size).
  void LabelCentred(Pt p, std::string_view utf8);

  // Arrow head at tip pointing in direction (dx, dy).
  void ArrowHead(Pt tip, double dx, double dy, double length = 2.5);
  // Dimension line a–b with arrow heads at both ends and the label beside its middle.
  void Dimension(Pt a, Pt b, std::string_view label);
  void DashedLine(Pt a, Pt b, double dash = 3, double gap = 1.5);

  const std::string& Text() const { return text_; }

 private:
  static long Units(double mm);
  void Command(const std::string& c);
  double width_ = 2.5, height_ = 3.5;
  double run_ = 1, rise_ = 0;
  std::string text_;
};

}  // namespace rg4tools
