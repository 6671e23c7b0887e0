#include <array>

#include "core/cad/cad_code.h"
#include "core/cad/hatch.h"
#include "core/drawings/seal_section.h"

namespace rg4 {

namespace {

constexpr double kRise = 0.15 / 11;

// The upper wave of the break symbol in units of the half width: a(i) across, b(i) up.
constexpr std::array<double, 24> kA{0,     0.043, 0.079, 0.129, 0.177, 0.221, 0.268,  0.321,
                                    0.379, 0.464, 0.564, 0.618, 0.714, 0.804, 0.846,  0.879,
                                    0.914, 0.936, 0.954, 0.968, 0.979, 0.986, 0.9964, 1};
constexpr std::array<double, 24> kB{
    0,         kRise,     2 * kRise,  3 * kRise,  4 * kRise, 5 * kRise,  6 * kRise,  7 * kRise,
    8 * kRise, 9 * kRise, 10 * kRise, 1.575 / 11, 0.15,      1.575 / 11, 10 * kRise, 9 * kRise,
    8 * kRise, 7 * kRise, 6 * kRise,  5 * kRise,  4 * kRise, 3 * kRise,  2 * kRise,  kRise};

}  // namespace

void DrawShaftBreak(double x, double y, double w) {
  const double half = w / 2;
  HatchClear();
  for (int i = 0; i < 24; ++i) HatchAddPoint(x + kA[i] * half, y + kB[i] * half);
  // Back along the lower wave: the x of points 23 down to 1, the y of points 1 to 23 mirrored.
  for (int i = 0; i < 23; ++i) HatchAddPoint(x + kA[22 - i] * half, y - kB[i] * half);
  HatchPolygon(47, 0, 45);

  CadSetLayer(5);
  CadBeginPolyline(0);
  for (int i = 0; i < 24; ++i) CadVertex(x - kA[i] * half, y + kB[i] * half, 0);
  CadEndPolyline();
}

}  // namespace rg4
