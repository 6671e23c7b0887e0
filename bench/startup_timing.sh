#!/bin/sh
# Times the command-line printout job and the batch design job against a plain `cat` of the same
# case file, so the start-up cost of wrg4 is measured against a plain command-line tool. The jobs
# run in a scratch folder under TMPDIR (their saves are synced to the disk: put TMPDIR on the
# file system to be measured).
# Usage: startup_timing.sh BUILD_DIR [RUNS]
set -eu
build=${1:-build}
runs=${2:-200}
root=$(cd "$(dirname "$0")/.." && pwd)
wrg4=$(cd "$build" && pwd)/wrg4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/tests/fixtures/outer_default.rg4" "$work/case.rg4"
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data-home"  # the first run fills the user's table folder here

if command -v hyperfine >/dev/null 2>&1; then
  hyperfine -N --warmup 20 --runs "$runs" --export-json times.json \
    "cat case.rg4" "$wrg4 case.rg4 /I /NOGUI" "$wrg4 case.rg4 /D /NOGUI" >/dev/null
  /usr/bin/python3 - <<'PY'
import json
r = json.load(open("times.json"))["results"]
cat, job, design = r[0]["mean"], r[1]["mean"], r[2]["mean"]
print(f"cat case.rg4:          {cat*1e3:.2f} ms")
print(f"wrg4 case.rg4 /I:      {job*1e3:.2f} ms")
print(f"ratio:                 {job/cat:.2f}x")
print(f"wrg4 case.rg4 /D:      {design*1e3:.2f} ms (median {r[2]['median']*1e3:.2f} ms)")
PY
else
  echo "hyperfine is missing (make deps installs it)" >&2
  exit 1
fi
