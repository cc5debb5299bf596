/*
 * Builds test Persons. The names are cleared, the surname goes in field 0 and at most six first
 * names go in fields 1 to 6, and day, month, year and kind are narrowed to int16_t as a record
 * stores them.
 */
#pragma once
// Persons built for the tests of the numerology core.
#include <QStringList>

#include "persons/fiche/Person.h"

namespace zel {

inline Person FairePersonne(const QString& nom, const QStringList& prenoms, int jour, int mois,
                            int annee, int type = SaisieComplete) {
    Person p;
    p.effacerNoms();
    p.TypeSaisie = static_cast<int16_t>(type);
    p.definirNom(0, nom);
    for (int i = 0; i < prenoms.size() && i < 6; ++i) p.definirNom(i + 1, prenoms[i]);
    p.JourNaissance = static_cast<int16_t>(jour);
    p.MoisNaissance = static_cast<int16_t>(mois);
    p.AnneeNaissance = static_cast<int16_t>(annee);
    return p;
}

}  // namespace zel
