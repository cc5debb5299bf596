// zelmanuel run as the build runs it: a small source with one picture gives a PDF, and a faulty
// source stops it with the file and line at fault, leaving no PDF behind.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// code is -1 when zelmanuel does not exit normally.
struct Resultat {
    int code = -1;
    QString erreur;
};

// Runs zelmanuel with the source and the output path as its two arguments, and keeps only the exit
// code and standard error.
Resultat Lancer(const QString& source, const QString& sortie) {
    QProcess p;
    p.start(QStringLiteral(ZEL_BIN "/zelmanuel"), {source, sortie});
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

// A failed ASSERT here ends only this helper; the calling test goes on. The text is written as
// UTF-8.
void Ecrire(const QString& chemin, const QString& texte) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte.toUtf8());
}

class Manuel : public ::testing::Test {
  protected:
    // dossier is declared before source and sortie so that it exists when their initialisers ask
    // it for paths; reordering these members would break them.
    QTemporaryDir dossier;
    QString source = dossier.filePath(u"manuel.md"_qs);
    QString sortie = dossier.filePath(u"manuel.pdf"_qs);

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        // The sources refer to the picture as captures/fenetre.png, relative to the directory that
        // holds manuel.md.
        ASSERT_TRUE(QDir(dossier.path()).mkdir(u"captures"_qs));
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(dossier.filePath(u"captures/fenetre.png"_qs)));
    }
};

TEST_F(Manuel, UneSourceAvecSonImageDonneUnPdf) {
    // A title line, a subtitle line, a heading, bold and italic, a list, the picture and a table:
    // one of each construct.
    Ecrire(source,
           u"% Notice d'essai\n% Zelvor Numérologie v3\n\n# Créer une personne\n\n"
           u"Choisissez **Fichier** puis *Nouveau*.\n\n- Ctrl+N\n- F5\n\n"
           u"![La fenêtre](captures/fenetre.png)\n\n| Menu | Raccourci |\n|---|---|\n"
           u"| Nouveau | Ctrl+N |\n"_qs);
    const Resultat r = Lancer(source, sortie);
    ASSERT_EQ(r.code, 0) << r.erreur.toStdString();
    QFile pdf(sortie);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_qs);
    // The skip comes after the PDF header check, so the PDF is still checked when pdftotext is
    // missing.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext absent : texte du PDF non vérifié";
    QProcess texte;
    texte.start(pdftotext, {sortie, u"-"_qs});
    ASSERT_TRUE(texte.waitForFinished(30000));
    const QString lu = QString::fromUtf8(texte.readAllStandardOutput());
    EXPECT_TRUE(lu.contains(u"Créer une personne"_qs)) << lu.toStdString();
    // No such heading appears in the source; the PDF must contain it anyway.
    EXPECT_TRUE(lu.contains(u"Table des matières"_qs));
    EXPECT_TRUE(lu.contains(u"La fenêtre"_qs));
}

TEST_F(Manuel, UneSourceFautiveArreteLaConstructionSansPdf) {
    const struct {
        QString texte;
        QString message;
    } cas[] = {
        {u"% T\n\n# Titre\n\nVoir :\n\n![Absente](captures/absente.png)\n"_qs,
         u":7 : image introuvable : « captures/absente.png »."_qs},
        {u"% T\n\n# Titre\n\nDu **gras\nsans fin.\n"_qs,
         u":5 : un « ** » (gras) est ouvert sans être refermé."_qs},
        {u"% T\n\n# Titre\n\n```\ncode\n```\n"_qs,
         u":5 : construction non prise en charge : « ``` »."_qs},
        {u"% T\n\n#### Trop bas\n"_qs,
         u":3 : titre de niveau 4 ou plus (« ####… ») non pris en charge."_qs},
        {u"% T\n\n# Titre\n\n| a | b |\n| c | d |\n"_qs,
         u":6 : la deuxième rangée d'un tableau doit être « |---|---| », une case par colonne."_qs},
        {u"# Sans titre de manuel\n"_qs,
         u":1 : le manuel doit commencer par son titre sur une ligne « % »."_qs},
    };
    // Every case reuses the same source and output paths, so each case must also leave no PDF for
    // the next one to find.
    for (const auto& c : cas) {
        Ecrire(source, c.texte);
        const Resultat r = Lancer(source, sortie);
        EXPECT_EQ(r.code, 1) << c.texte.toStdString();
        EXPECT_TRUE(r.erreur.contains(u"zelmanuel : "_qs + source + c.message))
            << r.erreur.toStdString();
        EXPECT_FALSE(QFile::exists(sortie)) << c.texte.toStdString();
    }
}

// No page of a manual ends on a heading: whatever the length of the paragraphs before it, a
// heading goes to the next page with the beginning of its section.
TEST_F(Manuel, AucunePageNeFinitSurUnTitre) {
    QString md = u"% Notice des coupures\n% Essai\n\n"_qs;
    for (int k = 1; k <= 36; ++k) {
        md += u"## Section numéro %1 du test\n\n"_qs.arg(k);
        // Sections range from 12 to 151 words (k = 1 gives 49, k = 4 gives 20), so headings come
        // at many heights on the page.
        const int mots = 12 + (k * 37) % 140;
        for (int m = 0; m < mots; ++m) md += u"texte%1 "_qs.arg(m);
        md += u"\n\n"_qs;
    }
    Ecrire(source, md);
    const Resultat r = Lancer(source, sortie);
    ASSERT_EQ(r.code, 0) << r.erreur.toStdString();
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_qs);
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext absent : pages du PDF non vérifiées";
    QProcess texte;
    // -layout keeps each printed line on its own text line; pages remain separated by form feeds.
    texte.start(pdftotext, {u"-layout"_qs, sortie, u"-"_qs});
    ASSERT_TRUE(texte.waitForFinished(30000));
    const QStringList pages = QString::fromUtf8(texte.readAllStandardOutput()).split(u'\f');
    int titresVus = 0;
    // The footer, which ends each page, is left out.
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QStringList lignes;
        for (const QString& l : pages[i].split(u'\n')) {
            // Empty lines and footer lines, which contain the manual's title, are dropped, so the
            // last line kept is the last body line of the page.
            if (!l.trimmed().isEmpty() && !l.contains(u"Notice des coupures"_qs)) lignes << l;
        }
        // A heading stands alone on its line; in the table of contents its page number follows.
        const auto titre = [](const QString& l) { return l.trimmed().endsWith(u"du test"_qs); };
        titresVus += static_cast<int>(std::count_if(lignes.begin(), lignes.end(), titre));
        // A page with no body line left, such as the empty text after the last form feed, is
        // skipped.
        if (lignes.isEmpty()) continue;
        EXPECT_FALSE(titre(lignes.last()))
            << "page " << i + 1 << " : " << lignes.last().toStdString();
    }
    // Each of the 36 headings is found exactly once in the body.
    EXPECT_EQ(titresVus, 36);
}

}  // namespace
