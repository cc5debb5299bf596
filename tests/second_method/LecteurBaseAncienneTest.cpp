// The old database is read by a program of its own: whatever that program does (dies, stops
// half-way, never ends, is missing, comes from another version), the import gets one French
// reason and no rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/zelbaseancienne/LectureMdb.h"
#include "second_method/fichiers/BaseAncienne.h"
#include "second_method/fichiers/ImportAncien.h"

namespace zel {
namespace {

const QString Bases = QStringLiteral(ZEL_FIXTURES "/mdb/");
const QString Endommagee =
    u"La base « Coordonnées.mdb » est endommagée : sa lecture s'est interrompue avant la fin."_qs;

// A stand-in for the reader program: a shell script at `d`/`nom`.
QString Script(const QTemporaryDir& d, const QString& nom, const QByteArray& corps) {
    const QString chemin = d.filePath(nom);
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + corps + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return chemin;
}

QString Ecrire(const QTemporaryDir& d, const QString& nom, const QByteArray& octets) {
    QFile f(d.filePath(nom));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    return f.fileName();
}

// Installed, the workbench is in /usr/bin and the reader in the helpers' folder beside it; in
// the build tree both are in bin/. A file that cannot run is no reader.
TEST(LecteurBaseAncienne, TrouveACoteOuDansLeDossierDesAides) {
    QTemporaryDir d;
    const QString bin = d.filePath(u"usr/bin"_qs);
    const QString aides = QDir::cleanPath(bin + u'/' + QStringLiteral(ZEL_DOSSIER_AIDES_RELATIF));
    QDir().mkpath(bin);
    QDir().mkpath(aides);
    EXPECT_TRUE(ProgrammeLecteurBaseAncienne(bin).isEmpty());
    const QString installe =
        Script(d, QDir(d.path()).relativeFilePath(aides) + u"/zelbaseancienne"_qs, "exit 0");
    EXPECT_EQ(ProgrammeLecteurBaseAncienne(bin), installe);
    const QString voisin = Script(d, u"usr/bin/zelbaseancienne"_qs, "exit 0");
    EXPECT_EQ(ProgrammeLecteurBaseAncienne(bin), voisin);
    QFile::setPermissions(voisin, QFile::ReadOwner);
    QFile::setPermissions(installe, QFile::ReadOwner);
    EXPECT_TRUE(ProgrammeLecteurBaseAncienne(bin).isEmpty());
    EXPECT_TRUE(ProgrammeLecteurBaseAncienne(QString()).isEmpty());

    // The running tests find the real one.
    const ExecutionLecteurBase e = LireBaseAncienne(Bases + u"nombres.mdb"_qs, {});
    EXPECT_EQ(e.issue, IssueLecteur::Lue);
    EXPECT_TRUE(e.lecture.erreur.isEmpty());
    EXPECT_EQ(e.lecture.fiches.size(), 8);
}

TEST(LecteurBaseAncienne, UnProgrammeQuiMeurtOuBafouilleDonneUneRaisonEtAucuneFiche) {
    QTemporaryDir d;
    // What the real program prints for a good base, used whole and cut short below.
    const ExecutionLecteurBase vraie = LireBaseAncienne(Bases + u"nombres.mdb"_qs, {});
    ASSERT_EQ(vraie.issue, IssueLecteur::Lue);
    ASSERT_EQ(vraie.lecture.fiches.size(), 8);
    const QByteArray bonne = EncoderLectureBase(vraie.lecture);
    const QByteArray entiere = Ecrire(d, u"entiere.bin"_qs, bonne).toUtf8();
    const QByteArray moitie = Ecrire(d, u"moitie.bin"_qs, bonne.left(bonne.size() / 2)).toUtf8();
    QByteArray autre = bonne;
    autre[5] = '\x02';  // the format's version
    const QByteArray autreVersion = Ecrire(d, u"autre.bin"_qs, autre).toUtf8();

    const QString tropLongue =
        u"La lecture de la base « Coordonnées.mdb » ne s'est pas terminée au bout de 1 seconde : "
        u"la base est sans doute endommagée."_qs;
    const QString arretee =
        u"La lecture de la base « Coordonnées.mdb » a été arrêtée à votre demande."_qs;
    const QString autreProgramme =
        u"Le programme « zelbaseancienne » ne correspond pas à cette version du logiciel : "
        u"réinstallez le logiciel."_qs;
    struct Cas {
        const char* quoi;
        QByteArray script;
        int delaiMs;
        bool arreter;
        IssueLecteur issue;
        QString message;
    };
    const Cas cas[] = {
        {"tué par un signal", "kill -SEGV $$", 60'000, false, IssueLecteur::Interrompue,
         Endommagee},
        {"sorti en erreur sans rien écrire", "echo 'ERROR: AddressSanitizer' >&2; exit 1", 60'000,
         false, IssueLecteur::Interrompue, Endommagee},
        {"lecture entière puis sortie en erreur", "cat '" + entiere + "'; exit 23", 60'000, false,
         IssueLecteur::Interrompue, Endommagee},
        {"sortie à moitié écrite", "cat '" + moitie + "'", 60'000, false, IssueLecteur::Interrompue,
         Endommagee},
        {"sortie étrangère", "echo 'Table Coordonnées'", 60'000, false, IssueLecteur::Interrompue,
         Endommagee},
        {"rien écrit, sortie normale", "exit 0", 60'000, false, IssueLecteur::Interrompue,
         Endommagee},
        {"programme d'une autre version", "cat '" + autreVersion + "'", 60'000, false,
         IssueLecteur::AutreVersion, autreProgramme},
        {"ne finit pas", "exec sleep 30", 1000, false, IssueLecteur::TropLongue, tropLongue},
        {"arrêté par l'utilisateur", "exec sleep 30", 60'000, true, IssueLecteur::Abandonnee,
         arretee},
    };
    for (const Cas& c : cas) {
        OptionsLecteurBase options;
        options.delaiMs = c.delaiMs;
        int questions = 0;
        if (c.arreter) options.continuer = [&] { return ++questions < 3; };
        const ExecutionLecteurBase e = ExecuterLecteurBase(
            Script(d, u"lecteur"_qs, c.script), d.filePath(u"Coordonnées.mdb"_qs), options);
        EXPECT_EQ(e.issue, c.issue) << c.quoi;
        EXPECT_EQ(e.lecture.erreur, c.message) << c.quoi;
        EXPECT_TRUE(e.lecture.fiches.isEmpty()) << c.quoi;
        if (c.arreter) {
            EXPECT_EQ(questions, 3) << c.quoi;
        }
    }

    // The real output, from a stand-in, is taken as it is.
    const ExecutionLecteurBase copie = ExecuterLecteurBase(
        Script(d, u"lecteur"_qs, "cat '" + entiere + "'"), d.filePath(u"Coordonnées.mdb"_qs));
    EXPECT_EQ(copie.issue, IssueLecteur::Lue);
    EXPECT_EQ(copie.lecture.fiches.size(), 8);

    // Missing, or there but not a program.
    const QString texte = Ecrire(d, u"texte"_qs, {});
    for (const QString& programme : {d.filePath(u"absent"_qs), texte}) {
        const ExecutionLecteurBase e = ExecuterLecteurBase(programme, Bases + u"nombres.mdb"_qs);
        EXPECT_EQ(e.issue, IssueLecteur::NonLance);
        EXPECT_EQ(e.lecture.erreur,
                  u"Le programme « zelbaseancienne », qui lit les bases de l'ancienne version, "
                  u"n'a pas pu être lancé : réinstallez le logiciel."_qs);
    }
}

// The program's notes go nowhere unless asked for; its own reasons come through as they are.
TEST(LecteurBaseAncienne, NotesGardeesSurDemandeEtRaisonsTransmises) {
    QTemporaryDir d;
    const QString bavard = Script(d, u"lecteur"_qs, "echo 'note de libmdb' >&2; exit 3");
    EXPECT_TRUE(ExecuterLecteurBase(bavard, Bases + u"nombres.mdb"_qs).sortieErreur.isEmpty());
    OptionsLecteurBase garder;
    garder.garderSortieErreur = true;
    EXPECT_EQ(ExecuterLecteurBase(bavard, Bases + u"nombres.mdb"_qs, garder).sortieErreur,
              "note de libmdb\n");

    const ExecutionLecteurBase e = LireBaseAncienne(Bases + u"sans-table.mdb"_qs, {});
    EXPECT_EQ(e.issue, IssueLecteur::Lue);
    EXPECT_EQ(e.lecture.erreur,
              u"La table « Coordonnées » est absente de la base « sans-table.mdb »."_qs);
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
    EXPECT_FALSE(LectureDAutreVersion(octets));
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

// A damaged base can make libmdb return rows without end: the reader stops at a size no base
// of the older edition reaches.
TEST(LecteurBaseAncienne, LectureBorneeEnFichesEtEnCaracteres) {
    const QString base = Bases + u"nombres.mdb"_qs;
    const QString tropGrande =
        u"La base « nombres.mdb » est bien plus grande qu'une base de l'ancienne version : elle "
        u"est sans doute endommagée."_qs;
    EXPECT_EQ(LireBaseMdb(base).fiches.size(), 8);
    EXPECT_EQ(LireBaseMdb(base, {.fiches = 8}).fiches.size(), 8);
    for (const LimitesLecture limites :
         {LimitesLecture{.fiches = 7}, LimitesLecture{.caracteres = 20}}) {
        const LectureBaseAncienne l = LireBaseMdb(base, limites);
        EXPECT_EQ(l.erreur, tropGrande);
        EXPECT_TRUE(l.fiches.isEmpty());
    }
}

// A base on which libmdb itself reads past its buffers (its catalogue is damaged). This test
// and the reader are built alike: with the memory checker, the reader always dies on it;
// without, it may read garbage or die. Either way the import gets rows or a reason, never both.
TEST(LecteurBaseAncienne, BaseQuiFaitDeraillerLibmdb) {
    QTemporaryDir d;
    ASSERT_TRUE(
        QFile::copy(Bases + u"catalogue-endommage.mdb"_qs, d.filePath(u"Coordonnées.mdb"_qs)));
    const ExecutionLecteurBase e = LireBaseAncienne(d.filePath(u"Coordonnées.mdb"_qs), {});
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(e.issue, IssueLecteur::Interrompue);
    EXPECT_EQ(e.lecture.erreur, Endommagee);
#endif
    EXPECT_TRUE(e.lecture.erreur.isEmpty() || e.lecture.fiches.isEmpty());
}

}  // namespace
}  // namespace zel
