// zelnum charte2 run as a script would run it: the JSON it prints and its exit status.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/Zelnum.h"

namespace {

using zel::test::Json;
using zel::test::Resultat;

// Runs the charte2 subcommand with the given arguments through the shared helper.
Resultat Charte2(const QStringList& arguments) {
    return zel::test::Zelnum(u"charte2"_qs, arguments);
}

// Dupont/JEAN command line with the given birth date and, by default, a forecast date of 1/3/2024,
// so the output never depends on today's date.
QStringList Arguments(const QString& naissance, const QString& prevision = u"1/3/2024"_qs,
                      const QString& prenoms = u"JEAN"_qs) {
    return {u"--nom"_qs,       u"DUPONT"_qs, u"--prenoms"_qs,   prenoms,
            u"--naissance"_qs, naissance,    u"--prevision"_qs, prevision};
}

TEST(ZelnumCharte2, FormeEtValeursDeDupontJean) {
    const Resultat r = Charte2(Arguments(u"15/7/1975"_qs));
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    const QJsonObject o = Json(r);

    const QJsonArray parNom = o[u"parNom"].toArray();
    // Seven name rows; the seventh is empty here because only one first name was given.
    ASSERT_EQ(parNom.size(), 7);
    EXPECT_EQ(parNom[0][u"nom"].toString(), u"DUPONT"_qs);
    EXPECT_EQ(parNom[0][u"consonnes"].toString(), u"DPNT"_qs);
    EXPECT_EQ(parNom[1][u"chiffresVoyelles"].toString(), u"51"_qs);
    EXPECT_EQ(parNom[1][u"totalConsonnes"].toInt(), 6);
    EXPECT_EQ(parNom[6][u"nom"].toString(), QString());
    // The same counts that calcul reports as inclusion for DUPONT Jean.
    EXPECT_EQ(o[u"GrilleEU"].toArray(), (QJsonArray{2, 1, 1, 1, 3, 1, 1, 0, 0}));
    EXPECT_EQ(o[u"Mob1"].toInt(), 6);
    // Two spaces separate the first name from the family name.
    EXPECT_EQ(o[u"EtatCivil"].toString(), u"JEAN  DUPONT"_qs);
    EXPECT_EQ(o[u"CV"].toInt(), 8);
    EXPECT_EQ(o[u"KhCV"].toString(), u"K"_qs);
    EXPECT_EQ(o[u"NombreHéréditaire"].toInt(), 27);
    EXPECT_EQ(o[u"NombreRéaRed"].toInt(), 6);
    EXPECT_EQ(o[u"DéfiExpRed"].toInt(), 2);
    // 1+5+0+7+1+9+7+5 = 35, the digit sum of the birth date written as 15071975.
    EXPECT_EQ(o[u"DetailsCV2"].toString(), u"15071975 = 35"_qs);
    // The same per-field totals, 27 and 12, as calcul, here as padded text.
    EXPECT_EQ(o[u"TotauxExpression"].toString(), u" 27+ 12+ 0+ 0+ 0+ 0+ 0"_qs);

    const QJsonArray excursion = o[u"excursion"].toArray();
    // 100 rows of 18 columns each.
    ASSERT_EQ(excursion.size(), 100);
    for (const QJsonValue& ligne : excursion) ASSERT_EQ(ligne.toArray().size(), 18);
    EXPECT_EQ(excursion[0][10].toString(), u" 8K"_qs);
    EXPECT_EQ(
        o[u"titreExcursion"].toString(),
        u"AGE PU P2 P3 P4 P5 P6 N   TOT  ESS AP   AU  TRT  MAGE ANNEE CYCLE   REA       ARC"_qs);

    const QJsonArray graphique = o[u"graphique"].toArray();
    ASSERT_EQ(graphique.size(), 3);
    // Three years, with the forecast year 2024 in the middle.
    EXPECT_EQ(graphique[1][u"AnneeGraphique"].toInt(), 2024);
    EXPECT_EQ(graphique[1][u"EssencesMois"][2].toString(), u"5/9"_qs);
    EXPECT_EQ(graphique[1][u"V0"].toInt(), 8);

    const QJsonArray jalons = o[u"jalons"].toArray();
    ASSERT_EQ(jalons.size(), 7);
    EXPECT_EQ(jalons[0].toObject(),
              (QJsonObject{{u"jour"_qs, 5}, {u"mois"_qs, 9}, {u"annee"_qs, 2023}}));
    // One entry per day of March 2024, the forecast month.
    EXPECT_EQ(o[u"joursPersonnels"].toArray().size(), 31);
    EXPECT_EQ(o[u"analyseDetaillee"].toArray().size(), 6);
    EXPECT_EQ(o[u"grilleKarmique"].toArray(), (QJsonArray{2, 1, 1, 1, 3, 1, 1, 0, 0}));
    // The same "8K" as column 10 of the first excursion row, without the leading space.
    EXPECT_EQ(o[u"anneesPerso"][0].toString(), u"8K"_qs);
    EXPECT_EQ(o[u"colAU"].toArray().size(), 100);
}

// Names passed decomposed (letter then combining accent) are read in their composed form.
TEST(ZelnumCharte2, NomsDecomposes) {
    // JOSE + U+0301 and E + U+0301 become JOSÉ and ÉLODIE once composed.
    const Resultat r = Charte2({u"--nom"_qs, u"JOSE\u0301"_qs, u"--prenoms"_qs, u"E\u0301LODIE"_qs,
                                u"--naissance"_qs, u"1/2/2000"_qs});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    const QJsonObject o = Json(r);
    // The combining accent adds no consonant: JOSÉ gives JS.
    EXPECT_EQ(o[u"parNom"][0][u"consonnes"].toString(), u"JS"_qs);
    EXPECT_EQ(o[u"StrDerConsNom"].toString(), u"S"_qs);
    EXPECT_EQ(o[u"StrPriConsPU"].toString(), u"L"_qs);
    EXPECT_EQ(o[u"analyseDetaillee"][0][u"nom"].toString(), u"ÉLODIE"_qs);
}

// Names are taken as the boxes hold them once typed: letters in upper case.
TEST(ZelnumCharte2, NomsEnMinusculesCommeTapesDansLesCases) {
    const Resultat minuscules =
        Charte2({u"--nom"_qs, u"dupont"_qs, u"--prenoms"_qs, u"jean"_qs, u"--naissance"_qs,
                 u"15/7/1975"_qs, u"--prevision"_qs, u"1/3/2024"_qs});
    ASSERT_EQ(minuscules.statut, 0) << minuscules.erreur.toStdString();
    // Lower-case input must give JSON identical to the upper-case reference.
    EXPECT_EQ(Json(minuscules), Json(Charte2(Arguments(u"15/7/1975"_qs))));
}

TEST(ZelnumCharte2, SansJalonsNiJoursQuandLaDateNeLePermetPas) {
    // Born on 29 February 1980, with a forecast date of 1/1/1979, before the birth.
    const Resultat r = Charte2(Arguments(u"29/2/1980"_qs, u"1/1/1979"_qs));
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    const QJsonObject o = Json(r);
    // jalons becomes null, and joursPersonnels changes from an array to the message asking for a
    // later period.
    EXPECT_TRUE(o[u"jalons"].isNull());
    EXPECT_EQ(o[u"joursPersonnels"].toString(), u"Introduire une période après la naissance."_qs);
}

TEST(ZelnumCharte2, DateDeNaissanceRefusee) {
    struct Cas {
        const char16_t* naissance;
        const char16_t* message;
    };
    // Birth dates refused by these checks exit with 1, not 2. The position is 1-based within the
    // year ("19x5" gives 3), and the emoji counts as one character although it takes two UTF-16
    // units.
    for (const Cas& c :
         {Cas{u"/7/1975", u"Vous n'avez pas saisi le jour de naissance"},
          Cas{u"32/7/1975", u"La valeur du jour de naissance doit être comprise entre 1 et 31"},
          Cas{u"15/0/1975", u"La valeur du mois de naissance doit être comprise entre 1 et 12"},
          Cas{u"15/7/", u"Vous n'avez pas saisi l'année de naissance"},
          Cas{u"15/7/19x5", u"caractère « x » en position 3"},
          Cas{u"15/7/19\U0001F6005", u"caractère « \U0001F600 » en position 3"},
          Cas{u"15/7/12345678901234567890", u"18 chiffres au plus"}}) {
        const Resultat r = Charte2(Arguments(QString::fromUtf16(c.naissance)));
        EXPECT_EQ(r.statut, 1) << QString::fromUtf16(c.naissance).toStdString();
        EXPECT_TRUE(r.sortie.isEmpty());
        EXPECT_TRUE(r.erreur.contains(QString::fromUtf16(c.message))) << r.erreur.toStdString();
    }
    // An empty --nom value is accepted as a value, then refused with status 1 because nothing was
    // entered.
    const Resultat vide = Charte2({u"--nom"_qs, QString(), u"--naissance"_qs, u"1/1/2000"_qs});
    EXPECT_EQ(vide.statut, 1);
    EXPECT_TRUE(vide.erreur.contains(u"Aucune donnée n'a été saisie"_qs));
}

TEST(ZelnumCharte2, MauvaisArguments) {
    // One character over the 50-character limit for names.
    const QString long51(51, u'A');
    // Argument errors: no arguments, a missing name or birth date, "-" separators, an unknown
    // option, a missing value, a repeated --nom, an overlong name, seven first names, an
    // impossible forecast day and a two-digit forecast year.
    const QList<QStringList> cas = {
        {},
        {u"--nom"_qs, u"DUPONT"_qs},
        {u"--naissance"_qs, u"1/1/2000"_qs},
        {u"--nom"_qs, u"DUPONT"_qs, u"--naissance"_qs, u"1-1-2000"_qs},
        {u"--nom"_qs, u"DUPONT"_qs, u"--naissance"_qs, u"1/1/2000"_qs, u"--age"_qs, u"3"_qs},
        {u"--nom"_qs, u"DUPONT"_qs, u"--naissance"_qs},
        {u"--nom"_qs, u"A"_qs, u"--nom"_qs, u"B"_qs, u"--naissance"_qs, u"1/1/2000"_qs},
        {u"--nom"_qs, long51, u"--naissance"_qs, u"1/1/2000"_qs},
        Arguments(u"1/1/2000"_qs, u"1/1/2000"_qs, u"A,B,C,D,E,F,G"_qs),
        Arguments(u"1/1/2000"_qs, u"31/4/2024"_qs),
        Arguments(u"1/1/2000"_qs, u"1/1/99"_qs),
    };
    for (const QStringList& a : cas) {
        const Resultat r = Charte2(a);
        EXPECT_EQ(r.statut, 2) << a.join(u' ').toStdString();
        EXPECT_TRUE(r.erreur.startsWith(u"zelnum charte2 : "_qs)) << r.erreur.toStdString();
    }
    // The forecast-date refusal uses the same wording as in calcul.
    EXPECT_TRUE(Charte2(Arguments(u"1/1/2000"_qs, u"31/4/2024"_qs))
                    .erreur.contains(u"Jour incorrect (de 1 à 30)"_qs));

    // Fifty characters pass even when one of them takes two UTF-16 units.
    const QString cinquante = QString(49, u'A') + QString::fromUcs4(U"\U0001F600");
    const Resultat r = Charte2({u"--nom"_qs, cinquante, u"--naissance"_qs, u"1/1/2000"_qs});
    EXPECT_EQ(r.statut, 0) << r.erreur.toStdString();
    // One more letter makes 51 characters, refused with status 2.
    EXPECT_EQ(Charte2({u"--nom"_qs, cinquante + u'A', u"--naissance"_qs, u"1/1/2000"_qs}).statut,
              2);
}

}  // namespace
