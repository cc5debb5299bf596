/*
 * Drives the person entry form NumSaisie through real widgets and checks what it leaves in the
 * shared ctx. Each test sets ctx flags (new person, second person, simplified mode, requested
 * study), opens the form with Ouvrir, fills boxes with Ecrire or Taper, then presses a button with
 * Cliquer. It then checks the messages recorded in dialogues, the focused box, the person stored
 * in ctx.Personnes, the preferences and the data folder. The form is always looked up by object
 * name through Controle, so the names used here are the form's contract.
 */
#include <QAction>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "persons/FichiersPersonne.h"
#include "persons/ui/NumSaisie.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

using Valeurs = std::vector<std::pair<QString, QString>>;

// A person the form accepts as it is: every test changes only what it is about.
const Valeurs PersonneValide = {
    {u"TxtJour_0"_qs, u"12"_qs},  {u"TxtMois_0"_qs, u"5"_qs},      {u"TxtAnnee_0"_qs, u"1960"_qs},
    {u"TxtJour_1"_qs, u"1"_qs},   {u"TxtMois_1"_qs, u"1"_qs},      {u"TxtAnnee_1"_qs, u"1996"_qs},
    {u"TxtNom"_qs, u"Dupont"_qs}, {u"TxtPrenom_0"_qs, u"Jean"_qs},
};

// Builds an already saved person (Enregistre = -1) with three names, born 3/7/1975 and with a
// forecast date of 1/1/2020. Tests load it to edit an existing person, or compare against it to
// show a refused entry changed nothing.
Person Enregistree(int16_t type = SaisieComplete) {
    Person p;
    p.TypeSaisie = type;
    p.definirNom(0, u"Martin"_qs);
    p.definirNom(1, u"Paul"_qs);
    p.definirNom(2, u"Louis"_qs);
    p.JourNaissance = 3, p.MoisNaissance = 7, p.AnneeNaissance = 1975;
    p.JourPrevision = 1, p.MoisPrevision = 1, p.AnneePrevision = 2020;
    p.Enregistre = -1;
    return p;
}

class NumSaisieTest : public test::BaseFenetres {
  protected:
    // Waits until the form is the active window so key clicks and focus checks reach it. A failed
    // wait is only an EXPECT, so the form is still returned and used.
    std::unique_ptr<NumSaisie> Ouvrir() {
        auto f = std::make_unique<NumSaisie>(ctx);
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }

    // Sets each box's text at once instead of sending keys as Taper does.
    void Ecrire(NumSaisie& f, const Valeurs& valeurs) {
        for (const auto& [nom, texte] : valeurs) Controle<QLineEdit>(&f, nom)->setText(texte);
    }

    // Typed key by key, as a user would.
    void Taper(NumSaisie& f, const QString& nom, const QString& texte) {
        QLineEdit* boite = Controle<QLineEdit>(&f, nom);
        boite->setFocus();
        QTest::keyClicks(boite, texte);
    }

    void Cliquer(NumSaisie& f, const QString& nom) {
        auto* bouton = Controle<QPushButton>(&f, nom);
        // A click on a hidden button would do nothing and hide the real cause, so visibility is
        // asserted first. The assertion only returns from this helper, and the test goes on
        // already marked as failed.
        ASSERT_TRUE(bouton->isVisible()) << nom.toStdString();
        QTest::mouseClick(bouton, Qt::LeftButton);
    }

    bool Visible(NumSaisie& f, const QString& nom) { return Controle(&f, nom)->isVisible(); }

    // Returns an empty string when no child has the focus, so comparisons fail cleanly instead of
    // dereferencing null.
    QString Focus(NumSaisie& f) {
        return f.focusWidget() ? f.focusWidget()->objectName() : QString();
    }
};

// Pins every caption a new person's form shows: buttons, frames, the three kind options, the six
// first-name labels and the menu actions.
TEST_F(NumSaisieTest, LibellesDuFormulaire) {
    ctx.NouvellePersonne = true;
    auto f = Ouvrir();
    EXPECT_EQ(f->windowTitle(), u"Saisie Nom, prénom et date"_qs);
    const std::pair<const char16_t*, const char16_t*> boutons[] = {
        {u"CmdOkEnr", u"Ok+ Enregistrer,  Natal"},
        {u"CmdOk2_5", u"Ok, &Natal"},
        {u"CmdOk2_1", u"Ok, &Prévisions"},
        {u"CmdOk2_2", u"Ok, &Lettres"},
        {u"CmdOk2_3", u"Ok, &Etude An."},
        {u"CmdOk2_4", u"&Ok"},
        {u"CmdOk2_10", u"Ok, &Textes"},
        {u"CmdOk", u"&OK"},
        {u"CmdCan", u"&Annuler"},
    };
    for (const auto& [nom, texte] : boutons) {
        EXPECT_EQ(Controle<QPushButton>(f.get(), QString::fromUtf16(nom))->text(),
                  QString::fromUtf16(texte));
    }
    const std::pair<const char16_t*, const char16_t*> cadres[] = {
        {u"CadTypEtude", u"Type d'Etude : "},
        {u"CadDate", u"Date de naissance :"},
        {u"CadDatePrev", u"Date pour les Prévisions :"},
        {u"CadNom", u"Nom et prénoms :"},
        {u"CadNomSociete", u"Nom ou raison sociale :"},
    };
    for (const auto& [nom, texte] : cadres) {
        EXPECT_EQ(Controle<QGroupBox>(f.get(), QString::fromUtf16(nom))->title(),
                  QString::fromUtf16(texte));
    }
    const char16_t* options[] = {u"Complète : Personne physique", u"Personne Morale",
                                 u"Simplifiée (->cours...)"};
    // The option buttons are numbered ChxSaisie_0 to ChxSaisie_2, and the first-name labels
    // LibPrenom_0 to LibPrenom_5.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Controle<QRadioButton>(f.get(), u"ChxSaisie_"_qs + QString::number(k))->text(),
                  QString::fromUtf16(options[k]));
    }
    const char16_t* prenoms[] = {u"Prénom usuel : ", u"2me Prénom : ", u"3me Prénom : ",
                                 u"4me Prénom : ",   u"5me Prénom : ", u"6me Prénom : "};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Controle<QLabel>(f.get(), u"LibPrenom_"_qs + QString::number(k))->text(),
                  QString::fromUtf16(prenoms[k]));
    }
    EXPECT_EQ(Controle<QLabel>(f.get(), u"LibSimplifie"_qs)->text(), u"(Saisie simplifiée)"_qs);
    const std::pair<const char16_t*, const char16_t*> menus[] = {
        {u"menNouv", u"Nouveau"}, {u"MenJour", u"Date du jour"}, {u"MenDernier", u"Dernier"}};
    for (const auto& [nom, texte] : menus) {
        EXPECT_EQ(Controle<QAction>(f.get(), QString::fromUtf16(nom))->text(),
                  QString::fromUtf16(texte));
    }
}

// Each case starts from PersonneValide and changes a few boxes, then presses CmdOk2_5. Only the
// first failing check may show a message, with its title, and focus goes to the failing box. The
// form stays open and the stored person is untouched.
TEST_F(NumSaisieTest, PremierRefusDansSonOrdreSansRienEnregistrer) {
    const QString titreDate = u"Entrer le date de naissance"_qs;
    // One character more than the 50 the name and first-name checks accept.
    const QString nom51(51, u'a');
    // changes is applied over PersonneValide. The message, title and focus are those of the single
    // expected refusal, and an empty title means none.
    const struct {
        Valeurs changes;
        QString message, titre, focus;
    } cas[] = {
        {{{u"TxtJour_0"_qs, u"29"_qs}, {u"TxtMois_0"_qs, u"2"_qs}, {u"TxtAnnee_0"_qs, u"1999"_qs}},
         u"Jour incorrect (de 1 à 28)"_qs,
         titreDate,
         u"TxtJour_0"_qs},
        {{{u"TxtJour_0"_qs, u"31"_qs}, {u"TxtMois_0"_qs, u"4"_qs}},
         u"Jour incorrect (de 1 à 30)"_qs,
         titreDate,
         u"TxtJour_0"_qs},
        {{{u"TxtAnnee_0"_qs, u"19"_qs}}, u"Année incorrecte"_qs, titreDate, u"TxtAnnee_0"_qs},
        {{{u"TxtAnnee_0"_qs, u"2801"_qs}}, u"Année incorrecte"_qs, titreDate, u"TxtAnnee_0"_qs},
        {{{u"TxtAnnee_0"_qs, QString()}}, u"Année incorrecte"_qs, titreDate, u"TxtAnnee_0"_qs},
        {{{u"TxtJour_0"_qs, u"0"_qs}},
         u"Jour incorrect (de 1 à 31)"_qs,
         titreDate,
         u"TxtJour_0"_qs},
        {{{u"TxtJour_0"_qs, u"32"_qs}},
         u"Jour incorrect (de 1 à 31)"_qs,
         titreDate,
         u"TxtJour_0"_qs},
        {{{u"TxtMois_0"_qs, u"13"_qs}},
         u"Mois incorrect (de 1 à 12)"_qs,
         titreDate,
         u"TxtMois_0"_qs},
        // The day before the year, the year before the month.
        {{{u"TxtJour_0"_qs, u"32"_qs}, {u"TxtAnnee_0"_qs, u"19"_qs}},
         u"Jour incorrect (de 1 à 31)"_qs,
         titreDate,
         u"TxtJour_0"_qs},
        {{{u"TxtMois_0"_qs, u"13"_qs}, {u"TxtAnnee_0"_qs, u"19"_qs}},
         u"Année incorrecte"_qs,
         titreDate,
         u"TxtAnnee_0"_qs},
        // The forecast row comes after the birth row, under the same title.
        {{{u"TxtMois_1"_qs, u"0"_qs}, {u"TxtNom"_qs, u"X"_qs}},
         u"Mois incorrect (de 1 à 12)"_qs,
         titreDate,
         u"TxtMois_1"_qs},
        {{{u"TxtJour_1"_qs, u"30"_qs}, {u"TxtMois_1"_qs, u"2"_qs}, {u"TxtAnnee_1"_qs, u"2000"_qs}},
         u"Jour incorrect (de 1 à 29)"_qs,
         titreDate,
         u"TxtJour_1"_qs},
        // The names come last, without title.
        {{{u"TxtNom"_qs, u" X "_qs}},
         u"Au moins 2 caractères pour le Nom"_qs,
         QString(),
         u"TxtNom"_qs},
        {{{u"TxtNom"_qs, nom51}},
         u"Pas plus de 50 caractères pour le Nom"_qs,
         QString(),
         u"TxtNom"_qs},
        {{{u"TxtPrenom_0"_qs, nom51}},
         u"Pas plus de 50 caractères pour les prénoms"_qs,
         QString(),
         u"TxtPrenom_0"_qs},
    };
    // The day ranges follow the month and year: 29/2/1999 gives 1 to 28 because 1999 is not a leap
    // year, and 30/2/2000 gives 1 to 29 because 2000 is one. " X " is trimmed to one letter and
    // refused.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.message.toStdString());
        // Cleared for each case so the size check counts only this case's messages.
        dialogues.affiches.clear();
        ctx.NouvellePersonne = true;
        // The person is reset before each case so a case that wrongly stored data cannot hide the
        // next case's failure.
        ctx.Personnes[0] = Enregistree();
        const Person avant = ctx.Personnes[0];
        auto f = Ouvrir();
        Ecrire(*f, PersonneValide);
        Ecrire(*f, c.changes);
        Cliquer(*f, u"CmdOk2_5"_qs);
        ASSERT_EQ(dialogues.affiches.size(), 1u);
        EXPECT_EQ(dialogues.affiches[0].texte, c.message);
        EXPECT_EQ(dialogues.affiches[0].titre, c.titre);
        EXPECT_EQ(Focus(*f), c.focus);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(ctx.Personnes[0], avant);
    }
}

// A letter no person file can hold: every button refuses it, with the saving button's words,
// on the box that holds it; nothing is stored, nothing is written.
TEST_F(NumSaisieTest, CaractereNonConservableRefuseParChaqueBouton) {
    const QString message =
        u"La personne ne peut pas être enregistrée : le champ « Nom de famille (de naissance) » "
        u"contient un caractère qu'un fichier Numérologie ne peut pas conserver (« ř »).\r\n"
        u"Remplacez-le, puis enregistrez à nouveau."_qs;
    // Each button is tried in a mode where it is visible: CmdOk only in simplified mode, and
    // CmdOk2_4 only for the second person.
    const struct {
        bool seconde, simplifie;
        const char16_t* bouton;
    } cas[] = {
        {false, false, u"CmdOkEnr"}, {false, false, u"CmdOk2_5"}, {false, false, u"CmdOk2_1"},
        {false, false, u"CmdOk2_2"}, {false, false, u"CmdOk2_3"}, {false, false, u"CmdOk2_10"},
        {false, true, u"CmdOk"},     {true, false, u"CmdOk2_4"},  {true, false, u"CmdOkEnr"},
    };
    for (const auto& c : cas) {
        const QString bouton = QString::fromUtf16(c.bouton);
        SCOPED_TRACE(bouton.toStdString() + (c.seconde ? " (seconde)" : ""));
        dialogues.affiches.clear();
        ctx.NouvellePersonne = true;
        ctx.SecondePersonne = c.seconde;
        ctx.ModeSimplifie = c.simplifie;
        // Two persons, so the second-person cases have a slot to compare.
        ctx.Personnes = {Enregistree(), Enregistree()};
        const auto avant = ctx.Personnes;
        auto f = Ouvrir();
        Ecrire(*f, PersonneValide);
        Ecrire(*f, {{u"TxtNom"_qs, u"Dvořák"_qs}});
        Cliquer(*f, bouton);
        ASSERT_EQ(dialogues.affiches.size(), 1u);
        EXPECT_EQ(dialogues.affiches[0].texte, message);
        EXPECT_EQ(Focus(*f), u"TxtNom"_qs);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(ctx.Personnes, avant);
    }
    // No case may have written any file to the data folder.
    EXPECT_TRUE(QDir(ctx.dossiers.DossierDonnees).entryList(QDir::Files).isEmpty());

    // A first name: the focus goes to its own box.
    dialogues.affiches.clear();
    // The persons and NouvellePersonne keep the values left by the last loop pass.
    ctx.SecondePersonne = false;
    ctx.ModeSimplifie = false;
    auto f = Ouvrir();
    Ecrire(*f, PersonneValide);
    Ecrire(*f, {{u"TxtPrenom_0"_qs, u"Jiří"_qs}});
    Cliquer(*f, u"CmdOk2_5"_qs);
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_TRUE(dialogues.affiches[0].texte.contains(u"« Prénom usuel »"_qs));
    EXPECT_EQ(Focus(*f), u"TxtPrenom_0"_qs);
}

// The limits the checks accept: blanks around the day are trimmed, "02" is month 2, year 100
// passes, and a 50-letter first name fits.
TEST_F(NumSaisieTest, LimitesAccepteesEtPersonneEnregistree) {
    ctx.NouvellePersonne = true;
    ctx.Personnes[0] = Enregistree();
    auto f = Ouvrir();
    Ecrire(*f, PersonneValide);
    Ecrire(*f, {{u"TxtJour_0"_qs, u" 28 "_qs},
                {u"TxtMois_0"_qs, u"02"_qs},
                {u"TxtAnnee_0"_qs, u"100"_qs},
                {u"TxtNom"_qs, u"  de la Tour  "_qs},
                {u"TxtPrenom_0"_qs, QString(50, u'b')}});
    Cliquer(*f, u"CmdOk2_5"_qs);
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'|').toStdString();
    EXPECT_FALSE(f->isVisible());
    const Person& p = ctx.Personnes[0];
    // Noms holds fixed-width entries padded with blanks to LongueurNom, while nom() returns the
    // text without that padding, as the next lines compare.
    EXPECT_EQ(p.Noms[0], u"de la Tour"_qs.leftJustified(LongueurNom));
    EXPECT_EQ(p.nom(1), QString(50, u'b'));
    EXPECT_EQ(p.nom(2), QString());
    EXPECT_EQ(p.Noms[6], QString(LongueurNom, u' '));
    EXPECT_EQ((std::array{p.JourNaissance, p.MoisNaissance, p.AnneeNaissance}),
              (std::array<int16_t, 3>{28, 2, 100}));
    // A new person is stored with Enregistre 0, against the -1 that Enregistree uses for a saved
    // one.
    EXPECT_EQ(p.Enregistre, 0);  // a new person, not saved yet
    EXPECT_EQ(p.TypeSaisie, SaisieComplete);
    EXPECT_TRUE(ctx.MenCompletCoche);
    EXPECT_FALSE(ctx.Annule);
}

// Maps each closing button to the value left in ctx.EtudeDemandee. CmdOk in simplified mode keeps
// 6. CmdOkEnr turns 4 into 1 for the first person but keeps 5 for the second.
TEST_F(NumSaisieTest, EtudeDemandeeParLeBoutonDeFermeture) {
    const struct {
        const char16_t* bouton;
        bool seconde, simplifie;
        int16_t avant, apres;
    } cas[] = {
        {u"CmdOk2_5", false, false, 0, 1},   {u"CmdOk2_1", false, false, 0, 2},
        {u"CmdOk2_2", false, false, 0, 3},   {u"CmdOk2_3", false, false, 0, 4},
        {u"CmdOk2_10", false, false, 0, 10}, {u"CmdOk2_4", true, false, 0, 5},
        {u"CmdOk", false, true, 6, 6},       {u"CmdOkEnr", false, false, 4, 1},
        {u"CmdOkEnr", true, false, 5, 5},
    };
    for (const auto& c : cas) {
        const QString bouton = QString::fromUtf16(c.bouton);
        SCOPED_TRACE(bouton.toStdString() + (c.seconde ? " seconde" : ""));
        ctx.SecondePersonne = c.seconde;
        ctx.ModeSimplifie = c.simplifie;
        ctx.NouvellePersonne = true;
        ctx.EtudeDemandee = c.avant;
        auto f = Ouvrir();
        Ecrire(*f, PersonneValide);
        Cliquer(*f, bouton);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(ctx.EtudeDemandee, c.apres);
    }
}

// The member pointers pick the preference fields of the first or second person. The saved file
// name is the family name plus the first initial of PersonneValide's "Jean": Dupont gives
// DupontJ.num.
TEST_F(NumSaisieTest, EnregistrerGardeLaPersonneDansSaPlace) {
    const struct {
        bool seconde;
        QString nom, fichier;
        QString Preferences::*fichierRetenu;
        QString Preferences::*dossierRetenu;
    } cas[] = {
        {false, u"Dupont"_qs, u"DupontJ.num"_qs, &Preferences::FichierPersonne1,
         &Preferences::DossierPersonne1},
        {true, u"Durand"_qs, u"DurandJ.num"_qs, &Preferences::FichierPersonne2,
         &Preferences::DossierPersonne2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.seconde);
        // Fresh preferences, so the first case's remembered file cannot satisfy the second case.
        ctx.preferences = Preferences();
        ctx.SecondePersonne = c.seconde;
        ctx.NouvellePersonne = true;
        ctx.EtudeDemandee = c.seconde ? EtudeUnion : EtudeAucune;
        auto f = Ouvrir();
        Ecrire(*f, PersonneValide);
        Ecrire(*f, {{u"TxtNom"_qs, c.nom}});
        Cliquer(*f, u"CmdOkEnr"_qs);
        // The file name must be remembered, and the file must exist in the remembered folder.
        EXPECT_EQ(ctx.preferences.*c.fichierRetenu, c.fichier);
        EXPECT_TRUE(QFile::exists(ctx.preferences.*c.dossierRetenu + c.fichier));
        // After a successful save the stored person carries the saved state -1.
        EXPECT_EQ(ctx.Personnes[c.seconde ? 1 : 0].Enregistre, -1);
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(dialogues.messages().isEmpty());
    }
}

// A refused write still closes the form and keeps the entered person in memory, but unsaved
// (Enregistre 0) and with no remembered file.
TEST_F(NumSaisieTest, EnregistrementEchoueLaSaisieContinue) {
    // A data folder that is a file: nothing can be written there.
    QDir(ctx.dossiers.DossierDonnees).removeRecursively();
    // Creates an empty file where the data folder was, so any attempt to write inside it fails.
    QFile bloque(QDir::cleanPath(ctx.dossiers.DossierDonnees));
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    ctx.NouvellePersonne = true;
    auto f = Ouvrir();
    Ecrire(*f, PersonneValide);
    Cliquer(*f, u"CmdOkEnr"_qs);
    // Exactly one message, the failure report; no refusal from the checks comes first.
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].startsWith(u"La personne n'a pas été enregistrée"_qs));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(ctx.Personnes[0].nom(0), u"Dupont"_qs);
    EXPECT_EQ(ctx.Personnes[0].Enregistre, 0);
    EXPECT_TRUE(ctx.preferences.FichierPersonne1.isEmpty());
}

// The example command pre-fills the boxes. Its two-word first name sits in the single first-name
// box, and only that row shows.
TEST_F(NumSaisieTest, ExempleEtPeriodesDesEtudesPluriannuelles) {
    ctx.CommandeNumerique = CodeExemple;
    ctx.NouvellePersonne = true;
    auto f = Ouvrir();
    const std::pair<const char16_t*, const char16_t*> attendus[] = {
        {u"TxtJour_0", u"12"},
        {u"TxtMois_0", u"5"},
        {u"TxtAnnee_0", u"1960"},
        {u"TxtJour_1", u"1"},
        {u"TxtMois_1", u"1"},
        {u"TxtAnnee_1", u"1996"},
        {u"TxtNom", u"De la Richechardière de Monza"},
        {u"TxtPrenom_0", u"Jean Pierre"},
    };
    for (const auto& [nom, texte] : attendus) {
        EXPECT_EQ(Controle<QLineEdit>(f.get(), QString::fromUtf16(nom))->text(),
                  QString::fromUtf16(texte));
    }
    EXPECT_TRUE(Visible(*f, u"TxtPrenom_0"_qs));
    EXPECT_FALSE(Visible(*f, u"TxtPrenom_1"_qs));
    Cliquer(*f, u"CmdOk2_3"_qs);
    const Person& p = ctx.Personnes[0];
    EXPECT_EQ(p.nom(1), u"Jean Pierre"_qs);
    // The periods the form stores for this example, born 1960 with a forecast in 1996, when
    // CmdOk2_3 closes it.
    EXPECT_EQ((std::array{p.AnDebutCycles, p.AnFinCycles, p.AnDebutAnnees, p.AnFinAnnees}),
              (std::array<int16_t, 4>{1960, 2058, 1994, 1999}));
}

// An existing person with a year period before the 1960 birth: the period's start is raised to the
// birth year, while the cycle period, which lies within the life, is kept.
TEST_F(NumSaisieTest, PeriodeHorsDeLaVieRamenee) {
    Person p = Enregistree();
    p.AnneeNaissance = 1960;
    p.AnDebutAnnees = 1900;
    p.AnFinAnnees = 1910;
    p.AnDebutCycles = 1970;
    p.AnFinCycles = 2000;
    ctx.Personnes[0] = p;
    auto f = Ouvrir();
    Cliquer(*f, u"CmdOk2_5"_qs);
    const Person& q = ctx.Personnes[0];
    EXPECT_EQ((std::array{q.AnDebutCycles, q.AnFinCycles, q.AnDebutAnnees, q.AnFinAnnees}),
              (std::array<int16_t, 4>{1970, 2000, 1960, 1910}));
    EXPECT_EQ(q.Enregistre, -1);  // an edited person keeps its saved state
}

// Lists which of these controls each mode shows. The result keeps this list's order, so the
// expected lists follow it too.
TEST_F(NumSaisieTest, ControlesSelonLeMode) {
    const QStringList controles = {u"CadTypEtude"_qs,  u"CadDatePrev"_qs, u"CmdOk"_qs,
                                   u"CmdOk2_1"_qs,     u"CmdOk2_2"_qs,    u"CmdOk2_3"_qs,
                                   u"CmdOk2_5"_qs,     u"CmdOk2_10"_qs,   u"CmdOk2_4"_qs,
                                   u"LibSimplifie"_qs, u"CmdOkEnr"_qs,    u"CmdCan"_qs};
    const struct {
        bool seconde, simplifie;
        QStringList visibles;
        QString titre, enregistrer;
    } cas[] = {
        {false,
         false,
         {u"CadTypEtude"_qs, u"CadDatePrev"_qs, u"CmdOk2_1"_qs, u"CmdOk2_2"_qs, u"CmdOk2_3"_qs,
          u"CmdOk2_5"_qs, u"CmdOk2_10"_qs, u"CmdOkEnr"_qs, u"CmdCan"_qs},
         u"Saisie Nom, prénom et date"_qs,
         u"Ok+ Enregistrer,  Natal"_qs},
        {true,
         false,
         {u"CadDatePrev"_qs, u"CmdOk2_4"_qs, u"CmdOkEnr"_qs, u"CmdCan"_qs},
         u"2me Saisie Nom, prénom et date  (Union ou Association)"_qs,
         u"Ok, Enregistrer"_qs},
        {false,
         true,
         {u"CadDatePrev"_qs, u"CmdOk"_qs, u"LibSimplifie"_qs, u"CmdOkEnr"_qs, u"CmdCan"_qs},
         u"Saisie Nom, prénom et date"_qs,
         u"Ok+ Enregistrer,  Natal"_qs},
        {true,
         true,
         {u"CmdOk2_4"_qs, u"LibSimplifie"_qs, u"CmdOkEnr"_qs, u"CmdCan"_qs},
         u"2me Saisie Nom, prénom et date  (Union ou Association)"_qs,
         u"Ok, Enregistrer"_qs},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.seconde) + std::to_string(c.simplifie));
        ctx.SecondePersonne = c.seconde;
        ctx.ModeSimplifie = c.simplifie;
        ctx.NouvellePersonne = true;
        auto f = Ouvrir();
        QStringList visibles;
        // Only visibility is compared; hidden controls must still exist or Controle would fail.
        for (const QString& nom : controles) {
            if (Visible(*f, nom)) visibles << nom;
        }
        EXPECT_EQ(visibles, c.visibles);
        EXPECT_EQ(f->windowTitle(), c.titre);
        EXPECT_EQ(Controle<QPushButton>(f.get(), u"CmdOkEnr"_qs)->text(), c.enregistrer);
    }
}

// The second person is typed key by key. Only the first first-name row ever shows, and the result
// is stored as simplified without touching the first person or its complete-mode menu check.
TEST_F(NumSaisieTest, SecondePersonneSimplifieeSansToucherLaPremiere) {
    ctx.Personnes[0] = Enregistree();
    CocherTypeCalcul(ctx, SaisieComplete);
    const Person premiere = ctx.Personnes[0];
    ctx.SecondePersonne = true;
    ctx.NouvellePersonne = true;
    auto f = Ouvrir();
    Taper(*f, u"TxtNom"_qs, u"Durand"_qs);
    Taper(*f, u"TxtPrenom_0"_qs, u"Marie"_qs);
    // Rows 1 to 5 stay hidden even after "Marie" has two letters.
    for (int k = 1; k < 6; ++k) EXPECT_FALSE(Visible(*f, u"TxtPrenom_"_qs + QString::number(k)));
    EXPECT_TRUE(Visible(*f, u"LibPrenom_0"_qs));
    Ecrire(
        *f,
        {{u"TxtJour_0"_qs, u"2"_qs}, {u"TxtMois_0"_qs, u"3"_qs}, {u"TxtAnnee_0"_qs, u"1980"_qs}});
    Cliquer(*f, u"CmdOk2_4"_qs);
    EXPECT_EQ(ctx.Personnes[1].TypeSaisie, SaisieSimplifiee);
    // NomPersonne joins the first name and the family name with " * " for this simplified entry.
    EXPECT_EQ(NomPersonne(0, ctx.Personnes[1]), u"Marie * Durand"_qs);
    EXPECT_EQ(ctx.Personnes[0], premiere);
    EXPECT_TRUE(ctx.MenCompletCoche);
}

// In simplified mode a complete person is saved as simplified. Rows the form hid keep their names,
// and CmdOk leaves the requested study as it was.
TEST_F(NumSaisieTest, ModeSimplifieRendLaSaisieSimplifiee) {
    ctx.Personnes[0] = Enregistree(SaisieComplete);
    ctx.ModeSimplifie = true;
    ctx.EtudeDemandee = EtudeTextes;
    auto f = Ouvrir();
    EXPECT_TRUE(Visible(*f, u"TxtPrenom_0"_qs));
    EXPECT_FALSE(Visible(*f, u"TxtPrenom_1"_qs));
    Cliquer(*f, u"CmdOk"_qs);
    EXPECT_EQ(ctx.Personnes[0].TypeSaisie, SaisieSimplifiee);
    EXPECT_EQ(ctx.Personnes[0].nom(2), u"Louis"_qs);  // a hidden row keeps its name
    EXPECT_TRUE(ctx.MenSimplifieCoche);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeTextes);
}

// Switches the kind of entry with the option buttons. Option 1 swaps the name frame for the
// company frame and retitles the date frame, option 2 shows only the usual first name, option 0
// shows all six rows.
TEST_F(NumSaisieTest, PersonneMoraleEtRetourAuxPrenoms) {
    ctx.NouvellePersonne = true;
    CocherTypeCalcul(ctx, SaisieComplete);
    auto f = Ouvrir();
    auto* cadDate = Controle<QGroupBox>(f.get(), u"CadDate"_qs);
    const QSize taille = f->size();
    QTest::mouseClick(Controle(f.get(), u"ChxSaisie_1"_qs), Qt::LeftButton);
    EXPECT_EQ(f->TypeCourant(), SaisieMorale);
    EXPECT_TRUE(Visible(*f, u"CadNomSociete"_qs));
    EXPECT_FALSE(Visible(*f, u"CadNom"_qs));
    EXPECT_EQ(cadDate->title(), u"Date de lancement ou de création :"_qs);
    // Lets pending layout events run before the size is compared.
    QApplication::processEvents();
    EXPECT_EQ(f->size(), taille);  // the company's name takes the names' room

    QTest::mouseClick(Controle(f.get(), u"ChxSaisie_2"_qs), Qt::LeftButton);
    EXPECT_FALSE(Visible(*f, u"CadNomSociete"_qs));
    EXPECT_EQ(cadDate->title(), u"Date de naissance :"_qs);
    Taper(*f, u"TxtNom"_qs, u"Du"_qs);
    EXPECT_TRUE(Visible(*f, u"TxtPrenom_0"_qs));
    Taper(*f, u"TxtPrenom_0"_qs, u"Jean"_qs);
    EXPECT_FALSE(Visible(*f, u"TxtPrenom_1"_qs));  // simplified: the usual first name only
    QTest::mouseClick(Controle(f.get(), u"ChxSaisie_0"_qs), Qt::LeftButton);
    EXPECT_TRUE(Visible(*f, u"TxtPrenom_5"_qs));

    // Back to company mode to save: the trimmed company name goes to slot 0, slots 1 to 6 are
    // blanked, and neither menu is checked.
    QTest::mouseClick(Controle(f.get(), u"ChxSaisie_1"_qs), Qt::LeftButton);
    Ecrire(*f, PersonneValide);
    Ecrire(*f, {{u"TxtNomSociete"_qs, u" Soleil et Lune "_qs}});
    Cliquer(*f, u"CmdOk2_5"_qs);
    const Person& p = ctx.Personnes[0];
    EXPECT_EQ(p.TypeSaisie, SaisieMorale);
    EXPECT_EQ(p.nom(0), u"Soleil et Lune"_qs);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(p.Noms[i], QString(LongueurNom, u' '));
    EXPECT_FALSE(ctx.MenCompletCoche || ctx.MenSimplifieCoche);
}

// A stored company reopens in company mode with its name in TxtNomSociete. A one-letter name there
// is refused with the Nom message, and focus returns to that box.
TEST_F(NumSaisieTest, SocieteRetrouveeEtNomRefuse) {
    Person societe = Enregistree(SaisieMorale);
    societe.effacerNoms();
    societe.definirNom(0, u"Zelvor"_qs);
    ctx.Personnes[0] = societe;
    auto f = Ouvrir();
    EXPECT_EQ(Controle<QLineEdit>(f.get(), u"TxtNomSociete"_qs)->text(), u"Zelvor"_qs);
    EXPECT_TRUE(Controle<QRadioButton>(f.get(), u"ChxSaisie_1"_qs)->isChecked());
    EXPECT_FALSE(Visible(*f, u"CadNom"_qs));
    Ecrire(*f, {{u"TxtNomSociete"_qs, u"Z"_qs}});
    Cliquer(*f, u"CmdOk2_5"_qs);
    EXPECT_EQ(dialogues.messages(), QStringList{u"Au moins 2 caractères pour le Nom"_qs});
    EXPECT_EQ(Focus(*f), u"TxtNomSociete"_qs);
    EXPECT_EQ(ctx.Personnes[0], societe);
}

// Counts the first-name rows shown, and checks that each label matches its box in visibility and
// its own enabled state.
TEST_F(NumSaisieTest, PrenomsReveleUnParUn) {
    ctx.NouvellePersonne = true;
    auto f = Ouvrir();
    const auto rangsVisibles = [&] {
        int n = 0;
        for (int k = 0; k < 6; ++k) {
            const QString i = QString::number(k);
            const bool lib = Visible(*f, u"LibPrenom_"_qs + i);
            EXPECT_EQ(lib, Visible(*f, u"TxtPrenom_"_qs + i));
            EXPECT_EQ(lib, Controle(f.get(), u"LibPrenom_"_qs + i)->isEnabled());
            n += lib;
        }
        return n;
    };
    EXPECT_EQ(rangsVisibles(), 0);
    const QSize taille = f->size();
    // A row appears once the box above holds two non-blank letters: "D" reveals none and "Du"
    // reveals the first row. The loop then brings the count to six.
    Taper(*f, u"TxtNom"_qs, u"D"_qs);
    EXPECT_EQ(rangsVisibles(), 0);
    Taper(*f, u"TxtNom"_qs, u"u"_qs);
    EXPECT_EQ(rangsVisibles(), 1);
    for (int k = 0; k < 5; ++k) {
        const QString boite = u"TxtPrenom_"_qs + QString::number(k);
        Taper(*f, boite, u" J"_qs);  // one letter, even with a blank before it, is not enough
        EXPECT_EQ(rangsVisibles(), k + 1);
        Taper(*f, boite, u"e"_qs);
        EXPECT_EQ(rangsVisibles(), k + 2);
    }
    EXPECT_EQ(f->size(), taille);  // the rows had their room from the start
}

// Date boxes drop blanks and move on after two digits. " 1" stays in the day box as "1", "2"
// completes "12" and moves to the month, and "05 " keeps "05" and moves to the year. The year box
// does not move on after "1960".
TEST_F(NumSaisieTest, CasesDeDateNettoyeesEtSuiteApresDeuxChiffres) {
    ctx.NouvellePersonne = true;
    auto f = Ouvrir();
    Taper(*f, u"TxtJour_0"_qs, u" 1"_qs);
    EXPECT_EQ(Focus(*f), u"TxtJour_0"_qs);
    EXPECT_EQ(Controle<QLineEdit>(f.get(), u"TxtJour_0"_qs)->text(), u"1"_qs);
    QTest::keyClicks(f->focusWidget(), u"2"_qs);
    EXPECT_EQ(Focus(*f), u"TxtMois_0"_qs);
    QTest::keyClicks(f->focusWidget(), u"05 "_qs);
    EXPECT_EQ(Focus(*f), u"TxtAnnee_0"_qs);
    EXPECT_EQ(Controle<QLineEdit>(f.get(), u"TxtMois_0"_qs)->text(), u"05"_qs);
    // The year box took the focus with its "19" selected: typing replaces it.
    QApplication::processEvents();
    QTest::keyClicks(f->focusWidget(), u"1960 "_qs);
    EXPECT_EQ(Controle<QLineEdit>(f.get(), u"TxtAnnee_0"_qs)->text(), u"1960"_qs);
    EXPECT_EQ(Focus(*f), u"TxtAnnee_0"_qs);
}

// An existing person shows all six first-name rows. Twenty stops from the day box go by rows to
// the buttons and end at CmdCan; hidden buttons and the option group never appear.
TEST_F(NumSaisieTest, OrdreDeTabulationParRangees) {
    ctx.Personnes[0] = Enregistree();
    auto f = Ouvrir();
    EXPECT_EQ(Focus(*f), u"TxtJour_0"_qs);
    QStringList parcours{Focus(*f)};
    for (int i = 0; i < 19; ++i) {
        QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
        parcours << Focus(*f);
    }
    const QStringList attendu = {
        u"TxtJour_0"_qs,   u"TxtMois_0"_qs,   u"TxtAnnee_0"_qs,  u"TxtJour_1"_qs,
        u"TxtMois_1"_qs,   u"TxtAnnee_1"_qs,  u"TxtNom"_qs,      u"TxtPrenom_0"_qs,
        u"TxtPrenom_1"_qs, u"TxtPrenom_2"_qs, u"TxtPrenom_3"_qs, u"TxtPrenom_4"_qs,
        u"TxtPrenom_5"_qs, u"CmdOkEnr"_qs,    u"CmdOk2_5"_qs,    u"CmdOk2_1"_qs,
        u"CmdOk2_2"_qs,    u"CmdOk2_3"_qs,    u"CmdOk2_10"_qs,   u"CmdCan"_qs,
    };
    EXPECT_EQ(parcours, attendu);
}

// The kind's options are one tab stop, on the checked one, whichever way the user tabs.
TEST_F(NumSaisieTest, UnArretDeTabulationParGroupeDOptions) {
    ctx.Personnes[0] = Enregistree();
    auto f = Ouvrir();
    const auto reculer = [&](int fois) {
        QStringList parcours;
        for (int i = 0; i < fois; ++i) {
            QTest::keyClick(f->focusWidget(), Qt::Key_Backtab);
            parcours << Focus(*f);
        }
        return parcours;
    };
    EXPECT_EQ(reculer(1), QStringList{u"ChxSaisie_0"_qs});
    QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Focus(*f), u"TxtJour_0"_qs);

    // With option 1 checked, 24 steps back pass the option group, and only the checked option ever
    // takes the focus.
    Controle<QRadioButton>(f.get(), u"ChxSaisie_1"_qs)->setChecked(true);
    Controle(f.get(), u"TxtJour_0"_qs)->setFocus();
    const QStringList tour = reculer(24);
    EXPECT_EQ(tour.front(), u"ChxSaisie_1"_qs);
    EXPECT_FALSE(tour.contains(u"ChxSaisie_0"_qs)) << tour.join(u' ').toStdString();
    EXPECT_FALSE(tour.contains(u"ChxSaisie_2"_qs)) << tour.join(u' ').toStdString();
}

// The menu actions: menNouv clears the boxes, puts "19" in the birth year and today in the
// forecast date, and hides even the first first-name row. MenDernier brings back the stored person
// with all rows, and MenJour resets the forecast date to today.
TEST_F(NumSaisieTest, MenuInitialisation) {
    ctx.Personnes[0] = Enregistree();
    auto f = Ouvrir();
    auto* nom = Controle<QLineEdit>(f.get(), u"TxtNom"_qs);
    EXPECT_EQ(nom->text(), u"Martin"_qs);
    EXPECT_EQ(Controle<QLineEdit>(f.get(), u"TxtAnnee_1"_qs)->text(), u"2020"_qs);

    Controle<QAction>(f.get(), u"menNouv"_qs)->trigger();
    const QDate aujourdhui = QDate::currentDate();
    const std::pair<const char16_t*, QString> nouveau[] = {
        {u"TxtJour_0", QString()},
        {u"TxtMois_0", QString()},
        {u"TxtAnnee_0", u"19"_qs},
        {u"TxtJour_1", aujourdhui.toString(u"dd"_qs)},
        {u"TxtMois_1", aujourdhui.toString(u"MM"_qs)},
        {u"TxtAnnee_1", aujourdhui.toString(u"yyyy"_qs)},
        {u"TxtNom", QString()},
        {u"TxtPrenom_1", QString()},
    };
    for (const auto& [boite, texte] : nouveau) {
        EXPECT_EQ(Controle<QLineEdit>(f.get(), QString::fromUtf16(boite))->text(), texte);
    }
    EXPECT_FALSE(Visible(*f, u"TxtPrenom_0"_qs));

    Controle<QAction>(f.get(), u"MenDernier"_qs)->trigger();
    EXPECT_EQ(nom->text(), u"Martin"_qs);
    EXPECT_EQ(Controle<QLineEdit>(f.get(), u"TxtPrenom_1"_qs)->text(), u"Louis"_qs);
    EXPECT_TRUE(Visible(*f, u"TxtPrenom_5"_qs));

    Controle<QAction>(f.get(), u"MenJour"_qs)->trigger();
    EXPECT_EQ(Controle<QLineEdit>(f.get(), u"TxtAnnee_1"_qs)->text(),
              aujourdhui.toString(u"yyyy"_qs));
    EXPECT_TRUE(dialogues.messages().isEmpty());
}

// SaisirPersonne runs the form as a modal dialog while the callback edits the name and leaves.
// CmdCan leaves Annule true and the title bar's close leaves it false; neither stores the edit,
// and no modal dialog remains.
TEST_F(NumSaisieTest, AnnulerOuFermerNeChangeRien) {
    const struct {
        bool parAnnuler;
        bool annule;
    } cas[] = {{true, true}, {false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.parAnnuler);
        ctx.Personnes[0] = Enregistree();
        ctx.Annule = !c.annule;  // whatever a previous dialog left
        const Person avant = ctx.Personnes[0];
        QuandModal([&](QWidget* w) {
            w->findChild<QLineEdit*>(u"TxtNom"_qs)->setText(u"Autre"_qs);
            if (c.parAnnuler) {
                QTest::mouseClick(w->findChild<QPushButton*>(u"CmdCan"_qs), Qt::LeftButton);
            } else {
                w->close();  // the title bar's button
            }
        });
        SaisirPersonne(ctx);
        EXPECT_EQ(ctx.Annule, c.annule);
        EXPECT_EQ(ctx.Personnes[0], avant);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// With tracing on, a valid entry shows the trace boxes AA to AD in order, and each has no title. A
// name error stops after AA, and a date error comes before any trace box.
TEST_F(NumSaisieTest, BoitesDeTraceDansLeurOrdre) {
    ctx.TraceSaisie = true;
    const struct {
        Valeurs changes;
        QStringList attendu;
    } cas[] = {
        {{}, {u"AA"_qs, u"AB"_qs, u"AC"_qs, u"AD"_qs}},
        {{{u"TxtNom"_qs, u"X"_qs}}, {u"AA"_qs, u"Au moins 2 caractères pour le Nom"_qs}},
        {{{u"TxtJour_0"_qs, u"0"_qs}}, {u"Jour incorrect (de 1 à 31)"_qs}},
    };
    for (const auto& c : cas) {
        dialogues.affiches.clear();
        ctx.NouvellePersonne = true;
        QuandModal([&](QWidget* w) {
            for (const auto& [nom, texte] : PersonneValide)
                w->findChild<QLineEdit*>(nom)->setText(texte);
            for (const auto& [nom, texte] : c.changes)
                w->findChild<QLineEdit*>(nom)->setText(texte);
            QTest::mouseClick(w->findChild<QPushButton*>(u"CmdOk2_1"_qs), Qt::LeftButton);
            // A refused entry leaves the form open, so it is closed here to let SaisirPersonne
            // return.
            if (w->isVisible()) w->close();
        });
        SaisirPersonne(ctx);
        EXPECT_EQ(dialogues.messages(), c.attendu);
        for (const auto& a : dialogues.affiches) {
            if (a.texte.size() == 2) {
                EXPECT_TRUE(a.titre.isEmpty());
            }
        }
    }
}

}  // namespace
}  // namespace zel
