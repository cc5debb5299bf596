#!/usr/bin/env bash
# Takes the screenshots of the two user manuals (data/manuels/captures/) from the programs
# already built in build/bin: a virtual screen (Xvfb on :91, 1280x800) with a small window
# manager, a throw-away HOME holding two prepared person files, and the windows driven with
# xdotool. Nothing of the user's own folders is read or written.
#   bash scripts/captures-manuels.sh [NOM...]   (only the screenshots whose names are given)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bin=$racine/build/bin
sortie=$racine/data/manuels/captures
ecran=:91
seulement=("$@")

for programme in ZelNum31 Trousse31; do
  if [ ! -x "$bin/$programme" ]; then
    echo "captures-manuels : $bin/$programme manque ; construisez d'abord (scripts/construire.sh)." >&2
    exit 1
  fi
done

manquants=()
command -v Xvfb >/dev/null || manquants+=(xvfb)
command -v openbox >/dev/null || manquants+=(openbox)
command -v xdotool >/dev/null || manquants+=(xdotool)
command -v import >/dev/null || manquants+=(imagemagick)
command -v xwininfo >/dev/null || manquants+=(x11-utils)
command -v pdftoppm >/dev/null || manquants+=(poppler-utils)
if [ ${#manquants[@]} -gt 0 ]; then
  echo "captures-manuels : installation de ${manquants[*]}"
  apt-get install -y --no-install-recommends "${manquants[@]}" >/dev/null
fi

# Under /var/tmp rather than /tmp: the folder dialogs show the folders around it.
travail=$(mktemp -d /var/tmp/zelvor.XXXXXX)
pids=()
terminer() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap terminer EXIT

# The program takes its folders from the standard locations: all of them inside $travail.
export HOME=$travail/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_DATA_DIRS=$travail/systeme XDG_RUNTIME_DIR=$travail/run
# xdotool reads what it types as UTF-8 from the locale.
export LANG=C.UTF-8 LC_ALL=
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_DATA_DIRS" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'XDG_DOCUMENTS_DIR="$HOME/Documents"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
donnees="$HOME/Documents/Zelvor Numérologie v3"
mkdir -p "$donnees"

# Two persons, written in the person-file layout (374 bytes, Windows-1252, blanks padding).
python3 - "$donnees" <<'PY'
import struct, sys, os
def personne(chemin, type_saisie, noms, naissance, prevision):
    champs = [n.encode('cp1252').ljust(50, b' ') for n in (noms + [''] * 7)[:7]]
    r = struct.pack('<h', type_saisie) + b''.join(champs)
    r += struct.pack('<6h', *naissance, *prevision)
    r += struct.pack('<5h', -1, 2022, 2033, 2024, 2029)  # saved; letter cycles; years
    assert len(r) == 374
    open(os.path.join(sys.argv[1], chemin), 'wb').write(r)
personne('Dumont ClaireM.num', 0, ['DUMONT', 'Claire', 'Marie', 'Louise'], (14, 7, 1985), (1, 3, 2026))
personne('Lefevre Julien.num', 2, ['LEFEVRE', 'Julien'], (3, 11, 1982), (1, 3, 2026))
PY

Xvfb "$ecran" -screen 0 1280x800x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$ecran
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
# The window manager finds its themes in the system's data folders, not in the program's.
XDG_DATA_DIRS=/usr/local/share:/usr/share openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# --- helpers -------------------------------------------------------------------------------

voulue() {  # true when this screenshot is asked for (all of them when none is named)
  [ ${#seulement[@]} -eq 0 ] && return 0
  local n
  for n in "${seulement[@]}"; do [ "$n" = "$1" ] && return 0; done
  return 1
}

attendre() {  # waits for a window whose title holds the text; prints its id
  local titre=$1 id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$titre" 2>/dev/null | tail -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.2
  done
  echo "captures-manuels : la fenêtre « $titre » n'est pas apparue." >&2
  import -window root "$travail/echec.png" && echo "(écran dans $travail/echec.png)" >&2
  cp "$travail/echec.png" /tmp/captures-manuels-echec.png || true
  return 1
}

touches() { xdotool key --delay 120 "$@"; sleep 0.6; }
taper() { xdotool type --delay 40 "$1"; sleep 0.3; }
activer() { xdotool windowactivate --sync "$1" 2>/dev/null || true; sleep 0.5; }

optimiser() {  # 256 colours are plenty for screenshots and keep the files small
  convert "$1" -strip -dither None -colors 256 "PNG8:$1"
}

capturer_fenetre() {  # NOM ID: the window with its title bar, cut out of the screen
  voulue "$1" || return 0
  sleep 0.8
  local x y l h g d t b
  x=$(xwininfo -id "$2" | awk '/Absolute upper-left X/ {print $NF}')
  y=$(xwininfo -id "$2" | awk '/Absolute upper-left Y/ {print $NF}')
  l=$(xwininfo -id "$2" | awk '/Width:/ {print $NF}')
  h=$(xwininfo -id "$2" | awk '/Height:/ {print $NF}')
  # Frame extents: left, right, top, bottom.
  read -r g d t b < <(xprop -id "$2" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  x=$((x - ${g:-0})) y=$((y - ${t:-0}))
  [ $x -lt 0 ] && x=0
  [ $y -lt 0 ] && y=0
  import -window root -crop "$((l + ${g:-0} + ${d:-0}))x$((h + ${t:-0} + ${b:-0}))+$x+$y" \
    +repage "$sortie/$1.png"
  optimiser "$sortie/$1.png"
  echo "  $1.png"
}

fermer() {  # closes a window as its close box would
  activer "$1"
  xdotool key alt+F4
  sleep 1
}

# Places on the screen found once by hand: the windows open at the same place on every run.
ouvrir_onglet_fiches() { xdotool mousemove 190 57 click 1; sleep 1.5; }
ouvrir_menu_aide() { xdotool mousemove 348 27 click 1; sleep 0.7; }
cliquer_bouton_date_etude() { xdotool mousemove 327 437 click 1; sleep 1; }
ouvrir_menu_aide_cor() { xdotool mousemove 503 28 click 1; sleep 0.7; touches Down Down Down Down Return; }

imprimer_caracteristiques_pdf() {  # Impressions > Caractéristiques Générales, to a PDF file
  voulue oc-impression || return 0
  xdotool mousemove 390 28 click 1
  sleep 0.7
  touches Down Return
  attendre "^Imprimer" >/dev/null
  touches Return
  local pdf
  for _ in $(seq 50); do
    pdf=$(find "$HOME/Documents" -maxdepth 1 -name '*.pdf' | head -1)
    [ -n "$pdf" ] && [ -s "$pdf" ] && break
    sleep 0.2
  done
  sleep 1
  pdftoppm -r 80 -png -singlefile -f 1 -l 1 "$pdf" "$travail/page"
  # A light border, so that the white sheet stands out on the white page of the manual.
  convert "$travail/page.png" -bordercolor '#9aa5b5' -border 1 "$sortie/oc-impression.png"
  optimiser "$sortie/oc-impression.png"
  echo "  oc-impression.png"
}

capturer_zone() {  # NOM LARGEURxHAUTEUR+X+Y: a part of the screen (menus)
  voulue "$1" || return 0
  sleep 0.8
  import -window root -crop "$2" +repage "$sortie/$1.png"
  optimiser "$sortie/$1.png"
  echo "  $1.png"
}

mkdir -p "$sortie"
echo "Captures dans $sortie :"

# --- first method ---------------------------------------------------------------------------

# The course's texts are built with the program; where some are still missing, the test
# fixtures stand in for them so that the course window shows its pages (retake "lhv-cours" once
# the real texts are built).
programme=$bin
if [ ! -e "$bin/Lecons.Rtf" ] || [ ! -e "$bin/Fiches.Rtf" ] || [ ! -e "$bin/Intro.RTF" ]; then
  programme=$travail/programme
  mkdir -p "$programme"
  ln -s "$bin"/* "$programme"/
  for f in "$racine"/tests/fixtures/cours/*; do
    [ -e "$programme/$(basename "$f")" ] || ln -s "$f" "$programme"/
  done
  echo "captures-manuels : textes du cours absents de build/bin, ceux des tests les remplacent." >&2
fi

(cd "$bin" && exec ./ZelNum31 "$programme" >"$travail/ZelNum31.log" 2>&1) &
pids+=($!)
principale=$(attendre "Luc-Henri VANTREAU")
activer "$principale"

# Open Claire DUMONT: the open dialog, then the input form with her names and dates.
touches ctrl+o
dialogue=$(attendre "Sélectionner un fichier")
taper "Dumont ClaireM.num"
touches Return
saisie=$(attendre "Saisie Nom")
capturer_fenetre lhv-saisie "$saisie"
touches alt+n
sleep 1.5
capturer_fenetre lhv-naissance "$principale"

touches alt+c
capturer_zone lhv-menu-calculs 620x365+0+0
touches Escape

touches F8
sleep 1.5
capturer_fenetre lhv-annee "$principale"

touches F7
passage=$(attendre "Cycles de Lettres")
touches ctrl+a
taper 2022
touches Tab ctrl+a
taper 2033
capturer_fenetre lhv-passage "$passage"
touches Return
sleep 1.5
capturer_zone lhv-cycles 1280x300+0+0

touches F11
utilitaire=$(attendre "Réduire un texte")
taper "Claire Marie Louise Dumont"
touches alt+o
capturer_fenetre lhv-utilitaire "$utilitaire"
touches Escape
sleep 0.5
activer "$principale"

touches F5
sleep 1
touches ctrl+p
impression=$(attendre "^Imprimer")
capturer_fenetre lhv-impression "$impression"
touches Escape
sleep 0.5

touches F3
interpretation=$(attendre "Interprétation numérologique Luc-Henri")
sleep 1
# "Nombres de la personnalité", then OK.
xdotool mousemove --window "$interpretation" 30 71 click 1
sleep 0.5
xdotool mousemove --window "$interpretation" 96 375 click 1
sleep 3
capturer_fenetre lhv-interpretation "$interpretation"
fermer "$interpretation"
activer "$principale"

# The course, on its cards' tab.
touches F2
cours=$(attendre "Cours Num")
sleep 2
ouvrir_onglet_fiches "$cours"
capturer_fenetre lhv-cours "$cours"
fermer "$cours"
activer "$principale"

# The folder choice of the backup, from the help menu (the last menu of the bar).
ouvrir_menu_aide
touches Down Down Return
sauvegarde=$(attendre "Sauvegarde des Donn")
capturer_fenetre lhv-sauvegarde "$sauvegarde"
touches Escape
sleep 0.5

# --- second method --------------------------------------------------------------------------

activer "$principale"
touches ctrl+m
cor=$(attendre "^Numérologie Odile Corlande")
activer "$cor"
touches F11
sleep 1.5
capturer_fenetre oc-saisie "$cor"

touches alt+c
capturer_zone oc-menu-consultation 520x330+0+0
touches Escape

touches F5
feuille=$(attendre "^Caractéristiques générales")
capturer_fenetre oc-carac-gene "$feuille"
touches Escape
activer "$cor"

touches F7
feuille=$(attendre "^Table de l'Excursion")
capturer_fenetre oc-excursion "$feuille"
touches Escape
activer "$cor"

touches F8
feuille=$(attendre "^Graphique de l'année")
capturer_fenetre oc-graphique "$feuille"
touches Escape
activer "$cor"

cliquer_bouton_date_etude "$cor"
date_etude=$(attendre "Modifier la date")
capturer_fenetre oc-date-etude "$date_etude"
touches Escape
activer "$cor"

touches F3
interpretation=$(attendre "Interprétation numérologique Odile")
sleep 3
capturer_fenetre oc-interpretation "$interpretation"
fermer "$interpretation"
activer "$cor"

ouvrir_menu_aide_cor
import_mdb=$(attendre "ancienne version")
capturer_fenetre oc-import "$import_mdb"
touches Escape
activer "$cor"

# A printed page: the general characteristics printed to a PDF file, then made a picture.
imprimer_caracteristiques_pdf "$cor"

# --- the tools program ----------------------------------------------------------------------

(cd "$bin" && exec ./Trousse31 >"$travail/Trousse31.log" 2>&1) &
pids+=($!)
trousse=$(attendre "Zelvor Outils")
capturer_fenetre trousse "$trousse"

echo "Taille du dossier : $(du -sh "$sortie" | cut -f1)"
