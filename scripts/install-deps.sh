#!/bin/sh
# Installs the Debian packages the build and the test suite need, and only those that are missing,
# so a second run costs a few dpkg queries and nothing else.
set -eu

packages="cmake g++ make ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
qt6-base-dev libgl-dev fonts-dejavu-core clang libclang-rt-14-dev hyperfine python3 python3-ezdxf occt-draw libocct-draw-dev python3-dbfread libdbd-xbase-perl \
libxlsxwriter-dev python3-openpyxl xvfb xauth imagemagick fonts-liberation2 \
hp2xx cups printer-driver-cups-pdf poppler-utils xdg-utils qt6-translations-l10n cmark-gfm"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
