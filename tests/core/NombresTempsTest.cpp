/*
 * Checks the time-based numbers of the core for DUPONT Jean, born 15/3/1984. It covers age and
 * calendar helpers, the personal year, month and day, the arcane, anniversary cycles, yearly and
 * monthly pyramids, keys of the month and sub-cycles. Most values are sums fed to the reductions
 * checked in ReductionsTest, so each case traces how a function combines the date, the name sums
 * and the year studied.
 */
#include <gtest/gtest.h>

#include "Personnes.h"
#include "core/Calendrier.h"
#include "core/NombresTemps.h"

namespace zel {
namespace {

const Person Dupont = FairePersonne(u"DUPONT"_qs, {u"Jean"_qs}, 15, 3, 1984);

TEST(Calendrier, AgeArrondiVersMoinsLInfini) {
    // Ages are counted in years of 365.2422 days and rounded down. The day before birth is
    // therefore -1, and 1/1/1900 gives -85, not -84.
    const std::tuple<int, int, int, int> cas[] = {
        {15, 3, 1984, 0},  {15, 3, 1985, 0},  // 365 days are not yet a year of 365.2422
        {16, 3, 1985, 1},  {14, 3, 2024, 39}, {15, 3, 2024, 40},
        {14, 3, 1984, -1}, {1, 1, 1900, -85}, {31, 12, 1984, 0},
    };
    for (const auto& [j, m, a, age] : cas) EXPECT_EQ(AgeAu(Dupont, j, m, a), age) << j << m << a;
}

TEST(Calendrier, ValeurJour) {
    const std::tuple<int, int, int> cas[] = {
        {1, 1, 9},  {5, 1, 10}, {17, 1, 11}, {24, 1, 13}, {31, 1, 8}, {29, 2, 7}, {31, 12, 4},
        {30, 2, 0}, {0, 1, 0},  {-5, 3, 0},  {1, 13, 0},  {1, 0, 0},  {32, 1, 0},
    };
    // Impossible dates such as 30 February, day 0, month 0 or month 13 give 0, while 29 February
    // is accepted.
    for (const auto& [j, m, v] : cas) EXPECT_EQ(ValeurJour(j, m), v) << j << "/" << m;
}

TEST(Calendrier, Maisons) {
    const std::pair<int, int> ages[] = {{0, 1},  {1, 12},  {2, 11}, {11, 2},
                                        {12, 1}, {13, 12}, {-1, 2}};
    for (const auto& [age, maison] : ages) EXPECT_EQ(MaisonDeLAge(age), maison) << age;
    // Months follow the same downward order counted from the birth month: March is I, April XII
    // and February II.
    EXPECT_EQ(MaisonDuMois(Dupont, 3), 1);
    EXPECT_EQ(MaisonDuMois(Dupont, 4), 12);
    EXPECT_EQ(MaisonDuMois(Dupont, 2), 2);

    // The birth year has no house before the birthday; the one after it is house I.
    Maisons m = MaisonsAstrologiques(Dupont, 1984);
    EXPECT_FALSE(m.maisonJanvier);
    EXPECT_EQ(m.texteJanvier, QString());
    EXPECT_EQ(m.maisonDecembre, 1);
    EXPECT_EQ(m.texteDecembre, u"I"_qs);
    // January 2024 falls at age 39 and December at 40, which gives houses X and IX by the same
    // count.
    m = MaisonsAstrologiques(Dupont, 2024);  // ages 39 and 40
    EXPECT_EQ(m.maisonJanvier, 10);
    EXPECT_EQ(m.texteJanvier, u"X"_qs);
    EXPECT_EQ(m.maisonDecembre, 9);
    EXPECT_EQ(m.texteDecembre, u"IX"_qs);
}

TEST(NombresTemps, AnneePersonnelleEtEssences) {
    // 15 + 3 + 2024 = 2042 is read by ReduireSiecle as 20 + 6 = 26, and 26 reduces to 8.
    EXPECT_EQ(AnneePersonnelle(Dupont, 2024), 26);
    EXPECT_EQ(AnneePersonnelleReduite(Dupont, 2024), 8);
    EXPECT_EQ(AnneeUniverselle(2024), 8);
    EXPECT_EQ(EssenceAnnee(2024, 8), 16);
    // The month sum 9 + 2 = 11 is taken down to 2, unlike the figures that keep masters.
    EXPECT_EQ(MoisPersonnel(9, 2), 2);  // 11 is not kept
    EXPECT_EQ(MoisPersonnel(8, 6), 5);
    EXPECT_EQ(JourPersonnel(5, 1), 6);
    EXPECT_EQ(EssenceMensuelle(8, 5), 4);
    EXPECT_EQ(EssenceJournaliere(8, 5, 6), 1);
}

TEST(NombresTemps, Arcane) {
    // 12 and 27 are the sums of JEAN and DUPONT. ReduireSiecle turns 2063 into 29, and the arcane
    // reduces that to 11, which is within 22.
    ArcaneAnnee a = CalculerArcane(Dupont, 2024);  // 12 + 27 + 2024 = 2063
    EXPECT_EQ(a.siecle, 29);
    EXPECT_EQ(a.arcane, 11);
    // A legal person's first name field does not count.
    a = CalculerArcane(FairePersonne(u"DUPONT"_qs, {u"Jean"_qs}, 1, 1, 2000, -1), 2024);
    EXPECT_EQ(a.siecle, 20 + 6);  // 2051
    EXPECT_EQ(a.arcane, 8);
}

TEST(NombresTemps, CycleAnniversaire) {
    // Each case pairs a birth year with the year studied; the inline comments trace totals moved
    // by 9. Negative and zero years must still give the listed value.
    const std::tuple<int, int, int> cas[] = {
        {1984, 2024, 21},  {1984, 2023, 29}, {1950, 1975, 19},
        {1950, 1960, 22},  {1984, 1978, 20}, {1950, 1887, 21},  // 1902 → 12, raised by 9
        {1950, 20, 26},                                         // 35, lowered by 9
        {1950, 1924, 22},                                       // 1939 → 22 stays
        {1984, -100, -78}, {0, 0, 0},        {-32768, 32767, -1},
    };
    for (const auto& [naissance, annee, cycle] : cas) {
        EXPECT_EQ(CycleAnniversaire(naissance, annee), cycle) << naissance << " " << annee;
    }
}

TEST(NombresTemps, CyclesAnnuelsEtCycleDuMois) {
    const CyclesAnnuels c = CalculerCyclesAnnuels(Dupont, 2024);
    EXPECT_EQ(c.premier, 4);
    EXPECT_EQ(c.second, 4);
    EXPECT_EQ(c.troisieme, 8);
    EXPECT_EQ(c.secondPrecedent, 3);
    EXPECT_EQ(c.troisiemePrecedent, 7);

    // cycle is the value in force that month. suivant is the one that follows when it belongs to
    // the same set. changement marks the last month of a span.
    struct Cas {
        int moisNaissance, mois, cycle;
        std::optional<int> suivant;
        bool changement;
    };
    // first 1, second 2, third 3, second' 4, third' 5: the values show which one is in force.
    const CyclesAnnuels t{1, 2, 3, 4, 5};
    // The months after the birth month are cut into spans of four. Born in March: January to March
    // still run the previous third (5), April to July the first, August to November the second,
    // and December the third, whose successor lies beyond this set. Born in December: May to
    // August and September to December take the previous second and third.
    const Cas cas[] = {
        {3, 1, 5, 1, false},
        {3, 3, 5, 1, true},
        {3, 4, 1, 2, false},
        {3, 7, 1, 2, true},
        {3, 8, 2, 3, false},
        {3, 11, 2, 3, true},
        {3, 12, 3, std::nullopt, false},
        {12, 1, 1, 4, false},
        {12, 4, 1, 4, true},
        {12, 5, 4, 5, false},
        {12, 12, 5, 1, true},
        {1, 12, 3, std::nullopt, false},
    };
    for (const Cas& x : cas) {
        const CycleDuMois r =
            CalculerCycleDuMois(FairePersonne(u"X"_qs, {}, 1, x.moisNaissance, 1984), t, x.mois);
        EXPECT_EQ(r.cycle, x.cycle) << x.moisNaissance << " " << x.mois;
        EXPECT_EQ(r.suivant, x.suivant) << x.moisNaissance << " " << x.mois;
        EXPECT_EQ(r.changement, x.changement) << x.moisNaissance << " " << x.mois;
    }
}

TEST(NombresTemps, RealisationsEtDefisAnnuels) {
    EXPECT_EQ(RealisationsAnnuelles(Dupont, 2024), (std::array<int, 4>{8, 8, 7, 7}));
    EXPECT_EQ(DefisAnnuels(Dupont, 2024), (std::array<int, 3>{1, 1, 0}));
    // 1/1/1990 in 2030: Z = 5, a = 2, PY = ReduireSiecle(2032) = 25 → 7.
    const Person p = FairePersonne(u"X"_qs, {}, 1, 1, 1990);
    // With Z = 5, a = 2 and PY = 7, the realisations are 5 + 2 = 7, 2 + 7 = 9, 7 + 9 = 16 → 7 and
    // 5 + 7 = 12 → 3. The challenges are 5 - 2 = 3, 7 - 2 = 5 and 5 - 3 = 2.
    EXPECT_EQ(RealisationsAnnuelles(p, 2030), (std::array<int, 4>{7, 9, 7, 3}));
    EXPECT_EQ(DefisAnnuels(p, 2030), (std::array<int, 3>{3, 5, 2}));
}

TEST(NombresTemps, PyramidesMensuelles) {
    // The top row is the month, the personal year and their sum. The realisations are 1 + 8 = 9, 8
    // + 9 = 17 → 8, 9 + 8 → 8 and 1 + 9 = 10 → 1. The challenges are 8 - 1 = 7, 9 - 8 = 1 and 7 -
    // 1 = 6.
    PyramideMensuelle m = CalculerPyramideMensuelle(8, 1);
    EXPECT_EQ(m.haut, (std::array<int, 3>{1, 8, 9}));
    EXPECT_EQ(m.realisations, (std::array<int, 4>{9, 8, 8, 1}));
    EXPECT_EQ(m.defis, (std::array<int, 3>{7, 1, 6}));
    // The top sum 2 + 9 = 11 is taken down to 2, yet the realisations keep 11, 11 and 22, and the
    // last one is 2 + 2 = 4.
    m = CalculerPyramideMensuelle(9, 2);  // the masters are kept
    EXPECT_EQ(m.haut, (std::array<int, 3>{2, 9, 2}));
    EXPECT_EQ(m.realisations, (std::array<int, 4>{11, 11, 22, 4}));
    EXPECT_EQ(m.defis, (std::array<int, 3>{7, 7, 0}));
    // Month 12 counts as 3 before it is added to the personal year.
    m = CalculerPyramideMensuelle(3, 12);  // H = 3
    EXPECT_EQ(m.haut, (std::array<int, 3>{3, 3, 6}));
}

TEST(NombresTemps, ClesEtAstroCycles) {
    EXPECT_EQ(CleDuMois(2024, 6, 2), 3);
    // A key below 1 is raised by 9 until it reaches at least 1. Likewise 9 - 11 = -2 becomes 7,
    // and 9 - 9 = 0 becomes 9.
    EXPECT_EQ(CleDuMois(2024, 1, 22), 5);  // 9 - 22 = -13, raised twice
    EXPECT_EQ(CleDuMois(2024, 1, 11), 7);
    EXPECT_EQ(CleDuMois(2024, 1, 9), 9);
    EXPECT_EQ(CleDuMois(2024, 1, -4), 13);  // never lowered
    // The list holds the key's day and then every ninth day while it stays in the month, each with
    // its weekday: 3, 12, 21 and 30 June 2024.
    EXPECT_EQ(AstroCycles(2024, 6, 3),
              (QStringList{u"lu 3"_qs, u"me 12"_qs, u"ve 21"_qs, u"di 30"_qs}));
    // February has a 29th only in leap years, so 2024 keeps four days. 2100 is not a leap year and
    // stops at the 28th.
    EXPECT_EQ(AstroCycles(2024, 2, 2).size(), 4);  // 29 February 2024
    EXPECT_EQ(AstroCycles(2023, 2, 2).size(), 3);
    EXPECT_EQ(AstroCycles(2100, 2, 1).size(), 4);  // 28 is the last day
    EXPECT_EQ(AstroCycles(2100, 2, 2).size(), 3);
    // An impossible month, or a key past the end of the month, gives an empty list.
    EXPECT_TRUE(AstroCycles(2024, 13, 1).isEmpty());
    EXPECT_TRUE(AstroCycles(2024, 1, 40).isEmpty());
}

TEST(NombresTemps, SousCycles) {
    // Before the birthday the cycle 29 of 2023 applies, and after it the cycle 21 of 2024. January
    // takes the last value before, March the first after, and December the last after.
    const SousCycles s = CalculerSousCycles(Dupont, 2024);
    EXPECT_EQ(s.avant, (std::array<long long, 3>{28, 29, 24}));
    EXPECT_EQ(s.apres, (std::array<long long, 3>{21, 21, 25}));
    auto m = CalculerSousCycleDuMois(Dupont, 2024, 1);  // two months before the birthday
    ASSERT_TRUE(m);
    EXPECT_EQ(m->sousCycle, 24);
    EXPECT_EQ(m->cycleAnniversaire, 29);
    m = CalculerSousCycleDuMois(Dupont, 2024, 3);
    EXPECT_EQ(m->sousCycle, 21);
    EXPECT_EQ(m->cycleAnniversaire, 21);
    m = CalculerSousCycleDuMois(Dupont, 2024, 12);
    EXPECT_EQ(m->sousCycle, 25);
    // A birth month of 40 gives no sub-cycle.
    EXPECT_FALSE(CalculerSousCycleDuMois(FairePersonne(u"X"_qs, {}, 1, 40, 1984), 2024, 1));
}

}  // namespace
}  // namespace zel
