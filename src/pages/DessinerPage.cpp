/*
 * Sends a page to the drawing function for its kind, and returns that function's answer on whether
 * anything was drawn; the letter cycles and year by year kinds share one function, told apart by
 * its flag.
 */
#include "pages/DessinerPage.h"

#include "pages/CyclesEtAnnees.h"
#include "pages/EtudeAnnee.h"
#include "pages/EtudeNaissance.h"
#include "pages/EtudeUnion.h"
#include "pages/MoisJours.h"

namespace zel {

bool DessinerPage(Page& page) {
    switch (page.parametres.genre) {
        case GenrePage::Naissance:
            return DessinerEtudeNaissance(page);
        case GenrePage::Annee:
            return DessinerEtudeAnnee(page);
        case GenrePage::CyclesLettres:
            return DessinerCyclesLettres(page, false);
        case GenrePage::AnneeParAnnee:
            return DessinerCyclesLettres(page, true);
        case GenrePage::Union:
            return DessinerUnion(page);
        case GenrePage::MoisJours:
            return DessinerMoisJours(page);
    }
    // Reached only when genre matches none of the cases above; the page then counts as not drawn.
    return false;
}

}  // namespace zel
