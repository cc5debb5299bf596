#pragma once
// Inclusion grids and planes of expression of the second method: how many letters of some
// names have each value 1..9 and belong to each of the seven letter sets.
#include <QString>
#include <array>

#include "second_method/calcul/CorOutils.h"

namespace zel {

struct CorGrille {
    std::array<int, 9> valeurs{};  // valeurs[v - 1]: letters of value v
    // In the order of PlanCor: mental, physical, emotive, intuitive, creative, mobile, stable.
    std::array<int, NombrePlansCor> plans{};

    int valeur(int v) const { return v >= 1 && v <= 9 ? valeurs[static_cast<size_t>(v - 1)] : 0; }
    bool operator==(const CorGrille&) const = default;
};

// Adds the letters of a name as typed (folded here) to the grid and its plane counts.
void Codage(CorGrille& grille, const QString& nom);

// The grid of one first name on its own, for the detailed analysis: VideGrille then
// CodagePrenom.
void VideGrille(CorGrille& grille);
void CodagePrenom(CorGrille& grille, const QString& nom);

struct CorAnalysePrenom {
    QString nom;             // the first name as typed
    CorGrille GrillePrenom;  // its grid; GrillePrenom.plans is PlansPrenom
};

// The detailed analysis of PU and P1..P5, in that order.
std::array<CorAnalysePrenom, 6> AnalyseDetaillee(const std::array<QString, 6>& prenoms);

}  // namespace zel
