/*
 * Computes the birth-chart numbers from a person's date and from a BilanNom. Most results reduce
 * sums through the Reductions helpers, to 9, to 22, or keeping the masters. CalculerNombresNom and
 * CalculerDefisNom expect a BilanNom already filled for the same person.
 */
#include "core/NombresNaissance.h"

#include <cstdlib>

#include "core/Reductions.h"

namespace zel {
namespace {

bool EstMorale(const Person& p) {
    return p.TypeSaisie == SaisieMorale;
}

}  // namespace

CheminVie CheminDeVie(const Person& p) {
    // 64-bit: a day of 32767 read from a file writes a date of eleven digits.
    return CheminDeVieDate(p.JourNaissance, p.MoisNaissance, p.AnneeNaissance);
}

CheminVie CheminDeVieDate(long long d, long long m, long long y) {
    // Example 15/3/1984: a = 15000000 + 30000 + 1984 = 15031984 and b = 15 + 3 + 1984 = 2002.
    const long long a = d * 1000000 + m * 10000 + y;
    const long long b = d + m + y;
    const long long ra = ReduireMaitreLong(a);
    const long long rb = ReduireMaitreLong(b);
    CheminVie c;
    // The digits win on a tie, because only a strictly larger rb selects the sum.
    if (ra < rb) {
        c.nombre = static_cast<int>(rb);
        c.sommeRetenue = b;
        c.autreReduite = ReduireLong(a, 99);
    } else {
        // Both fit an int: rb is d + m + y or a digit sum, and ra is not below rb here.
        c.nombre = static_cast<int>(ra);
        c.sommeRetenue = a;
        c.autreReduite = ReduireLong(b, 99);
    }
    return c;
}

std::optional<AgesDesCycles> AgesCycles(int cheminDeVie) {
    int n = cheminDeVie;
    // The masters take the table row of their digit sum: 11 → 2, 22 → 4.
    if (n == 11) n = 2;
    if (n == 22) n = 4;
    if (n < 1 || n > 9) return std::nullopt;
    static constexpr int finCycle1[10] = {0, 27, 26, 25, 24, 32, 31, 30, 29, 28};
    AgesDesCycles a;
    // Example: life path 5 gives cycles ending at 32 and 59, and realisations ending at 31, 40 and
    // 49.
    a.finCycle1 = finCycle1[n];
    // The second cycle lasts 27 years, except for the life path 4 whose cycle runs to 60.
    a.finCycle2 = n == 4 ? 60 : a.finCycle1 + 27;
    a.finRealisation1 = 36 - n;
    a.finRealisation2 = a.finRealisation1 + 9;
    a.finRealisation3 = a.finRealisation1 + 18;
    return a;
}

int NombreCosmique(const BilanNom& b, int cheminDeVie) {
    return Reduire(static_cast<long long>(Reduire(b.totalParChamp(0), 9)) +
                       Reduire(b.totalParChamp(1), 9) + Reduire(cheminDeVie, 9),
                   22);
}

NombresNom CalculerNombresNom(const Person& p, const BilanNom& b, int cheminDeVie) {
    NombresNom n;
    // A legal person has only the expression, taken from field 0; the hereditary, active and
    // initials numbers stay absent.
    if (EstMorale(p)) {
        n.expression = Reduire(b.totalParChamp(0), 9);
    } else {
        n.hereditaire = Reduire(b.totalParChamp(0), 9);
        n.actif = Reduire(b.totalParChamp(1), 9);
        n.expression = Reduire(static_cast<long long>(b.totalParChamp(0)) + b.totalParChamp(1), 9);
        n.initiales = Reduire(b.totalInitiales, 9);
    }
    n.intime = Reduire(b.totalVoyelles, 9);
    n.realisation = Reduire(b.totalConsonnes, 9);
    n.cosmique = NombreCosmique(b, cheminDeVie);
    return n;
}

DefisNom CalculerDefisNom(const Person& p, const BilanNom& b) {
    DefisNom d;
    if (p.TypeSaisie == SaisieSimplifiee) return d;
    const int vp = b.premiereVoyellePrenom.valeur, vn = b.derniereVoyelleNom.valeur;
    const int cp = b.premiereConsonnePrenom, cn = b.derniereConsonneNom;
    // A value of 0 marks a letter the name lacks, so that challenge stays absent.
    if (vp > 0 && vn > 0) d.voyelles = std::abs(vp - vn);
    if (cp > 0 && cn > 0) d.consonnes = std::abs(cp - cn);
    // The optionals are tested for presence, not value, so a challenge of 0 still yields an
    // expression.
    if (d.voyelles && d.consonnes) d.expression = Reduire(*d.voyelles + *d.consonnes, 9);
    return d;
}

PremieresVoyelles CalculerPremieresVoyelles(const Person& p, const BilanNom& b) {
    PremieresVoyelles v;
    if (p.TypeSaisie != SaisieSimplifiee) return v;
    if (b.premiereVoyellePrenom.valeur > 0) v.prenom = b.premiereVoyellePrenom.valeur;
    if (b.premiereVoyelleNom.valeur > 0) v.nom = b.premiereVoyelleNom.valeur;
    return v;
}

DateReduite ReduireDateNaissance(const Person& p) {
    return {Reduire(p.JourNaissance, 9), Reduire(p.MoisNaissance, 9), Reduire(p.AnneeNaissance, 9)};
}

std::array<int, 3> DefisDate(const Person& p) {
    const DateReduite r = ReduireDateNaissance(p);
    const int premier = std::abs(r.mois - r.jour);
    const int second = std::abs(r.jour - r.annee);
    // The main challenge is the distance between the first two challenges.
    return {premier, second, std::abs(premier - second)};
}

std::array<int, 4> RealisationsDate(const Person& p) {
    const int d = p.JourNaissance, m = p.MoisNaissance, y = p.AnneeNaissance;
    const int premiere = Reduire(m + d, 9);
    const int seconde = Reduire(d + y, 9);
    // The first two realisations are reduced to one digit; the third and fourth keep the masters.
    return {premiere, seconde, ReduireMaitre(premiere + seconde), ReduireMaitre(m + y)};
}

int EssenceTotale(const Person& p) {
    long long somme = 0;
    for (int r : RealisationsDate(p)) somme += r;
    return Reduire(somme, 22);
}

std::array<int, 3> CyclesDeVie(const Person& p) {
    const DateReduite r = ReduireDateNaissance(p);
    // The cycles are ordered month, day, year.
    return {r.mois, r.jour, r.annee};
}

}  // namespace zel
