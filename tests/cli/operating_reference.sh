#!/bin/sh
# The operating worst case against plain cases: for seeded cases of every sealing type, the
# " op" rows of a case with conditions are the min and max of the assembly rows of the same case
# written with its dimensions at the lowest and at the highest operating temperature (scaled by
# the shipped tables' coefficients in Python); at the assembly temperature without swell they
# are the assembly rows; the extrusion error comes exactly with a gap beyond "s zul op"; the
# jam, stretch and compression messages exactly with the limits the exact values break.
# Usage: operating_reference.sh WRG4 FIXTURE_DIR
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
mkdir -p "$TMPDIR"
timeout 120 /usr/bin/python3 "$fixtures/tools/operating_reference.py" "$wrg4" \
  "$fixtures/../../data/tables"
