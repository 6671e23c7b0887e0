#!/bin/sh
# End-to-end runs of wrg4 without a display: help screen, extension check, batch load failures.
# Usage: command_line.sh WRG4 FIXTURE_DIR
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

for arg in "?" "/?"; do
  out=$("$wrg4" "$arg"); code=$?
  [ "$code" -eq 0 ] || fail "help $arg exit $code"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 30 ] || fail "help $arg has not 30 lines"
  printf '%s\n' "$out" | head -1 | grep -qx "RG4 Command Line Mode" || fail "help $arg first line"
  # The jobs beyond the original switches are listed too.
  for job in "/D       -> " "/STAT[:N[:S]] -> " "/CAD5:1     ->  test_cad.txt"; do
    printf '%s\n' "$out" | grep -qF "$job" || fail "help $arg does not list $job"
  done
done

"$wrg4" test 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "missing extension exit $code"
grep -q "Erweiterung .rg4 mu" err.txt || fail "missing extension message: $(cat err.txt)"

"$wrg4" -? 2>/dev/null; code=$?
[ "$code" -eq 0 ] || fail "-? is a file name without extension, exit $code"

"$wrg4" missing.rg4 /I 2>/dev/null; code=$?
[ "$code" -eq 1 ] || fail "/I with missing file exit $code"
[ ! -e missing.txt ] || fail "/I with missing file wrote a printout"

"$wrg4" missing.rg4 /CAD1:1 2>/dev/null; code=$?
[ "$code" -eq 1 ] || fail "/CAD with missing file exit $code"
[ ! -e missing.dxf ] || fail "/CAD with missing file wrote a drawing"

# A loaded case gives its drawing (every drawing and format: cad.sh).
cp "$fixtures/outer_default.rg4" .
"$wrg4" outer_default.rg4 /CAD1:1 2>/dev/null; code=$?
[ "$code" -eq 0 ] || fail "/CAD1:1 exit $code"
[ -s outer_default.dxf ] || fail "/CAD1:1 wrote no outer_default.dxf"

printf 'not a data file\n' > bad.rg4
"$wrg4" bad.rg4 /i 2>/dev/null; code=$?
[ "$code" -eq 1 ] || fail "/i with damaged file exit $code"

"$wrg4" "$fixtures/outer_default.rg4" 2>/dev/null; code=$?
[ "$code" -eq 1 ] || fail "interactive start without display must fail clearly, exit $code"

[ "$failures" -eq 0 ] && echo "all command-line checks passed"
exit "$failures"
