#!/bin/sh
# The batch jobs beside another user's planted links and files in a shared temporary folder:
# "/I" and "/CAD1:1" write exactly what they write with a folder of their own, change no link
# target, open no planted file and leave nothing behind. As root the jobs also run as a second,
# unprivileged user (nobody) beside links planted by root. Usage: shared_temp.sh WRG4 FIXTURE_DIR
set -u
wrg4=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_DATA_HOME
export HOME="$work/home"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every fixed work-file name the program has, planted alternately as a link to a victim file
# and as a foreign regular file.
names='$$$1.txt $$$2.txt $$1.txt rg4.htm OUTDOS.TXT outwin.txt $OUT1.TMP LPT1 $drawing.dx$
$diag1.dx$ $LOGO_2.dx$ $LOGO_3.dx$ oring.dbf oring.ndx oringcs.dbf oringcs.ndx rg4.ERR
vadirar.dxf $$$.dbh TEST.$$$'

# plant SHARED VICTIMS OWNER: fills SHARED with the planted names, owned by OWNER when root.
plant() {
  mkdir -p "$1" "$2"
  chmod 1777 "$1"
  i=0
  for name in $names; do
    i=$((i + 1))
    printf 'victim %s\n' "$i" >"$2/v$i"
    if [ $((i % 2)) -eq 0 ]; then
      ln -s "$2/v$i" "$1/$name"
    else
      printf 'foreign %s\n' "$i" >"$1/$name"
    fi
  done
  chmod 644 "$2"/* "$1"/* 2>/dev/null
  chmod 755 "$2"
  if [ "$(id -u)" -eq 0 ]; then chown -h "$3" "$1"/*; fi
}

# A listing of a folder that shows names, kinds, link targets and contents.
state() {
  (cd "$1" && for f in * .[!.]*; do
    [ -e "$f" ] || [ -L "$f" ] || continue
    if [ -L "$f" ]; then printf '%s -> %s\n' "$f" "$(readlink "$f")"; else printf '%s %s\n' "$f" "$(cksum <"$f")"; fi
  done)
}

# jobs RUNNER DIR TMP: runs both jobs in DIR with TMPDIR=TMP through RUNNER.
jobs() {
  mkdir -p "$2"
  chmod 777 "$2"
  cp "$fixtures/outer_default.rg4" "$2/case.rg4"
  chmod 644 "$2/case.rg4"
  (cd "$2" && TMPDIR=$3 $1 timeout 20 "$wrg4" case.rg4 /I </dev/null >out.txt 2>err.txt) ||
    fail "$2 /I: $(cat "$2/err.txt")"
  (cd "$2" && TMPDIR=$3 $1 timeout 20 "$wrg4" case.rg4 /CAD1:1 </dev/null >out.txt 2>err.txt) ||
    fail "$2 /CAD1:1: $(cat "$2/err.txt")"
}

# scenario NAME RUNNER OWNER
scenario() {
  shared="$work/$1-shared"
  victims="$work/$1-victims"
  private="$work/$1-private"
  mkdir -p "$private"
  chmod 1777 "$private"
  plant "$shared" "$victims" "$3"
  before_shared=$(state "$shared")
  before_victims=$(state "$victims")
  jobs "$2" "$work/$1-ref" "$private"
  jobs "$2" "$work/$1-run" "$shared"
  [ "$(state "$shared")" = "$before_shared" ] || fail "$1: the shared folder changed"
  [ "$(state "$victims")" = "$before_victims" ] || fail "$1: a link target changed"
  [ -z "$(ls -A "$private")" ] || fail "$1: left behind in its own folder: $(ls -A "$private")"
  for f in case.txt case.dxf; do
    [ -s "$work/$1-run/$f" ] || { fail "$1: no $f"; continue; }
  done
  # The printout's first line holds the time of the run.
  [ "$(tail -n +2 "$work/$1-ref/case.txt")" = "$(tail -n +2 "$work/$1-run/case.txt")" ] ||
    fail "$1: the printout differs from that of a private folder"
  sed -n 2p "$work/$1-run/case.txt" | grep -q '^case.txt' || fail "$1: header names $(sed -n 2p "$work/$1-run/case.txt")"
  cmp -s "$work/$1-ref/case.dxf" "$work/$1-run/case.dxf" ||
    fail "$1: the drawing differs from that of a private folder"
}

scenario self "" 65534:65534

# As root, the same as an unprivileged second user when that user can reach the program.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
  second="setpriv --reuid=65534 --regid=65534 --clear-groups"
  if $second test -x "$wrg4" && $second test -r "$fixtures/outer_default.rg4"; then
    scenario second "$second" 0:0
  else
    echo "second user cannot reach $wrg4: that part is skipped"
  fi
fi

[ "$failures" -eq 0 ] && echo "all shared temporary folder checks passed"
exit "$failures"
