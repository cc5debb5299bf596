// Bad inputs of the RTF reader, loaded from a file as the rich-text box and "zelnum rtf2pdf"
// load them: what is shown, the French reason when nothing is, and no file touched.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>

#include "catalogue/Catalogue.h"
#include "interpretation/rtf/LecteurRtf.h"

namespace zel::catalogue {
namespace {

using catalogue::PrintTo;

QByteArray WordPad() {
    return Lire(Fixtures + u"/rtf/wordpad.rtf"_qs);
}

QByteArray CoupeApres(const char* repere) {
    const QByteArray w = WordPad();
    return w.left(w.indexOf(repere) + qsizetype(qstrlen(repere)));
}

struct CasRtf {
    const char* nom;
    std::function<void(const QString& chemin)> preparer;
    bool sansLecture = false;
    QString raison = {};  // why the file is not read; empty: it is loaded
    std::function<void(const QString& texte)> verifier = {};
};

const QString Titre = u"Le Nombre d'Expression\n"_qs;

const CasRtf CasRtfs[] = {
    {"FichierVide",
     [](const QString& c) { Ecrire(c, {}); },
     false,
     {},
     [](const QString& t) { EXPECT_EQ(t, QString()); }},
    {"TronqueDansUnMot",
     [](const QString& c) { Ecrire(c, CoupeApres("Vous \\'eates \\i cr")); },
     false,
     {},
     [](const QString& t) { EXPECT_EQ(t, Titre + u"Vous êtes cr"_qs); }},
    {"TronqueDansUnEchappement",
     [](const QString& c) { Ecrire(c, CoupeApres("Vous \\'e")); },
     false,
     {},
     [](const QString& t) { EXPECT_EQ(t, Titre + u"Vous "_qs); }},
    {"TronqueDansUnMotDeControle",
     [](const QString& c) { Ecrire(c, CoupeApres("\\pard\\qj\\li7")); },
     false,
     {},
     [](const QString& t) { EXPECT_EQ(t, Titre); }},
    // Junk behind a valid start: read to its end, in time proportional to its length.
    {"Enorme20MoDeBruitRtf",
     [](const QString& c) { EcrireEnorme(c, 20 * Mo, "{\\rtf1\\ansi Avant le bruit "); },
     false,
     {},
     [](const QString& t) { EXPECT_TRUE(t.startsWith(u"Avant le bruit"_qs)); }},
    // Not RTF: shown as plain Windows-1252 text, as a rich-text box shows it.
    {"BruitBinaire",
     [](const QString& c) { Ecrire(c, Bruit(64 * 1024)); },
     false,
     {},
     [](const QString& t) { EXPECT_FALSE(t.isEmpty()); }},
    {"EncodeEnUtf16",
     [](const QString& c) { Ecrire(c, EnUtf16(QString::fromLatin1(WordPad()))); },
     false,
     {},
     [](const QString& t) { EXPECT_TRUE(t.startsWith(u"ÿþ{"_qs)) << t.left(20).toStdString(); }},
    {"AccentsEnUtf8",
     [](const QString& c) {
         Ecrire(c,
                "{\\rtf1\\ansi\\ansicpg1252 Vous \xc3\xaates cr\xc3\xa9"
                "atif}");
     },
     false,
     {},
     [](const QString& t) { EXPECT_EQ(t, u"Vous Ãªtes crÃ©atif"_qs); }},
    {"SansDroitDeLecture", [](const QString& c) { Ecrire(c, WordPad()); }, true,
     u"l'accès est refusé (fichier ou dossier protégé)"_qs},
    // A device never ends: it is refused, not read until the memory runs out.
    {"PeripheriqueSansFin", [](const QString& c) { ASSERT_TRUE(QFile::link(u"/dev/zero"_qs, c)); },
     false, u"c'est un périphérique, pas un fichier"_qs},
    {"DossierAuMemeNom", [](const QString& c) { QDir().mkpath(c); }, false,
     u"un dossier porte ce nom"_qs},
};

class CatalogueRtf : public ::testing::TestWithParam<CasRtf> {};

TEST_P(CatalogueRtf, MontreOuDitPourquoiSansRienToucher) {
    const CasRtf& c = GetParam();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(u"Texte.rtf"_qs);
    c.preparer(chemin);
    if (c.sansLecture) {
        ASSERT_TRUE(QFile::setPermissions(chemin, {}));
        const QString pourquoi = RefusImpossible(chemin, false);
        if (!pourquoi.isEmpty()) GTEST_SKIP() << pourquoi.toStdString();
    }
    const EtatDossier avant = Releve(dossier.path());

    QTextDocument document;
    document.setPlainText(u"ancien texte"_qs);
    QString erreur;
    bool lu = false;
    {
        SansPrivileges sans(c.sansLecture);
        ASSERT_TRUE(sans.ok());
        lu = ChargerFichierRtf(chemin, document, &erreur);
    }
    if (c.raison.isEmpty()) {
        EXPECT_TRUE(lu) << erreur.toStdString();
        EXPECT_EQ(erreur, QString());
        if (c.verifier) c.verifier(document.toPlainText());
        EXPECT_GE(document.size().height(), 0);  // it lays out
    } else {
        EXPECT_FALSE(lu);
        EXPECT_EQ(erreur,
                  u"Impossible de lire le fichier « "_qs + chemin + u" » : "_qs + c.raison + u'.');
        EXPECT_EQ(document.toPlainText(), u"ancien texte"_qs);
    }
    EXPECT_EQ(Differences(avant, Releve(dossier.path())), QString());
}

INSTANTIATE_TEST_SUITE_P(Cas, CatalogueRtf, ::testing::ValuesIn(CasRtfs),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zel::catalogue
