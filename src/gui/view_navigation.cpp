#include "gui/view_navigation.h"

#include <algorithm>
#include <cmath>

#include "core/graphics/display_list.h"

namespace rg4gui {

namespace gw = rg4::gw;

ZoomRect ApplyNavigation(NavAction action, const ZoomRect& z, double panFactor, double zoomFactor) {
  const int dx = gw::Rnd((z.x1 - z.x0) * panFactor);
  const int dy = gw::Rnd((z.y1 - z.y0) * panFactor);
  const int page = gw::Rnd((z.y1 - z.y0) * 5 * panFactor);
  ZoomRect r = z;
  switch (action) {
    case NavAction::Left:
      r.x0 += dx;
      r.x1 += dx;
      break;
    case NavAction::Right:
      r.x0 -= dx;
      r.x1 -= dx;
      break;
    case NavAction::Up:
      r.y0 -= dy;
      r.y1 -= dy;
      break;
    case NavAction::Down:
      r.y0 += dy;
      r.y1 += dy;
      break;
    case NavAction::PageUp:
      r.y0 -= page;
      r.y1 -= page;
      break;
    case NavAction::PageDown:
      r.y0 += page;
      r.y1 += page;
      break;
    case NavAction::ZoomIn:
    case NavAction::ZoomOut: {
      const double f = action == NavAction::ZoomIn ? 1 / zoomFactor : zoomFactor;
      const int w = gw::Rnd((z.x1 - z.x0) * f);
      const int h = gw::Rnd((z.y1 - z.y0) * f);
      // Integer halves as the original's "div": truncated towards zero.
      const int cx = (z.x0 + z.x1) / 2;
      const int cy = (z.y0 + z.y1) / 2;
      r = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
      break;
    }
    case NavAction::Reset:
    case NavAction::None:
      break;
  }
  return r;
}

ZoomRect RubberBandZoom(const ZoomRect& z, int x1, int y1, int x2, int y2, int clientWidth,
                        int clientHeight) {
  const int xl = std::min(x1, x2);
  const int xh = std::max(x1, x2);
  const int ylo = clientHeight - std::max(y1, y2);
  const int yhi = clientHeight - std::min(y1, y2);
  const double w = z.x1 - z.x0;
  const double h = z.y1 - z.y0;
  return {gw::Rnd(z.x0 + static_cast<double>(xl) / clientWidth * w),
          gw::Rnd(z.y0 + static_cast<double>(ylo) / clientHeight * h),
          gw::Rnd(z.x0 + static_cast<double>(xh) / clientWidth * w),
          gw::Rnd(z.y0 + static_cast<double>(yhi) / clientHeight * h)};
}

ZoomRect RubberBandZoomEqualScale(int x1, int y1, int x2, int y2) {
  const auto& w = gw::Window();
  // Pixel to world through the current mapping, world to zoom units through the inverse of
  // SetScale's formula.
  auto worldX = [&](int px) { return w.wx0 + (px - w.px0) / w.scaleX; };
  auto worldY = [&](int py) { return w.wy0 + (w.py1 - py) / w.scaleY; };
  auto zoomX = [&](double x) {
    return gw::Rnd(w.px0 + (x - w.xMin) / (w.xMax - w.xMin) * (w.px1 - w.px0));
  };
  auto zoomY = [&](double y) {
    return gw::Rnd(w.py0 + (y - w.yMin) / (w.yMax - w.yMin) * (w.py1 - w.py0));
  };
  return {zoomX(worldX(std::min(x1, x2))), zoomY(worldY(std::max(y1, y2))),
          zoomX(worldX(std::max(x1, x2))), zoomY(worldY(std::min(y1, y2)))};
}

ZoomRect WheelZoom(const ZoomRect& z, double x, double y, double factor) {
  const auto& w = gw::Window();
  if (factor <= 0 || w.xMax == w.xMin || w.yMax == w.yMin || w.px1 == w.px0 || w.py1 == w.py0)
    return z;
  const int width = gw::Rnd((z.x1 - z.x0) / factor);
  const int height = gw::Rnd((z.y1 - z.y0) / factor);
  // Beyond about a million times the full view in either direction the integers of the zoom
  // rectangle would overflow; a rectangle under one unit has no scale.
  constexpr double kLimit = 1e8;
  if (width == 0 || height == 0 || std::abs(double(width)) > kLimit ||
      std::abs(double(height)) > kLimit)
    return z;
  // The world point under (x, y) now, and the scales after the zoom.
  const double worldX = w.wx0 + (x - w.px0) / w.scaleX;
  const double worldY = w.wy0 + (w.py1 - y) / w.scaleY;
  const double scaleX = w.scaleX * (z.x1 - z.x0) / width;
  const double scaleY = w.scaleY * (z.y1 - z.y0) / height;
  // The new lower left world corner keeps that point under (x, y); back into zoom units through
  // the inverse of SetScale.
  const double wx0 = worldX - (x - w.px0) / scaleX;
  const double wy0 = worldY - (w.py1 - y) / scaleY;
  const double zx0 = w.px0 + (wx0 - w.xMin) / (w.xMax - w.xMin) * (w.px1 - w.px0);
  const double zy0 = w.py0 + (wy0 - w.yMin) / (w.yMax - w.yMin) * (w.py1 - w.py0);
  if (!std::isfinite(zx0) || !std::isfinite(zy0) || std::abs(zx0) > kLimit ||
      std::abs(zy0) > kLimit)
    return z;
  const int x0 = gw::Rnd(zx0);
  const int y0 = gw::Rnd(zy0);
  return {x0, y0, x0 + width, y0 + height};
}

ZoomRect CurrentZoom() {
  const auto& w = gw::Window();
  return {w.zx0, w.zy0, w.zx1, w.zy1};
}

void SetZoom(const ZoomRect& z) {
  gw::SetScale(z.x0, z.y0, z.x1, z.y1);
}

}  // namespace rg4gui
