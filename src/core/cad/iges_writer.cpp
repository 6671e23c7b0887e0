#include "core/cad/iges_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/base/identity.h"
#include "core/config/configuration.h"
#include "core/output/messages.h"
#include "core/seal/numeric.h"
#include "core/util/format.h"

namespace rg4 {
namespace {

constexpr std::string_view kEol = "\r\n";
constexpr std::size_t kParameterWidth = 64;
// Written into every directory entry: readers warn about notes and filled areas whose line weight
// is blank or 0. Weight 1 of the 32767 gradations is the thinnest line.
constexpr const char* kLineWeight = "1";

double Finite(double v) {
  return std::isfinite(v) ? v : 0;
}

// A line end inside a text would end the 80-column line.
std::string OneLine(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// Breaks a parameter chunk at commas into lines of at most 64 characters: the last comma
// before column 64 ends a line; without one the line is cut at 64. A string is only cut at 64:
// readers join the 64 columns of its lines, so a shorter line would add blanks to the text.
std::vector<std::string_view> BreakAtCommas(std::string_view t, bool hollerith) {
  std::vector<std::string_view> lines;
  while (!t.empty()) {
    std::size_t k = t.size();
    if (kParameterWidth < t.size() && hollerith) {
      k = kParameterWidth;
    } else if (kParameterWidth < t.size()) {
      k = kParameterWidth;
      for (std::size_t pos = kParameterWidth - 1; pos >= 1; --pos) {
        if (t[pos - 1] == ',') {
          k = pos;
          break;
        }
      }
    }
    lines.push_back(t.substr(0, k));
    t.remove_prefix(k);
  }
  return lines;
}

}  // namespace

std::string IgesWriter::FormatLine(std::string_view text, std::string_view pointer, char letter,
                                   int number) {
  std::string line;
  AppendLine(line, text, pointer, letter, number);
  line.resize(line.size() - kEol.size());
  return line;
}

// Appends the 80-column line and its CR LF without building it apart first: a drawing writes
// thousands of them.
void IgesWriter::AppendLine(std::string& out, std::string_view text, std::string_view pointer,
                            char letter, int number) {
  out += text;
  const std::size_t used = text.size() + pointer.size() + 8;
  if (used < 80) out.append(80 - used, ' ');
  out += pointer;
  out += letter;
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const auto n = static_cast<std::size_t>(end - digits);
  if (n < 7) out.append(7 - n, '0');
  out.append(digits, n);
  out += kEol;
}

std::string IgesWriter::Num(double v) {
  return CommaToPoint(TrimBlanks(FormatNumberDecimals(Finite(v), 3)));
}

std::string IgesWriter::Num6(double v) {
  return CommaToPoint(TrimBlanks(FormatNumberDecimals(Finite(v), 6)));
}

std::string IgesWriter::Hollerith(std::string_view t) {
  return std::to_string(t.size()) + "H" + std::string(t);
}

int IgesWriter::ColourOfIndex(int index) {
  static constexpr int kColour[16] = {2, 5, 3, 7, 4, 6, 0, 8, 10, 11, 12, 13, 14, 15, 1, 0};
  return index >= 1 && index <= 16 ? kColour[index - 1] : 0;
}

void IgesWriter::StartAndGlobal(std::string_view fileName, double maxCoordinate,
                                const IgesDate& date) {
  *this = IgesWriter{};
  auto start = [&](std::string_view text) { AppendLine(startGlobal_, text, "", 'S', ++s_); };
  auto global = [&](std::string_view text) { AppendLine(startGlobal_, text, "", 'G', ++g_); };
  start("");
  start("Uebersetzer von TALVORN GMBH, Uebersetzerversion 3.1");

  const std::string system = Hollerith(std::string(ProgramId) + " V" + ProgramVersion) + "," +
                             Hollerith(std::string("RG4 IGES ") + ProgramVersion) + ",";
  // Global lines are not split: the file name is cut so that the first line fits.
  const std::size_t room = 72 - 9 - system.size() - 4;
  const std::string name(fileName.substr(0, room));
  global(",," + Hollerith("FILE") + "," + Hollerith(name) + "," + system);
  global("16,38,6,99,15,");
  global(Hollerith(name) + ",1.0,2," + Hollerith("MM") + ",32767,3.2767D1,");
  const std::string stamp = ZeroPad(((date.year % 100) + 100) % 100, 2) + ZeroPad(date.month, 2) +
                            ZeroPad(date.day, 2) + ".081107";
  global(Hollerith(stamp) + ",1.0D-8," +
         CommaToPoint(TrimBlanks(FormatNumber(Finite(maxCoordinate)))) + ",");
  global(Hollerith("RG4") + "," + Hollerith("RG4") + ",4,0;");
}

void IgesWriter::SetLayer(int layer) {
  const Configuration& c = Config();
  int index;
  if (layer >= 1 && layer <= 5)
    index = c.LayerColor[static_cast<std::size_t>(layer)];
  else if (layer == 0)
    index = 7;
  else if (layer >= 16 && layer <= 31)
    index = c.ColorLayer[static_cast<std::size_t>(layer - 16)];
  else
    index = ((layer % 16) + 16) % 16 + 1;
  colour_ = ColourOfIndex(index);
  lineFont_ = layer == 1 ? 4 : (layer == 2 ? 2 : 1);
}

void IgesWriter::Directory(const std::array<std::string_view, 9>& fields) {
  char text[64];
  for (std::size_t i = 0; i < 8; ++i) {
    const std::string_view v = fields[i].substr(0, 8);  // a longer value keeps its first 8
    std::memset(text + 8 * i, ' ', 8 - v.size());
    std::memcpy(text + 8 * i + 8 - v.size(), v.data(), v.size());
  }
  AppendLine(directory_, std::string_view(text, sizeof text), fields[8], 'D', ++d_);
}

void IgesWriter::Entity(int type, const std::vector<Chunk>& chunks, std::string_view matrix,
                        std::string_view form, std::string_view label, bool memberOfBlock,
                        const char* status) {
  int pLines = 0;
  dePointer_ += 2;
  // Every member is listed, however many: an entity left out of its definition is dependent
  // and referenced by nothing, and readers place it at the block's own coordinates or drop it.
  if (inSubfigure_ && memberOfBlock) members_.push_back(dePointer_);
  const std::string pointer = std::to_string(dePointer_);
  for (const Chunk& chunk : chunks) {
    for (std::string_view piece : BreakAtCommas(chunk.text, chunk.hollerith)) {
      AppendLine(parameters_, piece, pointer, 'P', ++p_);
      ++pLines;
    }
  }
  const std::string t = std::to_string(type);
  const std::string c = std::to_string(colour_);
  const std::string st = status ? status : (inSubfigure_ ? "00010000" : "00000000");
  const std::string p = std::to_string(pPointer_), font = std::to_string(lineFont_),
                    lines = std::to_string(pLines);
  Directory({t, p, "1", font, c, "", matrix, "", st});
  Directory({t, kLineWeight, c, lines, form, "", "", label, ""});
  pPointer_ += pLines;
}

// A line whose ends coincide at the written resolution (a short hatch piece) has no direction,
// and readers reject it; it is left out.
void IgesWriter::Line(double x1, double y1, double x2, double y2) {
  Record({Primitive::Kind::Line, {x1, y1, x2, y2}});
  const std::string sx = Num(x1), sy = Num(y1), ex = Num(x2), ey = Num(y2);
  if (sx == ex && sy == ey) return;
  Entity(110, {"110," + sx + "," + sy + ",0.0," + ex + "," + ey + ",0.0;"}, "", "", "");
}

// Arcs and circles whose radius is zero at the written resolution are left out like short lines.
bool IgesWriter::Degenerate(double r) {
  return Num(std::abs(Finite(r))) == Num(0);
}

void IgesWriter::Arc(double x, double y, double r, double startAngle, double endAngle) {
  Record({Primitive::Kind::Arc, {x, y, r, startAngle, endAngle}});
  if (Degenerate(r)) return;
  const double a1 = DegToRad(Finite(startAngle));
  const double a2 = DegToRad(Finite(endAngle));
  Entity(100,
         {"100,0.0," + Num(x) + "," + Num(y) + "," + Num(x + r * std::cos(a1)) + "," +
          Num(y + r * std::sin(a1)) + "," + Num(x + r * std::cos(a2)) + "," +
          Num(y + r * std::sin(a2)) + ";"},
         "0", "", "");
}

void IgesWriter::Circle(double x, double y, double r) {
  Record({Primitive::Kind::Circle, {x, y, r}});
  if (Degenerate(r)) return;
  const std::string px = Num(x + r), py = Num(y);
  Entity(100,
         {"100,0.0," + Num(x) + "," + Num(y) + "," + px + "," + py + "," + px + "," + py + ";"},
         "0", "", "");
}

// The corners come in the order of a DXF solid, where the third and fourth corner are swapped
// against the outline; the closed path therefore runs 1, 2, 4, 3, 1 (1, 4, 3, 2 would cross).
void IgesWriter::Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  Record({Primitive::Kind::Solid, {x1, y1, x2, y2, x3, y3, x4, y4}});
  Entity(
      106,
      {"106,1,5,0.0," + Num(x1) + "," + Num(y1) + ",", Num(x2) + "," + Num(y2) + ",",
       Num(x4) + "," + Num(y4) + ",", Num(x3) + "," + Num(y3) + ",", Num(x1) + "," + Num(y1) + ";"},
      "0", "11", "");
}

void IgesWriter::Note(double x, double y, std::string_view text, double height, double widthFactor,
                      double rotation) {
  Record({Primitive::Kind::Note, {x, y, height, widthFactor, rotation}, std::string(text)});
  const std::string t = OneLine(text);
  const auto n = static_cast<double>(t.size());
  Entity(212,
         {"212,1," + std::to_string(t.size()) + "," + Num(height * widthFactor * n) + "," +
              Num(height) + ",1,," + Num6(DegToRad(Finite(rotation))) + ",0,0," + Num(x) + "," +
              Num(y) + ",0.0,",
          Chunk(Hollerith(t) + ";", true)},
         "0", "", "");
}

void IgesWriter::BeginBlock(std::string_view name) {
  if (blockCount_ < static_cast<int>(blocks_.size())) ++blockCount_;
  Block& block = blocks_[static_cast<std::size_t>(blockCount_ - 1)];
  block = Block{};
  block.name = OneLine(name.substr(0, 8));
  inSubfigure_ = true;
  depth_ = 0;
  recordingBlock_ = blockCount_ - 1;
}

void IgesWriter::EndBlock() {
  if (!inSubfigure_) return;
  recordingBlock_ = -1;
  Block& block = blocks_[static_cast<std::size_t>(blockCount_ - 1)];
  block.depth = depth_;
  block.de = Definition(block.name);
}

int IgesWriter::Definition(const std::string& name) {
  inSubfigure_ = false;
  const int de = dePointer_ + 2;
  std::vector<Chunk> chunks{"308," + std::to_string(depth_) + "," + Hollerith(name) + "," +
                            std::to_string(members_.size()) + ","};
  for (std::size_t i = 0; i < members_.size(); i += 12) {
    std::string chunk;
    for (std::size_t j = i; j < members_.size() && j < i + 12; ++j)
      chunk += std::to_string(members_[j]) + ",";
    chunks.push_back(std::move(chunk));
  }
  // The last "," of the parameters becomes the closing ";" (the count when there are no
  // members).
  chunks.back().text.back() = ';';
  Entity(308, chunks, "", "", name);
  members_.clear();
  return de;
}

void IgesWriter::Insert(double x, double y, double angle, double scaleX, double scaleY,
                        std::string_view name) {
  Record({Primitive::Kind::Insert, {x, y, angle, scaleX, scaleY}, std::string(name)});
  const std::string key(name.substr(0, 8));
  const Block* found = nullptr;
  for (int i = 0; i < blockCount_; ++i) {
    if (blocks_[static_cast<std::size_t>(i)].name == key &&
        blocks_[static_cast<std::size_t>(i)].de > 0) {
      found = &blocks_[static_cast<std::size_t>(i)];
      break;
    }
  }
  if (!found) {
    AddMessage("Blockname " + std::string(name) + " not found !");
    return;
  }
  angle = Finite(angle);
  scaleX = Finite(scaleX);
  scaleY = Finite(scaleY);
  const bool uniform = std::abs(scaleX - scaleY) <= 1e-9 * std::max(1.0, std::abs(scaleX));
  // An instance carries one scale, and readers refuse a matrix that is not a pure turn; a block
  // scaled differently along x and y gets a definition of its own, drawn at that scale.
  int de = found->de;
  int depth = found->depth;
  if (!uniform) {
    de = UnevenlyScaledDefinition(*found, scaleX, scaleY);
    if (const auto it = unevenDepth_.find(de); it != unevenDepth_.end()) depth = it->second;
  }
  const double scale = uniform ? scaleX : 1;
  // A definition that holds an instance is nested one level deeper than the one it holds.
  if (inSubfigure_ && depth + 1 > depth_) depth_ = depth + 1;
  if (angle == 0) {
    Entity(
        408,
        {"408," + std::to_string(de) + "," + Num(x) + "," + Num(y) + ",0.0," + Scale(scale) + ";"},
        "", "", "");
    return;
  }
  const double a = DegToRad(angle);
  const std::string c = Num6(std::cos(a)), s = Num6(std::sin(a)), ms = Num6(-std::sin(a));
  Entity(124,
         {"124," + c + "," + ms + ",0.0," + Num(x) + ",", s + "," + c + ",0.0," + Num(y) + ",",
          "0.0,0.0,1.0,0.0;"},
         "", "0", "", false, "00010000");
  const std::string matrix = std::to_string(dePointer_);
  Entity(408, {"408," + std::to_string(de) + ",0.0,0.0,0.0," + Scale(scale) + ";"}, matrix, "", "");
}

// The instance scale: "1.0" for full size, as the files always had; else with six decimals.
std::string IgesWriter::Scale(double v) {
  return v == 1 ? std::string("1.0") : Num6(v);
}

std::string IgesWriter::Finish() const {
  std::string out = startGlobal_ + directory_ + parameters_;
  out += FormatLine(
      "S" + ZeroPad(s_, 7) + "G" + ZeroPad(g_, 7) + "D" + ZeroPad(d_, 7) + "P" + ZeroPad(p_, 7), "",
      'T', 1);
  out += kEol;
  return out;
}

}  // namespace rg4
