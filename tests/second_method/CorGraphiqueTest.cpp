/*
 * Tests the monthly graph of one year, the three-year graph, the seven milestone dates and the
 * list of personal days, each built from a chart for DUPONT JEAN born on the 15th. Each test first
 * computes a chart with Calculer and then passes it, with a target year or month, to the function
 * under test. So the chart's own results, such as CV, d, m and the excursion rows, feed every
 * later check. Expected values sit in case tables and are compared field by field, and traces name
 * the failing case.
 */
#include <gtest/gtest.h>

#include "second_method/calcul/CorCharte.h"
#include "second_method/calcul/CorGraphique.h"

namespace zel {
namespace {

// The names are fixed so that only the birth date varies between cases. The chart comes back
// unchecked, so callers assert reussi themselves.
CorCharte Charte(const QString& jour, const QString& mois, const QString& annee) {
    CorSaisieCharte s;
    s.noms[NomN] = u"DUPONT"_qs;
    s.noms[NomPU] = u"JEAN"_qs;
    s.jour = jour;
    s.mois = mois;
    s.annee = annee;
    return Calculer(s);
}

// Turns the twelve months into a list so that all of them can be compared as one joined string.
QStringList Liste(const std::array<QString, 12>& a) {
    return QStringList(a.begin(), a.end());
}

// One expected graph for a birth month. The brace initializers below follow this field order, so
// adding a field means editing every case.
struct CasGraphique {
    const char16_t* mois;  // birth month; born on the 15th of 1975, graph of 2024
    qint64 CV;
    std::array<int, 3> MoisCycles;
    qint64 c1, c2, c3, b1, b2, b3, V0;
    std::array<qint64, 4> ValeursCycles;
    qint64 PY;
    std::array<qint64, 4> APO;
    const char16_t* essences;
    const char16_t* etiquettes;
};

TEST(CorGraphique, AnneeSelonLeMoisDeNaissance) {
    const CasGraphique cas[] = {
        // Birth month 7: cycles in July, November, March; the third cycle and V0 are one less.
        {u"7",
         8,
         {7, 11, 3},
         4,
         9,
         3,
         22,
         9,
         30,
         8,
         {8, 3, 4, 9},
         3,
         {3, 7, 1, 2},
         u" 3| 4|5/9| 1| 2| 3|4/5| 6| 7| 8|9/5| 6",
         u"22 / 4|9 / 9|30 / 3"},
        // Birth month 6: V0 is c2 "minus one" with 1 coming back to 9; February shows V0 and
        // c3, June c3 and c1, October c1 and c2.
        {u"6",
         7,
         {6, 10, 2},
         4,
         1,
         4,
         22,
         10,
         31,
         9,
         {9, 4, 4, 1},
         2,
         {2, 5, 7, 1},
         u" 3|4/8| 9| 1| 2|3/3| 4| 5| 6|7/4| 5| 6",
         u"22 / 4|10 / 1|31 / 4"},
        // Birth month 10: life path 11, so c2 = fnre(2013) = 6 before the adjustment.
        {u"10",
         11,
         {10, 2, 6},
         4,
         5,
         9,
         22,
         5,
         27,
         4,
         {4, 5, 9, 4},
         6,
         {6, 4, 1, 5},
         u" 2|3/4| 5| 6| 7|8/3| 4| 5| 6|7/2| 3| 4",
         u"22 / 4|5 / 5|27 / 9"},
        // Birth month 1: January opens the first cycle and shows V0 and c1.
        {u"1",
         11,
         {1, 5, 9},
         4,
         6,
         1,
         22,
         6,
         28,
         9,
         {9, 4, 6, 1},
         6,
         {6, 4, 1, 5},
         u"7/2| 3| 4| 5|6/8| 9| 1| 2|3/7| 8| 9| 1",
         u"22 / 4|6 / 6|28 / 1"},
    };
    for (const CasGraphique& k : cas) {
        // Labels each failure with the birth month, since the cases carry no other name.
        SCOPED_TRACE(QString::fromUtf16(k.mois).toStdString());
        const CorCharte c = Charte(u"15"_qs, QString::fromUtf16(k.mois), u"1975"_qs);
        ASSERT_TRUE(c.reussi());
        EXPECT_EQ(c.CV, k.CV);
        const CorAnneeGraphique g = Calcul_Graphiques_Mensuels(c, 2024);
        EXPECT_EQ(g.AnneeGraphique, 2024);
        EXPECT_EQ(g.MoisCycles, k.MoisCycles);
        EXPECT_EQ(g.c1, k.c1);
        EXPECT_EQ(g.c2, k.c2);
        EXPECT_EQ(g.c3, k.c3);
        EXPECT_EQ(g.b1, k.b1);
        EXPECT_EQ(g.b2, k.b2);
        EXPECT_EQ(g.b3, k.b3);
        EXPECT_EQ(g.V0, k.V0);
        EXPECT_EQ(g.ValeursCycles, k.ValeursCycles);
        EXPECT_EQ(g.PY, k.PY);
        EXPECT_EQ(g.APO, k.APO);
        EXPECT_EQ(Liste(g.EssencesMois).join(u'|'), QString::fromUtf16(k.essences));
        EXPECT_EQ(QStringList(g.EtiquettesCycles.begin(), g.EtiquettesCycles.end()).join(u'|'),
                  QString::fromUtf16(k.etiquettes));
        // Each personal month is expected to be fnre of the year's PY plus the month number, with
        // PY taken from the case table.
        for (int mois = 1; mois <= 12; ++mois) {
            EXPECT_EQ(g.MoisPersonnels[static_cast<size_t>(mois - 1)], fnre(k.PY + mois));
        }
    }
}

TEST(CorGraphique, MarquesKarmiquesDesPeriodes) {
    // DUPONT JEAN has no letter of value 8 or 9.
    const CorCharte c = Charte(u"15"_qs, u"7"_qs, u"1975"_qs);
    // Here the graph year is 2023, not 2024. TexteAPO adds K to the period values 8 and 9, which
    // no letter of DUPONT JEAN has. The values 2 and 6 stay unmarked.
    const CorAnneeGraphique g = Calcul_Graphiques_Mensuels(c, 2023);
    EXPECT_EQ(QStringList(g.TexteAPO.begin(), g.TexteAPO.end()).join(u'|'), u" 2| 6| 8K| 9K"_qs);
}

TEST(CorGraphique, PreparationDesTroisAnnees) {
    const CorCharte c = Charte(u"15"_qs, u"7"_qs, u"1975"_qs);
    // Asking for 2024 prepares the years before and after as well, so annees runs from 2023 to
    // 2025.
    const CorGraphiqueAnnuel g = PreparerGraphique(c, 2024);
    EXPECT_EQ(g.IdentiteGraphique, u"JEAN  DUPONT"_qs);
    EXPECT_EQ(
        g.TitreTable,
        u"AGE PU P2 P3 P4 P5 P6 N   TOT  ESS AP   AU  TRT   MAGE  ANNEE CYCLE   REA      ARC"_qs);
    EXPECT_EQ(g.annees[0].AnneeGraphique, 2023);
    EXPECT_EQ(g.annees[2].AnneeGraphique, 2025);
    ASSERT_EQ(g.TbGraphique.size(), 3);
    // Text rows are picked by year minus birth year: 2023 - 1975 = 48.
    EXPECT_EQ(g.TbGraphique[0], c.excursion.texteLignes[2023 - 1975]);
    EXPECT_EQ(g.TbGraphique[2], c.excursion.texteLignes[2025 - 1975]);
    // At the edges of the hundred years only the rows that exist are shown.
    EXPECT_EQ(PreparerGraphique(c, 1975).TbGraphique.size(), 2);
    EXPECT_EQ(PreparerGraphique(c, 2075).TbGraphique.size(), 1);
    EXPECT_TRUE(PreparerGraphique(c, 1900).TbGraphique.isEmpty());
    EXPECT_TRUE(PreparerGraphique(c, 2800).TbGraphique.isEmpty());
}

TEST(CorPeriodicite, Jalons) {
    using J = DateJalon;
    struct Cas {
        qint64 jour, mois, annee;
        std::array<J, 7> jalons;
    };
    // The cases show milestones 52 days apart that close a 364-day round. For 1 January 2023, 30
    // more days reach 31 January and 22 more reach 22 February, and the seventh milestone is 31
    // December.
    const Cas cas[] = {
        {1,
         1,
         2023,
         {J{22, 2, 2023}, J{15, 4, 2023}, J{6, 6, 2023}, J{28, 7, 2023}, J{18, 9, 2023},
          J{9, 11, 2023}, J{31, 12, 2023}}},
        // 364 + 52 - 364 = 52: 22 February of the next year.
        {31,
         12,
         2023,
         {J{22, 2, 2024}, J{15, 4, 2024}, J{6, 6, 2024}, J{28, 7, 2024}, J{18, 9, 2024},
          J{9, 11, 2024}, J{31, 12, 2024}}},
        {15,
         7,
         2023,
         {J{5, 9, 2023}, J{27, 10, 2023}, J{18, 12, 2023}, J{9, 2, 2024}, J{2, 4, 2024},
          J{24, 5, 2024}, J{15, 7, 2024}}},
        // Index 312 (9 November): the seventh milestone wraps as the others do.
        {9,
         11,
         2023,
         {J{31, 12, 2023}, J{22, 2, 2024}, J{15, 4, 2024}, J{6, 6, 2024}, J{28, 7, 2024},
          J{18, 9, 2024}, J{9, 11, 2024}}},
    };
    for (const Cas& k : cas) {
        const auto j = CalculerJalons(k.jour, k.mois, k.annee);
        ASSERT_TRUE(j.has_value()) << k.jour << "/" << k.mois;
        for (size_t i = 0; i < 7; ++i) {
            EXPECT_EQ((*j)[i], k.jalons[i]) << k.jour << "/" << k.mois << " jalon " << i + 1;
        }
    }
    // No place in a common year: nothing is filled.
    EXPECT_FALSE(CalculerJalons(29, 2, 2023).has_value());
    EXPECT_FALSE(CalculerJalons(31, 4, 2023).has_value());
    EXPECT_FALSE(CalculerJalons(30, 2, 2023).has_value());
}

TEST(CorJours, ListeDuMois) {
    const CorCharte c = Charte(u"15"_qs, u"7"_qs, u"1975"_qs);
    // Each line holds the day, then its personal day, then the day plus PM, separated by 23 blanks
    // and right-justified to two places. With PM = 6, day 4 gives 10, shown reduced as 1 in the
    // middle column. Day 31 gives 37, which reduces through 10 to 1.
    const CorJoursPersonnels j = JoursPersonnels(c, 3, 2024);
    EXPECT_TRUE(j.message.isEmpty());
    EXPECT_EQ(j.PY, 3);
    EXPECT_EQ(j.PM, 6);
    ASSERT_EQ(j.lignes.size(), 31);
    const QString b(23, u' ');
    EXPECT_EQ(j.lignes[0], u" 1"_qs + b + u" 7"_qs + b + u" 7"_qs);
    EXPECT_EQ(j.lignes[3], u" 4"_qs + b + u" 1"_qs + b + u"10"_qs);
    EXPECT_EQ(j.lignes[30], u"31"_qs + b + u" 1"_qs + b + u"37"_qs);
    EXPECT_EQ(j.AffIdJours, u"JEAN  DUPONT"_qs);
    EXPECT_EQ(j.AffMois, 3);
    EXPECT_EQ(j.AffAnnee, 2024);

    struct Cas {
        int mois;
        qint64 annee;
        int jours;
    };
    // February follows the calendar's leap rule: 2100 is not a leap year, 2000 is.
    for (const Cas& k : {Cas{2, 2100, 28}, Cas{2, 2000, 29}, Cas{2, 2024, 29}, Cas{2, 2023, 28},
                         Cas{4, 2024, 30}, Cas{12, 2024, 31}}) {
        EXPECT_EQ(JoursPersonnels(c, k.mois, k.annee).lignes.size(), k.jours)
            << k.mois << "/" << k.annee;
    }
}

TEST(CorJours, PeriodeAvantLaNaissance) {
    const CorCharte c = Charte(u"15"_qs, u"7"_qs, u"1975"_qs);
    // The birth month itself is still listed in full. Any earlier month, even the one just before,
    // returns only the message.
    EXPECT_EQ(JoursPersonnels(c, 7, 1975).lignes.size(), 31);
    for (const auto& [mois, annee] : {std::pair{6, 1975}, std::pair{12, 1974}}) {
        const CorJoursPersonnels j = JoursPersonnels(c, mois, annee);
        EXPECT_EQ(j.message, u"Introduire une période après la naissance."_qs);
        EXPECT_TRUE(j.lignes.isEmpty());
    }
}

}  // namespace
}  // namespace zel
