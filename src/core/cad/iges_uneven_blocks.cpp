// Blocks inserted with different scales along x and y. An IGES instance has a single scale, and
// readers drop instances whose matrix is not a pure turn, so such a block is written once more
// as a definition of its own with its content drawn at those scales. Arcs become elliptic there
// and are written as chains of lines finer than the file's resolution.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/cad/iges_writer.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// Deeper nesting than any drawing has; guards against a block that names itself.
constexpr int kMaxUnevenNesting = 16;
// Largest distance between an elliptic arc and its chord, in millimetres.
constexpr double kChordTolerance = 0.0002;

}  // namespace

void IgesWriter::Record(Primitive p) {
  if (recordingBlock_ < 0 || unevenNesting_ > 0) return;
  p.colour = colour_;
  p.lineFont = lineFont_;
  blocks_[static_cast<std::size_t>(recordingBlock_)].content.push_back(std::move(p));
}

void IgesWriter::EllipticArc(double x, double y, double r, double a1, double a2, double sx,
                             double sy) {
  double sweep = a2 - a1;
  while (sweep <= 0) sweep += 360;
  if (sweep > 360) sweep = 360;
  const double radius = std::abs(r) * std::max(std::abs(sx), std::abs(sy));
  double step = 2 * std::acos(std::max(-1.0, 1 - kChordTolerance / std::max(radius, 1e-9)));
  step = std::max(step * 180 / std::numbers::pi, 0.25);
  const int n = std::clamp(static_cast<int>(std::ceil(sweep / step)), 1, 1440);
  auto point = [&](int i, double& px, double& py) {
    const double t = (a1 + sweep * i / n) * std::numbers::pi / 180;
    px = sx * (x + r * std::cos(t));
    py = sy * (y + r * std::sin(t));
  };
  double px = 0, py = 0;
  point(0, px, py);
  for (int i = 1; i <= n; ++i) {
    double qx = 0, qy = 0;
    point(i, qx, qy);
    Line(px, py, qx, qy);
    px = qx;
    py = qy;
  }
}

int IgesWriter::UnevenlyScaledDefinition(const Block& block, double sx, double sy) {
  const std::string key = block.name + " " + Num6(sx) + " " + Num6(sy);
  if (const auto it = unevenDefinitions_.find(key); it != unevenDefinitions_.end())
    return it->second;
  if (unevenNesting_ >= kMaxUnevenNesting) return block.de;

  // The definition is written between the entities of whatever is open now; that state waits.
  const bool outerInSubfigure = inSubfigure_;
  std::vector<int> outerMembers;
  outerMembers.swap(members_);
  const int outerDepth = depth_;
  const int outerColour = colour_, outerLineFont = lineFont_;
  ++unevenNesting_;
  inSubfigure_ = true;
  depth_ = 0;

  for (const Primitive& p : block.content) {
    colour_ = p.colour;
    lineFont_ = p.lineFont;
    const auto& v = p.v;
    switch (p.kind) {
      case Primitive::Kind::Line:
        Line(sx * v[0], sy * v[1], sx * v[2], sy * v[3]);
        break;
      case Primitive::Kind::Arc:
        EllipticArc(v[0], v[1], v[2], v[3], v[4], sx, sy);
        break;
      case Primitive::Kind::Circle:
        EllipticArc(v[0], v[1], v[2], 0, 360, sx, sy);
        break;
      case Primitive::Kind::Solid:
        Solid(sx * v[0], sy * v[1], sx * v[2], sy * v[3], sx * v[4], sy * v[5], sx * v[6],
              sy * v[7]);
        break;
      case Primitive::Kind::Note:
        // Height follows y, the width of the characters x.
        Note(sx * v[0], sy * v[1], p.text, v[2] * std::abs(sy),
             std::abs(sy) > 0 ? v[3] * std::abs(sx / sy) : v[3], v[4]);
        break;
      case Primitive::Kind::Insert:
        Insert(sx * v[0], sy * v[1], v[2], v[3] * sx, v[4] * sy, p.text);
        break;
    }
  }
  const int depth = depth_;
  const int de = Definition(block.name);

  --unevenNesting_;
  inSubfigure_ = outerInSubfigure;
  members_.swap(outerMembers);
  depth_ = outerDepth;
  colour_ = outerColour;
  lineFont_ = outerLineFont;
  unevenDefinitions_[key] = de;
  unevenDepth_[de] = depth;
  return de;
}

}  // namespace rg4
