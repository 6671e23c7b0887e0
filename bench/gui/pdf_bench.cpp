// A drawing page of 10 000 entities written as PDF: lines, arcs, circles, filled areas and
// texts in the mix of a seal drawing, replayed through the print mapping into a PDF in memory.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "core/base/configuration.h"
#include "core/graphics/display_list.h"
#include "core/print/print_layout.h"
#include "gui/picture_printing.h"

namespace {

namespace gw = rg4::gw;

void FillList(int entities) {
  gw::ResetGraphicsWindow();
  gw::SetWindow(0, 0, 1, 1, 0, 0, 297, 210, true, false);
  for (int i = 0; i < entities; ++i) {
    const double x = (i * 37) % 280 + 5;
    const double y = (i * 53) % 190 + 5;
    switch (i % 10) {
      case 0:
        gw::SetTextStyle(0, 0, 2.5, 2.5);
        gw::OutTextXY(x, y, "d4 = 25,000 H8");
        break;
      case 1:
        gw::circle(x, y, 3);
        break;
      case 2:
        gw::Arc(x, y, 10, 200, 4);
        break;
      case 3:
        gw::Solid(x, y, x + 2, y, x + 2, y + 2, x, y + 2);
        break;
      default:
        gw::line(x, y, x + 12, y + 7);
        break;
    }
  }
}

void BM_DrawingPageToPdf(benchmark::State& state) {
  FillList(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&writer);
    const rg4::PrintPage page{writer.width(), writer.height()};
    rg4::PrintLayout() = rg4::FitScreenToPage(page);
    rg4gui::PaintPicture(painter, page);
    painter.end();
    benchmark::DoNotOptimize(bytes.size());
    state.counters["bytes"] = static_cast<double>(bytes.size());
  }
}
BENCHMARK(BM_DrawingPageToPdf)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
