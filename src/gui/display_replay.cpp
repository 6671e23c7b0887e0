#include "gui/display_replay.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <array>
#include <cmath>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "gui/qt_text.h"

namespace rg4gui {

namespace {

using rg4::DisplayCode;
namespace gw = rg4::gw;

constexpr double kPi = 3.14159265358979323846;

// Degrees (counter-clockwise, screen y downwards) of the ray from centre c to p.
double ScreenAngle(QPointF c, QPointF p) {
  return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180 / kPi;
}

// Cell height per pixel size of a face, so that a text of h pixels has a cell of h pixels as
// the text height of the list means.
double CellRatio(const QFont& font) {
  static QString family;
  static double ratio = 1;
  if (family != font.family()) {
    QFont probe(font);
    probe.setPixelSize(100);
    const QFontMetricsF m(probe);
    ratio = (m.ascent() + m.descent()) / 100.0;
    if (ratio <= 0.1) ratio = 1;
    family = font.family();
  }
  return ratio;
}

}  // namespace

QColor PaletteColor(int n) {
  static constexpr std::array<std::array<int, 3>, 16> kPalette{{{0, 0, 0},
                                                                {0, 0, 128},
                                                                {0, 255, 0},
                                                                {0, 255, 255},
                                                                {255, 0, 0},
                                                                {128, 0, 128},
                                                                {128, 0, 0},
                                                                {192, 192, 192},
                                                                {176, 176, 176},
                                                                {0, 0, 255},
                                                                {0, 255, 0},
                                                                {0, 255, 255},
                                                                {255, 0, 0},
                                                                {255, 0, 255},
                                                                {255, 255, 0},
                                                                {255, 255, 255}}};
  if (n < 1 || n > 15) return Qt::black;
  const auto& c = kPalette[static_cast<std::size_t>(n)];
  return QColor(c[0], c[1], c[2]);
}

ViewFit FitScreenArea(int width, int height) {
  const double areaW = gw::ScreenWidthPx() + 1;
  const double areaH = gw::ScreenHeightPx() + 1;
  ViewFit fit;
  if (width <= 0 || height <= 0) return fit;
  fit.scale = std::min(width / areaW, height / areaH);
  fit.dx = std::floor((width - areaW * fit.scale) / 2);
  fit.dy = std::floor((height - areaH * fit.scale) / 2);
  return fit;
}

QColor RgbNumberColor(int rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

bool DisplayReplay::UsePalette() const {
  if (options_.printing) return rg4::Config().PrintColorMode == 2;
  return rg4::Config().ColorGraphics;
}

void DisplayReplay::Begin(const Options& options) {
  options_ = options;
  stopped_ = false;
  // Colour and pen style carry over from the previous replay, as a canvas keeps its pen: the
  // list records a colour only when it changes, so a new picture in the colour the last one
  // ended with starts without a colour entry.
  penWidth_ = 1;
  textHeight_ = 3.5;
  textWidth_ = 3.5;
  textAngle_ = 0;
  gw::Window().TheLineStyle = 99;
  gw::Window().TheLineWidth = 1;
}

QPoint DisplayReplay::Map(double x, double y) const {
  if (options_.printing) return {rg4::PrintX(x, options_.page), rg4::PrintY(y, options_.page)};
  const ViewFit& f = options_.fit;
  if (f.Identity()) return {gw::MapX(x), gw::MapY(y)};
  return {static_cast<int>(std::lround(f.dx + f.scale * gw::MapX(x))),
          static_cast<int>(std::lround(f.dy + f.scale * gw::MapY(y)))};
}

// The frame around the world window on the printed page, in palette colour 11 on colour
// screens.
void DisplayReplay::DrawBorder(QPainter& painter) {
  const auto& w = gw::Window();
  QPen pen(rg4::Config().ColorGraphics ? PaletteColor(11) : QColor(Qt::black));
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(Map(w.xMin, w.yMax), Map(w.xMax, w.yMin)));
}

void DisplayReplay::Apply(QPainter& painter) const {
  QPen pen(penColor_);
  pen.setStyle(penStyle_);
  pen.setWidth(penWidth_);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void DisplayReplay::SetColorNumber(int n) {
  colorNumber_ = n;
  const QColor background = RgbNumberColor(rg4::Config().BackgroundColor);
  if (n == 0) {
    penColor_ = brushColor_ = textColor_ = background;
  } else if (n >= 1 && n <= 16) {
    if (UsePalette()) {
      penColor_ = brushColor_ = PaletteColor(n);
      if (n <= 15) textColor_ = PaletteColor(n);
    } else {
      penColor_ = Qt::black;
      brushColor_ = background;
      textColor_ = Qt::black;
    }
  }
}

void DisplayReplay::SetWindowFromEntry(const rg4::DisplayItem& item) {
  auto& w = gw::Window();
  const auto& v = item.values;
  if (v[6] == v[4] || v[7] == v[5]) {
    rg4::Shell().Cancelled = true;
    stopped_ = true;
    return;
  }
  w.px0 = static_cast<int>(std::lround(v[0]));
  w.py0 = static_cast<int>(std::lround(v[1]));
  w.px1 = static_cast<int>(std::lround(v[2]));
  w.py1 = static_cast<int>(std::lround(v[3]));
  w.xMin = v[4];
  w.yMin = v[5];
  w.xMax = v[6];
  w.yMax = v[7];
  // One zoom applies to every window of the list.
  gw::SetScale(w.zx0, w.zy0, w.zx1, w.zy1);
}

void DisplayReplay::DrawText(QPainter& painter, double x, double y, std::string_view text) {
  const auto& w = gw::Window();
  const auto& c = rg4::Config();
  const double fit = options_.fit.scale;
  const int heightPx = options_.printing ? rg4::PrintTextHeight(textHeight_, options_.page)
                                         : gw::Rnd(w.scaleY * textHeight_ * fit);
  const int widthPx = options_.printing ? rg4::PrintTextWidth(textWidth_, options_.page)
                                        : gw::Rnd(w.scaleX * textWidth_ * fit);
  if (heightPx <= 0) return;

  QColor color = textColor_;
  if (colorNumber_ == 0) {
    color = RgbNumberColor(c.BackgroundColor);
  } else if (!UsePalette()) {
    color = Qt::black;
  }

  QFont font(Q(c.GraphicsFont));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(heightPx / CellRatio(font)))));
  const int style = c.GraphicsFontStyle;
  if (style >= 1 && style <= 15) {
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
  }
  if (widthPx > 0) {
    const double average = QFontMetricsF(font).averageCharWidth();
    if (average > 0)
      font.setStretch(
          std::clamp(static_cast<int>(std::lround(100.0 * widthPx / average)), 1, 4000));
  }

  // The list's angle in tenths of a degree, truncated, as the font's escapement.
  const double angle = std::trunc(textAngle_ * 10) / 10;
  const double a = textAngle_ * kPi / 180;
  const double h = textHeight_;
  const QPoint ref = textAngle_ == 0 ? Map(x, y + 0.75 * h)
                                     : Map(x - 0.7 * h * std::sin(a), y + 0.75 * h * std::cos(a));
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  painter.translate(ref);
  if (angle != 0) painter.rotate(-angle);
  painter.drawText(QPointF(0, QFontMetricsF(font).ascent()),
                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  painter.restore();
}

bool DisplayReplay::Run(const rg4::DisplayList& list, std::size_t from, std::size_t to,
                        QPainter& painter) {
  if (stopped_) return false;
  if (options_.printing && from == 0 && rg4::DrawBorder()) DrawBorder(painter);
  // A PDF device decides at a pen change whether it can stroke natively; the painter skips a
  // change to the pen it already has, and the device's first decision (made before it knew the
  // opacity) would stand: every line would become a filled outline, ten times the bytes.
  painter.setPen(Qt::NoPen);
  Apply(painter);
  to = std::min(to, list.Size());
  for (std::size_t i = from; i < to; ++i) {
    const rg4::DisplayItem item = list.Item(i);
    const auto& v = item.values;
    switch (item.code) {
      case DisplayCode::Circle: {
        const QPoint tl = Map(v[0] - v[2], v[1] + v[2]);
        const QPoint br = Map(v[0] + v[2], v[1] - v[2]);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(tl, br));
        break;
      }
      case DisplayCode::Line:
        painter.drawLine(Map(v[0], v[1]), Map(v[2], v[3]));
        break;
      case DisplayCode::Arc: {
        const QRect box(Map(v[0], v[3]), Map(v[2], v[1]));
        const QPointF centre = QRectF(box).center();
        const double start = ScreenAngle(centre, Map(v[4], v[5]));
        double span = ScreenAngle(centre, Map(v[6], v[7])) - start;
        while (span <= 0) span += 360;  // counter-clockwise; equal rays give the full ellipse
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(box, static_cast<int>(std::lround(start * 16)),
                        static_cast<int>(std::lround(span * 16)));
        break;
      }
      case DisplayCode::Text:
        DrawText(painter, v[0], v[1], item.text);
        break;
      case DisplayCode::Solid: {
        QPolygon polygon;
        for (int k = 0; k < 4; ++k) polygon << Map(v[2 * k], v[2 * k + 1]);
        painter.setBrush(UsePalette() ? brushColor_ : QColor(Qt::black));
        painter.drawPolygon(polygon);
        painter.setBrush(Qt::NoBrush);
        break;
      }
      case DisplayCode::Color:
        SetColorNumber(static_cast<int>(v[0]));
        Apply(painter);
        break;
      case DisplayCode::TextStyle: {
        const auto& c = rg4::Config();
        textHeight_ = v[0] * 1.6 * c.TextHeightFactor;
        textWidth_ = v[1] * 1.1 * c.GraphicsTextWidthFactor;
        textAngle_ = v[3];
        break;
      }
      case DisplayCode::Window:
        SetWindowFromEntry(item);
        if (stopped_) return false;
        break;
      case DisplayCode::LineStyle: {
        const int n = static_cast<int>(v[0]);
        penStyle_ = n == 1   ? Qt::DotLine
                    : n == 2 ? Qt::DashDotLine
                    : n == 3 ? Qt::DashLine
                             : Qt::SolidLine;
        Apply(painter);
        break;
      }
      case DisplayCode::LineWidth: {
        const int n = static_cast<int>(v[0]);
        penWidth_ = options_.printing ? 4 * n : n;
        Apply(painter);
        break;
      }
    }
  }
  return true;
}

}  // namespace rg4gui
