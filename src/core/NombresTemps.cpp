/*
 * Computes a person's numbers of time for a given year, month or day. Each function starts from
 * the birth data held in Person, or from another function's result, and brings its sums down with
 * Reduire, ReduireMaitre or ReduireSiecle. The reduced personal year feeds MoisPersonnel, whose
 * result feeds JourPersonnel and the monthly pyramid, and CalculerCyclesAnnuels feeds
 * CalculerCycleDuMois. No state is kept between calls.
 */
#include "core/NombresTemps.h"

#include <cstdlib>

#include "core/Calendrier.h"
#include "core/Lettres.h"
#include "core/NombresNaissance.h"
#include "core/Reductions.h"
#include "services/Dates.h"

namespace zel {

// Example: the year 2024 for someone born on 17 May gives 2046, read as the head 20 plus 46
// reduced to 1, so 21; the reduced form below makes that 3.
int AnneePersonnelle(const Person& p, int annee) {
    return static_cast<int>(
        ReduireSiecle(static_cast<long long>(annee) + p.MoisNaissance + p.JourNaissance));
}

int AnneePersonnelleReduite(const Person& p, int annee) {
    return Reduire(AnneePersonnelle(p, annee), 9);
}

int AnneeUniverselle(int annee) {
    return Reduire(annee, 9);
}

int MoisPersonnel(int py, int mois) {
    return Reduire(static_cast<long long>(py) + mois, 9);
}

int JourPersonnel(int pm, int jour) {
    return Reduire(static_cast<long long>(pm) + jour, 9);
}

int EssenceAnnee(int annee, int py) {
    return Reduire(annee, 9) + py;
}

int EssenceMensuelle(int py, int pm) {
    return Reduire(static_cast<long long>(py) + pm, 9);
}

int EssenceJournaliere(int py, int pm, int pd) {
    return Reduire(static_cast<long long>(py) + pm + pd, 9);
}

// For an entry of the moral kind, the first-name field counts nothing. Example: a sum of 2299
// gives 22 plus 99 reduced to 9, so siecle is 31 and arcane is 4.
ArcaneAnnee CalculerArcane(const Person& p, int annee) {
    const int prenom = p.TypeSaisie == SaisieMorale ? 0 : SommeLettres(p.nom(1));
    const long long s = static_cast<long long>(prenom) + SommeLettres(p.nom(0)) + annee;
    ArcaneAnnee a;
    a.siecle = static_cast<int>(ReduireSiecle(s));
    a.arcane = Reduire(a.siecle, 22);
    return a;
}

int CycleAnniversaire(int anneeNaissance, int annee) {
    // The birth year is reduced only while above 99. Example: 1985 gives 23, so for 2024 v is 2047
    // and the result is 20 plus 47 reduced to 2, that is 22.
    const long long v = static_cast<long long>(Reduire(anneeNaissance, 99)) + annee;
    // Written with at least four digits, the head is the text but its last two characters:
    // v / 100 for a positive v, never 20 or more for a negative one.
    const long long tete = v >= 0 ? v / 100 : 0;
    if (tete >= 20) return static_cast<int>(tete + Reduire(v % 100, 9));
    // Below a head of 20, a v of at most 1900 stays whole and a larger one is digit-summed.
    // Example: 1950 gives 15, which the range 10..17 lifts to 24; a b in 30..37 is lowered by 9.
    const int b = Reduire(v, 1900);
    if (b >= 10 && b <= 17) return b + 9;
    if (b < 30 || b > 37) return b;
    return b - 9;
}

CyclesAnnuels CalculerCyclesAnnuels(const Person& p, int annee) {
    const long long lp = CheminDeVie(p).nombre;
    CyclesAnnuels c;
    c.premier = Reduire(p.AnneeNaissance, 9);
    // The second cycle is the year minus the life path number; for the anniversary year before,
    // the year is one less.
    c.second = Reduire(annee - lp, 9);
    c.troisieme = Reduire(static_cast<long long>(c.premier) + c.second, 9);
    c.secondPrecedent = Reduire(annee - lp - 1, 9);
    c.troisiemePrecedent = Reduire(static_cast<long long>(c.premier) + c.secondPrecedent, 9);
    return c;
}

CycleDuMois CalculerCycleDuMois(const Person& p, const CyclesAnnuels& c, int mois) {
    // Three periods of four months from the birth month, for the anniversary year before
    // and the one after the birthday.
    const long long ecart = static_cast<long long>(mois) - p.MoisNaissance;
    CycleDuMois r;
    // Example: with birth month 3 and month 9, ecart is 6, so the pair is second then troisieme.
    // Months before the birth month fall in the periods of the previous anniversary year.
    if (ecart <= -8) {
        r = {c.premier, c.secondPrecedent};
    } else if (ecart <= -4) {
        r = {c.secondPrecedent, c.troisiemePrecedent};
    } else if (ecart <= 0) {
        r = {c.troisiemePrecedent, c.premier};
    } else if (ecart <= 4) {
        r = {c.premier, c.second};
    } else if (ecart <= 8) {
        r = {c.second, c.troisieme};
    } else {
        r = {c.troisieme, std::nullopt};
    }
    // The flag is set on the last ecart of each period, where the cycle passes to the one in
    // suivant.
    r.changement = ecart == -8 || ecart == -4 || ecart == 0 || ecart == 4 || ecart == 8;
    return r;
}

std::array<int, 4> RealisationsAnnuelles(const Person& p, int annee) {
    // Example for someone born on 17 May, in 2024: z is 8, a is 22 reduced to 4 and py is 3, so
    // the realisations are 12→3, 7, 10→1 and 11→2.
    const long long z = Reduire(annee, 9);
    const long long a = Reduire(p.JourNaissance + p.MoisNaissance, 9);
    const long long py = AnneePersonnelleReduite(p, annee);
    const int premiere = Reduire(z + a, 9);
    const int seconde = Reduire(a + py, 9);
    return {premiere, seconde, Reduire(static_cast<long long>(premiere) + seconde, 9),
            Reduire(z + py, 9)};
}

std::array<int, 3> DefisAnnuels(const Person& p, int annee) {
    const int z = Reduire(annee, 9);
    const int a = Reduire(p.JourNaissance + p.MoisNaissance, 9);
    const int py = AnneePersonnelleReduite(p, annee);
    // With the same inputs, the challenges are |8-4| = 4 and |4-3| = 1, then |4-1| = 3.
    const int premier = std::abs(z - a);
    const int second = std::abs(a - py);
    return {premier, second, std::abs(Reduire(premier, 9) - Reduire(second, 9))};
}

PyramideMensuelle CalculerPyramideMensuelle(int py, int mois) {
    // Months 10 to 12 count 1 to 3. Example: for PY 3 and month 11, h is 2 and PM is 5, so the
    // realisations are 5, 8, 13→4 and 7 and the challenges are 1, 2 and 1; 11 and 22 are kept
    // where a sum reaches them.
    const long long h = Reduire(mois, 9);
    const long long pm = MoisPersonnel(py, mois);
    const long long y = py;
    PyramideMensuelle r;
    r.haut = {static_cast<int>(h), py, static_cast<int>(pm)};
    r.realisations = {ReduireMaitre(y + h), ReduireMaitre(y + pm), ReduireMaitre(h + pm + 2 * y),
                      ReduireMaitre(h + pm)};
    const long long d1 = std::llabs(y - h);
    const long long d2 = std::llabs(y - pm);
    r.defis = {ReduireMaitre(d1), ReduireMaitre(d2), ReduireMaitre(std::llabs(d1 - d2))};
    return r;
}

int CleDuMois(int annee, int mois, int cheminDeVie) {
    long long cle =
        static_cast<long long>(Reduire(static_cast<long long>(Reduire(annee, 9)) + mois, 9)) -
        cheminDeVie;
    // Raised by 9 until at least 1, in one step.
    if (cle < 1) cle += 9 * ((1 - cle + 8) / 9);
    return static_cast<int>(cle);
}

QStringList AstroCycles(int annee, int mois, int cle) {
    QStringList jours;
    const int longueur = JoursDansMois(mois, annee);
    // A j below 1 still uses one of the four turns, and the loop stops past the month's last day.
    for (long long j = cle, n = 0; n < 4 && j <= longueur; ++n, j += 9) {
        if (j < 1) continue;
        const int jour = static_cast<int>(j);
        const QString nom = NomJour(NumeroJour(jour, mois, annee)).nom.left(2).toLower();
        jours << nom + u' ' + QString::number(jour);
    }
    return jours;
}

SousCycles CalculerSousCycles(const Person& p, int annee) {
    const long long y = annee;
    // The "avant" sums use the previous year with the age on 1 January; the "apres" sums use the
    // year with that age plus one.
    const long long age0 = AgeAu(p, 1, 1, annee);
    const long long autre = CheminDeVie(p).autreReduite;
    const long long jour = ValeurJour(p.JourNaissance, p.MoisNaissance);
    SousCycles s;
    s.avant = {ReduireSiecle(y - 1 + age0), ReduireSiecle(y - 1 + autre),
               ReduireSiecle(y - 1 + jour)};
    s.apres = {ReduireSiecle(y + age0 + 1), ReduireSiecle(y + autre), ReduireSiecle(y + jour)};
    return s;
}

std::optional<SousCycleDuMois> CalculerSousCycleDuMois(const Person& p, int annee, int mois) {
    const long long ecart = static_cast<long long>(mois) - p.MoisNaissance;
    // A negative ecart indexes avant by (ecart + 12) / 4, so -12..-9 give 0, -8..-5 give 1 and
    // -4..-1 give 2, paired with the previous year's anniversary cycle. An ecart of 0..11 indexes
    // apres by ecart / 4.
    if (ecart < -12 || ecart > 11) return std::nullopt;
    const SousCycles s = CalculerSousCycles(p, annee);
    if (ecart < 0) {
        const auto i = static_cast<size_t>((ecart + 12) / 4);
        return SousCycleDuMois{s.avant[i], CycleAnniversaire(p.AnneeNaissance, annee - 1)};
    }
    return SousCycleDuMois{s.apres[static_cast<size_t>(ecart / 4)],
                           CycleAnniversaire(p.AnneeNaissance, annee)};
}

}  // namespace zel
