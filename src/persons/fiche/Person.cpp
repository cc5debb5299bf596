/*
 * Each name is held at the fixed width LongueurNom. A new Person fills the names with NUL,
 * definirNom pads or cuts them to that width with spaces, and nom reads them back trimmed.
 */
#include "persons/fiche/Person.h"

#include "services/Texte.h"

namespace zel {

Person::Person() {
    for (auto& n : Noms) n = QString(LongueurNom, QChar(0));
}

QString Person::nom(int i) const {
    if (i < 0 || i >= static_cast<int>(Noms.size())) return {};
    const QString& brut = Noms[static_cast<size_t>(i)];
    // A name that was never set still begins with NUL and so reads empty.
    if (brut.isEmpty() || brut[0] == QChar(0)) return {};
    return OterBlancs(brut);
}

void Person::definirNom(int i, const QString& texte) {
    if (i < 0 || i >= static_cast<int>(Noms.size())) return;
    Noms[static_cast<size_t>(i)] = texte.left(LongueurNom).leftJustified(LongueurNom, u' ');
}

void Person::effacerNoms() {
    for (int i = 0; i < static_cast<int>(Noms.size()); ++i) definirNom(i, {});
}

QString NomPersonne(int16_t largeur, const Person& personne) {
    QString famille = personne.nom(0);
    QString prenom = personne.nom(1);
    if (largeur > 0) {
        famille = famille.leftJustified(largeur, u' ');
        prenom = prenom.leftJustified(largeur, u' ');
    }
    // Tests the unpadded first name, because padding would make an empty one non-empty. With width
    // 0, "Dupont" and "Marie" give "Marie * Dupont".
    if (personne.nom(1).isEmpty() || personne.TypeSaisie == SaisieMorale) return famille;
    return prenom + u" * "_qs + famille;
}

}  // namespace zel
