// The copy of the person files between the data folder and a backup folder, and the folder
// rules of the chooser that need no window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include "persons/Contexte.h"
#include "persons/Sauvegarde.h"
#include "support/DialoguesScriptes.h"
#include "support/VolumesTest.h"

namespace zel {
namespace {

// Returns the marker "<absent>" when the file cannot be opened, so a missing file never compares
// equal to an empty one.
QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// ASSERT_TRUE inside a helper returns only from the helper, so a failed open marks the test as
// failed but the caller goes on.
void Ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(contenu);
}

// Each test gets its own temporary folder holding a data folder and a backup folder, plus a
// context whose dialogs are scripted and recorded.
class CopieSauvegarde : public ::testing::Test {
  protected:
    void SetUp() override {
        source = tmp.path() + u"/donnees/"_qs;
        destination = tmp.path() + u"/sauvegarde/"_qs;
        QDir().mkpath(source);
        QDir().mkpath(destination);
    }
    // Lists files, folders, hidden and system entries sorted by name, so an expected list shows
    // everything the copy left behind, except the dot entries.
    QStringList Fichiers(const QString& dossier) const {
        return QDir(dossier).entryList(
            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDir::Name);
    }

    QTemporaryDir tmp;
    DialoguesScriptes dialogues;
    // ctx is declared after dialogues, so it is constructed after the object it is given.
    Contexte ctx{dialogues};
    QString source, destination;
};

TEST_F(CopieSauvegarde, PersonnesEtPreferencesRemplacentSansDoubler) {
    Ecrire(source + u"a.num"_qs, "nouveau a");
    Ecrire(source + u"B.NUM"_qs, "nouveau b");
    Ecrire(source + u"Perso1.Dat"_qs, "preferences");
    Ecrire(source + u"Dernier.Num"_qs, "instantane");
    Ecrire(source + u"notes.txt"_qs, "autre");
    Ecrire(source + u".cache.num"_qs, "cache");
    Ecrire(destination + u"A.num"_qs, "ancien a");

    // Counts the calls of the callback handed to the copy. With no failure it stays at zero; the
    // failing test below sees exactly one call.
    int avantErreur = 0;
    const ResultatCopie r =
        CopierFichiersPersonnes(ctx, source, destination, [&] { ++avantErreur; });
    // The four copies are a.num, B.NUM, Perso1.Dat and .cache.num.
    EXPECT_EQ(r.copies, 4);
    EXPECT_FALSE(r.erreur);
    EXPECT_TRUE(r.nonCopies.isEmpty());
    EXPECT_EQ(avantErreur, 0);
    EXPECT_TRUE(dialogues.affiches.empty());
    // The old backup of "a.num" under another case is replaced, not doubled; a person file
    // with a hidden name is a person too; the snapshot and the other files stay behind.
    EXPECT_EQ(Fichiers(destination),
              (QStringList{u".cache.num"_qs, u"A.num"_qs, u"B.NUM"_qs, u"Perso1.Dat"_qs}));
    EXPECT_EQ(Lire(destination + u"A.num"_qs), "nouveau a");
    // The copy carries over the modification time of the source file.
    EXPECT_EQ(QFileInfo(destination + u"B.NUM"_qs).lastModified(),
              QFileInfo(source + u"B.NUM"_qs).lastModified());
}

// A limit of 2 is passed as the last argument. A message states the limit, only the first two
// person files in name order are copied, and the preference file still goes along, which makes
// three copies.
TEST_F(CopieSauvegarde, TropDeFichiersLesPremiersSontCopies) {
    for (const char* nom : {"c.num", "a.num", "b.num"})
        Ecrire(source + QString::fromLatin1(nom), nom);
    Ecrire(source + u"perso1.dat"_qs, "preferences");
    const ResultatCopie r = CopierFichiersPersonnes(ctx, source, destination, {}, 2);
    EXPECT_EQ(dialogues.messages(), QStringList{u"Nombre de fichiers trop important. Max = 2"_qs});
    EXPECT_EQ(r.copies, 3);
    EXPECT_EQ(Fichiers(destination), (QStringList{u"a.num"_qs, u"b.num"_qs, u"perso1.dat"_qs}));
}

// A folder named b.num in the destination makes that single copy fail. a.num is counted before the
// failure; c.num is still written after it but no longer counted. The callback runs once, and one
// dialog names the file and the reason.
TEST_F(CopieSauvegarde, UneErreurEstSignaleeEtArreteLeCompte) {
    for (const char* nom : {"a.num", "b.num", "c.num"})
        Ecrire(source + QString::fromLatin1(nom), nom);
    QDir().mkpath(destination + u"b.num"_qs);  // a folder stands in the way of b.num
    int avantErreur = 0;
    const ResultatCopie r =
        CopierFichiersPersonnes(ctx, source, destination, [&] { ++avantErreur; });
    EXPECT_TRUE(r.erreur);
    EXPECT_EQ(r.copies, 1);  // c.num is copied, but no longer counted
    EXPECT_EQ(avantErreur, 1);
    EXPECT_EQ(Lire(destination + u"c.num"_qs), "c.num");
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    // The title adds the failing file's name after the fixed heading; the text gives the source
    // path, the destination and the reason.
    EXPECT_EQ(dialogues.affiches[0].titre,
              u"Fichiers '.NUM' (+ Fichier de préférences) : b.num"_qs);
    EXPECT_EQ(dialogues.affiches[0].texte, u"Le fichier "_qs + source +
                                               u"b.num n'a pas pu être copié vers "_qs +
                                               destination + u" : un dossier porte ce nom."_qs);
}

// A missing source folder counts as one error. Its title ends with *.num because no single file
// failed.
TEST_F(CopieSauvegarde, DossierSourceAbsent) {
    const QString absent = tmp.path() + u"/absent/"_qs;
    const ResultatCopie r = CopierFichiersPersonnes(ctx, absent, destination);
    EXPECT_TRUE(r.erreur);
    ASSERT_EQ(dialogues.affiches.size(), 1u);
    EXPECT_EQ(dialogues.affiches[0].titre,
              u"Fichiers '.NUM' (+ Fichier de préférences) : *.num"_qs);
    EXPECT_EQ(dialogues.affiches[0].texte,
              u"Le dossier "_qs + absent + u" ne peut pas être lu : le dossier n'existe pas."_qs);
}

// On a disk that is full, the copy fails and the old backup of the file stays whole.
TEST_F(CopieSauvegarde, DisquePleinGardeLAncienneSauvegarde) {
    // Needs the right to mount a small temporary volume; without it the test is skipped rather
    // than failed.
    test::VolumeTemporaire volume(64 * 1024);
    if (!volume.ok()) GTEST_SKIP() << "pas le droit de monter un volume de test";
    Ecrire(volume.chemin(u"Dupont.num"_qs), "ancienne sauvegarde");
    // The old backup is written before the volume is filled, so the file exists but no room is
    // left for the new bytes.
    volume.Remplir();
    Ecrire(source + u"Dupont.num"_qs, QByteArray(374, 'D'));
    const ResultatCopie r = CopierFichiersPersonnes(ctx, source, volume.chemin());
    EXPECT_TRUE(r.erreur);
    EXPECT_EQ(r.copies, 0);
    // A failed copy must leave the old backup byte for byte, so the copy may not empty the target
    // before the new bytes fit.
    EXPECT_EQ(Lire(volume.chemin(u"Dupont.num"_qs)), "ancienne sauvegarde");
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].endsWith(u" : le disque est plein."_qs))
        << dialogues.messages()[0].toStdString();
}

// The count comes before the words; the prompt is chosen by mode; the folder messages set the path
// between pairs of CR LF.
TEST(TextesSauvegarde, Messages) {
    EXPECT_EQ(MessageFichiersCopies(12), u"12 fichiers copiés"_qs);
    EXPECT_EQ(InviteDossier(ModeRestaurer), u"Sélectionnez le lecteur et le dossier d'origine."_qs);
    EXPECT_EQ(InviteDossier(ModeSauvegarder),
              u"Sélectionnez le lecteur et le dossier de destination."_qs);
    EXPECT_EQ(MessageCreerDossier(u"/media/cle/Sauvegarde/"_qs),
              u"Le dossier de destination :\r\n\r\n/media/cle/Sauvegarde/\r\n\r\nn'existe pas. "
              u"Voulez-vous le créer ?"_qs);
    EXPECT_EQ(MessageDossierIncorrect(u"C:"_qs),
              u"Le dossier spécifié:\r\n\r\nC:\r\n\r\nest incorrect, incomplet ou protégé en "
              u"écriture. Veuillez entrer un chemin complet, comprenant le lecteur. Par exemple: "
              u"'C:\\APPS'."_qs);
}

// A folder counts as inside the program folder when it is that folder or lies below it. This holds
// after case folding, backslash conversion, resolving "..", and following links, even if the
// folder does not exist yet. A sibling whose name only starts the same way does not count.
TEST(TextesSauvegarde, DossierDuProgramme) {
    QTemporaryDir tmp;
    const QString programme = tmp.path() + u"/Programme/"_qs;
    QDir().mkpath(programme + u"Sous"_qs);
    // The link gives a second path to Sous, so the check has to resolve links to see that a path
    // through it is inside.
    QFile::link(programme + u"Sous"_qs, tmp.path() + u"/lien"_qs);
    struct Cas {
        QString dossier;
        bool dedans;
    };
    const Cas cas[] = {
        {programme, true},
        {tmp.path() + u"/PROGRAMME"_qs, true},
        {tmp.path() + u"/programme/Nouveau/Encore/"_qs, true},
        {tmp.path() + u"\\Programme\\Sous\\"_qs, true},
        {tmp.path() + u"/Autre/../Programme/x/"_qs, true},
        {tmp.path() + u"/lien/Nouveau/"_qs, true},  // through a link
        {tmp.path() + u"/Programme2/"_qs, false},
        {tmp.path() + u"/"_qs, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DansDossierProgramme(c.dossier, programme), c.dedans) << c.dossier.toStdString();
}

// AnalyserDossier refuses drive-letter forms, relative names, empty text and an existing file. An
// absolute path is kept for checking once surrounding quotes and trailing spaces are removed,
// backslashes become slashes, "." and ".." are resolved and one trailing slash is ensured. A
// double-slash share keeps its two leading slashes.
TEST(TextesSauvegarde, DossierTape) {
    QTemporaryDir tmp;
    const QString fichier = tmp.path() + u"/fichier.num"_qs;
    Ecrire(fichier, "x");
    using A = AnalyseDossier;
    struct Cas {
        QString texte;
        A::Issue issue;
        QString dossier;
    };
    const Cas cas[] = {
        {u"C:"_qs, A::Refuse, {}},
        {u"C:\\APPS"_qs, A::Refuse, {}},
        {u"Sauvegarde"_qs, A::Refuse, {}},
        {u""_qs, A::Refuse, {}},
        {fichier, A::Refuse, {}},
        {fichier + u'/', A::Refuse, {}},
        {u"\"/media/cle/Sauvegarde\""_qs, A::AVerifier, u"/media/cle/Sauvegarde/"_qs},
        {u"/a/./b/../c  "_qs, A::AVerifier, u"/a/c/"_qs},
        {u"\\a\\b\\"_qs, A::AVerifier, u"/a/b/"_qs},
        {u"//serveur/partage"_qs, A::AVerifier, u"//serveur/partage/"_qs},
        {u"/"_qs, A::AVerifier, u"/"_qs},
    };
    for (const Cas& c : cas) {
        const AnalyseDossier a = AnalyserDossier(c.texte);
        EXPECT_EQ(a.issue, c.issue) << c.texte.toStdString();
        EXPECT_EQ(a.dossier, c.dossier) << c.texte.toStdString();
    }
}

// A drive letter, a double-slash share or an absolute path yields a root; a relative name is
// refused. For a share the root is its first two parts; for a local path it is the root of the
// volume holding it, even when the path does not exist yet. LireRacine gives empty text for a
// readable root and a French reason otherwise.
TEST(TextesSauvegarde, RacinesEtLecture) {
    QTemporaryDir tmp;
    const QString volume = QStorageInfo(tmp.path()).rootPath();
    struct Cas {
        QString chemin;
        bool ok;
        QString racine;
        QString lecture;  // LireRacine of that root
    };
    const QString aucun = u"Aucun volume de cet ordinateur ne porte ce nom."_qs;
    const Cas cas[] = {
        {u"A:\\"_qs, true, u"A:\\"_qs, aucun},
        {u"c:\\Apps\\x"_qs, true, u"c:\\"_qs, aucun},
        {u"//Serveur/Partage/dossier"_qs, true, u"//Serveur/Partage/"_qs,
         u"Le dossier n'existe pas."_qs},
        {tmp.path() + u"/a/creer/"_qs, true, volume, {}},
        {u"Sauvegarde"_qs, false, {}, {}},
    };
    for (const Cas& c : cas) {
        const Racine r = RacineVolume(c.chemin);
        EXPECT_EQ(r.ok, c.ok) << c.chemin.toStdString();
        EXPECT_EQ(r.racine, c.racine) << c.chemin.toStdString();
        if (r.ok) {
            EXPECT_EQ(LireRacine(r.racine), c.lecture) << c.chemin.toStdString();
        }
    }
}

// The cases fix the choice. With two mounted media volumes the later one in the list wins, and
// with one such volume that one is used. With only /home beside / a fixed subfolder of the
// documents folder is used, and with neither the result is empty.
TEST(TextesSauvegarde, DossierParDefaut) {
    struct Cas {
        QStringList volumes;
        QString documents, attendu;
    };
    const Cas cas[] = {
        {{u"/"_qs, u"/run/media/luc/CLE"_qs, u"/media/luc/DISQUE"_qs},
         u"/home/luc/Documents"_qs,
         u"/media/luc/DISQUE/"_qs},
        {{u"/"_qs, u"/run/media/luc/CLE"_qs}, u"/home/luc/Documents"_qs, u"/run/media/luc/CLE/"_qs},
        {{u"/"_qs, u"/home"_qs},
         u"/home/luc/Documents/"_qs,
         u"/home/luc/Documents/Sauvegarde Numérologie/"_qs},
        {{u"/"_qs}, {}, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DossierSauvegardeParDefaut(c.volumes, c.documents), c.attendu);
}

}  // namespace
}  // namespace zel
