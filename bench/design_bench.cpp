// Design timings: one batch design job "wrg4 case.rg4 /D" as a whole process (start-up, tables,
// design, data file and printout written), the design run itself over the shipped tables, and
// the full grid of designs the unit suite samples, with the number that fail their own check.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/core/seal/design_grid.h"
#include "../tests/core/seal/shipped_tables_in_memory.h"
#include "core/seal/operating_conditions.h"

extern char** environ;

namespace {

// A scratch folder holding a dynamic hydraulic piston case; removed at the end.
struct JobFolder {
  JobFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rg4-design-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder = pattern;
    std::filesystem::copy_file(std::string(RG4_FIXTURE_DIR) + "/outer_default.rg4",
                               folder + "/case.rg4");
  }
  ~JobFolder() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
  std::string folder;
};

int RunJob(const std::string& folder) {
  const std::string wrg4 = RG4_WRG4_PATH;
  std::vector<char*> argv = {const_cast<char*>(wrg4.c_str()), const_cast<char*>("case.rg4"),
                             const_cast<char*>("/D"), const_cast<char*>("/NOGUI"), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, wrg4.c_str(), &actions, nullptr, argv.data(), environ) == 0)
    ::waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_DesignJobProcess(benchmark::State& state) {
  JobFolder job;
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("QT_QPA_PLATFORM");
  if (job.folder.empty() || RunJob(job.folder) != 0) {
    state.SkipWithError("the design job failed");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(RunJob(job.folder));
}
BENCHMARK(BM_DesignJobProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

// The design itself, cases taken in turn from a spread over the grid.
void BM_RunDesign(benchmark::State& state) {
  rg4::test::ShippedTablesInMemory tables;
  rg4::ScopedORingTableAccess scope(tables);
  const auto cases = rg4::test::DesignGrid({12, 45, 100, 300});
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rg4::test::DesignErrors(cases[i++ % cases.size()]));
}
BENCHMARK(BM_RunDesign)->Unit(benchmark::kMicrosecond);

// Designs of cases with operating conditions (an aluminium bore on a steel piston or shaft, NBR,
// -30...+100 degC): every groove the search tries is judged over the temperature range
// too. Cases from the same spread as BM_RunDesign, outer and inner sealing only.
double g_pressureBar = 0;

void BM_RunDesignOperating(benchmark::State& state) {
  g_pressureBar = static_cast<double>(state.range(0));
  rg4::test::ShippedTablesInMemory tables;
  rg4::ScopedORingTableAccess scope(tables);
  rg4::OperatingInputs operating;
  operating.TempMin = -30;
  rg4::InstallOperatingResolver(
      [](const rg4::OperatingInputs&, int, rg4::OperatingData& d, std::string&) {
        d = {};
        d.active = true;
        d.tempMin = -30;
        d.tempMax = 100;
        d.housingAlpha = 23.6e-6;
        d.shaftAlpha = 11.7e-6;
        d.compoundAlpha = 235e-6;
        d.hardness = 70;
        d.pressureBar = g_pressureBar;
        rg4::ExtrusionLimitRow row;
        row.pressure = 103.4;
        row.gap[0] = 0.15;
        row.gap[2] = 0.46;
        d.extrusionLimits = {row};
        return true;
      });
  std::vector<rg4::test::GridCase> cases;
  for (const auto& c : rg4::test::DesignGrid({12, 45, 100, 300}))
    if (c.sealing != rg4::AxialSealing) cases.push_back(c);
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(rg4::test::DesignErrors(cases[i++ % cases.size()], operating));
  rg4::InstallOperatingResolver(nullptr);
  rg4::CaseOperating() = {};
}
// Arg: the pressure in bar (0: no extrusion check; 100: most cases fail on the gap of the fits,
// which no groove mends).
BENCHMARK(BM_RunDesignOperating)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// Every whole millimetre of main diameter from 12 to 300 over the grid; the counter "failed"
// is the number of designs with an error line.
void BM_DesignGrid(benchmark::State& state) {
  rg4::test::ShippedTablesInMemory tables;
  rg4::ScopedORingTableAccess scope(tables);
  std::vector<double> mains;
  for (int d = 12; d <= 300; ++d) mains.push_back(d);
  const auto cases = rg4::test::DesignGrid(mains);
  std::size_t failed = 0;
  for (auto _ : state) {
    failed = 0;
    for (const auto& c : cases) failed += rg4::test::DesignErrors(c).empty() ? 0 : 1;
  }
  state.counters["designs"] = static_cast<double>(cases.size());
  state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(BM_DesignGrid)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
