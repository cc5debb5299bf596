// Bad inputs of the keyed text files and of their enciphered twins: each section request is
// made both ways (indexed and direct), must give the same answer, tell why a file could not be
// read, and leave every file of the folder as it was; a twin that cannot be written leaves
// the older one whole.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>

#include "catalogue/Catalogue.h"
#include "interpretation/texte/ChiffrementFichiers.h"
#include "interpretation/texte/Sections.h"
#include "services/Encodage1252.h"
#include "support/DialoguesScriptes.h"

namespace zel::catalogue {
namespace {

using catalogue::PrintTo;

const QString Refuse = u"l'accès est refusé (fichier ou dossier protégé)"_qs;

QByteArray Numero() {
    return Lire(Fixtures + u"/sections/Numero.Rtf"_qs);
}

// The head of Numero.Rtf, up to and including its "_DEBUT" line.
QByteArray Tete() {
    const QByteArray n = Numero();
    return n.left(n.indexOf("_DEBUT") + 8);
}

// The twin of Numero.Rtf, always the same bytes.
QByteArray Jumeau() {
    QTemporaryDir d;
    DialoguesScriptes dialogues;
    QRandomGenerator hasard(5);
    const QString jumeau = d.filePath(u"Numero.Ryy"_qs);
    if (!ChiffrerFichier(Fixtures + u"/sections/Numero.Rtf"_qs, jumeau, dialogues, hasard))
        return {};
    return Lire(jumeau);
}

struct CasTexte {
    const char* nom;
    const char* fichier;  // the name written in the folder
    std::function<void(const QString& chemin)> preparer;
    bool sansLecture = false;
    // What the request "INTRO" on "Numero.Rtf" gives.
    QString erreur = {};
    bool trouvee = false;
    std::function<void(const QString& texte)> verifier = {};
};

const CasTexte CasTextes[] = {
    {"FichierVide", "Numero.Rtf", [](const QString& c) { Ecrire(c, {}); }},
    {"TronqueDansLaSection",
     "Numero.Rtf",
     [](const QString& c) {
         const QByteArray n = Numero();
         Ecrire(c, n.left(n.indexOf("dans votre") + 4));
     },
     false,
     {},
     true,
     [](const QString& t) { EXPECT_EQ(t, u"{\\b Bienvenue} dans"_qs); }},
    {"TronqueEntreCrEtLf",
     "Numero.Rtf",
     [](const QString& c) {
         const QByteArray n = Numero();
         Ecrire(c, n.left(n.indexOf("_INTRO\\par") + 11));
     },
     false,
     {},
     true,
     [](const QString& t) { EXPECT_EQ(t, QString()); }},
    // 50 MB of junk between the head and the section: read through, found after it.
    {"Enorme50Mo",
     "Numero.Rtf",
     [](const QString& c) {
         EcrireEnorme(c, 50 * Mo, Tete());
         QFile f(c);
         ASSERT_TRUE(f.open(QIODevice::Append));
         f.write("\r\n_INTRO\\par\r\nTrouv\xe9 apr\xe8s le bruit.\\par\r\n_FIN\r\n}");
     },
     false,
     {},
     true,
     [](const QString& t) { EXPECT_EQ(t, u"Trouvé après le bruit.\\par"_qs); }},
    {"BruitBinaire", "Numero.Rtf", [](const QString& c) { Ecrire(c, Bruit(64 * 1024)); }},
    // Every character has a NUL beside it: no key of the file is ever found.
    {"EncodeEnUtf16", "Numero.Rtf",
     [](const QString& c) { Ecrire(c, EnUtf16(DepuisWindows1252(Numero()))); }},
    // Accents written in UTF-8 by another editor come out as two Windows-1252 letters each.
    {"AccentsEnUtf8",
     "Numero.Rtf",
     [](const QString& c) {
         QByteArray n = Numero();
         Ecrire(c, n.replace("d\\'e9but",
                             "d\xc3\xa9"
                             "but")
                       .replace("Texte d'ouverture", "Texte d'\xc3\xa9t\xc3\xa9"));
     },
     false,
     {},
     true,
     [](const QString& t) { EXPECT_TRUE(t.contains(u"Texte d'Ã©tÃ©"_qs)) << t.toStdString(); }},
    {"SansDroitDeLecture", "Numero.Rtf", [](const QString& c) { Ecrire(c, Numero()); }, true,
     Refuse},
    {"JumeauEnBruit", "Numero.Ryy", [](const QString& c) { Ecrire(c, Bruit(64 * 1024, 3)); }},
    {"JumeauTronqueDansLaSection",
     "Numero.Ryy",
     [](const QString& c) {
         const QByteArray j = Jumeau();
         Ecrire(c, j.left(j.indexOf("_NATAL") - 6));
     },
     false,
     {},
     true,
     [](const QString& t) { EXPECT_TRUE(t.startsWith(u"{\\b Bienvenue} dans votre"_qs)); }},
    {"JumeauSansDroitDeLecture", "Numero.Ryy", [](const QString& c) { Ecrire(c, Jumeau()); }, true,
     Refuse},
    // A device in place of the file: it never ends, and is not read.
    {"PeripheriqueSansFin", "Numero.Rtf",
     [](const QString& c) { ASSERT_TRUE(QFile::link(u"/dev/zero"_qs, c)); }, false,
     u"c'est un périphérique, pas un fichier"_qs},
};

class CatalogueTextes : public ::testing::TestWithParam<CasTexte> {};

TEST_P(CatalogueTextes, SectionLueOuRaisonDiteSansRienToucher) {
    const CasTexte& c = GetParam();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QString::fromLatin1(c.fichier));
    c.preparer(chemin);
    if (c.sansLecture) {
        ASSERT_TRUE(QFile::setPermissions(chemin, {}));
        const QString pourquoi = RefusImpossible(chemin, false);
        if (!pourquoi.isEmpty()) GTEST_SKIP() << pourquoi.toStdString();
    }
    const EtatDossier avant = Releve(dossier.path());

    for (const LectureSections lecture : {LectureSections::Indexee, LectureSections::Directe}) {
        SCOPED_TRACE(lecture == LectureSections::Indexee ? "indexée" : "directe");
        IndexSections index;
        ResultatSection r;
        {
            SansPrivileges sans(c.sansLecture);
            ASSERT_TRUE(sans.ok());
            r = ExtraireSectionDetaillee(index, dossier.path(), u"Numero.Rtf"_qs, u"INTRO"_qs,
                                         {.lecture = lecture});
        }
        EXPECT_EQ(r.erreur, c.erreur);
        EXPECT_EQ(r.sectionTrouvee, c.trouvee);
        if (c.erreur.isEmpty()) {
            EXPECT_EQ(r.fichierLu, chemin);
            EXPECT_EQ(r.chiffre, chemin.endsWith(u".Ryy"_qs));
        } else {
            EXPECT_EQ(r.fichierLu, QString());
            EXPECT_EQ(r.texte, QString());
        }
        if (c.verifier) c.verifier(r.texte);
        if (!c.trouvee) {
            EXPECT_EQ(r.texte, QString());
        }
    }
    EXPECT_EQ(Differences(avant, Releve(dossier.path())), QString());
}

INSTANTIATE_TEST_SUITE_P(Cas, CatalogueTextes, ::testing::ValuesIn(CasTextes),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---- The twin written from a hostile clear file, or where it cannot be written ----

struct CasJumeau {
    const char* nom;
    // Prepares the clear file and the place; returns why the case cannot run here, or empty.
    std::function<QString(const QString& source, const QString& jumeau)> preparer;
    QString message = {};  // with %1 the clear file, %2 the twin; empty: the twin is written
    bool sansPrivileges = false;
};

const CasJumeau CasJumeaux[] = {
    {"SourceVide",
     [](const QString& s, const QString&) {
         Ecrire(s, {});
         return QString();
     }},
    {"SourceEnBruit",
     [](const QString& s, const QString&) {
         Ecrire(s, Bruit(256 * 1024, 9));
         return QString();
     }},
    {"SourceEnUtf16",
     [](const QString& s, const QString&) {
         Ecrire(s, EnUtf16(DepuisWindows1252(Numero())));
         return QString();
     }},
    {"SourceSansDroitDeLecture",
     [](const QString& s, const QString&) {
         Ecrire(s, Numero());
         QFile::setPermissions(s, {});
         return RefusImpossible(s, false);
     },
     u"Impossible de lire le fichier « %1 » : "_qs + Refuse + u'.', true},
    {"SourcePeripherique",
     [](const QString& s, const QString&) {
         return QFile::link(u"/dev/zero"_qs, s) ? QString() : u"lien impossible"_qs;
     },
     u"Impossible de lire le fichier « %1 » : c'est un périphérique, pas un fichier."_qs},
    {"DossierEnLectureSeule",
     [](const QString& s, const QString& j) {
         Ecrire(s, Numero());
         const QString dossier = QFileInfo(j).path();
         ::chmod(QFile::encodeName(dossier).constData(), 0555);
         return RefusImpossible(dossier + u"/essai"_qs, true);
     },
     u"Impossible d'écrire le fichier « %2 » : "_qs + Refuse + u'.', true},
    // An older twin protected by its rights is not replaced behind them.
    {"AncienJumeauEnLectureSeule",
     [](const QString& s, const QString& j) {
         Ecrire(s, Numero());
         ::chmod(QFile::encodeName(j).constData(), 0444);
         SansPrivileges sans;
         QFile f(j);
         if (!sans.ok() || f.open(QIODevice::WriteOnly | QIODevice::Append))
             return u"les droits retirés n'empêchent pas l'écriture ici"_qs;
         return QString();
     },
     u"Impossible d'écrire le fichier « %2 » : "_qs + Refuse + u'.', true},
};

class CatalogueJumeaux : public ::testing::TestWithParam<CasJumeau> {};

TEST_P(CatalogueJumeaux, JumeauEntierOuAncienGarde) {
    const CasJumeau& c = GetParam();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString source = dossier.filePath(u"Numero.Rtf"_qs);
    const QString jumeau = dossier.filePath(u"Numero.Ryy"_qs);
    Ecrire(jumeau, "ancien double");
    const QString pourquoi = c.preparer(source, jumeau);
    if (!pourquoi.isEmpty()) GTEST_SKIP() << pourquoi.toStdString();
    const EtatDossier avant = Releve(dossier.path());

    DialoguesScriptes dialogues;
    QRandomGenerator hasard(13);
    bool ecrit = false;
    {
        SansPrivileges sans(c.sansPrivileges);
        ASSERT_TRUE(sans.ok());
        ecrit = ChiffrerFichier(source, jumeau, dialogues, hasard);
    }
    const EtatDossier apres = Releve(dossier.path());
    if (!c.message.isEmpty()) {
        EXPECT_FALSE(ecrit);
        EXPECT_EQ(
            dialogues.messages(),
            QStringList{QString(c.message).replace(u"%1"_qs, source).replace(u"%2"_qs, jumeau)});
        EXPECT_EQ(Differences(avant, apres), QString());
        return;
    }
    ASSERT_TRUE(ecrit) << dialogues.messages().join(u'\n').toStdString();
    EXPECT_EQ(Differences(avant, apres).left(21), u"modifié : Numero.Ryy "_qs);
    EXPECT_EQ(apres.at(u"Numero.Rtf"_qs), avant.at(u"Numero.Rtf"_qs));
    // The twin reads as the clear file reads.
    IndexSections index;
    for (const QString& cle : {u"INTRO"_qs, u"NATAL"_qs}) {
        const QString clair = ExtraireSection(index, QString(), source, cle);
        QFile::rename(source, source + u".cache"_qs);
        EXPECT_EQ(ExtraireSection(index, QString(), source, cle), clair);
        QFile::rename(source + u".cache"_qs, source);
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, CatalogueJumeaux, ::testing::ValuesIn(CasJumeaux),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zel::catalogue
