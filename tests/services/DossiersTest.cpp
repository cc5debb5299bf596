/*
 * Runs the folder-preparation services inside a private home. The fixture points HOME, the XDG
 * variables and PATH at a temporary directory, and after each test restores them and the working
 * directory. PreparerDossiers fills a Dossiers record from the standard folders, the command line
 * and the product edition, while DialoguesScriptes records each message instead of showing it.
 * Other tests cover probing and moving the previous edition's folders, the bounded copy in
 * CopierDossier, locating the program folder, deleting temporary files, and finding external
 * programs through PATH.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

#include "services/Dossiers.h"
#include "services/ProgrammesExternes.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

// Short names for the edition and creation choices passed to PreparerDossiers.
constexpr auto Actuelle = EditionProduit::Actuelle;
constexpr auto Precedente = EditionProduit::Precedente;
constexpr auto Creer = CreationDossiers::Creer;
constexpr auto SansCreer = CreationDossiers::SansCreer;

// Creates the parent folders, then writes the content. Permissions are applied only when some are
// given, so an empty set leaves the file's default rights. The ASSERT returns from this helper
// only, so the calling test goes on after a failed open.
void Ecrire(const QString& chemin, const QByteArray& contenu = "x",
            QFileDevice::Permissions droits = {}) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(contenu);
    f.close();
    if (droits) f.setPermissions(droits);
}

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    // A fixed marker for a missing or unreadable file makes a failing comparison print something
    // readable.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// A private home: every standard folder of the user, and the system data folder, live in a
// temporary directory; the environment and the working directory are put back afterwards.
class DossiersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        base = tmp.path() + u'/';
        // Keeps each variable's value and whether it was set at all, since an empty value and an
        // unset variable differ; TearDown uses both.
        for (const char* nom : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
                                "XDG_DATA_DIRS", "PATH"}) {
            ancien[nom] = qgetenv(nom);
            definis[nom] = qEnvironmentVariableIsSet(nom);
        }
        dossierCourant = QDir::currentPath();
        Definir("HOME", base + u"maison"_qs);
        Definir("XDG_DATA_HOME", base + u"maison/.local/share"_qs);
        Definir("XDG_CACHE_HOME", base + u"maison/.cache"_qs);
        Definir("XDG_CONFIG_HOME", base + u"maison/.config"_qs);
        // The private common data folder comes first, so it is the one the services pick.
        Definir("XDG_DATA_DIRS", base + u"systeme/share:/usr/share"_qs);
        QDir().mkpath(base + u"maison"_qs);
        QDir().mkpath(base + u"programme"_qs);
        // Pins the program folder inside the sandbox, so tests that fall back to it stay there.
        dossiers.DossierProgramme = base + u"programme/"_qs;
    }
    void TearDown() override {
        // Several tests change the working directory, so it is put back first.
        QDir::setCurrent(dossierCourant);
        for (const auto& [nom, valeur] : ancien) {
            if (definis[nom]) {
                qputenv(nom.c_str(), valeur);
            } else {
                // A variable that was unset before is unset again rather than left empty.
                qunsetenv(nom.c_str());
            }
        }
    }
    static void Definir(const char* nom, const QString& valeur) {
        qputenv(nom, valeur.toLocal8Bit());
    }

    QTemporaryDir tmp;
    QString base;
    std::map<std::string, QByteArray> ancien;
    // Keyed by variable name, alongside ancien.
    std::map<std::string, bool> definis;
    QString dossierCourant;
    Dossiers dossiers;
    // Collects every message, with its title and text, in affiches.
    DialoguesScriptes dialogues;
};

TEST_F(DossiersTest, DossiersStandardDuBureauLinux) {
    // Each folder number maps onto the sandbox: Documents under HOME, roaming data under
    // XDG_DATA_HOME, local data under XDG_CACHE_HOME, and common data at the first XDG_DATA_DIRS
    // entry. System folders are fixed /usr paths, and unknown numbers give empty. Results end with
    // a separator.
    EXPECT_EQ(DossierSpecial(DossierDocuments), base + u"maison/Documents/"_qs);
    EXPECT_TRUE(QFileInfo(base + u"maison/Documents"_qs).isDir());  // created when missing
    EXPECT_EQ(DossierSpecial(DossierDonneesItinerantes), base + u"maison/.local/share/"_qs);
    EXPECT_EQ(DossierSpecial(DossierDonneesLocales), base + u"maison/.cache/"_qs);
    EXPECT_EQ(DossierSpecial(DossierDonneesCommunes), base + u"systeme/share/"_qs);
    EXPECT_EQ(DossierSpecial(DossierSystemeRacine), u"/usr/"_qs);
    EXPECT_EQ(DossierSpecial(DossierSystemeProgrammes), u"/usr/bin/"_qs);
    EXPECT_EQ(DossierSpecial(99), QString());
    // A standard folder that cannot be created (its parent is a file) is reported empty.
    Ecrire(base + u"fichier"_qs);
    // The first data folder now sits beneath a plain file, so it cannot be created.
    Definir("XDG_DATA_DIRS", base + u"fichier/share"_qs);
    EXPECT_EQ(DossierSpecial(DossierDonneesCommunes), QString());
}

TEST_F(DossiersTest, SequenceDeDemarrage) {
    // The system data folder cannot be written (as for a normal user): its product folder
    // falls back to the program folder.
    Ecrire(base + u"fichier"_qs);
    Definir("XDG_DATA_DIRS", base + u"fichier/share"_qs);

    // The previous edition without creation computes its folders under the old product name but
    // creates none of them.
    ASSERT_EQ(PreparerDossiers(dossiers, dialogues, QString(), {}, Precedente, SansCreer),
              SuiteProgramme::Continuer);
    const QString ancienDocuments =
        base + u"maison/Documents/Numérologie Luc-Henri Vantreau v3/"_qs;
    EXPECT_EQ(dossiers.DossierDonnees, ancienDocuments);
    EXPECT_EQ(dossiers.DossierUtilisateur,
              base + u"maison/.local/share/Numérologie Luc-Henri Vantreau v3/"_qs);
    EXPECT_EQ(dossiers.DossierCommun, QString());      // no base, no folder
    EXPECT_FALSE(QFileInfo::exists(ancienDocuments));  // never created
    // With none of the old folders on disk, the probe finds nothing to move.
    const DossiersPrecedents rien = SonderDossiersPrecedents(dossiers);
    EXPECT_TRUE(rien.documents.isEmpty() && rien.commun.isEmpty() && rien.utilisateur.isEmpty());

    // The current edition with creation makes every per-user folder and shows no message.
    ASSERT_EQ(PreparerDossiers(dossiers, dialogues, QString(), {}, Actuelle, Creer),
              SuiteProgramme::Continuer);
    EXPECT_EQ(dossiers.DossierDonnees, base + u"maison/Documents/Zelvor Numérologie v3/"_qs);
    EXPECT_EQ(dossiers.DossierUtilisateur, base + u"maison/.local/share/Zelvor Numérologie v3/"_qs);
    EXPECT_EQ(dossiers.DossierLocal, base + u"maison/.cache/Zelvor Numérologie v3/"_qs);
    EXPECT_EQ(dossiers.DossierCommun, dossiers.DossierProgramme);
    for (const QString& d :
         {dossiers.DossierDonnees, dossiers.DossierUtilisateur, dossiers.DossierLocal}) {
        EXPECT_TRUE(QFileInfo(d).isDir()) << d.toStdString();
    }
    EXPECT_TRUE(dialogues.affiches.empty());
}

TEST_F(DossiersTest, DocumentsSousLeDossierDesProgrammes) {
    // This function replaces the standard folder lookup for the call. The documents folder lies
    // inside the installed-programs folder when compared without case (PROGRAMMES against
    // Programmes), so data goes to the roaming folder instead.
    const auto source = [&](int numero) -> QString {
        switch (numero) {
            case DossierProgrammesInstalles:
                return base + u"Programmes/"_qs;
            case DossierDocuments:
                return base + u"PROGRAMMES/Docs/"_qs;
            case DossierDonneesItinerantes:
                return base + u"itinerant/"_qs;
            default:
                return base + u"autre/"_qs;
        }
    };
    ASSERT_EQ(PreparerDossiers(dossiers, dialogues, QString(), {}, Actuelle, Creer, source),
              SuiteProgramme::Continuer);
    EXPECT_EQ(dossiers.DossierDonnees, base + u"itinerant/Zelvor Numérologie v3/"_qs);
    EXPECT_EQ(dossiers.DossierProgrammes, base + u"Programmes/"_qs);
}

TEST_F(DossiersTest, DossierDeDonneesImposeParLaLigneDeCommande) {
    const QString donnees = base + u"Mes Données/"_qs;
    Ecrire(donnees + u"un fichier.txt"_qs);
    // "$$=" names a data folder; the blanks around it are trimmed, and the product folder is made
    // inside it. The folder must exist, end with a separator and hold at least one file.
    ASSERT_EQ(PreparerDossiers(dossiers, dialogues, u"14 $$= "_qs + donnees + u"  "_qs, {},
                               Actuelle, Creer),
              SuiteProgramme::Continuer);
    EXPECT_EQ(dossiers.DossierDonnees, donnees + u"Zelvor Numérologie v3/"_qs);
    EXPECT_TRUE(QFileInfo(dossiers.DossierDonnees).isDir());

    // An empty folder, a folder named without its separator, a missing one: fatal.
    QDir().mkpath(base + u"vide"_qs);
    for (const QString& mauvais :
         {base + u"vide/"_qs, base + u"Mes Données"_qs, base + u"absent/"_qs, QString()}) {
        DialoguesScriptes d;
        EXPECT_EQ(PreparerDossiers(dossiers, d, u"$$="_qs + mauvais, {}, Actuelle, Creer),
                  SuiteProgramme::Terminer)
            << mauvais.toStdString();
        ASSERT_EQ(d.affiches.size(), 1u);
        // The message puts the rejected text after CR LF, and its title is the user's Documents
        // folder.
        EXPECT_EQ(d.affiches[0].texte, u"Incorrect directory :\r\n"_qs + mauvais);
        EXPECT_EQ(d.affiches[0].titre, base + u"maison/Documents/"_qs);
    }
}

TEST_F(DossiersTest, DiagnosticVlkrAChaqueAppel) {
    // Each vlkr call shows two untitled diagnostics, so the two calls give four messages. The
    // first message comes from the previous-edition call and names its folder. The last two come
    // from the second call and list the folders it chose.
    ASSERT_EQ(PreparerDossiers(dossiers, dialogues, u"vlkr"_qs, {}, Precedente, SansCreer),
              SuiteProgramme::Continuer);
    ASSERT_EQ(PreparerDossiers(dossiers, dialogues, u"vlkr"_qs, {}, Actuelle, Creer),
              SuiteProgramme::Continuer);
    ASSERT_EQ(dialogues.affiches.size(), 4u);
    EXPECT_EQ(dialogues.affiches[2].texte,
              u"Dossiers:\r\nMes Documents="_qs + dossiers.DossierDonnees + u"\r\nData="_qs +
                  dossiers.DossierUtilisateur + u"\r\nTemp="_qs + dossiers.DossierLocal);
    EXPECT_EQ(dialogues.affiches[3].texte,
              u"/usr/\r\n/usr/bin/\r\nAppPath="_qs + dossiers.DossierProgramme);
    for (const auto& a : dialogues.affiches) EXPECT_TRUE(a.titre.isEmpty());
    EXPECT_TRUE(dialogues.affiches[0].texte.contains(u"Numérologie Luc-Henri Vantreau v3"_qs));
}

TEST_F(DossiersTest, DeplacementDesDossiersPrecedents) {
    // Old folders hold files of each kind. The new ones already hold files that differ only in
    // case (A.NUM, C2), so overwriting must be refused even across case.
    Dossiers anciens;
    anciens.DossierDonnees = base + u"ancien/docs/"_qs;
    anciens.DossierUtilisateur = base + u"ancien/util/"_qs;
    anciens.DossierCommun = base + u"ancien/commun/"_qs;
    Ecrire(anciens.DossierDonnees + u"a.num"_qs, "ancien a");
    Ecrire(anciens.DossierDonnees + u"b.num"_qs, "ancien b");
    // A hidden, read-only file: the copy must include it and keep its rights.
    Ecrire(anciens.DossierUtilisateur + u".cache"_qs, "cache", QFile::ReadOwner);
    Ecrire(anciens.DossierUtilisateur + u"Perso1.Dat"_qs, "prefs");
    Ecrire(anciens.DossierCommun + u"c1"_qs, "c1");
    Ecrire(anciens.DossierCommun + u"c2"_qs, "c2");
    QDir().mkpath(base + u"ancien/vide/sous"_qs);  // a subfolder is not a file

    dossiers.DossierDonnees = base + u"neuf/docs/"_qs;
    dossiers.DossierUtilisateur = base + u"neuf/util/"_qs;
    dossiers.DossierCommun = base + u"neuf/commun/"_qs;
    Ecrire(dossiers.DossierDonnees + u"A.NUM"_qs, "neuf A");  // same file, other case
    Ecrire(dossiers.DossierCommun + u"C2"_qs, "neuf C2");
    QDir().mkpath(dossiers.DossierUtilisateur);

    // Each probe field is set to the old folder that holds files; a folder holding only subfolders
    // does not count.
    const DossiersPrecedents notes = SonderDossiersPrecedents(anciens);
    EXPECT_EQ(notes.documents, anciens.DossierDonnees);
    EXPECT_EQ(notes.utilisateur, anciens.DossierUtilisateur);
    EXPECT_EQ(notes.commun, anciens.DossierCommun);
    EXPECT_FALSE(ContientFichiers(base + u"ancien/vide/"_qs));

    DeplacerDossiersPrecedents(notes, dossiers, dialogues);
    // A file skipped because it already exists in the new folder raises no message.
    EXPECT_TRUE(dialogues.affiches.empty());
    // Documents: copied, never over an existing file, sources kept.
    EXPECT_EQ(Lire(dossiers.DossierDonnees + u"A.NUM"_qs), "neuf A");
    EXPECT_FALSE(QFileInfo::exists(dossiers.DossierDonnees + u"a.num"_qs));
    EXPECT_EQ(Lire(dossiers.DossierDonnees + u"b.num"_qs), "ancien b");
    EXPECT_TRUE(QFileInfo::exists(anciens.DossierDonnees + u"b.num"_qs));
    // User folder: everything copied (hidden and read-only files too), then removed.
    EXPECT_EQ(Lire(dossiers.DossierUtilisateur + u".cache"_qs), "cache");
    // Permission bits survive the copy, so the owner still cannot write .cache.
    EXPECT_EQ(QFile::permissions(dossiers.DossierUtilisateur + u".cache"_qs) & QFile::WriteOwner,
              QFileDevice::Permissions());
    EXPECT_EQ(Lire(dossiers.DossierUtilisateur + u"Perso1.Dat"_qs), "prefs");
    // The old user folder is left without files.
    EXPECT_FALSE(ContientFichiers(anciens.DossierUtilisateur));
    // Common folder: one file could not be copied, so none is removed.
    EXPECT_EQ(Lire(dossiers.DossierCommun + u"c1"_qs), "c1");
    EXPECT_EQ(Lire(dossiers.DossierCommun + u"C2"_qs), "neuf C2");
    EXPECT_TRUE(QFileInfo::exists(anciens.DossierCommun + u"c1"_qs));
    EXPECT_TRUE(QFileInfo::exists(anciens.DossierCommun + u"c2"_qs));
}

TEST_F(DossiersTest, CopierDossierErreursEtLimite) {
    const QString source = base + u"source/"_qs;
    Ecrire(source + u"un"_qs);
    Ecrire(source + u"deux"_qs);
    // The destination cannot exist (its parent is a file): each failure is shown, the next
    // file is tried, nothing is removed.
    Ecrire(base + u"bloque"_qs);
    EXPECT_FALSE(CopierDossier(source, base + u"bloque/dest/"_qs, 39, ApresCopie::SupprimerSources,
                               dialogues));
    ASSERT_EQ(dialogues.affiches.size(), 2u);
    EXPECT_TRUE(dialogues.affiches[0].texte.startsWith(u"Le fichier "_qs + source));
    EXPECT_TRUE(dialogues.affiches[0].texte.contains(u"n'a pas pu être copié"_qs));
    EXPECT_TRUE(QFileInfo::exists(source + u"un"_qs));
    // A missing source also gives false.
    EXPECT_FALSE(CopierDossier(base + u"absent/"_qs, base + u"dest/"_qs, 39,
                               ApresCopie::SupprimerSources, dialogues));

    // At most 500 entries are taken in one run.
    const QString gros = base + u"gros/"_qs;
    // 501 files, one more than a single run takes.
    for (int i = 0; i < 501; ++i) Ecrire(gros + QString::number(i), "n");
    QDir().mkpath(base + u"dest"_qs);
    EXPECT_TRUE(
        CopierDossier(gros, base + u"dest/"_qs, 39, ApresCopie::SupprimerSources, dialogues));
    // Exactly 500 files move and leave the source, and one stays for a later run. The call still
    // reports success.
    EXPECT_EQ(QDir(base + u"dest"_qs).entryList(QDir::Files).size(), 500);
    EXPECT_EQ(QDir(gros).entryList(QDir::Files).size(), 1);
}

TEST_F(DossiersTest, DossierDuProgramme) {
    // With only bin present, the program folder is bin itself. Once the program's share folder
    // exists under the same prefix, it wins. An argument naming an existing absolute folder,
    // quotes removed, overrides both, but only when no person file is named.
    const QString bin = base + u"prefixe/bin"_qs;
    QDir().mkpath(bin);
    const QString courant = QDir::currentPath();
    Dossiers d;
    DossierDuProgramme(d, {}, bin);
    EXPECT_EQ(d.DossierProgramme, bin + u'/');  // the build tree: data sits next to the program

    QDir().mkpath(base + u"prefixe/share/zelvor-numerologie"_qs);
    DossierDuProgramme(d, {u"14"_qs}, bin);
    EXPECT_EQ(d.DossierProgramme, base + u"prefixe/share/zelvor-numerologie/"_qs);
    // The working directory is nobody's business but the user's shell.
    EXPECT_EQ(QDir::currentPath(), courant);

    const QString autre = base + u"autre programme"_qs;
    QDir().mkpath(autre);
    DossierDuProgramme(d, {u"VLKR"_qs, u"\""_qs + autre + u"\""_qs}, bin);
    EXPECT_EQ(d.DossierProgramme, autre + u'/');
    // Only an existing folder, and only when no person file is named.
    DossierDuProgramme(d, {base + u"absent"_qs}, bin);
    EXPECT_EQ(d.DossierProgramme, base + u"prefixe/share/zelvor-numerologie/"_qs);
    DossierDuProgramme(d, {autre, u"/x/dupont.NUM"_qs}, bin);
    EXPECT_EQ(d.DossierProgramme, base + u"prefixe/share/zelvor-numerologie/"_qs);
    // A relative folder would depend on the working directory: not taken.
    QDir::setCurrent(base);
    DossierDuProgramme(d, {u"autre programme"_qs}, bin);
    EXPECT_EQ(d.DossierProgramme, base + u"prefixe/share/zelvor-numerologie/"_qs);
}

// "$$=" with a relative folder is read from where the program was started, whatever the
// working directory is now; the same command line gives the same folders from anywhere.
TEST_F(DossiersTest, DossierDeDonneesRelatifLuDepuisLeDossierInitial) {
    Ecrire(base + u"depart/Mes Données/un fichier.txt"_qs);
    Ecrire(base + u"ailleurs/Mes Données/un fichier.txt"_qs);
    // The same command runs from two working directories that both hold "Mes Données". Only the
    // one under depart, the starting folder, must be chosen.
    for (const QString& courant : {base + u"depart"_qs, base + u"ailleurs"_qs}) {
        ASSERT_TRUE(QDir::setCurrent(courant));
        Dossiers d;
        // A fresh record for each run, sharing the fixture's program folder.
        d.DossierProgramme = dossiers.DossierProgramme;
        ASSERT_EQ(PreparerDossiers(d, dialogues, u"$$=Mes Données/"_qs, base + u"depart"_qs,
                                   Actuelle, Creer),
                  SuiteProgramme::Continuer);
        EXPECT_EQ(d.DossierDonnees, base + u"depart/Mes Données/Zelvor Numérologie v3/"_qs);
    }
    // Without the starting folder a relative one names nothing.
    EXPECT_EQ(PreparerDossiers(dossiers, dialogues, u"$$=Mes Données/"_qs, {}, Actuelle, Creer),
              SuiteProgramme::Terminer);
    // CreerDossiers refuses a relative path and makes nothing under the working directory.
    EXPECT_FALSE(CreerDossiers(u"relatif/dossier"_qs));
    EXPECT_FALSE(QFileInfo::exists(base + u"ailleurs/relatif"_qs));
}

TEST_F(DossiersTest, FichiersTemporairesSupprimesALaFin) {
    dossiers.DossierLocal = base + u"local/"_qs;
    // Only regular files ending in .tmp, in any case, are removed. Temp.RTF, garde.txt and the
    // folder dossier.tmp stay.
    for (const char* nom : {"a.tmp", "B.TMP", "Temp.RTF", "garde.txt"}) {
        Ecrire(dossiers.DossierLocal + QString::fromLatin1(nom));
    }
    QDir().mkpath(dossiers.DossierLocal + u"dossier.tmp"_qs);
    SupprimerFichiersTemporaires(dossiers, dialogues);
    QStringList restent =
        QDir(dossiers.DossierLocal).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    restent.sort();
    EXPECT_EQ(restent, (QStringList{u"Temp.RTF"_qs, u"dossier.tmp"_qs, u"garde.txt"_qs}));
    EXPECT_TRUE(dialogues.affiches.empty());

    // No local folder: the working directory is never cleaned instead.
    Ecrire(base + u"courant/x.tmp"_qs);
    QDir::setCurrent(base + u"courant"_qs);
    dossiers.DossierLocal.clear();
    SupprimerFichiersTemporaires(dossiers, dialogues);
    EXPECT_TRUE(QFileInfo::exists(base + u"courant/x.tmp"_qs));

    // The local folder could not be made (a cache folder under /proc): the program's folder,
    // which the user may have named on the command line, stands in for it, and the user's own
    // work files there are left alone.
    const QString nomme = base + u"nomme/"_qs;
    Ecrire(nomme + u"rapport.tmp"_qs);
    Dossiers repli;
    DossierDuProgramme(repli, {nomme}, base + u"programme"_qs);
    ASSERT_EQ(repli.DossierProgramme, nomme);
    const auto source = [&](int numero) -> QString {
        return numero == DossierDonneesLocales ? u"/proc/x/"_qs : base + u"autre/"_qs;
    };
    ASSERT_EQ(PreparerDossiers(repli, dialogues, QString(), {}, Actuelle, Creer, source),
              SuiteProgramme::Continuer);
    // The local folder is now the named program folder, and its .tmp file must survive the
    // cleaning below.
    ASSERT_EQ(repli.DossierLocal, nomme);
    SupprimerFichiersTemporaires(repli, dialogues);
    EXPECT_TRUE(QFileInfo::exists(nomme + u"rapport.tmp"_qs));

    // A local folder that cannot be listed is reported.
    Ecrire(base + u"pas-un-dossier"_qs);
    dossiers.DossierLocal = base + u"pas-un-dossier/"_qs;
    SupprimerFichiersTemporaires(dossiers, dialogues);
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_TRUE(dialogues.affiches[0].texte.contains(u"ne peuvent pas être listés"_qs));
}

TEST_F(DossiersTest, ProgrammesExternesTrouvesDansLeChemin) {
    // soffice lacks the execute bit. PATH puts "." and the relative entry courant before the
    // absolute folders, and xdg-open exists only in the working directory.
    const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    Ecrire(base + u"bin1/soffice"_qs, "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner);
    Ecrire(base + u"bin2/libreoffice"_qs, "#!/bin/sh\n", executable);
    Ecrire(base + u"bin2/evince"_qs, "#!/bin/sh\n", executable);
    Ecrire(base + u"courant/xdg-open"_qs, "#!/bin/sh\n", executable);
    QDir::setCurrent(base + u"courant"_qs);
    Definir("PATH", u".:courant:"_qs + base + u"bin1:"_qs + base + u"bin2"_qs);

    TrouverProgrammesExternes(dossiers);
    EXPECT_EQ(dossiers.CheminWord, base + u"bin2/libreoffice"_qs);  // soffice is not executable
    // No program is found for this entry, so it stays empty.
    EXPECT_EQ(dossiers.CheminWordPad, QString());
    EXPECT_EQ(dossiers.CheminAcrobat, base + u"bin2/evince"_qs);  // "." is never searched
    // A name carrying a path part is not searched at all. A name with blanks around it is trimmed
    // and found through PATH.
    EXPECT_EQ(CheminAppli(u"../bin2/evince"_qs, dossiers), QString());
    EXPECT_EQ(CheminAppli(u" evince "_qs, dossiers), base + u"bin2/evince"_qs);
}

TEST(ProgrammesExternes, DeveloppeVariables) {
    // Only the exact spellings %ProgramFiles%, %PROGRAMFILES%, %SystemRoot% and %SYSTEMROOT% are
    // replaced, by DossierProgrammes and DossierWindows, each time they occur. The backslash after
    // the variable goes with it, since those folders already end in a separator. Other spellings,
    // or a variable not followed by a backslash, stay as they are.
    Dossiers d;
    d.DossierProgrammes = u"/opt/"_qs;
    d.DossierWindows = u"/usr/"_qs;
    const struct {
        QString texte, attendu;
    } cas[] = {
        {u"%ProgramFiles%\\Windows NT\\Accessories\\WORDPAD.EXE"_qs,
         u"/opt/Windows NT\\Accessories\\WORDPAD.EXE"_qs},
        {u"%programfiles%\\x.exe"_qs, u"%programfiles%\\x.exe"_qs},
        {u"%PROGRAMFILES%\\a;%SystemRoot%\\b;%SYSTEMROOT%\\c"_qs, u"/opt/a;/usr/b;/usr/c"_qs},
        {u"%ProgramFiles%x"_qs, u"%ProgramFiles%x"_qs},
        {u"/usr/bin/abiword"_qs, u"/usr/bin/abiword"_qs},
    };
    for (const auto& c : cas) EXPECT_EQ(DeveloppeVariables(c.texte, d), c.attendu);
}

}  // namespace
}  // namespace zel
