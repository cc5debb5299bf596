#pragma once
// A second-method chart computed from boxes typed as the input window holds them.
#include <QString>

#include "second_method/calcul/CorCharte.h"

namespace zel::test {

inline CorCharte Charte(const QString& nom, const QString& prenom, const QString& jour,
                        const QString& mois, const QString& annee, const QString& prenom2 = {}) {
    CorSaisieCharte s;
    s.noms[NomN] = nom;
    s.noms[NomPU] = prenom;
    s.noms[NomP1] = prenom2;
    s.jour = jour;
    s.mois = mois;
    s.annee = annee;
    return Calculer(s);
}

}  // namespace zel::test
