#include <cmath>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_internal.h"
#include "core/graphics/display_list.h"
#include "core/questions/file_report.h"
#include "core/util/file_tests.h"
#include "core/util/oem.h"

// Sections, blocks, entities and style: each operation routed to the target of the output.
namespace rg4 {

using namespace cad_detail;

namespace cad_detail {

bool IsDxfTarget() {
  const CadTarget t = Cad().target;
  return t == CadTarget::Dxf || t == CadTarget::Plot;
}

DxfWriter* EntityDxf() {
  Session& s = Out();
  DxfWriter* w = nullptr;
  if (IsDxfTarget() && s.dxf)
    w = &*s.dxf;
  else if (Cad().target == CadTarget::Screen && Cad().inBlocksSection && s.block)
    w = &*s.block;
  if (w) w->SetLayer(Cad().layerText);
  return w;
}

bool ToScreen() {
  return Cad().target == CadTarget::Screen && !Cad().inBlocksSection;
}

namespace {
IgesWriter* Iges() {
  return Cad().target == CadTarget::Iges && Out().iges ? &*Out().iges : nullptr;
}
CadTextFile* TextFile() {
  return Cad().target == CadTarget::Text && Out().text ? &*Out().text : nullptr;
}
}  // namespace

void DispatchLine(double x1, double y1, double x2, double y2) {
  if (DxfWriter* w = EntityDxf())
    w->Line(x1, y1, x2, y2);
  else if (ToScreen())
    gw::line(x1, y1, x2, y2);
  else if (IgesWriter* g = Iges())
    g->Line(x1, y1, x2, y2);
  else if (CadTextFile* t = TextFile())
    t->Line(x1, y1, x2, y2);
}

void DispatchCircle(double x, double y, double r) {
  if (DxfWriter* w = EntityDxf())
    w->Circle(x, y, r);
  else if (ToScreen())
    gw::circle(x, y, r);
  else if (IgesWriter* g = Iges())
    g->Circle(x, y, r);
  else if (CadTextFile* t = TextFile())
    t->Circle(x, y, r);
}

void DispatchArc(double x, double y, double startAngle, double endAngle, double r) {
  if (DxfWriter* w = EntityDxf()) {
    w->Arc(x, y, r, startAngle, endAngle);
  } else if (ToScreen()) {
    // A full arc has no sweep on the window; it is shown as the circle the files get.
    if (IsFullArc(startAngle, endAngle))
      gw::circle(x, y, r);
    else
      gw::Arc(x, y, startAngle, endAngle, r);
  } else if (IgesWriter* g = Iges()) {
    if (IsFullArc(startAngle, endAngle))
      g->Circle(x, y, r);
    else
      g->Arc(x, y, r, startAngle, endAngle);
  } else if (CadTextFile* t = TextFile()) {
    t->Arc(x, y, r, startAngle, endAngle);
  }
}

void DispatchText(double x, double y, const std::string& text) {
  const CadState& c = Cad();
  if (DxfWriter* w = EntityDxf())
    w->Text(x, y, text, {c.textHeight, c.textWidthFactor, c.textAngle, c.textSlant});
  else if (ToScreen())
    gw::OutTextXY(x, y, OemToDisplay(text));
  else if (IgesWriter* g = Iges())
    g->Note(x, y, CadText(text), c.textHeight, c.textWidthFactor, c.textAngle);
  else if (CadTextFile* t = TextFile())
    t->Text(x, y, text);
}

void DispatchSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
  if (DxfWriter* w = EntityDxf()) w->Solid(x1, y1, x2, y2, x3, y3, x4, y4);
  // The window fills a polygon through its points in order; DXF order swaps the last two.
  else if (ToScreen())
    gw::Solid(x1, y1, x2, y2, x4, y4, x3, y3);
  else if (IgesWriter* g = Iges())
    g->Solid(x1, y1, x2, y2, x3, y3, x4, y4);
  else if (CadTextFile* t = TextFile())
    t->Solid(x1, y1, x2, y2, x3, y3, x4, y4);
}

}  // namespace cad_detail

void CadWriteTables() {
  if (IsDxfTarget() && Out().dxf) Out().dxf->Tables();
}

void CadBeginBlocks() {
  Cad().inBlocksSection = true;
  if (IsDxfTarget() && Out().dxf) Out().dxf->BeginBlocks();
  if (Cad().target == CadTarget::Text && Out().text) Out().text->SectionBlocks();
}

void CadBeginBlock(const std::string& name) {
  if (Shell().Cancelled) return;
  Session& s = Out();
  switch (Cad().target) {
    case CadTarget::Dxf:
    case CadTarget::Plot:
      if (s.dxf) {
        s.dxf->SetLayer(Cad().layerText);
        s.dxf->BeginBlock(name);
      }
      break;
    case CadTarget::Iges:
      if (s.iges) s.iges->BeginBlock(name);
      break;
    case CadTarget::Screen: {
      s.block.reset();
      s.blockFile.reset();
      // The name becomes part of a path: no folders, no hidden escapes.
      const bool safe = !name.empty() && name.find('/') == std::string::npos &&
                        name.find('\0') == std::string::npos && name != "." && name != "..";
      auto file = std::make_unique<AtomicFile>();
      if (!safe || file->Create(BlockFilePath(name)) != 0) {
        ReportRefusedLink(file->Error());
        Shell().Cancelled = true;
        break;
      }
      s.blockFile = std::move(file);
      s.block.emplace(Config().CadDecimals);
      s.blockName = name;
      break;
    }
    case CadTarget::Text:
      if (s.text) s.text->Block(name);
      break;
    default:
      break;
  }
}

void CadEndBlock() {
  Session& s = Out();
  if (Shell().Cancelled) {
    Shell().Cancelled = false;
    s.block.reset();
    s.blockFile.reset();  // a half block file is not left behind
    return;
  }
  switch (Cad().target) {
    case CadTarget::Dxf:
    case CadTarget::Plot:
      if (s.dxf) s.dxf->EndBlock();
      break;
    case CadTarget::Iges:
      if (s.iges) s.iges->EndBlock();
      break;
    case CadTarget::Screen:
      if (s.block && s.blockFile) {
        s.block->Finish();
        int code = s.blockFile->Write(s.block->Output());
        if (code == 0) code = s.blockFile->Commit();
        if (code != 0) {
          // The drawing ends here; its caller can name the file and the reason (a full disk).
          Cad().fileError = FileWriteFailureText(s.blockFile->Target(), code);
          Shell().Cancelled = true;
        }
        ForgetBlock(s.blockName);
      }
      s.block.reset();
      s.blockFile.reset();
      break;
    case CadTarget::Text:
      if (s.text) s.text->EndOfBlock();
      break;
    default:
      break;
  }
}

void CadEndSection() {
  Cad().inBlocksSection = false;
  if (IsDxfTarget() && Out().dxf) Out().dxf->EndSection();
}

void CadBeginEntities() {
  CadState& c = Cad();
  if (IsDxfTarget() && Out().dxf) Out().dxf->BeginEntities();
  if (c.target == CadTarget::Screen) gw::SetLineStyle(0);
  if (c.target == CadTarget::Text && Out().text) Out().text->SectionEntities();
  if (c.target != CadTarget::Screen && c.target != CadTarget::Plot) return;
  const CadLimits& l = c.limits;
  const struct {
    const char* name;
    double y;
  } logos[] = {{"LOGO_2", 0.01}, {"LOGO_3", 0.96}};
  for (const auto& logo : logos) {
    if (LogoFilePath(logo.name).empty()) continue;
    CadInsert(l.xMin + 0.91 * l.width, l.yMin + logo.y * l.height, 0, l.width / 480, l.height / 360,
              logo.name);
  }
}

void CadInsert(double x, double y, double angle, double scaleX, double scaleY,
               const std::string& name) {
  Session& s = Out();
  switch (Cad().target) {
    case CadTarget::Dxf:
    case CadTarget::Plot:
      if (DxfWriter* w = EntityDxf()) w->Insert(name, x, y, scaleX, scaleY, angle);
      break;
    case CadTarget::Iges:
      if (s.iges) s.iges->Insert(x, y, angle, scaleX, scaleY, name);
      break;
    case CadTarget::Screen:
      if (Cad().inBlocksSection) {
        if (DxfWriter* w = EntityDxf()) w->Insert(name, x, y, scaleX, scaleY, angle);
      } else {
        Cad().transform = CadTransform{};
        ReplayBlock(x, y, angle, scaleX, scaleY, name);
      }
      break;
    case CadTarget::Text:
      if (s.text) s.text->Insert(name, x, y, angle, scaleX, scaleY);
      break;
    default:
      break;
  }
}

void CadLine(double x1, double y1, double x2, double y2) {
  const CadState& c = Cad();
  DispatchLine(x1 + c.originX, y1 + c.originY, x2 + c.originX, y2 + c.originY);
}

void CadCircle(double x, double y, double radius) {
  DispatchCircle(x + Cad().originX, y + Cad().originY, radius);
}

void CadArc(double x, double y, double startAngle, double endAngle, double radius) {
  if (radius == 0) return;
  DispatchArc(x + Cad().originX, y + Cad().originY, startAngle, endAngle, radius);
}

void CadPutText(double x, double y, const std::string& text) {
  if (text.empty()) return;
  const CadState& c = Cad();
  auto factor = [](int align) { return align == 1 ? 0.5 : (align == 2 ? 1.0 : 0.0); };
  const double n = static_cast<double>(text.size());
  const double xs = x + c.originX - n * c.textHeight * c.textWidthFactor * factor(c.hAlign);
  const double ys = y + c.originY - c.textHeight * factor(c.vAlign);
  DispatchText(xs, ys, text);
}

void CadPutTextLine(const std::string& text) {
  CadState& c = Cad();
  CadPutText(c.curX, c.curY, text);
  c.curY -= c.textHeight * 1.6 * c.lineSpacing;
}

void CadSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
              double y4) {
  const double ox = Cad().originX, oy = Cad().originY;
  DispatchSolid(x1 + ox, y1 + oy, x2 + ox, y2 + oy, x3 + ox, y3 + oy, x4 + ox, y4 + oy);
}

void CadSetLayer(int layer) {
  CadState& c = Cad();
  const int n = CadLayerNumber(layer);
  c.layer = n;
  c.layerText = CadLayerName(n);
  if (c.target == CadTarget::Iges && Out().iges) Out().iges->SetLayer(n);
  if (!ToScreen()) return;
  const Configuration& cfg = Config();
  int style = 0;
  if (n == 1) style = 2;
  if (n == 2) style = 3;
  gw::SetLineStyle(style);
  if (n <= 5)
    gw::SetColorAcad(cfg.LayerColor[static_cast<std::size_t>(n)]);
  else if (n >= 16)
    gw::SetColorAcad(cfg.ColorLayer[static_cast<std::size_t>(n - 16)]);
  int width = 1;
  if (n >= 1 && n <= 5) width = cfg.LayerLineWidth[static_cast<std::size_t>(n)];
  if (n >= 16) {
    const int w = cfg.ColorLineWidth[static_cast<std::size_t>(n - 16)];
    if (w >= 2 && w <= 50) width = w;
  }
  gw::SetLineWidth(width);
}

void CadSetTextAlign(int h, int v) {
  Cad().hAlign = h;
  Cad().vAlign = v;
}

void CadSetTextStyle(int font, double angle, double height, double width) {
  CadState& c = Cad();
  c.textHeight = height;
  const double ratio = (width == 0 || height == 0) ? 0.7 : width / height;
  c.textWidthFactor = Config().CadTextWidthFactor * ratio;
  c.textAngle = angle;
  c.textSlant = Config().CadTextAngle;
  if (ToScreen()) {
    gw::SetTextStyle(font, angle, height, width * 0.95);
    Out().screenFont = {font, angle, height, width, true};
  }
}

void CadSetLineSpacing(double factor) {
  Cad().lineSpacing = factor;
}

void CadSetScale(double factor) {
  Cad().dimensionUnit = factor * Config().DimensionSizeFactor;
}

void CadSetOrigin(double x, double y) {
  Cad().originX = x;
  Cad().originY = y;
}

void CadSetLineStyle(int style) {
  if (ToScreen()) gw::SetLineStyle(style);
}

}  // namespace rg4
