#!/bin/sh
# The /CADi:j batch job end to end: every drawing 1..9 of an outer, an inner and an axial case in
# DXF, IGES and CAD code text; refused formats and drawings; a fatal case writes nothing.
# Usage: cad.sh WRG4 FIXTURE_DIR
set -u
wrg4=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# The user's own table folder is made at the first start: never the real user's.
export XDG_DATA_HOME="$work/data-home"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The last line of a file without its CR.
last_line() { tail -n 1 "$1" | tr -d '\r'; }

for case in outer_default inner_default axial_default; do
  cp "$fixtures/$case.rg4" . || { fail "fixture $case missing"; continue; }
  for format in 1 2 5; do
    case $format in 1) ext=dxf ;; 2) ext=igs ;; 5) ext=txt ;; esac
    for view in 1 2 3 4 5 6 7 8 9; do
      rm -f "$case.$ext"
      timeout 60 "$wrg4" "$case.rg4" "/CAD$format:$view" 2>err.txt; code=$?
      what="$case /CAD$format:$view"
      [ "$code" -eq 0 ] || { fail "$what exit $code: $(cat err.txt)"; continue; }
      [ -s "$case.$ext" ] || { fail "$what wrote no $ext file"; continue; }
      case $format in
        1) [ "$(last_line "$case.$ext")" = "EOF" ] || fail "$what: DXF does not end with EOF" ;;
        2) last_line "$case.$ext" | grep -q "T0000001$" || fail "$what: IGES has no terminate line" ;;
        5) head -n 1 "$case.$ext" | grep -q "^MINMAX" || fail "$what: text file lacks MINMAX"
           [ "$(last_line "$case.$ext")" = "EOF" ] || fail "$what: text file does not end with EOF" ;;
      esac
    done
  done
  # The sheets with blocks define and insert them.
  "$wrg4" "$case.rg4" /CAD5:7 2>/dev/null
  grep -q "^BLOCK	diag1" "$case.txt" || fail "$case Quick 3 lacks block diag1"
  grep -q "^INSERT	drawing" "$case.txt" || fail "$case Quick 3 does not insert the drawing"
done

# The second argument is compared without case.
"$wrg4" outer_default.rg4 /cad5:3 2>/dev/null; code=$?
[ "$code" -eq 0 ] && [ -s outer_default.txt ] || fail "/cad5:3 exit $code"

# Refused: formats other than 1, 2, 5 (the screen needs the interactive program), drawings
# outside 1..9 (a missing j counts as 0). Nothing is written and the exit code says so.
for arg in /CAD3:1 /CAD4:1 /CAD0:1 /CADx:1 /CAD1:0 /CAD1:10 /CAD1: /CAD; do
  rm -f outer_default.dxf outer_default.igs outer_default.txt
  "$wrg4" outer_default.rg4 "$arg" 2>err.txt; code=$?
  [ "$code" -ne 0 ] || fail "$arg reported success"
  [ -s err.txt ] || fail "$arg gave no message"
  [ ! -e outer_default.dxf ] || fail "$arg wrote a DXF file"
done

# A case whose calculation is fatal has no drawing; its messages go to the error output.
cp "$fixtures/outer_fatal.rg4" .
"$wrg4" outer_fatal.rg4 /CAD1:1 2>err.txt; code=$?
[ "$code" -ne 0 ] || fail "fatal case reported success"
grep -q "Fatal" err.txt || fail "fatal case did not print its messages: $(cat err.txt)"
[ ! -e outer_fatal.dxf ] || fail "fatal case wrote a drawing"

# An output file marked read-only is refused in every format: exit 1, the file untouched, its
# name in the message (also for root, who could write it anyway).
for format in 1 2 5; do
  case $format in 1) ext=dxf ;; 2) ext=igs ;; 5) ext=txt ;; esac
  rm -f "outer_default.$ext"
  printf 'keep' > "outer_default.$ext"
  chmod 444 "outer_default.$ext"
  "$wrg4" outer_default.rg4 "/CAD$format:1" 2>err.txt; code=$?
  [ "$code" -eq 1 ] || fail "read-only $ext exit $code"
  [ "$(cat "outer_default.$ext")" = "keep" ] || fail "read-only $ext was replaced"
  grep -q "outer_default.$ext" err.txt || fail "read-only $ext: file not named: $(cat err.txt)"
  rm -f "outer_default.$ext"
done

[ "$failures" -eq 0 ] && echo "all CAD job checks passed"
exit "$failures"
