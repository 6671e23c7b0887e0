#include "core/print/print_layout.h"

#include <algorithm>

#include "core/graphics/display_list.h"

namespace rg4 {

namespace {

double PageFactorX(const PrintPage& page) {
  return page.width * PrintLayout().layoutScaleX / gw::ScreenWidthPx();
}

double PageFactorY(const PrintPage& page) {
  return page.height * PrintLayout().layoutScaleY / gw::ScreenHeightPx();
}

// The origin in printer pixels: millimetres of a 210 mm wide page, in x and in y alike.
int OriginPixels(int originMm, const PrintPage& page) {
  return gw::Rnd(originMm / 210.0 * page.width);
}

}  // namespace

PrintLayoutState& PrintLayout() {
  static PrintLayoutState layout;
  return layout;
}

void ResetPrintLayout() {
  PrintLayout() = PrintLayoutState{};
}

int PrintX(double x, const PrintPage& page) {
  const auto& w = gw::Window();
  const double screenX = w.px0 + (x - w.wx0) * w.scaleX;
  return OriginPixels(PrintLayout().layoutOriginX, page) + gw::Rnd(screenX * PageFactorX(page));
}

int PrintY(double y, const PrintPage& page) {
  const auto& w = gw::Window();
  const double screenY = w.py1 - (y - w.wy0) * w.scaleY;
  return OriginPixels(PrintLayout().layoutOriginY, page) + gw::Rnd(screenY * PageFactorY(page));
}

int PrintTextHeight(double h, const PrintPage& page) {
  return gw::Rnd(gw::Window().scaleY * h * PageFactorY(page));
}

int PrintTextWidth(double w, const PrintPage& page) {
  return gw::Rnd(gw::Window().scaleX * w * PageFactorX(page));
}

PrintLayoutState FitScreenToPage(const PrintPage& page) {
  const double sw = gw::ScreenWidthPx();
  const double sh = gw::ScreenHeightPx();
  const double pixelsPerScreenPixel = std::min(page.width / sw, page.height / sh);
  PrintLayoutState layout;
  layout.layoutScaleX = pixelsPerScreenPixel * sw / page.width;
  layout.layoutScaleY = pixelsPerScreenPixel * sh / page.height;
  return layout;
}

PrintLayoutState TrueScaleOnPage(const PrintPage& page, double pixelsPerMm) {
  const auto& w = gw::Window();
  PrintLayoutState layout;
  layout.layoutScaleX = pixelsPerMm * gw::ScreenWidthPx() / (page.width * w.scaleX);
  layout.layoutScaleY = pixelsPerMm * gw::ScreenHeightPx() / (page.height * w.scaleY);
  // Where the middle lands without an origin, and the origin (millimetres of a 210 mm wide
  // page) that moves it to the middle of the page.
  const double screenX = w.px0 + ((w.wx0 + w.wx1) / 2 - w.wx0) * w.scaleX;
  const double screenY = w.py1 - ((w.wy0 + w.wy1) / 2 - w.wy0) * w.scaleY;
  const double pageX = screenX * pixelsPerMm / w.scaleX;
  const double pageY = screenY * pixelsPerMm / w.scaleY;
  layout.layoutOriginX = gw::Rnd((page.width / 2.0 - pageX) * 210.0 / page.width);
  layout.layoutOriginY = gw::Rnd((page.height / 2.0 - pageY) * 210.0 / page.width);
  return layout;
}

}  // namespace rg4
