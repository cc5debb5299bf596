#pragma once
// The analysis of a person's names: letter sums per field, vowels and consonants, the
// inclusion grid, the planes of expression, the first and last vowels and consonants that
// the name challenges use, and the initials.
#include <QString>
#include <array>

#include "persons/fiche/Person.h"

namespace zel {

// Sums of one name field.
struct SommesChamp {
    int total = 0;
    int voyelles = 0;
    int consonnes = 0;
};

// A letter noted by the analysis: its value (0 when there is no such letter) and the letter.
struct LettreNotee {
    int valeur = 0;
    QString lettre;
};

struct BilanNom {
    BilanNom();

    int totalLettres = 0;
    int totalVoyelles = 0;
    int totalConsonnes = 0;
    // champs[i + 1] holds field i; index -1 is the combined line of the display name that the
    // birth page draws (first name, asterisk, family name).
    std::array<SommesChamp, 8> champs{};
    std::array<int, 10> inclusion{};            // inclusion[1..9]; [0] unused
    std::array<std::array<int, 6>, 5> plans{};  // plans[type 1..4][plane 1..5]; row/col 0 unused
    LettreNotee premiereVoyelleNom;             // letter starts empty
    LettreNotee derniereVoyelleNom;             // letter starts as one blank
    LettreNotee premiereVoyellePrenom;          // letter starts as one blank
    int derniereConsonneNom = 0;
    int premiereConsonnePrenom = 0;
    QString lettresConsonnes;  // first-name consonant, family last consonant
    QString initiales;
    int totalInitiales = 0;

    // Field -1..6; any other index is brought to the nearest field.
    SommesChamp& champ(int i);
    const SommesChamp& champ(int i) const;
    int totalParChamp(int i) const { return champ(i).total; }
    int voyellesParChamp(int i) const { return champ(i).voyelles; }
    int consonnesParChamp(int i) const { return champ(i).consonnes; }

    // Back to the start state: sums and grids at 0, letters at their start texts.
    void effacerLettresNotees();
};

// Name fields read by the analysis for a kind of person: 0 for a legal person, 0..6 for
// the kind that uses all first names, 0 and 1 for every other kind.
int DernierChampAnalyse(int typeSaisie);

// Counts one character of the folded text of field `champ` (-1..6): a letter A..Z adds its
// value to the field's sums and, when `totaux` is set, to the person's totals; with `grille`
// also to the inclusion grid and the planes. In fields 0 and 1 it notes the first and last
// vowels and consonants. Any other character is skipped.
void CompterLettre(BilanNom& bilan, int champ, QChar c, bool totaux, bool grille);

// Resets and fills the analysis of the names of the person's kind (all but the initials).
BilanNom AnalyseNom(const Person& personne);

struct ResultatInitiales {
    QString initiales;
    int totalInitiales = 0;
};
// The initials of the display name (first character, then each letter after a blank).
ResultatInitiales Initiales(const Person& personne);

// AnalyseNom with the initials filled as well.
BilanNom AnalyseNomComplete(const Person& personne);

// True when v is 1..9 and no letter of the analysed names has that value.
bool NombreManquant(const BilanNom& bilan, int v);

}  // namespace zel
