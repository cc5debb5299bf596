#include <gtest/gtest.h>

#include "second_method/calcul/CorCharte.h"
#include "second_method/calcul/CorGrilleKarmique.h"
#include "second_method/calcul/CorGrilles.h"

namespace zel {
namespace {

TEST(CorGrilles, LesSeptEnsemblesPartagentLAlphabet) {
    for (char16_t l = u'A'; l <= u'Z'; ++l) {
        int plans = 0, types = 0;
        for (int p = Mental; p <= Intuitif; ++p) plans += LettreDuPlan(QChar(l), p);
        for (int p = Creatif; p <= Stable; ++p) types += LettreDuPlan(QChar(l), p);
        EXPECT_EQ(plans, 1) << char(l);
        EXPECT_EQ(types, 1) << char(l);
    }
}

TEST(CorGrilles, GrilleEuropeenneDeDupontJean) {
    CorSaisieCharte s;
    s.noms[NomN] = u"DUPONT"_qs;
    s.noms[NomPU] = u"JEAN"_qs;
    s.noms[NomP1] = u"HUGO"_qs;
    s.jour = u"15"_qs;
    s.mois = u"7"_qs;
    s.annee = u"1975"_qs;
    const CorCharte c = Calculer(s);
    ASSERT_TRUE(c.reussi());
    const std::array<int, 9> eu = {2, 1, 1, 1, 3, 1, 1, 0, 0};
    const std::array<int, 7> plansEU = {5, 2, 2, 1, 3, 6, 1};
    EXPECT_EQ(c.GrilleEU.valeurs, eu);
    EXPECT_EQ(c.GrilleEU.plans, plansEU);
    // HUGO adds H (8), U (3), G (7), O (6) to the Anglo-Saxon grid only.
    const std::array<int, 9> us = {2, 1, 2, 1, 3, 2, 2, 1, 0};
    const std::array<int, 7> plansUS = {7, 2, 3, 2, 4, 8, 2};
    EXPECT_EQ(c.GrilleUS.valeurs, us);
    EXPECT_EQ(c.GrilleUS.plans, plansUS);
    EXPECT_EQ(c.kharma(8), u"K"_qs);
}

TEST(CorGrilles, AnalyseDetailleeDesPrenoms) {
    const auto a = AnalyseDetaillee(
        {u"Jean-Pierre"_qs, QString(), u"ÉLODIE"_qs, u" 12 '"_qs, u"ANNE"_qs, u"Zoé"_qs});
    struct Cas {
        std::array<int, 9> grille;
        std::array<int, 7> plans;
    };
    const Cas attendu[] = {
        // J E A N P I E R R E: 1 1 5 5 7 9 5 9 9 5.
        {{2, 0, 0, 0, 4, 0, 1, 0, 3}, {4, 3, 3, 0, 7, 3, 0}},
        {{}, {}},
        // E L O D I E: 5 3 6 4 9 5.
        {{0, 0, 1, 1, 2, 1, 0, 0, 1}, {1, 3, 2, 0, 4, 0, 2}},
        {{}, {}},
        {{1, 0, 0, 0, 3, 0, 0, 0, 0}, {3, 1, 0, 0, 2, 2, 0}},
        // Z O E: 8 6 5.
        {{0, 0, 0, 0, 1, 1, 0, 1, 0}, {0, 1, 2, 0, 3, 0, 0}},
    };
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].GrillePrenom.valeurs, attendu[i].grille) << i;
        EXPECT_EQ(a[i].GrillePrenom.plans, attendu[i].plans) << i;
    }
    EXPECT_EQ(a[2].nom, u"ÉLODIE"_qs);
}

TEST(CorGrilleKarmique, NomEtPrenomUsuelSeulement) {
    const CorGrilleKarmique g = GrilleKarmique(u"DUPONT"_qs, u"JEAN"_qs, 15, 7, 1975);
    const std::array<int, 9> attendu = {2, 1, 1, 1, 3, 1, 1, 0, 0};
    EXPECT_EQ(g.GrilleKarmique, attendu);
    ASSERT_EQ(g.AnneesPerso.size(), 100);
    ASSERT_EQ(g.ColAU.size(), 100);
    // 15 + 7 + 1975 = 1997 reduces to 8, which no letter has; 1976 gives 9, 1978 gives 2.
    EXPECT_EQ(g.AnneesPerso[0], u"8K"_qs);
    EXPECT_EQ(g.AnneesPerso[1], u"9K"_qs);
    EXPECT_EQ(g.AnneesPerso[3], u"2"_qs);
    EXPECT_EQ(g.ColAU[0], u"4"_qs);
    EXPECT_EQ(g.ColAU[99], u"4"_qs);  // 2074
}

TEST(CorGrilleKarmique, CaracteresAuDelaDeZ) {
    // Blanks, digits, hyphens and apostrophes are skipped; what lies above "Z" after folding
    // counts by its code: "[" 91 gives 9, "_" 95 gives 4, Æ 198 gives 8, ß 223 gives 6,
    // Œ 140 gives 4; a character without a Windows-1252 code counts nothing.
    struct Cas {
        const char16_t* texte;
        std::array<int, 9> grille;
    };
    for (const Cas& c :
         {Cas{u" A-1'B ", {1, 1, 0, 0, 0, 0, 0, 0, 0}}, Cas{u"[", {0, 0, 0, 0, 0, 0, 0, 0, 1}},
          Cas{u"_", {0, 0, 0, 1, 0, 0, 0, 0, 0}}, Cas{u"æ", {0, 0, 0, 0, 0, 0, 0, 1, 0}},
          Cas{u"ß", {0, 0, 0, 0, 0, 1, 0, 0, 0}}, Cas{u"œ", {0, 0, 0, 1, 0, 0, 0, 0, 0}},
          Cas{u"é", {0, 0, 0, 0, 1, 0, 0, 0, 0}}, Cas{u"\u4e2d", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
          // A with a combining macron is the letter Ā, as if typed in one piece: no code.
          Cas{u"A\u0304", {0, 0, 0, 0, 0, 0, 0, 0, 0}}}) {
        EXPECT_EQ(GrilleKarmique(QString::fromUtf16(c.texte), QString(), 1, 1, 2000).GrilleKarmique,
                  c.grille)
            << QString::fromUtf16(c.texte).toStdString();
    }
}

TEST(CorGrilleKarmique, ToutesLesValeursPresentes) {
    const CorGrilleKarmique g = GrilleKarmique(u"ABCDEFGHI"_qs, QString(), 1, 1, 2000);
    for (const QString& ap : g.AnneesPerso) EXPECT_FALSE(ap.endsWith(u'K')) << ap.toStdString();
}

}  // namespace
}  // namespace zel
