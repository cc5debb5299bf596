/*
 * Checks the chart computation against worked examples by building a CorSaisieCharte with Saisie,
 * passing it to Calculer and comparing the fields of the CorCharte it returns. The first tests pin
 * down the digit reductions and name folding the chart is built from. Later tests feed names and
 * dates chosen so that one sum lands on 11, 22 or 29, or so that a name is empty, blank,
 * punctuated, decomposed or holds a character outside the basic plane. The last two tests cover
 * refused dates and years of up to eighteen digits.
 */
#include <gtest/gtest.h>

#include <QVariant>

#include "second_method/calcul/CorCharte.h"

namespace zel {
namespace {

// Builds an input from text fields as typed; autres fills the slots from NomP1 onward in order,
// and its default of five empty strings leaves those slots empty.
CorSaisieCharte Saisie(const QString& nom, const QString& pu, const QString& jour,
                       const QString& mois, const QString& annee,
                       std::array<QString, 5> autres = {}) {
    CorSaisieCharte s;
    s.noms[NomN] = nom;
    s.noms[NomPU] = pu;
    // The slots NomP1 + 0 to NomP1 + 4 must be consecutive indices in noms for this loop to reach
    // every other first name.
    for (size_t i = 0; i < autres.size(); ++i) s.noms[NomP1 + i] = autres[i];
    s.jour = jour;
    s.mois = mois;
    s.annee = annee;
    return s;
}

// The second column is a reduction to one digit, the third keeps 11: 29 gives 2 + 9 = 11, which
// fnre reduces to 2 and ReduireGardant11 keeps; 1997 gives 26 then 8 in both.
TEST(CorReductions, fnreEtReductionGardant11) {
    struct Cas {
        qint64 n, fnre, garde11;
    };
    // 29 and 38 both sum to 11; 22 is not kept; 299 sums to 20.
    for (const Cas& c :
         {Cas{0, 0, 0}, Cas{7, 7, 7}, Cas{9, 9, 9}, Cas{11, 2, 2}, Cas{18, 9, 9}, Cas{22, 4, 4},
          Cas{29, 2, 11}, Cas{38, 2, 11}, Cas{299, 2, 2}, Cas{1997, 8, 8}, Cas{-3, -3, 3}}) {
        // A negative input stays as it is for fnre but comes out positive when 11 is kept: -3
        // gives 3.
        EXPECT_EQ(fnre(c.n), c.fnre) << c.n;
        EXPECT_EQ(ReduireGardant11(c.n), c.garde11) << c.n;
    }
    // Zero prints as an empty string, other values as plain digits.
    EXPECT_EQ(ValeurToStr(0), QString());
    EXPECT_EQ(ValeurToStr(12), u"12"_qs);
    // FormeStr pads to two characters, so a sign takes the place of the blank: " 7" but "-3".
    EXPECT_EQ(FormeStr(7), u" 7"_qs);
    EXPECT_EQ(FormeStr(0), u" 0"_qs);
    EXPECT_EQ(FormeStr(-3), u"-3"_qs);
}

// Accented Latin letters fold to their bare capital one for one, while œ and æ keep their ligature
// in capitals and non-letters pass through.
TEST(CorReductions, PliageGardeLaPlaceDeChaqueCaractere) {
    EXPECT_EQ(PlierNom(u"élodie"_qs), u"ELODIE"_qs);
    EXPECT_EQ(PlierNom(u" Jean-Pierre "_qs), u" JEAN-PIERRE "_qs);
    EXPECT_EQ(PlierNom(u"d'Artagnan"_qs), u"D'ARTAGNAN"_qs);
    EXPECT_EQ(PlierNom(u"çñÿŸœæ"_qs), u"CNYYŒÆ"_qs);
    EXPECT_EQ(PlierNom(u"A1{_"_qs), u"A1{_"_qs);
    // A letter followed by a combining accent folds to a single capital: seven UTF-16 units give
    // six.
    EXPECT_EQ(PlierNom(u"e\u0301lodie"_qs), u"ELODIE"_qs);
}

TEST(CorReductions, SaisieMetLesSeulesLettresEnMajuscules) {
    // Only letters change case and keep their accents; digits, punctuation, blanks and µ are left
    // as typed.
    EXPECT_EQ(SaisieEnMajuscules(u"élodie ÿ-j'{_9 µ"_qs), u"ÉLODIE Ÿ-J'{_9 µ"_qs);
}

// The worked chart: DUPONT, JEAN, born 15 July 1975.
TEST(CorCharte, ExempleDupontJean) {
    // Letter values read from the expected digit strings: U 3 and O 6 give "36" and 9; D 4, P 7, N
    // 5, T 2 give "4752" and 18; in JEAN, E 5 and A 1 give "51", J 1 and N 5 give "15".
    const CorCharte c = Calculer(Saisie(u"DUPONT"_qs, u"JEAN"_qs, u"15"_qs, u"7"_qs, u"1975"_qs));
    ASSERT_TRUE(c.reussi());

    struct Ligne {
        const char* nom;
        QVariant attendu;
        QVariant obtenu;
    };
    // The date sums traced: 15 + 7 + 1975 = 1997, whose digits add to 26 and then 8; 15 + 7 = 22
    // reduces to 4; the digits of 1975 add to 22. Intime is 9 + 6 = 15, realisation 18 + 6 = 24,
    // expression 15 + 24 = 39, then 12, then 3.
    const CorResultatNom& n = c.nom(NomN);
    const CorResultatNom& pu = c.nom(NomPU);
    const std::vector<Ligne> table = {
        {"StrVoyelleNom", u"UO"_qs, n.voyelles},
        {"StrConsNom", u"DPNT"_qs, n.consonnes},
        {"ValTotVoyelleNom", 9, n.totalVoyelles},
        {"ValTotConsNom", 18, n.totalConsonnes},
        {"ValTotVoyRedNom", 9, n.totalVoyellesRed},
        {"ValTotConsRedNom", 9, n.totalConsonnesRed},
        {"StrTotValVoyNom", u"36"_qs, n.chiffresVoyelles},
        {"StrTotValConsNom", u"4752"_qs, n.chiffresConsonnes},
        {"StrVoyPrenomU", u"EA"_qs, pu.voyelles},
        {"StrConsPrenomU", u"JN"_qs, pu.consonnes},
        {"ValTotVoyellePU", 6, pu.totalVoyelles},
        {"ValTotConsonnePU", 6, pu.totalConsonnes},
        {"ValTotVoyRedPU", 6, pu.totalVoyellesRed},
        {"ValTotConsRedPU", 6, pu.totalConsonnesRed},
        {"StrTotValVoyPU", u"51"_qs, pu.chiffresVoyelles},
        {"StrTotValConsPU", u"15"_qs, pu.chiffresConsonnes},
        {"EtatCivil", u"JEAN  DUPONT"_qs, c.EtatCivil},
        {"AutresPrénoms", QString(), c.AutresPrenoms},
        {"EtatCivilComplet", u"JEAN, DUPONT"_qs, c.EtatCivilComplet},
        {"TotalDate", 1997, c.TotalDate},
        {"ValSommeDatNRed", 26, c.ValSommeDatNRed},
        {"ValTotDatNRed", 8, c.ValTotDatNRed},
        {"TotalJM", 22, c.TotalJM},
        {"TotalRedJM", 4, c.TotalRedJM},
        {"TotalRedAA", 22, c.TotalRedAA},
        {"TotalRed2AA", 4, c.TotalRed2AA},
        {"CV", 8, c.CV},
        {"KhCV", u"K"_qs, c.KhCV},
        {"DetailsCV1", u"15+7+1975 = 26"_qs, c.DetailsCV1},
        {"DetailsCV2", u"15071975 = 35"_qs, c.DetailsCV2},
        {"NombreActif", 12, c.NombreActif},
        {"NombreActifRed", 3, c.NombreActifRed},
        {"NombreHéréditaire", 27, c.NombreHereditaire},
        {"NombreHéréditaireRed", 9, c.NombreHereditaireRed},
        {"NombreIntimeNonRed", 15, c.NombreIntimeNonRed},
        {"TotalNombreIntime", 15, c.TotalNombreIntime},
        {"NombreIntimeRed", 6, c.NombreIntimeRed},
        {"KhNI", QString(), c.KhNI},
        {"NombreRealisationNonRed", 24, c.NombreRealisationNonRed},
        {"SommeConsReduites", 15, c.SommeConsReduites},
        {"NombreRéaRed", 6, c.NombreReaRed},
        {"KhNREA", QString(), c.KhNREA},
        {"NombreExpressionNonRed", 39, c.NombreExpressionNonRed},
        {"SousNombreExp", 12, c.SousNombreExp},
        {"NombreExpression", 3, c.NombreExpression},
        {"KhNE", QString(), c.KhNE},
        {"StrInitialePu", u"J"_qs, c.StrInitialePu},
        {"ValInitialePU", 1, c.ValInitialePU},
        {"InitialeNom", u"D"_qs, c.InitialeNom},
        {"StrInitiales", u"J + D"_qs, c.StrInitiales},
        {"ValInitiales", 5, c.ValInitiales},
        {"PriVoyPU", u"E"_qs, c.PriVoyPU},
        {"ValPriVoyPU", 5, c.ValPriVoyPU},
        {"StrDerVoyNom", u"O"_qs, c.StrDerVoyNom},
        {"ValDerVoyNom", 6, c.ValDerVoyNom},
        {"DefIntime", 1, c.DefIntime},
        {"StrLettresDefIntime", u"E - O"_qs, c.StrLettresDefIntime},
        {"StrPriConsPU", u"J"_qs, c.StrPriConsPU},
        {"ValPriCONSPU", 1, c.ValPriCONSPU},
        {"StrDerConsNom", u"T"_qs, c.StrDerConsNom},
        {"ValDerConsNom", 2, c.ValDerConsNom},
        {"DefiRéa", 1, c.DefiRea},
        {"StrLettresDefiRea", u"J - T"_qs, c.StrLettresDefiRea},
        {"DéfiExp", 2, c.DefiExp},
        {"DéfiExpRed", 2, c.DefiExpRed},
        {"StrChiffresDefiExp", u"1 + 1"_qs, c.StrChiffresDefiExp},
        {"NCRO", 11, c.NCRO},
        {"NcroRed", 2, c.NcroRed},
        {"PreDefiMineur", 1, c.PreDefiMineur},
        {"DeuxDefiMineur", 2, c.DeuxDefiMineur},
        {"DefiMajeur", 1, c.DefiMajeur},
        {"StrDefiCV", u" 7 ,  6 ,  4"_qs, c.StrDefiCV},
        {"TotalElan", 15, c.TotalElan},
        {"TotElan", u" 9+ 6+ 0+ 0+ 0+ 0+ 0"_qs, c.TotElan},
        {"TotalElanRed", 6, c.TotalElanRed},
        {"KhElan", QString(), c.KhElan},
        {"TotauxRéduitsElan", 15, c.TotauxReduitsElan},
        {"TotauxElan", u" 9+ 6+ 0+ 0+ 0+ 0+ 0"_qs, c.TotauxElan},
        {"TotauxElanRed", 6, c.TotauxElanRed},
        {"TotalExpression", 39, c.TotalExpression},
        {"TotauxExpression", u" 27+ 12+ 0+ 0+ 0+ 0+ 0"_qs, c.TotauxExpression},
        {"TotauxExpressionRed", 3, c.TotauxExpressionRed},
        {"TotauxExpression2", u" 9+ 3+ 0+ 0+ 0+ 0+ 0"_qs, c.TotauxExpression2},
        {"TotalLettreExp2", 12, c.TotalLettreExp2},
        {"TotauxExpressionRed2", 3, c.TotauxExpressionRed2},
        {"TotalMoiIntime", 24, c.TotalMoiIntime},
        {"TotMoiIntime", u" 18+ 6+ 0+ 0+ 0+ 0+ 0"_qs, c.TotMoiIntime},
        {"TotalMoiIntimeRed", 6, c.TotalMoiIntimeRed},
        {"TotauxRéduitsMoiIntime", 15, c.TotauxReduitsMoiIntime},
        {"TotauxMoiIntime", u" 9+ 6+ 0+ 0+ 0+ 0+ 0"_qs, c.TotauxMoiIntime},
        {"TotauxMoiIntimeRed", 6, c.TotauxMoiIntimeRed},
    };
    // Text fields compare as strings; every other entry compares through toLongLong, so int
    // literals in the table match qint64 fields.
    for (const Ligne& l : table) {
        if (l.attendu.typeId() == QMetaType::QString) {
            EXPECT_EQ(l.obtenu.toString(), l.attendu.toString()) << l.nom;
        } else {
            EXPECT_EQ(l.obtenu.toLongLong(), l.attendu.toLongLong()) << l.nom;
        }
    }
    // Other first-name slots left empty must produce no vowels and zero totals.
    for (int i = NomP1; i < NombreNomsCor; ++i) {
        EXPECT_TRUE(c.nom(i).voyelles.isEmpty());
        EXPECT_EQ(c.nom(i).totalVoyelles + c.nom(i).totalConsonnes, 0);
    }
}

// Karmic marks come from the family name and usual first name only.
TEST(CorCharte, MarqueKarmiqueDeLaGrilleEuropeenne) {
    // HIPPOLYTE brings H, worth 8, as another first name.
    const CorCharte c = Calculer(
        Saisie(u"DUPONT"_qs, u"JEAN"_qs, u"15"_qs, u"7"_qs, u"1975"_qs, {u"HIPPOLYTE"_qs}));
    ASSERT_TRUE(c.reussi());
    // The European grid counts DUPONT JEAN alone, where no letter is worth 8 or 9, so its count
    // for 8 is 0 while the other grid sees the H.
    EXPECT_EQ(c.GrilleEU.valeur(8), 0);
    EXPECT_EQ(c.GrilleUS.valeur(8), 1);
    EXPECT_EQ(c.kharma(8), u"K"_qs);
    EXPECT_EQ(c.kharma(9, u" "_qs), u"K"_qs);
    // Values that do appear in DUPONT JEAN (1, 5), and 0, 10, 11 and 22, return the fallback text
    // instead of K.
    for (qint64 v : {0, 1, 5, 10, 11, 22}) EXPECT_EQ(c.kharma(v, u"x"_qs), u"x"_qs) << v;
}

// Names the typist may write in several ways count the same; the strings keep what was typed.
TEST(CorCharte, PonctuationEtBlancsNeComptentPas) {
    // Both spellings are expected to give the same letter values: apostrophes, hyphens, blanks and
    // case count for nothing.
    const CorCharte a =
        Calculer(Saisie(u"D'ARTAGNAN"_qs, u"JEAN-PIERRE"_qs, u"1"_qs, u"2"_qs, u"2000"_qs));
    const CorCharte b =
        Calculer(Saisie(u" DARTAGNAN"_qs, u"jean pierre"_qs, u"1"_qs, u"2"_qs, u"2000"_qs));
    ASSERT_TRUE(a.reussi() && b.reussi());
    EXPECT_EQ(a.GrilleUS, b.GrilleUS);
    EXPECT_EQ(a.NombreExpressionNonRed, b.NombreExpressionNonRed);
    EXPECT_EQ(a.TotalElan, b.TotalElan);
    // The consonant strings keep the separators as typed, so the two spellings differ only there.
    EXPECT_EQ(a.nom(NomPU).consonnes, u"JN-PRR"_qs);
    EXPECT_EQ(b.nom(NomPU).consonnes, u"JN PRR"_qs);
    EXPECT_EQ(a.nom(NomN).consonnes, u"D'RTGNN"_qs);
    // A leading blank is the first character of the folded name: no value.
    EXPECT_EQ(b.InitialeNom, u" "_qs);
    // J alone is worth 1 because the blank initial is worth 0; with D (4) the total is 5.
    EXPECT_EQ(b.ValInitiales, 1);
    EXPECT_EQ(a.ValInitiales, 5);
}

TEST(CorCharte, MaitresNombresEtExceptions) {
    // Intimate total 11 + 162 is no master: the reduced vowel totals are added (2 + 9).
    const CorCharte c =
        Calculer(Saisie(u"AAAAAAAAAAA"_qs, u"IIIIIIIIIIIIIIIIII"_qs, u"1"_qs, u"1"_qs, u"2000"_qs));
    ASSERT_TRUE(c.reussi());
    EXPECT_EQ(c.NombreIntimeNonRed, 173);
    EXPECT_EQ(c.TotalNombreIntime, 11);
    EXPECT_EQ(c.NombreIntimeRed, 2);

    // An intimate sum of 11 is kept by TotalNombreIntime, not by NombreIntimeRed.
    const CorCharte m =
        Calculer(Saisie(u"AAAAA"_qs, u"AAAAAABBBBBBBBBBBK"_qs, u"1"_qs, u"1"_qs, u"2000"_qs));
    ASSERT_TRUE(m.reussi());
    EXPECT_EQ(m.NombreIntimeNonRed, 11);
    EXPECT_EQ(m.TotalNombreIntime, 11);
    EXPECT_EQ(m.NombreIntimeRed, 2);
    EXPECT_EQ(m.NombreRealisationNonRed, 24);
    EXPECT_EQ(m.NombreReaRed, 6);
    EXPECT_EQ(m.NombreExpressionNonRed, 35);

    // A realisation sum of 22 is kept, and so is an expression of 22; neither is karmic.
    const CorCharte r = Calculer(Saisie(u"BBBBBB"_qs, u"BBBBB"_qs, u"1"_qs, u"1"_qs, u"2000"_qs));
    ASSERT_TRUE(r.reussi());
    EXPECT_EQ(r.NombreRealisationNonRed, 22);
    EXPECT_EQ(r.NombreReaRed, 22);
    EXPECT_EQ(r.KhNREA, QString());
    EXPECT_EQ(r.NombreExpression, 22);
    EXPECT_EQ(r.KhNE, QString());

    // An expression of 38 reduces to 11 and is never karmic.
    const CorCharte e = Calculer(Saisie(u"IIA"_qs, u"IIA"_qs, u"1"_qs, u"1"_qs, u"2000"_qs));
    ASSERT_TRUE(e.reussi());
    EXPECT_EQ(e.NombreExpressionNonRed, 38);
    EXPECT_EQ(e.SousNombreExp, 11);
    EXPECT_EQ(e.NombreExpression, 11);
    EXPECT_EQ(e.KhNE, QString());

    // Totals of 29: the reduction keeping 11 gives 11, but TotauxExpressionRed2 keeps 11
    // only when the sum itself is 11.
    const CorCharte t =
        Calculer(Saisie(u"I"_qs, u"I"_qs, u"1"_qs, u"1"_qs, u"2000"_qs, {u"I"_qs, u"B"_qs}));
    ASSERT_TRUE(t.reussi());
    EXPECT_EQ(t.TotalExpression, 29);
    EXPECT_EQ(t.TotauxExpressionRed, 11);
    EXPECT_EQ(t.KhExp, QString());
    EXPECT_EQ(t.TotalLettreExp2, 29);
    EXPECT_EQ(t.TotauxExpressionRed2, 2);
    EXPECT_EQ(t.TotalElan, 27);
    EXPECT_EQ(t.TotalElanRed, 9);
    EXPECT_EQ(t.KhElan, QString());
    EXPECT_EQ(t.TotalMoiIntime, 2);
    EXPECT_EQ(t.KhMoiIntime, u"K"_qs);
    // IB is 11, which reduces to 2 before the per-name totals are added: 2 + 1 + 1 + 5 + 2 = 11,
    // kept, while the unreduced total is 20 and reduces to 2.
    const CorCharte u = Calculer(
        Saisie(u"IB"_qs, u"A"_qs, u"1"_qs, u"1"_qs, u"2000"_qs, {u"A"_qs, u"E"_qs, u"B"_qs}));
    ASSERT_TRUE(u.reussi());
    EXPECT_EQ(u.TotalLettreExp2, 11);
    EXPECT_EQ(u.TotauxExpressionRed2, 11);
    EXPECT_EQ(u.TotalExpression, 20);
    EXPECT_EQ(u.TotauxExpressionRed, 2);
}

// Blanks round a name are trimmed, and here the empty and blank-only slots leave no separator.
TEST(CorCharte, TextesDIdentite) {
    const CorCharte c = Calculer(Saisie(u"DUPONT"_qs, u"JEAN"_qs, u"15"_qs, u"7"_qs, u"1975"_qs,
                                        {u" MARIE "_qs, QString(), u"   "_qs, u"LOUISE"_qs}));
    EXPECT_EQ(c.AutresPrenoms, u"MARIE, LOUISE"_qs);
    EXPECT_EQ(c.EtatCivilComplet, u"JEAN, MARIE, LOUISE, DUPONT"_qs);
    // An empty slot placed before a filled one is expected to leave an empty entry, hence the
    // leading comma.
    const CorCharte d = Calculer(
        Saisie(u"DUPONT"_qs, u"JEAN"_qs, u"15"_qs, u"7"_qs, u"1975"_qs, {QString(), u"MARIE"_qs}));
    EXPECT_EQ(d.AutresPrenoms, u", MARIE"_qs);
    EXPECT_EQ(d.EtatCivilComplet, u"JEAN, , MARIE, DUPONT"_qs);
}

// The date as one number is 29 * 10^6 + 11 * 10^4 + 1975 = 29111975, whose digits add to 35.
TEST(CorCharte, CheminDeVieParLaSommeQuandElleDonneUnMaitre) {
    // 29/11/1975: the number 29111975 gives 35 then 8, the sum 2015 gives 8: the number wins.
    const CorCharte a = Calculer(Saisie(u"X"_qs, QString(), u"29"_qs, u"11"_qs, u"1975"_qs));
    EXPECT_EQ(a.CV, 8);
    EXPECT_EQ(a.DetailsCV2, u"29111975 = 35"_qs);
    // 9/9/1975: 9091975 gives 40 then 4; the sum 1993 gives 22, a master number, which wins.
    const CorCharte b = Calculer(Saisie(u"X"_qs, QString(), u"9"_qs, u"9"_qs, u"1975"_qs));
    EXPECT_EQ(b.CV, 22);
    EXPECT_EQ(b.NombreChoisiCV, 1993);
    EXPECT_EQ(b.DetailsCV1, u"9+9+1975 = 22"_qs);
    EXPECT_EQ(b.DetailsCV2, u"1993 = 22"_qs);
    EXPECT_EQ(b.KhCV, QString());
    // A one-digit sum leaves the reduction text empty.
    const CorCharte z = Calculer(Saisie(u"X"_qs, QString(), u"1"_qs, u"1"_qs, u"0"_qs));
    EXPECT_EQ(z.DetailsCV1, u"1+1+ = 2"_qs);
    EXPECT_EQ(z.DetailsCV2, u"1010000 = "_qs);
}

// With no usual first name, its initial, first vowel and first consonant are empty and worth 0.
TEST(CorCharte, PrenomUsuelVideOuSansLettre) {
    const CorCharte c = Calculer(Saisie(u"DUPONT"_qs, QString(), u"15"_qs, u"7"_qs, u"1975"_qs));
    ASSERT_TRUE(c.reussi());
    EXPECT_EQ(c.StrInitialePu, QString());
    EXPECT_EQ(c.ValInitialePU, 0);
    EXPECT_EQ(c.StrInitiales, u" + D"_qs);
    EXPECT_EQ(c.StrLettresDefIntime, u" - O"_qs);
    // The first vowel of the usual first name is worth 0 and the last of the family name, O, 6:
    // the difference is 6.
    EXPECT_EQ(c.DefIntime, 6);
    // The realisation challenge comes first: 0 against T (2) gives 2, then the intimate challenge,
    // 6.
    EXPECT_EQ(c.StrChiffresDefiExp, u"2 + 6"_qs);
    // AEIOU has no consonant, and the first character of "-12" is taken as the first consonant of
    // the usual name though it is worth nothing.
    const CorCharte d = Calculer(Saisie(u"AEIOU"_qs, u"-12"_qs, u"15"_qs, u"7"_qs, u"1975"_qs));
    ASSERT_TRUE(d.reussi());
    EXPECT_EQ(d.StrPriConsPU, u"-"_qs);
    EXPECT_EQ(d.ValPriCONSPU, 0);
    EXPECT_EQ(d.StrDerConsNom, QString());
    EXPECT_EQ(d.StrLettresDefiRea, u"- - "_qs);
    // The empty realisation part leaves its place blank; the intimate part is U (3) against no
    // vowel in "-12".
    EXPECT_EQ(d.StrChiffresDefiExp, u" + 3"_qs);
}

// A character beyond the basic plane is two UTF-16 units: the first and last characters of
// the names are that whole character, worth nothing, never one half of it.
TEST(CorCharte, CaractereHorsDuPlanDeBaseGardeEntier) {
    // One code point stored as a surrogate pair of two UTF-16 units.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const CorCharte c =
        Calculer(Saisie(u"DUPONT"_qs + emoji, emoji + u"JEAN"_qs, u"15"_qs, u"7"_qs, u"1975"_qs));
    ASSERT_TRUE(c.reussi());
    EXPECT_EQ(c.StrInitialePu, emoji);
    EXPECT_EQ(c.ValInitialePU, 0);
    EXPECT_EQ(c.StrInitiales, emoji + u" + D"_qs);
    EXPECT_EQ(c.StrPriConsPU, emoji);
    EXPECT_EQ(c.StrDerConsNom, emoji);
    EXPECT_EQ(c.StrLettresDefiRea, emoji + u" - "_qs + emoji);
    EXPECT_EQ(c.DefiRea, 0);
    EXPECT_EQ(c.nom(NomN).consonnes, u"DPNT"_qs + emoji);
    // The emoji is worth nothing, so the expression total is the 39 of plain DUPONT JEAN.
    EXPECT_EQ(c.NombreExpressionNonRed, 39);
}

// The same names typed composed or decomposed (letter then combining accent) give the
// same chart: the accent never becomes a consonant of its own.
TEST(CorCharte, NomsDecomposesCommeComposes) {
    const CorCharte compose =
        Calculer(Saisie(u"JOSÉ"_qs, u"ÉLODIE"_qs, u"1"_qs, u"2"_qs, u"2000"_qs, {u"RENÉE"_qs}));
    const CorCharte decompose = Calculer(Saisie(u"JOSE\u0301"_qs, u"E\u0301LODIE"_qs, u"1"_qs,
                                                u"2"_qs, u"2000"_qs, {u"RENE\u0301E"_qs}));
    ASSERT_TRUE(compose.reussi() && decompose.reussi());
    // The stored name comes out precomposed, so the combining accent is never counted as a
    // separate letter.
    EXPECT_EQ(decompose.nom(NomN).nom, u"JOSÉ"_qs);
    EXPECT_EQ(decompose.nom(NomN).consonnes, u"JS"_qs);
    EXPECT_EQ(decompose.StrDerConsNom, u"S"_qs);
    EXPECT_EQ(decompose.ValDerConsNom, 1);
    EXPECT_EQ(decompose.StrPriConsPU, u"L"_qs);
    EXPECT_EQ(decompose.DefiRea, compose.DefiRea);
    EXPECT_EQ(decompose.EtatCivilComplet, compose.EtatCivilComplet);
    EXPECT_EQ(decompose.excursion.texteLignes, compose.excursion.texteLignes);
}

TEST(CorCharte, NomDeFamilleVide) {
    // An empty family name stops the computation before any date check.
    const CorCharte c = Calculer(Saisie(QString(), u"JEAN"_qs, u"15"_qs, u"7"_qs, u"1975"_qs));
    EXPECT_EQ(c.etat, EtatCalculCor::AucuneDonnee);
    EXPECT_EQ(c.message, u"Aucune donnée n'a été saisie"_qs);
}

TEST(CorCharte, DateDeNaissanceRefusee) {
    struct Cas {
        const char16_t *jour, *mois, *annee;
        ChampDateCor champ;
        const char16_t* message;
        int position;
        bool vider;
    };
    // position is one-based on the first character that is not a digit: "1a5" gives 2, " 7" gives
    // 1, "19-75" gives 3; it is 0 when a message explains the refusal. Out-of-range values ask for
    // the box to be emptied.
    const Cas cas[] = {
        {u"", u"7", u"1975", ChampDateCor::Jour, u"Vous n'avez pas saisi le jour de naissance", 0,
         false},
        {u"0", u"7", u"1975", ChampDateCor::Jour,
         u"La valeur du jour de naissance doit être comprise entre 1 et 31", 0, true},
        {u"32", u"", u"", ChampDateCor::Jour,
         u"La valeur du jour de naissance doit être comprise entre 1 et 31", 0, true},
        {u"99999999999999999999999", u"7", u"1975", ChampDateCor::Jour,
         u"La valeur du jour de naissance doit être comprise entre 1 et 31", 0, true},
        {u"1a5", u"", u"", ChampDateCor::Jour, u"", 2, false},
        {u"15", u"", u"1975", ChampDateCor::Mois, u"Vous n'avez pas saisi le mois de naissance", 0,
         false},
        {u"15", u"13", u"1975", ChampDateCor::Mois,
         u"La valeur du mois de naissance doit être comprise entre 1 et 12", 0, true},
        {u"15", u" 7", u"1975", ChampDateCor::Mois, u"", 1, false},
        {u"15", u"7", u"", ChampDateCor::Annee, u"Vous n'avez pas saisi l'année de naissance", 0,
         false},
        {u"15", u"7", u"19-75", ChampDateCor::Annee, u"", 3, false},
        {u"15", u"7", u"1000000000000000000", ChampDateCor::Annee,
         u"L'année de naissance est trop grande : 18 chiffres au plus", 0, false},
    };
    // The name fields are computed before the date is checked, so they must survive a refused
    // date.
    for (const Cas& c : cas) {
        const CorCharte r =
            Calculer(Saisie(u"DUPONT"_qs, u"JEAN"_qs, QString::fromUtf16(c.jour),
                            QString::fromUtf16(c.mois), QString::fromUtf16(c.annee)));
        SCOPED_TRACE(QString::fromUtf16(c.jour).toStdString() + "/" +
                     QString::fromUtf16(c.mois).toStdString() + "/" +
                     QString::fromUtf16(c.annee).toStdString());
        EXPECT_EQ(r.etat, EtatCalculCor::DateRefusee);
        EXPECT_EQ(r.erreurDate.champ, c.champ);
        EXPECT_EQ(r.message, QString::fromUtf16(c.message));
        EXPECT_EQ(r.erreurDate.position, c.position);
        EXPECT_EQ(r.erreurDate.viderBoite, c.vider);
        // What came before the date is kept.
        EXPECT_EQ(r.nom(NomN).consonnes, u"DPNT"_qs);
        EXPECT_EQ(r.EtatCivil, u"JEAN  DUPONT"_qs);
    }
}

// A nineteen-digit year is refused above; the largest eighteen-digit year must be accepted.
TEST(CorCharte, AnneesLonguesSansDebordement) {
    // Leading zeros count nothing; any year up to eighteen digits is computed exactly.
    const CorCharte a =
        Calculer(Saisie(u"DUPONT"_qs, u"JEAN"_qs, u"15"_qs, u"07"_qs, u"0001975"_qs));
    ASSERT_TRUE(a.reussi());
    EXPECT_EQ(a.y, 1975);
    EXPECT_EQ(a.CV, 8);
    const CorCharte b =
        Calculer(Saisie(u"DUPONT"_qs, u"JEAN"_qs, u"31"_qs, u"12"_qs, u"999999999999999999"_qs));
    ASSERT_TRUE(b.reussi());
    // 31 + 12 = 43 is added to the year without overflowing qint64.
    EXPECT_EQ(b.TotalDate, 999999999999999999LL + 43);
    // Eighteen nines add up to 18 * 9 = 162.
    EXPECT_EQ(b.TotalRedAA, 162);
    EXPECT_EQ(b.excursion.lignes.back()[14], u" 1000000000000000098"_qs);
    // The date as one number: 31 * 10^6 + 12 * 10^4 + y.
    EXPECT_EQ(b.DetailsCV1, u"31+12+999999999999999999 = 7"_qs);
}

}  // namespace
}  // namespace zel
