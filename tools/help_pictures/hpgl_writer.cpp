#include "hpgl_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace rg4tools {
namespace {

// Sign in the lowest bit, then base-64 digits (8-bit mode) or base-32 digits (7-bit mode),
// least significant first, the last one from the "final" range.
std::string EncodeNumber(long v, bool sevenBit) {
  std::uint64_t n = v >= 0 ? std::uint64_t(v) * 2 : std::uint64_t(-v) * 2 + 1;
  const unsigned base = sevenBit ? 32 : 64;
  const int finalOffset = sevenBit ? 95 : 191;
  std::string out;
  while (n >= base) {
    out += char(63 + n % base);
    n /= base;
  }
  out += char(finalOffset + n);
  return out;
}

std::string Umlauts(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = utf8[i];
    if (c == 0xC3 && i + 1 < utf8.size()) {
      const unsigned char d = utf8[++i];
      switch (d) {
        case 0x84:
          out += "A}";
          break;
        case 0x96:
          out += "O}";
          break;
        case 0x9C:
          out += "U}";
          break;
        case 0xA4:
          out += "a}";
          break;
        case 0xB6:
          out += "o}";
          break;
        case 0xBC:
          out += "u}";
          break;
        case 0x9F:
          out += "ss";
          break;
        default:
          out += '?';
      }
    } else if (c == 0xC2 && i + 1 < utf8.size() && (unsigned char)utf8[i + 1] == 0xB0) {
      ++i;
      out += " Grad";
    } else if (c < 0x80) {
      out += char(c);
    } else {
      out += '?';
    }
  }
  return out;
}

std::size_t Characters(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

HpglWriter::HpglWriter() {
  Command("IN;");
  Command("CS3;");
  Size(width_, height_);
  Direction(1, 0);
}

long HpglWriter::Units(double mm) {
  return std::lround(mm * 40);
}

void HpglWriter::Command(const std::string& c) {
  text_ += c;
  text_ += "\r\n";
}

static std::string Pair(long x, long y) {
  return std::to_string(x) + "," + std::to_string(y);
}

void HpglWriter::Pen(int n) {
  Command("SP" + std::to_string(n) + ";");
}

void HpglWriter::Line(Pt a, Pt b) {
  Polyline({a, b});
}

void HpglWriter::Polyline(const std::vector<Pt>& points) {
  if (points.size() < 2) return;
  Command("PU" + Pair(Units(points[0].x), Units(points[0].y)) + ";");
  std::string pd = "PD";
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (i > 1) pd += ",";
    pd += Pair(Units(points[i].x), Units(points[i].y));
  }
  Command(pd + ";");
}

void HpglWriter::EncodedPolyline(const std::vector<Pt>& points, bool sevenBit) {
  if (points.size() < 2) return;
  Command("PU" + Pair(Units(points[0].x), Units(points[0].y)) + ";");
  std::string pe = sevenBit ? "PE7" : "PE";
  long x = Units(points[0].x), y = Units(points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const long nx = Units(points[i].x), ny = Units(points[i].y);
    pe += EncodeNumber(nx - x, sevenBit) + EncodeNumber(ny - y, sevenBit);
    x = nx;
    y = ny;
  }
  Command(pe + ";");
}

void HpglWriter::Rect(Pt a, Pt b) {
  Polyline({a, {b.x, a.y}, b, {a.x, b.y}, a});
}

void HpglWriter::Circle(Pt c, double r) {
  Command("PU" + Pair(Units(c.x), Units(c.y)) + ";");
  Command("CI" + std::to_string(Units(r)) + ";");
}

void HpglWriter::Arc(Pt c, double r, double a0, double sweep) {
  const double a = a0 * M_PI / 180;
  Command("PU" + Pair(Units(c.x + r * std::cos(a)), Units(c.y + r * std::sin(a))) + ";");
  Command("PD;");
  char s[32];
  std::snprintf(s, sizeof s, "%g", sweep);
  Command("AA" + Pair(Units(c.x), Units(c.y)) + "," + s + ";");
  Command("PU;");
}

void HpglWriter::Size(double width, double height) {
  width_ = width;
  height_ = height;
  char s[64];
  std::snprintf(s, sizeof s, "SI%g,%g;", width / 10, height / 10);
  Command(s);
}

void HpglWriter::Direction(double run, double rise) {
  run_ = run;
  rise_ = rise;
  char s[64];
  std::snprintf(s, sizeof s, "DI%g,%g;", run, rise);
  Command(s);
}

void HpglWriter::Label(Pt p, std::string_view utf8) {
  Command("PU" + Pair(Units(p.x), Units(p.y)) + ";");
  Command("LB" + Umlauts(utf8) + "\x03;");
}

void HpglWriter::LabelCentred(Pt p, std::string_view utf8) {
  // The character cell is about 1.5 character widths (HP-GL's cell).
  const double half = Characters(utf8) * width_ * 1.5 / 2;
  const double len = std::hypot(run_, rise_);
  const double ux = len > 0 ? run_ / len : 1, uy = len > 0 ? rise_ / len : 0;
  Label({p.x - half * ux + height_ / 2 * uy, p.y - half * uy - height_ / 2 * ux}, utf8);
}

void HpglWriter::ArrowHead(Pt tip, double dx, double dy, double length) {
  const double len = std::hypot(dx, dy);
  if (len == 0) return;
  const double ux = dx / len, uy = dy / len;
  const double w = length * 0.3;
  Polyline({{tip.x - length * ux - w * uy, tip.y - length * uy + w * ux},
            tip,
            {tip.x - length * ux + w * uy, tip.y - length * uy - w * ux}});
}

void HpglWriter::Dimension(Pt a, Pt b, std::string_view label) {
  Line(a, b);
  ArrowHead(b, b.x - a.x, b.y - a.y);
  ArrowHead(a, a.x - b.x, a.y - b.y);
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  if (len == 0) return;
  // The label stands beside the middle of the line, reading along it (bottom to top for
  // vertical lines).
  const double sx = (dx < 0 || (dx == 0 && dy < 0)) ? -1 : 1;
  const double ux = sx * dx / len, uy = sx * dy / len;
  const double run = run_, rise = rise_;
  Direction(ux, uy);
  LabelCentred(
      {(a.x + b.x) / 2 - uy * (height_ * 0.5 + 1.2), (a.y + b.y) / 2 + ux * (height_ * 0.5 + 1.2)},
      label);
  Direction(run, rise);
}

void HpglWriter::DashedLine(Pt a, Pt b, double dash, double gap) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len == 0) return;
  const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
  for (double s = 0; s < len; s += dash + gap) {
    const double e = std::min(s + dash, len);
    Line({a.x + ux * s, a.y + uy * s}, {a.x + ux * e, a.y + uy * e});
  }
}

}  // namespace rg4tools
