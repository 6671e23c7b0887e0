// The IGES writer's entities: lines, arcs, circles, filled areas, notes and block instances, each
// a directory entry and its parameter data in the record layer of iges_writer.cpp.
#include <cmath>

#include "core/base/messages.h"
#include "core/cad/iges_format.h"
#include "core/cad/iges_writer.h"
#include "core/seal/numeric.h"

namespace rg4 {

using iges::Finite;
using iges::IntText;
using iges::OneLine;
using iges::ToOneLine;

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

}  // namespace rg4
