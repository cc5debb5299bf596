/*
 * The letter helpers read A..Z against four tables indexed by rank - 1. Each returns 0 for any
 * other character, so callers can pass folded text unfiltered.
 */
#include "core/Lettres.h"

#include "services/Texte.h"

namespace zel {

int ValeurLettre(QChar lettre, bool ordinale) {
    if (!EstLettre(lettre)) return 0;
    const int rang = RangLettre(lettre);
    return ordinale ? rang : TableValeurs[rang - 1] - '0';
}

bool EstVoyelle(QChar lettre) {
    return EstLettre(lettre) && MasqueVoyelles[RangLettre(lettre) - 1] == '1';
}

int PlanLettre(QChar lettre) {
    // The table digit is shifted by one so that 0 stays free for non-letters.
    return EstLettre(lettre) ? TablePlans[RangLettre(lettre) - 1] - '0' + 1 : 0;
}

int TypeLettre(QChar lettre) {
    return EstLettre(lettre) ? TableTypes[RangLettre(lettre) - 1] - '0' + 1 : 0;
}

int SommeLettres(const QString& nom) {
    int somme = 0;
    for (QChar c : SansAccents(nom)) somme += ValeurLettre(c, false);
    return somme;
}

QString LettresSeules(const QString& nom) {
    QString r;
    for (QChar c : SansAccents(nom)) {
        if (EstLettre(c)) r += c;
    }
    return r;
}

}  // namespace zel
