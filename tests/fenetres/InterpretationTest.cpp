// The interpretation window: the study choice, the document built from a small text file, and
// what is done with it (printed to a PDF, handed to the word processor).
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>

#include "interpretation/rtf/LecteurRtf.h"
#include "interpretation/texte/ChiffrementFichiers.h"
#include "interpretation/ui/BoiteTexteRiche.h"
#include "interpretation/ui/Interpretation.h"
#include "persons/FichiersPersonne.h"
#include "shell/Numero1.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

Person Dupont() {
    Person p;
    p.effacerNoms();
    p.TypeSaisie = SaisieComplete;
    p.definirNom(0, u"DUPONT"_qs);
    p.definirNom(1, u"Jean"_qs);
    p.JourNaissance = 15;
    p.MoisNaissance = 3;
    p.AnneeNaissance = 1984;
    p.JourPrevision = 2;
    p.MoisPrevision = 5;
    p.AnneePrevision = 2026;
    return p;
}

// The text of a PDF (pdftotext).
QString TexteDuPdf(const QString& chemin) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, chemin, u"-"_qs});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// True when every piece is found in `texte`, each after the one before.
::testing::AssertionResult DansLOrdre(const QString& texte, const QStringList& pieces) {
    qsizetype position = 0;
    for (const QString& piece : pieces) {
        const qsizetype trouve = texte.indexOf(piece, position);
        if (trouve < 0) {
            return ::testing::AssertionFailure()
                   << "« " << piece.toStdString() << " » absent (ou mal placé) dans :\n"
                   << texte.toStdString();
        }
        position = trouve + piece.size();
    }
    return ::testing::AssertionSuccess();
}

class InterpretationTest : public test::BaseFenetres {
  protected:
    InterpretationTest() {
        // The text file of the first method, in the program's folder.
        QFile::copy(QStringLiteral(ZEL_FIXTURES "/interpretation/Numero.Rtf"),
                    ctx.dossiers.DossierProgramme + u"Numero.Rtf"_qs);
        ctx.Personnes[0] = Dupont();
    }

    ~InterpretationTest() override { delete fenetre.data(); }

    // The window as the main window loads it (the document built at once).
    Interpretation& Ouvrir() {
        fenetre = new Interpretation(ctx);
        fenetre->aujourdhui = [] { return QDate(2026, 12, 13); };
        fenetre->Charger();
        QCoreApplication::processEvents();
        return *fenetre;
    }

    QCheckBox* Case(int i) { return Controle<QCheckBox>(fenetre, u"AubChk_%1"_qs.arg(i)); }
    QPushButton* Bouton(const QString& nom) { return Controle<QPushButton>(fenetre, nom); }
    void Cliquer(const QString& nom) { QTest::mouseClick(Bouton(nom), Qt::LeftButton); }
    // On the box itself: a check box answers clicks on its box and its caption only.
    void Cocher(int i) {
        QTest::mouseClick(Case(i), Qt::LeftButton, {}, QPoint(8, Case(i)->height() / 2));
    }
    QString Texte() { return fenetre->Texte().toPlainText(); }

    QPointer<Interpretation> fenetre;
};

TEST_F(InterpretationTest, ControlesEtLegendesDeLaPremiereMethode) {
    Ouvrir();
    EXPECT_EQ(fenetre->windowTitle(), u"Interprétation numérologique Luc-Henri Vantreau"_qs);
    const QStringList cases = {
        u"Nombres de la personnalité"_qs,
        u"Nombres cycliques"_qs,
        u"Etude de l'année 2026"_qs,
        u"Etude du mois : Mai"_qs,
        u"Etude du jour 2"_qs,
        u"Entente entre deux personnes"_qs,
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Case(i)->text(), cases[i]);
        EXPECT_TRUE(Case(i)->isVisible()) << i;
        EXPECT_FALSE(Case(i)->isChecked()) << i;
    }
    const QStringList groupes = {u"Thème Natal "_qs, u"Prévisions"_qs, u"Comparaisons"_qs};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Controle<QLabel>(fenetre, u"Label1_%1"_qs.arg(i))->text(), groupes[i]);
    }
    EXPECT_EQ(Bouton(u"CmdOk"_qs)->text(), u"&OK"_qs);
    EXPECT_EQ(Bouton(u"CmdCan"_qs)->text(), u"Quitter"_qs);
    EXPECT_EQ(Bouton(u"CmdPrint"_qs)->text(), u"&Imprimer"_qs);
    EXPECT_EQ(Bouton(u"CmdWordPad"_qs)->text(), u"&Traitement de texte"_qs);
    EXPECT_FALSE(Bouton(u"CmdAid"_qs)->isVisible());
    // Without a word processor the button is not offered.
    EXPECT_FALSE(Bouton(u"CmdWordPad"_qs)->isVisible());
    EXPECT_EQ(Controle<QLabel>(fenetre, u"CliqSurOk"_qs)->text(),
              u"Cliquez sur Ok pour afficher le texte ->"_qs);
    EXPECT_EQ(Controle<QCheckBox>(fenetre, u"ChkResume"_qs)->text(), u"Etude Courte"_qs);
    EXPECT_TRUE(Controle<QCheckBox>(fenetre, u"ChkResume"_qs)->isVisible());
    EXPECT_FALSE(Controle<QWidget>(fenetre, u"CadTous"_qs)->isVisible());

    const auto entrees = [&](const QString& menu) {
        QStringList r;
        for (QAction* a : Controle<QMenu>(fenetre, menu)->actions()) {
            r << a->objectName() + u'=' + a->text() + u'=' + a->shortcut().toString();
        }
        return r;
    };
    EXPECT_EQ(Controle<QMenu>(fenetre, u"MenFichier"_qs)->title(), u"&Fichier"_qs);
    EXPECT_EQ(entrees(u"MenFichier"_qs),
              (QStringList{u"MenNouveau=&Nouveau 1er (natal/prévisons)="_qs,
                           u"MenOuvrir=&Ouvrir 1er (natal/prévisons)="_qs, u"MenSep=="_qs,
                           u"MenNouveau2=Nouveau &2me (comparaisons)="_qs,
                           u"MenOuvrir2=O&uvrir 2me (comparaisons)="_qs}));
    EXPECT_EQ(Controle<QMenu>(fenetre, u"MenDat1"_qs)->title(), u"&Date Prévision"_qs);
    EXPECT_EQ(
        entrees(u"MenDat1"_qs),
        (QStringList{u"Mendat_1=Jour suivant=Shift+F11"_qs, u"Mendat_2=Jour précédent=Ctrl+F11"_qs,
                     u"Mendat_3=="_qs, u"Mendat_4=Mois suivant=Shift+F9"_qs,
                     u"Mendat_5=Mois précédent=Ctrl+F9"_qs, u"Mendat_6=="_qs,
                     u"Mendat_7=Année suivante=Shift+F8"_qs,
                     u"Mendat_8=Année précédente=Ctrl+F8"_qs}));
}

TEST_F(InterpretationTest, LesGroupesSExcluentLesCasesDUnGroupeRestent) {
    Ouvrir();
    // Both natal boxes stay ticked together.
    Cocher(0);
    Cocher(1);
    EXPECT_TRUE(Case(0)->isChecked());
    EXPECT_TRUE(Case(1)->isChecked());
    // A forecast box unticks the natal group; the three forecast boxes go together.
    Cocher(2);
    Cocher(4);
    Cocher(3);
    const auto etat = [&] {
        QString r;
        for (int i = 0; i < 6; ++i) r += Case(i)->isChecked() ? u'x' : u'.';
        return r;
    };
    EXPECT_EQ(etat(), u"..xxx."_qs);
    Cocher(5);
    EXPECT_EQ(etat(), u".....x"_qs);
    Cocher(1);
    EXPECT_EQ(etat(), u".x...."_qs);
    // Unticking a box leaves the others as they are.
    Cocher(0);
    Cocher(0);
    EXPECT_EQ(etat(), u".x...."_qs);
}

TEST_F(InterpretationTest, ImprimerEtTraitementDeTexteAttendentLeOk) {
    ctx.dossiers.CheminWord = u"/bin/true"_qs;
    Ouvrir();
    QLabel* indication = Controle<QLabel>(fenetre, u"CliqSurOk"_qs);
    // The window built its (empty) document at load: both buttons are ready.
    EXPECT_TRUE(Bouton(u"CmdPrint"_qs)->isEnabled());
    EXPECT_TRUE(Bouton(u"CmdWordPad"_qs)->isEnabled());
    EXPECT_FALSE(indication->isVisible());

    Cocher(3);
    EXPECT_FALSE(Bouton(u"CmdPrint"_qs)->isEnabled());
    EXPECT_FALSE(Bouton(u"CmdWordPad"_qs)->isEnabled());
    EXPECT_TRUE(indication->isVisible());

    Cliquer(u"CmdOk"_qs);
    EXPECT_TRUE(Bouton(u"CmdPrint"_qs)->isEnabled());
    EXPECT_TRUE(Bouton(u"CmdWordPad"_qs)->isEnabled());
    EXPECT_FALSE(indication->isVisible());
    EXPECT_TRUE(fenetre->Texte().hasFocus() || !QApplication::focusWindow());
}

TEST_F(InterpretationTest, DatesDePrevisionNormaliseesParLeNumeroDuJour) {
    Ouvrir();
    struct Cas {
        int jour, mois, annee, menu;
        int jourAttendu, moisAttendu, anneeAttendue;
    };
    const Cas cas[] = {
        {31, 1, 2025, 4, 3, 3, 2025},    // 31 February is 3 March
        {31, 1, 2024, 4, 2, 3, 2024},    // in a leap year, 2 March
        {31, 12, 2025, 1, 1, 1, 2026},   // the next day is in the next year
        {31, 3, 2025, 5, 3, 3, 2025},    // 31 February again, from the month after
        {1, 3, 2025, 2, 28, 2, 2025},    // day 0 is the last of the month before
        {15, 12, 2025, 4, 15, 1, 2026},  // month 13 is January
        {15, 1, 2025, 5, 15, 12, 2024},  // month 0 is December
        {29, 2, 2024, 7, 1, 3, 2025},   {15, 6, 2025, 8, 15, 6, 2024},
    };
    for (const Cas& c : cas) {
        Person& p = ctx.Personnes[0];
        p.JourPrevision = static_cast<int16_t>(c.jour);
        p.MoisPrevision = static_cast<int16_t>(c.mois);
        p.AnneePrevision = static_cast<int16_t>(c.annee);
        Controle<QAction>(fenetre, u"Mendat_%1"_qs.arg(c.menu))->trigger();
        EXPECT_EQ(QDate(p.AnneePrevision, p.MoisPrevision, p.JourPrevision),
                  QDate(c.anneeAttendue, c.moisAttendu, c.jourAttendu))
            << c.jour << '/' << c.mois << '/' << c.annee << " menu " << c.menu;
    }
    // The captions follow the date at once.
    EXPECT_EQ(Case(2)->text(), u"Etude de l'année 2024"_qs);
    EXPECT_EQ(Case(3)->text(), u"Etude du mois : Juin"_qs);
    EXPECT_EQ(Case(4)->text(), u"Etude du jour 15"_qs);
}

TEST_F(InterpretationTest, PersonneMoraleEnRougeClairA12Points) {
    const QString debut =
        u"L'Interprétation n'existe que pour la saisie simplifiée. Elle n'existe pas pour les "
        u"sociétés ou les personnes morales. Utiliser le menu Fichier pour introduire les "
        u"données d'une personne physique. Dans le menu 'Fichier'"_qs;
    struct Cas {
        bool premiere, seconde;
        QString fin;
    };
    const Cas cas[] = {
        {true, false, u" Modifiez 'Nouveau 1er ou 'Ouvrir 1er'."_qs},
        {false, true, u" Modifiez 'Nouveau 2me' ou 'Ouvrir 2me')."_qs},
        {true, true,
         u" Modifiez 'Nouveau 1er ou 'Ouvrir 1er'. Modifiez 'Nouveau 2me' ou 'Ouvrir 2me')."_qs},
    };
    for (const Cas& c : cas) {
        ctx.Personnes[0] = Dupont();
        ctx.Personnes[1] = Dupont();
        if (c.premiere) ctx.Personnes[0].TypeSaisie = SaisieMorale;
        if (c.seconde) ctx.Personnes[1].TypeSaisie = SaisieMorale;
        delete fenetre.data();
        Ouvrir();
        EXPECT_EQ(Texte(), debut + c.fin);
        QTextCursor curseur(fenetre->Texte().document());
        curseur.setPosition(5);
        const QTextCharFormat f = curseur.charFormat();
        EXPECT_EQ(f.foreground().color(), QColor(255, 0, 0));
        EXPECT_DOUBLE_EQ(f.fontPointSize(), 12);
        EXPECT_FALSE(f.font().bold());
        EXPECT_EQ(fenetre->Texte().textCursor().position(), Texte().size());
    }
    // Ok does nothing for a legal first person: the message stays.
    Cocher(0);
    Cliquer(u"CmdOk"_qs);
    EXPECT_TRUE(Texte().startsWith(debut));
    EXPECT_FALSE(QFile::exists(ctx.dossiers.DossierLocal + u"Temp.RTF"_qs));
}

TEST_F(InterpretationTest, EntenteSansSecondePersonneDemandeLaSeconde) {
    Ouvrir();
    ctx.Personnes[1] = Person{};
    Cocher(5);
    bool formulaire = false;
    QuandModal([&](QWidget* w) {
        formulaire = w->objectName() == u"NumSaisie"_qs;
        EXPECT_TRUE(ctx.SecondePersonne);
        EXPECT_TRUE(ctx.ModeSimplifie);
        EXPECT_TRUE(ctx.NouvellePersonne);
        EXPECT_EQ(ctx.EtudeDemandee, EtudeUnion);
        QTest::mouseClick(w->findChild<QPushButton*>(u"CmdCan"_qs), Qt::LeftButton);
    });
    ctx.EtudeDemandee = EtudeTextes;
    Cliquer(u"CmdOk"_qs);
    EXPECT_TRUE(formulaire);
    ASSERT_FALSE(dialogues.affiches.empty());
    EXPECT_EQ(dialogues.affiches[0].genre, u"ouvrir"_qs);
    EXPECT_EQ(dialogues.affiches[0].texte,
              u"Nom fichier du 2me intervenant (Annuler si Nouveau)"_qs);
    // Cancelled: nothing built, the flags as they were, the buttons still waiting.
    EXPECT_FALSE(QFile::exists(ctx.dossiers.DossierLocal + u"Temp.RTF"_qs));
    EXPECT_FALSE(ctx.SecondePersonne);
    EXPECT_FALSE(ctx.ModeSimplifie);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeTextes);
    EXPECT_FALSE(Bouton(u"CmdPrint"_qs)->isEnabled());
}

// The month and the day of 2 May 2026 for Jean DUPONT, as the sections of the text file read.
const QStringList PiecesDuMoisEtDuJour = {
    u"Ouverture de l'étude."_qs,
    u"Prévisions de Jean * DUPONT"_qs,
    u"né(e) le 15 mars 1984 pour le 2 mai 2026, fait le dimanche 13 décembre 2026."_qs,
    u"Mois personnel de mai 2026 : 6."_qs,
    u"Un mois de foyer et de responsabilités."_qs,
    u"Le mois 6 a pour essence 7."_qs,
    u"Essence sept : réflexion."_qs,
    u"Jour personnel du 2 mai 2026 : 8."_qs,
    u"Un jour de réussite matérielle."_qs,
    u"Le jour 8 a pour essence 6."_qs,
    u"Essence six : harmonie."_qs,
    u"Clôture du document."_qs,
};

TEST_F(InterpretationTest, DocumentConstruitAfficheEtEcritDansTempRtf) {
    Ouvrir();
    EXPECT_TRUE(Texte().isEmpty());  // nothing ticked at load: nothing built
    Cocher(3);
    Cocher(4);
    Cliquer(u"CmdOk"_qs);
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
    EXPECT_TRUE(DansLOrdre(Texte(), PiecesDuMoisEtDuJour));
    EXPECT_EQ(fenetre->Texte().textCursor().position(), 0);
    EXPECT_EQ(ctx.SortieCourante, SortieEcran);
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"FrmShape"_qs || w->objectName() == u"FrmEsc"_qs) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }

    QFile temp(ctx.dossiers.DossierLocal + u"Temp.RTF"_qs);
    ASSERT_TRUE(temp.open(QIODevice::ReadOnly));
    const QByteArray octets = temp.readAll();
    EXPECT_TRUE(octets.startsWith("{\\rtf1"));
    QTextDocument relu;
    ASSERT_TRUE(LireRtf(octets, relu));
    EXPECT_EQ(relu.toPlainText(), Texte());
    // The choice is remembered with the preferences.
    EXPECT_TRUE(QFile::exists(ctx.dossiers.DossierDonnees + u"Perso1.Dat"_qs));
}

// With only the enciphered twin installed, the document is read from it without a word.
TEST_F(InterpretationTest, LeJumeauChiffreSuffitSansAvertissement) {
    const QString clair = ctx.dossiers.DossierProgramme + u"Numero.Rtf"_qs;
    {
        QFile source(clair);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QFile jumeau(ctx.dossiers.DossierProgramme + u"Numero.Ryy"_qs);
        ASSERT_TRUE(jumeau.open(QIODevice::WriteOnly));
        QRandomGenerator hasard(23);
        ASSERT_EQ(EcrireJumeau(source, jumeau, hasard, {}), QString());
    }
    ASSERT_TRUE(QFile::remove(clair));
    Ouvrir();
    Cocher(3);
    Cocher(4);
    Cliquer(u"CmdOk"_qs);
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
    EXPECT_TRUE(DansLOrdre(Texte(), PiecesDuMoisEtDuJour));

    // Neither the clear file nor its twin: the user is told which file is missing.
    ASSERT_TRUE(QFile::remove(ctx.dossiers.DossierProgramme + u"Numero.Ryy"_qs));
    ctx.sections.oublier();
    Cliquer(u"CmdOk"_qs);
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].contains(u"introuvable"_qs));
}

// The dialogs of its commands belong to the interpretation window, not to the main window,
// which would otherwise come back in front of it once they close.
TEST_F(InterpretationTest, LesDialoguesAppartiennentALaFenetre) {
    ctx.dossiers.CheminWord = u"/chemin/absent/traitement"_qs;
    Ouvrir();
    Cocher(3);
    Cliquer(u"CmdOk"_qs);
    Cliquer(u"CmdPrint"_qs);    // the print dialog, cancelled
    Cliquer(u"CmdWordPad"_qs);  // the word processor is missing: a message
    Controle<QAction>(fenetre, u"MenOuvrir"_qs)->trigger();  // the open dialog, cancelled
    ASSERT_EQ(dialogues.affiches.size(), 3u);
    EXPECT_EQ(dialogues.affiches[0].genre, u"imprimante"_qs);
    EXPECT_EQ(dialogues.affiches[1].genre, u"message"_qs);
    EXPECT_EQ(dialogues.affiches[2].genre, u"ouvrir"_qs);
    for (const auto& a : dialogues.affiches)
        EXPECT_EQ(a.fenetre, fenetre.data()) << a.genre.toStdString();
    EXPECT_EQ(dialogues.fenetre(), nullptr);
}

TEST_F(InterpretationTest, AnnuleEnCoursDeRouteLeDocumentSeFermeQuandMeme) {
    Ouvrir();
    Cocher(3);
    Cocher(4);
    // The cancel button is clicked once the sections are being written.
    int attentes = 0;
    std::function<void()> guetter = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"FrmShape"_qs && w->isVisible() &&
                w->windowTitle() == u"Interprétation"_qs) {
                for (QWidget* e : QApplication::topLevelWidgets()) {
                    if (e->objectName() == u"FrmEsc"_qs && e->isVisible()) {
                        e->findChild<QPushButton*>(u"ButEsc"_qs)->click();
                        return;
                    }
                }
            }
        }
        if (++attentes < 10000) QTimer::singleShot(0, guetter);
    };
    QTimer::singleShot(0, guetter);
    Cliquer(u"CmdOk"_qs);

    EXPECT_TRUE(ctx.AbandonDemande);
    const QString texte = Texte();
    EXPECT_TRUE(DansLOrdre(texte, {u"Ouverture de l'étude."_qs, u"Prévisions de Jean * DUPONT"_qs,
                                   u"Clôture du document."_qs}));
    EXPECT_FALSE(texte.contains(u"Essence six : harmonie."_qs)) << texte.toStdString();
    QFile temp(ctx.dossiers.DossierLocal + u"Temp.RTF"_qs);
    ASSERT_TRUE(temp.open(QIODevice::ReadOnly));
    EXPECT_TRUE(temp.readAll().trimmed().endsWith("}"));
    // The window is ready for printing what was built.
    EXPECT_TRUE(Bouton(u"CmdPrint"_qs)->isEnabled());
}

TEST_F(InterpretationTest, ImpressionDansUnPdf) {
    Ouvrir();
    Cocher(3);
    Cocher(4);
    Cliquer(u"CmdOk"_qs);

    // Cancelled in the print dialog: nothing printed, nothing said.
    Cliquer(u"CmdPrint"_qs);
    EXPECT_TRUE(ctx.Annule);
    EXPECT_TRUE(dialogues.messages().isEmpty());

    const QString pdf = maison.filePath(u"texte.pdf"_qs);
    dialogues.imprimantes.push_back(pdf);
    Cliquer(u"CmdPrint"_qs);
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
    const QString texte = TexteDuPdf(pdf);
    EXPECT_TRUE(
        DansLOrdre(texte, {u"Ouverture de l'étude."_qs, u"Mois personnel de mai 2026 : 6."_qs,
                           u"Un jour de réussite matérielle."_qs, u"Clôture du document."_qs}));
    // The band of the page: the window's caption (cut in two, it is long) and the page number.
    EXPECT_TRUE(texte.contains(u"Interprétation numérologique"_qs)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"Luc-Henri Vantreau"_qs));
    EXPECT_TRUE(texte.contains(u"Page 1"_qs));
    EXPECT_EQ(ctx.SortieCourante, SortieImprimante);
}

TEST_F(InterpretationTest, TraitementDeTexteRecoitLeDocumentEnRtf) {
    ctx.dossiers.CheminWord = u"/bin/true"_qs;
    Ouvrir();
    Cocher(3);
    Cliquer(u"CmdOk"_qs);
    Cliquer(u"CmdWordPad"_qs);
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
    const QString nom = NomFichierPersonne(ctx.Personnes[0], 1, u".Rtf"_qs);
    EXPECT_EQ(nom, u"DupontJ.Rtf"_qs);
    const QString chemin = ctx.dossiers.DossierDonnees + nom;
    QTextDocument relu;
    QString erreur;
    ASSERT_TRUE(ChargerFichierRtf(chemin, relu, &erreur)) << erreur.toStdString();
    EXPECT_TRUE(DansLOrdre(relu.toPlainText(),
                           {u"Ouverture de l'étude."_qs, u"Essence sept : réflexion."_qs}));

    // Only the selection, when there is one.
    QTextCursor c = fenetre->Texte().document()->find(u"Essence sept"_qs);
    ASSERT_FALSE(c.isNull());
    fenetre->Texte().setTextCursor(c);
    Cliquer(u"CmdWordPad"_qs);
    ASSERT_TRUE(ChargerFichierRtf(chemin, relu, &erreur));
    EXPECT_EQ(relu.toPlainText().trimmed(), u"Essence sept"_qs);

    // A copy made read-only (or kept by the word processor) is left as it is.
    const QByteArray avant = [&] {
        QFile f(chemin);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_TRUE(QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    fenetre->Texte().moveCursor(QTextCursor::Start);
    Cliquer(u"CmdWordPad"_qs);
    EXPECT_EQ(dialogues.messages(),
              QStringList{u"Fermer la fenêtre du traitement de texte ouvert précédemment.\r\n\r\n"
                          u"(document : DupontJ.Rtf)"_qs});
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
    f.close();
    QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A word processor gone since the start: the package to install is named.
    struct Cas {
        QString word, wordPad, paquet;
    };
    const Cas cas[] = {
        {maison.filePath(u"absent/soffice"_qs), {}, u"« libreoffice-writer »"_qs},
        {{}, maison.filePath(u"absent/abiword"_qs), u"« abiword »"_qs},
    };
    for (const Cas& k : cas) {
        dialogues.affiches.clear();
        ctx.dossiers.CheminWord = k.word;
        ctx.dossiers.CheminWordPad = k.wordPad;
        Cliquer(u"CmdWordPad"_qs);
        ASSERT_EQ(dialogues.messages().size(), 1);
        EXPECT_TRUE(dialogues.messages()[0].contains(k.paquet))
            << dialogues.messages()[0].toStdString();
        EXPECT_TRUE(QFile::exists(chemin));
    }
}

TEST_F(InterpretationTest, LaFenetrePrincipaleLOuvreLaCacheEtLaRecharge) {
    Numero1 principale(ctx);
    principale.show();
    QAction* menu = principale.Action(u"MenInterpret1"_qs);
    ASSERT_TRUE(menu->isEnabled());
    menu->trigger();
    QPointer<Interpretation> ouverte = principale.findChild<Interpretation*>(u"Interpretation"_qs);
    ASSERT_FALSE(ouverte.isNull());
    EXPECT_TRUE(ouverte->isVisible());
    ouverte->aujourdhui = [] { return QDate(2026, 12, 13); };
    ouverte->findChild<QCheckBox*>(u"AubChk_3"_qs)->click();
    QTest::mouseClick(ouverte->findChild<QPushButton*>(u"CmdOk"_qs), Qt::LeftButton);
    EXPECT_TRUE(ouverte->Texte().toPlainText().contains(u"Un mois de foyer"_qs));

    // "Quitter" hides it with its choice; the next time the document is built again for the
    // forecast date of now.
    QTest::mouseClick(ouverte->findChild<QPushButton*>(u"CmdCan"_qs), Qt::LeftButton);
    EXPECT_FALSE(ouverte->isVisible());
    EXPECT_TRUE(ouverte->Texte().toPlainText().isEmpty());
    EXPECT_TRUE(ouverte->ReconstruireAuRetour);
    ctx.Personnes[0].MoisPrevision = 6;
    menu->trigger();
    EXPECT_EQ(principale.findChild<Interpretation*>(u"Interpretation"_qs), ouverte.data());
    EXPECT_TRUE(ouverte->isVisible());
    EXPECT_FALSE(ouverte->ReconstruireAuRetour);
    EXPECT_TRUE(ouverte->Texte().toPlainText().contains(u"Mois personnel de juin 2026"_qs))
        << ouverte->Texte().toPlainText().toStdString();

    // The close box unloads it and keeps "Etude Courte"; the menu then loads a new one.
    ouverte->findChild<QCheckBox*>(u"ChkResume"_qs)->setChecked(true);
    ouverte->close();
    EXPECT_EQ(ctx.preferences.EtudeCourte, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ouverte.isNull());
    menu->trigger();
    Interpretation* nouvelle = principale.findChild<Interpretation*>(u"Interpretation"_qs);
    ASSERT_NE(nouvelle, nullptr);
    EXPECT_FALSE(nouvelle->findChild<QCheckBox*>(u"AubChk_3"_qs)->isChecked());
    EXPECT_TRUE(nouvelle->findChild<QCheckBox*>(u"ChkResume"_qs)->isChecked());
    delete nouvelle;
}

TEST_F(InterpretationTest, SecondeMethodeAnneeHorsDesCentAnsRefusee) {
    ctx.MethodeActive = SecondeMethode;
    ctx.preferences.TousPrenoms = 1;
    ctx.Personnes[0].AnneeNaissance = 1900;
    ctx.Personnes[0].AnneePrevision = 2000;
    Ouvrir();
    EXPECT_EQ(fenetre->windowTitle(), u"Interprétation numérologique Odile Corlande"_qs);
    // Natal and forecast ticked together at load; only their two boxes are offered.
    EXPECT_TRUE(Case(0)->isChecked());
    for (int i : {1, 3, 4, 5}) EXPECT_FALSE(Case(i)->isVisible()) << i;
    EXPECT_FALSE(Case(2)->isEnabled());
    EXPECT_FALSE(Case(2)->isChecked());
    EXPECT_EQ(Case(2)->text(), u"Introduire une année entre 1900 && 1999"_qs);
    EXPECT_TRUE(Controle<QWidget>(fenetre, u"CadTous"_qs)->isVisible());
    EXPECT_TRUE(Controle<QRadioButton>(fenetre, u"ChxTous_1"_qs)->isChecked());
    EXPECT_FALSE(Controle<QWidget>(fenetre, u"ChkResume"_qs)->isVisible());
    EXPECT_FALSE(Controle<QMenu>(fenetre, u"MenFichier"_qs)->menuAction()->isVisible());
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(Controle<QAction>(fenetre, u"Mendat_%1"_qs.arg(k))->isVisible(), k >= 7) << k;
    }
    // The year before the hundredth is allowed again.
    Controle<QAction>(fenetre, u"Mendat_8"_qs)->trigger();
    EXPECT_TRUE(Case(2)->isEnabled());
    EXPECT_EQ(Case(2)->text(), u"Etude de l'année 1999"_qs);
    QTest::mouseClick(Controle<QRadioButton>(fenetre, u"ChxTous_0"_qs), Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.TousPrenoms, 0);
}

TEST_F(InterpretationTest, LesTouchesDeDateServentLaFenetreEtNonLaFenetrePrincipale) {
    Numero1 principale(ctx);
    principale.show();
    principale.Action(u"MenInterpret1"_qs)->trigger();
    Interpretation* ouverte = principale.findChild<Interpretation*>(u"Interpretation"_qs);
    ASSERT_NE(ouverte, nullptr);
    ouverte->activateWindow();
    ouverte->Texte().setFocus();
    QCoreApplication::processEvents();
    ctx.EtudeDemandee = EtudeTextes;
    // Shift+F9 is also the main window's "Mois suivant": here it steps the forecast month.
    QTest::keyClick(&ouverte->Texte(), Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(ctx.Personnes[0].MoisPrevision, 6);
    EXPECT_EQ(ctx.EtudeDemandee, EtudeTextes);
    QTest::keyClick(&ouverte->Texte(), Qt::Key_F8, Qt::ControlModifier);
    EXPECT_EQ(ctx.Personnes[0].AnneePrevision, 2025);
    EXPECT_EQ(ouverte->findChild<QCheckBox*>(u"AubChk_3"_qs)->text(), u"Etude du mois : Juin"_qs);
    delete ouverte;
}

TEST_F(InterpretationTest, LeTexteSuitLaFenetreQuiGardeSaTailleMinimale) {
    Ouvrir();
    const int ppp = fenetre->logicalDpiY();
    BoiteTexteRiche& texte = fenetre->Texte();
    QPushButton* imprimer = Bouton(u"CmdPrint"_qs);
    // Asked smaller than the controls: 1200 twips of text beside them, 500 below the buttons.
    fenetre->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_GE(fenetre->width(), texte.mapTo(fenetre, QPoint()).x() + 1200 * ppp / 1440);
    EXPECT_GE(fenetre->height(),
              imprimer->mapTo(fenetre, QPoint(0, imprimer->height())).y() + 500 * ppp / 1440);
    // Larger: the text takes the room, 200 twips short of the right edge.
    for (const QSize taille : {QSize(900, 600), QSize(1400, 900)}) {
        fenetre->resize(taille);
        QCoreApplication::processEvents();
        const QRect zone(texte.mapTo(fenetre, QPoint()), texte.size());
        EXPECT_NEAR(fenetre->width() - zone.right() - 1, 200 * ppp / 1440, 1);
        EXPECT_GT(zone.bottom(), fenetre->height() - 700 * ppp / 1440);
    }
}

TEST_F(InterpretationTest, OkTextesDuFormulaireOuvreLaFenetre) {
    Numero1 principale(ctx);
    principale.show();
    // The input form's "Ok, Textes" asks for the interpretation window instead of a page.
    QuandModal([](QWidget* forme) { forme->findChild<QPushButton*>(u"CmdOk2_10"_qs)->click(); });
    EXPECT_TRUE(principale.ApresOuverture());
    EXPECT_EQ(ctx.EtudeDemandee, EtudeTextes);
    Interpretation* ouverte = principale.findChild<Interpretation*>(u"Interpretation"_qs);
    ASSERT_NE(ouverte, nullptr);
    EXPECT_TRUE(ouverte->isVisible());
    delete ouverte;
}

TEST_F(InterpretationTest, ImpressionAnnuleeParLaFenetreDAnnulation) {
    Ouvrir();
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 400; ++i)
        rtf += "Paragraphe num\\'e9ro " + QByteArray::number(i) + "\\par ";
    fenetre->Texte().chargerRtf(rtf + "}");
    dialogues.imprimantes.push_back(maison.filePath(u"annule.pdf"_qs));
    std::function<void()> guetter = [&] {
        for (QWidget* e : QApplication::topLevelWidgets()) {
            if (e->objectName() == u"FrmEsc"_qs && e->isVisible()) {
                e->findChild<QPushButton*>(u"ButEsc"_qs)->click();
                return;
            }
        }
        QTimer::singleShot(0, guetter);
    };
    QTimer::singleShot(0, guetter);
    Cliquer(u"CmdPrint"_qs);
    // Stopped by the user: no failure to report, and the window is usable again.
    EXPECT_TRUE(ctx.AbandonDemande);
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
    EXPECT_EQ(ctx.compteurSablier, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace zel
