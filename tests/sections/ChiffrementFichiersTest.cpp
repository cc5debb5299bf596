/*
 * Checks how a clear RTF file becomes its enciphered ".Ryy" twin and how such a twin reads back.
 * LignesJumeau turns lines into twin lines. ChiffrerFichier writes one twin, ChiffrerFichiers
 * writes the twins of a list of names in a folder, and EcrireJumeau works on devices that are
 * already open. Each twin is read back through ExtraireSectionDetaillee and compared with its
 * clear file. Failures and misplaced key lines are checked through the messages a
 * DialoguesScriptes collects. A seeded QRandomGenerator is passed in each time, so every twin
 * written here can be reproduced.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "interpretation/texte/Chiffre.h"
#include "interpretation/texte/ChiffrementFichiers.h"
#include "interpretation/texte/Sections.h"
#include "support/DialoguesScriptes.h"
#include "support/VolumesTest.h"

namespace zel {
namespace {

// Ends with a slash, so a fixture name is appended to it directly.
const QString kFixtures = QStringLiteral(ZEL_FIXTURES "/sections/");

// Turns a QString into a std::string so it can be streamed into a gtest failure message.
std::string Montrer(const QString& t) {
    return t.toStdString();
}

// Seed 11 is fixed, so the same clear lines always give the same twin lines; reported messages are
// collected only when a list is given.
QStringList Jumeau(const QStringList& lignes, QStringList* messages = nullptr) {
    QRandomGenerator hasard(11);
    return LignesJumeau(lignes, hasard, [&](const QString& m) {
        if (messages) messages->append(m);
    });
}

TEST(LignesJumeau, RegionsEtLignesDeCle) {
    const QStringList clair = {
        u"{\\rtf1\\ansi"_qs,          // 0 head, in clear
        u"\\pard _DEBUT"_qs,          // 1 text before the marker, still in clear
        u"_CLE\\par"_qs,              // 2 key, then its "\par" enciphered
        u"Texte __souligne__."_qs,    // 3 body with "__"
        u"Avant.  _AUTRE"_qs,         // 4 text before a key: a line of its own
        u"_MAL\\par texte"_qs,        // 5 misplaced key: reported, left out
        u"Dernier mot _FIN\\par"_qs,  // 6 closing: text before enciphered, the rest in clear
        u"}"_qs,                      // 7
    };
    QStringList messages;
    const QStringList j = Jumeau(clair, &messages);
    // On failure the whole twin is printed, one line per row, to show where the count went off.
    ASSERT_EQ(j.size(), 12) << Montrer(j.join(u"\n"_qs));
    // Deciphers one twin line and checks its form; no '_' may remain in it, so an enciphered line
    // can never be taken for a key line.
    const auto lue = [](const QString& l, FormeLigne forme) {
        const LigneDechiffree d = DechiffrerLigne(l);
        EXPECT_EQ(d.forme, forme) << Montrer(l);
        EXPECT_FALSE(l.contains(u'_')) << Montrer(l);
        return d.texte;
    };
    // A key that text stands before is compared on that text in the clear file, so no key
    // finds it there; in the twin it keeps ending its section and no key finds it either.
    const QString introuvable = u"_"_qs + MarqueSouligne();
    EXPECT_EQ(j[0], clair[0]);
    EXPECT_EQ(j[1], u"\\pard "_qs);
    EXPECT_EQ(j[2], u"_DEBUT"_qs);
    EXPECT_EQ(j[3], u"_CLE"_qs);
    EXPECT_EQ(lue(j[4], FormeLigne::Reste), u"\\par"_qs);
    EXPECT_EQ(lue(j[5], FormeLigne::Corps), clair[3]);
    EXPECT_EQ(lue(j[6], FormeLigne::Corps), u"Avant."_qs);
    EXPECT_EQ(j[7], introuvable);
    EXPECT_EQ(lue(j[8], FormeLigne::Corps), u"Dernier mot"_qs);
    EXPECT_EQ(j[9], introuvable);
    EXPECT_EQ(j[10], u"\\par"_qs);
    EXPECT_EQ(j[11], u"}"_qs);
    // The single message holds the misplaced line, then the same line as it reads once its control
    // word and the blank after it are removed.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], u"_MAL\\par texte\n_MALtexte"_qs);
}

// Requests of many shapes: plain keys, keys with placeholder pairs and an empty value, "<CR>"
// tokens, lower-case keys, keys of nine and more characters, and keys that find no section.
QStringList TousLesCles() {
    return {u"INTRO"_qs,        u"NATAL|T1|Jean|AA||NE|le 3"_qs,
            u"NB EXP 05"_qs,    u"nb intim intro|03|1|04|2"_qs,
            u"TITRE"_qs,        u"SEP"_qs,
            u"<CR>VIDE<CR>"_qs, u"VALEUR|V1|a|V1b"_qs,
            u"ACCENTS"_qs,      u"END"_qs,
            u"ABSENT"_qs,       u"NB EXP 051"_qs,
            u"NUE"_qs,          u"nue<CR>|X|y"_qs};
}

// A twin gives, section by section, what its clear file gives; twice enciphered, two
// different twins, both readable.
TEST(ChiffrerFichier, LeJumeauDonneLesMemesSections) {
    // One index serves both rounds and both files, so cached entries must not mix the clear file
    // with its twin.
    IndexSections index;
    QRandomGenerator hasard(17);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString clair = kFixtures + u"Numero.Rtf"_qs;
    QByteArray precedent;
    // Both rounds draw from the same generator, whose state has moved on after the first twin, so
    // the second twin must differ from the first.
    for (int fois = 0; fois < 2; ++fois) {
        DialoguesScriptes dialogues;
        const QString jumeau = dossier.path() + u"/Numero.Ryy"_qs;
        // The same twin path is overwritten in the second round.
        ASSERT_TRUE(ChiffrerFichier(clair, jumeau, dialogues, hasard));
        // The key line cut by "\line" is the one reported.
        ASSERT_EQ(dialogues.messages().size(), 1);
        EXPECT_TRUE(dialogues.messages()[0].startsWith(u"_LIGNE\\line"_qs));

        QFile f(jumeau);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        // The twin still ends like an RTF document, and a word of the clear body does not appear
        // in its bytes.
        EXPECT_TRUE(octets.endsWith("}\r\n"));
        EXPECT_FALSE(octets.contains("Bienvenue"));
        EXPECT_NE(octets, precedent);
        precedent = octets;

        // Each request, with and without the head, must give the same text from the twin as from
        // the clear file, whether it is read through the index or straight from the file.
        for (const QString& cle : TousLesCles()) {
            for (const bool entete : {false, true}) {
                const ResultatSection a = ExtraireSectionDetaillee(
                    index, QString(), clair, cle, {.avecEntete = entete, .avecFin = true});
                const ResultatSection b = ExtraireSectionDetaillee(
                    index, QString(), jumeau, cle, {.avecEntete = entete, .avecFin = true});
                // The chiffre flag marks a result that came from an enciphered file.
                EXPECT_TRUE(b.chiffre);
                EXPECT_EQ(a.texte, b.texte) << Montrer(cle);
                EXPECT_EQ(ExtraireSectionDetaillee(index, QString(), jumeau, cle,
                                                   {.avecEntete = entete,
                                                    .avecFin = true,
                                                    .lecture = LectureSections::Directe})
                              .texte,
                          b.texte)
                    << Montrer(cle);
            }
        }
    }
}

// A failed open stops only this helper, because ASSERT returns from the void function.
void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

// The program folder holds Numero.Rtf at its top, Lecons.Rtf in the "Fichiers RTF" subfolder, and
// an old FICHES.RYY whose clear file is missing.
TEST(ChiffrerFichiers, DossiersNomsEtErreurs) {
    IndexSections index;
    QRandomGenerator hasard(19);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString d = dossier.path() + u'/';
    ASSERT_TRUE(QFile::copy(kFixtures + u"Numero.Rtf"_qs, d + u"Numero.Rtf"_qs));
    ASSERT_TRUE(QDir(d).mkdir(u"Fichiers RTF"_qs));
    ASSERT_TRUE(QFile::copy(kFixtures + u"Autre.Rtf"_qs, d + u"Fichiers RTF/Lecons.Rtf"_qs));
    Ecrire(d + u"FICHES.RYY"_qs, "ancien");

    // Fiches.Rtf is not there; its old twin must stay as it is.
    DialoguesScriptes dialogues;
    // The list mixes letter cases, a missing file and a non-RTF name, and ends with an empty entry
    // from the final bar. The expected counts show that the empty entry is neither a failure nor a
    // message.
    const QStringList choix = u"numero.rtf|Lecons.RTF|Fiches.Rtf|Notes.txt|"_qs.split(u'|');
    const BilanChiffrement bilan = ChiffrerFichiers(d, choix, dialogues, hasard);
    // The two failures are Fiches.Rtf, which is missing, and Notes.txt, which is not RTF.
    EXPECT_EQ(bilan.echecs, 2);
    ASSERT_EQ(bilan.jumeauxEcrits.size(), 2);
    // Each twin goes in the top folder, even for a source found in the subfolder, and takes the
    // stem spelled as in the list: "numero.rtf" gives "numero.Ryy".
    EXPECT_EQ(bilan.jumeauxEcrits[0], d + u"numero.Ryy"_qs);
    EXPECT_EQ(bilan.jumeauxEcrits[1], d + u"Lecons.Ryy"_qs);
    EXPECT_FALSE(QFile::exists(d + u"Fichiers RTF/Lecons.Ryy"_qs));
    // No clear Lecons.Rtf exists in the top folder, so this read is served by the twin written
    // there.
    EXPECT_EQ(ExtraireSection(index, QString(), d + u"Lecons.Rtf"_qs, u"INTRO"_qs),
              u"Texte du jumeau.\\par"_qs);
    QFile ancien(d + u"FICHES.RYY"_qs);
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), QByteArray("ancien"));

    // Messages come in list order: the misplaced key line of Numero.Rtf, then the missing file,
    // then the non-RTF name.
    const QStringList m = dialogues.messages();
    ASSERT_EQ(m.size(), 3) << Montrer(m.join(u"\n"_qs));
    EXPECT_TRUE(m[0].startsWith(u"_LIGNE"_qs));
    EXPECT_EQ(m[1],
              u"Le fichier « Fiches.Rtf » est introuvable dans le dossier du programme et dans "
              u"son sous-dossier « Fichiers RTF »."_qs);
    EXPECT_EQ(m[2], u"« Notes.txt » n'est pas un fichier RTF : il n'a pas été crypté."_qs);

    // An older twin spelled with other capitals is replaced, not doubled.
    ASSERT_TRUE(QFile::rename(d + u"numero.Ryy"_qs, d + u"NUMERO.RYY"_qs));
    const BilanChiffrement encore = ChiffrerFichiers(d, {u"Numero.Rtf"_qs}, dialogues, hasard);
    ASSERT_EQ(encore.jumeauxEcrits.size(), 1);
    EXPECT_EQ(encore.jumeauxEcrits[0], d + u"NUMERO.RYY"_qs);
    EXPECT_EQ(QDir(d).entryList({u"*.ryy"_qs}, QDir::Files).size(), 3);
}

// Three failures, each told with its cause: the target folder does not exist, the source is
// missing, and a folder stands at the twin's path.
TEST(ChiffrerFichier, EcritureImpossibleSignalee) {
    DialoguesScriptes dialogues;
    QRandomGenerator hasard(23);
    EXPECT_FALSE(ChiffrerFichier(kFixtures + u"Autre.Rtf"_qs,
                                 u"/dossier/qui/n/existe/pas/Autre.Ryy"_qs, dialogues, hasard));
    EXPECT_FALSE(ChiffrerFichier(kFixtures + u"Absent.Rtf"_qs, QDir::tempPath() + u"/x.Ryy"_qs,
                                 dialogues, hasard));
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(u"Autre.Ryy"_qs));
    EXPECT_FALSE(ChiffrerFichier(kFixtures + u"Autre.Rtf"_qs, dossier.path() + u"/Autre.Ryy"_qs,
                                 dialogues, hasard));
    EXPECT_EQ(dialogues.messages(),
              QStringList({u"Impossible d'écrire le fichier « /dossier/qui/n/existe/pas/Autre.Ryy »"
                           u" : le fichier ou son dossier n'existe pas."_qs,
                           u"Impossible de lire le fichier « "_qs + kFixtures +
                               u"Absent.Rtf » : le fichier ou son dossier n'existe pas."_qs,
                           u"Impossible d'écrire le fichier « "_qs + dossier.path() +
                               u"/Autre.Ryy » : un dossier porte ce nom."_qs}));
}

// The caller's random source makes the twin: the same seed gives the same bytes.
TEST(ChiffrerFichier, GraineDonneLeMemeJumeau) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    DialoguesScriptes dialogues;
    // Each call builds a fresh generator from its seed. A twin that cannot be opened reads as an
    // empty array, which the first check catches.
    const auto jumeau = [&](quint32 graine, const QString& nom) {
        QRandomGenerator hasard(graine);
        EXPECT_TRUE(
            ChiffrerFichier(kFixtures + u"Numero.Rtf"_qs, dossier.path() + nom, dialogues, hasard));
        QFile f(dossier.path() + nom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray a = jumeau(42, u"/A.Ryy"_qs);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(jumeau(42, u"/B.Ryy"_qs), a);
    EXPECT_NE(jumeau(43, u"/C.Ryy"_qs), a);
}

// A twin that would be the source itself (same path, symbolic or hard link) is refused
// before anything is written: the clear file stays whole.
TEST(ChiffrerFichier, JumeauQuiEstLaSourceRefuse) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString source = dossier.path() + u"/Numero.Rtf"_qs;
    ASSERT_TRUE(QFile::copy(kFixtures + u"Numero.Rtf"_qs, source));
    QFile original(source);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray octets = original.readAll();
    original.close();
    const QString symbolique = dossier.path() + u"/Symbolique.Ryy"_qs;
    const QString physique = dossier.path() + u"/Physique.Ryy"_qs;
    ASSERT_TRUE(QFile::link(source, symbolique));
    ASSERT_EQ(
        ::link(QFile::encodeName(source).constData(), QFile::encodeName(physique).constData()), 0);
    for (const QString& jumeau : {source, symbolique, physique}) {
        DialoguesScriptes dialogues;
        QRandomGenerator hasard(5);
        EXPECT_FALSE(ChiffrerFichier(source, jumeau, dialogues, hasard)) << Montrer(jumeau);
        ASSERT_EQ(dialogues.messages().size(), 1);
        EXPECT_EQ(dialogues.messages()[0],
                  u"Le double chiffré « "_qs + jumeau + u" » serait le fichier « "_qs + source +
                      u" » lui-même (le même fichier ou un lien vers lui) : il n'a pas été "
                      u"écrit."_qs);
        // After each refusal the source bytes must be exactly what they were before.
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(original.readAll(), octets) << Montrer(jumeau);
        original.close();
    }
}

// A twin written again keeps the permissions the older one had.
TEST(ChiffrerFichier, DroitsDuJumeauGardes) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString jumeau = dossier.path() + u"/Numero.Ryy"_qs;
    // The second set adds the owner's execute bit, so the kept permissions cannot be mistaken for
    // a fixed default.
    for (const auto droits :
         {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup,
          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ExeOwner}) {
        Ecrire(jumeau, "ancien");
        ASSERT_TRUE(QFile::setPermissions(jumeau, droits));
        DialoguesScriptes dialogues;
        QRandomGenerator hasard(7);
        ASSERT_TRUE(ChiffrerFichier(kFixtures + u"Autre.Rtf"_qs, jumeau, dialogues, hasard));
        // The User flags describe what the running process may do and are masked out; the rest
        // must equal what was set on the older twin.
        const auto gardes =
            QFile::permissions(jumeau) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        EXPECT_EQ(gardes, droits);
        QFile f(jumeau);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The permissions are kept, but the content is replaced.
        EXPECT_NE(f.readAll(), QByteArray("ancien"));
    }
}

// The disk's failures are told with their real reason, in French, and leave an older twin
// as it was: a read-only volume, a full disk.
TEST(ChiffrerFichier, VolumeEnLectureSeuleOuPlein) {
    {
        // A 64 KiB volume; the second argument gives the read-only case that the expected message
        // names. The test skips where no such volume can be mounted.
        test::VolumeTemporaire volume(64 * 1024, true);
        if (!volume.ok()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
        DialoguesScriptes dialogues;
        QRandomGenerator hasard(29);
        EXPECT_FALSE(ChiffrerFichier(kFixtures + u"Numero.Rtf"_qs, volume.chemin(u"Numero.Ryy"_qs),
                                     dialogues, hasard));
        EXPECT_EQ(dialogues.messages(), QStringList(u"Impossible d'écrire le fichier « "_qs +
                                                    volume.chemin(u"Numero.Ryy"_qs) +
                                                    u" » : le volume est en lecture seule."_qs));
    }
    // A writable 64 KiB volume holding an older twin, then filled up, so that writing the new twin
    // runs out of space.
    test::VolumeTemporaire volume(64 * 1024);
    ASSERT_TRUE(volume.ok());
    const QString jumeau = volume.chemin(u"Numero.Ryy"_qs);
    Ecrire(jumeau, "ancien");
    volume.Remplir();
    DialoguesScriptes dialogues;
    QRandomGenerator hasard(31);
    EXPECT_FALSE(ChiffrerFichier(kFixtures + u"Numero.Rtf"_qs, jumeau, dialogues, hasard));
    ASSERT_EQ(dialogues.messages().size(), 2);  // the misplaced key line, then the failure
    EXPECT_EQ(dialogues.messages()[1],
              u"Impossible d'écrire le fichier « "_qs + jumeau + u" » : le disque est plein."_qs);
    QFile f(jumeau);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ancien"));
    // Hidden files are counted too, so a partial file left behind by the failed write would raise
    // the count above two.
    EXPECT_EQ(QDir(volume.chemin()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A device that gives some bytes, then fails.
class LectureDefaillante : public QIODevice {
  public:
    // The bytes are moved in and handed out in order, in pieces as large as each read asks.
    explicit LectureDefaillante(QByteArray donnees) : donnees_(std::move(donnees)) {}

  protected:
    qint64 readData(char* d, qint64 n) override {
        // Once every byte has been handed out, it answers -1, which QIODevice treats as a read
        // error, not as the end of the data (0).
        if (donnees_.isEmpty()) return -1;
        const qint64 k = std::min<qint64>(n, donnees_.size());
        std::memcpy(d, donnees_.constData(), static_cast<size_t>(k));
        donnees_.remove(0, k);
        return k;
    }
    // Writing always fails; the device is only read from.
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray donnees_;
};

// Failures that come once both files are open: each is told as a reading or a writing one.
TEST(EcrireJumeau, EchecApresOuverture) {
    QFile source(kFixtures + u"Numero.Rtf"_qs);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // An output device that fails; the failure must be told as a writing one.
    test::PeripheriqueDefaillant sortie(100);
    ASSERT_TRUE(sortie.open(QIODevice::WriteOnly));
    QRandomGenerator hasard(37);
    // The out-parameter tells whether the failure came from reading (true) or from writing
    // (false).
    bool lecture = true;
    // A non-empty return is the failure's message; an empty one means success.
    EXPECT_FALSE(EcrireJumeau(source, sortie, hasard, {}, &lecture).isEmpty());
    EXPECT_FALSE(lecture);

    // The input stops in the middle of a body line, with no line end, and the next read fails.
    LectureDefaillante entree("{\\rtf1\r\n_DEBUT\r\n_A\\par\r\nTexte");
    ASSERT_TRUE(entree.open(QIODevice::ReadOnly));
    QBuffer tampon;
    ASSERT_TRUE(tampon.open(QIODevice::WriteOnly));
    EXPECT_EQ(EcrireJumeau(entree, tampon, hasard, {}, &lecture),
              u"erreur matérielle de lecture ou d'écriture (disque retiré ?)"_qs);
    EXPECT_TRUE(lecture);
}

}  // namespace
}  // namespace zel
