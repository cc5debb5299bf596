#!/usr/bin/env bash
# Installs the dependencies, builds and starts the workbench.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/construire.sh
if [ -x build/bin/ZelNum31 ]; then
  exec build/bin/ZelNum31 "$@"
fi
# The main window is not built yet: show what the command-line tool offers.
exec build/bin/zelnum aide
