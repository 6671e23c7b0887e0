#include "pictures.h"

#include <cmath>

#include "core/drawings/squeeze_diagram.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "hatch.h"
#include "hpgl_writer.h"

namespace rg4tools {
namespace {

const char* T(Lang l, const char* de, const char* en) {
  return l == Lang::De ? de : en;
}

// Pens: 1 outlines (red), 2 dimensions (yellow), 3 O-ring (green), 4 hatching (cyan),
// 5 centre lines (blue), 7 texts (white).
void Title(HpglWriter& w, const char* text) {
  w.Pen(7);
  w.Size(3.0, 4.5);
  w.Label({8, 110}, text);
  w.Size(2.2, 3.0);
}

// Two columns of "symbol  meaning" lines under the sketch.
void Legend(HpglWriter& w, const std::vector<std::pair<const char*, const char*>>& lines) {
  w.Pen(7);
  w.Size(1.6, 2.4);
  const std::size_t half = (lines.size() + 1) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double x = i < half ? 8 : 84;
    const double y = 19 - 4.2 * static_cast<double>(i < half ? i : i - half);
    w.Label({x, y}, lines[i].first);
    w.Label({x + 9, y}, lines[i].second);
  }
  w.Size(2.2, 3.0);
}

void CentreLine(HpglWriter& w, Pt a, Pt b) {
  w.Pen(5);
  w.DashedLine(a, b, 8, 2);
}

// A diameter in the half section: from the axis to the surface with one arrow head.
void Diameter(HpglWriter& w, double x, double axisY, double y, const char* label) {
  w.Pen(2);
  w.Line({x, axisY}, {x, y});
  w.ArrowHead({x, y}, 0, y - axisY);
  w.Direction(0, 1);
  w.Label({x - 1.2, axisY + 3}, label);
  w.Direction(1, 0);
}

void Extension(HpglWriter& w, Pt a, Pt b) {
  w.Pen(2);
  w.Line(a, b);
}

// A leader from the text position to the point it names.
void Leader(HpglWriter& w, Pt text, Pt target, const char* label) {
  w.Pen(2);
  w.Line(text, target);
  w.ArrowHead(target, target.x - text.x, target.y - text.y, 2);
  w.Label({text.x + 0.8, text.y + 0.8}, label);
}

// A radial groove profile between the walls x0 and x1, root at y = root, open towards the
// surface y = surface, with root radii r; returns the outline points from left to right.
std::vector<Pt> GrooveProfile(double x0, double x1, double surface, double root, double r) {
  std::vector<Pt> p;
  const double dir = surface > root ? 1 : -1;  // from the root towards the surface
  p.push_back({x0, surface});
  p.push_back({x0, root + dir * r});
  for (int k = 1; k < 6; ++k) {
    const double a = M_PI / 2 * k / 6;
    p.push_back({x0 + r - r * std::cos(a), root + dir * (r - r * std::sin(a))});
  }
  p.push_back({x0 + r, root});
  p.push_back({x1 - r, root});
  for (int k = 1; k < 6; ++k) {
    const double a = M_PI / 2 * k / 6;
    p.push_back({x1 - r + r * std::sin(a), root + dir * (r - r * std::cos(a))});
  }
  p.push_back({x1, root + dir * r});
  p.push_back({x1, surface});
  return p;
}

std::string Outer(Lang l) {
  HpglWriter w;
  Title(w, T(l, "Außendichtung: O-Ring in der Kolbennut",
             "Outer sealing: O-ring in the piston groove"));
  const double axis = 30, root = 62, piston = 82, bore = 86, x0 = 46, x1 = 78;
  CentreLine(w, {4, axis}, {116, axis});
  // Housing with the bore.
  w.Pen(1);
  const std::vector<Pt> housing{{10, bore}, {112, bore}, {112, 100}, {10, 100}};
  w.Polyline({housing[0], housing[1], housing[2], housing[3], housing[0]});
  w.Pen(4);
  Hatch(w, housing);
  // Piston with its groove.
  w.Pen(1);
  std::vector<Pt> piston_{{10, axis}, {10, piston}};
  for (const Pt& p : GrooveProfile(x0, x1, piston, root, 2)) piston_.push_back(p);
  piston_.push_back({112, piston});
  piston_.push_back({112, axis});
  w.Polyline(piston_);
  // O-ring between groove root and bore.
  const double r = (bore - root) / 2;
  w.Pen(3);
  w.Circle({62, root + r}, r);
  w.Pen(2);
  w.Dimension({62 - r, root + r}, {62 + r, root + r}, "d2");
  // Diameters.
  Extension(w, {x1, root}, {146, root});
  Extension(w, {112, piston}, {132, piston});
  Extension(w, {112, bore}, {140, bore});
  Diameter(w, 120, axis, root, "d3");
  Diameter(w, 128, axis, piston, "d5");
  Diameter(w, 136, axis, bore, "d4");
  Diameter(w, 144, axis, root, "d1");
  // Groove width, depth and root radius.
  Extension(w, {x0, root}, {x0, 50});
  Extension(w, {x1, root}, {x1, 50});
  w.Dimension({x0, 53}, {x1, 53}, "b1");
  Extension(w, {x0, root}, {34, root});
  Extension(w, {x0, bore}, {34, bore});
  w.Dimension({37, root}, {37, bore}, "t");
  Leader(w, {90, 70}, {x1 - 0.6, root + 0.6}, "r1");
  w.Pen(7);
  w.Label({114, 92}, T(l, "Gehäuse", "Housing"));
  w.Label({86, 40}, T(l, "Kolben", "Piston"));
  Legend(w, {{"d1", T(l, "Innendurchmesser O-Ring", "O-ring inside diameter")},
             {"d2", T(l, "Schnurstärke O-Ring", "O-ring cross-section")},
             {"d3", T(l, "Nutgrunddurchmesser", "Groove root diameter")},
             {"d4", T(l, "Bohrungsdurchmesser", "Bore diameter")},
             {"d5", T(l, "Kolbendurchmesser", "Piston diameter")},
             {"b1", T(l, "Nutbreite", "Groove width")},
             {"r1", T(l, "Radius am Nutgrund", "Groove root radius")},
             {"t",
              T(l, "Nuttiefe mit Spalt: (d4 - d3) / 2", "Groove depth with gap: (d4 - d3) / 2")}});
  return w.Text();
}

std::string Inner(Lang l) {
  HpglWriter w;
  Title(w, T(l, "Innendichtung: O-Ring in der Gehäusenut",
             "Inner sealing: O-ring in the housing groove"));
  const double axis = 30, shaft = 64, bore = 68, root = 88, top = 98, x0 = 46, x1 = 78;
  CentreLine(w, {4, axis}, {116, axis});
  // Shaft.
  w.Pen(1);
  w.Polyline({{10, axis}, {10, shaft}, {112, shaft}, {112, axis}});
  // Housing with bore and groove.
  std::vector<Pt> housing{{10, top}, {10, bore}};
  for (const Pt& p : GrooveProfile(x0, x1, bore, root, 2)) housing.push_back(p);
  housing.push_back({112, bore});
  housing.push_back({112, top});
  std::vector<Pt> closed = housing;
  closed.push_back(housing.front());
  w.Polyline(closed);
  w.Pen(4);
  Hatch(w, housing);
  // O-ring between groove root and shaft.
  const double r = (root - shaft) / 2;
  w.Pen(3);
  w.Circle({62, shaft + r}, r);
  w.Pen(2);
  w.Dimension({62 - r, shaft + r}, {62 + r, shaft + r}, "d2");
  Extension(w, {112, shaft}, {124, shaft});
  Extension(w, {112, bore}, {132, bore});
  Extension(w, {x1, root}, {140, root});
  Extension(w, {62, shaft}, {146, shaft});
  Diameter(w, 120, axis, shaft, "d5");
  Diameter(w, 128, axis, bore, "d4");
  Diameter(w, 136, axis, root, "d3");
  Diameter(w, 144, axis, shaft, "d1");
  Extension(w, {x0, root}, {x0, 104});
  Extension(w, {x1, root}, {x1, 104});
  w.Dimension({x0, 102}, {x1, 102}, "b1");
  Extension(w, {x0, root}, {34, root});
  Extension(w, {x0, shaft}, {34, shaft});
  w.Dimension({37, shaft}, {37, root}, "t");
  Leader(w, {90, 76}, {x1 - 0.6, root - 0.6}, "r1");
  w.Pen(7);
  w.Label({114, 90}, T(l, "Gehäuse", "Housing"));
  w.Label({50, 40}, T(l, "Welle / Stange", "Shaft / rod"));
  Legend(w, {{"d1", T(l, "Innendurchmesser O-Ring", "O-ring inside diameter")},
             {"d2", T(l, "Schnurstärke O-Ring", "O-ring cross-section")},
             {"d3", T(l, "Nutgrunddurchmesser", "Groove root diameter")},
             {"d4", T(l, "Bohrungsdurchmesser", "Bore diameter")},
             {"d5", T(l, "Wellen- oder Stangendurchmesser", "Shaft or rod diameter")},
             {"b1", T(l, "Nutbreite", "Groove width")},
             {"r1", T(l, "Radius am Nutgrund", "Groove root radius")},
             {"t",
              T(l, "Nuttiefe mit Spalt: (d3 - d5) / 2", "Groove depth with gap: (d3 - d5) / 2")}});
  return w.Text();
}

std::string Axial(Lang l) {
  HpglWriter w;
  Title(w, T(l, "Axialdichtung: O-Ring in der Stirnnut", "Axial sealing: O-ring in a face groove"));
  const double axis = 16, bottom = 28, face = 66, root = 44, cover = 78, x0 = 70, x1 = 100;
  CentreLine(w, {axis, 24}, {axis, 104});
  // Flange with the face groove.
  w.Pen(1);
  std::vector<Pt> flange{{axis, bottom}, {axis, face}};
  for (const Pt& p : GrooveProfile(x0, x1, face, root, 2)) flange.push_back(p);
  flange.push_back({140, face});
  flange.push_back({140, bottom});
  flange.push_back({axis, bottom});
  w.Polyline(flange);
  // Cover.
  const std::vector<Pt> lid{{axis, face}, {140, face}, {140, cover}, {axis, cover}};
  w.Polyline({lid[1], lid[2], lid[3]});
  w.Pen(4);
  Hatch(w, lid);
  // O-ring against the outer wall (pressure from inside).
  const double r = (face - root) / 2, cx = x1 - r;
  w.Pen(3);
  w.Circle({cx, root + r}, r);
  w.Pen(2);
  w.Dimension({cx - r, root + r}, {cx + r, root + r}, "d2");
  // Diameters from the axis.
  Extension(w, {x0, root}, {x0, 32});
  Extension(w, {x1, root}, {x1, 32});
  w.Dimension({axis, 35}, {x0, 35}, "d8 / 2");
  w.Dimension({axis, 40}, {x1, 40}, "d7 / 2");
  Extension(w, {cx - r, root + r}, {cx - r, 98});
  w.Dimension({axis, 95}, {cx - r, 95}, "d1 / 2");
  Extension(w, {x0, face}, {x0, 88});
  Extension(w, {x1, face}, {x1, 88});
  w.Dimension({x0, 85}, {x1, 85}, "b4");
  Extension(w, {x1, root}, {112, root});
  w.Dimension({108, root}, {108, face}, "h");
  Leader(w, {56, 49}, {x0 + 0.6, root + 0.6}, "r1");
  w.Pen(7);
  w.Label({114, 82}, T(l, "Deckel", "Cover"));
  w.Label({114, 32}, T(l, "Flansch", "Flange"));
  w.Label({22, 58}, T(l, "Innendruck p", "Pressure p inside"));
  Legend(w,
         {{"d1", T(l, "Innendurchmesser O-Ring", "O-ring inside diameter")},
          {"d2", T(l, "Schnurstärke O-Ring", "O-ring cross-section")},
          {"d7", T(l, "Außendurchmesser der Nut", "Groove outside diameter")},
          {"d8", T(l, "Innendurchmesser der Nut", "Groove inside diameter")},
          {"b4", T(l, "Nutbreite: (d7 - d8) / 2", "Groove width: (d7 - d8) / 2")},
          {"h", T(l, "Nuttiefe", "Groove depth")},
          {"r1", T(l, "Radius am Nutgrund", "Groove root radius")},
          {"", T(l, "Innendruck: O-Ring liegt an d7 an", "Pressure inside: O-ring rests on d7")}});
  return w.Text();
}

// One groove of the groove shapes, O-ring at offset (−1 left wall, 0 middle, 1 right wall).
void GrooveSketch(HpglWriter& w, double x, double y, double side, const char* label,
                  const char* pressure) {
  const double b = 30, depth = 18, r = depth / 2 - 0.5;
  w.Pen(1);
  std::vector<Pt> p{{x - 8, y + depth}};
  for (const Pt& q : GrooveProfile(x, x + b, y + depth, y, 1.5)) p.push_back(q);
  p.push_back({x + b + 8, y + depth});
  w.Polyline(p);
  w.Pen(4);
  w.Line({x - 8, y + depth + 2}, {x + b + 8, y + depth + 2});
  const double cx = side < 0 ? x + r + 0.5 : side > 0 ? x + b - r - 0.5 : x + b / 2;
  w.Pen(3);
  w.Circle({cx, y + r + 0.5}, r);
  w.Pen(7);
  w.Label({x - 8, y - (side > 0 ? 13 : 7)}, label);
  if (pressure[0]) {
    w.Pen(2);
    const double from = side < 0 ? x + b + 6 : x - 6;
    const double to = side < 0 ? x + b - 1 : x + 1;
    w.Line({from, y + depth / 2}, {to, y + depth / 2});
    w.ArrowHead({to, y + depth / 2}, to - from, 0);
    w.Pen(7);
    w.Label({from - (side < 0 ? -1 : 3), y + depth / 2 + 2}, pressure);
  }
}

std::string Groove(Lang l) {
  HpglWriter w;
  Title(w, T(l, "Nutformen", "Groove shapes"));
  w.Size(1.9, 2.7);
  GrooveSketch(w, 14, 70, 0, T(l, "Radialnut (Kolben, Gehäuse)", "Radial groove (piston, housing)"),
               "");
  GrooveSketch(w, 64, 70, 1, T(l, "Axialnut, Innendruck", "Axial groove, pressure inside"), "p");
  GrooveSketch(w, 114, 70, -1, T(l, "Axialnut, Außendruck", "Axial groove, pressure outside"), "p");
  w.Pen(7);
  const char* lines[] = {
      T(l, "Die Nut ist rechteckig, am Nutgrund mit dem Radius r1 gerundet,",
        "The groove is rectangular with the radius r1 at its root and"),
      T(l, "an der Kante leicht gebrochen. Der O-Ring füllt die Nut nicht ganz:",
        "slightly broken edges. The O-ring does not fill the groove: it needs"),
      T(l, "er braucht Platz für die Verformung und das Quellen (Nutfüllung).",
        "room to deform and to swell (groove fill)."),
      T(l, "Bei der Axialnut drückt der Druck den O-Ring an eine Nutwand:",
        "In an axial groove the pressure pushes the O-ring against one wall:"),
      T(l, "Innendruck an den Außendurchmesser d7, Außendruck an d8.",
        "pressure inside against the outside diameter d7, outside against d8."),
  };
  for (int i = 0; i < 5; ++i) w.Label({10, 44 - 6.0 * i}, lines[i]);
  return w.Text();
}

// A circle drawn as arcs with gaps (a dashed circle).
void DashedCircle(HpglWriter& w, Pt c, double r) {
  for (int a = 0; a < 360; a += 30) w.Arc(c, r, a, 20);
}

std::string Section(Lang l) {
  HpglWriter w;
  Title(w, T(l, "O-Ring-Querschnitt und Querschnittsverminderung",
             "O-ring cross-section and its reduction"));
  const Pt c{48, 66};
  const double r = 24, rq = 21, t = 36;
  w.Pen(3);
  w.Circle(c, r);
  DashedCircle(w, c, rq);
  w.Pen(1);
  w.Line({16, c.y - t / 2}, {96, c.y - t / 2});
  w.Line({16, c.y + t / 2}, {96, c.y + t / 2});
  w.Pen(4);
  Hatch(w, {{16, c.y - t / 2 - 4}, {96, c.y - t / 2 - 4}, {96, c.y - t / 2}, {16, c.y - t / 2}},
        2.5);
  Hatch(w, {{16, c.y + t / 2}, {96, c.y + t / 2}, {96, c.y + t / 2 + 4}, {16, c.y + t / 2 + 4}},
        2.5);
  w.Pen(2);
  w.Dimension({c.x - r, c.y + 4}, {c.x + r, c.y + 4}, "d2");
  w.Dimension({c.x - rq, c.y - 4}, {c.x + rq, c.y - 4}, T(l, "d2 inkl. QV", "d2 incl. QV"));
  w.Dimension({104, c.y - t / 2}, {104, c.y + t / 2}, "t");
  w.Line({96, c.y - t / 2}, {108, c.y - t / 2});
  w.Line({96, c.y + t / 2}, {108, c.y + t / 2});
  w.Pen(7);
  w.Label({112, c.y + 22}, T(l, "Nutgrund", "Groove root"));
  w.Label({112, c.y - 24}, T(l, "Dichtfläche", "Sealing face"));
  w.Pen(7);
  w.Size(1.9, 2.7);
  const char* lines[] = {
      T(l, "Ein gedehnter O-Ring wird dünner: sein Querschnitt d2 sinkt auf",
        "A stretched O-ring gets thinner: its cross-section d2 drops to"),
      T(l, "d2 inkl. QV (Querschnittsverminderung, gestrichelt).",
        "d2 incl. QV (cross-section reduction, dashed)."),
      T(l, "Verpressung sq = d2 inkl. QV - t, in % von d2 inkl. QV;",
        "Squeeze sq = d2 incl. QV - t, in % of d2 incl. QV;"),
      T(l, "t ist der Abstand zwischen Nutgrund und Dichtfläche.",
        "t is the distance between groove root and sealing face."),
  };
  for (int i = 0; i < 4; ++i) w.Label({10, 24 - 5.0 * i}, lines[i]);
  return w.Text();
}

std::string Squeeze(Lang l) {
  HpglWriter w;
  Title(w, T(l, "Verpressungsdiagramm", "Squeeze diagram"));
  // Frame: d2 0..8 mm over 0..80 mm, squeeze 0..40 % over 0..80 mm.
  const double x0 = 18, y0 = 26, sx = 10, sy = 2;
  w.Pen(1);
  w.Rect({x0, y0}, {x0 + 80, y0 + 80});
  w.Pen(5);
  w.Size(1.8, 2.5);
  for (int k = 1; k < 8; ++k) w.Line({x0 + k * sx, y0}, {x0 + k * sx, y0 + 80});
  for (int k = 1; k < 4; ++k) w.Line({x0, y0 + k * 10 * sy}, {x0 + 80, y0 + k * 10 * sy});
  w.Pen(7);
  for (int k = 0; k <= 8; k += 2) w.Label({x0 + k * sx - 1, y0 - 5}, std::to_string(k).c_str());
  for (int k = 0; k <= 40; k += 10) w.Label({x0 - 7, y0 + k * sy - 1}, std::to_string(k).c_str());
  w.Label({x0 + 62, y0 - 10}, "d2 [mm]");
  w.Direction(0, 1);
  w.Label({x0 - 10, y0 + 50}, T(l, "sq [%]", "sq [%]"));
  w.Direction(1, 0);
  // The admissible limits of the program's default case (static, radial).
  rg4::ResetDesignState();
  std::vector<Pt> lo, hi;
  for (double d2 = 1.0; d2 <= 8.0 + 1e-9; d2 += 0.25) {
    lo.push_back({x0 + d2 * sx, y0 + rg4::SqueezeLimitMin(d2) * sy});
    hi.push_back({x0 + d2 * sx, y0 + rg4::SqueezeLimitMax(d2) * sy});
  }
  w.Pen(1);
  w.EncodedPolyline(hi, false);
  w.Pen(3);
  w.EncodedPolyline(lo, true);
  // The squeeze range of the program's default case.
  const auto& d = rg4::Design();
  rg4::CheckCalculation();
  const double bx = x0 + d.d2.nom * sx;
  const double b0 = y0 + d.SqueezePct.min * sy, b1 = y0 + d.SqueezePct.max * sy;
  w.Pen(2);
  w.Line({bx, b0}, {bx, b1});
  w.Line({bx - 1.5, b0}, {bx + 1.5, b0});
  w.Line({bx - 1.5, b1}, {bx + 1.5, b1});
  rg4::ResetDesignState();
  w.Pen(7);
  w.Size(1.8, 2.5);
  const char* lines[] = {
      T(l, "Obere Kurve: größte", "Upper curve: largest"),
      T(l, "zulässige Verpressung", "admissible squeeze"),
      T(l, "Untere Kurve: kleinste", "Lower curve: smallest"),
      T(l, "zulässige Verpressung", "admissible squeeze"),
      T(l, "Balken: Verpressung der", "Bar: squeeze of the design"),
      T(l, "Auslegung über das ganze", "over the whole tolerance"),
      T(l, "Toleranzfeld (min..max)", "field (min..max)"),
      T(l, "Der Balken muss zwischen", "The bar must lie between"),
      T(l, "den Kurven liegen. Die", "the curves. The limits"),
      T(l, "Grenzen hängen von Bewegung", "depend on motion, medium"),
      T(l, "Medium und Einbau ab.", "and sealing type."),
  };
  for (int i = 0; i < 11; ++i) w.Label({104, 100 - 5.0 * i}, lines[i]);
  return w.Text();
}

std::string ORing(Lang l) {
  HpglWriter w;
  Title(w, T(l, "O-Ring: Innendurchmesser d1 und Schnurstärke d2",
             "O-ring: inside diameter d1 and cross-section d2"));
  const Pt c{46, 62};
  const double ri = 26, d2 = 8;
  w.Pen(3);
  w.Circle(c, ri);
  w.Circle(c, ri + d2);
  CentreLine(w, {c.x - ri - d2 - 4, c.y}, {c.x + ri + d2 + 4, c.y});
  CentreLine(w, {c.x, c.y - ri - d2 - 4}, {c.x, c.y + ri + d2 + 4});
  w.Pen(2);
  w.Dimension({c.x - ri, c.y + 8}, {c.x + ri, c.y + 8}, "d1");
  // Section A-A beside it.
  const double sx = 118;
  w.Pen(3);
  w.Circle({sx, c.y + ri + d2 / 2}, d2 / 2);
  w.Circle({sx, c.y - ri - d2 / 2}, d2 / 2);
  CentreLine(w, {sx, c.y - ri - d2 - 4}, {sx, c.y + ri + d2 + 4});
  w.Pen(2);
  w.Line({sx - 10, c.y + ri}, {sx - 3, c.y + ri});
  w.Line({sx - 10, c.y + ri + d2}, {sx - 3, c.y + ri + d2});
  w.Dimension({sx - 8, c.y + ri}, {sx - 8, c.y + ri + d2}, "d2");
  w.Line({sx + 3, c.y - ri}, {sx + 12, c.y - ri});
  w.Line({sx + 3, c.y + ri}, {sx + 12, c.y + ri});
  w.Dimension({sx + 10, c.y - ri}, {sx + 10, c.y + ri}, "d1");
  w.Pen(7);
  w.Label({sx - 8, 100}, T(l, "Schnitt", "Section"));
  w.Size(1.9, 2.7);
  const char* lines[] = {
      T(l, "O-Ringe werden mit d1 x d2 bezeichnet, z.B. 11,89 x 1,78 (ISO 3601-1).",
        "O-rings are named d1 x d2, e.g. 11.89 x 1.78 (ISO 3601-1)."),
      T(l, "Die Toleranzen von d1 und d2 folgen der Toleranzklasse A oder B.",
        "The tolerances of d1 and d2 follow tolerance class A or B."),
  };
  for (int i = 0; i < 2; ++i) w.Label({8, 16 - 5.0 * i}, lines[i]);
  return w.Text();
}

std::string Gap(Lang l) {
  HpglWriter w;
  Title(w, T(l, "Spalt und Exzentrizität", "Gap and eccentricity"));
  const Pt c{50, 64};
  const double rb = 38, rp = 34, e = 3;
  w.Pen(1);
  w.Circle(c, rb);
  w.Pen(3);
  w.Circle({c.x, c.y - e}, rp);
  CentreLine(w, {c.x - rb - 4, c.y}, {c.x + rb + 4, c.y});
  CentreLine(w, {c.x, c.y - rb - 4}, {c.x, c.y + rb + 6});
  w.Pen(2);
  w.Line({c.x + 4, c.y + rb}, {104, c.y + rb});
  w.Line({c.x + 4, c.y + rp - e}, {104, c.y + rp - e});
  w.Dimension({100, c.y + rp - e}, {100, c.y + rb}, "s exz");
  Leader(w, {96, 20}, {c.x + 1, c.y - rb + 0.4}, T(l, "kein Spalt", "no gap"));
  w.Pen(7);
  w.Size(1.9, 2.7);
  const char* lines[] = {
      T(l, "Spalt s = (d4 - d5) / 2 bei", "Gap s = (d4 - d5) / 2 with"),
      T(l, "mittiger Lage. Liegt der Kolben", "the parts centred. When the"),
      T(l, "an der Bohrung an, ist der Spalt", "piston rests against the bore,"),
      T(l, "auf einer Seite null und auf der", "the gap is zero on one side"),
      T(l, "anderen s exz = 2 s. Nuttiefe", "and s exz = 2 s on the other."),
      T(l, "t exz und Verpressung bei voller", "Groove depth t exz and squeeze"),
      T(l, "Exzentrizität folgen daraus.", "at full eccentricity follow."),
  };
  for (int i = 0; i < 7; ++i) w.Label({100, 84 - 5.0 * i}, lines[i]);
  return w.Text();
}

// A compact radial seal sketch with its axis at (ox, oy): outer sealing (groove in the piston) or
// inner sealing (groove in the housing); with dims the diameters, b1 and r1.
void RadialSketch(HpglWriter& w, double ox, double oy, bool outer, bool dims) {
  const double x0 = ox + 12, x1 = ox + 36, right = ox + 46;
  // Outer: root 28, piston 47, bore 50. Inner: shaft 30, bore 33, root 52.
  const double root = oy + (outer ? 28 : 52), face = oy + (outer ? 50 : 30);
  const double surface = oy + (outer ? 47 : 33);  // the grooved part's surface
  const double top = oy + 58;
  CentreLine(w, {ox, oy}, {right + 4, oy});
  w.Pen(1);
  std::vector<Pt> grooved{{ox + 4, outer ? oy : top}, {ox + 4, surface}};
  for (const Pt& p : GrooveProfile(x0, x1, surface, root, 1.2)) grooved.push_back(p);
  grooved.push_back({right, surface});
  grooved.push_back({right, outer ? oy : top});
  if (!outer) grooved.push_back(grooved.front());
  w.Polyline(grooved);
  if (outer) {
    const std::vector<Pt> housing{{ox + 4, face}, {right, face}, {right, top}, {ox + 4, top}};
    w.Polyline({housing[0], housing[1], housing[2], housing[3], housing[0]});
    w.Pen(4);
    Hatch(w, housing, 2.5);
  } else {
    w.Polyline({{ox + 4, oy}, {ox + 4, face}, {right, face}, {right, oy}});
    w.Pen(4);
    Hatch(w, grooved, 2.5);
  }
  const double r = std::abs(face - root) / 2, cy = (face + root) / 2, cx = (x0 + x1) / 2;
  w.Pen(3);
  w.Circle({cx, cy}, r);
  if (!dims) return;
  w.Pen(2);
  w.Dimension({cx - r, cy}, {cx + r, cy}, "d2");
  const double d5 = outer ? surface : face, d4 = outer ? face : surface;
  Extension(w, {x1, root}, {right + 22, root});
  Extension(w, {right, d5}, {right + 10, d5});
  Extension(w, {right, d4}, {right + 14, d4});
  Diameter(w, right + 6, oy, outer ? root : d5, outer ? "d3" : "d5");
  Diameter(w, right + 10, oy, outer ? d5 : d4, outer ? "d5" : "d4");
  Diameter(w, right + 14, oy, outer ? d4 : root, outer ? "d4" : "d3");
  Diameter(w, right + 20, oy, outer ? root : face, "d1");
  const double by = outer ? root - 7 : top + 4;
  Extension(w, {x0, root}, {x0, by + (outer ? -2 : 2)});
  Extension(w, {x1, root}, {x1, by + (outer ? -2 : 2)});
  w.Dimension({x0, by}, {x1, by}, "b1");
  if (outer)
    Leader(w, {ox + 2, root - 10}, {x0 + 0.4, root + 0.4}, "r1");
  else
    Leader(w, {ox + 1, top + 3}, {x0 + 0.4, root - 0.4}, "r1");
}

// A compact axial seal sketch: flange with a face groove and cover, axis vertical at ox.
void AxialSketch(HpglWriter& w, double ox, double oy) {
  const double face = oy + 40, root = oy + 24, x0 = ox + 22, x1 = ox + 40, right = ox + 48;
  CentreLine(w, {ox, oy}, {ox, oy + 58});
  w.Pen(1);
  std::vector<Pt> flange{{ox, oy + 6}, {ox, face}};
  for (const Pt& p : GrooveProfile(x0, x1, face, root, 1.2)) flange.push_back(p);
  flange.push_back({right, face});
  flange.push_back({right, oy + 6});
  flange.push_back({ox, oy + 6});
  w.Polyline(flange);
  const std::vector<Pt> lid{{ox, face}, {right, face}, {right, oy + 50}, {ox, oy + 50}};
  w.Polyline({lid[1], lid[2], lid[3]});
  w.Pen(4);
  Hatch(w, lid, 2.5);
  const double r = (face - root) / 2;
  w.Pen(3);
  w.Circle({x1 - r, root + r}, r);
}

std::string Types(Lang l) {
  HpglWriter w;
  Title(w, T(l, "Einbauarten des O-Rings", "How the O-ring seals"));
  RadialSketch(w, 4, 36, true, false);
  RadialSketch(w, 56, 36, false, false);
  AxialSketch(w, 108, 36);
  w.Pen(7);
  w.Size(1.8, 2.6);
  w.Label({6, 26}, T(l, "Außendichtung", "Outer sealing"));
  w.Label({58, 26}, T(l, "Innendichtung", "Inner sealing"));
  w.Label({110, 26}, T(l, "Axialdichtung", "Axial sealing"));
  w.Size(1.4, 2.1);
  const char* lines[][2] = {
      {T(l, "Nut im Kolben,", "Groove in the piston,"),
       T(l, "dichtet zur Bohrung", "seals against the bore")},
      {T(l, "Nut im Gehäuse,", "Groove in the housing,"),
       T(l, "dichtet zur Welle", "seals against the shaft")},
      {T(l, "Nut in der Stirnfläche,", "Groove in the face,"),
       T(l, "dichtet zum Deckel", "seals against the cover")},
  };
  const double xs[] = {6, 58, 110};
  for (int k = 0; k < 3; ++k) {
    w.Label({xs[k], 20}, lines[k][0]);
    w.Label({xs[k], 16}, lines[k][1]);
  }
  return w.Text();
}

std::string Radial(Lang l) {
  HpglWriter w;
  Title(w, T(l, "Radiale Abdichtung: Außen- und Innendichtung",
             "Radial sealing: outer and inner sealing"));
  RadialSketch(w, 2, 30, true, true);
  RadialSketch(w, 82, 30, false, true);
  w.Pen(7);
  w.Size(1.8, 2.6);
  w.Label({6, 100}, T(l, "Außendichtung", "Outer sealing"));
  w.Label({86, 100}, T(l, "Innendichtung", "Inner sealing"));
  Legend(w, {{"d1", T(l, "Innendurchmesser O-Ring", "O-ring inside diameter")},
             {"d2", T(l, "Schnurstärke O-Ring", "O-ring cross-section")},
             {"d3", T(l, "Nutgrunddurchmesser", "Groove root diameter")},
             {"d4", T(l, "Bohrungsdurchmesser", "Bore diameter")},
             {"d5", T(l, "Kolben- oder Wellendurchmesser", "Piston or shaft diameter")},
             {"b1", T(l, "Nutbreite", "Groove width")},
             {"r1", T(l, "Radius am Nutgrund", "Groove root radius")}});
  return w.Text();
}

// A tolerance field between the deviations lo and hi (mm in the picture) at x.
void Field(HpglWriter& w, double x, double zero, double lo, double hi, const char* name) {
  const std::vector<Pt> box{
      {x, zero + lo}, {x + 14, zero + lo}, {x + 14, zero + hi}, {x, zero + hi}};
  w.Pen(1);
  w.Polyline({box[0], box[1], box[2], box[3], box[0]});
  w.Pen(4);
  Hatch(w, box, 2);
  w.Pen(7);
  w.Label({x + 3, zero + (hi > 0 ? hi + 2 : lo - 5)}, name);
}

std::string Fits(Lang l) {
  HpglWriter w;
  Title(w, T(l, "ISO-Toleranzfelder (ISO 286)", "ISO tolerance fields (ISO 286)"));
  const double zero = 62;
  w.Pen(5);
  w.Line({8, zero}, {100, zero});
  w.Pen(7);
  w.Size(1.6, 2.4);
  w.Label({16, zero - 5}, T(l, "Nulllinie = Nennmaß", "zero line = nominal size"));
  w.Pen(2);
  w.Line({12, zero - 30}, {12, zero + 30});
  w.ArrowHead({12, zero + 30}, 0, 1);
  w.ArrowHead({12, zero - 30}, 0, -1);
  w.Pen(7);
  w.Label({14, zero + 26}, "+");
  w.Label({14, zero - 28}, "-");
  Field(w, 24, zero, 0, 20, "H8");
  Field(w, 48, zero, -24, -10, "f7");
  Field(w, 72, zero, -22, 0, "h9");
  w.Pen(2);
  w.Dimension({42, zero}, {42, zero + 20}, "ES");
  w.Dimension({66, zero}, {66, zero - 10}, "es");
  w.Dimension({90, zero}, {90, zero - 22}, "ei");
  w.Pen(7);
  w.Size(1.3, 2.0);
  const char* lines[] = {
      T(l, "Bohrung (Großbuchstabe):", "Hole (capital letter):"),
      T(l, "H: unteres Abmaß EI = 0", "H: lower deviation EI = 0"),
      T(l, "Welle (Kleinbuchstabe):", "Shaft (small letter):"),
      T(l, "h: oberes Abmaß es = 0", "h: upper deviation es = 0"),
      T(l, "f: ganz unter der Null-", "f: wholly below the zero"),
      T(l, "linie (Spiel)", "line (clearance)"),
      T(l, "Zahl: Grundtoleranzgrad IT", "Number: tolerance grade IT"),
      T(l, "Das Programm rechnet jedes", "The program takes every"),
      T(l, "Maß mit min und max.", "size at its min and max."),
  };
  for (int i = 0; i < 9; ++i) w.Label({104, 96 - 5.0 * i}, lines[i]);
  return w.Text();
}

std::string Start(Lang l) {
  HpglWriter w;
  const Pt c{46, 74};
  w.Pen(3);
  for (double r : {22.0, 30.0}) w.Circle(c, r);
  w.Pen(4);
  w.Circle(c, 26);
  w.Pen(1);
  w.Rect({4, 4}, {156, 116});
  w.Pen(7);
  w.Size(6, 9);
  w.Label({33, 68}, "RG4");
  RadialSketch(w, 96, 48, true, false);
  w.Pen(7);
  w.Size(2.2, 3.4);
  w.Label({16, 30}, T(l, "Berechnung von O-Ring-Dichtungen", "Calculation of O-ring seals"));
  w.Size(1.6, 2.4);
  w.Label({16, 22}, T(l, "Nachrechnung über das ganze Toleranzfeld, Auslegung,",
                      "Check over the whole tolerance field, design,"));
  w.Label({16, 16}, T(l, "Zeichnungen und Prüfberichte. Hilfe: Menü Hilfe.",
                      "drawings and reports. Help: the Help menu."));
  return w.Text();
}

std::string Null(Lang l) {
  HpglWriter w;
  w.Pen(1);
  w.Rect({16, 40}, {144, 80});
  w.Pen(7);
  w.Size(2.2, 3.4);
  w.Label({24, 62}, T(l, "Zu diesem Thema gibt es", "There is no help picture"));
  w.Label({24, 54}, T(l, "kein Hilfebild.", "for this topic."));
  return w.Text();
}

}  // namespace

const std::vector<Picture>& HelpPictures() {
  static const std::vector<Picture> pictures{
      {"start", "Startbild", "Start picture", true, Start},
      {"types", "Einbauarten: außen, innen, axial", "Sealing types: outer, inner, axial", true,
       Types},
      {"radial", "Radiale Abdichtung: Maße", "Radial sealing: dimensions", true, Radial},
      {"outer", "Außendichtung: Maße", "Outer sealing: dimensions", true, Outer},
      {"inner", "Innendichtung: Maße", "Inner sealing: dimensions", true, Inner},
      {"axial", "Axialdichtung: Maße", "Axial sealing: dimensions", true, Axial},
      {"groove", "Nutformen", "Groove shapes", true, Groove},
      {"oring", "O-Ring: d1 und d2", "O-ring: d1 and d2", true, ORing},
      {"section", "Querschnitt und Querschnittsverminderung", "Cross-section and its reduction",
       true, Section},
      {"squeeze", "Verpressungsdiagramm", "Squeeze diagram", true, Squeeze},
      {"gap", "Spalt und Exzentrizität", "Gap and eccentricity", true, Gap},
      {"fits", "ISO-Toleranzfelder", "ISO tolerance fields", true, Fits},
      {"null", "Kein Hilfebild", "No help picture", true, Null},
  };
  return pictures;
}

}  // namespace rg4tools
