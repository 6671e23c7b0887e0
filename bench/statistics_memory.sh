#!/bin/sh
# Peak memory of the /STAT job at its largest sample count: the points are found in passes over
# the same seeded samples, so 10 000 000 samples stay under 100 MB (keeping every sample took
# about 1 GB). Also times /STAT at 100 000 samples with and without operating conditions.
# Usage: statistics_memory.sh BUILD_DIR
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
wrg4=$(cd "$build" && pwd)/wrg4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME="$work/data-home" XDG_CONFIG_HOME="$work/config" TMPDIR="$work"
cp "$here/../tests/fixtures/outer_default.rg4" plain.rg4
cp plain.rg4 operating.rg4
printf '%s\r\n' "[Operating]" "TempMin=-20" "TempMax=110" "Housing=AL" "Shaft=STEEL" \
  "Compound=NBR" "Swell=5" >>operating.rg4
for case in plain operating; do
  /usr/bin/time -f "$case /STAT:10000000: %e s, peak %M KB" "$wrg4" $case.rg4 /STAT:10000000
  /usr/bin/time -f "$case /STAT:100000: %e s" "$wrg4" $case.rg4 /STAT:100000
done
