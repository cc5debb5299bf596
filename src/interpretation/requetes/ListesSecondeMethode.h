#pragma once
// The requests of a second-method interpretation document: the natal study (list 0) and the
// forecast of one year (list 2, with its opening in list 0), from the chart of the person and
// the karmic grid of the family name and usual first name.
#include <QStringList>
#include <array>
#include <functional>

#include "interpretation/requetes/ListesRequetes.h"
#include "second_method/calcul/CorGrilleKarmique.h"

namespace zel {

// What a second-method build needs besides the person.
struct EntreeMethode2 {
    bool tousPrenoms = false;  // every first name counts in the name numbers
    QStringList colTRT;        // the excursion table's Roman house number of each year of life
};

// The forecast can be studied from the year of birth to the 99th year after it (the years 0 to
// 99 of life, which the excursion table holds).
bool AnneePrevisionPermise(const Person& personne);
// What the interpretation window shows in place of the year study otherwise:
// "Introduire une année entre " + birth year + " & " + (birth year + 99).
QString MessageAnneePrevision(const Person& personne);

// Adds the natal requests when `natal`, the forecast requests when `prevision`. The kind of the
// person becomes 3 (every first name) or 2 (the usual one), as the build leaves it. Gives the
// karmic grid with the personal years it marks, which the excursion table then shows.
CorGrilleKarmique ClesMethode2(ListesRequetes& l, const QString& fichier, bool natal,
                               bool prevision, Person& personne, const EntreeMethode2& entree);

// Every list of a second-method build: study 0 (natal) and study 2 (forecast), the first
// closed by the separator; title state natal, forecast, or both. `grille`, when given,
// receives the karmic grid of the last study built.
ListesRequetes ConstruireListesSecondeMethode(const std::array<bool, NombreListes>& etudes,
                                              Person& personne, const EntreeMethode2& entree,
                                              const std::function<bool()>& abandonDemande = {},
                                              CorGrilleKarmique* grille = nullptr);

}  // namespace zel
