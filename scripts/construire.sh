#!/usr/bin/env bash
# Configures and builds (dependencies first). The build folder is build/ unless
# "--dossier NOM" is given; every other argument goes to CMake.
#   bash scripts/construire.sh [--dossier NOM] [-DOPTION=VALEUR ...]
set -euo pipefail
cd "$(dirname "$0")/.."
dossier=build
options=()
while [ $# -gt 0 ]; do
  case "$1" in
    --dossier) dossier="$2"; shift 2 ;;
    *) options+=("$1"); shift ;;
  esac
done
bash scripts/dependances.sh
cmake -S . -B "$dossier" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dossier"
