#pragma once
// The person record: who a study is about. Field order and widths are also the layout of
// the person files.
#include <QString>
#include <array>
#include <cstdint>

namespace zel {

constexpr int LongueurNom = 50;

enum TypeSaisieCode : int16_t {
    SaisieComplete = 0,
    SaisieMorale = -1,
    SaisieSimplifiee = 2,
    SaisieTousPrenoms = 3,
};

struct Person {
    Person();

    int16_t TypeSaisie = 0;
    // Each name is exactly LongueurNom characters; a never-assigned field holds NULs.
    std::array<QString, 7> Noms;
    int16_t JourNaissance = 0, MoisNaissance = 0, AnneeNaissance = 0;
    int16_t JourPrevision = 0, MoisPrevision = 0, AnneePrevision = 0;
    int16_t Enregistre = 0;
    int16_t AnDebutCycles = 0, AnFinCycles = 0;
    int16_t AnDebutAnnees = 0, AnFinAnnees = 0;

    // The name as every reader takes it: empty when the field starts with NUL (never
    // written), else without leading or trailing blanks. A NUL further on is kept: it counts
    // for nothing in the letter sums, like any other character that is not a letter.
    QString nom(int i) const;
    // Pads with blanks on the right to LongueurNom, cuts longer texts.
    void definirNom(int i, const QString& texte);
    // The seven names blanked (the start of the program does this for the first person).
    void effacerNoms();

    bool operator==(const Person&) const = default;
};

// Display name: "first name * family name", or the family name alone for a company or when
// there is no first name; with largeur > 0 both names are padded to that width first.
QString NomPersonne(int16_t largeur, const Person& personne);

}  // namespace zel
