// zelnum texte run as a script would run it: the requests, the document, the refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/Zelnum.h"

namespace {

using zel::test::Resultat;

// Dupont is a person and Societe a company, the kind that studies 0 and 1 refuse; Textes is the
// folder that holds Numero.Rtf.
const QString Dupont = QStringLiteral(ZEL_FIXTURES "/persons/dupont.num");
const QString Societe = QStringLiteral(ZEL_FIXTURES "/persons/societe.num");
const QString Textes = QStringLiteral(ZEL_FIXTURES "/document");

// Puts "texte" before the given arguments; the Resultat gives the exit status, the output as bytes
// and the error text.
Resultat Texte(const QStringList& arguments) {
    return zel::test::Zelnum(u"texte"_qs, arguments);
}

// Each request line is "study, tab, text file, tab, key"; studies are asked as "1,0" yet study 0
// comes first, so the order is the reading order, not the order given.
TEST(ZelnumTexte, RequetesUneParLigneDansLOrdreDeLecture) {
    const Resultat r =
        Texte({u"--personne"_qs, Dupont, u"--etudes"_qs, u"1,0"_qs, u"--requetes"_qs});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    const QStringList lignes = QString::fromUtf8(r.sortie).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(lignes.size(), 30);
    EXPECT_EQ(lignes.first(), u"0\tNumero.Rtf\tEXP INTRO|03|3|04|39|01|12|02|27"_qs);
    // The natal study first, closed by its separator, then the cycles.
    const qsizetype sep = lignes.indexOf(u"0\tNumero.Rtf\tSEP<CR>"_qs);
    ASSERT_GT(sep, 0);
    EXPECT_TRUE(lignes[sep + 1].startsWith(u"1\tNumero.Rtf\tCYC VIE C1|"_qs));
    EXPECT_TRUE(lignes.last().startsWith(u"1\t"_qs));

    // --courte switches the requests from Numero.Rtf to Textes.Rtf.
    const Resultat courte = Texte(
        {u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs, u"--courte"_qs, u"--requetes"_qs});
    ASSERT_EQ(courte.statut, 0);
    EXPECT_TRUE(courte.sortie.startsWith("0\tTextes.Rtf\tEXP INTRO|"));
    EXPECT_FALSE(courte.sortie.contains("<CR>"));  // the short texts have no extra marks
}

// Status 2 marks a bad set of arguments (mixed groups, a comparison without --seconde, an unknown
// study, no output or several); status 1 marks a file or person that cannot be used.
TEST(ZelnumTexte, RefusDesArgumentsEtDesSocietes) {
    struct Cas {
        QStringList arguments;
        int statut;
        QString message;
    };
    const Cas cas[] = {
        {{u"--personne"_qs, Dupont, u"--etudes"_qs, u"0,3"_qs, u"--requetes"_qs},
         2,
         u"Thème Natal (0, 1), Prévisions (2, 3, 4)"_qs},
        {{u"--personne"_qs, Dupont, u"--etudes"_qs, u"5"_qs, u"--requetes"_qs}, 2, u"--seconde"_qs},
        {{u"--personne"_qs, Dupont, u"--etudes"_qs, u"6"_qs, u"--requetes"_qs},
         2,
         u"étude « 6 » inconnue"_qs},
        {{u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs}, 2, u"une sortie et une seule"_qs},
        {{u"--personne"_qs, Societe, u"--etudes"_qs, u"0"_qs, u"--requetes"_qs},
         1,
         u"n'existe pas pour les sociétés"_qs},
        {{u"--personne"_qs, u"/absent.num"_qs, u"--etudes"_qs, u"0"_qs, u"--requetes"_qs},
         1,
         u"n'existe pas"_qs},
        {{u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs, u"--textes"_qs, u"/absent"_qs,
          u"--rtf"_qs, u"/tmp/jamais.rtf"_qs},
         1,
         u"« /absent » n'existe pas"_qs},
    };
    // On failure the arguments of the case are printed, so the failing case can be told apart.
    for (const Cas& c : cas) {
        const Resultat r = Texte(c.arguments);
        EXPECT_EQ(r.statut, c.statut) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.erreur.contains(c.message)) << r.erreur.toStdString();
    }
    // A company as the second person of a comparison is built, as the window builds it.
    const Resultat r = Texte({u"--personne"_qs, Dupont, u"--seconde"_qs, Societe, u"--etudes"_qs,
                              u"5"_qs, u"--requetes"_qs});
    EXPECT_EQ(r.statut, 0) << r.erreur.toStdString();
    EXPECT_TRUE(r.sortie.startsWith("5\tNumero.Rtf\tENT "));
}

TEST(ZelnumTexte, DocumentRtfEtPdf) {
    QTemporaryDir dossier;
    const QString rtf = dossier.filePath(u"doc.rtf"_qs);
    Resultat r = Texte({u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs, u"--textes"_qs, Textes,
                        u"--rtf"_qs, rtf});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    EXPECT_TRUE(octets.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(octets.contains("Ouverture."));
    EXPECT_TRUE(octets.contains("Jean * DUPONT"));
    // Clôture is matched in its RTF escaped form; if it were absent its index would be -1 and this
    // check would fail too.
    EXPECT_TRUE(octets.indexOf("Ouverture.") < octets.indexOf("Cl\\'f4ture."));
    // The RTF document ends with CRLF, unlike the "section" output, which ends with a bare
    // newline.
    EXPECT_TRUE(octets.endsWith("\\par}\r\n"));

    const QString pdf = dossier.filePath(u"doc.pdf"_qs);
    r = Texte({u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs, u"--textes"_qs, Textes,
               u"--pdf"_qs, pdf});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    QProcess texte;
    // The PDF is read back through the pdftotext tool in UTF-8, so this part needs that tool on
    // the machine.
    texte.start(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, pdf, u"-"_qs});
    ASSERT_TRUE(texte.waitForFinished(30000));
    const QString mots = QString::fromUtf8(texte.readAllStandardOutput());
    EXPECT_TRUE(mots.contains(u"Interprétation numérologique"_qs)) << mots.toStdString();
    EXPECT_TRUE(mots.contains(u"Thème de Jean * DUPONT"_qs)) << mots.toStdString();
    EXPECT_TRUE(mots.contains(u"Clôture."_qs));
}

// The text-check mode shows every key and names the missing sections.
TEST(ZelnumTexte, ModeVerificationDesTextes) {
    QTemporaryDir dossier;
    const QString rtf = dossier.filePath(u"doc.rtf"_qs);
    const Resultat r = Texte({u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs, u"--textes"_qs,
                              Textes, u"--verification"_qs, u"--rtf"_qs, rtf});
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // "absent ***" is the mark for a missing section and "NB EXP" shows that the keys are printed.
    EXPECT_TRUE(octets.contains("absent ***"));
    EXPECT_TRUE(octets.contains("NB EXP"));
}

// Writing the document over the texts it is made of would destroy them.
TEST(ZelnumTexte, LaSortieNeRemplacePasLeFichierDeTextes) {
    QTemporaryDir dossier;
    const QString textes = dossier.filePath(u"Numero.Rtf"_qs);
    ASSERT_TRUE(QFile::copy(Textes + u"/Numero.Rtf"_qs, textes));
    // The output path is the texts file itself, inside the folder given to --textes.
    const Resultat r = Texte({u"--personne"_qs, Dupont, u"--etudes"_qs, u"0"_qs, u"--textes"_qs,
                              dossier.path(), u"--rtf"_qs, textes});
    // The refusal is an argument error (2), and the file must still match the fixture byte for
    // byte.
    EXPECT_EQ(r.statut, 2);
    QFile f(textes);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QFile original(Textes + u"/Numero.Rtf"_qs);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original.readAll());
}

}  // namespace
