#include "core/cad/iges_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/base/messages.h"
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
void ToOneLine(char* first, char* last) {
  std::replace_if(
      first, last, [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

std::string OneLine(std::string_view t) {
  std::string s(t);
  ToOneLine(s.data(), s.data() + s.size());
  return s;
}

// The length of the next parameter line of t, at most 64 characters: the last comma before
// column 64 ends it; without one it is cut at 64. A string is only cut at 64: readers join the
// 64 columns of its lines, so a shorter line would add blanks to the text.
std::size_t NextLineLength(std::string_view t, bool hollerith) {
  if (t.size() <= kParameterWidth) return t.size();
  if (hollerith) return kParameterWidth;
  const std::size_t comma = t.rfind(',', kParameterWidth - 2);
  return comma == std::string_view::npos ? kParameterWidth : comma + 1;
}

// The decimal text of an integer, kept on the stack.
class IntText {
 public:
  explicit IntText(long long n)
      : size_(std::to_chars(digits_, digits_ + sizeof digits_, n).ptr - digits_) {}
  std::string_view view() const { return {digits_, static_cast<std::size_t>(size_)}; }

 private:
  char digits_[24];
  std::ptrdiff_t size_;
};

}  // namespace

// Appends the 80-column line and its CR LF, in place into a line of blanks: a drawing writes
// thousands of them.
void IgesWriter::AppendLine(std::string& out, std::string_view text, std::string_view pointer,
                            char letter, int number) {
  if (text.size() + pointer.size() > 72 || number < 0 || number > 9999999) {
    AppendOverlongLine(out, text, pointer, letter, number);
    return;
  }
  const std::size_t at = out.size();
  out.append(80, ' ');
  out += kEol;
  char* line = out.data() + at;
  std::memcpy(line, text.data(), text.size());
  std::memcpy(line + 72 - pointer.size(), pointer.data(), pointer.size());
  line[72] = letter;
  // The sequence number in seven digits with leading zeros, written from the right.
  for (int i = 79; i >= 73; --i) {
    line[i] = static_cast<char>('0' + number % 10);
    number /= 10;
  }
}

// A line whose fields do not fit is not cut: it grows beyond 80 columns, so nothing is lost.
void IgesWriter::AppendOverlongLine(std::string& out, std::string_view text,
                                    std::string_view pointer, char letter, int number) {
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
  std::string text;
  AppendDecimalsWithPoint(text, Finite(v), 3);
  return text;
}

std::string IgesWriter::Num6(double v) {
  std::string text;
  AppendDecimalsWithPoint(text, Finite(v), 6);
  return text;
}

void IgesWriter::BeginParameters(std::string_view text) {
  params_.clear();
  pieces_.clear();
  pieces_.push_back({});
  params_ += text;
}

void IgesWriter::NextPiece(bool hollerith) {
  pieces_.push_back({params_.size(), hollerith});
}

void IgesWriter::PutInt(long long n) {
  params_ += IntText(n).view();
}

void IgesWriter::PutNum(double v) {
  AppendDecimalsWithPoint(params_, Finite(v), 3);
}

void IgesWriter::PutNum6(double v) {
  AppendDecimalsWithPoint(params_, Finite(v), 6);
}

void IgesWriter::PutHollerith(std::string_view t) {
  PutInt(static_cast<long long>(t.size()));
  params_ += 'H';
  params_ += t;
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
  static constexpr char kBlanks[64 + 1] =
      "                                                                ";
  // A blank line first; the eight fields then go right-aligned into its columns.
  std::string& out = directory_.Room();
  const std::size_t at = out.size();
  AppendLine(out, std::string_view(kBlanks, 64), fields[8], 'D', ++d_);
  char* line = out.data() + at;
  for (std::size_t i = 0; i < 8; ++i) {
    const std::string_view v = fields[i].substr(0, 8);  // a longer value keeps its first 8
    for (std::size_t k = 0; k < v.size(); ++k) line[8 * i + 8 - v.size() + k] = v[k];
  }
}

void IgesWriter::Entity(int type, std::string_view matrix, std::string_view form,
                        std::string_view label, bool memberOfBlock, const char* status) {
  int pLines = 0;
  dePointer_ += 2;
  // Every member is listed, however many: an entity left out of its definition is dependent
  // and referenced by nothing, and readers place it at the block's own coordinates or drop it.
  if (inSubfigure_ && memberOfBlock) members_.push_back(dePointer_);
  const IntText pointer(dePointer_);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const std::size_t end = i + 1 < pieces_.size() ? pieces_[i + 1].start : params_.size();
    std::string_view t(params_.data() + pieces_[i].start, end - pieces_[i].start);
    while (!t.empty()) {
      const std::size_t k = NextLineLength(t, pieces_[i].hollerith);
      AppendLine(parameters_.Room(), t.substr(0, k), pointer.view(), 'P', ++p_);
      ++pLines;
      t.remove_prefix(k);
    }
  }
  const IntText t(type), c(colour_), p(pPointer_), font(lineFont_), lines(pLines);
  const std::string_view st = status ? status : (inSubfigure_ ? "00010000" : "00000000");
  Directory({t.view(), p.view(), "1", font.view(), c.view(), "", matrix, "", st});
  Directory({t.view(), kLineWeight, c.view(), lines.view(), form, "", "", label, ""});
  pPointer_ += pLines;
}

// A line whose ends coincide at the written resolution (a short hatch piece) has no direction,
// and readers reject it; it is left out.
void IgesWriter::Line(double x1, double y1, double x2, double y2) {
  Record({Primitive::Kind::Line, {x1, y1, x2, y2}});
  BeginParameters("110,");
  const std::size_t start = params_.size();
  PutNum(x1);
  Put(",");
  PutNum(y1);
  const std::size_t startEnd = params_.size();
  Put(",0.0,");
  const std::size_t end = params_.size();
  PutNum(x2);
  Put(",");
  PutNum(y2);
  // "x,y" texts are equal exactly when both numbers are: numbers hold no comma.
  const std::string_view all(params_);
  if (all.substr(start, startEnd - start) == all.substr(end)) return;
  Put(",0.0;");
  Entity(110, "", "", "");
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
  BeginParameters("100,0.0,");
  for (const double v : {x, y, x + r * std::cos(a1), y + r * std::sin(a1), x + r * std::cos(a2)}) {
    PutNum(v);
    Put(",");
  }
  PutNum(y + r * std::sin(a2));
  Put(";");
  Entity(100, "0", "", "");
}

void IgesWriter::Circle(double x, double y, double r) {
  Record({Primitive::Kind::Circle, {x, y, r}});
  if (Degenerate(r)) return;
  BeginParameters("100,0.0,");
  for (const double v : {x, y, x + r, y, x + r}) {
    PutNum(v);
    Put(",");
  }
  PutNum(y);
  Put(";");
  Entity(100, "0", "", "");
}

// The corners come in the order of a DXF solid, where the third and fourth corner are swapped
// against the outline; the closed path therefore runs 1, 2, 4, 3, 1 (1, 4, 3, 2 would cross).
void IgesWriter::Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  Record({Primitive::Kind::Solid, {x1, y1, x2, y2, x3, y3, x4, y4}});
  BeginParameters("106,1,5,0.0,");
  const double corners[5][2] = {{x1, y1}, {x2, y2}, {x4, y4}, {x3, y3}, {x1, y1}};
  for (int i = 0; i < 5; ++i) {
    if (i > 0) NextPiece();  // one corner a line
    PutNum(corners[i][0]);
    Put(",");
    PutNum(corners[i][1]);
    Put(i < 4 ? "," : ";");
  }
  Entity(106, "0", "11", "");
}

void IgesWriter::Note(double x, double y, std::string_view text, double height, double widthFactor,
                      double rotation) {
  Record({Primitive::Kind::Note, {x, y, height, widthFactor, rotation}, std::string(text)});
  const auto n = static_cast<long long>(text.size());
  BeginParameters("212,1,");
  PutInt(n);
  Put(",");
  PutNum(height * widthFactor * static_cast<double>(n));
  Put(",");
  PutNum(height);
  Put(",1,,");
  PutNum6(DegToRad(Finite(rotation)));
  Put(",0,0,");
  PutNum(x);
  Put(",");
  PutNum(y);
  Put(",0.0,");
  NextPiece(true);
  PutHollerith(text);
  ToOneLine(params_.data() + params_.size() - text.size(), params_.data() + params_.size());
  Put(";");
  Entity(212, "0", "", "");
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
  BeginParameters("308,");
  PutInt(depth_);
  Put(",");
  PutHollerith(name);
  Put(",");
  PutInt(static_cast<long long>(members_.size()));
  Put(",");
  // Twelve members a line.
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (i % 12 == 0) NextPiece();
    PutInt(members_[i]);
    Put(",");
  }
  // The last "," of the parameters becomes the closing ";" (the count when there are no
  // members).
  params_.back() = ';';
  Entity(308, "", "", name);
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
    BeginParameters("408,");
    PutInt(de);
    Put(",");
    PutNum(x);
    Put(",");
    PutNum(y);
    Put(",0.0,");
    Put(Scale(scale));
    Put(";");
    Entity(408, "", "", "");
    return;
  }
  const double a = DegToRad(angle);
  const double cosine = std::cos(a), sine = std::sin(a);
  BeginParameters("124,");
  PutNum6(cosine);
  Put(",");
  PutNum6(-sine);
  Put(",0.0,");
  PutNum(x);
  Put(",");
  NextPiece();
  PutNum6(sine);
  Put(",");
  PutNum6(cosine);
  Put(",0.0,");
  PutNum(y);
  Put(",");
  NextPiece();
  Put("0.0,0.0,1.0,0.0;");
  Entity(124, "", "0", "", false, "00010000");
  const IntText matrix(dePointer_);
  BeginParameters("408,");
  PutInt(de);
  Put(",0.0,0.0,0.0,");
  Put(Scale(scale));
  Put(";");
  Entity(408, matrix.view(), "", "");
}

// The instance scale: "1.0" for full size, as the files always had; else with six decimals.
std::string IgesWriter::Scale(double v) {
  return v == 1 ? std::string("1.0") : Num6(v);
}

std::string& IgesWriter::Section::Room() {
  // Room for any line that is not overlong; such a line still fits, the block just grows.
  constexpr std::size_t kBlockSize = 64 * 1024, kLineRoom = 128;
  if (blocks_.empty() || blocks_.back().size() + kLineRoom > kBlockSize) {
    blocks_.emplace_back();
    blocks_.back().reserve(kBlockSize);
  }
  return blocks_.back();
}

void IgesWriter::Section::AddParts(std::vector<std::string_view>& parts) const {
  for (const std::string& block : blocks_) parts.emplace_back(block);
}

std::vector<std::string_view> IgesWriter::Parts(std::string& terminate) const {
  terminate.clear();
  AppendLine(
      terminate,
      "S" + ZeroPad(s_, 7) + "G" + ZeroPad(g_, 7) + "D" + ZeroPad(d_, 7) + "P" + ZeroPad(p_, 7), "",
      'T', 1);
  std::vector<std::string_view> parts{startGlobal_};
  directory_.AddParts(parts);
  parameters_.AddParts(parts);
  parts.emplace_back(terminate);
  return parts;
}

std::string IgesWriter::Finish() const {
  std::string terminate;
  const auto parts = Parts(terminate);
  std::string out;
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  out.reserve(size);
  for (const std::string_view part : parts) out += part;
  return out;
}

}  // namespace rg4
