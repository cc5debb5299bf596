#include <gtest/gtest.h>

#include "second_method/calcul/CorCharte.h"

namespace zel {
namespace {

CorCharte Charte(const QString& nom, const QString& pu, const QString& jour, const QString& mois,
                 const QString& annee, std::array<QString, 5> autres = {}) {
    CorSaisieCharte s;
    s.noms[NomN] = nom;
    s.noms[NomPU] = pu;
    for (size_t i = 0; i < autres.size(); ++i) s.noms[NomP1 + i] = autres[i];
    s.jour = jour;
    s.mois = mois;
    s.annee = annee;
    return Calculer(s);
}

TEST(CorExcursion, SequenceDeLettres) {
    // ANNE: A for one year, N five years, N five more, E five, then the walk starts again.
    const SequenceLettresCor anne = SequenceLettres(u"ANNE"_qs);
    EXPECT_EQ(anne.TotalLettres.left(17), u"ANNNNNNNNNNEEEEEA"_qs);
    EXPECT_EQ(anne.TotalValeursLettres.left(17), u"15555555555555551"_qs);
    EXPECT_GE(anne.TotalLettres.size(), 100);
    EXPECT_LE(anne.TotalLettres.size(), 108);
    // A single I is in transit every year.
    EXPECT_EQ(SequenceLettres(u"I"_qs).TotalLettres.left(100), QString(100, u'I'));
    // Accents, hyphens and digits: only the letters walk.
    EXPECT_EQ(SequenceLettres(u"é-1a"_qs).TotalLettres.left(6), u"EEEEEA"_qs);
    // Nothing to walk: the sequence stays empty and the walk ends.
    EXPECT_TRUE(SequenceLettres(u" '-123 "_qs).TotalLettres.isEmpty());
}

// Rows of the worked chart DUPONT, JEAN, 15 July 1975, checked by hand.
TEST(CorExcursion, LignesDeDupontJean) {
    const CorCharte c = Charte(u"DUPONT"_qs, u"JEAN"_qs, u"15"_qs, u"7"_qs, u"1975"_qs);
    ASSERT_TRUE(c.reussi());
    const CorExcursion& e = c.excursion;
    ASSERT_EQ(e.lignes.size(), 100u);
    EXPECT_EQ(e.L, 8);
    EXPECT_EQ(e.c1, 30);
    EXPECT_EQ(e.c2, 57);
    EXPECT_EQ(e.r1, 29);
    EXPECT_EQ(e.r2, 38);
    EXPECT_EQ(e.r3, 47);
    using L = LigneExcursionCor;
    struct Cas {
        int ligne;
        L attendu;
    };
    const Cas cas[] = {
        {1, L{u"00"_qs, u"J"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"D"_qs, u" 05"_qs,
              u" 5"_qs, u" 8K"_qs, u" 4"_qs, u"   I"_qs, u"26"_qs, u" 1975"_qs, u" 7/ 7 "_qs,
              u"22/ 4  "_qs, u" 16 "_qs}},
        {2, L{u"01"_qs, u"E"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"D"_qs, u" 09"_qs,
              u" 9"_qs, u" 9K"_qs, u" 5"_qs, u" XII"_qs, u"27"_qs, u" 1976"_qs, u" 7/ 7 "_qs,
              u"22/ 4  "_qs, u" 17 "_qs}},
        {4, L{u"03"_qs, u"E"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"D"_qs, u" 09"_qs,
              u" 9"_qs, u" 2 "_qs, u" 7"_qs, u"   X"_qs, u"20"_qs, u" 1978"_qs, u" 7/ 7 "_qs,
              u"22/ 4  "_qs, u" 19 "_qs}},
        {11, L{u"10"_qs, u"N"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"P"_qs, u" 12"_qs,
               u" 3"_qs, u" 9K"_qs, u" 5"_qs, u" III"_qs, u"27"_qs, u" 1985"_qs, u" 7/ 7 "_qs,
               u"22/ 4  "_qs, u" 17 "_qs}},
        {13, L{u"12"_qs, u"J"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"P"_qs, u" 08"_qs,
               u" 8"_qs, u" 2 "_qs, u" 7"_qs, u"   I"_qs, u"29"_qs, u" 1987"_qs, u" 7/ 7 "_qs,
               u"22/ 4  "_qs, u" 19 "_qs}},
        {29, L{u"28"_qs, u"E"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"D"_qs, u" 09"_qs,
               u" 9"_qs, u" 9K"_qs, u" 5"_qs, u"  IX"_qs, u"27"_qs, u" 2003"_qs, u" 7/ 7 "_qs,
               u"19/ 1  "_qs, u" 17 "_qs}},
        {30, L{u"29"_qs, u"E"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"D"_qs, u" 09"_qs,
               u" 9"_qs, u" 1 "_qs, u" 6"_qs, u"VIII"_qs, u"28"_qs, u" 2004"_qs, u"15/ 6 "_qs,
               u"19/ 1  "_qs, u" 18 "_qs}},
        {57, L{u"56"_qs, u"N"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"D"_qs, u" 09"_qs,
               u" 9"_qs, u" 1 "_qs, u" 6"_qs, u"   V"_qs, u"28"_qs, u" 2031"_qs, u"22/ 4 "_qs,
               u"20/ 2  "_qs, u" 18 "_qs}},
        {100, L{u"99"_qs, u"E"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs, u"O"_qs, u" 11"_qs,
                u" 2"_qs, u" 8K"_qs, u" 4"_qs, u"   X"_qs, u"26"_qs, u" 2074"_qs, u"22/ 4 "_qs,
                u"20/ 2  "_qs, u" 16 "_qs}},
    };
    for (const Cas& k : cas) {
        const L& obtenu = e.lignes[static_cast<size_t>(k.ligne - 1)];
        for (int col = 0; col < ColonnesExcursion; ++col) {
            EXPECT_EQ(obtenu[col], k.attendu[col]) << "ligne " << k.ligne << " colonne " << col + 1;
        }
    }
    // Realisations change at ages 28, 37 and 46; cycles at 29 and 56.
    EXPECT_EQ(e.lignes[36][16], u"19/ 1  "_qs);
    EXPECT_EQ(e.lignes[37][16], u"41/ 5  "_qs);
    EXPECT_EQ(e.lignes[45][16], u"41/ 5  "_qs);
    EXPECT_EQ(e.lignes[46][16], u"20/ 2  "_qs);
    EXPECT_EQ(e.lignes[55][15], u"15/ 6 "_qs);

    EXPECT_EQ(
        e.texteLignes[0],
        u"00  J  -  -  -  -  -  D   05   5   8K   4     I  26   1975   7/ 7   22/ 4     16 "_qs);
    EXPECT_EQ(
        TitreTableExcursion(),
        u"AGE PU P2 P3 P4 P5 P6 N   TOT  ESS AP   AU  TRT  MAGE ANNEE CYCLE   REA       ARC"_qs);
    EXPECT_EQ(e.ColAP[0], u" 8K"_qs);
    EXPECT_EQ(e.ColAP[3], u" 2"_qs);  // no mark: the stored column is not widened
    EXPECT_EQ(e.ColAU[0], u" 4"_qs);
    EXPECT_EQ(e.ColTRT[1], u" XII"_qs);
}

TEST(CorExcursion, Mage) {
    struct Cas {
        qint64 y, Y;
        const char16_t* mage;
    };
    // y = 1975 reduces to 22: v = 1997 gives b = 26; 2000 gives 20; 2007 gives 27.
    // y = 1900 (10): v = 1910 gives b = 11, plus 9. y = 15: v = 30 gives b = 30, minus 9.
    // y = 1950 (15): v = 1965 gives 21, kept. y = 1500 (6): v = 1506 is kept, then reduced
    // to 12. y = 5: v = 10, plus 9. y = 2042 (8): v = 2050 gives 20 + 5.
    for (const Cas& c : {Cas{1975, 1975, u"26"}, Cas{1975, 1978, u"20"}, Cas{1975, 1985, u"27"},
                         Cas{1900, 1900, u"20"}, Cas{15, 15, u"21"}, Cas{1950, 1950, u"21"},
                         Cas{1500, 1500, u"12"}, Cas{5, 5, u"19"}, Cas{2042, 2042, u"25"}}) {
        EXPECT_EQ(ValeurMage(c.y, c.Y), QString::fromUtf16(c.mage)) << c.y << " " << c.Y;
    }
}

TEST(CorExcursion, PrenomsVidesEtNomSansLettre) {
    const CorCharte c =
        Charte(u"123"_qs, u"ANNE"_qs, u"1"_qs, u"1"_qs, u"2000"_qs, {u"I"_qs, QString(), u"  "_qs});
    ASSERT_TRUE(c.reussi());
    const auto& l = c.excursion.lignes;
    for (const LigneExcursionCor& ligne : l) {
        EXPECT_EQ(ligne[2], u"I"_qs);    // P2 column: the single I
        EXPECT_EQ(ligne[3], u"-"_qs);    // empty P3 ("P2" of the window)
        EXPECT_EQ(ligne[4], QString());  // a name of blanks has no letter to show
        EXPECT_EQ(ligne[7], QString());  // family name without letters
    }
    EXPECT_EQ(l[0][1], u"A"_qs);
    EXPECT_EQ(l[0][8], u" 10"_qs);
    EXPECT_EQ(l[11][1], u"E"_qs);
    EXPECT_EQ(l[16][1], u"A"_qs);
}

TEST(CorExcursion, ArcaneNeDepassePas22) {
    // Both names total 9 and the year 2007 reduces to 9: 27 - 22 = 5.
    const CorCharte c = Charte(u"I"_qs, u"I"_qs, u"1"_qs, u"1"_qs, u"2007"_qs);
    ASSERT_TRUE(c.reussi());
    EXPECT_EQ(c.excursion.lignes[0][17], u" 5 "_qs);
    for (const LigneExcursionCor& l : c.excursion.lignes) EXPECT_LE(l[17].trimmed().toInt(), 22);
}

TEST(CorExcursion, BornesDesCyclesEtRealisations) {
    // For L = 4 the year cycle starts at row 61, not 52.
    struct Cas {
        const char16_t *jour, *mois, *annee;
        qint64 L;
        int c1, c2, r1, r2, r3;
    };
    // 1/1/2000: 1 + 1 + 2 = 4. 1/1/1999: 1 + 1 + fnre(28 -> 10) = 3... TotalRed2AA is
    // fnre(SommeChiffres(28)) = fnre(10) = 1, so L = 3.
    for (const Cas& c : {Cas{u"1", u"1", u"2000", 4, 25, 61, 33, 42, 51},
                         Cas{u"1", u"1", u"1999", 3, 26, 53, 34, 43, 52},
                         Cas{u"15", u"7", u"1975", 8, 30, 57, 29, 38, 47},
                         Cas{u"9", u"9", u"9", 9, 29, 56, 28, 37, 46}}) {
        const CorCharte ch = Charte(u"X"_qs, u"Y"_qs, QString::fromUtf16(c.jour),
                                    QString::fromUtf16(c.mois), QString::fromUtf16(c.annee));
        ASSERT_TRUE(ch.reussi());
        EXPECT_EQ(ch.excursion.L, c.L);
        EXPECT_EQ(ch.excursion.c1, c.c1);
        EXPECT_EQ(ch.excursion.c2, c.c2);
        EXPECT_EQ(ch.excursion.r1, c.r1);
        EXPECT_EQ(ch.excursion.r2, c.r2);
        EXPECT_EQ(ch.excursion.r3, c.r3);
        // The cycle text changes exactly at the boundary rows.
        EXPECT_EQ(ch.excursion.lignes[static_cast<size_t>(c.c1 - 2)][15].left(2),
                  QString::number(ch.m).rightJustified(2));
        EXPECT_EQ(ch.excursion.lignes[static_cast<size_t>(c.c1 - 1)][15].left(2),
                  QString::number(ch.d).rightJustified(2));
        EXPECT_EQ(ch.excursion.lignes[static_cast<size_t>(c.c2 - 1)][15].left(2),
                  QString::number(ch.TotalRedAA).rightJustified(2));
    }
}

}  // namespace
}  // namespace zel
