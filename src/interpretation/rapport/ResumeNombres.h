#pragma once
// The numbers of a person as the report's summary page lists them, written the way the chart
// pages write them: a number whose reduction passes through a master number shows both
// ("11/2"). Nothing here draws.
#include <QString>
#include <vector>

#include "persons/fiche/Person.h"

namespace zel {

// The client's name as a person writes it: the first names, then the family name; a company's
// name alone. Empty when the record holds no name.
QString NomClient(const Person& personne);

// The birth (or, for a company, creation) date with its label, in words:
// "Date de naissance : 15 mars 1984", "Date de création : 2 avril 1990".
QString LigneNaissance(const Person& personne);

// A total reduced to one digit, with the master number it passes through: 38 gives "11/2",
// 29 "11/2", 40 "4", 22 "22/4".
QString NombreEcrit(long long total);
// A value already reduced, the masters 11 and 22 kept: 11 gives "11/2".
QString ValeurEcrite(int valeur);

struct LigneResume {
    QString libelle;
    QString valeur;
    bool titre = false;  // a group heading: libelle only
};

// The summary of one person: numbers of the name, life path, cosmic number, missing numbers,
// challenges, cycles and realisations with the ages they cover and, when `prevision` is set,
// the personal year, month and day of the person's forecast date.
std::vector<LigneResume> ResumeNombres(const Person& personne, bool prevision);

}  // namespace zel
