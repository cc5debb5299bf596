#pragma once
// The two pages that show a person's life year after year over a range of calendar years: the
// letter cycles ("Cycles de lettres", "Cycles annuels" for a company), one table row per year,
// and the year by year study ("Etude par année"), one block of cells per year laid out in
// bands. Also the check of the range the user asks for, shared with the range dialog.
#include <QString>
#include <optional>

#include "pages/Page.h"

namespace zel {

// The box of the range dialog a refused range sends the user back to.
enum class ChampPassage { Debut, Fin };

struct RefusPassage {
    QString message;
    ChampPassage champ = ChampPassage::Debut;
};

// The check of the range dialog, on the texts of its two boxes (read as ValeurTexte reads
// numbers): a start before the birth year, or an end before the start, is refused with the
// message the dialog shows. Nothing when the range may be drawn.
std::optional<RefusPassage> VerifierPassage(const QString& debut, const QString& fin,
                                            int anneeNaissance);

struct PlageAnnees {
    int debut = 0;
    int fin = 0;
};
// The range stored in the person for that page: the letter cycles' or the year by year's.
PlageAnnees PlageDeLaPersonne(const Person& personne, bool parAnnee);

// The whole page (letter cycles, or year by year when `parAnnee`), between DebutPage and
// FinPage of `page`, for the years of the person's stored range. The page's kind is set from
// `parAnnee`. False when no person is defined: the message is shown and nothing is drawn.
bool DessinerCyclesLettres(Page& page, bool parAnnee);

}  // namespace zel
