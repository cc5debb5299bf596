// The old database is read by a program of its own: whatever that program does (dies, stops
// half-way, never ends, is missing), the import gets one French reason and no rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "second_method/fichiers/BaseAncienne.h"
#include "second_method/fichiers/ImportAncien.h"

namespace zel {
namespace {

const QString Bases = QStringLiteral(ZEL_FIXTURES "/mdb/");
const QString Endommagee =
    u"La base « Coordonnées.mdb » est endommagée : sa lecture s'est interrompue avant la fin."_qs;

// A stand-in for the reader program: a shell script in `d`.
QString Script(const QTemporaryDir& d, const QString& nom, const QByteArray& corps) {
    const QString chemin = d.filePath(nom);
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + corps + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return chemin;
}

TEST(LecteurBaseAncienne, LeVraiProgrammeEstTrouveEtLitLaBase) {
    const QString programme = ProgrammeLecteurBaseAncienne();
    ASSERT_FALSE(programme.isEmpty());
    const ExecutionLecteurBase e = ExecuterLecteurBase(programme, Bases + u"nombres.mdb"_qs);
    EXPECT_FALSE(e.interrompu);
    EXPECT_TRUE(e.lecture.erreur.isEmpty());
    EXPECT_EQ(e.lecture.fiches.size(), 8);
}

// Installed, the workbench is in /usr/bin and the reader in /usr/libexec/zelvor-numerologie;
// in the build tree both are in bin/. A file that cannot run is no reader.
TEST(LecteurBaseAncienne, TrouveACoteOuDansLeDossierDesAides) {
    QTemporaryDir d;
    QDir(d.path()).mkpath(u"usr/bin"_qs);
    QDir(d.path()).mkpath(u"usr/libexec/zelvor-numerologie"_qs);
    const QString bin = d.filePath(u"usr/bin"_qs);
    EXPECT_TRUE(ProgrammeLecteurBaseAncienne(bin).isEmpty());
    const QString installe =
        Script(d, u"usr/libexec/zelvor-numerologie/zelbaseancienne"_qs, "exit 0");
    EXPECT_EQ(ProgrammeLecteurBaseAncienne(bin), installe);
    const QString voisin = Script(d, u"usr/bin/zelbaseancienne"_qs, "exit 0");
    EXPECT_EQ(ProgrammeLecteurBaseAncienne(bin), voisin);
    QFile::setPermissions(voisin, QFile::ReadOwner);
    QFile::setPermissions(installe, QFile::ReadOwner);
    EXPECT_TRUE(ProgrammeLecteurBaseAncienne(bin).isEmpty());
    EXPECT_TRUE(ProgrammeLecteurBaseAncienne(QString()).isEmpty());
}

TEST(LecteurBaseAncienne, UnProgrammeQuiMeurtOuBafouilleDonneUneRaisonEtAucuneFiche) {
    QTemporaryDir d;
    // What the real program prints for a good base, cut short below.
    QByteArray bonne = EncoderLectureBase(
        ExecuterLecteurBase(ProgrammeLecteurBaseAncienne(), Bases + u"nombres.mdb"_qs).lecture);
    QFile moitie(d.filePath(u"moitie.bin"_qs));
    ASSERT_TRUE(moitie.open(QIODevice::WriteOnly));
    moitie.write(bonne.left(bonne.size() / 2));
    moitie.close();

    struct Cas {
        const char* quoi;
        QByteArray script;
        QString message;
    };
    const Cas cas[] = {
        {"tué par un signal", "kill -SEGV $$", Endommagee},
        {"sorti en erreur sans rien écrire", "echo 'ERROR: AddressSanitizer' >&2; exit 1",
         Endommagee},
        {"sortie à moitié écrite", "cat '" + moitie.fileName().toUtf8() + "'", Endommagee},
        {"sortie étrangère", "echo 'Table Coordonnées'", Endommagee},
        {"rien écrit, sortie normale", "exit 0", Endommagee},
        {"ne finit pas", "exec sleep 30",
         u"La lecture de la base « Coordonnées.mdb » ne s'est pas terminée au bout de 1 seconde : "
         u"la base est sans doute endommagée."_qs},
    };
    for (const Cas& c : cas) {
        const QString programme = Script(d, u"lecteur"_qs, c.script);
        const ExecutionLecteurBase e =
            ExecuterLecteurBase(programme, d.filePath(u"Coordonnées.mdb"_qs), 1000);
        EXPECT_TRUE(e.interrompu) << c.quoi;
        EXPECT_EQ(e.lecture.erreur, c.message) << c.quoi;
        EXPECT_TRUE(e.lecture.fiches.isEmpty()) << c.quoi;
    }
    // Missing, or there but not a program.
    QFile texte(d.filePath(u"texte"_qs));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.close();
    for (const QString& programme : {d.filePath(u"absent"_qs), texte.fileName()}) {
        const ExecutionLecteurBase e = ExecuterLecteurBase(programme, Bases + u"nombres.mdb"_qs);
        EXPECT_TRUE(e.lecture.erreur.startsWith(u"Le programme « zelbaseancienne »"_qs))
            << e.lecture.erreur.toStdString();
        EXPECT_TRUE(e.lecture.fiches.isEmpty());
    }
}

TEST(LecteurBaseAncienne, RaisonDuProgrammeTransmiseTelleQuelle) {
    const ExecutionLecteurBase e =
        ExecuterLecteurBase(ProgrammeLecteurBaseAncienne(), Bases + u"sans-table.mdb"_qs);
    EXPECT_FALSE(e.interrompu);
    EXPECT_EQ(e.lecture.erreur,
              u"La table « Coordonnées » est absente de la base « sans-table.mdb »."_qs);
}

TEST(LecteurBaseAncienne, EchangeLuEnEntierOuRefuse) {
    LectureBaseAncienne l;
    FicheAncienne f;
    f.nom = u"Lefèvre"_qs;
    f.prenoms[4] = u"Zoé"_qs;
    f.annee = u"1984"_qs;
    l.fiches = {f, FicheAncienne{}};
    const QByteArray octets = EncoderLectureBase(l);
    const auto relue = DecoderLectureBase(octets);
    ASSERT_TRUE(relue);
    ASSERT_EQ(relue->fiches.size(), 2);
    EXPECT_EQ(relue->fiches[0].nom, f.nom);
    EXPECT_EQ(relue->fiches[0].prenoms[4], f.prenoms[4]);
    EXPECT_EQ(relue->fiches[0].annee, f.annee);
    EXPECT_TRUE(relue->fiches[1].nom.isEmpty());
    // Every shorter output, one byte more, and a count the bytes cannot hold are refused.
    for (qsizetype n = 0; n < octets.size(); ++n)
        EXPECT_FALSE(DecoderLectureBase(octets.left(n))) << n;
    EXPECT_FALSE(DecoderLectureBase(octets + '\0'));
    QByteArray enorme = octets;
    enorme[10] = '\x7f';  // the row count's first byte, after signature, version and null error
    EXPECT_FALSE(DecoderLectureBase(enorme));
    // An error comes without rows.
    l.erreur = u"illisible"_qs;
    EXPECT_FALSE(DecoderLectureBase(EncoderLectureBase(l)));
}

// A base on which libmdb itself reads past its buffers (its catalogue is damaged). Built with
// the memory checker, the reader always dies on it; without, it may read garbage or die: the
// import gives rows or a reason, never both, and writes no file on a reason.
TEST(LecteurBaseAncienne, BaseQuiFaitDeraillerLibmdb) {
    QTemporaryDir d;
    ASSERT_TRUE(
        QFile::copy(Bases + u"catalogue-endommage.mdb"_qs, d.filePath(u"Coordonnées.mdb"_qs)));
    const LectureBaseAncienne l = LireBaseAncienne(d.filePath(u"Coordonnées.mdb"_qs));
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(l.erreur, Endommagee);
#endif
    if (!l.erreur.isEmpty()) {
        EXPECT_TRUE(l.fiches.isEmpty());
    }
}

}  // namespace
}  // namespace zel
