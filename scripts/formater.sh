#!/usr/bin/env bash
# Formats every C++ file of the repository with clang-format and the project's .clang-format;
# with --verifier, changes nothing and fails when a file is not formatted.
#   bash scripts/formater.sh [--verifier]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependances.sh
mapfile -t fichiers < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--verifier" ]; then
  clang-format --dry-run -Werror "${fichiers[@]}"
  echo "Mise en forme vérifiée : ${#fichiers[@]} fichiers."
else
  clang-format -i "${fichiers[@]}"
fi
