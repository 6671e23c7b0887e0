// The tolerance statistics of one case with the default 100 000 samples must stay within 100 ms
// on one core, so the view opens without a noticeable wait.
#include <benchmark/benchmark.h>

#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/stats/tolerance_statistics.h"

namespace {

template <typename Dim>
void Set(Dim& x, double nom, double ut, double ot) {
  x.nom = nom;
  x.ut = ut;
  x.ot = ot;
}

// 0 outer (the sample case), 1 inner, 2 axial.
rg4::DesignState Case(int kind) {
  rg4::DesignState s;
  if (kind == 0) {
    Set(s.d4, 15, 0, 0.027);
    Set(s.d5, 15, -0.034, -0.016);
    Set(s.d3, 12.2, -0.043, 0);
  } else if (kind == 1) {
    s.SealingType = rg4::InnerSealing;
    Set(s.d1, 13.7, -0.15, 0.15);
    Set(s.d3, 16.7, 0, 0.043);
    Set(s.d4, 14, 0, 0.027);
    Set(s.d5, 14, -0.034, -0.016);
    Set(s.b1, 2.6, 0, 0.2);
  } else {
    s.SealingType = rg4::AxialSealing;
    Set(s.d1, 16, -0.15, 0.15);
    Set(s.d2, 2.62, -0.09, 0.09);
    Set(s.d7, 23.4, 0, 0.13);
    Set(s.d8, 16, -0.11, 0);
    Set(s.h, 1.95, -0.03, 0.03);
  }
  return s;
}

void BM_ToleranceStatistics(benchmark::State& state) {
  rg4::Design() = Case(static_cast<int>(state.range(0)));
  rg4::CheckCalculation();
  for (auto _ : state) {
    benchmark::DoNotOptimize(rg4::ComputeToleranceStatistics(rg4::Design()));
  }
  state.SetItemsProcessed(state.iterations() * rg4::kStatisticsDefaultSamples);
}
BENCHMARK(BM_ToleranceStatistics)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
