#pragma once
// French calendar names and the day-number calendar (day 0 = Saturday 1 January 2000,
// Gregorian calendar extended backwards).
#include <QString>

namespace zel {

struct Jour {
    int index = 0;  // 0 Sunday .. 6 Saturday
    QString nom;    // "Dimanche" .. "Samedi"
};

struct DateCalculee {
    int JourCalcule = 0;
    int MoisCalcule = 0;
    int AnneeCalculee = 0;
    QString texte;  // dd/mm/yyyy
};

Jour NomJour(int numero);
QString NomMois(int mois);               // empty outside 1..12
int JoursDansMois(int mois, int annee);  // 0 outside 1..12
int NumeroJour(int jour, int mois, int annee);
DateCalculee DateDuNumero(int numero);

}  // namespace zel
