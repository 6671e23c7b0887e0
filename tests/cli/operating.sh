#!/bin/sh
# Cases with operating conditions through the batch jobs: the printout (/I) with its section
# "Betriebsbedingungen", the statistics (/STAT) with the operating share, the design (/D) and the
# PDF (/PDF); an unknown material refuses the case, an unknown key is reported and kept.
# Usage: operating.sh WRG4 FIXTURE_DIR
set -u
wrg4=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LC_MESSAGES
export XDG_DATA_HOME="$work/data-home"
export XDG_CONFIG_HOME="$work/config"
export TMPDIR="$work/tmp"
export LC_ALL=C.UTF-8
mkdir -p "$TMPDIR" data
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The outer sample case with an aluminium housing on a steel piston, NBR, swell and pressure.
# with_block NAME SHAFT [MORE LINES]
with_block() {
  name=$1
  cp "$fixtures/outer_default.rg4" "data/$name.rg4"
  printf '%s\r\n' "[Operating]" "TempMin=-20" "TempMax=110" "Housing=AL" "Shaft=$2" \
    "Compound=NBR" "Swell=5" "Pressure=100" >>"data/$name.rg4"
  shift 2
  for line in "$@"; do printf '%s\r\n' "$line" >>"data/$name.rg4"; done
}

with_block case STEEL
timeout 20 "$wrg4" data/case.rg4 /I </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "/I exit $code: $(cat err.txt)"
grep -q "^Betriebsbedingungen	" case.txt || fail "/I: no section: $(cat case.txt)"
grep -q "	gf op	%	" case.txt || fail "/I: no gf op row"
grep -q "	sq exz op	%	" case.txt || fail "/I: no sq exz op row"
grep -q "	s zul op	mm	" case.txt || fail "/I: no s zul op row"
grep -q "(oringmet)" case.txt || fail "/I: no source of the housing coefficient"

# The printout of the same case without the block is the old one, row for row, up to the
# section.
cp "$fixtures/outer_default.rg4" data/plain.rg4
"$wrg4" data/plain.rg4 /I 2>/dev/null
# (Line 1 has the time, line 2 the file name.)
sed -n '/^Betriebsbedingungen/q;p' case.txt | sed 1,2d >a.txt
sed 1,2d plain.txt | head -n "$(wc -l <a.txt)" >b.txt
cmp -s a.txt b.txt || fail "/I: the assembly rows changed: $(diff a.txt b.txt | head -5)"

# Statistics: one more field per quantity, the same bytes on a second run.
timeout 60 "$wrg4" data/case.rg4 /STAT:20000 </dev/null 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "/STAT exit $code: $(cat err.txt)"
sed '1d;$d' case_stat.txt | tr -d '\r' | awk -F'\t' 'NF != 9 { bad = 1 } END { exit bad }' ||
  fail "/STAT rows without the operating column: $(cat case_stat.txt)"
cp case_stat.txt first.txt
"$wrg4" data/case.rg4 /STAT:20000 2>/dev/null
cmp -s first.txt case_stat.txt || fail "/STAT: a second run wrote other numbers"

# Design: the designed case keeps its conditions and passes them, or exit 3 names the condition.
timeout 120 "$wrg4" data/case.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
case $code in
  0) grep -q "^\[Operating\]" case_design.rg4 || fail "/D lost the conditions" ;;
  3) grep -q "T\|op\|s exz\|Quellung" err.txt || fail "/D exit 3 without a condition: $(cat err.txt)" ;;
  *) fail "/D exit $code: $(cat err.txt)" ;;
esac

# A condition no groove can meet (swell beyond 30 % in a static seal): exit 3 names it.
cp "$fixtures/outer_default.rg4" data/swollen.rg4
printf '%s\r\n' "[Operating]" "Compound=NBR" "Swell=40" >>data/swollen.rg4
timeout 120 "$wrg4" data/swollen.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 3 ] || fail "/D of an impossible condition: exit $code: $(cat err.txt)"
grep -q "Quellung > 30 %" err.txt || fail "/D exit 3 does not name the swell: $(cat err.txt)"

# A piston seal of the sample case made 50 x 2.62 (or other cross-section, motion), with a
# block: piston_case NAME D2 MOTION [BLOCK LINES]
piston_case() {
  name=$1 d2=$2 motion=$3
  shift 3
  awk -v d2="$d2" -v motion="$motion" 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") }
    NR == 12 || NR == 16 { $0 = "50" } NR == 27 { $0 = d2 } NR == 37 { $0 = motion } { print }' \
    "$fixtures/outer_default.rg4" >"data/$name.rg4"
  printf '%s\r\n' "[Operating]" "$@" >>"data/$name.rg4"
}

# The groove of a moving NBR piston seal in an aluminium cylinder, -30...+100 degC, keeps the
# squeeze and the fill inside their limits over the range.
piston_case nbr 2.62 1 "TempMin=-30" "TempMax=100" "Housing=AL" "Shaft=STEEL" "Compound=NBR" \
  "Pressure=100" "Hardness=90"
timeout 60 "$wrg4" data/nbr.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "/D of the NBR piston seal: exit $code: $(cat err.txt)"
if grep -a "sqT\|gfT" nbr_design.txt >limits.txt; then
  fail "/D of the NBR piston seal breaks an operating limit: $(cat limits.txt)"
fi

# Silicone over -55...200 degC swollen by 20 %: no groove keeps its squeeze in the band; exit 3
# names the squeeze.
piston_case vmq 2.62 0 "TempMin=-55" "TempMax=200" "Housing=AL" "Shaft=STEEL" "Compound=VMQ" \
  "Swell=20"
timeout 60 "$wrg4" data/vmq.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 3 ] || fail "/D of the swollen silicone seal: exit $code: $(cat err.txt)"
grep -q "sqT > " err.txt || fail "/D exit 3 does not name the squeeze: $(cat err.txt)"

# PDF with the section (the PDF is drawn by the desktop program, when it is built).
if [ -x "$(dirname "$wrg4")/rg4gui" ]; then
timeout 60 "$wrg4" data/case.rg4 /PDF </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "/PDF exit $code: $(cat err.txt)"
if [ -s case.pdf ]; then
  # The printout pages hold the section with its rows as searchable text.
  pdftotext -layout case.pdf pdf.txt
  grep -q "Betriebsbedingungen" pdf.txt || fail "/PDF has no section"
  # The framed pages write "sq exz op" in its narrow form, so that it keeps off the unit column.
  for row in "gf op" "sqexz op" "s zul op" "(oringmet)"; do
    grep -qF "$row" pdf.txt || fail "/PDF: no row $row: $(grep -A3 Betriebsbedingungen pdf.txt)"
  done
else
  fail "/PDF wrote no case.pdf"
fi
# The squeeze limits drawing shows squeeze and fill over the temperature range beside the
# squeeze diagram, with the assembly temperature marked.
rm -f case.pdf
timeout 60 "$wrg4" data/case.rg4 /PDF:8 </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "/PDF:8 exit $code: $(cat err.txt)"
if [ -s case.pdf ]; then
  pages=$(pdfinfo case.pdf | sed -n 's/^Pages: *//p')
  pdftotext -f "$pages" -l "$pages" case.pdf drawing.txt
  for text in "Nutfüllung über T" "T Montage" "sq op" "gf op" "Quellung 5"; do
    grep -qF "$text" drawing.txt || fail "/PDF:8: no \"$text\" in the drawing: $(cat drawing.txt)"
  done
else
  fail "/PDF:8 wrote no case.pdf"
fi
fi

# An unknown material refuses the case (exit 1) naming key and code.
with_block bad WOOD
"$wrg4" data/bad.rg4 /I </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 1 ] || fail "unknown material: exit $code"
grep -q "Shaft=WOOD" err.txt || fail "unknown material not named: $(cat err.txt)"

# An unknown key is reported on the error output and kept; the job still runs.
with_block more STEEL "Medium=HLP46"
"$wrg4" data/more.rg4 /I </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "unknown key: exit $code: $(cat err.txt)"
grep -q "Medium" err.txt || fail "unknown key not reported: $(cat err.txt)"

[ "$failures" -eq 0 ] && echo "operating: OK"
exit "$failures"
