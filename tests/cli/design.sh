#!/bin/sh
# End-to-end runs of the "/D" batch design job: the designed case and its printout named after
# the data file in the current folder, the printout equal to what "/I" gives for the written
# case, exit 3 with the violated limits when no design passes, exit 1 for fatal input and
# unreadable files. Usage: design.sh WRG4 FIXTURE_DIR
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
# A first start in a German locale: German messages, whatever the machine's locale.
export LC_ALL=C.UTF-8
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$TMPDIR" data again
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Line n of a data file set to value (CR LF kept).
set_line() { sed "$2s/.*/$3\r/" "$1"; }

# A piston in a 50 mm bore, dynamic and hydraulic, cross-section 3.53: the vendor's dynamic
# groove depth alone would leave the squeeze below the admissible band.
set_line "$fixtures/outer_default.rg4" 12 50 | sed '27s/.*/3.53\r/;37s/.*/1\r/;38s/.*/1\r/' \
  > data/piston.rg4
cp "$fixtures/inner_default.rg4" data/rod.rg4
cp "$fixtures/axial_default.rg4" data/face.rg4

for case in piston rod face; do
  for switches in "/D" "/d /NOGUI"; do
    rm -f "${case}_design.rg4" "${case}_design.txt"
    # shellcheck disable=SC2086
    timeout 20 "$wrg4" "data/$case.rg4" $switches </dev/null >out.txt 2>err.txt; code=$?
    [ "$code" -eq 0 ] || fail "$case $switches exit $code: $(cat err.txt)"
    [ -f "${case}_design.rg4" ] || { fail "$case $switches wrote no ${case}_design.rg4"; continue; }
    [ -f "${case}_design.txt" ] || { fail "$case $switches wrote no ${case}_design.txt"; continue; }
    [ ! -e "data/${case}_design.rg4" ] || fail "$case $switches wrote beside the data file"
    [ "$(wc -l <"${case}_design.rg4")" -eq 52 ] || fail "$case $switches: not 52 lines"
    if grep -q "Fehler" "${case}_design.txt"; then fail "$case $switches: error line in printout"; fi
    # The designed O-ring is a size of the table, named by its standard.
    grep -Eq "^O-Ring Bezeichnung			(AS568-[0-9]{3}|ISO 3601-1 A) [0-9,]+ × [0-9,]+" \
      "${case}_design.txt" || fail "$case $switches: $(grep Bezeichnung "${case}_design.txt")"
  done
  # The designed case is an ordinary case: "/I" on it prints the same.
  cp "${case}_design.rg4" again/
  (cd again && timeout 20 "$wrg4" "${case}_design.rg4" /I </dev/null >/dev/null 2>&1) ||
    fail "$case: /I on the designed case failed"
  cmp -s "${case}_design.txt" "again/${case}_design.txt" ||
    fail "$case: /D printout differs from /I: $(diff "${case}_design.txt" "again/${case}_design.txt" | head -5)"
done
# No inch-series 3.53 size sits on the piston's groove inside the stretch band; the metric
# series' 3.55 twin does.
sed -n 27p piston_design.rg4 | grep -Eq "^3\.5[35]00000" || fail "piston: cross-section changed"
[ "$(sed -n 37p piston_design.rg4 | tr -d '\r')" = 1 ] || fail "piston: motion lost"

# No O-ring of 6.99 fits a 12 mm bore: both files are still written, the limits go to stderr.
set_line "$fixtures/outer_default.rg4" 12 12 | sed '27s/.*/6.99\r/' > data/tiny.rg4
timeout 20 "$wrg4" data/tiny.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 3 ] || fail "no passing design: exit $code"
[ -f tiny_design.rg4 ] && [ -f tiny_design.txt ] || fail "no passing design: files missing"
grep -q "Fehler : " err.txt || fail "no passing design: violated limits missing: $(cat err.txt)"

# A printout that may not be replaced: exit 1, and the previous case stays beside it.
cp data/rod.rg4 data/kept.rg4
printf 'old case\r\n' > kept_design.rg4
printf 'old printout\r\n' > kept_design.txt
chmod 444 kept_design.txt
timeout 20 "$wrg4" data/kept.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 1 ] || fail "read-only printout: exit $code"
[ "$(cat kept_design.rg4)" = "$(printf 'old case\r')" ] || fail "read-only printout: case replaced"
[ "$(cat kept_design.txt)" = "$(printf 'old printout\r')" ] || fail "read-only printout replaced"
grep -q "kept_design.txt" err.txt || fail "read-only printout not named: $(cat err.txt)"
ls -a | grep -q "rg4part" && fail "read-only printout: part files left"

# Fatal input and a file that does not load: exit 1, nothing written.
set_line "$fixtures/outer_default.rg4" 12 0 > data/fatal.rg4
timeout 20 "$wrg4" data/fatal.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 1 ] || fail "fatal case exit $code"
[ ! -e fatal_design.rg4 ] && [ ! -e fatal_design.txt ] || fail "fatal case wrote files"
grep -q "Fatal  : d4 = 0 !" err.txt || fail "fatal message missing: $(cat err.txt)"
timeout 20 "$wrg4" data/missing.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 1 ] || fail "missing file exit $code"
[ ! -e missing_design.rg4 ] || fail "missing file wrote a design"

# A size table that cannot be read, or holds no usable size, is no design: exit 1 with the
# reason and the table's name, nothing written. The user's table folder was filled by the runs
# above; each case damages its size table and puts the good one back.
tables="$XDG_DATA_HOME/rg4/tables"
[ -f "$tables/oring.dbf" ] || fail "no user table folder at $tables"
cp "$tables/oring.dbf" good_oring.dbf
size=$(wc -c <good_oring.dbf)
for damage in header truncated empty deleted nan; do
  case $damage in
    header) { printf 'XX'; tail -c +3 good_oring.dbf; } > "$tables/oring.dbf" ;;
    truncated) head -c $((size / 2)) good_oring.dbf > "$tables/oring.dbf" ;;
    empty) : > "$tables/oring.dbf" ;;
    deleted | nan)
      python3 - good_oring.dbf "$tables/oring.dbf" "$damage" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
count, header, length = struct.unpack_from("<IHH", data, 4)
for r in range(count):
    at = header + r * length
    if sys.argv[3] == "deleted":
        data[at] = ord("*")
    else:  # the first two fields (d1, d2) of every record hold "nan"
        data[at + 1:at + 8] = b"    nan"
        data[at + 8:at + 13] = b"  nan"
open(sys.argv[2], "wb").write(bytes(data))
PY
      ;;
  esac
  rm -f rod_design.rg4 rod_design.txt
  timeout 20 "$wrg4" data/rod.rg4 /D </dev/null >out.txt 2>err.txt; code=$?
  [ "$code" -eq 1 ] || fail "size table $damage: exit $code: $(cat err.txt)"
  [ ! -e rod_design.rg4 ] && [ ! -e rod_design.txt ] || fail "size table $damage: files written"
  grep -q "$tables/oring.dbf" err.txt || fail "size table $damage: table not named: $(cat err.txt)"
  case $damage in
    deleted | nan) grep -q "no O-ring found" err.txt || fail "size table $damage: $(cat err.txt)" ;;
    *) grep -q "cannot be read" err.txt || fail "size table $damage: $(cat err.txt)" ;;
  esac
done
cp good_oring.dbf "$tables/oring.dbf"

# The sample case's design ends 0.00002 % above its eccentric squeeze limit: its message names
# value and limit with the decimals that tell them apart, never as two equal numbers.
cp "$fixtures/outer_default.rg4" data/sample.rg4
timeout 20 "$wrg4" data/sample.rg4 /D </dev/null >out.txt 2>err.txt
tr -d '\r' <sample_design.txt | awk -F'\t' '$1 ~ /^(Fehler|Warnung) *:/ && NF >= 4 {
    n = split($4, w, " ")
    if (n >= 7 && w[4] == "%" && w[3] == w[6]) { print; bad = 1 }
  } END { exit bad }' >equal.txt ||
  fail "a message detail reads as two equal numbers: $(cat equal.txt)"
grep -q "sqe max 29,9939. % > 29,9938. %" sample_design.txt ||
  fail "the sample design's sqe detail: $(grep -a 'sqe' sample_design.txt | head -2)"

[ "$failures" -eq 0 ] && echo "all design job checks passed"
exit "$failures"
