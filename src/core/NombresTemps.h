#pragma once
// The numbers of time: personal year, month and day, essences, arcana, anniversary cycles
// and their sub-cycles, annual cycles, realisations and challenges, the monthly pyramids and
// the key days of each month. Y is the year studied, k a month 1..12, j a day.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "persons/fiche/Person.h"

namespace zel {

// Unreduced personal year: the year plus the birth month and day, read as a century.
int AnneePersonnelle(const Person& personne, int annee);
// PY, the personal year reduced to one digit.
int AnneePersonnelleReduite(const Person& personne, int annee);
int AnneeUniverselle(int annee);                    // "A.U."
int MoisPersonnel(int anneePersonnelle, int mois);  // PM(k), from PY
int JourPersonnel(int moisPersonnel, int jour);     // PD, from PM(k)

int EssenceAnnee(int annee, int anneePersonnelle);  // 2..18, not reduced
int EssenceMensuelle(int anneePersonnelle, int moisPersonnel);
int EssenceJournaliere(int anneePersonnelle, int moisPersonnel, int jourPersonnel);

struct ArcaneAnnee {
    int siecle = 0;  // ReduireSiecle of the names' sum plus the year
    int arcane = 0;  // that reduced to 22
};
ArcaneAnnee CalculerArcane(const Person& personne, int annee);

int CycleAnniversaire(int anneeNaissance, int annee);

// The three annual cycles of the year and the second and third of the anniversary year
// before it.
struct CyclesAnnuels {
    int premier = 0, second = 0, troisieme = 0;
    int secondPrecedent = 0, troisiemePrecedent = 0;
};
CyclesAnnuels CalculerCyclesAnnuels(const Person& personne, int annee);

// The annual cycle in force in month k and the one that follows it (none after the third).
struct CycleDuMois {
    int cycle = 0;
    std::optional<int> suivant;
    bool changement = false;  // the cycle changes on the birth day of this month
};
CycleDuMois CalculerCycleDuMois(const Person& personne, const CyclesAnnuels& cycles, int mois);

std::array<int, 4> RealisationsAnnuelles(const Person& personne, int annee);  // by quarter
std::array<int, 3> DefisAnnuels(const Person& personne, int annee);  // 1st, 2nd half, major

struct PyramideMensuelle {
    std::array<int, 3> haut{};  // H, PY, PM
    std::array<int, 4> realisations{};
    std::array<int, 3> defis{};
};
PyramideMensuelle CalculerPyramideMensuelle(int anneePersonnelle, int mois);

// Key day of month k, brought into 1..9 by steps of 9 when the life path takes it below 1.
int CleDuMois(int annee, int mois, int cheminDeVie);
// The astro-cycle days of month k ("lu 3"): the key and the days 9, 18 and 27 later that the
// month holds.
QStringList AstroCycles(int annee, int mois, int cle);

// Sub-cycles S1, S2, S3 of the anniversary year before the birthday and of the one after it.
struct SousCycles {
    std::array<long long, 3> avant{};
    std::array<long long, 3> apres{};
};
SousCycles CalculerSousCycles(const Person& personne, int annee);

// The sub-cycle that month k shows, with the anniversary cycle it goes with; nothing when
// the month lies outside the twelve months around the birth month.
struct SousCycleDuMois {
    long long sousCycle = 0;
    int cycleAnniversaire = 0;
};
std::optional<SousCycleDuMois> CalculerSousCycleDuMois(const Person& personne, int annee, int mois);

}  // namespace zel
