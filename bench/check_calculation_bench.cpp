// The check calculation runs after every dialog and for every file the open-table command
// lists; the fit lookup runs for every fit field and every design step.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/base/messages.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/seal/iso_fit.h"

namespace {

using rg4::DesignState;

template <typename Dim>
void Set(Dim& x, double nom, double ut, double ot) {
  x.nom = nom;
  x.ut = ut;
  x.ot = ot;
}

DesignState OuterCase() {
  return DesignState{};
}

DesignState InnerCase() {
  DesignState s;
  s.SealingType = rg4::InnerSealing;
  Set(s.d1, 13.7, -0.15, 0.15);
  Set(s.d3, 16.7, 0, 0.043);
  Set(s.d4, 14, 0, 0.027);
  Set(s.d5, 14, -0.034, -0.016);
  Set(s.b1, 2.6, 0, 0.2);
  return s;
}

DesignState AxialCase() {
  DesignState s;
  s.SealingType = rg4::AxialSealing;
  Set(s.d1, 16, -0.15, 0.15);
  Set(s.d2, 2.62, -0.09, 0.09);
  Set(s.d7, 23.4, 0, 0.13);
  Set(s.d8, 16, -0.11, 0);
  Set(s.h, 1.95, -0.03, 0.03);
  return s;
}

// Several limits violated at once: the message texts are formatted.
DesignState ManyMessagesCase() {
  DesignState s;
  s.d1.nom = 11.3;
  s.d5.nom = 14.7;
  s.b1.nom = 2.0;
  return s;
}

DesignState FatalCase() {
  DesignState s;
  s.d4.nom = 0;
  return s;
}

void BM_CheckCalculation(benchmark::State& state) {
  static const DesignState cases[] = {OuterCase(), InnerCase(), AxialCase(), ManyMessagesCase(),
                                      FatalCase()};
  rg4::Design() = cases[state.range(0)];
  for (auto _ : state) {
    rg4::CheckCalculation();
    benchmark::DoNotOptimize(rg4::Design().SqueezePct);
  }
  state.SetLabel(std::to_string(rg4::MessageCount()) + " messages");
  rg4::ResetDesignState();
  rg4::ClearMessages();
}
BENCHMARK(BM_CheckCalculation)->DenseRange(0, 4);

// A spread of groove diameters across the whole message range, one case per iteration.
void BM_CheckCalculationSpread(benchmark::State& state) {
  std::vector<DesignState> cases;
  for (int i = 0; i < 64; ++i) {
    DesignState s = (i % 3 == 0) ? OuterCase() : (i % 3 == 1) ? InnerCase() : AxialCase();
    s.d1.nom += 0.02 * (i % 16);
    s.d3.nom += 0.01 * (i % 8);
    s.h.nom += 0.01 * (i % 5);
    cases.push_back(s);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    rg4::Design() = cases[i++ % cases.size()];
    rg4::CheckCalculation();
    benchmark::DoNotOptimize(rg4::Design().GrooveFillPct);
  }
  rg4::ResetDesignState();
  rg4::ClearMessages();
}
BENCHMARK(BM_CheckCalculationSpread);

void BM_IsoFitSpread(benchmark::State& state) {
  const char* const designations[] = {"H8", "f7", "h9",  "H 11", "js6", "N7",
                                      "K7", "t6", "za8", "c11",  "EF5", "x"};
  const double sizes[] = {2.5, 12.2, 15, 40, 250, 600, 3200};
  std::size_t i = 0;
  for (auto _ : state) {
    std::string designation = designations[i % std::size(designations)];
    const double size = sizes[(i / std::size(designations)) % std::size(sizes)];
    benchmark::DoNotOptimize(rg4::IsoFit(size, designation));
    ++i;
  }
}
BENCHMARK(BM_IsoFitSpread);

}  // namespace
