#pragma once
// The year study page ("Etude de l'année"): the numbers of the forecast year of the current
// person in a block at the top (arcana, personal year, anniversary cycles, houses, annual
// cycles, essence and challenges of the year) and a table of 22 rows by 12 months below it.
#include <QString>

#include "pages/Page.h"

namespace zel {

// The text of the "Cycletons" (limite 9) or "S/cyc. anniv." (limite 99) cell of month k:
// "cycle/sub-cycle" in the months where a sub-cycle starts, "~" where the year cuts one in two.
QString TexteSousCycle(const Person& personne, int annee, int mois, int limite);

// The whole page, between DebutPage and FinPage of `page`, for the year AnneePrevision of the
// person of its parameters. False when no person is defined: the message is shown and nothing
// is drawn.
bool DessinerEtudeAnnee(Page& page);

}  // namespace zel
