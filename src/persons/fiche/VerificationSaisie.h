#pragma once
// What the input form accepts for a person: the date rows and the names, with the messages
// the form shows. Whatever builds a person from typed values (the form, zelnum calcul)
// refuses the same values with the same words.
#include <QString>
#include <optional>

#include "persons/fiche/Person.h"

namespace zel {

// The first refusal of a date row, in the form's order: the day alone, the year, the month,
// then the day against the length of that month ("Jour incorrect (de 1 à 30)").
std::optional<QString> RefusDate(int jour, int mois, int annee);

// The name as a box of the form shows it: without blanks around it, and ending at the first
// NUL (a file may hold NULs that were never typed).
QString NomVisible(const QString& nom);

// A family name (or company name) of 2 to 50 characters, counted as the user sees them.
std::optional<QString> RefusNom(const QString& nom);
// A first name of at most 50 characters; it may be empty.
std::optional<QString> RefusPrenom(const QString& prenom);

// The caption of a name field: "Nom de famille (de naissance)", "Prénom usuel", "2me Prénom",
// or "Nom ou raison sociale" for a company.
QString LibelleChamp(const Person& personne, int champ);

// A name field holding characters that a person file cannot keep (Windows-1252): the field
// and those characters, each once. Only what the field keeps (its first 50 characters)
// counts.
struct ChampNonEnregistrable {
    int champ = 0;
    QString caracteres;
};
std::optional<ChampNonEnregistrable> PremierChampNonEnregistrable(const Person& personne);
// The message that refuses such a person, the same whether the form or a save refuses it.
std::optional<QString> RefusCaracteres(const Person& personne);

// Everything the form checks, for a whole record: the birth row, the forecast row, then
// the names (the family name, then each first name); nothing when the form would accept it.
struct RefusSaisie {
    QString champ;    // "date de naissance", "date des prévisions" or the field's caption
    QString message;  // the form's own message
};
std::optional<RefusSaisie> RefusPersonne(const Person& personne);

}  // namespace zel
