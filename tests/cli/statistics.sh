#!/bin/sh
# The /STAT batch job end to end: the statistics file of an outer, an inner and an axial case in
# the current folder, the same bytes on every run, its layout, the sample count and seed of the
# switch, refused switches and a fatal case; and agreement with an independent Monte Carlo
# written in Python. Usage: statistics.sh WRG4 FIXTURE_DIR
set -u
wrg4=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# The user's own table folder is made at the first start: never the real user's.
export XDG_DATA_HOME="$work/data-home"
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR" data
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for case in outer_default inner_default axial_default; do
  cp "$fixtures/$case.rg4" data/ || { fail "fixture $case missing"; continue; }
  rm -f "${case}_stat.txt"
  timeout 60 "$wrg4" "data/$case.rg4" /STAT /NOGUI </dev/null >out.txt 2>err.txt; code=$?
  [ "$code" -eq 0 ] || { fail "$case exit $code: $(cat err.txt)"; continue; }
  file=${case}_stat.txt
  [ -f "$file" ] || { fail "$case wrote no $file in the current folder"; continue; }
  [ ! -e "data/$file" ] || fail "$case wrote beside the data file"
  case $case in
    outer_default) rows=10 ;;
    inner_default) rows=11 ;;
    axial_default) rows=6 ;;
  esac
  [ "$(wc -l <"$file")" -eq $((rows + 2)) ] || fail "$case: $(wc -l <"$file") lines, not $((rows + 2))"
  [ "$(tr -cd '\r' <"$file" | wc -c)" -eq "$(wc -l <"$file")" ] || fail "$case not CR LF"
  head -1 "$file" | tr -d '\r' | grep -q "^RG4 O-Ring-Berechnung V1.0	Toleranzstatistik	$case$" ||
    fail "$case title line: $(head -1 "$file")"
  [ "$(tail -1 "$file" | tr -d '\r')" = "Stichproben	100000	Startwert	4711" ] ||
    fail "$case last line: $(tail -1 "$file")"
  # Eight tab-separated fields per quantity, numbers with a decimal point, never a comma.
  sed '1d;$d' "$file" | tr -d '\r' | awk -F'\t' -v c="$case" '
    NF != 8 { print "FAIL: " c " row with " NF " fields: " $0; bad = 1 }
    { for (i = 3; i <= 7; i++) if ($i !~ /^-?[0-9]+\.[0-9][0-9][0-9][0-9]$/) { print "FAIL: " c " field " i ": " $0; bad = 1 } }
    END { exit bad }' || failures=$((failures + 1))
  if grep -q ',' "$file"; then fail "$case has a decimal comma"; fi
  cp "$file" first.txt
  "$wrg4" "data/$case.rg4" /STAT 2>/dev/null
  cmp -s first.txt "$file" || fail "$case: a second run wrote other numbers"
  /usr/bin/python3 "$fixtures/tools/stat_reference.py" "data/$case.rg4" "$file" ||
    fail "$case disagrees with the independent Monte Carlo"
done

# The outer sample case: its symbols as the printout shows them, the share below the admissible
# squeeze tiny though the worst case reaches below it.
grep -q "^s exz	mm	" outer_default_stat.txt || fail "no s exz row"
grep -q "^sq exz	%	" outer_default_stat.txt || fail "no sq exz row"
grep -q "^s	mm	.*	$(printf '\r')$" outer_default_stat.txt || fail "the gap has a share outside"

# Sample count and seed from the switch, the switch in any case.
"$wrg4" data/outer_default.rg4 /stat:2000:17 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "/stat:2000:17 exit $code: $(cat err.txt)"
[ "$(tail -1 outer_default_stat.txt | tr -d '\r')" = "Stichproben	2000	Startwert	17" ] ||
  fail "/stat:2000:17 last line: $(tail -1 outer_default_stat.txt)"

# Refused switches write nothing and fail with a reason.
for arg in /STAT:0 /STAT:x /STAT: /STAT:100:y /STAT:-5 /STAT:100000000 /STATS; do
  rm -f outer_default_stat.txt
  "$wrg4" data/outer_default.rg4 "$arg" 2>err.txt; code=$?
  [ "$code" -eq 1 ] || fail "$arg exit $code"
  [ -s err.txt ] || fail "$arg gave no reason"
  [ ! -e outer_default_stat.txt ] || fail "$arg wrote a file"
done

# A case whose calculation is fatal has no statistics; its messages go to the error output.
cp "$fixtures/outer_fatal.rg4" data/
"$wrg4" data/outer_fatal.rg4 /STAT 2>err.txt; code=$?
[ "$code" -eq 1 ] || fail "fatal case exit $code"
grep -q "Fatal" err.txt || fail "fatal case did not print its messages: $(cat err.txt)"
[ ! -e outer_fatal_stat.txt ] || fail "fatal case wrote a file"

# A file that cannot be loaded fails like /I.
"$wrg4" data/missing.rg4 /STAT 2>/dev/null; code=$?
[ "$code" -eq 1 ] || fail "missing file exit $code"

[ "$failures" -eq 0 ] && echo "all statistics job checks passed"
exit "$failures"
