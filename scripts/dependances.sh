#!/usr/bin/env bash
# Installs what building, running and testing need, and nothing when all is there.
# Extra package names given as arguments are installed the same way (scripts/fuzz.sh).
set -euo pipefail
paquets=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev zlib1g-dev mdbtools-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-liberation2
  xvfb xauth poppler-utils qt6-translations-l10n
  clang-format
  "$@"
)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Paquets manquants : ${manquants[*]} — relancer en root (ou avec sudo)." >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
