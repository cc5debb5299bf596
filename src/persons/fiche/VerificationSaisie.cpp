/*
 * Checks typed person values against the form's rules and returns the first refusal message, or
 * nothing when the value passes. Names are measured as NomVisible shows them (cut at the first
 * NUL, blanks trimmed) and counted in code points. RefusPersonne chains the date, family-name and
 * first-name checks in the form's order. PremierChampNonEnregistrable and RefusCaracteres
 * separately look for characters outside Windows-1252.
 */
#include "persons/fiche/VerificationSaisie.h"

#include <QList>

#include "services/Dates.h"
#include "services/Encodage1252.h"
#include "services/Texte.h"

namespace zel {
namespace {

// Characters as the user counts them: a letter outside the basic plane is one, not two.
qsizetype NombreCaracteres(const QString& texte) {
    return texte.toUcs4().size();
}

}  // namespace

std::optional<QString> RefusDate(int jour, int mois, int annee) {
    if (jour < 1 || jour > 31) return u"Jour incorrect (de 1 à 31)"_qs;
    if (annee < 100 || annee > 2800) return u"Année incorrecte"_qs;
    if (mois < 1 || mois > 12) return u"Mois incorrect (de 1 à 12)"_qs;
    // JoursDansMois is only reached once month and year are in range, and its count becomes both
    // the day's upper bound and the number shown in the message.
    const int jours = JoursDansMois(mois, annee);
    if (jour > jours) return u"Jour incorrect (de 1 à "_qs + QString::number(jours) + u')';
    return std::nullopt;
}

QString NomVisible(const QString& nom) {
    // indexOf gives -1 when there is no NUL, so the whole text is kept; a NUL at index 0 leaves an
    // empty text, so a never-written field reads as empty.
    const qsizetype nul = nom.indexOf(QChar(0));
    return OterBlancs(nul < 0 ? nom : nom.left(nul));
}

std::optional<QString> RefusNom(const QString& nom) {
    // Blanks around the name are not counted: "  A  " counts 1 and is refused, "Al" counts 2 and
    // passes.
    const qsizetype n = NombreCaracteres(NomVisible(nom));
    if (n < 2) return u"Au moins 2 caractères pour le Nom"_qs;
    if (n > LongueurNom) return u"Pas plus de 50 caractères pour le Nom"_qs;
    return std::nullopt;
}

std::optional<QString> RefusPrenom(const QString& prenom) {
    if (NombreCaracteres(NomVisible(prenom)) > LongueurNom)
        return u"Pas plus de 50 caractères pour les prénoms"_qs;
    return std::nullopt;
}

QString LibelleChamp(const Person& personne, int champ) {
    switch (champ) {
        case 0:
            return personne.TypeSaisie == SaisieMorale ? u"Nom ou raison sociale"_qs
                                                       : u"Nom de famille (de naissance)"_qs;
        case 1:
            return u"Prénom usuel"_qs;
        default:
            return QString::number(champ) + u"me Prénom"_qs;
    }
}

std::optional<ChampNonEnregistrable> PremierChampNonEnregistrable(const Person& personne) {
    for (int i = 0; i < static_cast<int>(personne.Noms.size()); ++i) {
        const QString champ = personne.Noms[static_cast<size_t>(i)].left(LongueurNom);
        QString manques;
        // manques keeps each failing character once, in the order first met, so a character
        // repeated in the field is reported a single time.
        for (QChar c : champ) {
            if (!RepresentableEnWindows1252(c) && !manques.contains(c)) manques += c;
        }
        // Fields are scanned from 0 (family name) to 6, and the first field with any such
        // character ends the search; characters in later fields are not reported.
        if (!manques.isEmpty()) return ChampNonEnregistrable{i, manques};
    }
    return std::nullopt;
}

std::optional<QString> RefusCaracteres(const Person& personne) {
    const auto champ = PremierChampNonEnregistrable(personne);
    if (!champ) return std::nullopt;
    return u"La personne ne peut pas être enregistrée : le champ « "_qs +
           LibelleChamp(personne, champ->champ) + u" » contient un caractère qu'un fichier "_qs +
           u"Numérologie ne peut pas conserver (« "_qs + champ->caracteres +
           u" »).\r\nRemplacez-le, puis enregistrez à nouveau."_qs;
}

std::optional<RefusSaisie> RefusPersonne(const Person& p) {
    // Each step returns at its first refusal, so only one message reaches the caller: the birth
    // row, then the forecast row, then the family name, then the first names.
    if (auto refus = RefusDate(p.JourNaissance, p.MoisNaissance, p.AnneeNaissance))
        return RefusSaisie{u"date de naissance"_qs, *refus};
    if (auto refus = RefusDate(p.JourPrevision, p.MoisPrevision, p.AnneePrevision))
        return RefusSaisie{u"date des prévisions"_qs, *refus};
    if (auto refus = RefusNom(p.Noms[0])) return RefusSaisie{LibelleChamp(p, 0), *refus};
    // A company has no first names: the form blanks them and never looks at them.
    if (p.TypeSaisie == SaisieMorale) return std::nullopt;
    // Starts at 1 because index 0, the family name, was checked above; first names are only
    // refused for length, so empty ones pass.
    for (int i = 1; i < static_cast<int>(p.Noms.size()); ++i) {
        if (auto refus = RefusPrenom(p.Noms[static_cast<size_t>(i)]))
            return RefusSaisie{LibelleChamp(p, i), *refus};
    }
    return std::nullopt;
}

}  // namespace zel
