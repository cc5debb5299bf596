/*
 * Checks the letter tables of the core one letter at a time, then the name sums built on them.
 * ValeurLettre, EstVoyelle, PlanLettre and TypeLettre read a single uppercase letter, while
 * SommeLettres and LettresSeules first bring a typed name to plain uppercase letters.
 */
#include <gtest/gtest.h>

#include "core/Lettres.h"

namespace zel {
namespace {

// One row of the expected tables: the letter, its value from 1 to 9, whether it is a vowel, its
// plane and its type.
struct CasLettre {
    char lettre;
    int valeur;
    bool voyelle;
    int plan;
    int type;
};

// The whole alphabet: value, vowel, plane (1 Men. 2 Phy. 3 Emo. 4 Int.), type (1 Cré. 2 Hés. 3
// Dét.).
const CasLettre Alphabet[] = {
    {'A', 1, true, 1, 1},  {'B', 2, false, 3, 2}, {'C', 3, false, 4, 3}, {'D', 4, false, 2, 3},
    {'E', 5, true, 2, 1},  {'F', 6, false, 4, 2}, {'G', 7, false, 1, 3}, {'H', 8, false, 1, 2},
    {'I', 9, true, 3, 1},  {'J', 1, false, 1, 2}, {'K', 2, false, 4, 1}, {'L', 3, false, 1, 3},
    {'M', 4, false, 2, 3}, {'N', 5, false, 1, 2}, {'O', 6, true, 3, 1},  {'P', 7, false, 1, 2},
    {'Q', 8, false, 4, 2}, {'R', 9, false, 3, 1}, {'S', 1, false, 3, 2}, {'T', 2, false, 3, 2},
    {'U', 3, true, 4, 2},  {'V', 4, false, 4, 3}, {'W', 5, false, 2, 2}, {'X', 6, false, 3, 2},
    {'Y', 7, true, 4, 2},  {'Z', 8, false, 3, 1},
};

TEST(Lettres, TablesDeLAlphabet) {
    int rang = 0;
    for (const auto& c : Alphabet) {
        ++rang;
        const QChar l = QLatin1Char(c.lettre);
        EXPECT_EQ(ValeurLettre(l, false), c.valeur) << c.lettre;
        // With true the value is the rank in the alphabet, 1 to 26, so Z gives 26 where its cyclic
        // value is 8.
        EXPECT_EQ(ValeurLettre(l, true), rang) << c.lettre;
        EXPECT_EQ(EstVoyelle(l), c.voyelle) << c.lettre;
        EXPECT_EQ(PlanLettre(l), c.plan) << c.lettre;
        EXPECT_EQ(TypeLettre(l), c.type) << c.lettre;
    }
}

TEST(Lettres, HorsAlphabetNeCompteRien) {
    // A lowercase letter, a space, a digit, punctuation and letters outside A to Z all read as 0
    // in every table; only the summing functions fold case and accents.
    for (QChar c : u"a 1'*-\u0152\u00DF\u00C9"_qs) {
        EXPECT_EQ(ValeurLettre(c, false), 0);
        EXPECT_FALSE(EstVoyelle(c));
        EXPECT_EQ(PlanLettre(c), 0);
        EXPECT_EQ(TypeLettre(c), 0);
    }
}

TEST(Lettres, SommesDesNomsTelsQueTapes) {
    EXPECT_EQ(SommeLettres(u"ÉLODIE"_qs), SommeLettres(u"Elodie"_qs));
    EXPECT_EQ(SommeLettres(u"Jean-Pierre"_qs), SommeLettres(u"JEAN PIERRE"_qs));
    EXPECT_EQ(SommeLettres(u"D'ARC"_qs), SommeLettres(u"DARC"_qs));
    // Digits and a leading letter outside A to Z are dropped rather than read, so they add nothing
    // to the sum.
    EXPECT_EQ(SommeLettres(u"LOUIS 14"_qs), SommeLettres(u"LOUIS"_qs));
    EXPECT_EQ(SommeLettres(u"\u0152DIPE"_qs), SommeLettres(u"DIPE"_qs));
    EXPECT_EQ(SommeLettres(u"DUPONT"_qs), 27);
    // Spaces, hyphens and apostrophes are removed, and accents and case are folded.
    EXPECT_EQ(LettresSeules(u" Jean-Élie d'Arc "_qs), u"JEANELIEDARC"_qs);
}

}  // namespace
}  // namespace zel
