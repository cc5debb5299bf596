/*
 * Counts the letters of names into grids: Codage adds each valued letter of the folded name to its
 * value count and to every plane set that holds it. AnalyseDetaillee empties one grid per first
 * name before coding it, so no first name's letters reach another name's grid.
 */
#include "second_method/calcul/CorGrilles.h"

namespace zel {

void Codage(CorGrille& grille, const QString& nom) {
    for (QChar c : PlierNom(nom)) {
        const int v = ValeurCor(c);
        if (v == 0) continue;
        ++grille.valeurs[static_cast<size_t>(v - 1)];
        for (int p = 0; p < NombrePlansCor; ++p) {
            if (LettreDuPlan(c, p)) ++grille.plans[static_cast<size_t>(p)];
        }
    }
}

void VideGrille(CorGrille& grille) {
    grille = CorGrille{};
}

void CodagePrenom(CorGrille& grille, const QString& nom) {
    Codage(grille, nom);
}

std::array<CorAnalysePrenom, 6> AnalyseDetaillee(const std::array<QString, 6>& prenoms) {
    std::array<CorAnalysePrenom, 6> r;
    for (size_t i = 0; i < prenoms.size(); ++i) {
        r[i].nom = prenoms[i];
        VideGrille(r[i].GrillePrenom);
        CodagePrenom(r[i].GrillePrenom, prenoms[i]);
    }
    return r;
}

}  // namespace zel
