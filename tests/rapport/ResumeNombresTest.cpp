// The report's summary: names as a person writes them, masters written "11/2", every number
// the core gives, the forecast lines only for a forecast.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "core/BilanNom.h"
#include "core/NombresNaissance.h"
#include "core/NombresTemps.h"
#include "core/Personnes.h"
#include "interpretation/rapport/ImpressionRapport.h"
#include "interpretation/rapport/Praticien.h"
#include "interpretation/rapport/ResumeNombres.h"

namespace zel {
namespace {

// The first non-title line whose label starts with the prefix is used, so a prefix may stop before
// a varying part of the label. "(absent)" marks a line the summary does not contain.
QString Valeur(const std::vector<LigneResume>& lignes, const QString& debut) {
    for (const LigneResume& l : lignes) {
        if (!l.titre && l.libelle.startsWith(debut)) return l.valeur;
    }
    return u"(absent)"_qs;
}

// Totals are reduced by summing digits and shown as master/reduction when they pass through 11 or
// 22. For example, 38 gives 3+8 = 11, written "11/2", and 39 gives 12 then 3. ValeurEcrite takes a
// number already chosen, so 11 is written "11/2" directly.
TEST(ResumeNombres, NombresMaitresEcritsAvecLeurReduction) {
    struct Cas {
        long long total;
        QString attendu;
    } const cas[] = {{38, u"11/2"_qs}, {29, u"11/2"_qs}, {11, u"11/2"_qs}, {22, u"22/4"_qs},
                     {40, u"4"_qs},    {9, u"9"_qs},     {39, u"3"_qs},    {0, u"0"_qs}};
    for (const Cas& c : cas) EXPECT_EQ(NombreEcrit(c.total), c.attendu) << c.total;
    EXPECT_EQ(ValeurEcrite(11), u"11/2"_qs);
    EXPECT_EQ(ValeurEcrite(7), u"7"_qs);
}

// A full entry joins every first name, a simplified entry keeps the first only, and a company
// shows its family name alone.
TEST(ResumeNombres, NomDuClientCommeUnePersonneLEcrit) {
    EXPECT_EQ(NomClient(FairePersonne(u"DUPONT"_qs, {u"Jean"_qs, u"Marie"_qs}, 1, 2, 1980)),
              u"Jean Marie DUPONT"_qs);
    EXPECT_EQ(NomClient(FairePersonne(u"DUPONT"_qs, {u"Jean"_qs, u"Marie"_qs}, 1, 2, 1980,
                                      SaisieSimplifiee)),
              u"Jean DUPONT"_qs);
    EXPECT_EQ(NomClient(FairePersonne(u"ACME SA"_qs, {}, 1, 2, 1980, SaisieMorale)), u"ACME SA"_qs);
    // A first name left blank between two others leaves no double blank.
    EXPECT_EQ(NomClient(FairePersonne(u"MARTIN"_qs, {u"Luc"_qs, u""_qs, u"Paul"_qs}, 1, 2, 1980)),
              u"Luc Paul MARTIN"_qs);
    // The month is written as a French word, with a no-break space before the colon.
    EXPECT_EQ(LigneNaissance(FairePersonne(u"MARTIN"_qs, {u"Luc"_qs}, 15, 3, 1984)),
              u"Date de naissance\u00a0: 15 mars 1984"_qs);
}

// Every value of the summary is the core's, the masters shown on the way.
TEST(ResumeNombres, ValeursDuNoyau) {
    Person p = FairePersonne(u"DUPONT"_qs, {u"Jean"_qs, u"Pierre"_qs}, 1, 1, 2007);
    p.JourPrevision = 14;
    p.MoisPrevision = 12;
    p.AnneePrevision = 2026;
    const BilanNom b = AnalyseNomComplete(p);
    const CheminVie chemin = CheminDeVie(p);
    const NombresNom n = CalculerNombresNom(p, b, chemin.nombre);
    const auto lignes = ResumeNombres(p, true);
    // finit accepts either the bare number or any written form ending in "/value". A master shown
    // as "11/2" therefore matches a core value of 2.
    const auto finit = [](const QString& ecrit, int valeur) {
        return ecrit == QString::number(valeur) || ecrit.endsWith(u'/' + QString::number(valeur));
    };
    EXPECT_TRUE(finit(Valeur(lignes, u"Expression"_qs), *n.expression));
    EXPECT_TRUE(finit(Valeur(lignes, u"Intime"_qs), *n.intime));
    EXPECT_TRUE(finit(Valeur(lignes, u"Réalisation"_qs), *n.realisation));
    EXPECT_TRUE(finit(Valeur(lignes, u"Actif"_qs), *n.actif));
    EXPECT_TRUE(finit(Valeur(lignes, u"Héréditaire"_qs), *n.hereditaire));
    EXPECT_TRUE(finit(Valeur(lignes, u"Initiales"_qs), *n.initiales));
    EXPECT_EQ(Valeur(lignes, u"Nombre cosmique"_qs), QString::number(n.cosmique));
    // 1/1/2007: a life path of 11 is written with its reduction.
    EXPECT_EQ(chemin.nombre, 11);
    EXPECT_EQ(Valeur(lignes, u"Chemin de vie"_qs), u"11/2"_qs);
    const auto ages = AgesCycles(chemin.nombre);
    ASSERT_TRUE(ages);
    // The cycle and realisation labels carry ages taken from AgesCycles for this life path, so the
    // prefixes are built from the same values.
    EXPECT_EQ(Valeur(lignes, u"Premier cycle (de 0 à "_qs + QString::number(ages->finCycle1)),
              ValeurEcrite(CyclesDeVie(p)[0]));
    EXPECT_EQ(Valeur(lignes, u"Quatrième réalisation (à partir de "_qs +
                                 QString::number(ages->finRealisation3)),
              ValeurEcrite(RealisationsDate(p)[3]));
    // The personal year feeds the personal month, and that month feeds the personal day, so the
    // three lines are checked as one chain.
    const int py = AnneePersonnelleReduite(p, 2026);
    EXPECT_TRUE(finit(Valeur(lignes, u"Année personnelle 2026"_qs), py));
    EXPECT_TRUE(finit(Valeur(lignes, u"Mois personnel (décembre)"_qs), MoisPersonnel(py, 12)));
    EXPECT_TRUE(finit(Valeur(lignes, u"Jour personnel (14 décembre)"_qs),
                      JourPersonnel(MoisPersonnel(py, 12), 14)));

    // Without a forecast, no line of time; a company has no active or hereditary number.
    EXPECT_EQ(Valeur(ResumeNombres(p, false), u"Année personnelle"_qs), u"(absent)"_qs);
    // The company is summarised without a forecast, so only the name numbers are compared.
    const auto societe =
        ResumeNombres(FairePersonne(u"ACME"_qs, {}, 1, 2, 1990, SaisieMorale), false);
    EXPECT_EQ(Valeur(societe, u"Actif"_qs), u"(absent)"_qs);
    EXPECT_NE(Valeur(societe, u"Expression"_qs), u"(absent)"_qs);
}

// Each study list turned on alone yields exactly one page kind.
TEST(ResumeNombres, PagesSelonLesEtudes) {
    std::array<bool, NombreListes> e{};
    e[TextesCycliques] = true;
    EXPECT_EQ(PagesDuRapport(e), std::vector<GenrePage>{GenrePage::Naissance});
    e = {};
    e[TextesMois] = true;
    EXPECT_EQ(PagesDuRapport(e), std::vector<GenrePage>{GenrePage::Annee});
    e = {};
    e[TextesEntente] = true;
    EXPECT_EQ(PagesDuRapport(e), std::vector<GenrePage>{GenrePage::Union});
}

TEST(Praticien, GardeDansLesReglages) {
    QTemporaryDir dossier;
    Praticien p;
    p.nom = u"  Claire Fontaine "_qs;
    p.adresse = {u"12 rue des Lilas"_qs, u"  "_qs, u"75011 Paris"_qs};
    p.telephone = u"01 23 45 67 89"_qs;
    p.courriel = u"claire@example.org"_qs;
    {
        // The writer lives in its own scope, so its QSettings is destroyed and flushed to the file
        // before a second instance reads it.
        QSettings r(dossier.filePath(u"r.ini"_qs), QSettings::IniFormat);
        EcrirePraticien(r, p);
    }
    QSettings r(dossier.filePath(u"r.ini"_qs), QSettings::IniFormat);
    const Praticien lu = LirePraticien(r);
    EXPECT_EQ(lu.nom, u"Claire Fontaine"_qs);
    // The name is trimmed and a blank address line is dropped when read back.
    EXPECT_EQ(lu.adresse, (QStringList{u"12 rue des Lilas"_qs, u"75011 Paris"_qs}));
    // Coordonnees adds the telephone, prefixed with "Tél." and a no-break space, and then the
    // email after the address lines.
    EXPECT_EQ(lu.Coordonnees(),
              (QStringList{u"12 rue des Lilas"_qs, u"75011 Paris"_qs,
                           u"Tél.\u00a0: 01 23 45 67 89"_qs, u"claire@example.org"_qs}));
    EXPECT_FALSE(lu.Vide());
    EXPECT_TRUE(Praticien{}.Vide());
}

}  // namespace
}  // namespace zel
