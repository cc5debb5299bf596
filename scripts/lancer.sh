#!/usr/bin/env bash
# Installs the dependencies, builds and starts the workbench (which says in French when there
# is no display to open its window on).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/construire.sh
exec build/bin/ZelNum31 "$@"
