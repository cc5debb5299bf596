// The `zelnum rtf2pdf` command, run as a user's script would run it.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace zel {
namespace {

const QString Zelnum = QStringLiteral(ZEL_BIN) + u"/zelnum"_qs;
const QString Etude = QStringLiteral(ZEL_FIXTURES) + u"/impression/Etude.rtf"_qs;

struct Sortie {
    int statut = -1;
    QString texte, erreur;
};

Sortie Lancer(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    Sortie s;
    if (!p.waitForFinished(60000)) return s;
    s.statut = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.texte = QString::fromUtf8(p.readAllStandardOutput());
    s.erreur = QString::fromUtf8(p.readAllStandardError());
    return s;
}

class Rtf2pdf : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!QFileInfo(Zelnum).isExecutable()) GTEST_SKIP() << "zelnum n'est pas construit";
        ASSERT_TRUE(dossier.isValid());
    }
    QTemporaryDir dossier;
};

TEST_F(Rtf2pdf, ImprimeLeTexteSousLeBandeau) {
    const QString pdf = dossier.filePath(u"etude.pdf"_qs);
    const Sortie s = Lancer(
        Zelnum, {u"rtf2pdf"_qs, Etude, pdf, u"--titre"_qs, u"Étude de l'année"_qs, u"--logo"_qs});
    ASSERT_EQ(s.statut, 0) << s.erreur.toStdString();
    EXPECT_EQ(s.texte, pdf + u" : 3 pages\n"_qs);

    const Sortie t = Lancer(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, pdf, u"-"_qs});
    ASSERT_EQ(t.statut, 0);
    QStringList pages = t.texte.split(u'\f');
    pages.removeLast();  // after the last form feed
    ASSERT_EQ(pages.size(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(pages[p].contains(u"Étude de l'année"_qs));
        EXPECT_TRUE(pages[p].contains(u"Page %1"_qs.arg(p + 1)));
        EXPECT_FALSE(pages[p].contains(u"<page>"_qs));
    }
    // Windows-1252 accents of the RTF; the marker ends the first page.
    EXPECT_TRUE(pages[0].contains(u"Votre chemin de vie est le 7 : un nombre de réflexion"_qs));
    EXPECT_FALSE(pages[0].contains(u"L'année personnelle"_qs));
    EXPECT_TRUE(pages[1].contains(u"L'année personnelle"_qs));
    EXPECT_TRUE(pages[2].contains(u"Paragraphe 40 de l'étude"_qs));
}

TEST_F(Rtf2pdf, ErreursEtArguments) {
    const QString pdf = dossier.filePath(u"x.pdf"_qs);
    const struct {
        QStringList arguments;
        int statut;
    } cas[] = {
        {{u"rtf2pdf"_qs}, 2},
        {{u"rtf2pdf"_qs, Etude}, 2},
        {{u"rtf2pdf"_qs, Etude, pdf, u"--titre"_qs}, 2},
        {{u"rtf2pdf"_qs, Etude, pdf, u"--couleur"_qs}, 2},
        {{u"rtf2pdf"_qs, dossier.filePath(u"absent.rtf"_qs), pdf}, 1},
        {{u"rtf2pdf"_qs, Etude, dossier.filePath(u"pas/de/dossier/x.pdf"_qs)}, 1},
    };
    for (const auto& c : cas) {
        const Sortie s = Lancer(Zelnum, c.arguments);
        EXPECT_EQ(s.statut, c.statut) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(s.erreur.contains(u"zelnum rtf2pdf : "_qs)) << s.erreur.toStdString();
        EXPECT_TRUE(s.texte.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

}  // namespace
}  // namespace zel
