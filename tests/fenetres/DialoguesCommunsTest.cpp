/*
 * Tests the program's common dialogs built on Qt. It covers line-break and title shaping, the
 * conversion of pipe-separated file filters, the start folder of file dialogs and the buttons of
 * questions. It also checks the message, file and print dialogs as DialoguesQt opens them, and the
 * progress, cancel and message windows. Modal dialogs are driven through QuandModal, which hands
 * the test each dialog once it is shown. A question a dialog raises over itself is answered by a
 * timer that polls for the active modal box. One test swaps Qt's message handler to collect
 * warnings, then puts the previous handler back.
 */
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include "persons/FichiersPersonne.h"
#include "services/Chemins.h"
#include "services/ui/DialoguesQt.h"
#include "services/ui/EcartDevantDialogues.h"
#include "services/ui/FenetreMessage.h"
#include "services/ui/FrmEsc.h"
#include "services/ui/FrmShape.h"
#include "services/ui/TitreFenetre.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

// Warnings gathered while NoterAvertissementQt is the installed handler; cleared before each use.
QStringList gAvertissementsQt;
// Keeps every message whatever its type, so a failing test can print them all.
void NoterAvertissementQt(QtMsgType, const QMessageLogContext&, const QString& message) {
    gAvertissementsQt << message;
}

class DialoguesCommunsTest : public test::BaseFenetres {
  protected:
    // Answers "Yes" to the question a file dialog asks over itself before replacing a file.
    static void RepondreOuiAuRemplacement(int& confirmations, int essais = 500) {
        // Polls from the event loop. Each zero-delay shot looks for the active modal box and, if
        // there is none yet, schedules another shot, up to essais times. confirmations is captured
        // by reference, so it must outlive the dialog.
        QTimer::singleShot(0, [&confirmations, essais] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite == nullptr) {
                if (essais > 0) RepondreOuiAuRemplacement(confirmations, essais - 1);
                return;
            }
            // Counted so the test can prove the confirmation happened exactly once across all its
            // cases.
            ++confirmations;
            boite->button(QMessageBox::Yes)->click();
        });
    }
};

TEST_F(DialoguesCommunsTest, RetourChariotSeulEstUnSautDeLigne) {
    // Each CRLF and each lone CR becomes one LF. So "\r\r\n" gives two breaks: the lone CR gives
    // one and the CRLF gives the other.
    const std::pair<QString, QString> cas[] = {
        {u"Un\r\nDeux"_qs, u"Un\nDeux"_qs},
        {u"Un\rDeux"_qs, u"Un\nDeux"_qs},
        {u"Un\nDeux\r"_qs, u"Un\nDeux\n"_qs},
        {u"Un\r\r\nDeux"_qs, u"Un\n\nDeux"_qs},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(TexteAffichable(texte), attendu);
    // An empty title falls back to the program's name.
    EXPECT_EQ(TitreDialogue({}), u"Numérologie"_qs);
    EXPECT_EQ(TitreDialogue(u"Sauvegarde"_qs), u"Sauvegarde"_qs);
}

TEST_F(DialoguesCommunsTest, FiltresAuFormatDeQt) {
    // A filter is a list of label|patterns pairs. The patterns are split on ';' and joined by
    // spaces inside brackets. A label that already ends with the same patterns in brackets does
    // not get them twice. A label with no patterns gets (*), and an empty filter gives no entry.
    const std::pair<QString, QStringList> cas[] = {
        {FiltreFichiersPersonne, {u"Fichier Numérologie (*.num)"_qs}},
        {u"Textes|*.txt;*.rtf"_qs, {u"Textes (*.txt *.rtf)"_qs}},
        {u"Textes (*.txt;*.rtf)|*.txt;*.rtf|Tous les fichiers|*.*"_qs,
         {u"Textes (*.txt *.rtf)"_qs, u"Tous les fichiers (*.*)"_qs}},
        // Brackets that are not the patterns stay part of the label.
        {u"Sauvegarde (ancienne)|*.bak"_qs, {u"Sauvegarde (ancienne) (*.bak)"_qs}},
        {u"Tout"_qs, {u"Tout (*)"_qs}},
        {QString(), {}},
    };
    for (const auto& [filtre, attendu] : cas)
        EXPECT_EQ(FiltresQt(filtre), attendu) << filtre.toStdString();
}

TEST_F(DialoguesCommunsTest, DepartDuDialogueDeFichier) {
    const QString donnees = ctx.dossiers.DossierDonnees;
    const QString defaut = ctx.dossiers.DossierLocal;
    struct Cas {
        QString nomInitial, dossier, nom;
    };
    // A name in an existing folder starts the dialog there. A bare name, a name in an absent
    // folder ("parti"), or no name at all starts it in the default folder. A wildcard pattern
    // preselects no name.
    const Cas cas[] = {
        {donnees + u"*.num"_qs, donnees, {}},
        {donnees + u"Dupont Jean.num"_qs, donnees, u"Dupont Jean.num"_qs},
        {u"Dupont.num"_qs, defaut, u"Dupont.num"_qs},
        {donnees + u"parti/Dupont.num"_qs, defaut, u"Dupont.num"_qs},
        {QString(), defaut, {}},
    };
    for (const Cas& c : cas) {
        const DepartFichier d = DepartDialogueFichier(c.nomInitial, defaut);
        EXPECT_EQ(d.dossier, c.dossier) << c.nomInitial.toStdString();
        EXPECT_EQ(d.nom, c.nom) << c.nomInitial.toStdString();
    }
}

TEST_F(DialoguesCommunsTest, BoutonsDesQuestions) {
    struct Cas {
        Boutons boutons;
        QStringList textes;
        std::vector<Reponse> reponses;
        Reponse echap;
    };
    const Cas cas[] = {
        {Boutons::Ok, {u"OK"_qs}, {Reponse::Ok}, Reponse::Ok},
        {Boutons::OuiNon, {u"&Oui"_qs, u"&Non"_qs}, {Reponse::Oui, Reponse::Non}, Reponse::Non},
        {Boutons::OuiNonAnnuler,
         {u"&Oui"_qs, u"&Non"_qs, u"Annuler"_qs},
         {Reponse::Oui, Reponse::Non, Reponse::Annuler},
         Reponse::Annuler},
        {Boutons::ReessayerAnnuler,
         {u"&Réessayer"_qs, u"Annuler"_qs},
         {Reponse::Reessayer, Reponse::Annuler},
         Reponse::Annuler},
        {Boutons::OkAnnuler,
         {u"OK"_qs, u"Annuler"_qs},
         {Reponse::Ok, Reponse::Annuler},
         Reponse::Annuler},
    };
    for (const Cas& c : cas) {
        QStringList textes;
        std::vector<Reponse> reponses;
        std::vector<Reponse> echap;
        for (const BoutonQuestion& b : BoutonsQuestion(c.boutons)) {
            textes << b.texte;
            reponses.push_back(b.reponse);
            if (b.echap) echap.push_back(b.reponse);
        }
        EXPECT_EQ(textes, c.textes);
        EXPECT_EQ(reponses, c.reponses);
        // Exactly one button in each set answers Escape: Annuler when the set has one, otherwise
        // Non, and OK when OK stands alone.
        EXPECT_EQ(echap, std::vector<Reponse>{c.echap});
    }
}

TEST_F(DialoguesCommunsTest, QuestionRepondueDansLaBoite) {
    DialoguesQt qt;
    QString texte, titre;
    QStringList boutons;
    QuandModal([&](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(boite, nullptr);
        texte = boite->text();
        titre = boite->windowTitle();
        for (QAbstractButton* b : boite->buttons()) {
            boutons << b->text();
            // The click comes inside the loop, after the button's text has been read, so every
            // text is listed.
            if (b->text() == u"&Non"_qs) b->click();
        }
    });
    // The lone "\r" must reach the box as "\n", and the empty title must become the program's
    // name.
    EXPECT_EQ(qt.question(u"Le fichier existe déjà.\rVoulez-vous le remplacer ?"_qs, {},
                          Boutons::OuiNonAnnuler),
              Reponse::Non);
    EXPECT_EQ(texte, u"Le fichier existe déjà.\nVoulez-vous le remplacer ?"_qs);
    EXPECT_EQ(titre, u"Numérologie"_qs);
    // Sorted, because a QMessageBox lays its buttons out in the platform's order, not in the order
    // they were added.
    boutons.sort();
    EXPECT_EQ(boutons, (QStringList{u"&Non"_qs, u"&Oui"_qs, u"Annuler"_qs}));

    // Escape on a Oui/Non question gives Non, the escape button chosen above.
    QuandModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(qt.question(u"Continuer ?"_qs, u"Sauvegarde"_qs, Boutons::OuiNon), Reponse::Non);
}

TEST_F(DialoguesCommunsTest, DialoguesDeFichierSelonLesOptions) {
    const QString donnees = ctx.dossiers.DossierDonnees;
    // Dupont.num now exists, so both save cases face an existing file.
    QFile(donnees + u"Dupont.num"_qs).open(QIODevice::WriteOnly);
    struct Cas {
        bool enregistrer;
        OptionsFichier options;
        QFileDialog::FileMode mode;
        bool confirme;
    };
    // In the save cases the last option field alone decides whether overwriting is confirmed. The
    // open case leaves Qt's confirmation flag unset, so confirme reads true there too.
    const Cas cas[] = {
        {false,
         {u"Sélectionner un fichier"_qs, FiltreFichiersPersonne, donnees + u"*.num"_qs, true,
          false},
         QFileDialog::ExistingFile,
         true},
        {true,
         {u"Enregistrer Sous.."_qs, FiltreFichiersPersonne, donnees + u"Dupont.num"_qs, false,
          true},
         QFileDialog::AnyFile,
         true},
        {true,
         {u"Enregistrer Sous.."_qs, FiltreFichiersPersonne, donnees + u"Dupont.num"_qs, false,
          false},
         QFileDialog::AnyFile,
         false},
    };
    DialoguesQt qt;
    int confirmations = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.options.nomInitial.toStdString());
        QuandModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), c.options.titre);
            EXPECT_EQ(d->acceptMode(),
                      c.enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            EXPECT_EQ(d->fileMode(), c.mode);
            EXPECT_EQ(!d->testOption(QFileDialog::DontConfirmOverwrite), c.confirme);
            EXPECT_EQ(d->nameFilters(), QStringList{u"Fichier Numérologie (*.num)"_qs});
            // The dialog must start in the data folder taken from the initial name. A trailing
            // slash is added to its path so the two can be compared.
            EXPECT_EQ(AjouterBarre(d->directory().absolutePath()), donnees);
            d->selectFile(u"Dupont.num"_qs);
            // The file is there: a dialog that confirms asks before it returns.
            if (c.enregistrer && c.confirme) RepondreOuiAuRemplacement(confirmations);
            static_cast<QDialog*>(d)->accept();  // as the "Ouvrir" button does
        });
        const std::optional<QString> choisi =
            c.enregistrer ? qt.enregistrerFichier(c.options) : qt.ouvrirFichier(c.options);
        EXPECT_EQ(choisi, std::optional<QString>(donnees + u"Dupont.num"_qs));
    }
    // Only one confirmation in total: the save case that asks for it, although all three cases
    // select the existing file.
    EXPECT_EQ(confirmations, 1);
    // Closing the dialog without accepting it gives no file.
    QuandModal([](QWidget* w) { w->close(); });
    EXPECT_EQ(qt.ouvrirFichier(cas[0].options), std::nullopt);
}

// The size, kind and date columns of the file dialogs show their texts whole.
TEST_F(DialoguesCommunsTest, ColonnesDuDialogueDeFichierAssezLarges) {
    const QString donnees = ctx.dossiers.DossierDonnees;
    QFile f(donnees + u"Dupont.num"_qs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 374 bytes gives a size text whose whole width the size column must hold.
    f.write(QByteArray(374, 'x'));
    f.close();
    // In French where the system speaks it, as the program shows it: "374 octets".
    QTranslator* traduction = TraduireDialoguesQt(*qApp);
    DialoguesQt qt;
    for (const bool enregistrer : {false, true}) {
        SCOPED_TRACE(enregistrer ? "enregistrer" : "ouvrir");
        QuandModal([&](QWidget* w) {
            auto* vue = w->findChild<QTreeView*>(u"treeView"_qs);
            ASSERT_NE(vue, nullptr);
            // The folder is read in the background.
            QModelIndex ligne;
            // Waits up to 200 × 10 ms for the file's row, because the file model fills its rows in
            // the background.
            for (int i = 0; i < 200 && !ligne.isValid(); ++i) {
                QTest::qWait(10);
                const QModelIndex racine = vue->rootIndex();
                for (int r = 0; r < vue->model()->rowCount(racine); ++r) {
                    const QModelIndex n = vue->model()->index(r, 0, racine);
                    if (n.data().toString() == u"Dupont.num"_qs) ligne = n;
                }
            }
            ASSERT_TRUE(ligne.isValid());
            // A last short wait lets the columns adjust to the row's texts before they are
            // measured.
            QTest::qWait(50);
            // The room a cell keeps around its text before it cuts it.
            const int marges =
                2 * (vue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1);
            // Column 0 is the name column. Every other visible column must hold its text plus the
            // cell's margins on both sides.
            for (int c = 1; c < vue->header()->count(); ++c) {
                if (vue->header()->isSectionHidden(c)) continue;
                const QString texte = ligne.siblingAtColumn(c).data().toString();
                EXPECT_GE(vue->header()->sectionSize(c),
                          vue->fontMetrics().horizontalAdvance(texte) + marges)
                    << texte.toStdString();
            }
            // The name column is only checked against the name's width, without margins.
            EXPECT_GE(vue->header()->sectionSize(0),
                      vue->fontMetrics().horizontalAdvance(u"Dupont.num"_qs));
            w->close();
        });
        OptionsFichier o{u"Sélectionner un fichier"_qs, FiltreFichiersPersonne,
                         donnees + u"Dupont.num"_qs, !enregistrer, false};
        // The result is not used: each dialog is closed from inside the modal hook after it has
        // been measured.
        enregistrer ? qt.enregistrerFichier(o) : qt.ouvrirFichier(o);
    }
    // A null result means no French translation was loaded. Otherwise the test owns the
    // translator, so it must remove it and delete it.
    if (traduction != nullptr) {
        QCoreApplication::removeTranslator(traduction);
        delete traduction;
    }
}

// The print dialog offers no choice of pages: a page is one sheet.
TEST_F(DialoguesCommunsTest, ImpressionSansChoixDesPages) {
    DialoguesQt qt;
    QStringList visibles;
    QuandModal([&](QWidget* w) {
        // The options are folded away at first: unfolded, as a user would.
        for (auto* b : w->findChildren<QPushButton*>()) {
            if (b->text().contains(u"Options"_qs)) b->click();
        }
        // Lets the unfolded options lay out before their visibility is read.
        QTest::qWait(50);
        // The page-range widgets of Qt's print dialog. Any of them found visible is listed, and
        // the test fails.
        for (const QString& nom : {u"gbPrintRange"_qs, u"pagesRadioButton"_qs, u"pagesLineEdit"_qs,
                                   u"printRange"_qs, u"from"_qs, u"to"_qs}) {
            if (auto* c = w->findChild<QWidget*>(nom); c != nullptr && c->isVisible()) {
                visibles << nom;
            }
        }
        w->close();
    });
    QPrinter imprimante;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(ctx.dossiers.DossierLocal + u"page.pdf"_qs);
    // Closing the dialog means no printer was chosen.
    EXPECT_FALSE(qt.choisirImprimante(imprimante, u"Imprimer"_qs));
    EXPECT_TRUE(visibles.isEmpty()) << visibles.join(u' ').toStdString();
}

TEST_F(DialoguesCommunsTest, DialoguesDeQtEnFrancais) {
    QTranslator* traduction = TraduireDialoguesQt(*qApp);
    if (traduction == nullptr) GTEST_SKIP() << "la traduction française de Qt n'est pas installée";
    // Checked through a known translation key of Qt, without opening the dialog.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), u"Imprimer"_qs);
    QCoreApplication::removeTranslator(traduction);
    delete traduction;
}

TEST_F(DialoguesCommunsTest, ImprimanteAbsenteImprimeDansUnPdf) {
    const QString pdf = ctx.dossiers.DossierLocal + u"Numérologie.pdf"_qs;
    QPrinter sansFichier;
    sansFichier.setOutputFormat(QPrinter::PdfFormat);
    // With no printer named, a PDF printer that has no output file is given the path passed in.
    PreselectionnerImprimante(sansFichier, {}, pdf);
    EXPECT_EQ(sansFichier.outputFileName(), pdf);

    // A file the program already chose is kept.
    QPrinter choisi;
    choisi.setOutputFormat(QPrinter::PdfFormat);
    choisi.setOutputFileName(ctx.dossiers.DossierLocal + u"page.pdf"_qs);
    PreselectionnerImprimante(choisi, {}, pdf);
    EXPECT_EQ(choisi.outputFileName(), ctx.dossiers.DossierLocal + u"page.pdf"_qs);
}

TEST_F(DialoguesCommunsTest, BarreDeProgressionSuitLaFraction) {
    FrmShape f;
    f.setWindowTitle(u"Impression du texte..."_qs);
    f.show();
    const double ppp = f.screen()->logicalDotsPerInch();
    // Sizes are given in twips and turned into pixels at the screen's logical DPI, so the expected
    // size follows the screen the test runs on.
    EXPECT_EQ(f.size(), QSize(PixelsDepuisTwips(3510, ppp), PixelsDepuisTwips(285, ppp)));
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinMaxButtonsHint);
    auto* barre = Controle<QWidget>(&f, u"Shape1"_qs);
    auto* lib = Controle<QLabel>(&f, u"Lib"_qs);
    ASSERT_TRUE(barre && lib);
    // The label stays hidden until Texte gives it something to show.
    EXPECT_FALSE(lib->isVisible());
    // The bar's width is the fraction of the window's width, rounded, and never more than the full
    // width. For a window 200 pixels wide: 0.5 gives 100, 0.1 gives 20, and both 1.0 and 1.7 give
    // 200.
    const std::pair<double, int> cas[] = {
        {0.5, static_cast<int>(std::lround(f.width() * 0.5))},
        {0.1, static_cast<int>(std::lround(f.width() * 0.1))},
        {1.0, f.width()},
        {1.7, f.width()},
    };
    for (const auto& [fraction, largeur] : cas) {
        f.Avancer(fraction);
        EXPECT_EQ(barre->width(), largeur) << fraction;
        EXPECT_EQ(barre->height(), f.height());
    }
    f.Texte(u"47%"_qs);
    EXPECT_TRUE(lib->isVisible());
    EXPECT_EQ(lib->text(), u"47%"_qs);
}

// The count of a transfer stands whole between the bar's top and bottom edges, over the bar,
// on its own background: the edge of a bar half done never runs through it.
TEST_F(DialoguesCommunsTest, LeTexteDeLaBarreResteLisible) {
    FrmShape f;
    f.show();
    auto* barre = Controle<QWidget>(&f, u"Shape1"_qs);
    auto* lib = Controle<QLabel>(&f, u"Lib"_qs);
    ASSERT_TRUE(barre && lib);
    // Empty, half and full: the half-done bar is the case whose edge could cross the text.
    for (const double fraction : {0.0, 0.5, 1.0}) {
        f.Avancer(fraction);
        f.Texte(u"4 / 8"_qs);
        const QRect r = lib->geometry();
        const QSize texte = lib->fontMetrics().size(Qt::TextSingleLine, lib->text());
        EXPECT_GE(r.width(), texte.width()) << fraction;
        EXPECT_GE(r.height(), texte.height()) << fraction;
        EXPECT_GE(r.top(), 3 + 1) << fraction;  // below the bar's top edge
        EXPECT_LE(r.bottom(), f.height() - 1 - 3 - 1) << fraction;
        EXPECT_TRUE(lib->autoFillBackground());
        // Drawn after the bar, so over it.
        const QObjectList enfants = f.children();
        EXPECT_GT(enfants.indexOf(lib), enfants.indexOf(barre));
        // The centre of the label's rectangle must hit the label, not the bar, so nothing drawn
        // covers it.
        EXPECT_EQ(f.childAt(r.center()), lib);
    }
}

// The progress and cancel windows, above everything, make way for a dialog the run opens (a
// question, the "Enregistrer Sous.." dialog) and come back after it; one the user closed stays
// closed.
TEST_F(DialoguesCommunsTest, LesFenetresDuSuiviSEcartentDevantLesDialogues) {
    FrmShape forme;
    FrmEsc esc(ctx.AbandonDemande);
    forme.show();
    esc.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&esc));
    // While a dialog is modal, the two windows are hidden; afterwards they are shown again, but
    // only those that were visible before it opened.
    EcartDevantDialogues ecart{&forme, &esc};
    int vues = -1;
    // The number of the two windows that are visible; -1 means the timer never ran.
    const auto compter = [&] { vues = int(forme.isVisible()) + int(esc.isVisible()); };
    // Runs once the question is modal: it records what is visible at that moment, then cancels the
    // box.
    QTimer::singleShot(0, [&] {
        compter();
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            boite->done(QMessageBox::Cancel);
    });
    QMessageBox::question(nullptr, u"Question"_qs, u"Remplacer ?"_qs,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(vues, 0);
    EXPECT_TRUE(forme.isVisible());
    EXPECT_TRUE(esc.isVisible());

    // The cancel window closed by its button is not brought back by the next dialog.
    QTest::mouseClick(Controle<QPushButton>(&esc, u"ButEsc"_qs), Qt::LeftButton);
    // Qt's own dialog, not the platform's, so the timer's reject reaches a Qt widget.
    QFileDialog dialogue(nullptr, u"Enregistrer Sous.."_qs);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    QTimer::singleShot(0, [&] {
        compter();
        dialogue.reject();
    });
    dialogue.exec();
    EXPECT_EQ(vues, 0);
    EXPECT_TRUE(forme.isVisible());
    EXPECT_FALSE(esc.isVisible());
}

TEST_F(DialoguesCommunsTest, AnnulerLImpressionLeveLeDrapeau) {
    int arrets = 0;
    FrmEsc esc(ctx.AbandonDemande);
    // Counts the calls: one click must give exactly one.
    esc.surAbandon = [&] { ++arrets; };
    esc.show();
    auto* bouton = Controle<QPushButton>(&esc, u"ButEsc"_qs);
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->text(), u"&Annuler"_qs);
    EXPECT_EQ(bouton->cursor().shape(), Qt::UpArrowCursor);
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_TRUE(ctx.AbandonDemande);
    EXPECT_EQ(arrets, 1);
    // The window hides itself once cancelling has been asked for.
    EXPECT_FALSE(esc.isVisible());
}

// The window manager cuts a title wider than its window: the cancel window makes room for
// whatever title it is given.
TEST_F(DialoguesCommunsTest, FenetreDAnnulationAssezLargePourSonTitre) {
    FrmEsc esc(ctx.AbandonDemande);
    EXPECT_GE(esc.width(), LargeurPourTitre(esc));
    const int avant = esc.width();
    // A longer title must widen the window, at least to LargeurPourTitre.
    esc.setWindowTitle(u"Zelvor Outils — téléchargement de la mise à jour"_qs);
    EXPECT_GT(esc.width(), avant);
    EXPECT_GE(esc.width(), LargeurPourTitre(esc));
}

// The cancel window is given its title before its button is laid out: Qt must not be asked
// for a size it cannot take (it says so on the terminal).
TEST_F(DialoguesCommunsTest, FenetreDAnnulationSansAvertissementDeQt) {
    gAvertissementsQt.clear();
    // The previous handler is kept and put back afterwards, so later tests log as before. The
    // window is destroyed inside the block, while the recording handler is still installed.
    const QtMessageHandler ancien = qInstallMessageHandler(NoterAvertissementQt);
    {
        FrmEsc esc(ctx.AbandonDemande);
        esc.setWindowTitle(u"Création du texte..."_qs);
        esc.show();
        QCoreApplication::processEvents();
    }
    qInstallMessageHandler(ancien);
    EXPECT_TRUE(gAvertissementsQt.isEmpty()) << gAvertissementsQt.join(u'\n').toStdString();
}

// A dialog opened by a command of another window than the main one belongs to that window:
// it opens over it, and once closed that window is in front again.
TEST_F(DialoguesCommunsTest, LeDialogueAppartientALaFenetreDeLaCommande) {
    QWidget principale;
    principale.show();
    QWidget autre;
    autre.setWindowTitle(u"Interprétation"_qs);
    autre.show();
    DialoguesQt qt(&principale);
    QWidget* parent = nullptr;
    const auto fermer = [&](QWidget* w) {
        parent = w->parentWidget();
        QTest::keyClick(w, Qt::Key_Escape);
    };
    {
        // For its lifetime the window it names owns the dialogs; when it is destroyed, the owner
        // it replaced comes back. Nested ones therefore stack and unwind in reverse order.
        const FenetreDialogues proprietaire(qt, &autre);
        QuandModal(fermer);
        qt.message(u"Texte"_qs);
        EXPECT_EQ(parent, &autre);
        EXPECT_EQ(qt.fenetre(), &autre);
        // Once the dialog is closed, activation goes back to the window that owns it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&autre));
        {
            // A command run from inside another keeps its own window, then gives it back.
            const FenetreDialogues interieur(qt, &principale);
            EXPECT_EQ(qt.fenetre(), &principale);
        }
        EXPECT_EQ(qt.fenetre(), &autre);
    }
    // With no FenetreDialogues alive, fenetre() is null, and dialogs fall back to the window given
    // to DialoguesQt.
    EXPECT_EQ(qt.fenetre(), nullptr);
    QuandModal(fermer);
    qt.message(u"Texte"_qs);
    EXPECT_EQ(parent, &principale);
}

TEST_F(DialoguesCommunsTest, FenetreMessageSansCaseDeFermeture) {
    FenetreMessage m;
    const double ppp = m.screen()->logicalDotsPerInch();
    EXPECT_EQ(m.size(), QSize(PixelsDepuisTwips(4680, ppp), PixelsDepuisTwips(3135, ppp)));
    // With no close box, only the program can hide the window, by calling Montrer with an empty
    // legend.
    EXPECT_FALSE(m.windowFlags() & Qt::WindowCloseButtonHint);
    m.Montrer(LegendeImpression);
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.windowTitle(), u"Données envoyées à l'imprimante..."_qs);
    // An empty legend hides the window.
    m.Montrer({});
    EXPECT_FALSE(m.isVisible());
}

}  // namespace
}  // namespace zel
