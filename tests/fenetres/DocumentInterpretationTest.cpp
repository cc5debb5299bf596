// The interpretation window's document kept without a word processor (PDF, RTF, OpenDocument),
// the client report it writes, and the practitioner's dialog that the report prints.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include "interpretation/ui/BoiteTexteRiche.h"
#include "interpretation/ui/FenetrePraticien.h"
#include "interpretation/ui/Interpretation.h"
#include "second_method/calcul/CorCharte.h"
#include "support/BaseFenetres.h"

namespace zel {
namespace {

// Runs pdftotext with UTF-8 output sent to standard output ("-" as the output file). If the
// process runs past 30 seconds or exits non-zero, the result is an empty string, so the callers'
// contains() checks fail instead of the test hanging.
QString TexteDuPdf(const QString& chemin) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, chemin, u"-"_qs});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the whole file. A file that cannot be opened gives an empty array, so the startsWith and
// contains checks fail cleanly.
QByteArray Octets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every test starts from the person set up in the constructor and a documents folder under maison.
// The window it opens is held in fenetre and deleted with the fixture.
class DocumentInterpretationTest : public test::BaseFenetres {
  protected:
    DocumentInterpretationTest() {
        // Puts the interpretation text fixture into the program folder before any window is built.
        QFile::copy(QStringLiteral(ZEL_FIXTURES "/interpretation/Numero.Rtf"),
                    ctx.dossiers.DossierProgramme + u"Numero.Rtf"_qs);
        Person& p = ctx.Personnes[0];
        // Clears every name first, so only the surname at index 0 and the first name at index 1
        // remain. The long-name test writes indexes 0 to 6 over this.
        p.effacerNoms();
        p.definirNom(0, u"DUPONT"_qs);
        p.definirNom(1, u"Jean"_qs);
        // Birth and forecast fields are fixed so the generated texts are the same on every run.
        p.JourNaissance = 15;
        p.MoisNaissance = 3;
        p.AnneeNaissance = 1984;
        p.JourPrevision = 2;
        p.MoisPrevision = 5;
        p.AnneePrevision = 2026;
        // The documents folder must exist for the successful saves. The missing-folder case uses a
        // separate path under maison that is never created.
        QDir().mkpath(documents());
    }
    // fenetre is a QPointer, so data() is null if the window was already destroyed, and deleting
    // null does nothing.
    ~DocumentInterpretationTest() override { delete fenetre.data(); }

    QString documents() const { return maison.filePath(u"Documents"_qs); }
    QString reglages() const { return maison.filePath(u"reglages.ini"_qs); }

    // The clock, documents folder and settings file are injected before Charger. Then the study's
    // checkbox is clicked at x 8, mid-height, where the box sits, and Ok is pressed so the
    // document for that study is built.
    Interpretation& Ouvrir(int etude) {
        fenetre = new Interpretation(ctx);
        // A fixed today makes the suggested report file name predictable, which the report test
        // checks exactly.
        fenetre->aujourdhui = [] { return QDate(2026, 12, 13); };
        fenetre->dossierDocuments = [this] { return documents(); };
        fenetre->fichierReglages = reglages();
        fenetre->Charger();
        QCoreApplication::processEvents();
        auto* c = Controle<QCheckBox>(fenetre, u"AubChk_%1"_qs.arg(etude));
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        QTest::mouseClick(Controle<QPushButton>(fenetre, u"CmdOk"_qs), Qt::LeftButton);
        return *fenetre;
    }
    QAction* Action(const QString& nom) { return Controle<QAction>(fenetre, nom); }

    QPointer<Interpretation> fenetre;
};

// One window covers saving in all three formats, the cancelled save, the missing-folder error and
// the disabling of actions after an unconfirmed change.
TEST_F(DocumentInterpretationTest, EnregistreEnPdfRtfEtOdtSansTraitementDeTexte) {
    Ouvrir(0);
    ASSERT_TRUE(Action(u"MenEnregistrer"_qs)->isEnabled());
    const QString texte = fenetre->Texte().toPlainText();
    ASSERT_TRUE(texte.contains(u"Ouverture"_qs));

    // Cancelled: nothing written; the dialog suggested a PDF in the documents folder.
    Action(u"MenEnregistrer"_qs)->trigger();
    // Nothing is queued in dialogues.fichiers yet, so this trigger only records the options the
    // save dialog was shown with.
    ASSERT_FALSE(dialogues.affiches.empty());
    const OptionsFichier proposees = dialogues.affiches.back().options;
    EXPECT_TRUE(proposees.nomInitial.startsWith(documents() + u'/'));
    EXPECT_TRUE(proposees.nomInitial.endsWith(u".pdf"_qs));
    EXPECT_TRUE(proposees.confirmerRemplacement);
    EXPECT_TRUE(proposees.filtre.contains(u"*.odt"_qs));

    const QString pdf = documents() + u"/texte.pdf"_qs, rtf = documents() + u"/texte.RTF"_qs,
                  odt = documents() + u"/texte.odt"_qs, sansExtension = documents() + u"/texte"_qs;
    // Each trigger takes the next queued path in order. The RTF path has an uppercase extension,
    // so the format is matched whatever the case. The last path has no extension at all.
    for (const QString& chemin : {pdf, rtf, odt, sansExtension}) {
        dialogues.fichiers.push_back(chemin);
        Action(u"MenEnregistrer"_qs)->trigger();
    }
    // If any error message appeared, it is printed with the failure.
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
    const QString lu = TexteDuPdf(pdf);
    EXPECT_TRUE(lu.contains(u"Ouverture"_qs)) << lu.toStdString();
    // "Page 1" in the extracted text shows that the saved PDF carries page numbering.
    EXPECT_TRUE(lu.contains(u"Page 1"_qs));
    // An RTF document always begins with the {\rtf1 header.
    EXPECT_TRUE(Octets(rtf).startsWith("{\\rtf1"));
    const QByteArray zip = Octets(odt);
    // An ODT file is a zip archive, whose first bytes are PK, and its mimetype entry names the
    // OpenDocument text type.
    EXPECT_TRUE(zip.startsWith("PK"));
    EXPECT_TRUE(zip.contains("application/vnd.oasis.opendocument.text"));
    // Without one of the three extensions, the document is a PDF.
    EXPECT_TRUE(TexteDuPdf(sansExtension + u".pdf"_qs).contains(u"Ouverture"_qs));

    // A folder that does not exist: said, and nothing left behind.
    dialogues.fichiers.push_back(maison.filePath(u"absent/texte.pdf"_qs));
    Action(u"MenEnregistrer"_qs)->trigger();
    // Exactly one message is expected, because the four earlier saves left the list empty.
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].contains(u"absent/texte.pdf"_qs));
    EXPECT_FALSE(QFile::exists(maison.filePath(u"absent/texte.pdf"_qs)));

    // A box moved: the document shown is no longer that of the boxes, until Ok.
    auto* c = Controle<QCheckBox>(fenetre, u"AubChk_1"_qs);
    // Study 0 was confirmed, and now box 1 changes without Ok. Both actions must turn off so the
    // shown text is never saved as if it matched the boxes.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    EXPECT_FALSE(Action(u"MenEnregistrer"_qs)->isEnabled());
    EXPECT_FALSE(Action(u"MenRapport"_qs)->isEnabled());
}

TEST_F(DocumentInterpretationTest, RapportPdfAvecLePraticien) {
    {
        // The settings are written inside a block, so QSettings is destroyed and flushed before
        // the window reads the file.
        QSettings r(reglages(), QSettings::IniFormat);
        r.setValue(u"Praticien/nom"_qs, u"Claire Fontaine"_qs);
        r.setValue(u"Praticien/telephone"_qs, u"01 23 45 67 89"_qs);
        // The logo: a picture of 300 by 100 pixels, printed on the cover.
        QImage logo(300, 100, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        ASSERT_TRUE(logo.save(maison.filePath(u"logo.png"_qs)));
        r.setValue(u"Praticien/logo"_qs, maison.filePath(u"logo.png"_qs));
    }
    Ouvrir(2);
    // Study 2 is opened here, so the report holds a different study from the save test.
    ASSERT_TRUE(Action(u"MenRapport"_qs)->isEnabled());
    Action(u"MenRapport"_qs)->trigger();
    ASSERT_FALSE(dialogues.affiches.empty());
    // The suggested name is built from the surname, the first name and the injected today, inside
    // the documents folder.
    EXPECT_EQ(dialogues.affiches.back().options.nomInitial,
              documents() + u"/Rapport DUPONT Jean 2026-12-13.pdf"_qs);

    const QString pdf = documents() + u"/rapport.pdf"_qs;
    dialogues.fichiers.push_back(pdf);
    Action(u"MenRapport"_qs)->trigger();
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
    QProcess info;
    info.start(u"pdfinfo"_qs, {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    // pdfinfo prints a line "Pages: N". The captured N is used below to check the "page k / N"
    // footers.
    const QString pages = QRegularExpression(u"Pages:\\s+(\\d+)"_qs)
                              .match(QString::fromUtf8(info.readAll()))
                              .captured(1);
    ASSERT_FALSE(pages.isEmpty());
    QProcess images;
    // pdfimages -list limited to page 1. The regex looks for a row with width 300 and height 100,
    // meaning the logo is embedded at its own pixel size.
    images.start(u"pdfimages"_qs, {u"-list"_qs, u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs, pdf});
    ASSERT_TRUE(images.waitForFinished(30000));
    EXPECT_TRUE(
        QString::fromUtf8(images.readAll()).contains(QRegularExpression(u"\\s300\\s+100\\s"_qs)));
    const QString texte = TexteDuPdf(pdf);
    for (const QString& attendu :
         {u"Étude numérologique"_qs, u"Jean DUPONT"_qs, u"Claire Fontaine"_qs, u"01 23 45 67 89"_qs,
          u"Résumé des nombres"_qs, u"Etude de l'année"_qs, u"Année personnelle 2026"_qs,
          u"Ouverture"_qs, u"page 2 / "_qs + pages, u"page "_qs + pages + u" / "_qs + pages}) {
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n"
                                             << texte.toStdString();
    }
}

// The second method's report: the chart its window computed, and its year graph.
TEST_F(DocumentInterpretationTest, RapportDeLaSecondeMethodeAvecSaCharte) {
    QFile::copy(QStringLiteral(ZEL_FIXTURES "/interpretation/CorTxtFR.Rtf"),
                ctx.dossiers.DossierProgramme + u"CorTxtFR.Rtf"_qs);
    // The second method needs its own text fixture and the active-method switch before the window
    // is built.
    ctx.MethodeActive = SecondeMethode;
    CorSaisieCharte saisie;
    saisie.noms[0] = u"DUPONT"_qs;
    saisie.noms[1] = u"Jean"_qs;
    saisie.jour = u"15"_qs;
    saisie.mois = u"3"_qs;
    saisie.annee = u"1984"_qs;
    // Calculer works on the text entry fields. reussi must hold, or the report below would have no
    // chart to show.
    const CorCharte charte = Calculer(saisie);
    ASSERT_TRUE(charte.reussi());
    // donnee starts null and the lambda captures it by reference. Pointing it at charte later
    // changes what the window sees without rebuilding the window.
    const CorCharte* donnee = nullptr;
    fenetre = new Interpretation(ctx);
    fenetre->aujourdhui = [] { return QDate(2026, 12, 13); };
    fenetre->dossierDocuments = [this] { return documents(); };
    fenetre->fichierReglages = reglages();
    fenetre->charteMethode2 = [&donnee] { return donnee; };
    fenetre->Charger();  // natal and forecast, built at once
    QCoreApplication::processEvents();
    // The check uses visibility rather than enabled state, because the action must stay offered
    // even before a chart exists.
    ASSERT_TRUE(Action(u"MenRapport"_qs)->isVisible());

    // No chart computed yet: said, and no file asked for.
    Action(u"MenRapport"_qs)->trigger();
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].contains(u"n’est pas calculée"_qs));

    donnee = &charte;
    const QString pdf = documents() + u"/rapport.pdf"_qs;
    dialogues.fichiers.push_back(pdf);
    Action(u"MenRapport"_qs)->trigger();
    // The count stays at 1: the earlier "not computed" message remains and this save adds none.
    EXPECT_EQ(dialogues.messages().size(), 1) << dialogues.messages().join(u'\n').toStdString();
    const QString texte = TexteDuPdf(pdf);
    for (const QString& attendu :
         {u"Charte Numérologique de"_qs, u"Graphique de l'année"_qs, u"GRAPHIQUE DE L'ANNEE"_qs,
          u"Interprétation numérologique Odile Corlande"_qs, u"page 3 / "_qs}) {
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n"
                                             << texte.toStdString();
    }
    // The first method's number summary must not appear in the second method's report.
    EXPECT_FALSE(texte.contains(u"Résumé des nombres"_qs));
}

// Names as long as a record holds: the cover sets them over several lines, the band cuts them
// before they reach the page number.
TEST_F(DocumentInterpretationTest, RapportDeNomsTresLongs) {
    Person& p = ctx.Personnes[0];
    // The surname is replaced, and indexes 1 to 6 receive six compound first names, the most this
    // test stores.
    p.definirNom(0, u"DE LA TOUR D'AUVERGNE LAURAGUAIS MONTMORENCY"_qs);
    const QStringList prenoms = {u"Jean-Baptiste"_qs, u"Marie-Madeleine"_qs,
                                 u"Anne-Sophie"_qs,   u"Louis-Philippe"_qs,
                                 u"Charles-Henri"_qs, u"Pierre-Emmanuel"_qs};
    for (int i = 0; i < 6; ++i) p.definirNom(i + 1, prenoms[i]);
    {
        QSettings r(reglages(), QSettings::IniFormat);
        r.setValue(u"Praticien/nom"_qs, u"Cabinet de numérologie Claire Fontaine et associés"_qs);
    }
    Ouvrir(0);
    const QString pdf = documents() + u"/long.pdf"_qs;
    dialogues.fichiers.push_back(pdf);
    Action(u"MenRapport"_qs)->trigger();
    EXPECT_TRUE(dialogues.messages().isEmpty()) << dialogues.messages().join(u'\n').toStdString();
    QProcess p2;
    // -layout keeps the page's columns, so the header band of page 2 comes out as one line. The
    // regex needs the first first name, an ellipsis, then "page 2 / N", then the start of the
    // practitioner's name, in that order.
    p2.start(u"pdftotext"_qs, {u"-layout"_qs, u"-f"_qs, u"2"_qs, u"-l"_qs, u"2"_qs, pdf, u"-"_qs});
    ASSERT_TRUE(p2.waitForFinished(30000));
    const QString page2 = QString::fromUtf8(p2.readAll());
    EXPECT_TRUE(
        page2.contains(QRegularExpression(u"Jean-Baptiste[^\\n]*…\\s+page 2 / \\d+\\s+Cabinet"_qs)))
        << page2.toStdString();
    // The whole name is on the cover, every word of it.
    const QString couverture = TexteDuPdf(pdf).section(u'\f', 0, 0).simplified();
    for (const QString& mot : prenoms + QStringList{u"MONTMORENCY"_qs})
        EXPECT_TRUE(couverture.contains(mot)) << mot.toStdString();
}

TEST_F(DocumentInterpretationTest, PraticienGardeSesCoordonneesEtRefuseUnLogoIllisible) {
    // The file is named like a PNG but holds plain text, so it cannot be read as an image.
    const QString fauxLogo = maison.filePath(u"logo.png"_qs);
    QFile f(fauxLogo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pas une image");
    f.close();
    {
        FenetrePraticien d(ctx);
        d.fichierReglages = reglages();
        d.Charger();
        Controle<QLineEdit>(&d, u"TxtNom"_qs)->setText(u"Claire Fontaine"_qs);
        Controle<QPlainTextEdit>(&d, u"TxtAdresse"_qs)
            ->setPlainText(u"12 rue des Lilas\n\n75011 Paris"_qs);
        Controle<QLineEdit>(&d, u"TxtCourriel"_qs)->setText(u"claire@example.org"_qs);
        // The queued path answers the file dialog that CmdLogo opens. The logo field then shows
        // the path unchecked.
        dialogues.fichiers.push_back(fauxLogo);
        QTest::mouseClick(Controle<QPushButton>(&d, u"CmdLogo"_qs), Qt::LeftButton);
        EXPECT_EQ(Controle<QLineEdit>(&d, u"TxtLogo"_qs)->text(), fauxLogo);
        // Valider rejects the unreadable logo with one message and leaves the dialog unaccepted,
        // so nothing is confirmed yet.
        d.Valider();
        ASSERT_EQ(dialogues.messages().size(), 1);
        EXPECT_TRUE(dialogues.messages()[0].contains(u"ne peut pas être lu"_qs));
        EXPECT_NE(d.result(), QDialog::Accepted);
        // With the logo field emptied, the same Valider call accepts the dialog, since no logo is
        // required.
        Controle<QLineEdit>(&d, u"TxtLogo"_qs)->clear();
        d.Valider();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // A second dialog on the same settings file shows that accepting saved the details. The
    // address comes back without its empty line.
    FenetrePraticien relue(ctx);
    relue.fichierReglages = reglages();
    relue.Charger();
    EXPECT_EQ(Controle<QLineEdit>(&relue, u"TxtNom"_qs)->text(), u"Claire Fontaine"_qs);
    EXPECT_EQ(Controle<QPlainTextEdit>(&relue, u"TxtAdresse"_qs)->toPlainText(),
              u"12 rue des Lilas\n75011 Paris"_qs);
    EXPECT_EQ(Controle<QLineEdit>(&relue, u"TxtCourriel"_qs)->text(), u"claire@example.org"_qs);
}

}  // namespace
}  // namespace zel
