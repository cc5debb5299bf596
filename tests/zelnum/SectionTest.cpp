// The "section" and "chiffrer" commands, run as a script would run them.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/VolumesTest.h"

namespace {

struct Sortie {
    int statut = -1;
    QString sortie, erreurs;
};

Sortie Lancer(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(ZEL_BIN "/zelnum"), arguments);
    Sortie s;
    if (!p.waitForFinished(30000)) return s;
    s.statut = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.sortie = QString::fromUtf8(p.readAllStandardOutput());
    s.erreurs = QString::fromUtf8(p.readAllStandardError());
    return s;
}

const QString kNumero = QStringLiteral(ZEL_FIXTURES "/sections/Numero.Rtf");

TEST(ZelnumSection, EcritLaSection) {
    Sortie s = Lancer({u"section"_qs, kNumero, u"NATAL|T1|Jean|AA||NE|né le 3"_qs});
    EXPECT_EQ(s.statut, 0) << s.erreurs.toStdString();
    EXPECT_EQ(s.sortie, u"{\\fs28\\b Etude natale de Jean}\\par\n né le 3\\par\n"_qs);

    s = Lancer({u"section"_qs, kNumero, u"END"_qs, u"--fin"_qs, u"--entete"_qs});
    EXPECT_EQ(s.statut, 0);
    EXPECT_TRUE(s.sortie.startsWith(u"{\\rtf1\\ansi"_qs));
    EXPECT_TRUE(s.sortie.endsWith(u"Au revoir.\\pard\\lang1033\\f1\\par}\n"_qs));

    // A missing section still gives its paragraph marks, and says it is missing.
    s = Lancer({u"section"_qs, kNumero, u"<CR>ABSENT"_qs});
    EXPECT_EQ(s.statut, 1);
    EXPECT_EQ(s.sortie, u"\\par\n"_qs);
    EXPECT_TRUE(s.erreurs.contains(u"« ABSENT » est absente"_qs)) << s.erreurs.toStdString();

    s = Lancer({u"section"_qs, kNumero, u"ABSENT"_qs, u"--verification"_qs});
    EXPECT_EQ(s.sortie, u"[ABSENT     ] absent ***\n\n"_qs);

    s = Lancer({u"section"_qs, QStringLiteral(ZEL_FIXTURES "/sections/Absent.Rtf"), u"INTRO"_qs});
    EXPECT_EQ(s.statut, 1);
    EXPECT_TRUE(s.sortie.isEmpty());
    EXPECT_TRUE(s.erreurs.contains(u"introuvable"_qs));

    EXPECT_EQ(Lancer({u"section"_qs, kNumero}).statut, 2);
    EXPECT_EQ(Lancer({u"section"_qs, kNumero, u"INTRO"_qs, u"--tout"_qs}).statut, 2);
}

TEST(ZelnumChiffrer, EcritUnJumeauLisible) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString clair = dossier.path() + u"/Numero.Rtf"_qs;
    ASSERT_TRUE(QFile::copy(kNumero, clair));

    const Sortie s = Lancer({u"chiffrer"_qs, clair});
    EXPECT_EQ(s.statut, 0) << s.erreurs.toStdString();
    const QString jumeau = dossier.path() + u"/Numero.Ryy"_qs;
    EXPECT_EQ(s.sortie, jumeau + u'\n');
    // The key line cut by "\line" cannot stay in a twin: it is reported.
    EXPECT_TRUE(s.erreurs.contains(u"_LIGNE\\line"_qs)) << s.erreurs.toStdString();
    ASSERT_TRUE(QFile::exists(jumeau));

    // Read through the twin alone, the sections are those of the clear file.
    const Sortie attendu = Lancer({u"section"_qs, clair, u"INTRO"_qs, u"--entete"_qs});
    ASSERT_TRUE(QFile::rename(clair, dossier.path() + u"/Ailleurs.txt"_qs));
    const Sortie lu = Lancer({u"section"_qs, clair, u"INTRO"_qs, u"--entete"_qs});
    EXPECT_EQ(lu.statut, 0);
    EXPECT_EQ(lu.sortie, attendu.sortie);

    EXPECT_EQ(Lancer({u"chiffrer"_qs, clair}).statut, 1);  // no clear file any more
    EXPECT_EQ(Lancer({u"chiffrer"_qs, dossier.path() + u"/Ailleurs.txt"_qs}).statut, 2);
    EXPECT_EQ(Lancer({u"chiffrer"_qs}).statut, 2);
}

// Relative names are those of the shell: read in the folder the command starts from.
TEST(ZelnumSection, NomRelatifLuDansLeDossierDeLaCommande) {
    QProcess p;
    p.setWorkingDirectory(QStringLiteral(ZEL_FIXTURES "/sections"));
    p.start(QStringLiteral(ZEL_BIN "/zelnum"),
            {u"section"_qs, u"motssoulignes.txt"_qs, u"nombre"_qs});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), u"Nombre 11, 22 ou 33.\n"_qs);
}

// A file that opens but cannot be read is named with the reason, in French.
TEST(ZelnumSection, LectureImpossibleExpliquee) {
    const Sortie s = Lancer({u"section"_qs, u"/proc/self/mem"_qs, u"INTRO"_qs});
    EXPECT_EQ(s.statut, 1);
    EXPECT_TRUE(s.sortie.isEmpty());
    EXPECT_EQ(s.erreurs,
              u"zelnum section : impossible de lire le fichier « /proc/self/mem » : "
              u"erreur matérielle de lecture ou d'écriture (disque retiré ?).\n"_qs);
}

// A twin that would be the source itself is refused, and the source stays whole.
TEST(ZelnumChiffrer, RefuseUnDoubleQuiEstLaSource) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString clair = dossier.path() + u"/Numero.Rtf"_qs;
    ASSERT_TRUE(QFile::copy(kNumero, clair));
    ASSERT_TRUE(QFile::link(clair, dossier.path() + u"/Numero.Ryy"_qs));
    const Sortie s = Lancer({u"chiffrer"_qs, clair});
    EXPECT_EQ(s.statut, 1);
    EXPECT_TRUE(s.sortie.isEmpty());
    EXPECT_TRUE(s.erreurs.contains(u"lui-même (le même fichier ou un lien vers lui)"_qs))
        << s.erreurs.toStdString();
    QFile a(kNumero), b(clair);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

// The real reason of a failed write, in French: a read-only volume, a full disk.
TEST(ZelnumChiffrer, RaisonDeLEchecEnFrancais) {
    {
        zel::test::VolumeTemporaire volume(256 * 1024);
        if (!volume.ok()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
        ASSERT_TRUE(QFile::copy(kNumero, volume.chemin(u"Numero.Rtf"_qs)));
        ASSERT_EQ(::mount(nullptr, QFile::encodeName(volume.chemin()).constData(), nullptr,
                          MS_REMOUNT | MS_RDONLY, nullptr),
                  0);
        const Sortie s = Lancer({u"chiffrer"_qs, volume.chemin(u"Numero.Rtf"_qs)});
        EXPECT_EQ(s.statut, 1);
        EXPECT_TRUE(s.erreurs.contains(u"Impossible d'écrire le fichier « "_qs +
                                       volume.chemin(u"Numero.Ryy"_qs) +
                                       u" » : le volume est en lecture seule."_qs))
            << s.erreurs.toStdString();
    }
    zel::test::VolumeTemporaire volume(256 * 1024);
    ASSERT_TRUE(volume.ok());
    ASSERT_TRUE(QFile::copy(kNumero, volume.chemin(u"Numero.Rtf"_qs)));
    volume.Remplir();
    const Sortie s = Lancer({u"chiffrer"_qs, volume.chemin(u"Numero.Rtf"_qs)});
    EXPECT_EQ(s.statut, 1);
    EXPECT_TRUE(s.erreurs.contains(u" : le disque est plein."_qs)) << s.erreurs.toStdString();
    EXPECT_FALSE(QFile::exists(volume.chemin(u"Numero.Ryy"_qs)));
}

}  // namespace
