// A repaint of a long display list against drawing the same primitives with QPainter directly.
// The list holds the mix that hatching makes of a drawing: mostly lines, with circles, arcs,
// filled quadrilaterals and colour changes. The direct drawing gets the primitives already in
// window pixels, so the difference is all the replay costs: reading the entries, the mapping
// and the pen changes.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <vector>

#include "core/base/configuration.h"
#include "core/graphics/display_list.h"
#include "gui/display_replay.h"
#include "gui/graphics_window.h"

namespace {

namespace gw = rg4::gw;

constexpr int kAreaWidth = 1024;
constexpr int kAreaHeight = 768;

// One primitive in window pixels, for the direct drawing.
struct Primitive {
  rg4::DisplayCode code;
  int color = 0;
  QRect box;  // circles and arcs
  QPoint a, b;
  QPolygon quad;
  int start = 0, span = 0;  // arcs, 1/16 degree
};

void Configure() {
  auto& c = rg4::Config();
  c.ScreenWidth = kAreaWidth;
  c.ScreenHeight = kAreaHeight;
  c.ColorGraphics = true;
  c.BackgroundColor = 0xFFFFFF;
}

// The list of n entries and the same picture as primitives, both in the same order.
std::vector<Primitive> FillList(int n) {
  Configure();
  gw::ResetGraphicsWindow();
  gw::SetWindow(0, 0, 1, 1, 0, 0, 300, 225, true, false);
  std::vector<Primitive> direct;
  direct.reserve(static_cast<std::size_t>(n));
  auto& list = rg4::TheDisplayList();
  int color = 1;
  while (static_cast<int>(list.Size()) < n) {
    const int i = static_cast<int>(list.Size());
    const double x = (i * 37) % 280 + 5;
    const double y = (i * 53) % 200 + 5;
    Primitive p;
    switch (i % 20) {
      case 0:
        color = color % 15 + 1;
        list.Append(rg4::DisplayCode::Color, {double(color)});
        p.code = rg4::DisplayCode::Color;
        p.color = color;
        break;
      case 1:
        list.Append(rg4::DisplayCode::Circle, {x, y, 3.0});
        p.code = rg4::DisplayCode::Circle;
        p.box = QRect(QPoint(gw::MapX(x - 3), gw::MapY(y + 3)),
                      QPoint(gw::MapX(x + 3), gw::MapY(y - 3)));
        break;
      case 2:
        list.Append(rg4::DisplayCode::Arc, {x - 4, y - 4, x + 4, y + 4, x + 4, y, x, y + 4});
        p.code = rg4::DisplayCode::Arc;
        p.box = QRect(QPoint(gw::MapX(x - 4), gw::MapY(y + 4)),
                      QPoint(gw::MapX(x + 4), gw::MapY(y - 4)));
        p.start = 0;
        p.span = 90 * 16;
        break;
      case 3:
        list.Append(rg4::DisplayCode::Solid, {x, y, x + 2, y, x + 2, y + 2, x, y + 2});
        p.code = rg4::DisplayCode::Solid;
        p.quad << QPoint(gw::MapX(x), gw::MapY(y)) << QPoint(gw::MapX(x + 2), gw::MapY(y))
               << QPoint(gw::MapX(x + 2), gw::MapY(y + 2)) << QPoint(gw::MapX(x), gw::MapY(y + 2));
        break;
      default:
        list.Append(rg4::DisplayCode::Line, {x, y, x + 12, y + 7});
        p.code = rg4::DisplayCode::Line;
        p.a = QPoint(gw::MapX(x), gw::MapY(y));
        p.b = QPoint(gw::MapX(x + 12), gw::MapY(y + 7));
        break;
    }
    direct.push_back(std::move(p));
  }
  return direct;
}

void BM_RepaintDisplayList(benchmark::State& state) {
  FillList(static_cast<int>(state.range(0)));
  rg4gui::GraphicsCanvas canvas;
  canvas.resize(kAreaWidth + 1, kAreaHeight + 1);
  for (auto _ : state) {
    canvas.FinishReplay();
    benchmark::DoNotOptimize(canvas.Picture().constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RepaintDisplayList)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_DrawPrimitivesDirectly(benchmark::State& state) {
  const std::vector<Primitive> primitives = FillList(static_cast<int>(state.range(0)));
  QImage picture(kAreaWidth + 1, kAreaHeight + 1, QImage::Format_RGB32);
  for (auto _ : state) {
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QColor brush = Qt::black;
    for (const Primitive& p : primitives) {
      switch (p.code) {
        case rg4::DisplayCode::Color: {
          const QColor c = rg4gui::PaletteColor(p.color);
          painter.setPen(QPen(c, 1));
          brush = c;
          break;
        }
        case rg4::DisplayCode::Circle:
          painter.drawEllipse(p.box);
          break;
        case rg4::DisplayCode::Arc:
          painter.drawArc(p.box, p.start, p.span);
          break;
        case rg4::DisplayCode::Solid:
          painter.setBrush(brush);
          painter.drawPolygon(p.quad);
          painter.setBrush(Qt::NoBrush);
          break;
        default:
          painter.drawLine(p.a, p.b);
          break;
      }
    }
    painter.end();
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawPrimitivesDirectly)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
