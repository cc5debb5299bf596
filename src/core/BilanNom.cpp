/*
 * Builds the letter analysis of a person's names. AnalyseNom walks fields 0 up to the last field
 * of the person's kind and feeds each folded character to CompterLettre, which fills the sums of
 * its field, the person's totals, the inclusion grid, the planes and the noted first and last
 * letters. Initiales reads the display name separately, and AnalyseNomComplete merges the two
 * results. Letter values come from the Lettres tables.
 */
#include "core/BilanNom.h"

#include <algorithm>

#include "core/Lettres.h"
#include "services/Texte.h"

namespace zel {

// Only the noted letters are set here; the sums, grids and totals are already zero from their
// member initialisers.
BilanNom::BilanNom() {
    effacerLettresNotees();
}

void BilanNom::effacerLettresNotees() {
    premiereVoyelleNom = {0, QString()};
    derniereVoyelleNom = {0, u" "_qs};
    premiereVoyellePrenom = {0, u" "_qs};
    derniereConsonneNom = 0;
    premiereConsonnePrenom = 0;
    // Two blanks, so that CompterLettre can write index 0 (first-name consonant) and index 1
    // (family-name consonant) without growing the text.
    lettresConsonnes = u"  "_qs;
}

namespace {

// Field -1 (the whole name) is kept first; any other number falls on the nearest field.
size_t RangChamp(int i) {
    // Gives an index in 0..7 for the eight slots of champs, e.g. field 9 → 6 → slot 7, field -5 →
    // -1 → slot 0, field 0 → slot 1.
    const int rang = std::clamp(i, -1, 6) + 1;
    return static_cast<size_t>(rang);
}

}  // namespace

SommesChamp& BilanNom::champ(int i) {
    return champs[RangChamp(i)];
}

const SommesChamp& BilanNom::champ(int i) const {
    return champs[RangChamp(i)];
}

int DernierChampAnalyse(int typeSaisie) {
    if (typeSaisie == SaisieMorale) return 0;
    if (typeSaisie == SaisieTousPrenoms) return 6;
    return 1;
}

void CompterLettre(BilanNom& b, int champ, QChar c, bool totaux, bool grille) {
    if (!EstLettre(c)) return;
    const int v = ValeurLettre(c, false);
    const bool voyelle = EstVoyelle(c);
    SommesChamp& s = b.champ(champ);
    s.total += v;
    (voyelle ? s.voyelles : s.consonnes) += v;
    if (totaux) {
        b.totalLettres += v;
        (voyelle ? b.totalVoyelles : b.totalConsonnes) += v;
    }
    if (grille) {
        // v is a letter's value, so the grid counts how many letters carry each value.
        b.inclusion[static_cast<size_t>(v)] += 1;
        const auto t = static_cast<size_t>(TypeLettre(c));
        const auto p = static_cast<size_t>(PlanLettre(c));
        // Row 4 and column 5 collect totals: row 4 counts a plane across all types, column 5
        // counts a type across all planes, and [4][5] counts every letter.
        b.plans[t][p] += 1;
        b.plans[4][p] += 1;
        b.plans[t][5] += 1;
        b.plans[4][5] += 1;
    }
    if (champ == 0) {
        if (voyelle) {
            // A first vowel is kept only while the slot's value is still 0. A later vowel of the
            // same field leaves it alone, while the last vowel, last consonant and
            // lettresConsonnes[1] are overwritten by each later letter.
            if (b.premiereVoyelleNom.valeur == 0) b.premiereVoyelleNom = {v, QString(c)};
            b.derniereVoyelleNom = {v, QString(c)};
        } else {
            b.derniereConsonneNom = v;
            b.lettresConsonnes[1] = c;
        }
    } else if (champ == 1) {
        if (voyelle) {
            if (b.premiereVoyellePrenom.valeur == 0) b.premiereVoyellePrenom = {v, QString(c)};
        } else if (b.premiereConsonnePrenom == 0) {
            b.premiereConsonnePrenom = v;
            b.lettresConsonnes[0] = c;
        }
    }
}

BilanNom AnalyseNom(const Person& personne) {
    BilanNom b;
    const int dernier = DernierChampAnalyse(personne.TypeSaisie);
    // Fields beyond the kind's last one are never read, so their sums stay at 0.
    for (int champ = 0; champ <= dernier; ++champ) {
        for (QChar c : SansAccents(personne.nom(champ))) CompterLettre(b, champ, c, true, true);
    }
    return b;
}

ResultatInitiales Initiales(const Person& personne) {
    ResultatInitiales r;
    const QString nom = SansAccents(NomPersonne(0, personne));
    if (nom.isEmpty()) return r;
    // The first character is taken whole: a character outside the basic plane (typed on
    // the command line) is two code units, and half of one is no text at all.
    const qsizetype premier =
        nom[0].isHighSurrogate() && nom.size() > 1 && nom[1].isLowSurrogate() ? 2 : 1;
    // Example: "JEAN PAUL" gives "J", then "P" after the blank, so the initials are "JP".
    r.initiales = nom.left(premier);
    for (qsizetype i = premier; i < nom.size(); ++i) {
        if (nom[i - 1] == u' ' && EstLettre(nom[i])) r.initiales += nom[i];
    }
    // A first character that is not a letter A..Z is kept in the text but adds 0 to the sum.
    for (QChar c : r.initiales) r.totalInitiales += ValeurLettre(c, false);
    return r;
}

BilanNom AnalyseNomComplete(const Person& personne) {
    BilanNom b = AnalyseNom(personne);
    const ResultatInitiales i = Initiales(personne);
    b.initiales = i.initiales;
    b.totalInitiales = i.totalInitiales;
    return b;
}

bool NombreManquant(const BilanNom& bilan, int v) {
    // The range check keeps the index inside inclusion; 0 and values above 9 are never reported
    // missing.
    return v >= 1 && v <= 9 && bilan.inclusion[static_cast<size_t>(v)] == 0;
}

}  // namespace zel
