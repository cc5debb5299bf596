// Bad inputs of the import of the older edition's database: a damaged base stops the import
// before any person file is written; person files that cannot be written are each told, and
// the files already in the folder stay whole.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "catalogue/Catalogue.h"
#include "persons/FichiersPersonne.h"
#include "second_method/fichiers/ImportAncien.h"
#include "support/DialoguesScriptes.h"
#include "support/VolumesTest.h"

namespace zel::catalogue {
namespace {

using catalogue::PrintTo;

// The file name the import looks for in the source folder; every case writes its base under this
// name.
const QString Base = u"Coordonnées.mdb"_qs;

QByteArray Nombres() {
    return Lire(Fixtures + u"/mdb/nombres.mdb"_qs);
}

// The base with `n` bytes replaced at random after its first page (the header stays whole).
QByteArray Abimee(quint32 graine, int n) {
    QByteArray o = Nombres();
    QRandomGenerator hasard(graine);
    // The same seed gives the same bytes, so each damaged case can be repeated. Positions fall in
    // [4096, size) and may repeat, so the fixture must be larger than one 4096-byte page.
    for (int i = 0; i < n; ++i)
        o[4096 + hasard.bounded(int(o.size()) - 4096)] = char(hasard.bounded(256));
    return o;
}

// One row of the table. preparer puts a bad base at the given path; sansLecture also removes every
// permission on that file and runs the import without root's rights over files.
struct CasBase {
    const char* nom;
    std::function<void(const QString& chemin)> preparer;
    bool sansLecture = false;
    // The beginning of the error; empty: the base is read (rows may be lost, none invented).
    QString erreur = {};
};

const QString Illisible =
    u"Le fichier « Coordonnées.mdb » n'est pas une base de données Access lisible."_qs;
const QString CatalogueIllisible = u"Le catalogue de la base « Coordonnées.mdb » est illisible."_qs;

// Truncation lengths count 4096-byte pages. 4096 keeps only the first page, and 10000 stops 1808
// bytes into the third page. 57344 keeps 14 pages, enough for the catalogue but not for the table.
// The 114688 bytes of noise make 28 pages.
const CasBase CasBases[] = {
    {"FichierVide", [](const QString& c) { Ecrire(c, {}); }, false, CatalogueIllisible},
    {"TronqueALaPremierePage", [](const QString& c) { Ecrire(c, Nombres().left(4096)); }, false,
     CatalogueIllisible},
    {"TronqueAuMilieuDUnePage", [](const QString& c) { Ecrire(c, Nombres().left(10000)); }, false,
     CatalogueIllisible},
    {"TronqueAMoitie", [](const QString& c) { Ecrire(c, Nombres().left(57344)); }, false,
     u"La table « Coordonnées » est absente de la base « Coordonnées.mdb »."_qs},
    {"Enorme50MoDeBruit", [](const QString& c) { EcrireEnorme(c, 50 * Mo); }, false, Illisible},
    {"BruitBinaire", [](const QString& c) { Ecrire(c, Bruit(114688)); }, false, Illisible},
    {"ExportTexteEnUtf16",
     [](const QString& c) {
         // A text export in UTF-16 with its byte-order mark, put where a database is expected.
         Ecrire(c, EnUtf16(u"Nom;Prénom;Jour;Mois;Année\r\nDUPONT;Jean;15;3;1984\r\n"_qs));
     },
     false, Illisible},
    {"PagesAbimees1", [](const QString& c) { Ecrire(c, Abimee(1, 300)); }},
    {"PagesAbimees2", [](const QString& c) { Ecrire(c, Abimee(2, 3000)); }},
    {"PagesAbimees3", [](const QString& c) { Ecrire(c, Abimee(3, 30000)); }},
    {"SansDroitDeLecture", [](const QString& c) { Ecrire(c, Nombres()); }, true,
     u"Impossible d'ouvrir la base « Coordonnées.mdb » : l'accès est refusé (fichier ou dossier "
     u"protégé)."_qs},
    {"DossierAuMemeNom", [](const QString& c) { QDir().mkpath(c); }, false,
     u"Impossible d'ouvrir la base « Coordonnées.mdb » : un dossier porte ce nom."_qs},
};

// The persons' folder, with the preferences and a person file from before.
struct Maison {
    // The data folder ends in "/" because file names are appended to it directly. The preferences
    // are written before the old person file, and ok records whether that worked.
    Maison() {
        ctx.dossiers.DossierDonnees = tmp.path() + u"/donnees/"_qs;
        QDir().mkpath(ctx.dossiers.DossierDonnees);
        QDir().mkpath(tmp.path() + u"/source"_qs);
        ok = EcrirePreferences(ctx).reussi();
        Ecrire(ctx.dossiers.DossierDonnees + u"DupontP.num"_qs, "ancienne fiche");
    }
    QString Source(const QString& nom = {}) const { return tmp.path() + u"/source/"_qs + nom; }

    // Declaration order matters: dialogues is built before ctx, which takes it by reference, and
    // tmp is destroyed last.
    QTemporaryDir tmp;
    DialoguesScriptes dialogues;
    Contexte ctx{dialogues};
    bool ok = false;
};

class CatalogueBaseAncienne : public ::testing::TestWithParam<CasBase> {};

TEST_P(CatalogueBaseAncienne, ImportArreteAvantToutFichier) {
    const CasBase& c = GetParam();
    Maison m;
    ASSERT_TRUE(m.ok);
    const QString chemin = m.Source(Base);
    c.preparer(chemin);
    if (c.sansLecture) {
        // An empty permission set removes every read, write and execute bit. RefusImpossible then
        // checks that opening really fails without root's rights, and the case is skipped where it
        // does not.
        ASSERT_TRUE(QFile::setPermissions(chemin, {}));
        const QString pourquoi = RefusImpossible(chemin, false);
        if (!pourquoi.isEmpty()) GTEST_SKIP() << pourquoi.toStdString();
    }
    // Both folders are recorded before the import, while the process still has its usual rights.
    const EtatDossier maisonAvant = Releve(m.ctx.dossiers.DossierDonnees);
    const EtatDossier sourceAvant = Releve(m.Source());

    BilanImport bilan;
    {
        // Rights are dropped only for the import; the destructor gives them back before the
        // folders are recorded again.
        SansPrivileges sans(c.sansLecture);
        ASSERT_TRUE(sans.ok());
        m.dialogues.reponses = {Reponse::Annuler};  // DupontP.num is never replaced
        bilan = ImporterBaseAncienne(m.ctx, m.Source(), QDate(2026, 12, 13));
    }
    // In every case the source folder and its base are left exactly as they were.
    EXPECT_EQ(Differences(sourceAvant, Releve(m.Source())), QString());
    if (!c.erreur.isEmpty()) {
        // With an error the base is refused whole: the exact message, no row read, no dialog shown
        // and the data folder unchanged.
        EXPECT_EQ(bilan.erreur, c.erreur);
        EXPECT_EQ(MessageBilanImport(bilan), c.erreur);
        EXPECT_EQ(bilan.lues, 0);
        EXPECT_EQ(m.dialogues.messages(), QStringList());
        EXPECT_EQ(Differences(maisonAvant, Releve(m.ctx.dossiers.DossierDonnees)), QString());
        return;
    }
    // A base damaged inside its pages: whatever is still read is imported as such, never
    // more rows than the base holds, and the old person file is not replaced.
    EXPECT_LE(bilan.lues, 8) << bilan.erreur.toStdString();
    EXPECT_EQ(Lire(m.ctx.dossiers.DossierDonnees + u"DupontP.num"_qs), "ancienne fiche");
}

INSTANTIATE_TEST_SUITE_P(Cas, CatalogueBaseAncienne, ::testing::ValuesIn(CasBases),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---- A readable base whose persons cannot be written ----

struct CasImportImpossible {
    const char* nom;
    QString raison;
};

// Each raison is the ending every failure message must carry, and "le disque est plein" also
// selects the full-volume branch.
const CasImportImpossible CasImports[] = {
    {"DossierEnLectureSeule", u"l'accès est refusé (fichier ou dossier protégé)"_qs},
    {"DisquePlein", u"le disque est plein"_qs},
};

class CatalogueImportImpossible : public ::testing::TestWithParam<CasImportImpossible> {};

TEST_P(CatalogueImportImpossible, ChaqueEchecDitEtRienNEstAbime) {
    const CasImportImpossible& c = GetParam();
    const bool plein = c.raison == u"le disque est plein"_qs;
    test::VolumeTemporaire volume(64 * 1024);
    Maison m;
    ASSERT_TRUE(m.ok);
    Ecrire(m.Source(Base), Nombres());
    if (plein) {
        if (!volume.ok()) GTEST_SKIP() << "pas le droit de monter un petit volume ici";
        // The data folder moves onto the small volume, so the preferences and the old file are
        // written there before Remplir fills it.
        m.ctx.dossiers.DossierDonnees = volume.chemin() + u'/';
        ASSERT_TRUE(EcrirePreferences(m.ctx).reussi());
        Ecrire(m.ctx.dossiers.DossierDonnees + u"DupontP.num"_qs, "ancienne fiche");
        volume.Remplir();
    } else {
        ::chmod(QFile::encodeName(m.ctx.dossiers.DossierDonnees).constData(), 0555);
        const QString pourquoi = RefusImpossible(m.ctx.dossiers.DossierDonnees + u"essai"_qs, true);
        if (!pourquoi.isEmpty()) GTEST_SKIP() << pourquoi.toStdString();
    }
    const EtatDossier avant = Releve(m.ctx.dossiers.DossierDonnees);

    BilanImport bilan;
    {
        // Only the read-only folder needs root's rights dropped; the full-disk case runs with the
        // rights it already has.
        SansPrivileges sans(!plein);
        ASSERT_TRUE(sans.ok());
        m.dialogues.reponses = {Reponse::Oui};  // replace DupontP.num: the write fails
        bilan = ImporterBaseAncienne(m.ctx, m.Source(), QDate(2026, 12, 13));
    }
    // The base itself is read whole, so there is no error: 8 rows read, none saved, and the
    // summary says so.
    EXPECT_EQ(bilan.erreur, QString());
    EXPECT_EQ(bilan.lues, 8);
    EXPECT_EQ(bilan.enregistrees, 0);
    EXPECT_TRUE(MessageBilanImport(bilan).startsWith(u"0 personne transférée sur 8 fiches"_qs));
    const QStringList messages = m.dialogues.messages();
    ASSERT_FALSE(messages.isEmpty());
    for (const QString& message : messages) {
        if (message.startsWith(u"Le fichier "_qs)) continue;  // the question about DupontP.num
        EXPECT_TRUE(message.startsWith(u"La personne n'a pas été enregistrée dans le fichier "_qs))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(u" : "_qs + c.raison + u'.')) << message.toStdString();
    }
    // The failed writes must leave no partial file behind and must not touch DupontP.num.
    EXPECT_EQ(Differences(avant, Releve(m.ctx.dossiers.DossierDonnees)), QString());
}

INSTANTIATE_TEST_SUITE_P(Cas, CatalogueImportImpossible, ::testing::ValuesIn(CasImports),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zel::catalogue
