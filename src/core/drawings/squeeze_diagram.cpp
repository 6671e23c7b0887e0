#include "core/drawings/squeeze_diagram.h"

#include <cmath>
#include <string>

#include "core/base/languages.h"
#include "core/cad/cad_code.h"
#include "core/drawings/diagram.h"
#include "core/drawings/drawing_texts.h"
#include "core/seal/design_state.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

struct LimitLine {
  double a;
  double b;  // limit = a − b · log10(d2)
};

struct LimitRow {
  LimitLine min;
  LimitLine max;
};

const LimitRow& CurrentRow() {
  static constexpr LimitRow kStatic{{15.73, 6.78}, {32.59, 10.17}};
  static constexpr LimitRow kDynamicPneumatic{{11.44, 7.627}, {29.32, 16.95}};
  static constexpr LimitRow kDynamicHydraulic{{14.73, 6.78}, {31.46, 13.56}};
  static constexpr LimitRow kAxial{{25.74, 12.71}, {41.05, 23.73}};
  const auto& d = Design();
  if (d.SealingType == AxialSealing) return kAxial;
  if (d.MotionType != Dynamic) return kStatic;
  return d.MediumType == Hydraulic ? kDynamicHydraulic : kDynamicPneumatic;
}

double Evaluate(const LimitLine& l, double d2) {
  return l.a - l.b * Log10Safe(d2);
}

// One limit curve from d2 = 1 mm in steps of 0.14 mm until d2 is no longer below 8 mm, its
// label, and the marker of the design's d2 on it.
void DrawLimitCurve(double (*limit)(double), const char* label) {
  double d = 1;
  DiagramMoveTo(d, limit(d));
  // The sweep takes 51 steps; the bound only guards the loop.
  for (int i = 0; i < 100 && d < 8; ++i) {
    d += 0.14;
    DiagramLineTo(d, limit(d));
  }
  DiagramMoveTo(8.2, limit(8));
  CadPutTextLine(label);

  // The marker is drawn also outside the curves' range, but not when a degenerate d2 maps it
  // far off the sheet.
  const double d2 = Design().d2.nom;
  const PointXY p = DiagramMap(d2, limit(d2));
  const auto& f = Diagram();
  if (std::fabs(p.x - f.X0) <= 2 * f.W && std::fabs(p.y - f.Y0) <= 2 * f.H) {
    CadCircle(p.x, p.y, 0.3);
  }
}

}  // namespace

double SqueezeLimitMin(double d2) {
  return Evaluate(CurrentRow().min, d2);
}

double SqueezeLimitMax(double d2) {
  return Evaluate(CurrentRow().max, d2);
}

void DrawSqueezeDiagram() {
  DrawDiagramAxes(0, 0, ToDisplayLength(8), 40, " d2 [" + LengthUnitText() + "]",
                  AppTexts().TxtSqueeze + " [%]", AdmissibleSqueezeText(), 1);

  // The axis shows the display unit; the curves are given in millimetres.
  auto& f = Diagram();
  const double unit = ToDisplayLength(1);
  f.xmin /= unit;
  f.xmax /= unit;
  f.xstep /= unit;
  f.xrange = f.xmax - f.xmin;

  CadSetLineStyle(0);
  CadSetLayer(18);
  DrawLimitCurve(SqueezeLimitMin, "sq min");
  CadSetLayer(16);
  DrawLimitCurve(SqueezeLimitMax, "sq max");

  CadSetLayer(19);
  const auto& d = Design();
  const double x = d.d2.nom;
  DiagramMoveTo(x, d.SqueezePct.min);
  DiagramLineTo(x, d.SqueezePct.max);
  for (double v : {d.SqueezePct.min, d.SqueezePct.max}) {
    DiagramMoveTo(x - 0.1, v);
    DiagramLineTo(x + 0.1, v);
  }
}

void DrawSqueezeNotes() {
  const auto& d = Design();
  CadSetLayer(19);
  CadMoveTo(115, 100);
  CadSetTextStyle(0, 0, 2.5, 1.8);
  CadPutTextLine(SealingTypeLine());
  CadPutTextLine(MotionMediumLine());
  CadPutTextLine("d2 = " + FormatLength(d.d2.nom) + " " + LengthUnitText());
  CadPutTextLine("sq min (d2) = " + FormatNumberDecimals(d.SqueezeAdmPct.min, 1));
  CadPutTextLine("sq max (d2) = " + FormatNumberDecimals(d.SqueezeAdmPct.max, 1));
}

}  // namespace rg4
