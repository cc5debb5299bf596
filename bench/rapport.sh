#!/usr/bin/env bash
# Time to write the client report of each first-method study (and of the groups together) with
# zelnum rapport, the best of several runs, from the Release build.
#   bash bench/rapport.sh [runs=5]
# Builds zelnum and the program's texts in build-bench/ (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
essais=${1:-5}
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_BENCHMARKS=ON -DZEL_TESTS=OFF \
  >/dev/null
cmake --build build-bench --target zelnum donnees textes >/dev/null
zelnum=build-bench/bin/zelnum
personne=tests/fixtures/persons/dupont.num
seconde=tests/fixtures/persons/prenom-jamais-ecrit.num

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
# The report reads the practitioner from the settings: an empty folder of settings, not the user's.
export XDG_CONFIG_HOME="$dossier/config" QT_QPA_PLATFORM=offscreen

for etudes in 0 1 2 3 4 5 0,1 2,3,4; do
  arguments=(--personne "$personne" --etudes "$etudes" --pdf "$dossier/rapport.pdf")
  [[ $etudes == 5 ]] && arguments+=(--seconde "$seconde")
  meilleur=
  for _ in $(seq "$essais"); do
    debut=$(date +%s%N)
    "$zelnum" rapport "${arguments[@]}" >/dev/null
    ms=$((($(date +%s%N) - debut) / 1000000))
    if [[ -z $meilleur || $ms -lt $meilleur ]]; then meilleur=$ms; fi
  done
  pages=$(pdfinfo "$dossier/rapport.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
  printf 'études %-6s %3s pages  %5d ms\n' "$etudes" "${pages:-?}" "$meilleur"
done
