/*
 * Builds the rows of the report's summary page for one person and writes names and dates in French
 * words. ResumeNombres analyses the full name once and derives the life path, then passes both to
 * the name-number, challenge, cycle and realisation computations; each result becomes a
 * LigneResume, and headings are marked by titre. NombreEcrit takes raw totals and ValeurEcrite
 * takes values already reduced, and both give the "11/2" form for the masters. The forecast group
 * is appended only when prevision is set, and it reads the forecast day, month and year held on
 * the person.
 */
#include "ResumeNombres.h"

#include <array>
#include <optional>

#include "core/BilanNom.h"
#include "core/NombresNaissance.h"
#include "core/NombresTemps.h"
#include "core/Reductions.h"
#include "services/Dates.h"

namespace zel {
namespace {

// French typography: a non-breaking space before the colon.
const QString DeuxPoints = u"\u00a0: "_qs;

// "1er janvier", "14 décembre".
QString JourEtMois(int jour, int mois) {
    // Only the first of the month gets the ordinal "1er", and the month name is lowered as French
    // writes it inside a date, so jour 14 gives "14 " followed by the lowered month name.
    return (jour == 1 ? u"1er"_qs : QString::number(jour)) + u' ' + NomMois(mois).toLower();
}

// Day and month in words followed by the year in digits.
QString Date(int jour, int mois, int annee) {
    return JourEtMois(jour, mois) + u' ' + QString::number(annee);
}

// A period with no end is open: Ages(45, nullopt) gives "à partir de 45 ans", and Ages(0, 27)
// gives "de 0 à 27 ans".
QString Ages(int debut, std::optional<int> fin) {
    if (!fin) return u"à partir de "_qs + QString::number(debut) + u" ans"_qs;
    return u"de "_qs + QString::number(debut) + u" à "_qs + QString::number(*fin) + u" ans"_qs;
}

}  // namespace

// A company (SaisieMorale) is named by field 0 alone. Otherwise fields 1 to dernier are taken in
// order, empty ones skipped, and field 0 comes last; a simplified entry reads field 1 only. If
// every field is empty, joining the empty list gives an empty string.
QString NomClient(const Person& p) {
    const QString famille = p.nom(0);
    if (p.TypeSaisie == SaisieMorale) return famille;
    QStringList mots;
    const int dernier = p.TypeSaisie == SaisieSimplifiee ? 1 : 6;
    for (int i = 1; i <= dernier; ++i) {
        if (!p.nom(i).isEmpty()) mots << p.nom(i);
    }
    if (!famille.isEmpty()) mots << famille;
    return mots.join(u' ');
}

QString LigneNaissance(const Person& p) {
    return (p.TypeSaisie == SaisieMorale ? u"Date de création"_qs : u"Date de naissance"_qs) +
           DeuxPoints + Date(p.JourNaissance, p.MoisNaissance, p.AnneeNaissance);
}

// reduit is the digit shown. The master reduction only decides whether 11 or 22 is put in front of
// it, so 38 gives "11/2" while 40 gives "4".
QString NombreEcrit(long long total) {
    const int reduit = Reduire(total, 9);
    const int maitre = ReduireMaitre(total);
    if (maitre == 11 || maitre == 22)
        return QString::number(maitre) + u'/' + QString::number(reduit);
    return QString::number(reduit);
}

// Only 11 and 22 go through NombreEcrit so that their digit is shown too. Every other value, 0
// included, is written as it is.
QString ValeurEcrite(int valeur) {
    if (valeur == 11 || valeur == 22) return NombreEcrit(valeur);
    return QString::number(valeur);
}

// Rows are appended in reading order. The titre lambda pushes a heading with no value, and the
// ligne lambda pushes a label with its value. The name analysis b is computed once and shared by
// the name numbers, the missing numbers and the name challenges.
std::vector<LigneResume> ResumeNombres(const Person& p, bool prevision) {
    const BilanNom b = AnalyseNomComplete(p);
    const CheminVie chemin = CheminDeVie(p);
    const NombresNom n = CalculerNombresNom(p, b, chemin.nombre);
    const bool morale = p.TypeSaisie == SaisieMorale;
    std::vector<LigneResume> l;
    const auto titre = [&l](const QString& t) { l.push_back({t, {}, true}); };
    const auto ligne = [&l](const QString& libelle, const QString& valeur) {
        l.push_back({libelle, valeur, false});
    };

    // The totals the reduced numbers come from, as the chart pages reduce them.
    const long long famille = b.totalParChamp(0), prenom = b.totalParChamp(1);
    titre(u"Les nombres du nom"_qs);
    // A company has no first names, so its expression reduces the family total alone. A person's
    // expression adds the first-name total (field 1) to the family total (field 0) before
    // reducing.
    ligne(u"Expression"_qs, NombreEcrit(morale ? famille : famille + prenom));
    ligne(u"Intime"_qs, NombreEcrit(b.totalVoyelles));
    ligne(u"Réalisation"_qs, NombreEcrit(b.totalConsonnes));
    // The Actif, Héréditaire and Initiales rows appear only when CalculerNombresNom sets their
    // flag.
    if (n.actif) ligne(u"Actif"_qs, NombreEcrit(prenom));
    if (n.hereditaire) ligne(u"Héréditaire"_qs, NombreEcrit(famille));
    if (n.initiales) ligne(u"Initiales"_qs, NombreEcrit(b.totalInitiales));

    titre(u"Les nombres de la date"_qs);
    ligne(u"Chemin de vie"_qs, ValeurEcrite(chemin.nombre));
    ligne(u"Nombre cosmique"_qs, QString::number(n.cosmique));
    QStringList manquants;
    // Digits 1 to 9 with an inclusion count of 0 are listed in ascending order, comma-separated.
    // Slot 0 is not read. When nothing is missing the row reads "aucun".
    for (size_t v = 1; v <= 9; ++v) {
        if (b.inclusion[v] == 0) manquants << QString::number(v);
    }
    ligne(u"Nombres manquants"_qs, manquants.isEmpty() ? u"aucun"_qs : manquants.join(u", "_qs));

    titre(u"Les défis"_qs);
    const DefisNom defisNom = CalculerDefisNom(p, b);
    // Each name challenge is optional and gets a row only when it holds a value.
    if (defisNom.voyelles) ligne(u"Défi des voyelles"_qs, QString::number(*defisNom.voyelles));
    if (defisNom.consonnes) ligne(u"Défi des consonnes"_qs, QString::number(*defisNom.consonnes));
    if (defisNom.expression)
        ligne(u"Défi de l’expression"_qs, QString::number(*defisNom.expression));
    // All three date challenges get a row, even when one of them is 0.
    const std::array<int, 3> defis = DefisDate(p);
    ligne(u"Premier défi mineur"_qs, QString::number(defis[0]));
    ligne(u"Second défi mineur"_qs, QString::number(defis[1]));
    ligne(u"Défi majeur"_qs, QString::number(defis[2]));

    const std::array<int, 3> cycles = CyclesDeVie(p);
    const std::array<int, 4> realisations = RealisationsDate(p);
    const std::optional<AgesDesCycles> ages = AgesCycles(chemin.nombre);
    titre(u"Les cycles"_qs);
    const std::array<QString, 3> nomsCycles = {u"Premier cycle"_qs, u"Deuxième cycle"_qs,
                                               u"Troisième cycle"_qs};
    const std::array<QString, 4> nomsRealisations = {
        u"Première réalisation"_qs, u"Deuxième réalisation"_qs, u"Troisième réalisation"_qs,
        u"Quatrième réalisation"_qs};
    // ages is empty when AgesCycles cannot date the periods for this life path; the else branch
    // then writes the same numbers without their ages.
    if (ages) {
        // Each cycle starts at bornesCycles[i] and ends at bornesCycles[i + 1]. The third cycle is
        // open, so the -1 slot is never read: with finCycle1 27, the first row reads "Premier
        // cycle (de 0 à 27 ans)" and the second starts at 27.
        const std::array<int, 4> bornesCycles = {0, ages->finCycle1, ages->finCycle2, -1};
        for (size_t i = 0; i < 3; ++i) {
            const std::optional<int> fin =
                i < 2 ? std::optional<int>(bornesCycles[i + 1]) : std::nullopt;
            ligne(nomsCycles[i] + u" ("_qs + Ages(bornesCycles[i], fin) + u')',
                  ValeurEcrite(cycles[i]));
        }
        titre(u"Les réalisations"_qs);
        // The first realisation starts at 0, each later one starts where the previous one ends,
        // and the fourth has no end.
        const std::array<int, 4> bornes = {0, ages->finRealisation1, ages->finRealisation2,
                                           ages->finRealisation3};
        for (size_t i = 0; i < 4; ++i) {
            const std::optional<int> fin = i < 3 ? std::optional<int>(bornes[i + 1]) : std::nullopt;
            ligne(nomsRealisations[i] + u" ("_qs + Ages(bornes[i], fin) + u')',
                  ValeurEcrite(realisations[i]));
        }
    } else {
        // A date whose life path cannot date the periods: the numbers without their ages.
        for (size_t i = 0; i < 3; ++i) ligne(nomsCycles[i], ValeurEcrite(cycles[i]));
        titre(u"Les réalisations"_qs);
        for (size_t i = 0; i < 4; ++i) ligne(nomsRealisations[i], ValeurEcrite(realisations[i]));
    }

    if (prevision) {
        titre(u"Prévisions pour le "_qs + Date(p.JourPrevision, p.MoisPrevision, p.AnneePrevision));
        // The year row writes the unreduced personal-year total so that a master can show. The
        // month and day totals are rebuilt by adding the month to the reduced year, or the day to
        // the personal month; for example py 5 in month 6 gives a total of 11, written "11/2".
        const int annee = AnneePersonnelle(p, p.AnneePrevision);
        const int py = AnneePersonnelleReduite(p, p.AnneePrevision);
        const int pm = MoisPersonnel(py, p.MoisPrevision);
        ligne(u"Année personnelle "_qs + QString::number(p.AnneePrevision), NombreEcrit(annee));
        ligne(u"Mois personnel ("_qs + NomMois(p.MoisPrevision).toLower() + u')',
              NombreEcrit(static_cast<long long>(py) + p.MoisPrevision));
        ligne(u"Jour personnel ("_qs + JourEtMois(p.JourPrevision, p.MoisPrevision) + u')',
              NombreEcrit(static_cast<long long>(pm) + p.JourPrevision));
    }
    return l;
}

}  // namespace zel
