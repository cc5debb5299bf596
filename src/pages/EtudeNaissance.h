#pragma once
// The birth study page ("Etude de la Naissance", "Etude générale" for a company), and the two
// drawing routines it shares with the union page: the name line and the pyramid.
#include <QString>

#include "core/BilanNom.h"
#include "pages/Page.h"

namespace zel {

// One line of letters with their values and the reduction of their sum. mode 0: all letters
// of a name field, 1: vowels only, 2: consonants only; champ is the name field (0..6) or -1 for
// the combined display name. Fills the sums of `champ` in `bilan` as it goes. Returns the
// right-most x the pen reached (colonneX when the text is empty).
double LigneNom(Page& page, BilanNom& bilan, int point, int champ, int mode, bool montrerLettres,
                const QString& texte);

// How far right of its column a name line reaches at the surface's current font: its letter
// cells, then its reduction and the room of its mark.
double EtendueLigneNom(PageSurface& s, const QString& texte, int mode, bool pageUnion);

// A triangle of numbers: m, d, a on top, then two, one, one (rang4 = -1 leaves that row out)
// and, for a company with a fourth row, a boxed fifth row with the total.
void Pyramide(Page& page, double hauteurLigne, double largeurZone, int m, int d, int a,
              int rang2Gauche, int rang2Droite, int rang3, int rang4);

// The whole page, between DebutPage and FinPage of `page` (whose parameters say the person, the
// target and the date). False when no person is defined: the message is shown and nothing is
// drawn.
bool DessinerEtudeNaissance(Page& page);

}  // namespace zel
