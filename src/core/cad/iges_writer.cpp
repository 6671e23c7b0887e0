#include "core/cad/iges_writer.h"

#include "core/cad/iges_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/seal/numeric.h"
#include "core/util/format.h"

namespace rg4 {
namespace {

using iges::Finite;
using iges::IntText;
using iges::ToOneLine;

constexpr std::string_view kEol = "\r\n";
constexpr std::size_t kParameterWidth = 64;
// Written into every directory entry: readers warn about notes and filled areas whose line weight
// is blank or 0. Weight 1 of the 32767 gradations is the thinnest line.
constexpr const char* kLineWeight = "1";

// The length of the next parameter line of t, at most 64 characters: the last comma before
// column 64 ends it; without one it is cut at 64. A string is only cut at 64: readers join the
// 64 columns of its lines, so a shorter line would add blanks to the text.
std::size_t NextLineLength(std::string_view t, bool hollerith) {
  if (t.size() <= kParameterWidth) return t.size();
  if (hollerith) return kParameterWidth;
  const std::size_t comma = t.rfind(',', kParameterWidth - 2);
  return comma == std::string_view::npos ? kParameterWidth : comma + 1;
}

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
