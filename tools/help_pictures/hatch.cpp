#include "hatch.h"

#include <algorithm>
#include <cmath>

namespace rg4tools {

void Hatch(HpglWriter& w, const std::vector<Pt>& polygon, double spacing) {
  // Lines x − y = c; in coordinates u = x − y, v = x + y each line is u = c.
  double lo = 1e9, hi = -1e9;
  for (const Pt& p : polygon) {
    lo = std::min(lo, p.x - p.y);
    hi = std::max(hi, p.x - p.y);
  }
  for (double c = std::ceil(lo / spacing) * spacing; c <= hi; c += spacing) {
    std::vector<double> vs;  // x + y of the crossings with the outline
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Pt a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      const double ua = a.x - a.y - c, ub = b.x - b.y - c;
      if ((ua < 0) == (ub < 0)) continue;
      const double t = ua / (ua - ub);
      vs.push_back(a.x + a.y + t * (b.x + b.y - a.x - a.y));
    }
    std::sort(vs.begin(), vs.end());
    for (std::size_t k = 0; k + 1 < vs.size(); k += 2) {
      if (vs[k + 1] - vs[k] < 0.2) continue;
      // Back from (u, v) to (x, y).
      w.Line({(c + vs[k]) / 2, (vs[k] - c) / 2}, {(c + vs[k + 1]) / 2, (vs[k + 1] - c) / 2});
    }
  }
}

}  // namespace rg4tools
