#pragma once
// The input form's rules that need no window: which study its closing buttons ask for, how a
// typed date box reads, and the year ranges a validated person is given.
#include <QString>
#include <cstdint>

#include "persons/fiche/Person.h"

namespace zel {

// The closing buttons' codes: -1 saves, then opens the natal study (or the union for a second
// person); 0 is the simplified mode's plain OK; the others name the study their caption says.
inline constexpr int BoutonEnregistrer = -1;
inline constexpr int BoutonOk = 0;

// EtudeDemandee after the button of that code: 1 → 2, 2 → 3, 3 → 4, 4 → 5, 10 → 10, 5 → 1,
// -1 → 5 for a second person and 1 otherwise; any other code keeps `etudeActuelle`.
int16_t EtudeDuBouton(int code, bool secondePersonne, int16_t etudeActuelle);

// The number a date box holds, as the record keeps it: its leading number (ValeurTexte),
// rounded to the nearest whole number, halves to even. Huge values stay out of every date
// range without overflowing; an empty or non-numeric box reads 0.
int ValeurCase(const QString& texte);

// The ranges of the letter cycles and of the year by year study, brought back into the
// person's life: a start that is unset, before the birth or more than 120 years after it
// gives way (the cycles to the birth year, the years first to two years before the forecast
// year, then to the birth year), and an unset end follows its start (+98 for the cycles, +5
// for the years). A stored end is kept.
void BornerPeriodes(Person& personne);

}  // namespace zel
