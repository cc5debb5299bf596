// Request lists of the second method's interpretation documents, worked out by hand.
#include <gtest/gtest.h>

#include "interpretation/requetes/ListesSecondeMethode.h"

namespace zel {
namespace {

Person Personne(const QString& nom, const QString& prenom, int annee, int prevision) {
    Person p;
    p.effacerNoms();
    p.definirNom(0, nom);
    p.definirNom(1, prenom);
    p.JourNaissance = 15;
    p.MoisNaissance = 3;
    p.AnneeNaissance = static_cast<int16_t>(annee);
    p.JourPrevision = 1;
    p.MoisPrevision = 1;
    p.AnneePrevision = static_cast<int16_t>(prevision);
    return p;
}

QStringList Cles(const ListesRequetes& l, int liste) {
    QStringList c;
    for (const Requete& r : l.listes[static_cast<size_t>(liste)]) {
        EXPECT_EQ(r.fichier, u"CorTxtFR.Rtf"_qs);
        c << r.cle;
    }
    return c;
}

std::array<bool, NombreListes> Etudes(bool natal, bool prevision) {
    std::array<bool, NombreListes> e{};
    e[TextesPersonnalite] = natal;
    e[TextesAnnee] = prevision;
    return e;
}

// Jean Dupont, 15 March 1984: life path 4, intimate 6, realisation 6, expression 3; the letters
// of DUPONT and JEAN give every value but 8 and 9. In 2026 he lives his 43rd year, personal
// year 15 + 3 + 2026 = 2044 → 1.
TEST(ListesSecondeMethode, NatalEtPrevisionReunis) {
    Person p = Personne(u"DUPONT"_qs, u"Jean"_qs, 1984, 2026);
    p.definirNom(2, u"Hugo"_qs);  // other first names never count in the karmic grid
    EntreeMethode2 entree;
    entree.colTRT = QStringList(100, u"   I"_qs);
    entree.colTRT[42] = u"  XI"_qs;
    CorGrilleKarmique grille;
    const ListesRequetes l =
        ConstruireListesSecondeMethode(Etudes(true, true), p, entree, {}, &grille);

    EXPECT_EQ(l.etatTitre, TitreNatalPrevision);
    EXPECT_EQ(p.TypeSaisie, SaisieSimplifiee);
    EXPECT_EQ(Cles(l, 0), (QStringList{u"NUMERO INTRO"_qs,
                                       u"CV INTRO"_qs,
                                       u"CV04"_qs,
                                       u"SEP"_qs,
                                       u"NB INTIM INTRO"_qs,
                                       u"NB INTIM 06"_qs,
                                       u"SEP"_qs,
                                       u"NB REAL INTRO"_qs,
                                       u"NB REAL 06"_qs,
                                       u"SEP"_qs,
                                       u"NB EXPR INTRO"_qs,
                                       u"NB EXPR 03"_qs,
                                       u"SEP"_qs,
                                       u"KARMA INTRO"_qs,
                                       u"KARMA 8"_qs,
                                       u"KARMA 9"_qs,
                                       u"SEP"_qs,
                                       u"JOUR INTRO"_qs,
                                       u"JOUR 15"_qs,
                                       u"SEP<CR>"_qs,
                                       u"AP0 INTRO"_qs}));
    QStringList prevision = {u"PREV INTRO|B1|2026"_qs, u"AP1 INTRO"_qs};
    for (int m = 1; m <= 12; ++m)
        prevision << u"AP1 "_qs + QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
    prevision << u"SEP"_qs << u"TRANSITS INTRO"_qs << u"TAP 1 XI"_qs;
    EXPECT_EQ(Cles(l, 2), prevision);
    EXPECT_EQ(l.nombreRequetes, 21 + 17);
    ASSERT_EQ(grille.AnneesPerso.size(), 100);
    EXPECT_EQ(grille.AnneesPerso[42], u"1"_qs);
}

TEST(ListesSecondeMethode, CasLimites) {
    EntreeMethode2 entree;
    entree.colTRT = QStringList(100, u"  IV"_qs);

    // Every value present in the family name and the usual first name: one request.
    Person p = Personne(u"ABCDEFG"_qs, u"Hi"_qs, 1984, 1984);
    ListesRequetes l = ConstruireListesSecondeMethode(Etudes(true, false), p, entree);
    EXPECT_TRUE(Cles(l, 0).contains(u"KARMA 0"_qs));
    EXPECT_FALSE(Cles(l, 0).contains(u"KARMA 8"_qs));
    EXPECT_EQ(l.etatTitre, TitreNatal);

    // The year of birth is the first year of life: 15 + 3 + 1984 = 2002 → 4.
    l = ConstruireListesSecondeMethode(Etudes(false, true), p, entree);
    EXPECT_EQ(Cles(l, 0), QStringList{u"AP0 INTRO"_qs});
    EXPECT_EQ(Cles(l, 2).value(1), u"AP4 INTRO"_qs);
    EXPECT_EQ(Cles(l, 2).last(), u"TAP 4 IV"_qs);
    EXPECT_EQ(l.etatTitre, TitrePrevision);

    // A forecast before the birth: the opening of the forecast only.
    Person avant = Personne(u"DUPONT"_qs, u"Jean"_qs, 1984, 1980);
    l = ConstruireListesSecondeMethode(Etudes(false, true), avant, entree);
    EXPECT_TRUE(Cles(l, 0).isEmpty());
    EXPECT_EQ(Cles(l, 2), QStringList{u"PREV INTRO|B1|1980"_qs});

    // "Tous": every first name counts in the numbers, kind 3.
    Person tous = Personne(u"DUPONT"_qs, u"Jean"_qs, 1984, 2026);
    tous.definirNom(2, u"Paul"_qs);
    entree.tousPrenoms = true;
    l = ConstruireListesSecondeMethode(Etudes(true, false), tous, entree);
    EXPECT_EQ(tous.TypeSaisie, SaisieTousPrenoms);
    // PAUL adds 7 + 1 + 3 + 3 = 14 to the 39 of JEAN DUPONT: 53 → 8.
    EXPECT_TRUE(Cles(l, 0).contains(u"NB EXPR 08"_qs)) << Cles(l, 0).join(u',').toStdString();
}

}  // namespace
}  // namespace zel
