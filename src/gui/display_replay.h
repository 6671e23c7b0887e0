#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <cstddef>

#include "core/graphics/display_list.h"
#include "core/print/print_layout.h"

class QPainter;

namespace rg4gui {

// The colour of palette number n (1..15; anything else black).
QColor PaletteColor(int n);
// A configured colour number (red in the low byte, blue in the third) as a colour.
QColor RgbNumberColor(int rgb);

// Where the screen area (the ScreenWidth + 1 × ScreenHeight + 1 pixels the mapping works in) lies
// on the window: a pixel (x, y) of the area is drawn at (dx + scale·x, dy + scale·y). The window
// may have any size; the area is fitted into it whole, keeping its proportions.
struct ViewFit {
  double scale = 1;
  double dx = 0;
  double dy = 0;
  bool Identity() const { return scale == 1 && dx == 0 && dy == 0; }
  // The area pixel under a window position, and back.
  QPointF ToArea(QPointF window) const {
    return {(window.x() - dx) / scale, (window.y() - dy) / scale};
  }
};

// The fit of the screen area into a window of width × height pixels, centred.
ViewFit FitScreenArea(int width, int height);

// Replays the display list onto a painter through the graphics window's mapping. The replay can
// run in slices: the drawing state (colour, pen, text style) is kept between calls of Run, and
// each slice may use a new painter on the same device.
class DisplayReplay {
 public:
  struct Options {
    // Replay for the printer: points and text sizes through the print mapping onto a page of
    // page pixels, pen widths × 4, PrintColorMode decides about colours, and DrawBorder frames
    // the world window.
    bool printing = false;
    rg4::PrintPage page;
    // On the screen: the screen area's place on the window.
    ViewFit fit;
  };

  // The start state of a repaint: text height and width 3.5, angle 0, pen width 1; colour and
  // line style stay as the previous replay left them.
  void Begin(const Options& options);
  // Replays entries [from, to) of list on painter. False when a degenerate world window stopped
  // the replay (Cancelled is set then); every later slice is then empty.
  bool Run(const rg4::DisplayList& list, std::size_t from, std::size_t to, QPainter& painter);
  bool Stopped() const { return stopped_; }

 private:
  QPoint Map(double x, double y) const;
  void DrawBorder(QPainter& painter);
  void Apply(QPainter& painter) const;
  void SetColorNumber(int n);
  void SetWindowFromEntry(const rg4::DisplayItem& item);
  void DrawText(QPainter& painter, double x, double y, std::string_view text);
  bool UsePalette() const;

  Options options_;
  bool stopped_ = false;
  int colorNumber_ = -1;
  QColor penColor_ = Qt::black;
  QColor brushColor_ = Qt::black;
  QColor textColor_ = Qt::black;
  Qt::PenStyle penStyle_ = Qt::SolidLine;
  int penWidth_ = 1;
  double textHeight_ = 3.5;
  double textWidth_ = 3.5;
  double textAngle_ = 0;
};

}  // namespace rg4gui
