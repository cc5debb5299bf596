/*
 * Builds the example persons of the card pictures and the string helpers the pictures draw from
 * them. Creer gives each person the complete entry type, a family name in name slot 0, a first
 * name in slot 1, a birth date and the study year. The reduction helpers keep every intermediate
 * value so a picture can show each step.
 */
#include "Exemple.h"

#include "core/Reductions.h"
#include "services/Texte.h"

namespace zel::images {

namespace {

Person Creer(const QString& famille, const QString& prenom, int jour, int mois, int annee) {
    Person p;
    p.TypeSaisie = SaisieComplete;
    p.effacerNoms();
    p.definirNom(0, famille);
    p.definirNom(1, prenom);
    // The date fields are int16_t, so day, month and year must fit in that range.
    p.JourNaissance = static_cast<int16_t>(jour);
    p.MoisNaissance = static_cast<int16_t>(mois);
    p.AnneeNaissance = static_cast<int16_t>(annee);
    p.AnneePrevision = static_cast<int16_t>(AnneeEtudiee);
    return p;
}

}  // namespace

Person PersonneExemple() {
    return Creer(u"Marchand"_qs, u"Élodie"_qs, 23, 7, 1986);
}

Person SecondePersonne() {
    return Creer(u"Girard"_qs, u"Thomas"_qs, 2, 9, 1980);
}

Person PersonneNeeLe(int jour, int mois, int annee) {
    return Creer(u"Exemple"_qs, u"Date"_qs, jour, mois, annee);
}

QString Plie(const QString& nom) {
    return SansAccents(nom);
}

// Stops at the first value not above limite. A number already within the limit gives a one-element
// list, as the header's 67, 13, 4 example ends at 4.
QStringList EtapesReduction(long long n, int limite) {
    QStringList etapes{QString::number(n)};
    while (n > limite) {
        n = SommeChiffres(n);
        etapes << QString::number(n);
    }
    return etapes;
}

QStringList EtapesMaitre(long long n) {
    QStringList etapes{QString::number(n)};
    // 11 and 22 end the loop even though they are above 9, and so does any value of 9 or less.
    while (n > 9 && n != 11 && n != 22) {
        n = SommeChiffres(n);
        etapes << QString::number(n);
    }
    return etapes;
}

// Splits the decimal text into single characters: 67 gives "6 + 7".
QString ChiffresAdditionnes(long long n) {
    const QString chiffres = QString::number(n);
    QStringList parties;
    for (const QChar c : chiffres) parties << QString(c);
    return parties.join(u" + "_qs);
}

// No zero padding: 2 September 1980 prints as "2/9/1980".
QString DateNaissance(const Person& p) {
    return u"%1/%2/%3"_qs.arg(p.JourNaissance).arg(p.MoisNaissance).arg(p.AnneeNaissance);
}

}  // namespace zel::images
