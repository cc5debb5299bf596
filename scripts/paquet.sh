#!/usr/bin/env bash
# Builds the Debian package of the three programs, their data, manuals, desktop entries, icons
# and manual pages (Release, without the tests, in build-paquet/) and prints its path.
#   bash scripts/paquet.sh [-DOPTION=VALEUR ...]
# Install it with `apt install ./build-paquet/zelvor-numerologie_*.deb` (as root): apt brings
# the Debian packages it depends on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependances.sh dpkg-dev file librsvg2-bin
bash scripts/construire.sh --dossier build-paquet -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF "$@"
(cd build-paquet && cpack -G DEB >/dev/null)
ls -1 "$PWD"/build-paquet/zelvor-numerologie_*.deb
