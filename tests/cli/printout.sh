#!/bin/sh
# End-to-end runs of the "/I" printout job: the tab-separated printout named after the data
# file in the current folder, display text with CR LF, no waiting, and a fatal case that writes
# nothing and fails. Usage: printout.sh WRG4 FIXTURE_DIR
set -u
wrg4=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LC_MESSAGES
# The user's own table folder is made at the first start: never the real user's.
export XDG_DATA_HOME="$work/data-home"
export TMPDIR="$work/tmp"
# No configuration of the user's own: a first start, which follows the locale.
export XDG_CONFIG_HOME="$work/config"
export LC_ALL=C.UTF-8
mkdir -p "$TMPDIR" data
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cp "$fixtures/outer_default.rg4" data/case.rg4

for switches in "/I" "/i /NOGUI"; do
  rm -f case.txt
  # shellcheck disable=SC2086
  timeout 20 "$wrg4" data/case.rg4 $switches </dev/null >out.txt 2>err.txt; code=$?
  [ "$code" -eq 0 ] || fail "$switches exit $code: $(cat err.txt)"
  [ -f case.txt ] || { fail "$switches wrote no case.txt in the current folder"; continue; }
  [ ! -e data/case.txt ] || fail "$switches wrote beside the data file"
  head -1 case.txt | grep -q "^RG4 O-Ring-Berechnung V1.0	" || fail "$switches first line"
  grep -q "^Konstruktion			außendichtend" case.txt || fail "$switches not UTF-8 German text"
  grep -q "^Nutbreite min/max	b1	mm	  2,400	  2,600" case.txt || fail "$switches comma numbers"
  # No record of the size table holds the case's 11.89 x 1.78.
  grep -q "^O-Ring Bezeichnung			11,89 × 1,78 (nicht genormt)" case.txt ||
    fail "$switches ring designation: $(grep Bezeichnung case.txt)"
  [ "$(tr -cd '\r' <case.txt | wc -c)" -eq "$(wc -l <case.txt)" ] || fail "$switches not CR LF"
  if grep -q "$(printf '\f')" case.txt; then fail "$switches has a form feed"; fi
done

# The locale of a first start: English with points, German with commas, C the documented
# defaults (German, commas in the tab-separated file).
for case in "en_US.UTF-8|^Design			Outer Sealing|^Groove Width min/max	b1	mm	  2.400	  2.600" \
            "de_DE.UTF-8|^Konstruktion			außendichtend|^Nutbreite min/max	b1	mm	  2,400	  2,600" \
            "C|^Konstruktion			außendichtend|^Nutbreite min/max	b1	mm	  2,400	  2,600"; do
  locale=${case%%|*}
  rest=${case#*|}
  text=${rest%%|*}
  numbers=${rest#*|}
  rm -f case.txt
  LC_ALL=$locale timeout 20 "$wrg4" data/case.rg4 /I </dev/null >out.txt 2>err.txt ||
    fail "$locale exit: $(cat err.txt)"
  grep -q "$text" case.txt || fail "$locale texts: $(sed -n 2,4p case.txt)"
  grep -q "$numbers" case.txt || fail "$locale numbers: $(grep b1 case.txt | head -1)"
done
[ ! -e config/rg4/rg4.cfg ] || fail "a batch job wrote a configuration"

# One language in a printout: under English the messages, their causes and remedies and the
# title are English, under German all German (the drawing texts of lines 2-5 are the user's).
# A message row's fourth field holds the value that broke the limit and the limit, with the
# printout's decimal separator.
sed '20s/.*/12.7\r/' data/case.rg4 > data/sq.rg4
for case in "en_US.UTF-8|^Error  : sq > 30.0 % !	The squeeze exceeds.*	sq max 36.1 % > 34.5 %|Konstruktion|Bezeichnung|Berechnung|genormt|Fehler|Warnung|BEMERKUNGEN|ä|ö|ü|ß" \
            "C|^Fehler : sq > 30,0 % !	Die Verpressung .*	sq max 36,1 % > 34,5 %|Design|Designation|Calculation|standard|Error|Warning|REMARKS|Squeeze|Groove"; do
  locale=${case%%|*}
  rest=${case#*|}
  row=${rest%%|*}
  foreign=${rest#*|}
  rm -f sq.txt
  LC_ALL=$locale timeout 20 "$wrg4" data/sq.rg4 /I </dev/null >out.txt 2>err.txt ||
    fail "$locale sq exit: $(cat err.txt)"
  tr -d '\r' <sq.txt >sq.lf
  grep -q "$row\$" sq.lf || fail "$locale message row: $(grep ' sq > ' sq.lf)"
  if sed 2,5d sq.lf | grep -Eq "$foreign"; then
    fail "$locale printout holds the other language: $(sed 2,5d sq.lf | grep -E "$foreign" | head -3)"
  fi
done

# A fatal case: no printout, the messages on the error output, exit 1.
sed '12s/.*/0/' data/case.rg4 > data/fatal.rg4
timeout 20 "$wrg4" data/fatal.rg4 /I </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 1 ] || fail "fatal case exit $code"
[ ! -e fatal.txt ] || fail "fatal case wrote a printout"
grep -q "Fatal  : d4 = 0 !" err.txt || fail "fatal message missing: $(cat err.txt)"

# A printout marked read-only is refused like a CAD file: exit 1, the file untouched, its name in
# the message (also for root, who could write it anyway).
printf 'previous printout' > case.txt
chmod 444 case.txt
timeout 20 "$wrg4" data/case.rg4 /I </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 1 ] || fail "read-only printout exit $code"
[ "$(cat case.txt)" = "previous printout" ] || fail "read-only printout was replaced"
grep -q "case.txt" err.txt || fail "read-only printout: file not named: $(cat err.txt)"
[ "$(grep -c "case.txt" err.txt)" -eq 1 ] || fail "read-only printout reported twice: $(cat err.txt)"
rm -f case.txt

# What is no regular file is refused at once with its reason, never waited on: a FIFO without a
# writer, a folder, a device.
mkfifo data/pipe.rg4
mkdir data/folder.rg4
for name in data/pipe.rg4 data/folder.rg4 /dev/zero; do
  timeout 10 "$wrg4" "$name" /I </dev/null >out.txt 2>err.txt; code=$?
  [ "$code" -eq 1 ] || fail "$name exit $code (124: it blocked)"
  grep -q "keine gewöhnliche Datei" err.txt || fail "$name: unclear message: $(cat err.txt)"
done

# A file over the size limit is called too large, not missing.
{ cat data/case.rg4; head -c 70000 /dev/zero | tr '\0' ' '; } > data/big.rg4
timeout 10 "$wrg4" data/big.rg4 /I </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 1 ] || fail "too large file exit $code"
grep -q "zu groß" err.txt || fail "too large file: unclear message: $(cat err.txt)"

# A number that does not read is no 0: every batch job refuses the file with line and field and
# writes nothing.
sed '24s/.*/11.89abc/' data/case.rg4 > data/badnum.rg4
for switches in "/I" "/D" "/CAD1:1"; do
  rm -f badnum.txt badnum.dxf badnum_design.rg4 badnum_design.txt
  timeout 20 "$wrg4" data/badnum.rg4 $switches </dev/null >out.txt 2>err.txt; code=$?
  [ "$code" -eq 1 ] || fail "bad number $switches exit $code"
  grep -q 'Zeile 24 (d1 nom): "11.89abc" ist keine Zahl' err.txt ||
    fail "bad number $switches: unclear message: $(cat err.txt)"
  [ -z "$(ls badnum* data/badnum_* 2>/dev/null)" ] || fail "bad number $switches wrote a file"
done

[ "$failures" -eq 0 ] && echo "all printout checks passed"
exit "$failures"
