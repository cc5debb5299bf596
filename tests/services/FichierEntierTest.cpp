#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "services/FichierEntier.h"
#include "services/RaisonsSysteme.h"
#include "support/VolumesTest.h"

namespace zel {
namespace {

QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
}

mode_t Mode(const QString& chemin, bool suivre = false) {
    struct stat s {};
    const QByteArray c = QFile::encodeName(chemin);
    if ((suivre ? ::stat(c.constData(), &s) : ::lstat(c.constData(), &s)) != 0) return 0;
    return s.st_mode;
}

QStringList Entrees(const QString& dossier) {
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}

// A full disk is a failure told in French, and the file written before stays as it was.
TEST(EcrireFichierEntier, DisquePleinSignale) {
    test::VolumeTemporaire volume(64 * 1024);
    if (!volume.ok()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
    const QString chemin = volume.chemin(u"Dupont.num"_qs);
    ASSERT_EQ(EcrireFichierEntier(chemin, "ancien"), QString());
    volume.Remplir();
    EXPECT_EQ(EcrireFichierEntier(chemin, QByteArray(3000, 'x')), u"le disque est plein"_qs);
    EXPECT_EQ(Contenu(chemin), QByteArray("ancien"));
    EXPECT_EQ(Entrees(volume.chemin()), (QStringList{u"Dupont.num"_qs, u"remplissage"_qs}));
}

// What stands at the path decides: a new file is the user's alone, a replaced one keeps its
// rights, a link the program did not make is replaced and what it names is left alone (or,
// for a path the user typed, the file it names is replaced), anything else is refused with
// nothing written.
TEST(EcrireFichierEntier, SelonCeQuiEstAuChemin) {
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString autre = d.filePath(u"autre"_qs);
    struct Cas {
        const char* nom;
        std::function<void(const QString&)> preparer;
        OptionsEcriture options;
        QString raison;  // empty: written
        mode_t mode;     // of what stands at the path after (type and rights)
        QByteArray autreApres;
    };
    const auto fichier = [](const QString& c, mode_t droits) {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
        f.close();
        ::chmod(QFile::encodeName(c).constData(), droits);
    };
    const Cas cas[] = {
        {"absent", [](const QString&) {}, {}, {}, S_IFREG | 0600, "autre"},
        {"absent, sortie demandée",
         [](const QString&) {},
         SortieDemandee,
         {},
         S_IFREG | 0644,
         "autre"},
        {"fichier 0640",
         [&](const QString& c) { fichier(c, 0640); },
         {},
         {},
         S_IFREG | 0640,
         "autre"},
        {"lien posé là",
         [&](const QString& c) { QFile::link(autre, c); },
         {},
         {},
         S_IFREG | 0600,
         "autre"},
        {"lien suivi",
         [&](const QString& c) { QFile::link(autre, c); },
         SortieDemandee,
         {},
         S_IFLNK | 0777,
         "nouveau"},
        {"tube",
         [](const QString& c) { ::mkfifo(QFile::encodeName(c).constData(), 0600); },
         {},
         u"ce n'est pas un fichier ordinaire"_qs,
         S_IFIFO | 0600,
         "autre"},
        {"tube derrière un lien",
         [&](const QString& c) {
             ::mkfifo(QFile::encodeName(c + u".tube"_qs).constData(), 0600);
             QFile::link(c + u".tube"_qs, c);
         },
         SortieDemandee, u"ce n'est pas un fichier ordinaire"_qs, S_IFLNK | 0777, "autre"},
        {"dossier",
         [](const QString& c) { QDir().mkdir(c); },
         {},
         RaisonSysteme(EISDIR),
         S_IFDIR | 0755,
         "autre"},
    };
    const mode_t masque = ::umask(022);
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fichier(autre, 0600);
        QFile a(autre);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("autre");
        a.close();
        const QString chemin = d.filePath(u"f"_qs + QString::number(++n));
        c.preparer(chemin);
        const QStringList avant = Entrees(d.path());
        EXPECT_EQ(EcrireFichierEntier(chemin, "nouveau", c.options), c.raison);
        EXPECT_EQ(Mode(chemin) & (S_IFMT | 07777), c.mode);
        EXPECT_EQ(Contenu(autre), c.autreApres);
        if (c.raison.isEmpty() && c.autreApres == "autre") {
            EXPECT_EQ(Contenu(chemin), "nouveau");
        }
        // Nothing left beside: no temporary file, named or not.
        QStringList attendues = avant;
        if (!attendues.contains(QFileInfo(chemin).fileName())) {
            attendues << QFileInfo(chemin).fileName();
            attendues.sort();
        }
        EXPECT_EQ(Entrees(d.path()), attendues);
    }
    ::umask(masque);
}

// The file being written has no name until it is in place: a signal that ends the program
// half-way leaves only the old file.
TEST(FichierEnCours, RienNeResteApresUnSignal) {
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString cible = d.filePath(u"page.pdf"_qs);
    ASSERT_EQ(EcrireFichierEntier(cible, "ancien"), QString());
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        FichierEnCours f(cible);
        f.Ecrire("à moitié");
        ::kill(::getpid(), SIGTERM);
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFSIGNALED(statut));
    EXPECT_EQ(Entrees(d.path()), QStringList{u"page.pdf"_qs});
    EXPECT_EQ(Contenu(cible), "ancien");

    // A writer that needs a path (the printer) writes through it.
    FichierEnCours f(cible);
    ASSERT_EQ(f.erreur(), QString());
    QFile parChemin(f.chemin());
    ASSERT_TRUE(parChemin.open(QIODevice::WriteOnly));
    parChemin.write("nouveau");
    parChemin.close();
    EXPECT_EQ(Contenu(cible), "ancien");
    ASSERT_TRUE(f.Installer());
    EXPECT_EQ(Contenu(cible), "nouveau");
    EXPECT_EQ(Entrees(d.path()), QStringList{u"page.pdf"_qs});
}

// A reader never waits on what is no file: a pipe, a device, a link it must not follow.
TEST(OuvrirEnLecture, SeulUnFichierOrdinaire) {
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString fichier = d.filePath(u"fiche.num"_qs);
    ASSERT_EQ(EcrireFichierEntier(fichier, "fiche"), QString());
    const QString tube = d.filePath(u"tube.num"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    const QString lien = d.filePath(u"lien.num"_qs);
    ASSERT_TRUE(QFile::link(fichier, lien));
    struct Cas {
        QString chemin;
        Lien lien;
        QString raison;
    } cas[] = {
        {fichier, Lien::Refuser, {}},
        {lien, Lien::Suivre, {}},
        {lien, Lien::Refuser, u"c'est un lien symbolique, qui n'est pas suivi ici"_qs},
        {tube, Lien::Suivre, u"ce n'est pas un fichier ordinaire"_qs},
        {u"/dev/zero"_qs, Lien::Suivre, u"c'est un périphérique, pas un fichier"_qs},
        {d.path(), Lien::Suivre, RaisonSysteme(EISDIR)},
        {d.filePath(u"absent"_qs), Lien::Suivre, RaisonSysteme(ENOENT)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin.toStdString());
        QFile f;
        EXPECT_EQ(OuvrirEnLecture(f, c.chemin, c.lien), c.raison);
        EXPECT_EQ(f.isOpen(), c.raison.isEmpty());
        if (f.isOpen()) {
            EXPECT_EQ(f.readAll(), "fiche");
        }
    }
}

}  // namespace
}  // namespace zel
