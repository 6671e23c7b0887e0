// The operating conditions cost two more evaluations of the check's formulas per check and per
// statistics sample: the check with conditions against the plain check (target: within 3x), and
// the statistics at 100 000 samples with conditions against without (target: within 2x). The
// first set of conditions breaks limits of the operating check (the aluminium bore closes the gap
// at -20 °C, the heat lifts the ring off its groove root, the groove fills beyond 85 %), so its
// time includes three messages with their details; the second keeps within every limit.
#include <benchmark/benchmark.h>

#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/seal/operating_conditions.h"
#include "core/stats/tolerance_statistics.h"

namespace {

using namespace rg4;

OperatingData Conditions() {
  OperatingData d;
  d.active = true;
  d.tempMin = -20;
  d.tempMax = 110;
  d.housingAlpha = 23.6e-6;
  d.shaftAlpha = 11.7e-6;
  d.compoundAlpha = 235e-6;
  d.swellPct = 5;
  d.hardness = 70;
  d.pressureBar = 50;
  ExtrusionLimitRow row;
  row.pressure = 68.9;
  row.gap[0] = 0.25;
  row.gap[2] = 0.61;
  d.extrusionLimits = {row};
  return d;
}

// Steel on steel from 10 to 40 °C without swell: no limit broken.
OperatingData ConditionsWithinLimits() {
  OperatingData d = Conditions();
  d.tempMin = 10;
  d.tempMax = 40;
  d.housingAlpha = d.shaftAlpha;
  d.swellPct = 0;
  return d;
}

void Setup(int conditions) {
  ResetDesignState();
  CaseOperating() = {};
  InstallOperatingResolver(nullptr);
  if (conditions == 0) return;
  CaseOperating().TempMin = -20;
  if (conditions == 1) {
    InstallOperatingResolver([](const OperatingInputs&, int, OperatingData& d, std::string&) {
      d = Conditions();
      return true;
    });
  } else {
    InstallOperatingResolver([](const OperatingInputs&, int, OperatingData& d, std::string&) {
      d = ConditionsWithinLimits();
      return true;
    });
  }
}

void BM_Check(benchmark::State& state) {
  Setup(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CheckCalculation();
    benchmark::DoNotOptimize(Design().SqueezePct);
  }
  const char* labels[] = {"assembly only", "with operating conditions",
                          "with operating conditions within limits"};
  state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_Check)->Arg(0)->Arg(1)->Arg(2);

void BM_Statistics100k(benchmark::State& state) {
  Setup(0);
  CheckCalculation();
  const OperatingData data = Conditions();
  StatisticsOptions options;
  options.samples = 100000;
  if (state.range(0)) options.operating = &data;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeToleranceStatistics(Design(), options));
  state.SetLabel(state.range(0) ? "with operating conditions" : "assembly only");
}
BENCHMARK(BM_Statistics100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
