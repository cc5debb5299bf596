#include <gtest/gtest.h>

#include "Personnes.h"
#include "core/NombresNaissance.h"

namespace zel {
namespace {

struct CasChemin {
    int jour, mois, annee;
    int nombre;
    long long sommeRetenue, autreReduite;
};

TEST(NombresNaissance, CheminDeVie) {
    const CasChemin cas[] = {
        {15, 3, 1984, 4, 15031984, 4},  // tie: the digits win
        {29, 11, 1975, 8, 29111975, 8},
        {6, 1, 1975, 11, 6011975, 20},  // the master from the digits
        {8, 1, 1975, 22, 1984, 31},     // the master from the sum
        {0, 0, 0, 0, 0, 0},
        // A day read from a damaged file: the digits take eleven figures.
        {32767, 12, 2000, 3, 32767122000, 30},
        // Both ways negative: the sum wins and the digits stay as they are.
        {-3000, 1, 1, -2998, -2998, -2999989999},
    };
    for (const auto& c : cas) {
        const CheminVie r = CheminDeVie(FairePersonne(u"X"_qs, {}, c.jour, c.mois, c.annee));
        EXPECT_EQ(r.nombre, c.nombre) << c.jour << "/" << c.mois << "/" << c.annee;
        EXPECT_EQ(r.sommeRetenue, c.sommeRetenue) << c.jour;
        EXPECT_EQ(r.autreReduite, c.autreReduite) << c.jour;
    }
}

TEST(NombresNaissance, AgesCycles) {
    // Life path → end of cycles 1, 2, end of realisations 1, 2, 3.
    const std::pair<int, std::array<int, 5>> cas[] = {
        {1, {27, 54, 35, 44, 53}}, {2, {26, 53, 34, 43, 52}}, {11, {26, 53, 34, 43, 52}},
        {3, {25, 52, 33, 42, 51}}, {4, {24, 60, 32, 41, 50}}, {22, {24, 60, 32, 41, 50}},
        {5, {32, 59, 31, 40, 49}}, {6, {31, 58, 30, 39, 48}}, {7, {30, 57, 29, 38, 47}},
        {8, {29, 56, 28, 37, 46}}, {9, {28, 55, 27, 36, 45}},
    };
    for (const auto& [chemin, ages] : cas) {
        const auto a = AgesCycles(chemin);
        ASSERT_TRUE(a) << chemin;
        EXPECT_EQ((std::array<int, 5>{a->finCycle1, a->finCycle2, a->finRealisation1,
                                      a->finRealisation2, a->finRealisation3}),
                  ages)
            << chemin;
    }
    for (int autre : {0, -4, 10, 12, 33}) EXPECT_FALSE(AgesCycles(autre)) << autre;
}

TEST(NombresNaissance, PyramidesDeLaDate) {
    const Person p = FairePersonne(u"DUPONT"_qs, {u"Jean"_qs}, 15, 3, 1984);
    EXPECT_EQ(CyclesDeVie(p), (std::array<int, 3>{3, 6, 4}));
    EXPECT_EQ(DefisDate(p), (std::array<int, 3>{3, 2, 1}));
    EXPECT_EQ(RealisationsDate(p), (std::array<int, 4>{9, 1, 1, 7}));
    EXPECT_EQ(EssenceTotale(p), 18);
    // Only the third and fourth realisations keep a master number.
    const Person q = FairePersonne(u"X"_qs, {}, 29, 2, 1991);  // 31→4, 2020→4, 8, 1993→22
    EXPECT_EQ(RealisationsDate(q), (std::array<int, 4>{4, 4, 8, 22}));
    EXPECT_EQ(EssenceTotale(q), 11);  // 38 → 11 is kept under 22
}

TEST(NombresNaissance, NombresDuNomJeanDupont) {
    const Person p = FairePersonne(u"DUPONT"_qs, {u"Jean"_qs}, 15, 3, 1984);
    const BilanNom b = AnalyseNomComplete(p);
    const NombresNom n = CalculerNombresNom(p, b, CheminDeVie(p).nombre);
    EXPECT_EQ(n.hereditaire, 9);
    EXPECT_EQ(n.actif, 3);
    EXPECT_EQ(n.expression, 3);
    EXPECT_EQ(n.intime, 6);
    EXPECT_EQ(n.realisation, 6);
    EXPECT_EQ(n.initiales, 5);
    EXPECT_EQ(n.cosmique, 16);  // 9 + 3 + 4
    const DefisNom d = CalculerDefisNom(p, b);
    EXPECT_EQ(d.voyelles, 1);
    EXPECT_EQ(d.consonnes, 1);
    EXPECT_EQ(d.expression, 2);
}

TEST(NombresNaissance, NombreCosmique) {
    BilanNom b;
    b.champ(0).total = 38;                // 2
    b.champ(1).total = 29;                // 2
    EXPECT_EQ(NombreCosmique(b, 11), 6);  // 11 counts 2
    EXPECT_EQ(NombreCosmique(b, 22), 8);  // 22 counts 4
    b.champ(0).total = 9;
    b.champ(1).total = 9;
    EXPECT_EQ(NombreCosmique(b, 9), 9);  // 27 → 9
    b.champ(1).total = 4;
    EXPECT_EQ(NombreCosmique(b, 9), 22);  // 22 stays
}

TEST(NombresNaissance, DefisDuNomSelonLesLettres) {
    // First name without a vowel: only the consonant challenge.
    const Person initiale = FairePersonne(u"DUPONT"_qs, {u"J"_qs}, 1, 1, 2000);
    DefisNom d = CalculerDefisNom(initiale, AnalyseNom(initiale));
    EXPECT_FALSE(d.voyelles);
    EXPECT_EQ(d.consonnes, 1);
    EXPECT_FALSE(d.expression);
    // The simplified kind shows no challenge of the name.
    const Person simple = FairePersonne(u"DUPONT"_qs, {u"Jean"_qs}, 1, 1, 2000, 2);
    d = CalculerDefisNom(simple, AnalyseNom(simple));
    EXPECT_FALSE(d.voyelles || d.consonnes || d.expression);
    // A legal person has no first name.
    const Person societe = FairePersonne(u"ACME"_qs, {u"Jean"_qs}, 1, 1, 2000, -1);
    d = CalculerDefisNom(societe, AnalyseNom(societe));
    EXPECT_FALSE(d.voyelles || d.consonnes || d.expression);
    // The expression challenge is reduced: I(9)-A(1) and K(2)-Z(8) give 8 + 6 = 14 → 5.
    const Person grand = FairePersonne(u"ZA"_qs, {u"Ik"_qs}, 1, 1, 2000);
    d = CalculerDefisNom(grand, AnalyseNom(grand));
    EXPECT_EQ(d.voyelles, 8);
    EXPECT_EQ(d.consonnes, 6);
    EXPECT_EQ(d.expression, 5);
}

TEST(NombresNaissance, PremieresVoyellesDuTypeSimplifie) {
    const Person simple = FairePersonne(u"DUPONT"_qs, {u"Yves"_qs}, 1, 1, 2000, 2);
    PremieresVoyelles v = CalculerPremieresVoyelles(simple, AnalyseNom(simple));
    EXPECT_EQ(v.prenom, 7);
    EXPECT_EQ(v.nom, 3);
    const Person sansVoyelle = FairePersonne(u"BRRR"_qs, {u"Yves"_qs}, 1, 1, 2000, 2);
    v = CalculerPremieresVoyelles(sansVoyelle, AnalyseNom(sansVoyelle));
    EXPECT_FALSE(v.nom);
    // The other kinds show the challenges instead.
    const Person complet = FairePersonne(u"DUPONT"_qs, {u"Yves"_qs}, 1, 1, 2000);
    v = CalculerPremieresVoyelles(complet, AnalyseNom(complet));
    EXPECT_FALSE(v.prenom || v.nom);
}

TEST(NombresNaissance, PersonneMorale) {
    const Person p = FairePersonne(u"ACME"_qs, {u"Jean"_qs}, 15, 3, 1984, -1);
    const BilanNom b = AnalyseNomComplete(p);
    const NombresNom n = CalculerNombresNom(p, b, CheminDeVie(p).nombre);
    EXPECT_FALSE(n.hereditaire || n.actif || n.initiales);
    EXPECT_EQ(n.expression, 4);   // A1 C3 M4 E5 = 13
    EXPECT_EQ(n.intime, 6);       // A + E
    EXPECT_EQ(n.realisation, 7);  // C + M
    EXPECT_EQ(n.cosmique, 8);     // 4 + 0 + 4
}

}  // namespace
}  // namespace zel
