#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every source of src/, from the compilation
# database of build/. Prints the findings; exits 1 when there is any.
#   bash scripts/analyser.sh [FICHIER ...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependances.sh clang-tidy
[ -f build/compile_commands.json ] || bash scripts/construire.sh
if [ $# -gt 0 ]; then
  fichiers=("$@")
else
  mapfile -t fichiers < <(git ls-files 'src/*.cpp')
fi
sortie=$(mktemp)
trap 'rm -f "$sortie"' EXIT
printf '%s\n' "${fichiers[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p build --quiet 2>/dev/null >"$sortie" || true
grep -E '(warning|error):' "$sortie" | sort -u || true
n=$(grep -cE '(warning|error):' "$sortie" || true)
echo "clang-tidy : ${n} constat(s) sur ${#fichiers[@]} fichiers."
[ "$n" -eq 0 ]
