#!/bin/sh
# Times the command-line printout job and the batch design job against the least a durable copy
# of the same case file costs (`dd ... conv=fsync`: read, write, sync) and against a plain `cp`.
# The commands run in turn, one round after the other (A B C A B C ...), so a drift of the
# machine's speed touches each alike; the medians and the median of the per-round ratios are
# printed. The jobs run in a scratch folder under TMPDIR (their saves are synced to the disk:
# put TMPDIR on the file system to be measured).
# Usage: startup_timing.sh BUILD_DIR [RUNS]
set -eu
build=${1:-build}
runs=${2:-300}
root=$(cd "$(dirname "$0")/.." && pwd)
wrg4=$(cd "$build" && pwd)/wrg4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/tests/fixtures/outer_default.rg4" "$work/case.rg4"
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data-home"  # the first run fills the user's table folder here
export XDG_CONFIG_HOME="$work/config"

/usr/bin/python3 - "$runs" "$wrg4" <<'PY'
import os, statistics, sys, time

runs, wrg4 = int(sys.argv[1]), sys.argv[2]
commands = [
    ("dd conv=fsync (durable copy)", ["/usr/bin/dd", "if=case.rg4", "of=copy.rg4", "conv=fsync",
                                      "status=none"]),
    ("cp (not durable)", ["/usr/bin/cp", "case.rg4", "plain.rg4"]),
    ("wrg4 case.rg4 /I /NOGUI", [wrg4, "case.rg4", "/I", "/NOGUI"]),
    ("wrg4 case.rg4 /D /NOGUI", [wrg4, "case.rg4", "/D", "/NOGUI"]),
]
null = os.open(os.devnull, os.O_WRONLY)

def run(argv):
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, null, 1),
                                       (os.POSIX_SPAWN_DUP2, null, 2)])
    os.waitpid(pid, 0)
    return time.perf_counter() - start

times = [[] for _ in commands]
for _ in range(20):  # warm-up: caches, the user's table folder
    for _, argv in commands:
        run(argv)
for _ in range(runs):
    for k, (_, argv) in enumerate(commands):
        times[k].append(run(argv))
durable = times[0]
print(f"{runs} interleaved rounds; medians, and the median of the per-round ratios to dd")
for (name, _), t in zip(commands, times):
    ratio = statistics.median(a / b for a, b in zip(t, durable))
    print(f"{name:30s} {statistics.median(t) * 1e3:6.2f} ms   x{ratio:4.2f}")
PY
