#!/bin/sh
# Times the overview of many data files (File -> Open (table), run without a window by
# rg4_overview_run) against `cat` reading the same files. The files are copies of the fixture
# cases with their inside diameter varied, in a scratch folder under TMPDIR.
# Usage: overview_timing.sh BUILD_DIR [FILES] [RUNS]
set -eu
build=${1:-build}
count=${2:-10000}
runs=${3:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
run=$(cd "$build" && pwd)/bench/rg4_overview_run
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cases"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data-home" XDG_CONFIG_HOME="$work/config"

/usr/bin/python3 - "$root/tests/fixtures" "$work/cases" "$count" <<'PY'
import os, sys
fixtures, out, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
cases = [open(os.path.join(fixtures, n), "rb").read()
         for n in ("outer_default.rg4", "inner_default.rg4", "axial_default.rg4")]
for i in range(count):
    with open(os.path.join(out, f"case{i:05d}.rg4"), "wb") as f:
        f.write(cases[i % 3])
PY

if command -v hyperfine >/dev/null 2>&1; then
  cd "$work"
  hyperfine -N --warmup 2 --runs "$runs" --export-json times.json \
    "sh -c 'cat cases/*.rg4 >/dev/null'" "$run cases" >/dev/null
  /usr/bin/python3 - "$count" <<'PY'
import json, sys
r = json.load(open("times.json"))["results"]
cat, overview = r[0]["mean"], r[1]["mean"]
print(f"files:                 {sys.argv[1]}")
print(f"cat of all files:      {cat*1e3:.1f} ms")
print(f"overview of all files: {overview*1e3:.1f} ms")
print(f"ratio:                 {overview/cat:.2f}x (aim: at most 2x)")
PY
else
  echo "hyperfine is missing (make deps installs it)" >&2
  exit 1
fi
