/*
 * Checks the name analysis of the numerology core. AnalyseNomComplete and AnalyseNom turn a Person
 * built by FairePersonne into a BilanNom holding letter sums, totals per field, counts by value, a
 * type-by-plane grid, and the first and last vowels and consonants. Initiales gives the initials
 * with their sum. The expected numbers follow the letter values listed in LettresTest, so a change
 * to those tables moves these cases too.
 */
#include <gtest/gtest.h>

#include "Personnes.h"
#include "core/BilanNom.h"

namespace zel {
namespace {

TEST(BilanNom, JeanDupont) {
    // DUPONT is D4 U3 P7 O6 N5 T2 = 27 and JEAN is J1 E5 A1 N5 = 12, so the totals are sums of
    // letter values, not letter counts: 39 in all, the vowels U, O, E, A make 15 and the
    // consonants 24.
    const BilanNom b = AnalyseNomComplete(FairePersonne(u"DUPONT"_qs, {u"Jean"_qs}, 15, 3, 1984));
    EXPECT_EQ(b.totalLettres, 39);
    EXPECT_EQ(b.totalVoyelles, 15);
    EXPECT_EQ(b.totalConsonnes, 24);
    EXPECT_EQ(b.totalParChamp(0), 27);
    EXPECT_EQ(b.totalParChamp(1), 12);
    EXPECT_EQ(b.voyellesParChamp(0), 9);
    EXPECT_EQ(b.consonnesParChamp(1), 6);
    // Index 0 is unused and entry v counts the letters of value v. J and A give 2 at index 1, N,
    // E, N give 3 at index 5, and no letter has 8 or 9.
    EXPECT_EQ(b.inclusion, (std::array<int, 10>{0, 2, 1, 1, 1, 3, 1, 1, 0, 0}));
    // Rows: creative, hesitant, determined, all; columns: mental, physical, emotional,
    // intuitive, all.
    const int plans[4][5] = {{1, 1, 1, 0, 3}, {4, 0, 1, 1, 6}, {0, 1, 0, 0, 1}, {5, 2, 2, 1, 10}};
    // Both indices start at 1. Row 4 and column 5 hold the totals, so plans[4][5] is the number of
    // letters, 10 here.
    for (size_t t = 1; t <= 4; ++t) {
        for (size_t p = 1; p <= 5; ++p) EXPECT_EQ(b.plans[t][p], plans[t - 1][p - 1]) << t << p;
    }
    EXPECT_EQ(b.premiereVoyelleNom.valeur, 3);
    EXPECT_EQ(b.premiereVoyelleNom.lettre, u"U"_qs);
    EXPECT_EQ(b.derniereVoyelleNom.valeur, 6);
    EXPECT_EQ(b.derniereVoyelleNom.lettre, u"O"_qs);
    EXPECT_EQ(b.premiereVoyellePrenom.valeur, 5);
    EXPECT_EQ(b.premiereVoyellePrenom.lettre, u"E"_qs);
    // J opens the first name and T closes the surname, which gives the pair JT. The initials put
    // the first name before the surname: J1 + D4 = 5.
    EXPECT_EQ(b.premiereConsonnePrenom, 1);
    EXPECT_EQ(b.derniereConsonneNom, 2);
    EXPECT_EQ(b.lettresConsonnes, u"JT"_qs);
    EXPECT_EQ(b.initiales, u"JD"_qs);
    EXPECT_EQ(b.totalInitiales, 5);
    // A value is missing when no letter has it. 0 and 10 lie outside 1 to 9 and are not reported
    // as missing.
    EXPECT_TRUE(NombreManquant(b, 8));
    EXPECT_TRUE(NombreManquant(b, 9));
    EXPECT_FALSE(NombreManquant(b, 5));
    EXPECT_FALSE(NombreManquant(b, 0));
    EXPECT_FALSE(NombreManquant(b, 10));
}

TEST(BilanNom, LettresNoteesAuDepart) {
    const BilanNom b = AnalyseNom(FairePersonne(u"BRRR"_qs, {u"J"_qs}, 1, 1, 2000));
    // BRRR has no vowel. The first surname vowel keeps an empty letter, while the last surname
    // vowel and the first vowel of the first name hold a single space. An empty Person still gives
    // two spaces as its consonant pair.
    EXPECT_EQ(b.premiereVoyelleNom.valeur, 0);
    EXPECT_EQ(b.premiereVoyelleNom.lettre, QString());
    EXPECT_EQ(b.derniereVoyelleNom.lettre, u" "_qs);
    EXPECT_EQ(b.premiereVoyellePrenom.lettre, u" "_qs);
    EXPECT_EQ(b.lettresConsonnes, u"JR"_qs);
    const BilanNom vide = AnalyseNom(Person());
    EXPECT_EQ(vide.lettresConsonnes, u"  "_qs);
    EXPECT_EQ(vide.totalLettres, 0);
}

TEST(BilanNom, VoyellesParticulieres) {
    // Y is a vowel; a single vowel is both the first and the last.
    const BilanNom b = AnalyseNom(FairePersonne(u"BRUN"_qs, {u"Yves"_qs}, 1, 1, 2000));
    // Y counts as a vowel of value 7, so the first consonant of Yves is V, value 4.
    EXPECT_EQ(b.premiereVoyellePrenom.valeur, 7);
    EXPECT_EQ(b.premiereVoyellePrenom.lettre, u"Y"_qs);
    EXPECT_EQ(b.premiereConsonnePrenom, 4);  // V
    EXPECT_EQ(b.premiereVoyelleNom.lettre, u"U"_qs);
    EXPECT_EQ(b.derniereVoyelleNom.lettre, u"U"_qs);
    EXPECT_EQ(b.lettresConsonnes, u"VN"_qs);
}

TEST(BilanNom, ChampsLusSelonLeType) {
    const QStringList prenoms = {u"Jean"_qs, u"Paul"_qs, u"Marie"_qs};
    struct Cas {
        int type;
        int totalLettres;
    };
    // DUPONT 27, JEAN 12, PAUL 14, MARIE 28.
    for (const Cas& c : {Cas{0, 39}, Cas{2, 39}, Cas{-1, 27}, Cas{3, 81}, Cas{7, 39}}) {
        // Kind -1 reads only the surname. Kind 3 adds every first name: 27 + 12 + 14 + 28 = 81.
        // Kinds 0, 2 and 7 read the surname and only the first first name.
        const BilanNom b = AnalyseNom(FairePersonne(u"Dupont"_qs, prenoms, 1, 1, 2000, c.type));
        EXPECT_EQ(b.totalLettres, c.totalLettres) << c.type;
        EXPECT_EQ(b.totalParChamp(1), c.type == -1 ? 0 : 12) << c.type;
        EXPECT_EQ(b.totalParChamp(2), c.type == 3 ? 14 : 0) << c.type;
    }
}

TEST(BilanNom, AccentsEtSeparateurs) {
    const BilanNom a = AnalyseNom(FairePersonne(u"Lefèvre-d'Arc"_qs, {u"Élodie"_qs}, 1, 1, 2000));
    const BilanNom b = AnalyseNom(FairePersonne(u"LEFEVRE DARC"_qs, {u"ELODIE"_qs}, 1, 1, 2000));
    // Accents, the hyphen, the apostrophe and the space leave every sum, count and grid unchanged.
    EXPECT_EQ(a.totalLettres, b.totalLettres);
    EXPECT_EQ(a.inclusion, b.inclusion);
    EXPECT_EQ(a.plans, b.plans);
    EXPECT_EQ(a.lettresConsonnes, b.lettresConsonnes);
}

TEST(BilanNom, Initiales) {
    struct Cas {
        QString nom;
        QString prenom;
        int type;
        QString initiales;
        int total;
    };
    // First names come before the surname, and a hyphen splits words like a space. A leading digit
    // stays in the text but adds nothing, so 1G totals only G7. With kind -1 the first name is
    // skipped: S1 + G7 = 8.
    const Cas cas[] = {
        {u"DUPONT"_qs, u"Jean Pierre"_qs, 0, u"JPD"_qs, 12},
        {u"Dupont"_qs, u"Jean-Pierre"_qs, 0, u"JPD"_qs, 12},
        {u"DUPONT"_qs, QString(), 0, u"D"_qs, 4},
        {u"Société Générale"_qs, u"Jean"_qs, -1, u"SG"_qs, 8},
        {u"d'Arc 2"_qs, u"Émile"_qs, 0, u"ED"_qs, 9},
        {u"1er Groupe"_qs, QString(), -1, u"1G"_qs, 7},
        // A leading character outside the basic plane stays whole (both code units).
        {u"\U0001F600 Groupe"_qs, QString(), -1, u"\U0001F600G"_qs, 7},
    };
    for (const Cas& c : cas) {
        const ResultatInitiales r = Initiales(FairePersonne(c.nom, {c.prenom}, 1, 1, 2000, c.type));
        EXPECT_EQ(r.initiales, c.initiales) << c.nom.toStdString();
        EXPECT_EQ(r.totalInitiales, c.total) << c.nom.toStdString();
    }
    // A Person with no name gives no initials at all.
    EXPECT_EQ(Initiales(Person()).initiales, QString());
}

}  // namespace
}  // namespace zel
