#include "gui/picture_printing.h"

#include <QPainter>
#include <QPrinter>

#include "core/graphics/display_list.h"
#include "core/platform.h"
#include "core/print/print_layout.h"
#include "gui/display_replay.h"

namespace rg4gui {

namespace gw = rg4::gw;

void PaintPicture(QPainter& painter, const rg4::PrintPage& page) {
  DisplayReplay replay;
  DisplayReplay::Options options;
  options.printing = true;
  options.page = page;
  gw::Window().printing = true;
  replay.Begin(options);
  const auto& list = rg4::TheDisplayList();
  replay.Run(list, 0, list.Size(), painter);
  gw::Window().printing = false;
}

bool PrintPictureOn(QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintPicture(painter, rg4::PrintPage{device.width(), device.height()});
  painter.end();
  return true;
}

bool PrintPicture(QPrinter& printer, bool fit) {
  if (fit) {
    gw::RestoreLimit();
    gw::ResetZoom();
    gw::ReSetWindow();
    gw::ClearViewPort();
  }
  rg4::CurrentPlatform().Repaint();
  return PrintPictureOn(printer);
}

}  // namespace rg4gui
