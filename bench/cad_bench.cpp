// The display list grows by one entry per primitive (hatching makes many) and a repaint walks all
// of it; DXF files of drawings hold a few thousand entities.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/cad/dxf_writer.h"
#include "core/graphics/display_list.h"

namespace {

constexpr int kMillion = 1'000'000;

// A scratch folder for block files and output, removed at the end.
struct Scratch {
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rg4bench.XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern + "/";
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

void BM_DisplayListRecordMillionLines(benchmark::State& state) {
  for (auto _ : state) {
    rg4::gw::ResetGraphicsWindow();
    for (int i = 0; i < kMillion; ++i) {
      const double x = i * 0.001;
      rg4::gw::line(x, 1.5 + x, x + 12.25, 100.125 - x);
    }
    benchmark::DoNotOptimize(rg4::TheDisplayList().Size());
  }
  state.SetItemsProcessed(state.iterations() * kMillion);
  rg4::gw::ResetGraphicsWindow();
}
BENCHMARK(BM_DisplayListRecordMillionLines)->Unit(benchmark::kMillisecond);

// What a repaint costs besides the painting itself: walking the parsed entries.
void BM_DisplayListWalkMillionEntries(benchmark::State& state) {
  rg4::gw::ResetGraphicsWindow();
  for (int i = 0; i < kMillion; ++i) {
    if (i % 100 == 0) rg4::gw::SetColor(i / 100 % 16);
    rg4::gw::line(i, i + 1, i + 2, i + 3);
  }
  for (auto _ : state) {
    double sum = 0;
    rg4::TheDisplayList().ForEach([&](const rg4::DisplayItem& item) {
      if (item.code == rg4::DisplayCode::Line) sum += item.values[0] + item.values[3];
    });
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(rg4::TheDisplayList().Size()));
  rg4::gw::ResetGraphicsWindow();
}
BENCHMARK(BM_DisplayListWalkMillionEntries)->Unit(benchmark::kMillisecond);

// A block of 1000 lines inserted 1000 times on the screen: a million entries from block replay.
void BM_BlockReplayMillionEntries(benchmark::State& state) {
  Scratch scratch;
  rg4::Config().TempDir = scratch.path;
  for (auto _ : state) {
    rg4::BeginCadOutput(3, "bench");
    rg4::CadBeginBlocks();
    rg4::CadBeginBlock("HATCH");
    for (int i = 0; i < 1000; ++i) rg4::CadLine(i * 0.1, 0, i * 0.1 + 5, 5);
    rg4::CadEndBlock();
    rg4::CadEndSection();
    rg4::CadBeginEntities();
    for (int k = 0; k < 1000; ++k) rg4::CadInsert(k % 40 * 4.0, k / 40 * 4.0, k, 0.5, 0.5, "HATCH");
    rg4::CadEndSection();
    rg4::EndCadOutput();
    benchmark::DoNotOptimize(rg4::TheDisplayList().Size());
  }
  state.SetItemsProcessed(state.iterations() * kMillion);
  rg4::ResetCadState();
  rg4::gw::ResetGraphicsWindow();
}
BENCHMARK(BM_BlockReplayMillionEntries)->Unit(benchmark::kMillisecond);

void DrawEntities(int n) {
  for (int i = 0; i < n; ++i) {
    const double x = i % 100 * 1.6, y = i / 100 * 1.2;
    switch (i % 4) {
      case 0:
        rg4::CadLine(x, y, x + 1.5, y + 1.1);
        break;
      case 1:
        rg4::CadArc(x, y, 10, 200, 0.7);
        break;
      case 2:
        rg4::CadCircle(x, y, 0.4);
        break;
      default:
        rg4::CadPutText(x, y, "d4 = 25 H8");
    }
  }
}

// A DXF of 5000 entities built in memory.
void BM_DxfWriterFiveThousandEntities(benchmark::State& state) {
  for (auto _ : state) {
    rg4::DxfWriter w(6);
    w.Header({});
    w.Tables();
    w.BeginEntities();
    for (int i = 0; i < 5000; ++i) {
      const double x = i % 100 * 1.6, y = i / 100 * 1.2;
      w.Line(x, y, x + 1.5, y + 1.1);
    }
    w.EndSection();
    w.Finish();
    benchmark::DoNotOptimize(w.Output().size());
  }
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_DxfWriterFiveThousandEntities)->Unit(benchmark::kMicrosecond);

// The whole road: CAD code operations to a DXF file on disk, 5000 mixed entities.
void BM_DxfFileFiveThousandEntities(benchmark::State& state) {
  Scratch scratch;
  rg4::Shell().BatchCad = true;
  rg4::Shell().CurrentFileName = scratch.path + "bench";
  for (auto _ : state) {
    rg4::BeginCadOutput(1, "bench");
    rg4::CadSetLimits(0, 0, 160, 120);
    rg4::CadWriteTables();
    rg4::CadBeginEntities();
    rg4::CadSetTextStyle(0, 0, 1, 0.8);
    DrawEntities(5000);
    rg4::CadEndSection();
    rg4::EndCadOutput();
  }
  state.SetItemsProcessed(state.iterations() * 5000);
  rg4::ResetCadState();
  rg4::ResetShell();
}
BENCHMARK(BM_DxfFileFiveThousandEntities)->Unit(benchmark::kMillisecond);

}  // namespace
