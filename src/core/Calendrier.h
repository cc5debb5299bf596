#pragma once
// Ages, the value of each calendar day and the astrological houses.
#include <QString>
#include <optional>

#include "persons/fiche/Person.h"

namespace zel {

// Age in whole years at a date, rounded towards minus infinity: a date before the birth
// gives a negative age.
int AgeAu(const Person& personne, int jour, int mois, int annee);

// The value of a calendar day (1..13); 0 for a month outside 1..12 or a day the month lacks.
int ValeurJour(int jour, int mois);

// House of an age: age 0 → 1, age 1 → 12, age 2 → 11, …, age 12 → 1.
int MaisonDeLAge(int age);

// House of month k in the year table: I in the birth month, XII the month after, …
int MaisonDuMois(const Person& personne, int mois);

struct Maisons {
    // The house before the birthday exists only for a year after the birth year.
    std::optional<int> maisonJanvier;
    QString texteJanvier;
    int maisonDecembre = 0;
    QString texteDecembre;
};
Maisons MaisonsAstrologiques(const Person& personne, int annee);

}  // namespace zel
