#!/usr/bin/env bash
# Configures and builds into build/ (dependencies first).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependances.sh
cmake -S . -B build -G Ninja "$@" >/dev/null
cmake --build build
