#!/usr/bin/env bash
# Fuzzes the program's readers with libFuzzer, one target after the other (never two fuzzers
# at once: the machine is shared), each for a number of seconds (60 by default), at the lowest
# priority. Builds in build-fuzz/ with clang.
#   bash scripts/fuzz.sh [CIBLE|tout] [SECONDES]
#   bash scripts/fuzz.sh SECONDES                 (the RTF reader alone, as before)
#   bash scripts/fuzz.sh minimiser CIBLE FICHIER  (the smallest input that still fails, written
#                                                to build-fuzz/minimaux-CIBLE/)
# Targets: lecteur_rtf (or rtf), sections, chiffre, personne, preferences, base_ancienne.
# Each starts from its seeds fuzz/corpus-CIBLE/ (the Access files of tests/fixtures/mdb/ for
# base_ancienne) and keeps the new inputs it finds in build-fuzz/corpus-CIBLE/; what makes a
# reader fail (crash-*, timeout-*, oom-*, leak-*) goes to build-fuzz/artefacts-CIBLE/. For each
# target the executions, their rate, the corpus size and the findings are printed; the exit
# status is 1 when anything was found. A failing input kept for good goes to
# fuzz/regressions/CIBLE/, with a test that reads it through the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."

cibles=(lecteur_rtf sections chiffre personne preferences base_ancienne)

usage() {
  echo "Usage : bash scripts/fuzz.sh [CIBLE|tout] [SECONDES]" >&2
  echo "        bash scripts/fuzz.sh minimiser CIBLE FICHIER" >&2
  echo "  CIBLE : ${cibles[*]} (rtf = lecteur_rtf) ; tout : chacune à son tour." >&2
  echo "  SECONDES : nombre entier de secondes par cible, 60 par défaut." >&2
  exit 2
}

# The longest input each target is given: the whole of a small file, or for the database the
# largest of the Access files it starts from.
longueur_max() {
  case "$1" in
    lecteur_rtf) echo 65536 ;;
    sections) echo 16384 ;;
    chiffre | preferences) echo 4096 ;;
    personne) echo 1024 ;;
    base_ancienne) echo 262144 ;;
  esac
}

nom_cible() {
  local c="$1"
  [ "$c" = rtf ] && c=lecteur_rtf
  for connue in "${cibles[@]}"; do
    if [ "$c" = "$connue" ]; then
      echo "$c"
      return 0
    fi
  done
  echo "Cible inconnue : « $1 »." >&2
  usage
}

est_nombre() {
  [[ "$1" =~ ^[0-9]+$ ]] && [ "$1" -ge 1 ]
}

mode=fuzz
choix=lecteur_rtf
secondes=60
case "$#" in
  0) ;;
  1)
    if est_nombre "$1"; then
      secondes="$1"
    elif [ "$1" = tout ]; then
      choix=tout
    else
      choix="$(nom_cible "$1")"
    fi
    ;;
  2)
    if [ "$1" = tout ]; then choix=tout; else choix="$(nom_cible "$1")"; fi
    est_nombre "$2" || usage
    secondes="$2"
    ;;
  3)
    [ "$1" = minimiser ] || usage
    mode=minimiser
    choix="$(nom_cible "$2")"
    fichier="$3"
    [ -f "$fichier" ] || { echo "Fichier introuvable : « $fichier »." >&2; exit 2; }
    ;;
  *) usage ;;
esac

bash scripts/dependances.sh clang libclang-rt-14-dev

if [ "$choix" = tout ]; then a_faire=("${cibles[@]}"); else a_faire=("$choix"); fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_FUZZ=ON -DZEL_TESTS=OFF >/dev/null
cmake --build build-fuzz --target "${a_faire[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
limites=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048)

if [ "$mode" = minimiser ]; then
  sortie="build-fuzz/minimaux-$choix/$(basename "$fichier")"
  mkdir -p "build-fuzz/minimaux-$choix"
  nice -n 19 "build-fuzz/bin/fuzz_$choix" "${limites[@]}" -minimize_crash=1 -runs=20000 \
    -exact_artifact_path="$sortie" "$fichier" || true
  [ -f "$sortie" ] || { echo "Aucune entrée minimale n'a été écrite." >&2; exit 1; }
  echo "Entrée minimale : $sortie ($(stat -c %s "$sortie") octets)"
  exit 0
fi

# The value of a libFuzzer final statistic in a log, 0 when missing.
statistique() {
  local v
  v="$(sed -n "s/^stat::$1: *//p" "$2" | tail -n 1)"
  echo "${v:-0}"
}

# Findings are what fails (crash-*, timeout-*, oom-*, leak-*); a slow-unit-* file only says an
# input once took over ten seconds, as happens on a busy machine: it is told apart.
fautes() { find "$1" -type f ! -name 'slow-unit-*' | wc -l; }
lents() { find "$1" -type f -name 'slow-unit-*' | wc -l; }

trouve=0
bilan=()
for cible in "${a_faire[@]}"; do
  corpus="build-fuzz/corpus-$cible"
  artefacts="build-fuzz/artefacts-$cible"
  journal="build-fuzz/journal-$cible.txt"
  mkdir -p "$corpus" "$artefacts"
  graines=("fuzz/corpus-$cible")
  [ "$cible" = base_ancienne ] && graines=(tests/fixtures/mdb)
  options=(-max_total_time="$secondes" -max_len="$(longueur_max "$cible")" "${limites[@]}"
           -artifact_prefix="$artefacts/" -print_final_stats=1)
  [ -f "fuzz/$cible.dict" ] && options+=(-dict="fuzz/$cible.dict")
  # The import starts a reader program for each input and gives it 20 seconds: libFuzzer
  # waits longer, so that a hang shows as the check's own failure.
  [ "$cible" = base_ancienne ] && options+=(-len_control=0 -timeout=60)
  avant="$(fautes "$artefacts")"
  avant_lents="$(lents "$artefacts")"
  echo "== $cible : $secondes s"
  debut="$(date +%s)"
  statut=0
  nice -n 19 "build-fuzz/bin/fuzz_$cible" "${options[@]}" "$corpus" "${graines[@]}" \
    >"$journal" 2>&1 || statut=$?
  duree=$(($(date +%s) - debut))
  executions="$(statistique number_of_executed_units "$journal")"
  rythme="$(statistique average_exec_per_sec "$journal")"
  taille="$(find "$corpus" -type f | wc -l)"
  nouveaux=$(($(fautes "$artefacts") - avant))
  nouveaux_lents=$(($(lents "$artefacts") - avant_lents))
  ligne="$cible : $duree s, $executions exécutions ($rythme/s), corpus de $taille entrées"
  if [ "$statut" -ne 0 ] || [ "$nouveaux" -gt 0 ]; then
    trouve=1
    ligne+=", ÉCHEC (code $statut) : $nouveaux artefact(s) dans $artefacts/, journal $journal"
    grep -m 3 -E "^==[0-9]+==ERROR|^SUMMARY|ALARM|out-of-memory|deadly signal" "$journal" || true
  else
    ligne+=", rien trouvé"
  fi
  if [ "$nouveaux_lents" -gt 0 ]; then
    ligne+=" ($nouveaux_lents entrée(s) lente(s) une fois, à relancer seule(s) : slow-unit-* dans $artefacts/)"
  fi
  echo "$ligne"
  bilan+=("$ligne")
done

echo "== Bilan"
printf '%s\n' "${bilan[@]}"
exit "$trouve"
