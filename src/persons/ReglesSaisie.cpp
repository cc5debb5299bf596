/*
 * Independent helpers for the input form. BornerPeriodes needs AnneeNaissance and AnneePrevision
 * set first, because every default it picks is computed from them.
 */
#include "persons/ReglesSaisie.h"

#include <algorithm>
#include <cmath>

#include "services/Texte.h"

namespace zel {

int16_t EtudeDuBouton(int code, bool secondePersonne, int16_t etudeActuelle) {
    switch (code) {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 5;
        case 5:
            return 1;
        case 10:
            return 10;
        case BoutonEnregistrer:
            return secondePersonne ? 5 : 1;
        default:
            return etudeActuelle;
    }
}

int ValeurCase(const QString& texte) {
    // Far beyond any date bound, and far inside an int.
    constexpr double limite = 1e6;
    // Clamping before the cast keeps static_cast<int> in range. With nearbyint, "2.5" gives 2,
    // "3.5" gives 4 and "1e12" ends as 1000000.
    const double v = std::clamp(ValeurTexte(texte), -limite, limite);
    return static_cast<int>(std::nearbyint(v));
}

namespace {

// A start that lies outside the person's life, or was never set.
bool HorsDeLaVie(int debut, int naissance) {
    return debut == 0 || debut < naissance || debut > naissance + 120;
}

}  // namespace

void BornerPeriodes(Person& p) {
    const int naissance = p.AnneeNaissance;
    // The cycles' start is settled before their end is derived from it: birth 1950 with start 0
    // gives 1950 to 2048.
    if (HorsDeLaVie(p.AnDebutCycles, naissance)) p.AnDebutCycles = p.AnneeNaissance;
    if (p.AnFinCycles == 0) p.AnFinCycles = static_cast<int16_t>(p.AnDebutCycles + 98);

    if (p.AnDebutAnnees == 0) p.AnDebutAnnees = static_cast<int16_t>(p.AnneePrevision - 2);
    // The forecast default is checked like a typed start. Birth 1990 with forecast 2024 gives 2022
    // to 2027, while forecast 2200 gives 2198, which is pulled back to 1990.
    if (p.AnDebutAnnees < naissance || p.AnDebutAnnees > naissance + 120) {
        p.AnDebutAnnees = p.AnneeNaissance;
    }
    if (p.AnFinAnnees == 0) p.AnFinAnnees = static_cast<int16_t>(p.AnDebutAnnees + 5);
}

}  // namespace zel
