#pragma once
// The numbers of the birth chart: life path, ages of the cycles, numbers of the name,
// challenges, cosmic number, the pyramids of the date and the cycles of life.
#include <array>
#include <optional>

#include "core/BilanNom.h"
#include "persons/fiche/Person.h"

namespace zel {

struct CheminVie {
    int nombre = 0;              // the life path (11 and 22 kept)
    long long sommeRetenue = 0;  // the unreduced sum the displayed reduction starts from
    long long autreReduite = 0;  // the other way's sum reduced to two digits
};
// A date written as its digits (15031984) and the sum of its parts (2002), each reduced
// keeping the masters; the larger wins, the digits on a tie.
CheminVie CheminDeVie(const Person& personne);
// The same for a date of any size (the second method takes years wider than a record's).
CheminVie CheminDeVieDate(long long jour, long long mois, long long annee);

struct AgesDesCycles {
    int finCycle1 = 0;
    int finCycle2 = 0;
    int finRealisation1 = 0;
    int finRealisation2 = 0;
    int finRealisation3 = 0;
};
// Ages at which the cycles and realisations end; nothing for a number that is not a life
// path (1..9, 11, 22).
std::optional<AgesDesCycles> AgesCycles(int cheminDeVie);

// The numbers of the name as the birth page shows them (reduced to one digit), each absent
// where the person's kind has none.
struct NombresNom {
    std::optional<int> hereditaire, actif, expression, intime, realisation, initiales;
    int cosmique = 0;
};
NombresNom CalculerNombresNom(const Person& personne, const BilanNom& bilan, int cheminDeVie);

// The cosmic number: family name, usual first name and life path, each reduced to one digit,
// then their sum reduced to 22.
int NombreCosmique(const BilanNom& bilan, int cheminDeVie);

// Challenges of the name; never for the simplified kind, and each only when its letters exist.
struct DefisNom {
    std::optional<int> voyelles, consonnes, expression;
};
DefisNom CalculerDefisNom(const Person& personne, const BilanNom& bilan);

// The first vowels that the simplified kind shows in place of the challenges: of the usual
// first name and of the family name, each only when it exists.
struct PremieresVoyelles {
    std::optional<int> prenom, nom;
};
PremieresVoyelles CalculerPremieresVoyelles(const Person& personne, const BilanNom& bilan);

// Day, month and year of birth reduced to one digit.
struct DateReduite {
    int jour = 0, mois = 0, annee = 0;
};
DateReduite ReduireDateNaissance(const Person& personne);

std::array<int, 3> DefisDate(const Person& personne);         // first, second, main
std::array<int, 4> RealisationsDate(const Person& personne);  // first to fourth
int EssenceTotale(const Person& personne);                    // of a legal person
std::array<int, 3> CyclesDeVie(const Person& personne);       // m', d', y'

}  // namespace zel
