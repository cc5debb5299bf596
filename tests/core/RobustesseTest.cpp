// Every computation of the core must give an answer for any record a file can hold: any
// 16-bit day, month, year and kind, any bytes in the names.
#include <gtest/gtest.h>

#include <random>

#include "Personnes.h"
#include "core/BilanNom.h"
#include "core/Calendrier.h"
#include "core/NombresNaissance.h"
#include "core/NombresTemps.h"
#include "core/Reductions.h"
#include "core/Transits.h"
#include "persons/fiche/EnregistrementPersonne.h"

namespace zel {
namespace {

// Bounds of int16_t plus small and calendar limits. Each is tried as day, month, year and year
// studied.
const int Extremes[] = {-32768, -32767, -2148, -1, 0,  1,    2,    9,
                        12,     13,     29,    31, 32, 1900, 2000, 32767};

// Runs every number of the person for the year studied and checks what must always hold.
void ToutCalculer(const Person& p, int annee) {
    // Results are checked only where a rule must hold for every record; the bare calls need only
    // return.
    const BilanNom b = AnalyseNomComplete(p);
    // Every letter has a value from 1 to 9, so the grand total of the grid must equal inclusion 1
    // to 9 added up.
    ASSERT_EQ(b.plans[4][5], b.inclusion[1] + b.inclusion[2] + b.inclusion[3] + b.inclusion[4] +
                                 b.inclusion[5] + b.inclusion[6] + b.inclusion[7] + b.inclusion[8] +
                                 b.inclusion[9]);
    ASSERT_EQ(b.totalLettres, b.totalVoyelles + b.totalConsonnes);
    // Missing letters are held by spaces, so the consonant pair keeps two characters.
    ASSERT_EQ(b.lettresConsonnes.size(), 2);
    for (int v = -1; v <= 10; ++v) NombreManquant(b, v);

    const CheminVie c = CheminDeVie(p);
    const bool cheminNormal = (c.nombre >= 1 && c.nombre <= 9) || c.nombre == 11 || c.nombre == 22;
    // Cycle ages must exist exactly for the life paths 1 to 9, 11 and 22.
    ASSERT_EQ(AgesCycles(c.nombre).has_value(), cheminNormal) << c.nombre;
    const NombresNom n = CalculerNombresNom(p, b, c.nombre);
    ASSERT_LE(n.cosmique, 22);
    CalculerDefisNom(p, b);
    DefisDate(p);
    RealisationsDate(p);
    EssenceTotale(p);
    CyclesDeVie(p);

    const int py = AnneePersonnelleReduite(p, annee);
    ASSERT_LE(py, 9);
    EssenceAnnee(annee, py);
    CalculerArcane(p, annee);
    CycleAnniversaire(p.AnneeNaissance, annee - 1);
    CycleAnniversaire(p.AnneeNaissance, annee);
    const Maisons m = MaisonsAstrologiques(p, annee);
    ASSERT_GE(m.maisonDecembre, 1);
    ASSERT_LE(m.maisonDecembre, 12);
    ASSERT_FALSE(m.texteDecembre.isEmpty());
    const CyclesAnnuels cycles = CalculerCyclesAnnuels(p, annee);
    RealisationsAnnuelles(p, annee);
    DefisAnnuels(p, annee);
    CalculerSousCycles(p, annee);
    for (int k = 1; k <= 12; ++k) {
        const int pm = MoisPersonnel(py, k);
        CalculerCycleDuMois(p, cycles, k);
        CalculerPyramideMensuelle(py, k);
        const int maison = MaisonDuMois(p, k);
        ASSERT_GE(maison, 1);
        ASSERT_LE(maison, 12);
        const int cle = CleDuMois(annee, k, c.nombre);
        ASSERT_GE(cle, 1);
        ASSERT_LE(AstroCycles(annee, k, cle).size(), 4);
        CalculerSousCycleDuMois(p, annee, k);
        for (int j = 1; j <= JourPersonnel(pm, 0) + 31 && j <= 31; ++j) {
            EssenceJournaliere(py, pm, JourPersonnel(pm, j));
        }
    }
    ValeurJour(p.JourNaissance, p.MoisNaissance);
    // Each letter transit must hold at most nine characters.
    for (const QString& t : TransitsLettres(p)) {
        ASSERT_LE(t.size(), 9);
        EssenceLettres(t, true);
    }
}

TEST(Robustesse, DatesExtremes) {
    Person p = FairePersonne(u"Dupont"_qs, {u"Jean"_qs, u"Émile"_qs}, 1, 1, 2000);
    int tour = 0;
    for (int j : Extremes) {
        for (int m : Extremes) {
            for (int a : Extremes) {
                p.JourNaissance = static_cast<int16_t>(j);
                p.MoisNaissance = static_cast<int16_t>(m);
                p.AnneeNaissance = static_cast<int16_t>(a);
                // The kind cycles through five values, including 32767, so each way of reading the
                // first names meets every date.
                p.TypeSaisie = static_cast<int16_t>(std::array{0, 2, -1, 3, 32767}[tour++ % 5]);
                // tour has just been incremented, so the year studied also moves through Extremes.
                ToutCalculer(p, Extremes[tour % std::size(Extremes)]);
                // A failed ASSERT inside ToutCalculer returns only from that function.
                // HasFatalFailure stops the loops at the first failure instead of repeating it
                // thousands of times.
                if (HasFatalFailure()) return;
            }
        }
    }
}

TEST(Robustesse, EnregistrementsAleatoires) {
    // A fixed seed makes the 2000 records the same on every run.
    std::mt19937 hasard(20240615);
    std::uniform_int_distribution<int> octet(0, 255);
    for (int essai = 0; essai < 2000; ++essai) {
        // Any byte pattern of the record size must decode to a Person.
        QByteArray brut(TailleEnregistrement, '\0');
        for (char& c : brut) c = static_cast<char>(octet(hasard));
        // Half of the records get letters in their names, as real files have.
        if (essai % 2 == 0) {
            // Bytes 2 to 351 are each replaced by an uppercase letter when the draw is below 200,
            // about 200 times in 256.
            for (int i = 2; i < 352; ++i) {
                if (octet(hasard) < 200) brut[i] = static_cast<char>('A' + octet(hasard) % 26);
            }
        }
        const std::optional<Person> p = DecoderPersonne(brut);
        ASSERT_TRUE(p);
        ToutCalculer(*p, p->AnneePrevision);
        if (HasFatalFailure()) return;
    }
}

TEST(Robustesse, ReductionsSurTouteLaPlage) {
    for (long long n : {LLONG_MIN, LLONG_MIN + 1, -1LL << 40, static_cast<long long>(INT_MIN) - 1,
                        -1LL, 0LL, 9LL, 10LL, 1LL << 40, LLONG_MAX}) {
        for (int limite : {INT_MIN, -1, 0, 1, 9, 22, 99, 1900, 9999, INT_MAX}) {
            const long long r = ReduireLong(n, limite);
            // For limits below 9 a digit sum cannot go under one digit, so a result of at most 9
            // is also accepted.
            ASSERT_TRUE(r <= limite || r <= 9) << n << " " << limite;
            Reduire(n, limite);
        }
        ReduireMaitre(n);
        ReduireSiecle(n);
        ChaineReduction(n);
        ChaineEgalites(n);
        ChiffreRomain(n);
        // The modulo keeps the value inside int before the cast.
        MaisonDeLAge(static_cast<int>(n % 1000000));
    }
}

}  // namespace
}  // namespace zel
