/*
 * Drives the second method's input window through its widgets and menu actions and checks what it
 * shows, stores and saves. A fixture builds one window on the shared test context, fixes its clock
 * to a set day and adds helpers that fill, type into and read its boxes by object name. Each test
 * opens the window, acts on it, then reads back labels, focus, the messages caught by the test
 * dialogs, the person held in the context or the files written to the data folder. The tests cover
 * menus, keyboard filtering, date checks, the calculation flag, result rows, sheets, saving,
 * loading, importing an old base, colours, printing and the switch back to the first method.
 */
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "core/Reductions.h"
#include "persons/FichiersPersonne.h"
#include "second_method/calcul/CorOutils.h"
#include "second_method/feuilles/FeuillesCor.h"
#include "second_method/ui/CorDateEtude.h"
#include "second_method/ui/CorSaisie.h"
#include "services/ui/TexteAjuste.h"
#include "shell/Numero1.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

// Expected message texts, shared by several tests so that each comparison uses exactly the same
// wording.
const QString AucuneDonnee = u"Aucune donnée n'a été saisie"_qs;
const QString QueDesChiffres = u"La saisie de cette variable n'accepte que des chiffres"_qs;
// A fixed day, so the default study date and the default forecast fields are known in advance:
// tests expect "13/12/2026" on the button and 13 / 2026 in the person.
const QDate Aujourdhui(2026, 12, 13);

class CorSaisieTest : public test::BaseFenetres {
  protected:
    // The clock is replaced before any test opens the window, so every default taken from "today"
    // comes from Aujourdhui and not from the machine.
    CorSaisieTest() {
        fenetre.aujourdhui = [] { return Aujourdhui; };
    }

    // The window must be shown and active before keys and focus changes are sent; otherwise
    // focus-out checks and shortcuts such as Ctrl+S would not reach it.
    void Ouvrir() {
        fenetre.Montrer();
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }

    // Both helpers look controls up by object name through Controle, so a renamed widget makes the
    // lookup fail instead of silently testing another box.
    QLineEdit* Boite(const QString& nom) { return Controle<QLineEdit>(&fenetre, nom); }
    QString Texte(const QString& nom) { return Controle<QLabel>(&fenetre, nom)->text(); }

    // Each character typed as a key of its own (accented letters included).
    static void Taper(QWidget* w, const QString& texte) {
        // Each character goes out as its own press and release carrying only its text with
        // Qt::Key_unknown, so the window's filtering sees it as typed input, accented letters
        // included, and not as a set text.
        for (QChar c : texte) {
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &appui);
            QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &relache);
        }
    }

    // Fills the seven name boxes in order and the three birth date boxes with setText, which
    // bypasses the key filtering of Taper.
    void Saisir(const QStringList& noms, const QString& jour, const QString& mois,
                const QString& annee) {
        const QStringList boites = {
            u"SaisieNom"_qs,     u"SaisiePrénomUsuel"_qs, u"SaisiePrénom1"_qs, u"SaisiePrénom2"_qs,
            u"SaisiePrénom3"_qs, u"SaisiePrénom4"_qs,     u"SaisiePrénom5"_qs};
        // noms.value(i) returns an empty string past the end of the list, so a list of two names
        // also clears the five remaining first-name boxes left from a previous case.
        for (int i = 0; i < boites.size(); ++i) Boite(boites[i])->setText(noms.value(i));
        Boite(u"SaisieJour"_qs)->setText(jour);
        Boite(u"SaisieMois"_qs)->setText(mois);
        Boite(u"SaisieAnnéeNaissance"_qs)->setText(annee);
    }

    // The sample used by most tests: family name, usual first name and a complete, valid birth
    // date.
    void Dupont() { Saisir({u"DUPONT"_qs, u"JEAN"_qs}, u"15"_qs, u"7"_qs, u"1975"_qs); }

    // ASSERT_NE inside this void helper only leaves the helper; the calling test carries on, so a
    // missing action is reported but later checks still run.
    void Declencher(const QString& nom) {
        QAction* a = fenetre.Action(nom);
        ASSERT_NE(a, nullptr) << nom.toStdString();
        a->trigger();
    }

    // Returns an empty name when nothing in the window has focus, so comparisons fail cleanly
    // instead of dereferencing null.
    QString Focus() {
        return fenetre.focusWidget() ? fenetre.focusWidget()->objectName() : QString();
    }

    // Built on the context of the base fixture, which exists first because base classes are
    // constructed before members.
    CorSaisie fenetre{ctx};
};

// Each entry gives an action's object name, its caption, its shortcut (empty when none) and
// whether it is visible; the loop checks all four for every action.
TEST_F(CorSaisieTest, MenusLegendesEtRaccourcis) {
    struct Entree {
        const char16_t* nom;
        const char16_t* legende;
        QKeySequence raccourci;
        bool visible;
    };
    const Entree entrees[] = {
        {u"menuP", u"&Menu Principal", {}, true},
        {u"Effacer", u"&Nouvelle Charte", Qt::CTRL | Qt::Key_N, true},
        {u"ChartePrecedente", u"&Charte Précédente", Qt::Key_F11, true},
        {u"menOuvrir", u"&Ouvrir une Charte...", Qt::CTRL | Qt::Key_O, true},
        {u"MenEnregistrer", u"&Enregistrer Charte", Qt::CTRL | Qt::Key_S, true},
        {u"menEnrSous", u"&Enregistrer Charte &Sous...", {}, true},
        {u"Fin", u"&Quitter", Qt::CTRL | Qt::Key_Q, true},
        {u"MenTextes", u"&Interprétation", {}, true},
        {u"MenInterEcran", u"&Charte natale et Prévisions", Qt::Key_F3, true},
        {u"menPrevEcran", u"&Prévisions d'une année", {}, false},
        {u"MenInterpretation", u"Edition complète de l'interprétation ", {}, false},
        {u"MenAnneeDesignee", u"Edition des prévisions d'une année désignée", {}, false},
        {u"Ecran", u"&Consultation à l'écran", {}, true},
        {u"NombresClésPrincipaux", u"&Caractéristiques Générales", Qt::Key_F5, true},
        {u"NbClés", u"&Nombres clés (Suite)", {}, true},
        {u"GrillesInclusion", u"&Grilles de l'Inclusion", {}, true},
        {u"Excursion", u"&Table de l'Excursion", Qt::Key_F7, true},
        {u"graph", u"&Graphique de l'année", Qt::Key_F8, true},
        {u"AnalyseDétailléePrénoms", u"&Analyse détaillée des prénoms", {}, true},
        {u"menJourPerso", u"&Jours personnels...", Qt::Key_F9, true},
        {u"CalculPériodicité", u"&Calcul des cycles de périodicité", {}, false},
        {u"Impressions", u"Im&pressions", {}, true},
        {u"PrintCarac", u"&Caractéristiques Générales", {}, true},
        {u"TabExGnal", u"&Table de l'Excursion", {}, true},
        {u"TabEx", u"Table de l'Excursion &Intégrale", {}, true},
        {u"TabExj", u"Table de l'Excursion &Jeunesse", {}, true},
        {u"TabExM", u"Table de l'Excursion &Maturité", {}, true},
        {u"editGraph", u"&Graphique annuel de l'année en cours", {}, true},
        {u"editGraphDésigné", u"&Graphique annuel d'une année désignée", {}, true},
        {u"EditCharte", u"&Edition complète d'une Charte", {}, true},
        {u"MenuF", u"&Fichier", {}, false},
        {u"MenuR", u"&Recherche de coordonnées", Qt::CTRL | Qt::Key_R, true},
        {u"menLogiciel", u"&Logiciel", {}, true},
        {u"menLHV", u"Numérologie Luc-Henri &Vantreau", Qt::CTRL | Qt::Key_J, true},
        {u"menCor", u"Numérologie Odile &Corlande", Qt::CTRL | Qt::Key_M, true},
        {u"menAide", u"&?", {}, true},
        {u"MenNotice", u"Notice d'utilisation", {}, true},
        {u"menSauver", u"Sauvegarde fichiers...", {}, true},
        {u"menRestaurer", u"Restaurer fichiers...", {}, true},
        {u"menRestaurerOld", u"Transférer depuis fichier mdb ancienne version...", {}, true},
        {u"menAPropos", u"A propos de...", Qt::CTRL | Qt::Key_F12, true},
    };
    Ouvrir();
    for (const Entree& e : entrees) {
        const QString nom = QString::fromUtf16(e.nom);
        QAction* a = fenetre.Action(nom);
        ASSERT_NE(a, nullptr) << nom.toStdString();
        EXPECT_EQ(a->text(), QString::fromUtf16(e.legende)) << nom.toStdString();
        EXPECT_EQ(a->shortcut(), e.raccourci) << nom.toStdString();
        EXPECT_EQ(a->isVisible(), e.visible) << nom.toStdString();
    }
    // The entry that would open this very window is disabled while it is showing.
    EXPECT_FALSE(fenetre.Action(u"menCor"_qs)->isEnabled());
    EXPECT_TRUE(fenetre.windowTitle().startsWith(u"Numérologie Odile Corlande #v"_qs));
    EXPECT_TRUE(fenetre.windowTitle().endsWith(u'b'));
    // The study-date button caption and DateEtudeTexte both come from the fixed day set in the
    // fixture constructor.
    EXPECT_EQ(Controle<QPushButton>(&fenetre, u"CmdDateEtude"_qs)->text(),
              u"Prévisions : 13/12/2026"_qs);
    EXPECT_EQ(fenetre.DateEtudeTexte(), u"13/12/2026"_qs);
    // Calcul is the default button, so Enter in the window starts the calculation.
    EXPECT_TRUE(Controle<QPushButton>(&fenetre, u"Calcul"_qs)->isDefault());
}

// Typed names are upper-cased letter by letter, accented ones included (é becomes É, ÿ becomes Ÿ),
// while signs, digits and spaces stay as typed.
TEST_F(CorSaisieTest, LesNomsTapesPassentEnMajusculesLettresSeulement) {
    Ouvrir();
    QLineEdit* nom = Boite(u"SaisieNom"_qs);
    Taper(nom, u"dé{_9 ÿa"_qs);
    EXPECT_EQ(nom->text(), u"DÉ{_9 ŸA"_qs);
    QLineEdit* prenom = Boite(u"SaisiePrénom3"_qs);
    Taper(prenom, u"é"_qs);
    EXPECT_EQ(prenom->text(), u"É"_qs);
    // Unlike the date boxes, the name boxes refuse nothing, so no message is shown.
    EXPECT_TRUE(dialogues.messages().isEmpty());
}

// In each date box an existing "1" followed by typed "2a" gives "12": the digit is kept, the
// letter dropped and one message shown.
TEST_F(CorSaisieTest, LesDatesNAcceptentQueDesChiffres) {
    Ouvrir();
    for (const QString& nom : {u"SaisieJour"_qs, u"SaisieMois"_qs, u"SaisieAnnéeNaissance"_qs}) {
        dialogues.affiches.clear();
        QLineEdit* b = Boite(nom);
        b->setText(u"1"_qs);
        Taper(b, u"2a"_qs);
        EXPECT_EQ(b->text(), u"12"_qs) << nom.toStdString();
        EXPECT_EQ(dialogues.messages(), QStringList{QueDesChiffres}) << nom.toStdString();
        // Pasted text is held to the same rule.
        QGuiApplication::clipboard()->setText(u"3x"_qs);
        // The pasted "3x" holds a letter, so the whole paste is refused, digit included: the text
        // stays "12" and a second message is counted.
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b->text(), u"12"_qs) << nom.toStdString();
        EXPECT_EQ(dialogues.messages().size(), 2) << nom.toStdString();
        // Both messages belong to this window, not to the main one.
        for (const auto& a : dialogues.affiches) EXPECT_EQ(a.fenetre, &fenetre);
    }
    // So do the dialogs of its menus and buttons.
    dialogues.affiches.clear();
    // Two actions that show dialogs, to check that their messages are parented to this window as
    // well.
    Declencher(u"menOuvrir"_qs);
    Declencher(u"MenInterEcran"_qs);
    ASSERT_GE(dialogues.affiches.size(), 2u);
    for (const auto& a : dialogues.affiches)
        EXPECT_EQ(a.fenetre, &fenetre) << a.genre.toStdString();
}

// Each case sets a value in the day or month box, then moves focus to the year box so the
// focus-out check runs.
TEST_F(CorSaisieTest, JourEtMoisVerifiesEnQuittantLaBoite) {
    struct Cas {
        QString boite, texte, message;
    };
    const Cas cas[] = {
        {u"SaisieJour"_qs, u"45"_qs,
         u"La valeur du jour (45) de naissance ne peut être supérieure à 31"_qs},
        {u"SaisieMois"_qs, u"13"_qs,
         u"La valeur du mois (13) de naissance ne peut être supérieure à 12"_qs},
        {u"SaisieJour"_qs, u"0"_qs, {}},
        {u"SaisieJour"_qs, u"31"_qs, {}},
        {u"SaisieMois"_qs, u"12"_qs, {}},
    };
    // The day above 31 and the month above 12 are refused; 0, 31 and 12 pass at this stage, since
    // only the upper limit is checked on leaving the box.
    Ouvrir();
    for (const Cas& c : cas) {
        dialogues.affiches.clear();
        QLineEdit* b = Boite(c.boite);
        b->setFocus();
        b->setText(c.texte);
        Boite(u"SaisieAnnéeNaissance"_qs)->setFocus(Qt::TabFocusReason);
        // Lets the focus-out handling and any message it posts run before the results are read.
        QCoreApplication::processEvents();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogues.messages().isEmpty()) << c.texte.toStdString();
            EXPECT_EQ(b->text(), c.texte);
            EXPECT_EQ(Focus(), u"SaisieAnnéeNaissance"_qs);
        } else {
            EXPECT_EQ(dialogues.messages(), QStringList{c.message});
            // A refused value empties its box and focus goes back to it, so the wrong field cannot
            // be left silently.
            EXPECT_TRUE(b->text().isEmpty());
            EXPECT_EQ(Focus(), c.boite);
        }
    }
    // A value that passed is the working day and month from then on.
    EXPECT_EQ(fenetre.JourTravail(), 31);
    EXPECT_EQ(fenetre.MoisTravail(), 12);
}

// The cases show the order of the checks on OK: day range 1 to 31 first, then the year, then the
// month, then the day against the month's length. For example 10/13/99 reports the year, not the
// month, and 29/2/2023 reports "de 1 à 28" because 2023 is not a leap year.
TEST_F(CorSaisieTest, DateEtudeVerifieeDansLOrdre) {
    struct Cas {
        QString jour, mois, annee, message, focus;
    };
    const Cas cas[] = {
        // The day comes before the year: with both wrong only the day is told.
        {u"0"_qs, u"4"_qs, u"99"_qs, u"Jour incorrect (de 1 à 31)"_qs, u"TxtJour"_qs},
        {u"32"_qs, u"4"_qs, u"2024"_qs, u"Jour incorrect (de 1 à 31)"_qs, u"TxtJour"_qs},
        {u"10"_qs, u"13"_qs, u"99"_qs, u"Année incorrecte"_qs, u"TxtAnnee"_qs},
        {u"10"_qs, u"4"_qs, u""_qs, u"Année incorrecte"_qs, u"TxtAnnee"_qs},
        {u"10"_qs, u"4"_qs, u"2801"_qs, u"Année incorrecte"_qs, u"TxtAnnee"_qs},
        {u"10"_qs, u"13"_qs, u"2024"_qs, u"Mois incorrect (de 1 à 12)"_qs, u"TxtMois"_qs},
        {u"10"_qs, u"0"_qs, u"2024"_qs, u"Mois incorrect (de 1 à 12)"_qs, u"TxtMois"_qs},
        {u"31"_qs, u"4"_qs, u"2024"_qs, u"Jour incorrect (de 1 à 30)"_qs, u"TxtJour"_qs},
        {u"29"_qs, u"2"_qs, u"2023"_qs, u"Jour incorrect (de 1 à 28)"_qs, u"TxtJour"_qs},
    };
    Ouvrir();
    // The study-date dialog is opened by the button, is not modal, and starts filled from the
    // fixed day 13/12/2026.
    QTest::mouseClick(Controle<QPushButton>(&fenetre, u"CmdDateEtude"_qs), Qt::LeftButton);
    CorDateEtude* d = fenetre.DialogueDateEtude();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowTitle(), u"Modifier la date de l'Etude"_qs);
    EXPECT_EQ(Controle<QLineEdit>(d, u"TxtJour"_qs)->text(), u"13"_qs);
    EXPECT_EQ(Controle<QLineEdit>(d, u"TxtAnnee"_qs)->text(), u"2026"_qs);
    // The dialog must be active for the focus checks made after each refused OK.
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    for (const Cas& c : cas) {
        dialogues.affiches.clear();
        Controle<QLineEdit>(d, u"TxtJour"_qs)->setText(c.jour);
        Controle<QLineEdit>(d, u"TxtMois"_qs)->setText(c.mois);
        Controle<QLineEdit>(d, u"TxtAnnee"_qs)->setText(c.annee);
        // Each refused case shows exactly one message with no title, keeps the dialog open, puts
        // focus on the faulty box and leaves the stored forecast year at 2026.
        QTest::mouseClick(Controle<QPushButton>(d, u"CmdOk"_qs), Qt::LeftButton);
        ASSERT_EQ(dialogues.affiches.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(dialogues.affiches[0].texte, c.message);
        EXPECT_TRUE(dialogues.affiches[0].titre.isEmpty());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget()->objectName(), c.focus) << c.message.toStdString();
        EXPECT_EQ(ctx.Personnes[0].AnneePrevision, 2026);  // nothing stored half-way
    }
    // "= Date de l'ordinateur" writes today with its zeros.
    Controle<QLineEdit>(d, u"TxtJour"_qs)->clear();
    // The dialog has its own clock; with 5 March 2027 the init button writes "05", "03" and
    // "2027", zero-padded.
    d->aujourdhui = [] { return QDate(2027, 3, 5); };
    QTest::mouseClick(Controle<QPushButton>(d, u"CmdInit"_qs), Qt::LeftButton);
    EXPECT_EQ(Controle<QLineEdit>(d, u"TxtJour"_qs)->text(), u"05"_qs);
    EXPECT_EQ(Controle<QLineEdit>(d, u"TxtMois"_qs)->text(), u"03"_qs);
    EXPECT_EQ(Controle<QLineEdit>(d, u"TxtAnnee"_qs)->text(), u"2027"_qs);
    dialogues.affiches.clear();
    // 29/2/2024 passes every check because 2024 is a leap year.
    Controle<QLineEdit>(d, u"TxtJour"_qs)->setText(u"29"_qs);
    Controle<QLineEdit>(d, u"TxtMois"_qs)->setText(u"2"_qs);
    Controle<QLineEdit>(d, u"TxtAnnee"_qs)->setText(u"2024"_qs);
    QTest::mouseClick(Controle<QPushButton>(d, u"CmdOk"_qs), Qt::LeftButton);
    EXPECT_TRUE(dialogues.affiches.empty());
    // The dialog is deleted later rather than at once, so the posted deletions are run before
    // checking that the window no longer holds it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fenetre.DialogueDateEtude(), nullptr);  // closed
    // The accepted date shows zero-padded on the button and is stored in the first person's
    // forecast fields.
    EXPECT_EQ(Controle<QPushButton>(&fenetre, u"CmdDateEtude"_qs)->text(),
              u"Prévisions : 29/02/2024"_qs);
    const Person& p = ctx.Personnes[0];
    EXPECT_EQ(QDate(p.AnneePrevision, p.MoisPrevision, p.JourPrevision), QDate(2024, 2, 29));
}

// Each case gives an action and whether it should clear the "calculation done" flag; before each
// one the sample is entered and calculated again so the flag starts set.
TEST_F(CorSaisieTest, CeQuiEffaceLeCalcul) {
    struct Cas {
        const char* quoi;
        std::function<void()> action;
        bool efface;
    };
    // A letter typed in a date clears the flag even though the letter is refused; a backspace in a
    // date and a changed first name leave it set.
    const Cas cas[] = {
        {"nom de famille changé", [this] { Taper(Boite(u"SaisieNom"_qs), u"S"_qs); }, true},
        {"chiffre tapé dans une date",
         [this] { Taper(Boite(u"SaisieAnnéeNaissance"_qs), u"1"_qs); }, true},
        {"lettre tapée dans une date", [this] { Taper(Boite(u"SaisieJour"_qs), u"x"_qs); }, true},
        {"bouton de la date d'étude",
         [this] {
             QTest::mouseClick(Controle<QPushButton>(&fenetre, u"CmdDateEtude"_qs), Qt::LeftButton);
         },
         true},
        {"nouvelle charte", [this] { Declencher(u"Effacer"_qs); }, true},
        {"prénom changé", [this] { Taper(Boite(u"SaisiePrénom1"_qs), u"LUC"_qs); }, false},
        {"retour arrière dans une date",
         [this] { QTest::keyClick(Boite(u"SaisieAnnéeNaissance"_qs), Qt::Key_Backspace); }, false},
    };
    // A freshly opened window has no calculation yet.
    Ouvrir();
    EXPECT_FALSE(fenetre.CalculEffectue());
    for (const Cas& c : cas) {
        Dupont();
        ASSERT_TRUE(fenetre.Calculer()) << c.quoi;
        ASSERT_TRUE(fenetre.CalculEffectue());
        c.action();
        EXPECT_EQ(fenetre.CalculEffectue(), !c.efface) << c.quoi;
        // The study-date case leaves its dialog open; it is closed so the next case starts without
        // it.
        if (fenetre.DialogueDateEtude()) fenetre.DialogueDateEtude()->close();
    }
    // Loading the window forgets it too.
    CorSaisie autre(ctx);
    autre.Montrer();
    EXPECT_FALSE(autre.CalculEffectue());
    autre.hide();
}

// Enters a family name, a usual first name and three more first names, one of them empty, then
// checks each row of result labels.
TEST_F(CorSaisieTest, LignesDeResultatsCommeLeCalcul) {
    Ouvrir();
    Saisir({u"DUPONT"_qs, u"JEAN"_qs, u"MARIE-ÉLISE"_qs, QString(), u"ZOÉ"_qs}, u"15"_qs, u"7"_qs,
           u"1975"_qs);
    ASSERT_TRUE(fenetre.Calculer());
    // The worked chart: U and O (9), D P N T (18 = 9); E A (6), J N (6).
    EXPECT_EQ(Texte(u"LabVoyNom"_qs), u"UO"_qs);
    EXPECT_EQ(Texte(u"TotVoyNom"_qs), QString());
    EXPECT_EQ(Texte(u"TotVoyNomRed"_qs), u"9"_qs);
    EXPECT_EQ(Texte(u"LabConsNom"_qs), u"DPNT"_qs);
    EXPECT_EQ(Texte(u"TotConsNom"_qs), u"18"_qs);
    EXPECT_EQ(Texte(u"TotConsNomRed"_qs), u"9"_qs);
    EXPECT_EQ(Texte(u"LabVoyPU"_qs), u"EA"_qs);
    EXPECT_EQ(Texte(u"TotConsPURed"_qs), u"6"_qs);

    // Every row as the engine gives it; an empty name leaves its whole row empty.
    CorSaisieCharte s;
    s.noms = {u"DUPONT"_qs, u"JEAN"_qs, u"MARIE-ÉLISE"_qs, QString(), u"ZOÉ"_qs};
    s.jour = u"15"_qs, s.mois = u"7"_qs, s.annee = u"1975"_qs;
    // Calculer on the same input gives the expected rows; the loop compares every label of the
    // seven rows with it, row i using suffix i.
    const CorCharte attendu = Calculer(s);
    const QStringList suffixes = {u"Nom"_qs, u"PU"_qs, u"P1"_qs, u"P2"_qs,
                                  u"P3"_qs,  u"P4"_qs, u"P5"_qs};
    for (int i = 0; i < NombreNomsCor; ++i) {
        const CorResultatNom& r = attendu.nom(i);
        const QString& x = suffixes[i];
        // An empty name leaves its totals empty rather than showing 0.
        const bool vide = s.noms[static_cast<size_t>(i)].isEmpty();
        EXPECT_EQ(Texte(u"LabVoy"_qs + x), r.voyelles) << i;
        EXPECT_EQ(Texte(u"LabCons"_qs + x), r.consonnes) << i;
        EXPECT_EQ(Texte(u"TotVoy"_qs + x), vide ? QString() : ChaineReduction(r.totalVoyelles));
        EXPECT_EQ(Texte(u"TotVoy"_qs + x + u"Red"_qs),
                  vide ? QString() : ValeurToStr(r.totalVoyellesRed));
        EXPECT_EQ(Texte(u"TotCons"_qs + x), vide ? QString() : ChaineReduction(r.totalConsonnes));
        EXPECT_EQ(Texte(u"TotCons"_qs + x + u"Red"_qs),
                  vide ? QString() : ValeurToStr(r.totalConsonnesRed));
    }
    EXPECT_FALSE(Texte(u"TotConsP1"_qs).isEmpty());  // MARIE-ÉLISE: 4+9+3+3 = 19 = 10
    // The chart's CV and NCRO values for this sample.
    EXPECT_EQ(fenetre.Charte().CV, 8);
    EXPECT_EQ(fenetre.Charte().NCRO, 11);

    // The input went into the first person.
    const Person& p = ctx.Personnes[0];
    // The entered names and birth date were written into the first person; each stored name has
    // the fixed length LongueurNom whatever the name's own length.
    EXPECT_EQ(p.nom(2), u"MARIE-ÉLISE"_qs);
    EXPECT_EQ(p.Noms[0].size(), LongueurNom);
    EXPECT_EQ(p.JourNaissance, 15);
    EXPECT_EQ(p.AnneeNaissance, 1975);

    // A refused date keeps the new names' rows, the earlier chart and its flag.
    Boite(u"SaisieNom"_qs)->setText(u"MARTIN"_qs);
    Boite(u"SaisieJour"_qs)->clear();
    EXPECT_FALSE(fenetre.Calculer());
    EXPECT_EQ(dialogues.messages().last(), u"Vous n'avez pas saisi le jour de naissance"_qs);
    // The name rows already follow MARTIN (vowels A and I) while the held chart still has DUPONT,
    // and focus goes to the empty day box.
    EXPECT_EQ(Texte(u"LabVoyNom"_qs), u"AI"_qs);
    EXPECT_EQ(fenetre.Charte().nom(0).nom, u"DUPONT"_qs);
    EXPECT_EQ(Focus(), u"SaisieJour"_qs);

    // "Nouvelle Charte" empties everything.
    Declencher(u"Effacer"_qs);
    EXPECT_TRUE(Texte(u"LabVoyPU"_qs).isEmpty());
    EXPECT_TRUE(Boite(u"SaisiePrénomUsuel"_qs)->text().isEmpty());
    EXPECT_TRUE(Boite(u"SaisieAnnéeNaissance"_qs)->text().isEmpty());
}

// Each sheet entry shows its own sheet, filled from the chart just calculated.
TEST_F(CorSaisieTest, ChaqueEntreeMontreSaFeuille) {
    // The sample is entered but not calculated; the first sheet entry calculates it.
    Ouvrir();
    Dupont();
    const std::pair<QString, QString> entrees[] = {
        {u"NombresClésPrincipaux"_qs, u"CorCaracGene"_qs},
        {u"NbClés"_qs, u"CorComplementsUS"_qs},
        {u"GrillesInclusion"_qs, u"CorInclusion"_qs},
        {u"Excursion"_qs, u"CorTabExcursion"_qs},
        {u"graph"_qs, u"CorGraphique"_qs},
        {u"AnalyseDétailléePrénoms"_qs, u"CorAnalyseDetaillee"_qs},
        {u"CalculPériodicité"_qs, u"CorCyclesPeriodicite"_qs},
        {u"menJourPerso"_qs, u"CorJours"_qs},
    };
    // Each entry must bring up a visible top-level window with the expected object name; if
    // several share it, the last one found is kept.
    for (const auto& [entree, feuille] : entrees) {
        Declencher(entree);
        QWidget* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == feuille) f = w;
        }
        ASSERT_NE(f, nullptr) << feuille.toStdString();
        EXPECT_TRUE(f->isVisible()) << feuille.toStdString();
    }
    // Opening the sheets calculated the chart without an explicit call.
    EXPECT_TRUE(fenetre.CalculEffectue());
    QLabel* charte = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The general characteristics sheet shows the calculated name in its chart label.
        if (w->objectName() == u"CorCaracGene"_qs) charte = w->findChild<QLabel*>(u"EtiqCharte"_qs);
    }
    ASSERT_NE(charte, nullptr);
    EXPECT_TRUE(charte->text().contains(u"DUPONT"_qs)) << charte->text().toStdString();
}

// Every sheet, print and interpretation hook is replaced by a counter before the window opens, so
// the test counts hook calls without showing anything.
TEST_F(CorSaisieTest, GardeDesFeuillesImpressionsEtInterpretation) {
    int appels = 0;
    auto compter = [&appels] { ++appels; };
    BranchementsCorSaisie& b = fenetre.branchements;
    const std::pair<QString, std::function<void()>*> entrees[] = {
        {u"NombresClésPrincipaux"_qs, &b.caracteristiquesGenerales},
        {u"NbClés"_qs, &b.nombresCles},
        {u"GrillesInclusion"_qs, &b.grillesInclusion},
        {u"Excursion"_qs, &b.tableExcursion},
        {u"graph"_qs, &b.graphiqueAnnee},
        {u"AnalyseDétailléePrénoms"_qs, &b.analyseDetaillee},
        {u"CalculPériodicité"_qs, &b.cyclesPeriodicite},
        {u"PrintCarac"_qs, &b.imprimerCaracteristiques},
        {u"TabEx"_qs, &b.imprimerExcursionIntegrale},
        {u"TabExj"_qs, &b.imprimerExcursionJeunesse},
        {u"TabExM"_qs, &b.imprimerExcursionMaturite},
        {u"editGraph"_qs, &b.imprimerGraphiqueAnnee},
        {u"editGraphDésigné"_qs, &b.imprimerGraphiqueDesigne},
        {u"EditCharte"_qs, &b.imprimerCharteComplete},
        {u"MenInterEcran"_qs, &b.interpretation},
    };
    // The same counter serves all fifteen entries.
    for (const auto& [nom, f] : entrees) *f = compter;
    Ouvrir();
    // First names alone are not a chart.
    Saisir({QString(), u"JEAN"_qs}, u"15"_qs, u"7"_qs, u"1975"_qs);
    for (const auto& [nom, f] : entrees) {
        dialogues.affiches.clear();
        Declencher(nom);
        EXPECT_EQ(dialogues.messages(), QStringList{AucuneDonnee}) << nom.toStdString();
    }
    EXPECT_EQ(appels, 0);

    // With a family name the chart is calculated first, once.
    Dupont();
    Declencher(u"Excursion"_qs);
    EXPECT_EQ(appels, 1);
    EXPECT_TRUE(fenetre.CalculEffectue());
    // A first name changed afterwards: the sheets show the earlier chart.
    Boite(u"SaisiePrénom1"_qs)->setText(u"LUC"_qs);
    for (const auto& [nom, f] : entrees) Declencher(nom);
    EXPECT_EQ(appels, 1 + static_cast<int>(std::size(entrees)));
    EXPECT_TRUE(fenetre.Charte().nom(2).nom.isEmpty());
    EXPECT_TRUE(Texte(u"LabVoyP1"_qs).isEmpty());
    // A refused calculation opens nothing.
    Boite(u"SaisieNom"_qs)->setText(u"DURAND"_qs);
    Boite(u"SaisieMois"_qs)->clear();
    dialogues.affiches.clear();
    Declencher(u"NbClés"_qs);
    EXPECT_EQ(dialogues.messages(), QStringList{u"Vous n'avez pas saisi le mois de naissance"_qs});
    EXPECT_EQ(appels, 1 + static_cast<int>(std::size(entrees)));
}

TEST_F(CorSaisieTest, BoutonEnregistrementEtCtrlS) {
    Ouvrir();
    QPushButton* bouton = Controle<QPushButton>(&fenetre, u"BoutonEnregistrement"_qs);
    // The save button checks first that there is input, then that a calculation was asked for; the
    // two clicks give the two messages in that order and write nothing.
    QTest::mouseClick(bouton, Qt::LeftButton);
    Dupont();
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(dialogues.messages(),
              (QStringList{AucuneDonnee, u"Le calcul de la charte n'a pas été demandé"_qs}));
    EXPECT_TRUE(QDir(ctx.dossiers.DossierDonnees).entryList(QDir::Files).isEmpty());

    // Ctrl+S needs no calculation: the default name in the data folder.
    ctx.EtudeDemandee = EtudeUnion;  // left by the first method: still the first person's file
    QTest::keyClick(&fenetre, Qt::Key_S, Qt::ControlModifier);
    // The default name here is the family name with only its first letter in capitals, followed by
    // the first name's initial.
    const QString fichier = ctx.dossiers.DossierDonnees + u"DupontJ.num"_qs;
    Person relue;
    ASSERT_TRUE(LireFichierPersonne(fichier, relue)) << fichier.toStdString();
    EXPECT_EQ(relue.nom(0), u"DUPONT"_qs);
    EXPECT_EQ(relue.MoisNaissance, 7);
    // The saved forecast day is 13, from the fixture's fixed day.
    EXPECT_EQ(relue.JourPrevision, 13);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeUnion);

    // Once calculated, the button asks for a name.
    ASSERT_TRUE(fenetre.Calculer());
    dialogues.fichiers.push_back(ctx.dossiers.DossierDonnees + u"Autre.num"_qs);
    QTest::mouseClick(bouton, Qt::LeftButton);
    ASSERT_FALSE(dialogues.affiches.empty());
    EXPECT_EQ(dialogues.affiches.back().genre, u"enregistrer"_qs);
    EXPECT_TRUE(QFile::exists(ctx.dossiers.DossierDonnees + u"Autre.num"_qs));
}

// The birth year 40000 is accepted by the calculation but not by the person file, whose limit,
// 32767, is the largest signed 16-bit value.
TEST_F(CorSaisieTest, UneAnneeTropGrandePourLaFicheEstRefusee) {
    Ouvrir();
    // Person 0's year is set to 1900 beforehand so that a wrapped or clipped copy of 40000 would
    // show.
    ctx.Personnes[0].AnneeNaissance = 1900;
    Saisir({u"DUPONT"_qs, u"JEAN"_qs}, u"15"_qs, u"7"_qs, u"40000"_qs);
    ASSERT_TRUE(fenetre.Calculer());  // the chart itself takes long years
    EXPECT_EQ(fenetre.AnneeTravail(), 40000);
    EXPECT_EQ(ctx.Personnes[0].AnneeNaissance, 1900);  // never wrapped
    dialogues.affiches.clear();
    Declencher(u"MenEnregistrer"_qs);
    // The path queued here is never consumed: the button refuses before asking for a name, so the
    // queue still holds one entry.
    dialogues.fichiers.push_back(ctx.dossiers.DossierDonnees + u"Loin.num"_qs);
    QTest::mouseClick(Controle<QPushButton>(&fenetre, u"BoutonEnregistrement"_qs), Qt::LeftButton);
    const QString refus =
        u"La charte ne peut pas être enregistrée : l'année de naissance « 40000 » dépasse ce "
        u"qu'un fichier de personne peut garder (au plus 32767). Rien n'a été écrit."_qs;
    // The menu save and the button give the same refusal, and no file is written.
    EXPECT_EQ(dialogues.messages(), (QStringList{refus, refus}));
    EXPECT_TRUE(QDir(ctx.dossiers.DossierDonnees).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(dialogues.fichiers.size(), 1u);  // no file name asked

    // 32767 still fits.
    Boite(u"SaisieAnnéeNaissance"_qs)->setText(u"32767"_qs);
    dialogues.affiches.clear();
    Declencher(u"MenEnregistrer"_qs);
    EXPECT_TRUE(dialogues.messages().isEmpty());
    Person relue;
    ASSERT_TRUE(LireFichierPersonne(ctx.dossiers.DossierDonnees + u"DupontJ.num"_qs, relue));
    EXPECT_EQ(relue.AnneeNaissance, 32767);
}

// Writes a person file under its default name, with the accent kept, then resets person 0 so
// everything shown afterwards comes from the file.
TEST_F(CorSaisieTest, OuvrirUneChartePrendLaDateDuJour) {
    Person p;
    p.effacerNoms();
    p.definirNom(0, u"LEFÈVRE"_qs);
    p.definirNom(1, u"ANNE"_qs);
    // Name index 3 is the second first name: the boxes list the family name, the usual first name,
    // then first names 1 to 5.
    p.definirNom(3, u"ROSE"_qs);
    p.JourNaissance = 3, p.MoisNaissance = 11, p.AnneeNaissance = 1990;
    p.JourPrevision = 1, p.MoisPrevision = 1, p.AnneePrevision = 2000;
    ctx.Personnes[0] = p;
    ctx.preferences.DossierPersonne1 = ctx.dossiers.DossierDonnees;
    ASSERT_TRUE(EnregistrerPersonne(ctx, ctx.Personnes[0], ModeEnregistrement::NomParDefaut));
    const QString fichier = ctx.dossiers.DossierDonnees + u"LefèvreA.num"_qs;
    ASSERT_TRUE(QFile::exists(fichier));
    ctx.Personnes[0] = Person();

    // Opening takes the queued path, fills the boxes, calculates at once and replaces the stored
    // forecast 1/1/2000 with the window's today, 13/12/2026.
    Ouvrir();
    dialogues.fichiers.push_back(fichier);
    Declencher(u"menOuvrir"_qs);
    EXPECT_EQ(Boite(u"SaisieNom"_qs)->text(), u"LEFÈVRE"_qs);
    EXPECT_EQ(Boite(u"SaisiePrénom2"_qs)->text(), u"ROSE"_qs);
    EXPECT_EQ(Boite(u"SaisieMois"_qs)->text(), u"11"_qs);
    EXPECT_EQ(Boite(u"SaisieAnnéeNaissance"_qs)->text(), u"1990"_qs);
    EXPECT_TRUE(fenetre.CalculEffectue());
    EXPECT_EQ(Texte(u"LabVoyPU"_qs), u"AE"_qs);
    EXPECT_EQ(Controle<QPushButton>(&fenetre, u"CmdDateEtude"_qs)->text(),
              u"Prévisions : 13/12/2026"_qs);
    EXPECT_EQ(ctx.Personnes[0].JourPrevision, 13);
    EXPECT_EQ(ctx.Personnes[0].AnneePrevision, 2026);
}

// With a command-line argument defined, showing the window calculates the chart from person 0, so
// the consonant row is already filled.
TEST_F(CorSaisieTest, ChargeeAvecUnFichierDeLaLigneDeCommande) {
    ctx.Personnes[0].effacerNoms();
    ctx.Personnes[0].definirNom(0, u"DUPONT"_qs);
    ctx.Personnes[0].JourNaissance = 15, ctx.Personnes[0].MoisNaissance = 7;
    ctx.Personnes[0].AnneeNaissance = 1975;
    DefinirArguments(ctx, {u"/tmp/Dupont.NUM"_qs});
    Ouvrir();
    EXPECT_TRUE(fenetre.CalculEffectue());
    EXPECT_EQ(Texte(u"LabConsNom"_qs), u"DPNT"_qs);
}

// Names up to the 50 characters a box holds show whole: the vowels and consonants reach their
// cells entire and are drawn there in smaller type (or on two lines) within the cell's width;
// the cells of the general characteristics that show them do not grow wider for them; the name
// opened again with F11 is shown from its first letter, in type small enough for the box.
TEST_F(CorSaisieTest, NomsLongsMontresEnEntier) {
    // The window size is fixed so the label and box widths checked below do not depend on the
    // screen.
    Ouvrir();
    fenetre.resize(1280, 760);
    Dupont();
    ASSERT_TRUE(fenetre.Calculer());
    Declencher(u"NombresClésPrincipaux"_qs);
    // The widths the name cells ask for with the short sample are the reference; long names must
    // not change them.
    FenetreFeuille& carac = fenetre.Feuilles().Feuille(FeuilleCor::CaracGene);
    // The cells that hold the names ask for the same room whatever the name.
    const QStringList cellulesNoms = {u"EtiqCharte"_qs, u"AffNom"_qs,       u"AffVoyNom"_qs,
                                      u"AffConsNom"_qs, u"AffValVoyNOM"_qs, u"AffValConsNom"_qs,
                                      u"AffPrénomU"_qs, u"AffConsPU"_qs};
    const auto largeurs = [&] {
        QList<int> l;
        for (const QString& n : cellulesNoms) l << Controle<QLabel>(&carac, n)->sizeHint().width();
        return l;
    };
    const QList<int> largeursCourtes = largeurs();
    // The two names are 37 and 50 characters long, the second at the box's limit.
    for (const QString& nom : {u"DE LA ROCHEFOUCAULD-MONTMORENCY-LAVAL"_qs,
                               u"DE LA ROCHEFOUCAULD-MONTMORENCY-LAVAL-SAINTE-CROIX"_qs}) {
        Saisir({nom, u"MARIE-ANTOINETTE"_qs}, u"2"_qs, u"11"_qs, u"1755"_qs);
        ASSERT_TRUE(fenetre.Calculer());
        QCoreApplication::processEvents();
        const CorCharte& c = fenetre.Charte();
        const std::pair<QString, QString> cellules[] = {
            {u"LabVoyNom"_qs, c.nom(NomN).voyelles},
            {u"LabConsNom"_qs, c.nom(NomN).consonnes},
            {u"LabVoyPU"_qs, c.nom(NomPU).voyelles},
            {u"LabConsPU"_qs, c.nom(NomPU).consonnes},
        };
        // Each result cell holds the full text, its drawn lines join back to that text, and every
        // line fits within the cell's content width in the chosen type.
        for (const auto& [cellule, attendu] : cellules) {
            auto* l = fenetre.findChild<EtiquetteAjustee*>(cellule);
            ASSERT_NE(l, nullptr) << cellule.toStdString();
            EXPECT_EQ(l->text(), attendu) << cellule.toStdString();
            const RenduAjuste r = l->Rendu();
            EXPECT_EQ(r.lignes.join(QString()), attendu) << cellule.toStdString();
            const QFontMetrics m(r.police);
            for (const QString& ligne : r.lignes) {
                EXPECT_LE(m.horizontalAdvance(ligne), l->contentsRect().width())
                    << cellule.toStdString() << " " << ligne.toStdString();
            }
        }
        Declencher(u"NombresClésPrincipaux"_qs);
        // After showing the sheet again, the name cells ask for the same widths as with the short
        // name and the sheet stays under 1000 pixels wide.
        EXPECT_EQ(largeurs(), largeursCourtes) << nom.toStdString();
        EXPECT_LT(carac.sizeHint().width(), 1000) << nom.toStdString();
        EXPECT_EQ(Controle<QLabel>(&carac, u"AffNom"_qs)->text(), nom);

        // F11 reloads the previous chart; the name box shows it from its first letter in a type
        // small enough to fit the box's width.
        Declencher(u"ChartePrecedente"_qs);
        QCoreApplication::processEvents();
        QLineEdit* boite = Boite(u"SaisieNom"_qs);
        EXPECT_EQ(boite->text(), nom);
        EXPECT_EQ(boite->cursorPosition(), 0);
        EXPECT_LT(QFontMetrics(boite->font()).horizontalAdvance(nom), boite->width())
            << boite->font().pointSizeF();
    }
}

TEST_F(CorSaisieTest, ImportDeLAncienneBaseParLeMenu) {
    // The old base is copied into a temporary folder under the name the import looks for; the
    // folder is then typed into the import dialog.
    QTemporaryDir ancienne;
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZEL_FIXTURES "/mdb/nombres.mdb"),
                            ancienne.filePath(u"Coordonnées.mdb"_qs)));
    Ouvrir();
    // Person 0 gets a marker name to check that the import leaves the current chart alone.
    ctx.Personnes[0].definirNom(0, u"GARDÉ"_qs);
    // The two DUPONT JEAN rows give one file name: the second asks, "Non" and a cancelled
    // Save dialog skip it.
    dialogues.reponses = {Reponse::Non};
    dialogues.fichiers = {std::nullopt};
    QString titre;
    // QuandModal answers the folder dialog when it opens: it records its title, fills the path and
    // presses OK.
    QuandModal([&](QWidget* w) {
        titre = w->windowTitle();
        Controle<QLineEdit>(w, u"txtPath"_qs)->setText(ancienne.path());
        QTest::mouseClick(Controle<QPushButton>(w, u"cmdOK"_qs), Qt::LeftButton);
    });
    Declencher(u"menRestaurerOld"_qs);
    EXPECT_EQ(titre, u"Restauration des Données .mdb ancienne version"_qs);
    // Three messages: the question first, the summary last, with the import's title; the summary
    // reports 5 persons out of 8 rows.
    ASSERT_EQ(dialogues.affiches.size(), 3u);
    EXPECT_EQ(dialogues.affiches[0].genre, u"question"_qs);
    EXPECT_TRUE(dialogues.affiches[2].texte.startsWith(
        u"5 personnes transférées sur 8 fiches de l'ancienne version."_qs))
        << dialogues.affiches[2].texte.toStdString();
    EXPECT_EQ(dialogues.affiches[2].titre, u"Restauration des Données .mdb ancienne version"_qs);
    QStringList ecrits = QDir(ctx.dossiers.DossierDonnees).entryList({u"*.num"_qs}, QDir::Files);
    // The preferences snapshot is also a .num file, so it is left out of the count.
    ecrits.removeAll(NomFichierDernier);  // the snapshot of the preferences
    EXPECT_EQ(ecrits.size(), 5) << ecrits.join(u' ').toStdString();
    Person martin;
    ASSERT_TRUE(LireFichierPersonne(ctx.dossiers.DossierDonnees + u"MartinC.num"_qs, martin));
    EXPECT_EQ(martin.AnneeNaissance, 2000);
    EXPECT_EQ(martin.TypeSaisie, 3);
    EXPECT_EQ(martin.AnneePrevision, 2026);
    EXPECT_EQ(ctx.Personnes[0].nom(0), u"GARDÉ"_qs);  // the chart is left alone

    // Again over the same files: "Annuler" in the first question stops the run, and the
    // summary counts the persons it left.
    dialogues.affiches.clear();
    // "Annuler" at the first question stops the run; the summary then counts the persons not
    // transferred.
    dialogues.reponses = {Reponse::Annuler};
    QuandModal([&](QWidget* w) {
        Controle<QLineEdit>(w, u"txtPath"_qs)->setText(ancienne.path());
        QTest::mouseClick(Controle<QPushButton>(w, u"cmdOK"_qs), Qt::LeftButton);
    });
    Declencher(u"menRestaurerOld"_qs);
    ASSERT_EQ(dialogues.affiches.size(), 2u);
    EXPECT_TRUE(dialogues.affiches[1].texte.contains(
        u"Transfert interrompu à votre demande\u00a0: 6 personnes n'ont pas été transférées."_qs))
        << dialogues.affiches[1].texte.toStdString();

    // A base without its table: the reason, and nothing written.
    QFile::remove(ancienne.filePath(u"Coordonnées.mdb"_qs));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZEL_FIXTURES "/mdb/sans-table.mdb"),
                            ancienne.filePath(u"Coordonnées.mdb"_qs)));
    dialogues.affiches.clear();
    QuandModal([&](QWidget* w) {
        Controle<QLineEdit>(w, u"txtPath"_qs)->setText(ancienne.path());
        QTest::mouseClick(Controle<QPushButton>(w, u"cmdOK"_qs), Qt::LeftButton);
    });
    Declencher(u"menRestaurerOld"_qs);
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_TRUE(dialogues.affiches[0].texte.startsWith(u"La table « Coordonnées » est absente"_qs))
        << dialogues.affiches[0].texte.toStdString();

    // Cancelling the folder dialog imports nothing and says nothing.
    dialogues.affiches.clear();
    // Cancelling the folder dialog shows no message at all.
    QuandModal([&](QWidget* w) {
        QTest::mouseClick(Controle<QPushButton>(w, u"cmdCan"_qs), Qt::LeftButton);
    });
    Declencher(u"menRestaurerOld"_qs);
    EXPECT_TRUE(dialogues.affiches.empty());
}

TEST_F(CorSaisieTest, LogoNoticeAProposEtImpressionDeLaFeuille) {
    // A scheme of 2 from an older preferences file: the logo gives 0, then 1, then 0 again.
    ctx.preferences.TeinteMethode2 = 2;
    Ouvrir();
    QLabel* etiquette = Controle<QLabel>(&fenetre, u"EtiqNom"_qs);
    EXPECT_EQ(etiquette->palette().color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(etiquette->property("tag").toString(), u"12632319"_qs);
    QLabel* logo = Controle<QLabel>(&fenetre, u"CorImg"_qs);
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.TeinteMethode2, 0);
    EXPECT_EQ(etiquette->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80));
    EXPECT_TRUE(QFile::exists(CheminPreferences(ctx.dossiers)));
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.TeinteMethode2, 1);
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.TeinteMethode2, 0);
    // The result cells are not in the design colour: they stay white.
    EXPECT_EQ(Controle<QLabel>(&fenetre, u"LabVoyNom"_qs)->palette().color(QPalette::Window),
              QColor(Qt::white));

    // The second method's own manual.
    Declencher(u"MenNotice"_qs);
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].startsWith(
        u"La notice d'utilisation « NumerologieOC.pdf » est introuvable"_qs));

    QString version;
    // The about dialog shows the same text as the window title.
    QuandModal([&](QWidget* w) {
        version = Controle<QLabel>(w, u"LibVersion"_qs)->text();
        w->close();
    });
    Declencher(u"menAPropos"_qs);
    EXPECT_EQ(version, fenetre.windowTitle());

    // The sheet printed without its three buttons, under the caption's first part.
    QStringList visibles;
    QString titre;
    // The print hook captures the title and checks which of the four buttons are visible while the
    // sheet is printed: only CmdDateEtude stays.
    fenetre.branchements.imprimerFeuille = [&](QWidget& f, const QString& t) {
        titre = t;
        for (const char16_t* nom :
             {u"BoutonImpressionIdentité", u"BoutonEnregistrement", u"Calcul", u"CmdDateEtude"}) {
            if (Controle(&f, QString::fromUtf16(nom))->isVisible())
                visibles << QString::fromUtf16(nom);
        }
    };
    QTest::mouseClick(Controle<QPushButton>(&fenetre, u"BoutonImpressionIdentité"_qs),
                      Qt::LeftButton);
    // The print title is the window caption without its version suffix.
    EXPECT_EQ(titre, u"Numérologie Odile Corlande"_qs);
    EXPECT_EQ(visibles, QStringList{u"CmdDateEtude"_qs});
    // The hidden buttons show again once printing is done.
    EXPECT_TRUE(Controle(&fenetre, u"Calcul"_qs)->isVisible());
}

TEST_F(CorSaisieTest, RetourALaPremiereMethodeEtFermeture) {
    // Starts from the main window: its entry opens the second window, hides the main one and sets
    // the active method.
    Numero1 principale(ctx);
    principale.show();
    principale.Action(u"menCor"_qs)->trigger();
    CorSaisie* cor = principale.FenetreCorSaisie();
    ASSERT_NE(cor, nullptr);
    EXPECT_TRUE(cor->isVisible());
    EXPECT_FALSE(principale.isVisible());
    EXPECT_EQ(ctx.MethodeActive, SecondeMethode);
    EXPECT_TRUE(cor->windowTitle().startsWith(u"Numérologie Odile Corlande #v"_qs));

    // In the text-check mode the switch does nothing.
    ctx.ModeVerificationTextes = true;
    cor->Action(u"menLHV"_qs)->trigger();
    EXPECT_TRUE(cor->isVisible());
    ctx.ModeVerificationTextes = false;

    int fermees = 0;
    // Switching back hides this window, shows the main one, sets the first method and closes the
    // interpretation once through its hook.
    cor->branchements.fermerInterpretation = [&fermees] { ++fermees; };
    cor->Action(u"menLHV"_qs)->trigger();
    EXPECT_FALSE(cor->isVisible());
    EXPECT_TRUE(principale.isVisible());
    EXPECT_EQ(ctx.MethodeActive, PremiereMethode);
    EXPECT_EQ(fermees, 1);

    // Back again: the same window, and closing it ends the program.
    principale.Action(u"menCor"_qs)->trigger();
    EXPECT_EQ(principale.FenetreCorSaisie(), cor);
    EXPECT_EQ(finsProgramme, 0);
    cor->Action(u"Fin"_qs)->trigger();
    EXPECT_EQ(finsProgramme, 1);
}

}  // namespace
}  // namespace zel
