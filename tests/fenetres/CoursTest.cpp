// The course window: pages loaded once per lesson, cards chosen with the way the student goes,
// definitions of underlined words, the lesson titles cache, search, copy, print and close.
#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>

#include "course/FrmCoursLHV.h"
#include "interpretation/ui/BoiteTexteRiche.h"
#include "services/Encodage1252.h"
#include "shell/Numero1.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

// Fixture on test::BaseFenetres, whose ctx, dialogues, Controle, maison and finsProgramme the
// tests use. The helpers open the course window and drive its controls by object name, so each
// test only states the steps and what it expects.
class CoursTest : public test::BaseFenetres {
  protected:
    // Paths are built as programme() + name with no separator, so DossierProgramme must already
    // end with one.
    QString programme() const { return ctx.dossiers.DossierProgramme; }

    // Copies every file of the cours fixtures into the program folder. QFile::copy does not
    // overwrite, so a second call in one test fails on the first name already there; the failed
    // ASSERT only leaves this helper, not the test.
    void copierFixtures() {
        const QDir source(QStringLiteral(ZEL_FIXTURES) + u"/cours"_qs);
        for (const QString& nom : source.entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(source.filePath(nom), programme() + nom)) << nom.toStdString();
        }
    }

    // Each call builds a new window on the same ctx. A fixed 1280×800 size keeps the geometry
    // comparisons below from depending on the default size.
    std::unique_ptr<FrmCoursLHV> ouvrir() {
        auto f = std::make_unique<FrmCoursLHV>(ctx);
        f->resize(1280, 800);
        return f;
    }

    // Tests count tabs from 1 and QTabBar counts from 0: onglet(f, 3) selects index 2.
    void onglet(FrmCoursLHV& f, int i) {
        Controle<QTabBar>(&f, u"TabCours"_qs)->setCurrentIndex(i - 1);
    }
    // The scroll bar value is the lesson number itself; lesson 17 is the last one the tests reach.
    void lecon(FrmCoursLHV& f, int n) { Controle<QScrollBar>(&f, u"HScrLecon"_qs)->setValue(n); }
    QString texte(FrmCoursLHV& f, int i) { return f.TxtCours(i)->toPlainText(); }
    QString titre(FrmCoursLHV& f, int i) { return f.CadCours(i)->title(); }

    // QImage::save picks the format from the extension, so the same helper writes the .png and
    // .bmp pictures.
    static void ecrireImage(const QString& chemin, QSize taille) {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(chemin));
    }
};

// Cards follow the way the student moves: forward lands on the first card, back on the last. A
// card's picture is found whatever the case of its file name.
TEST_F(CoursTest, LaFicheSuitLeSensDuParcoursEtTrouveSonImage) {
    copierFixtures();
    QDir(programme()).mkdir(u"Fiches"_qs);
    // A note listed before the pictures does not give them its extension.
    QFile note(programme() + u"Fiches/A lire.txt"_qs);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    // The two pictures differ in case, and the expected paths keep the case found on disk.
    ecrireImage(programme() + u"Fiches/fiche 08.png"_qs, {300, 200});
    ecrireImage(programme() + u"Fiches/FICHE 10.png"_qs, {300, 200});
    // The window opens on the lesson kept in the preferences.
    ctx.preferences.PositionLecon = 3;
    auto f = ouvrir();
    // Shown so that isVisible and geometry reflect the real layout.
    f->show();
    onglet(*f, 3);
    auto* picFiches = Controle<QWidget>(f.get(), u"PicFiches"_qs);
    // Radio buttons are numbered from 0 while cards count from 1: fiche(1) is card 2.
    const auto fiche = [&](int numero) {
        return Controle<QRadioButton>(f.get(), u"ChkFiche_"_qs + QString::number(numero));
    };

    // First visit: the lesson's first card, which has no picture; its text takes the page.
    EXPECT_EQ(titre(*f, 3), u"Numérologie Luc-Henri Vantreau,  Fiche 1 de la leçon n° 3"_qs);
    EXPECT_TRUE(texte(*f, 3).contains(u"fiche 1 de la leçon 3"_qs));
    EXPECT_TRUE(f->ImageFiche().isEmpty());
    EXPECT_FALSE(picFiches->isVisible());
    EXPECT_TRUE(Controle<QWidget>(f.get(), u"CadNumFiche"_qs)->isVisible());

    // Card 2 of lesson 3 is the request "FICHE 03-2" and the picture "FICHE 08".
    QTest::mouseClick(fiche(1), Qt::LeftButton);
    EXPECT_TRUE(texte(*f, 3).contains(u"fiche 2 de la leçon 3"_qs));
    EXPECT_EQ(f->ImageFiche(), programme() + u"Fiches/fiche 08.png"_qs);
    EXPECT_TRUE(picFiches->isVisible());
    // The picture sits above the text box, its bottom higher than the box's top.
    EXPECT_LT(picFiches->geometry().bottom(), f->TxtCours(3)->geometry().top());

    // Forward: the first card of the next lesson; back: the last card of the one before.
    lecon(*f, 4);
    EXPECT_EQ(titre(*f, 3), u"Numérologie Luc-Henri Vantreau,  Fiche 1 de la leçon n° 4"_qs);
    EXPECT_TRUE(fiche(0)->isChecked());
    EXPECT_EQ(f->ImageFiche(), programme() + u"Fiches/FICHE 10.png"_qs);
    // Going back to lesson 3 selects its last card; lesson 3 has three, so card 3 and fiche(2).
    lecon(*f, 3);
    EXPECT_EQ(titre(*f, 3), u"Numérologie Luc-Henri Vantreau,  Fiche 3 de la leçon n° 3"_qs);
    EXPECT_TRUE(texte(*f, 3).contains(u"fiche 3 de la leçon 3"_qs));
    EXPECT_TRUE(fiche(2)->isChecked());
    EXPECT_EQ(f->FicheAffichee(), 3);
    EXPECT_TRUE(f->ImageFiche().isEmpty());
    // The preference follows the lesson shown, here 3 again after the detour to 4.
    EXPECT_EQ(ctx.preferences.PositionLecon, 3);
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
}

// With no Fiches folder, the picture is looked up as a .bmp in the program folder itself.
TEST_F(CoursTest, SansDossierFichesLImageEstUnBmpAcoteDuProgramme) {
    copierFixtures();
    ecrireImage(programme() + u"fiche 10.bmp"_qs, {40, 30});
    ctx.preferences.PositionLecon = 4;
    auto f = ouvrir();
    onglet(*f, 3);
    EXPECT_EQ(f->ImageFiche(), programme() + u"fiche 10.bmp"_qs);
    // A name with no file behind it leaves no picture at all.
    f->SetOldPicture(u"FICHE 11"_qs);
    EXPECT_TRUE(f->ImageFiche().isEmpty());
}

// A tab keeps the page it loaded until its lesson changes, even if the files change or vanish on
// disk.
TEST_F(CoursTest, UnOngletDontLaLeconNAPasChangeNEstPasRelu) {
    copierFixtures();
    auto f = ouvrir();
    EXPECT_TRUE(texte(*f, 1).contains(u"Présentation du cours"_qs));
    EXPECT_EQ(titre(*f, 1), u"Numérologie Luc-Henri Vantreau,  Présentation"_qs);
    onglet(*f, 2);
    EXPECT_TRUE(texte(*f, 2).startsWith(u"Les nombres et les lettres"_qs));
    EXPECT_EQ(titre(*f, 2), u"Numérologie Luc-Henri Vantreau,  Cours de la leçon n° 1"_qs);

    // The files change behind the window: the pages it holds stay as they were loaded.
    QFile lecons(programme() + u"Lecons.Rtf"_qs);
    ASSERT_TRUE(lecons.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The lessons file uses the _DEBUT, _LECON nn and _FIN markers; the \'e8 escape gives the è of
    // "Deuxième." expected below.
    lecons.write(
        "{\\rtf1\\ansi\r\n_DEBUT\r\n_LECON 01\\par\r\nNouvelle version.\\par\r\n"
        "_LECON 02\\par\r\nDeuxi\\'e8me.\\par\r\n_FIN\r\n}\r\n");
    lecons.close();
    // Removing the introduction file must not empty tab 1, which was already loaded.
    ASSERT_TRUE(QFile::remove(programme() + u"Intro.RTF"_qs));
    onglet(*f, 4);
    // Tab 4 reads another file, untouched here, so it still shows the fixture question.
    EXPECT_TRUE(texte(*f, 4).contains(u"Question de la leçon 1"_qs));
    onglet(*f, 2);
    EXPECT_TRUE(texte(*f, 2).startsWith(u"Les nombres et les lettres"_qs));
    onglet(*f, 1);
    EXPECT_TRUE(texte(*f, 1).contains(u"Présentation du cours"_qs));

    // Another lesson is loaded; back to the first, it is read again.
    onglet(*f, 2);
    // Changing the lesson reloads tab 2 from the rewritten file; coming back to lesson 1 then
    // shows the new text, not the cached one.
    lecon(*f, 2);
    EXPECT_EQ(texte(*f, 2).trimmed(), u"Deuxième."_qs);
    lecon(*f, 1);
    EXPECT_EQ(texte(*f, 2).trimmed(), u"Nouvelle version."_qs);
    // Tab 5 was never shown: it loads its lesson when it is.
    onglet(*f, 5);
    EXPECT_EQ(titre(*f, 5),
              u"Numérologie Luc-Henri Vantreau,  Corrigés des Exercices de la leçon n° 1"_qs);
    EXPECT_TRUE(texte(*f, 5).contains(u"Réponse de la leçon 1 : 7."_qs));
}

// On tab 1 (the presentation) the lessons menu is disabled and the lesson bar hidden; other tabs
// turn both on.
TEST_F(CoursTest, LeMenuLeconsEtLaReglettesSontInactifsSurLaPresentation) {
    copierFixtures();
    auto f = ouvrir();
    f->show();
    auto* menL = Controle<QMenu>(f.get(), u"MenL"_qs);
    auto* cadLecon = Controle<QWidget>(f.get(), u"CadLecon"_qs);
    EXPECT_FALSE(menL->menuAction()->isEnabled());
    EXPECT_FALSE(cadLecon->isVisible());
    onglet(*f, 4);
    EXPECT_TRUE(menL->menuAction()->isEnabled());
    EXPECT_TRUE(cadLecon->isVisible());
    // A lesson menu entry jumps straight to that lesson, and the label shows it out of 17.
    Controle<QAction>(f.get(), u"MenLec_5"_qs)->trigger();
    EXPECT_EQ(Controle<QLabel>(f.get(), u"LibNumLecon"_qs)->text(), u"5 / 17"_qs);
    EXPECT_TRUE(texte(*f, 4).contains(u"Question de la leçon 5"_qs));
}

// The position of the middle of character k of the box, in its viewport.
QPoint MilieuCaractere(BoiteTexteRiche& boite, int k) {
    QTextCursor c(boite.document());
    c.setPosition(k);
    const QRect gauche = boite.cursorRect(c);
    c.setPosition(k + 1);
    const QRect droite = boite.cursorRect(c);
    return {(gauche.center().x() + droite.center().x()) / 2, gauche.center().y()};
}

TEST_F(CoursTest, UnClicDansUnMotSouligneLeChoisitEtMontreSaDefinition) {
    copierFixtures();
    auto f = ouvrir();
    f->show();
    onglet(*f, 2);
    BoiteTexteRiche& boite = *f->TxtCours(2);
    const QString t = texte(*f, 2);
    const auto cliquer = [&](int k) {
        QTest::mouseClick(boite.viewport(), Qt::LeftButton, {}, MilieuCaractere(boite, k));
    };

    // Each case names an underlined run and a character inside it. The click must select the whole
    // run and set the box's tooltip to the definition.
    struct Cas {
        QString mot;  // the underlined run, as the text shows it
        int dedans;   // which of its characters is clicked
        QString definition;
    };
    const std::vector<Cas> cas = {
        // The brackets are part of the run, not of the word looked up.
        {u"(numérologie)"_qs, 5, u"Étude des nombres. / Elle relie lettres et chiffres."_qs},
        {u"nombre maître"_qs, 8, u"Nombre 11, 22 ou 33."_qs},
    };
    for (const Cas& c : cas) {
        // indexOf takes the first occurrence, so the run's first appearance in the text must be
        // the underlined one.
        const int debut = static_cast<int>(t.indexOf(c.mot));
        ASSERT_GE(debut, 0);
        cliquer(debut + c.dedans);
        EXPECT_EQ(boite.textCursor().selectedText(), c.mot);
        EXPECT_EQ(boite.toolTip(), c.definition);
    }

    // Outside any underlined run the caret stays where the click put it.
    const int relie = static_cast<int>(t.indexOf(u"relie"_qs)) + 2;
    cliquer(relie);
    EXPECT_FALSE(boite.textCursor().hasSelection());
    // A click at a character's middle may put the caret on either side, hence the tolerance of
    // one.
    EXPECT_NEAR(boite.textCursor().position(), relie, 1);
}

// Titles for the lesson menu come from a cache whose first line is the lessons file's date. The
// same date reuses the cache as it is, and another date rebuilds it.
TEST_F(CoursTest, LesTitresDesLeconsSontGardesTantQueLaDateDuFichierNeChangePas) {
    copierFixtures();
    const QString cache = ctx.dossiers.DossierLocal + u"TitresLecons.Txt"_qs;
    const QString lecons = programme() + u"Lecons.Rtf"_qs;
    const auto menu = [&](FrmCoursLHV& f, int k) {
        return Controle<QAction>(&f, u"MenLec_"_qs + QString::number(k))->text();
    };
    const auto lignesCache = [&] {
        QFile fichier(cache);
        EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
        // The cache is Windows-1252 text with CRLF line ends.
        return DepuisWindows1252(fichier.readAll()).split(u"\r\n"_qs);
    };

    {
        auto f = ouvrir();
        EXPECT_EQ(menu(*f, 1), u"Leçon n°1 : Les nombres et les lettres"_qs);
        EXPECT_EQ(menu(*f, 4), u"Leçon n°4 : L'intimité"_qs);
        // A lesson with no title gets the bare "Leçon n°k" entry.
        EXPECT_EQ(menu(*f, 6), u"Leçon n°6"_qs);  // no such lesson in the file
        const QStringList lignes = lignesCache();
        ASSERT_GE(lignes.size(), 18);
        EXPECT_EQ(lignes[0], DateFichierTexte(lecons));
        EXPECT_EQ(lignes[3], u"L'expression"_qs);
    }

    // The same date: the cache is believed, whatever it says.
    const auto ecrireCache = [&](const QString& date) {
        QFile fichier(cache);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(VersWindows1252(date + u"\r\nTitre & gardé\r\n"_qs));
    };
    ecrireCache(DateFichierTexte(lecons));
    {
        auto f = ouvrir();
        // QAction text treats & as a mnemonic marker, so the literal & is doubled to &&.
        EXPECT_EQ(menu(*f, 1), u"Leçon n°1 : Titre && gardé"_qs);
        // The forged cache has no line for lesson 2, so its entry is untitled.
        EXPECT_EQ(menu(*f, 2), u"Leçon n°2"_qs);
    }

    // The lessons file replaced by one of another day, at the same time of day: rebuilt.
    QFile fichier(lecons);
    ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
    const QDateTime veille = QFileInfo(lecons).lastModified().addDays(-1);
    ASSERT_TRUE(fichier.setFileTime(veille, QFileDevice::FileModificationTime));
    fichier.close();
    {
        auto f = ouvrir();
        EXPECT_EQ(menu(*f, 1), u"Leçon n°1 : Les nombres et les lettres"_qs);
        EXPECT_EQ(menu(*f, 2), u"Leçon n°2 : Le chemin de vie"_qs);
        // The rebuilt cache stores the new date in dd/MM/yyyy HH:mm:ss form.
        EXPECT_EQ(lignesCache()[0], veille.toString(u"dd/MM/yyyy HH:mm:ss"_qs));
    }
}

// Searching is case-insensitive, and each "Suivant" moves to the next match. A miss beeps and
// keeps the selection, and the next search after a miss restarts near the start.
TEST_F(CoursTest, RechercheEtSuivant) {
    copierFixtures();
    auto f = ouvrir();
    onglet(*f, 2);
    BoiteTexteRiche& boite = *f->TxtCours(2);
    const QString t = texte(*f, 2).toLower();
    std::vector<int> positions;
    // Every lowercase occurrence of "nombre", each search resuming one character after the last
    // match.
    for (qsizetype p = t.indexOf(u"nombre"_qs); p >= 0; p = t.indexOf(u"nombre"_qs, p + 1)) {
        positions.push_back(static_cast<int>(p));
    }
    ASSERT_EQ(positions.size(), 4u);
    int bips = 0;
    // Replaces the beep with a counter so misses can be counted.
    f->bip = [&] { ++bips; };

    // "Suivant" with nothing searched yet asks what to search, as "Rechercher" does.
    dialogues.saisies.push_back(u"NOMBRE"_qs);
    Controle<QAction>(f.get(), u"MenEdi_3"_qs)->trigger();
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].genre, u"saisie"_qs);
    EXPECT_EQ(dialogues.affiches[0].texte, u"Rechercher dans le texte"_qs);
    EXPECT_EQ(dialogues.affiches[0].titre, u"Cours Numérologie LH Vantreau "_qs);
    // The dialog's parent is the course window.
    EXPECT_EQ(dialogues.affiches[0].fenetre, f.get());  // not the main window
    EXPECT_EQ(f->PositionTrouvee(), positions[0]);
    EXPECT_EQ(boite.textCursor().selectedText(), u"nombre"_qs);

    for (size_t k = 1; k < positions.size(); ++k) {
        f->Suivant();
        EXPECT_EQ(f->PositionTrouvee(), positions[k]);
        EXPECT_EQ(boite.textCursor().selectionStart(), positions[k]);
    }
    // No match after the last: a beep, the selection kept.
    f->Suivant();
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(f->PositionTrouvee(), -1);
    EXPECT_EQ(boite.textCursor().selectionStart(), positions[3]);
    // The next one starts again from the searched text's length less one.
    f->Suivant();
    EXPECT_EQ(f->PositionTrouvee(), positions[0] >= 5 ? positions[0] : positions[1]);

    dialogues.saisies.push_back(u"introuvable"_qs);
    f->Rechercher();
    EXPECT_EQ(dialogues.messages(), QStringList{u"Mot(s) non trouvé"_qs});
    EXPECT_EQ(f->PositionTrouvee(), -1);
    EXPECT_EQ(f->TexteCherche(), u"introuvable"_qs);
    // Searching on after a miss beeps again without a second message box.
    f->Suivant();
    EXPECT_EQ(bips, 2);
    EXPECT_EQ(dialogues.messages().size(), 1);

    // An empty answer searches nothing and keeps the last search.
    dialogues.saisies.push_back(QString());
    f->Rechercher();
    EXPECT_EQ(f->TexteCherche(), u"introuvable"_qs);
}

// Copying puts the whole page on the clipboard, as RTF and as plain text. The caret is left where
// it was, with no selection.
TEST_F(CoursTest, LaCopieDonneLeTexteEnRtfEtGardeLaSelection) {
    copierFixtures();
    auto f = ouvrir();
    onglet(*f, 2);
    BoiteTexteRiche& boite = *f->TxtCours(2);
    QTextCursor c(boite.document());
    c.setPosition(3);
    boite.setTextCursor(c);
    f->Copier();
    const QMimeData* donnees = QApplication::clipboard()->mimeData();
    ASSERT_NE(donnees, nullptr);
    const QByteArray rtf = donnees->data(u"text/rtf"_qs);
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.contains("Les nombres et les lettres"));
    EXPECT_TRUE(donnees->text().contains(u"Un nombre maître se garde"_qs));
    EXPECT_FALSE(boite.textCursor().hasSelection());
    EXPECT_EQ(boite.textCursor().position(), 3);
}

// The encryption menu entry is visible only when the program was started with the /407 argument.
TEST_F(CoursTest, LeMenuCrypterNeSeMontreQuAvec407) {
    copierFixtures();
    for (const bool avec : {false, true}) {
        DefinirArguments(ctx, avec ? QStringList{u"/407"_qs} : QStringList{});
        auto f = ouvrir();
        EXPECT_EQ(Controle<QAction>(f.get(), u"MenCry"_qs)->isVisible(), avec);
    }
}

// With none of the course files, a single message lists what is missing. The tabs stay empty and
// every command still runs without further errors.
TEST_F(CoursTest, SansSesFichiersLeCoursLeDitEtResteUtilisable) {
    auto f = ouvrir();
    f->show();
    ASSERT_EQ(dialogues.messages().size(), 1);
    const QString message = dialogues.messages()[0];
    EXPECT_TRUE(message.startsWith(
        u"Des fichiers du cours sont introuvables dans le dossier du programme « "_qs +
        programme() + u" » :"_qs))
        << message.toStdString();
    EXPECT_TRUE(message.contains(u"« Lecons.Rtf » (les leçons)"_qs));
    EXPECT_TRUE(message.endsWith(u"Les pages qui en viennent resteront vides."_qs));
    EXPECT_EQ(Controle<QAction>(f.get(), u"MenLec_1"_qs)->text(), u"Leçon n°1"_qs);
    // No lessons file means no titles cache is written.
    EXPECT_FALSE(QFile::exists(ctx.dossiers.DossierLocal + u"TitresLecons.Txt"_qs));
    for (int i = 1; i <= NombreOnglets; ++i) {
        onglet(*f, i);
        EXPECT_TRUE(texte(*f, i).trimmed().isEmpty());
    }
    // Lesson 17 can still be chosen, and tab 5's title follows it even though that tab is not
    // shown.
    lecon(*f, 17);
    EXPECT_EQ(titre(*f, 5),
              u"Numérologie Luc-Henri Vantreau,  Corrigés des Exercices de la leçon n° 17"_qs);
    dialogues.saisies.push_back(u"nombre"_qs);
    f->Rechercher();
    EXPECT_EQ(dialogues.messages().back(), u"Mot(s) non trouvé"_qs);
    f->Copier();
    // The word tooltip on an empty page adds no message.
    f->InfoBulleMot(5);
    // Two messages in all: the missing-files notice at start and the failed search.
    EXPECT_EQ(dialogues.messages().size(), 2);
}

// The card's picture is printed above its text, and the title band stays at the top of the page.
TEST_F(CoursTest, LImpressionMetLImageDeLaFicheAuDessusDeSonTexte) {
    copierFixtures();
    QDir(programme()).mkdir(u"Fiches"_qs);
    ecrireImage(programme() + u"Fiches/FICHE 01.png"_qs, {400, 300});
    auto f = ouvrir();
    onglet(*f, 3);

    // Cancelled: nothing printed.
    f->Imprimer();
    EXPECT_TRUE(ctx.Annule);

    const QString pdf = maison.path() + u"/fiche.pdf"_qs;
    // The queued choice sends the print to this PDF file.
    dialogues.imprimantes.push_back(pdf);
    f->Imprimer();
    EXPECT_FALSE(ctx.Annule);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess texte;
    // Relies on the pdftotext tool being on the PATH; -layout keeps the page's text order.
    texte.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    ASSERT_TRUE(texte.waitForFinished(30000));
    const QString lu = QString::fromUtf8(texte.readAllStandardOutput());
    EXPECT_TRUE(lu.contains(u"Page 1"_qs)) << lu.toStdString();
    EXPECT_TRUE(lu.contains(u"Fiche 1 de la leçon n° 1"_qs)) << lu.toStdString();
    EXPECT_TRUE(lu.contains(u"Ce que la fiche 1 de la leçon 1 fait retenir."_qs));
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
    // The band stays at the top of the page, above the picture (1300 twips, 65 points down).
    QProcess mots;
    mots.start(u"pdftotext"_qs, {u"-bbox"_qs, pdf, u"-"_qs});
    ASSERT_TRUE(mots.waitForFinished(30000));
    const QString boites = QString::fromUtf8(mots.readAllStandardOutput());
    static const QRegularExpression titre(u"yMax=\"([0-9.]+)\">Fiche</word>"_qs);
    const QRegularExpressionMatch m = titre.match(boites);
    ASSERT_TRUE(m.hasMatch()) << boites.toStdString();
    EXPECT_LT(m.captured(1).toDouble(), 65.0);
}

TEST_F(CoursTest, LaFermetureEffaceLeFichierDeTravailEtGardeLaLecon) {
    copierFixtures();
    auto f = ouvrir();
    f->show();
    onglet(*f, 2);
    lecon(*f, 5);
    // The working file exists while a lesson page is loaded.
    const QString temp = ctx.dossiers.DossierLocal + u"Temp.RTF"_qs;
    EXPECT_TRUE(QFile::exists(temp));
    f->close();
    EXPECT_FALSE(QFile::exists(temp));
    // Closing deletes the working file and saves lesson 5 as the one to reopen on.
    EXPECT_EQ(ctx.preferences.PositionLecon, 5);

    // Opened again, the course comes back to that lesson.
    auto g = ouvrir();
    onglet(*g, 2);
    EXPECT_EQ(titre(*g, 2), u"Numérologie Luc-Henri Vantreau,  Cours de la leçon n° 5"_qs);
}

// Opened from the main window's menu, the course window gets its own shortcuts. Ctrl+F, F3 and
// Ctrl+Q act on the course, not on the main window.
TEST_F(CoursTest, LesTouchesDuCoursVontASesMenusMemeAvecLaFenetrePrincipaleOuverte) {
    copierFixtures();
    Numero1 principale(ctx);
    principale.show();
    principale.Action(u"menCours"_qs)->trigger();
    auto* f = principale.findChild<FrmCoursLHV*>(u"FrmCoursLHV"_qs);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    onglet(*f, 2);
    // The course window is made active and the text box focused so the key clicks reach it.
    f->activateWindow();
    QWidget* boite = f->TxtCours(2);
    boite->setFocus();

    dialogues.saisies.push_back(u"lettre"_qs);
    // Ctrl+F opens the same search dialog as the Rechercher menu entry.
    QTest::keyClick(boite, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].texte, u"Rechercher dans le texte"_qs);
    EXPECT_EQ(f->TxtCours(2)->textCursor().selectedText(), u"lettre"_qs);
    // F3 repeats the search and selects the next "lettre", further into the text.
    QTest::keyClick(boite, Qt::Key_F3);
    EXPECT_EQ(f->TxtCours(2)->textCursor().selectedText(), u"lettre"_qs);
    EXPECT_GT(f->PositionTrouvee(), 20);

    // Ctrl+Q closes the course, not the program.
    QTest::keyClick(boite, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(finsProgramme, 0);
    EXPECT_TRUE(principale.isVisible());
}

}  // namespace
}  // namespace zel
