#!/bin/sh
# Batch jobs in a folder other users may write. A configuration there that others could have
# written is passed over with a note, and the user's own is read. A symbolic link another user
# planted at an output name is refused with a message naming the link and its owner, exit 1, and
# the file it points to stays as it was; a link of the user's own is followed. Planting a link
# needs one owned by another user (lchown): that part is skipped where it is not allowed.
# Usage: shared_folder.sh WRG4 FIXTURE_DIR
set -u
wrg4=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data-home" XDG_CONFIG_HOME="$work/config" TMPDIR="$work/tmp"
export LC_ALL=C.UTF-8
mkdir -p "$TMPDIR" victim
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Another user: nobody, unless the script runs as nobody.
stranger=65534
[ "$(id -u)" -ne 65534 ] || stranger=65533
cp "$fixtures/outer_default.rg4" case.rg4

# The configuration in the start folder asks for English texts; the user's own (none here) would
# follow the C locale: German.
data=$(dirname "$fixtures")/../data
sed '227s/.*/2\r/' "$data/rg4.cfg" > rg4.cfg
chmod 0666 rg4.cfg
timeout 60 "$wrg4" case.rg4 /I </dev/null >out.txt 2>err.txt || fail "writable rg4.cfg: $(cat err.txt)"
grep -q "rg4.cfg.*beschreibbar.*$XDG_CONFIG_HOME/rg4/rg4.cfg" err.txt ||
  fail "no note about the writable rg4.cfg: $(cat err.txt)"
grep -q "^Konstruktion" case.txt || fail "a writable rg4.cfg was read: $(sed -n 2p case.txt)"
chmod 0644 rg4.cfg
timeout 60 "$wrg4" case.rg4 /I </dev/null >out.txt 2>err.txt || fail "own rg4.cfg: $(cat err.txt)"
[ ! -s err.txt ] || fail "a note about the user's own rg4.cfg: $(cat err.txt)"
grep -q "^Design" case.txt || fail "the user's own rg4.cfg was not read: $(sed -n 2p case.txt)"
if chown "$stranger" rg4.cfg 2>/dev/null; then
  timeout 60 "$wrg4" case.rg4 /I </dev/null >out.txt 2>err.txt || fail "foreign rg4.cfg: $(cat err.txt)"
  grep -q "rg4.cfg.*uid $stranger" err.txt || fail "no note about the foreign rg4.cfg: $(cat err.txt)"
  grep -q "^Konstruktion" case.txt || fail "another user's rg4.cfg was read"
fi
rm -f rg4.cfg case.txt

ln -s victim/notes.txt probe
if ! chown -h "$stranger" probe 2>/dev/null; then
  echo "SKIP: links cannot be handed to another user here"
  [ "$failures" -eq 0 ] || exit 1
  exit 0
fi
rm -f probe

# Each job and the name it writes: the printout, a drawing, the design's data file and printout,
# the tolerance statistics.
for job in "/I|case.txt" "/CAD1:1|case.dxf" "/CAD5:1|case_cad.txt" "/D|case_design.rg4" \
           "/STAT:200|case_stat.txt"; do
  switch=${job%%|*}
  name=${job#*|}
  printf 'the victim'"'"'s own notes\n' > victim/notes.txt
  rm -f "$name" && ln -s victim/notes.txt "$name" && chown -h "$stranger" "$name"
  timeout 60 "$wrg4" case.rg4 "$switch" /NOGUI </dev/null >out.txt 2>err.txt; code=$?
  [ "$code" -eq 1 ] || fail "$switch over a planted $name: exit $code"
  grep -q "$name" err.txt || fail "$switch: the message does not name the link: $(cat err.txt)"
  grep -q "uid $stranger" err.txt || fail "$switch: the message does not name the owner: $(cat err.txt)"
  [ "$(cat victim/notes.txt)" = "the victim's own notes" ] || fail "$switch overwrote the victim's file"
  [ -L "$name" ] || fail "$switch replaced the planted link"
  leftovers=$(find . -maxdepth 1 -name '.*part' | wc -l)
  [ "$leftovers" -eq 0 ] || fail "$switch left work files"
  rm -f "$name" case_design.txt
done

# A link of the user's own is followed: the printout lands in the file it names.
printf 'old\n' > victim/notes.txt
ln -s victim/notes.txt case.txt
timeout 60 "$wrg4" case.rg4 /I </dev/null >out.txt 2>err.txt || fail "own link: $(cat err.txt)"
[ -L case.txt ] || fail "own link replaced"
grep -q "^RG4 O-Ring-Berechnung" victim/notes.txt || fail "own link not followed"

[ "$failures" -eq 0 ] || exit 1
echo "shared folder: all passed"
