#pragma once
// The fictional persons of the course's examples. Every number the pictures show is computed
// from them by the numerology core, exactly as the program's pages compute it.
#include <QString>
#include <QStringList>

#include "persons/fiche/Person.h"

namespace zel::images {

// The course's year of study.
constexpr int AnneeEtudiee = 2026;

// Élodie Marchand, born on 23 July 1986: the person of almost every card.
Person PersonneExemple();
// Thomas Girard, born on 2 September 1980: the partner of the union cards.
Person SecondePersonne();
// A person known only by a birth date, for the rules that read the date alone.
Person PersonneNeeLe(int jour, int mois, int annee);

// The name as the letter sums read it (upper case, accents removed, hyphens as blanks).
QString Plie(const QString& nom);
// The values of a reduction with the given limit: 67, 13, 4 (one value when nothing to do).
QStringList EtapesReduction(long long n, int limite = 9);
// The same keeping 11 and 22.
QStringList EtapesMaitre(long long n);
// The digits of a number joined by " + ": "6 + 7".
QString ChiffresAdditionnes(long long n);
// "23/7/1986".
QString DateNaissance(const Person& personne);

}  // namespace zel::images
