/*
 * Drives the year-range dialog opened by AfficherPassage through its named controls. Before each
 * call, QuandModal installs a hook that reads or fills the fields and then leaves the dialog. The
 * fixture gives person 0 a birth year and separate ranges for the cycle study and the year-by-year
 * study, so each test can tell which range the dialog reads and which one it writes. After each
 * call the tests compare the person, the ordinal-essences preference, the preferences file,
 * ctx.Annule and the messages recorded by dialogues.
 */
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "persons/FichiersPersonne.h"
#include "shell/Passage.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

class PassageTest : public test::BaseFenetres {
  protected:
    // The two ranges differ (2020 to 2030 for cycles, 2021 to 2025 for years), so a start field
    // showing 2021 proves the year-by-year range was loaded. The birth year 1980 is the lower
    // bound the start year is checked against.
    PassageTest() {
        Person& p = ctx.Personnes[0];
        p.definirNom(0, u"DUPONT"_qs);
        p.definirNom(1, u"Jean"_qs);
        p.JourNaissance = 15;
        p.MoisNaissance = 3;
        p.AnneeNaissance = 1980;
        p.AnDebutCycles = 2020;
        p.AnFinCycles = 2030;
        p.AnDebutAnnees = 2021;
        p.AnFinAnnees = 2025;
    }

    // The range test deletes this file before each case, so the result reflects that case alone.
    bool preferencesEcrites() const {
        return QFile::exists(ctx.dossiers.DossierDonnees + NomFichierPreferences);
    }

    static void Remplir(QWidget* w, const QString& debut, const QString& fin) {
        w->findChild<QLineEdit*>(u"txtAnDeb"_qs)->setText(debut);
        w->findChild<QLineEdit*>(u"TxtAnFin"_qs)->setText(fin);
    }
};

TEST_F(PassageTest, LegendeEtValeursSelonLEtude) {
    struct Cas {
        int16_t etude;
        QString titre, debut, fin;
    };
    const Cas cas[] = {
        {EtudeCyclesLettres, u"Cycles de Lettres"_qs, u"2020"_qs, u"2030"_qs},
        {EtudeAnneeParAnnee, u"Etude Année par Année"_qs, u"2021"_qs, u"2025"_qs},
    };
    // With the preference at 1, the check box must open checked in both studies.
    ctx.preferences.EssencesOrdinales = 1;
    for (const Cas& c : cas) {
        ctx.EtudeDemandee = c.etude;
        // Set before the call because the hook expects it false while the dialog is open, so the
        // flag must be cleared before the dialog shows.
        ctx.Annule = true;
        QString titre, debut, fin, libCase, ok, annuler;
        bool coche = false;
        QuandModal([&](QWidget* w) {
            titre = w->windowTitle();
            debut = w->findChild<QLineEdit*>(u"txtAnDeb"_qs)->text();
            fin = w->findChild<QLineEdit*>(u"TxtAnFin"_qs)->text();
            auto* chk = w->findChild<QCheckBox*>(u"ChkEsOrdi"_qs);
            coche = chk->isChecked();
            libCase = chk->text();
            ok = w->findChild<QPushButton*>(u"cmdOK"_qs)->text();
            annuler = w->findChild<QPushButton*>(u"cmdCancel"_qs)->text();
            EXPECT_FALSE(ctx.Annule);
            w->findChild<QPushButton*>(u"cmdOK"_qs)->click();
        });
        AfficherPassage(ctx);
        EXPECT_EQ(titre, c.titre);
        EXPECT_EQ(debut, c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_TRUE(coche);
        EXPECT_EQ(libCase, u"Essences des lettres : valeur ordinale"_qs);
        EXPECT_EQ(ok, u"&OK"_qs);
        EXPECT_EQ(annuler, u"A&nnuler"_qs);
        EXPECT_FALSE(ctx.Annule);
    }
}

// How the dialog is left, and what is kept: every close stores a range that passes the check.
TEST_F(PassageTest, ChaqueFermetureRangeLesAnneesValides) {
    enum class Sortie { Ok, Annuler, Echap, Fermer };
    struct Cas {
        int16_t etude;
        QString debut, fin;
        Sortie sortie;
        bool range, annule;
        QString message;
    };
    const QString avantNaissance =
        u"L'année de départ des prévisions ne peut être antérieure à la date de naissance (1980)"_qs;
    const QString finAvantDebut =
        u"L'année de fin des prévisions ne peut être antérieure à l'année de début des prévisions"_qs;
    // A start of 1980, equal to the birth year, is accepted, and so is a start equal to the end.
    // Cancel and Escape still store a valid range but set Annule, while closing the window stores
    // it without Annule. The invalid cases (start 1979, empty start, end before start, end 40000)
    // store nothing and give one message each. Annule follows only the way out, never validity.
    const Cas cas[] = {
        {EtudeCyclesLettres, u"1980"_qs, u"1990"_qs, Sortie::Ok, true, false, {}},
        {EtudeAnneeParAnnee, u"2000"_qs, u"2000"_qs, Sortie::Ok, true, false, {}},
        {EtudeAnneeParAnnee, u"1990"_qs, u"1995"_qs, Sortie::Annuler, true, true, {}},
        {EtudeCyclesLettres, u"1990"_qs, u"1995"_qs, Sortie::Echap, true, true, {}},
        {EtudeCyclesLettres, u"1990"_qs, u"1995"_qs, Sortie::Fermer, true, false, {}},
        {EtudeCyclesLettres, u"1979"_qs, u"1995"_qs, Sortie::Annuler, false, true, avantNaissance},
        {EtudeAnneeParAnnee, u"1990"_qs, u"1989"_qs, Sortie::Fermer, false, false, finAvantDebut},
        {EtudeAnneeParAnnee, u""_qs, u"1989"_qs, Sortie::Fermer, false, false, avantNaissance},
        {EtudeAnneeParAnnee, u"1990"_qs, u"40000"_qs, Sortie::Annuler, false, true,
         u"L'année de fin des prévisions ne peut dépasser 9999"_qs},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.debut.toStdString() + " " + c.fin.toStdString());
        // Removing the file and clearing the recorded messages keeps each case independent of the
        // one before.
        QFile::remove(ctx.dossiers.DossierDonnees + NomFichierPreferences);
        dialogues.affiches.clear();
        ctx.EtudeDemandee = c.etude;
        // Starting at 0 while the hook checks the box shows that the box's state is saved only
        // together with a stored range.
        ctx.preferences.EssencesOrdinales = 0;
        // The expected person is this copy with only the study's own pair replaced, so any change
        // to the other study's range or to another field fails the comparison at the end.
        const Person avant = ctx.Personnes[0];
        QuandModal([&](QWidget* w) {
            Remplir(w, c.debut, c.fin);
            w->findChild<QCheckBox*>(u"ChkEsOrdi"_qs)->setChecked(true);
            switch (c.sortie) {
                case Sortie::Ok:
                    w->findChild<QPushButton*>(u"cmdOK"_qs)->click();
                    break;
                case Sortie::Annuler:
                    w->findChild<QPushButton*>(u"cmdCancel"_qs)->click();
                    break;
                case Sortie::Echap:
                    QTest::keyClick(w->findChild<QLineEdit*>(u"txtAnDeb"_qs), Qt::Key_Escape);
                    break;
                case Sortie::Fermer:
                    w->close();
                    break;
            }
        });
        AfficherPassage(ctx);
        const Person& p = ctx.Personnes[0];
        const bool parAnnee = c.etude == EtudeAnneeParAnnee;
        Person attendu = avant;
        if (c.range) {
            (parAnnee ? attendu.AnDebutAnnees : attendu.AnDebutCycles) = c.debut.toShort();
            (parAnnee ? attendu.AnFinAnnees : attendu.AnFinCycles) = c.fin.toShort();
        }
        EXPECT_EQ(p, attendu);
        EXPECT_EQ(ctx.preferences.EssencesOrdinales, c.range ? 1 : 0);
        // The preferences file is written exactly when the range is stored, whatever the way out.
        EXPECT_EQ(preferencesEcrites(), c.range);
        EXPECT_EQ(ctx.Annule, c.annule);
        EXPECT_EQ(dialogues.messages(),
                  c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// OK with a refused value leaves the dialog open and moves focus to the faulty field. That is the
// start field for 1975, which is before 1980, then the end field for an end of 1990 after a start
// of 1992.
TEST_F(PassageTest, DebutRefuseGardeLaFenetreOuverte) {
    ctx.EtudeDemandee = EtudeCyclesLettres;
    QuandModal([&](QWidget* w) {
        Remplir(w, u"1975"_qs, u"1990"_qs);
        auto* ok = w->findChild<QPushButton*>(u"cmdOK"_qs);
        ok->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->focusWidget(), w->findChild<QLineEdit*>(u"txtAnDeb"_qs));
        Remplir(w, u"1992"_qs, u"1990"_qs);
        ok->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->focusWidget(), w->findChild<QLineEdit*>(u"TxtAnFin"_qs));
        // Halves go to the even year, as whole years are stored.
        Remplir(w, u"1984.5"_qs, u"1990"_qs);
        ok->click();
    });
    AfficherPassage(ctx);
    // Only two messages are recorded, because the final OK with 1984.5 to 1990 passes and closes
    // the dialog.
    EXPECT_EQ(dialogues.messages(),
              (QStringList{u"L'année de départ des prévisions ne peut être antérieure à la date "
                           u"de naissance (1980)"_qs,
                           u"L'année de fin des prévisions ne peut être antérieure à l'année de "
                           u"début des prévisions"_qs}));
    EXPECT_EQ(ctx.Personnes[0].AnDebutCycles, 1984);
    EXPECT_EQ(ctx.Personnes[0].AnFinCycles, 1990);
    EXPECT_FALSE(ctx.Annule);
}

// No hook is installed, because for the birth study no dialog is shown, Annule is set and no
// preferences are written.
TEST_F(PassageTest, EtudeSansPlageNOuvreRien) {
    ctx.EtudeDemandee = EtudeNaissance;
    AfficherPassage(ctx);
    EXPECT_TRUE(ctx.Annule);
    EXPECT_FALSE(preferencesEcrites());
}

}  // namespace
}  // namespace zel
