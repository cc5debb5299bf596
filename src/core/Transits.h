#pragma once
// The letters in transit: for each year of life, the letters of the names in force.
#include <QString>
#include <array>

#include "persons/fiche/Person.h"

namespace zel {

constexpr int AnneesDeTransit = 121;

// TransitsAnnuels: element n - 1 is the text of year of life n (year 1 runs from the birth to
// the first birthday). Each letter of a name stays in force as many years as its value and
// the names run side by side: usual first name, blank, the other first names, blank, family
// name. The simplified kind reads one sequence, first name then family name, one letter a year.
std::array<QString, AnneesDeTransit> TransitsLettres(const Person& personne);

// Letter essence of a year's text: the sum of its letters' values (their ranks when
// `ordinale` is set).
int EssenceLettres(const QString& texte, bool ordinale);

}  // namespace zel
