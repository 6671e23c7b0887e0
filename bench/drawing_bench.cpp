// The Quick 3 sheet is the drawing the program shows after every calculation by default, and
// the heaviest one: a section with hatching, the squeeze diagram and three tables, in blocks.
// Here it is written as a DXF and as an IGES file, as the /CAD1:7 and /CAD2:7 jobs do.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/app/process_state.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/drawings/show_drawing.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"

namespace {

void Quick3File(benchmark::State& state, int sealingType, rg4::CadTarget target,
                const char* extension) {
  rg4::ResetProcessState();
  rg4::Design().SealingType = sealingType;
  rg4::CheckCalculation();
  const auto folder = std::filesystem::temp_directory_path() / "rg4_drawing_bench";
  std::filesystem::create_directories(folder);
  auto& shell = rg4::Shell();
  shell.BatchCad = true;
  shell.CurrentFileName = (folder / "quick3").string();
  for (auto _ : state) {
    shell.Cancelled = false;
    rg4::ShowDrawing(static_cast<int>(target), rg4::ViewQuick3);
  }
  if (shell.Cancelled) state.SkipWithError("the drawing was not written");
  state.counters["bytes"] = static_cast<double>(
      std::filesystem::file_size(folder / (std::string("quick3.") + extension)));
  shell.BatchCad = false;
  std::filesystem::remove_all(folder);
}

void BM_Quick3Dxf(benchmark::State& state, int sealingType) {
  Quick3File(state, sealingType, rg4::CadTarget::Dxf, "dxf");
}

void BM_Quick3Iges(benchmark::State& state, int sealingType) {
  Quick3File(state, sealingType, rg4::CadTarget::Iges, "igs");
}

BENCHMARK_CAPTURE(BM_Quick3Dxf, outer, rg4::OuterSealing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quick3Dxf, axial, rg4::AxialSealing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quick3Iges, outer, rg4::OuterSealing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quick3Iges, axial, rg4::AxialSealing)->Unit(benchmark::kMillisecond);

}  // namespace
