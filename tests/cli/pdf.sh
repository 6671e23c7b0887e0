#!/bin/sh
# The /PDF batch job end to end without a display: A4 pages with the printout as searchable
# text, then the drawing as vectors on a page in the configured orientation; a fatal case and
# a write-protected target write nothing. Read back with poppler. Usage: pdf.sh WRG4 FIXTURE_DIR
set -u
wrg4=$1
fixtures=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# The user's own table folder is made at the first start: never the real user's.
export XDG_DATA_HOME="$work/data-home"
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR" data
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [ ! -x "$(dirname "$wrg4")/rg4gui" ]; then
  echo "no interface program beside $wrg4: the PDF job is not built"
  exit 0
fi

cp "$fixtures/outer_default.rg4" data/case.rg4
timeout 60 "$wrg4" data/case.rg4 /PDF </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 0 ] || fail "/PDF exit $code: $(cat err.txt)"
if [ -s case.pdf ]; then
  pages=$(pdfinfo case.pdf | sed -n 's/^Pages: *//p')
  [ "${pages:-0}" -ge 2 ] || fail "/PDF has $pages pages"
  # A4 portrait printout pages, the drawing on a landscape A4 page (the configured default).
  pdfinfo -f 1 -l 1 case.pdf | grep -q "size: *595 x 84[12]" ||
    fail "page 1 is not A4 portrait: $(pdfinfo -f 1 -l 1 case.pdf | grep size)"
  pdfinfo -f "$pages" -l "$pages" case.pdf | grep -q "size: *84[12] x 595" ||
    fail "the drawing page is not A4 landscape"
  pdftotext -f 1 -l 1 -layout case.pdf page1.txt
  grep -q "O-Ring" page1.txt || fail "printout heading not searchable"
  grep -q "Nutbreite" page1.txt || fail "printout rows not searchable: $(head -20 page1.txt)"
  # The O-ring by its size; no record of the size table holds 11.89 x 1.78.
  grep -q "11[.,]89 × 1[.,]78 (nicht genormt)" page1.txt ||
    fail "no ring designation: $(grep O-Ring page1.txt)"
  # The drawing: vector paths, and its texts as text.
  pdftocairo -svg -f "$pages" -l "$pages" case.pdf drawing.svg
  paths=$(grep -o "<path" drawing.svg | wc -l)
  [ "$paths" -ge 20 ] || fail "the drawing page has $paths paths"
  pdftotext -f "$pages" -l "$pages" case.pdf drawing.txt
  [ -s drawing.txt ] && grep -q "[A-Za-z0-9]" drawing.txt || fail "the drawing has no text"
else
  fail "/PDF wrote no case.pdf in the current folder"
fi
[ ! -e data/case.pdf ] || fail "/PDF wrote beside the data file"

# A chosen drawing and refused ones.
rm -f case.pdf
timeout 60 "$wrg4" data/case.rg4 /pdf:3 </dev/null 2>err.txt || fail "/pdf:3 failed: $(cat err.txt)"
[ -s case.pdf ] || fail "/pdf:3 wrote nothing"
# A drawing number that is no drawing is named as given.
for bad in "/PDF:9|9" "/PDF:x|x" "/PDF:99999|99999"; do
  switch=${bad%%|*}
  rm -f case.pdf
  timeout 60 "$wrg4" data/case.rg4 "$switch" </dev/null 2>err.txt; code=$?
  [ "$code" -ne 0 ] || fail "$switch accepted"
  [ ! -e case.pdf ] || fail "$switch wrote a file"
  grep -q "unknown drawing ${bad#*|} (1 to 8)" err.txt || fail "$switch: $(cat err.txt)"
done

# A fatal case: no file, the messages on the error output, exit 1.
sed '12s/.*/0/' data/case.rg4 > data/fatal.rg4
timeout 60 "$wrg4" data/fatal.rg4 /PDF </dev/null >out.txt 2>err.txt; code=$?
[ "$code" -eq 1 ] || fail "fatal case exit $code"
[ ! -e fatal.pdf ] || fail "fatal case wrote a PDF"
grep -q "Fatal  : d4 = 0 !" err.txt || fail "fatal message missing: $(cat err.txt)"

# A write-protected target stays as it was.
echo "keep" > case.pdf
chmod 444 case.pdf
timeout 60 "$wrg4" data/case.rg4 /PDF </dev/null 2>err.txt; code=$?
[ "$code" -eq 1 ] || fail "write-protected target: exit $code"
[ "$(cat case.pdf)" = "keep" ] || fail "write-protected target was replaced"

[ "$failures" -eq 0 ] && echo "all PDF checks passed"
exit "$failures"
