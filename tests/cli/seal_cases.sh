#!/bin/sh
# Cases a seal engineer checks by hand, run end to end: a handbook face seal under inner pressure
# (printed values to the digit, no message), its design (O-ring outside diameter 0 to 3 % over
# d7), a 5 mm rod (the nearest O-ring of its series, exit 3 naming the violated limits) and a
# face seal whose series has no size on d7 (the other series' O-ring, said on stderr and in the
# printout). Usage: seal_cases.sh WRG4 FIXTURE_DIR
set -u
wrg4=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data-home"
export XDG_CONFIG_HOME="$work/config"
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR" data
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Line n of a file without its CR.
line() { sed -n "$2p" "$1" | tr -d '\r'; }
# A printout row with its symbol and the two numbers (either decimal separator).
has_row() { grep -Eq "	$2	[^	]*	 *$3	 *$4\$" "$1" || fail "$1: no row $2 $3 .. $4"; }
# The message texts of the check, in German or translated.
messages() { grep -E "^(Fehler|Warnung|Fatal|Error|Warning) *:" "$1"; }

# The handbook ring 45.69 x 2.62 in d7 = 50, d8 = 42.4, h = 2: it bears on d7 and grows in
# section at constant volume.
cp "$fixtures/face_handbook.rg4" data/handbook.rg4
timeout 20 "$wrg4" data/handbook.rg4 /I </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "handbook /I exit $code: $(cat err.txt)"
tr -d '\r' < handbook.txt > handbook.lf
has_row handbook.lf d2 '2[.,]556' '2[.,]739'
has_row handbook.lf gf '67[.,]67' '78[.,]22'
has_row handbook.lf sq '21[.,]75' '26[.,]97'
[ -z "$(messages handbook.lf)" ] || fail "handbook: messages $(messages handbook.lf)"

# Its design: the O-ring's nominal outside diameter 0 to 3 % over d7, or exit 3.
timeout 60 "$wrg4" data/handbook.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
if [ "$code" -eq 0 ]; then
  d1=$(line handbook_design.rg4 24); d2=$(line handbook_design.rg4 27); d7=$(line handbook_design.rg4 40)
  awk -v d1="$d1" -v d2="$d2" -v d7="$d7" 'BEGIN { od = d1 + 2 * d2; exit !(od >= d7 && od <= 1.03 * d7) }' ||
    fail "handbook design: $d1 x $d2 in d7 $d7"
elif [ "$code" -ne 3 ]; then
  fail "handbook /D exit $code: $(cat err.txt)"
fi

# A 5 mm rod with 1.78: no size of the series sits inside the stretch limits; the design keeps
# the nearest one, 4.47 (AS568-008), and names what it violates.
cp "$fixtures/rod_5mm.rg4" data/rod.rg4
timeout 60 "$wrg4" data/rod.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 3 ] || fail "rod /D exit $code: $(cat err.txt)"
[ "$(line rod_design.rg4 24 | cut -c1-4)" = "4.47" ] || fail "rod: O-ring $(line rod_design.rg4 24)"
[ "$(line rod_design.rg4 27 | cut -c1-4)" = "1.78" ] || fail "rod: cross-section $(line rod_design.rg4 27)"
grep -q "el > 8 %" err.txt || fail "rod: stretch limit not named: $(cat err.txt)"
if grep -q "10..64" err.txt; then fail "rod: stretched past the reduction formula"; fi

# A face seal of 20 mm under inner pressure with 2.62: no inch size has its outside diameter 0
# to 3 % over d7, the metric 2.65 twin has. The printout and stderr say so.
sed '40s/.*/20\r/;27s/.*/2.62\r/' "$fixtures/face_handbook.rg4" > data/small.rg4
timeout 60 "$wrg4" data/small.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "small face seal /D exit $code: $(cat err.txt)"
[ "$(line small_design.rg4 27 | cut -c1-4)" = "2.65" ] || fail "small face seal: cross-section $(line small_design.rg4 27)"
grep -q "O-Ring aus anderer Reihe" err.txt || fail "small face seal: series change not on stderr: $(cat err.txt)"
[ -n "$(messages small_design.txt)" ] || fail "small face seal: series change not in the printout"

[ "$failures" -eq 0 ] && echo "all seal case checks passed"
exit "$failures"
