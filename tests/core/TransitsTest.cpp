#include <gtest/gtest.h>

#include "Personnes.h"
#include "core/Transits.h"

namespace zel {
namespace {

TEST(Transits, JeanDupont) {
    const auto t = TransitsLettres(FairePersonne(u"DUPONT"_qs, {u"Jean"_qs}, 15, 3, 1984));
    // J lasts 1 year, E 5, A 1, N 5; D lasts 4 years, U 3, P 7, O 6, N 5, T 2.
    const std::pair<int, const char*> annees[] = {
        {1, "J  D"},  {2, "E  D"},  {4, "E  D"},  {5, "E  U"},  {6, "E  U"},
        {7, "A  U"},  {8, "N  P"},  {12, "N  P"}, {13, "J  P"}, {14, "E  P"},
        {15, "E  O"}, {25, "J  N"}, {26, "E  T"},
    };
    for (const auto& [n, texte] : annees) EXPECT_EQ(t[n - 1], QString::fromLatin1(texte)) << n;
    // The whole cycle of the family name lasts 27 years: year 28 starts again on D.
    EXPECT_EQ(t[27].back(), u'D');
}

TEST(Transits, PrenomsSecondairesEtChampsVides) {
    // Fields run side by side: first name, blank, other first names, blank, family name.
    auto t = TransitsLettres(
        FairePersonne(u"Ba"_qs, {u"Jean"_qs, u"Al"_qs, u"-"_qs, u"Lu"_qs}, 1, 1, 2000));
    EXPECT_EQ(t[0], u"J AL B"_qs);
    EXPECT_EQ(t[1], u"E LL B"_qs);
    EXPECT_EQ(t[2], u"E LL A"_qs);
    EXPECT_EQ(t[3], u"E LU B"_qs);
    // Without a first name the blank after it is not written.
    t = TransitsLettres(FairePersonne(u"Ba"_qs, {QString(), u"Al"_qs}, 1, 1, 2000));
    EXPECT_EQ(t[0], u"A B"_qs);
    // Without any letter every year is empty.
    t = TransitsLettres(FairePersonne(u"123"_qs, {u"'"_qs}, 1, 1, 2000));
    for (const QString& annee : t) EXPECT_TRUE(annee.isEmpty());
}

TEST(Transits, SelonLeType) {
    const QStringList prenoms = {u"Jean"_qs, u"Paul"_qs};
    // The simplified kind: one letter a year, first name then family name, again and again.
    auto t = TransitsLettres(FairePersonne(u"Dupont"_qs, prenoms, 1, 1, 2000, 2));
    const QString suite = u"JEANDUPONT"_qs;
    for (int n = 1; n <= AnneesDeTransit; ++n)
        EXPECT_EQ(t[n - 1], QString(suite[(n - 1) % 10])) << n;
    // Twelve letters: year 13 shows the first one again.
    t = TransitsLettres(FairePersonne(u"Abcdefg"_qs, {u"Hijkl"_qs}, 1, 1, 2000, 2));
    EXPECT_EQ(t[12], u"H"_qs);
    EXPECT_EQ(t[11], u"G"_qs);
    // A legal person and every other kind read the family name alone.
    for (int type : {-1, 3, 5}) {
        t = TransitsLettres(FairePersonne(u"Dupont"_qs, prenoms, 1, 1, 2000, type));
        EXPECT_EQ(t[0], u" D"_qs) << type;
        EXPECT_EQ(t[4], u" U"_qs) << type;
    }
}

TEST(Transits, EssenceDesLettres) {
    EXPECT_EQ(EssenceLettres(u"J  D"_qs, false), 5);
    EXPECT_EQ(EssenceLettres(u"J  D"_qs, true), 14);
    EXPECT_EQ(EssenceLettres(QString(), false), 0);
}

}  // namespace
}  // namespace zel
