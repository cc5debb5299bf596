// "zelnum page", run as a user's script would: the picture and the PDF it writes, and what it
// refuses.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Commun.h"

namespace zel {
namespace {

using essai::ZelnumPage;

// ZEL_FIXTURES must expand to a string literal, because it is joined to the path at compile time.
// These person files are what the command reads.
const QString Dupont = QStringLiteral(ZEL_FIXTURES "/persons/dupont.num");
const QString Societe = QStringLiteral(ZEL_FIXTURES "/persons/societe.num");

// Each width writes its own file in one temporary directory, so a picture from an earlier run
// can't pass for a later one. The 1280 run gives no --largeur, so it holds the command to a
// default width of 1280 pixels.
TEST(CommandePage, ImagePngALaLargeurDemandee) {
    QTemporaryDir dossier;
    for (int largeur : {1280, 1920}) {
        const QString png = dossier.filePath(QString::number(largeur) + u".png"_qs);
        QStringList arguments = {u"naissance"_qs, u"--personne"_qs, Dupont, u"--png"_qs, png};
        if (largeur != 1280) arguments << u"--largeur"_qs << QString::number(largeur);
        const test::Resultat r = ZelnumPage(arguments);
        ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
        const QImage image(png);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), largeur);
        // Something was drawn: the picture is not all white.
        bool encre = false;
        // Checking every third pixel in both directions samples about one pixel in nine. Both
        // loops stop at the first pixel that isn't pure white.
        for (int y = 0; y < image.height() && !encre; y += 3)
            for (int x = 0; x < image.width() && !encre; x += 3)
                encre = image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(encre);
    }
}

TEST(CommandePage, PdfAvecSesTextesFrancais) {
    // The PDF's words are read back through pdftotext. When it isn't on the PATH, the test is
    // skipped rather than failed.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_qs);
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) absent";
    QTemporaryDir dossier;
    // Each fixture is paired with words only its page should print: a birth study for the person,
    // a general study with "Création le" for the company. Both write over the same page.pdf.
    for (const auto& [personne, attendus] :
         {std::pair{Dupont, QStringList{u"Etude de la Naissance"_qs, u"Nombre d'Expression"_qs,
                                        u"Défi des Voyelles"_qs, u"Chemin de Vie"_qs,
                                        u"Plans de l'Expression"_qs, u"Réalisation"_qs,
                                        u"Commentaires :"_qs, u"né(e) le"_qs}},
          {Societe, QStringList{u"Etude générale"_qs, u"Société"_qs, u"Création le"_qs,
                                u"Nombre Cosmique"_qs, u"Commentaires :"_qs}}}) {
        const QString pdf = dossier.filePath(u"page.pdf"_qs);
        const test::Resultat r =
            ZelnumPage({u"naissance"_qs, u"--personne"_qs, personne, u"--pdf"_qs, pdf});
        ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
        // If pdftotext times out, TexteDuPdf returns an empty text. Every expected word then fails
        // and the whole text is printed.
        const QString texte = essai::TexteDuPdf(pdftotext, pdf);
        for (const QString& mot : attendus)
            EXPECT_TRUE(texte.contains(mot)) << mot.toStdString() << "\n" << texte.toStdString();
    }
}

// Argument refusals must exit with status 2, and failures to read the person or write the output
// with status 1. The error only has to contain the given fragment.
TEST(CommandePage, ArgumentsRefusesEtEchecsSansFichierEcrit) {
    QTemporaryDir dossier;
    const QString png = dossier.filePath(u"page.png"_qs);
    const struct {
        QStringList arguments;
        int statut;
        QString message;
    } cas[] = {
        {{}, 2, u"indiquez la page"_qs},
        {{u"lune"_qs, u"--personne"_qs, Dupont, u"--png"_qs, png}, 2, u"page inconnue"_qs},
        {{u"naissance"_qs, u"--png"_qs, png}, 2, u"--personne"_qs},
        {{u"naissance"_qs, u"--personne"_qs, Dupont}, 2, u"une sortie et une seule"_qs},
        {{u"naissance"_qs, u"--personne"_qs, Dupont, u"--png"_qs, png, u"--pdf"_qs, png},
         2,
         u"une sortie et une seule"_qs},
        {{u"naissance"_qs, u"--personne"_qs, Dupont, u"--png"_qs, png, u"--largeur"_qs, u"10"_qs},
         2,
         u"largeur « 10 » invalide"_qs},
        {{u"naissance"_qs, u"--personne"_qs, Dupont, u"--pdf"_qs, png, u"--largeur"_qs, u"900"_qs},
         2,
         u"--largeur ne s'emploie qu'avec --png"_qs},
        {{u"naissance"_qs, u"--personne"_qs, dossier.filePath(u"absent.num"_qs), u"--png"_qs, png},
         1,
         u"n'existe pas"_qs},
        {{u"naissance"_qs, u"--personne"_qs, Dupont, u"--png"_qs,
          dossier.filePath(u"pas/de/dossier.png"_qs)},
         1,
         u"n'existe pas"_qs},
    };
    // page.png must still be absent after every case. That includes the case that sends --pdf to
    // that same path, and the one aimed at a folder that doesn't exist.
    for (const auto& c : cas) {
        const test::Resultat r = ZelnumPage(c.arguments);
        EXPECT_EQ(r.statut, c.statut) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.erreur.contains(c.message)) << r.erreur.toStdString();
        EXPECT_FALSE(QFile::exists(png));
    }

    // A person file without any name: the page's own message, and nothing written.
    const QString vide = dossier.filePath(u"vide.num"_qs);
    {
        QFile f(vide);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file holds nothing but blanks, so it has no name in it.
        f.write(QByteArray(374, ' '));
    }
    for (const QString& option : {u"--png"_qs, u"--pdf"_qs}) {
        const test::Resultat r = ZelnumPage({u"naissance"_qs, u"--personne"_qs, vide, option, png});
        EXPECT_EQ(r.statut, 1);
        // The message is compared whole: the command's "zelnum page : " prefix, the page's own
        // text and a final newline. It is the same for --png and --pdf.
        EXPECT_EQ(r.erreur,
                  u"zelnum page : Introduire un Nouveau nom ou Ouvrir un thème "
                  u"numérologique\n"_qs);
        EXPECT_FALSE(QFile::exists(png));
    }
    // An earlier picture stays as it was when the new page cannot be drawn.
    {
        // Put a file at the output path before a run that is known to fail.
        QFile f(png);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancienne image");
    }
    EXPECT_EQ(ZelnumPage({u"naissance"_qs, u"--personne"_qs, vide, u"--png"_qs, png}).statut, 1);
    QFile ancienne(png);
    ASSERT_TRUE(ancienne.open(QIODevice::ReadOnly));
    // The old bytes are still there, so the failed run neither truncated nor replaced the existing
    // file.
    EXPECT_EQ(ancienne.readAll(), QByteArray("ancienne image"));
}

}  // namespace
}  // namespace zel
