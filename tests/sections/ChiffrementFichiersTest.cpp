#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "interpretation/texte/Chiffre.h"
#include "interpretation/texte/ChiffrementFichiers.h"
#include "interpretation/texte/FichiersTexte.h"
#include "interpretation/texte/Sections.h"
#include "services/DialoguesScriptes.h"

namespace zel {
namespace {

const QString kFixtures = QStringLiteral(ZEL_FIXTURES "/sections/");

std::string Montrer(const QString& t) {
    return t.toStdString();
}

QStringList Jumeau(const QStringList& lignes, QStringList* messages = nullptr) {
    return LignesJumeau(lignes, [&](const QString& m) {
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
    ASSERT_EQ(j.size(), 12) << Montrer(j.join(u"\n"_qs));
    EXPECT_EQ(j[0], clair[0]);
    EXPECT_EQ(j[1], u"\\pard "_qs);
    EXPECT_EQ(j[2], u"_DEBUT"_qs);
    EXPECT_EQ(j[3], u"_CLE"_qs);
    EXPECT_EQ(Chiffrer(ModeDechiffrer, j[4]), u"\\par"_qs);
    EXPECT_NE(j[4], u"\\par"_qs);
    EXPECT_TRUE(j[5].contains(u"__"_qs));
    EXPECT_EQ(Chiffrer(ModeDechiffrer, j[5]), clair[3]);
    EXPECT_EQ(Chiffrer(ModeDechiffrer, j[6]), u"Avant."_qs);
    EXPECT_EQ(j[7], u"_AUTRE"_qs);
    EXPECT_EQ(Chiffrer(ModeDechiffrer, j[8]), u"Dernier mot"_qs);
    EXPECT_EQ(j[9], u"_FIN"_qs);
    EXPECT_EQ(j[10], u"\\par"_qs);
    EXPECT_EQ(j[11], u"}"_qs);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], u"_MAL\\par texte\n_MALtexte"_qs);
    for (const QString& l : j.mid(4, 3) + j.mid(8, 1)) {
        EXPECT_EQ(l.count(u'_'), Chiffrer(ModeDechiffrer, l).count(u'_'));
    }
}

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
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString clair = kFixtures + u"Numero.Rtf"_qs;
    QByteArray precedent;
    for (int fois = 0; fois < 2; ++fois) {
        DialoguesScriptes dialogues;
        const QString jumeau = dossier.path() + u"/Numero.Ryy"_qs;
        ASSERT_TRUE(ChiffrerFichier(clair, jumeau, dialogues));
        // The key line cut by "\line" is the one reported.
        ASSERT_EQ(dialogues.messages().size(), 1);
        EXPECT_TRUE(dialogues.messages()[0].startsWith(u"_LIGNE\\line"_qs));

        QFile f(jumeau);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        EXPECT_TRUE(octets.endsWith("}\r\n"));
        EXPECT_FALSE(octets.contains("Bienvenue"));
        EXPECT_NE(octets, precedent);
        precedent = octets;

        for (const QString& cle : TousLesCles()) {
            for (const bool entete : {false, true}) {
                const ResultatSection a = ExtraireSectionDetaillee(clair, cle, entete, true);
                const ResultatSection b = ExtraireSectionDetaillee(jumeau, cle, entete, true);
                EXPECT_TRUE(b.chiffre);
                EXPECT_EQ(a.texte, b.texte) << Montrer(cle);
                EXPECT_EQ(ExtraireSectionDetaillee(jumeau, cle, entete, true, false,
                                                   LectureSections::Directe)
                              .texte,
                          b.texte)
                    << Montrer(cle);
            }
        }
    }
}

void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

TEST(ChiffrerFichiers, DossiersNomsEtErreurs) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString d = dossier.path() + u'/';
    ASSERT_TRUE(QFile::copy(kFixtures + u"Numero.Rtf"_qs, d + u"Numero.Rtf"_qs));
    ASSERT_TRUE(QDir(d).mkdir(u"Fichiers RTF"_qs));
    ASSERT_TRUE(QFile::copy(kFixtures + u"Autre.Rtf"_qs, d + u"Fichiers RTF/Lecons.Rtf"_qs));
    Ecrire(d + u"FICHES.RYY"_qs, "ancien");

    // Fiches.Rtf is not there; its old twin must stay as it is.
    DialoguesScriptes dialogues;
    const QStringList choix = u"numero.rtf|Lecons.RTF|Fiches.Rtf|Notes.txt|"_qs.split(u'|');
    const BilanChiffrement bilan = ChiffrerFichiers(d, choix, dialogues);
    EXPECT_EQ(bilan.echecs, 2);
    ASSERT_EQ(bilan.jumeauxEcrits.size(), 2);
    EXPECT_EQ(bilan.jumeauxEcrits[0], d + u"numero.Ryy"_qs);
    EXPECT_EQ(bilan.jumeauxEcrits[1], d + u"Lecons.Ryy"_qs);
    EXPECT_FALSE(QFile::exists(d + u"Fichiers RTF/Lecons.Ryy"_qs));
    EXPECT_EQ(ExtraireSection(d + u"Lecons.Rtf"_qs, u"INTRO"_qs, false, false),
              u"Texte du jumeau.\\par"_qs);
    QFile ancien(d + u"FICHES.RYY"_qs);
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), QByteArray("ancien"));

    const QStringList m = dialogues.messages();
    ASSERT_EQ(m.size(), 3) << Montrer(m.join(u"\n"_qs));
    EXPECT_TRUE(m[0].startsWith(u"_LIGNE"_qs));
    EXPECT_EQ(m[1],
              u"Le fichier « Fiches.Rtf » est introuvable dans le dossier du programme et dans "
              u"son sous-dossier « Fichiers RTF »."_qs);
    EXPECT_EQ(m[2], u"« Notes.txt » n'est pas un fichier RTF : il n'a pas été crypté."_qs);

    // An older twin spelled with other capitals is replaced, not doubled.
    ASSERT_TRUE(QFile::rename(d + u"numero.Ryy"_qs, d + u"NUMERO.RYY"_qs));
    const BilanChiffrement encore = ChiffrerFichiers(d, {u"Numero.Rtf"_qs}, dialogues);
    ASSERT_EQ(encore.jumeauxEcrits.size(), 1);
    EXPECT_EQ(encore.jumeauxEcrits[0], d + u"NUMERO.RYY"_qs);
    EXPECT_EQ(QDir(d).entryList({u"*.ryy"_qs}, QDir::Files).size(), 3);
}

TEST(ChiffrerFichier, EcritureImpossibleSignalee) {
    DialoguesScriptes dialogues;
    EXPECT_FALSE(ChiffrerFichier(kFixtures + u"Autre.Rtf"_qs,
                                 u"/dossier/qui/n/existe/pas/Autre.Ryy"_qs, dialogues));
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_TRUE(dialogues.messages()[0].startsWith(u"Impossible d'écrire le fichier"_qs));
    EXPECT_FALSE(
        ChiffrerFichier(kFixtures + u"Absent.Rtf"_qs, QDir::tempPath() + u"/x.Ryy"_qs, dialogues));
    EXPECT_TRUE(dialogues.messages()[1].startsWith(u"Impossible de lire le fichier"_qs));
}

}  // namespace
}  // namespace zel
