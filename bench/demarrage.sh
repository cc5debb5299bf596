#!/usr/bin/env bash
# Time from launch to the visible main window, and resident memory then, for the workbench and
# for a bare Qt Widgets window of the same size started the same way, on a virtual screen.
#   bash bench/demarrage.sh [runs=15]
# Needs Xvfb (package xvfb); builds the measuring program in build-bench/ (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
essais=${1:-15}
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_BENCHMARKS=ON -DZEL_TESTS=OFF \
  >/dev/null
cmake --build build-bench --target mesure_demarrage donnees >/dev/null
programme=build-bench/bin/mesure_demarrage

maison=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$maison"' EXIT
export HOME="$maison/home" XDG_RUNTIME_DIR="$maison/run" XDG_CONFIG_HOME="$maison/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
ecran=:$((90 + RANDOM % 100))
Xvfb "$ecran" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$ecran
unset QT_QPA_PLATFORM

# One launch: milliseconds to the first paint, and kB resident.
mesurer() {
  local debut sortie
  debut=$(date +%s%N)
  sortie=$("$programme" "$@")
  echo "$sortie" | awk -v d="$debut" '{ printf "%.1f %d\n", ($1 - d) / 1e6, $2 }'
}

# A first start of each creates the folders and warms the caches; it is not counted.
mesurer >/dev/null
mesurer --nue >/dev/null
: >"$maison/zel" ; : >"$maison/nue"
for ((i = 0; i < essais; i++)); do
  mesurer >>"$maison/zel"
  mesurer --nue >>"$maison/nue"
done

mediane() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
zt=$(cut -d' ' -f1 "$maison/zel" | mediane); nt=$(cut -d' ' -f1 "$maison/nue" | mediane)
zm=$(cut -d' ' -f2 "$maison/zel" | mediane); nm=$(cut -d' ' -f2 "$maison/nue" | mediane)
printf '%-22s %12s %12s\n' "" "temps (ms)" "mémoire (Ko)"
printf '%-22s %12s %12s\n' "ZelNum31" "$zt" "$zm"
printf '%-22s %12s %12s\n' "fenêtre Qt nue" "$nt" "$nm"
awk -v zt="$zt" -v nt="$nt" -v zm="$zm" -v nm="$nm" \
  'BEGIN { printf "rapports : temps %.2f (cible <= 1.5), mémoire %.2f (cible <= 1.3)\n", zt / nt, zm / nm }'
echo "(médianes de $essais lancements de chacun, écran virtuel 1280x800)"
