// A help picture of 10 000 HP-GL vectors drawn from its file into the display list, as the help
// picture browser draws it: once as plain pen moves, once as an encoded polyline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/app/process_state.h"
#include "core/graphics/display_list.h"
#include "core/graphics/hpgl.h"

namespace {

constexpr int Vectors = 10000;

// A spiral through the 160 × 120 mm window, in plotter units.
long X(int i) {
  return std::lround(3200 + 2800.0 * i / Vectors * std::cos(i * 0.05));
}
long Y(int i) {
  return std::lround(2400 + 2200.0 * i / Vectors * std::sin(i * 0.05));
}

std::string PenMoves() {
  std::string text = "IN;SP1;PU" + std::to_string(X(0)) + "," + std::to_string(Y(0)) + ";\r\n";
  for (int i = 1; i <= Vectors; ++i)
    text += "PD" + std::to_string(X(i)) + "," + std::to_string(Y(i)) + ";\r\n";
  return text;
}

std::string Encode(long v) {
  std::uint64_t n = v >= 0 ? std::uint64_t(v) * 2 : std::uint64_t(-v) * 2 + 1;
  std::string out;
  for (; n >= 64; n /= 64) out += char(63 + n % 64);
  return out + char(191 + n);
}

std::string EncodedPolyline() {
  std::string text = "IN;SP1;PU" + std::to_string(X(0)) + "," + std::to_string(Y(0)) + ";PE";
  for (int i = 1; i <= Vectors; ++i) text += Encode(X(i) - X(i - 1)) + Encode(Y(i) - Y(i - 1));
  return text + ";";
}

void BM_HelpPicture(benchmark::State& state, std::string (*picture)()) {
  rg4::ResetProcessState();
  const auto path = std::filesystem::temp_directory_path() / "rg4_hpgl_bench.plt";
  std::ofstream(path, std::ios::binary) << picture();
  for (auto _ : state) {
    rg4::gw::Clear();
    rg4::gw::Header(0, 0, 160, 120);
    rg4::PlotHpgl(path.string());
  }
  state.counters["entries"] = static_cast<double>(rg4::TheDisplayList().Size());
  std::filesystem::remove(path);
}

BENCHMARK_CAPTURE(BM_HelpPicture, pen_moves, PenMoves)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HelpPicture, encoded, EncodedPolyline)->Unit(benchmark::kMillisecond);

}  // namespace
