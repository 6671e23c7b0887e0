#!/bin/sh
# Runs the Google Benchmark programs and the start-up timing script.
# Usage: run_benchmarks.sh BUILD_DIR
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
if [ -x "$build/bench/rg4_bench" ]; then
  "$build/bench/rg4_bench" --benchmark_min_time=0.2
fi
if [ -x "$build/bench/rg4_gui_bench" ]; then
  "$build/bench/rg4_gui_bench" --benchmark_min_time=0.2
fi
"$here/startup_timing.sh" "$build"
"$here/overview_timing.sh" "$build"
"$here/statistics_memory.sh" "$build"
